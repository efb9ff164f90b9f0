#include "topic/TopicListScreens.h"

#include "filter/FilterPages.h"
#include "topic/TopicLandingMainContentModel.h"

#include <QMetaObject>
#include <QTimer>

namespace TopicListRules {

const QList<MemberEntry> &members()
{
    static const QList<MemberEntry> all{
        {Member::snippets, "snippets", "snippetData", "noOfTopicSnippetFilters", "fetchMoreSnippets",
         "TopicLandingSnippetCardView", true, false, 0, 5, true, false},
        {Member::courses, "courses", "courseData", "noOfTopicCourseFilters", "fetchMoreCourses",
         "TopicLandingCourseCardView", false, false, 5, 5, false, true},
        // The learning-path list's load-more keeps the course list's name.
        {Member::learningPaths, "learningPaths", "learningPathData", "noOfTopicLearningPathFilters",
         "fetchMoreCourses", "TopicLandingLearningPathCardView", false, true, 5, 5, false, true}};
    return all;
}

std::optional<MemberEntry> memberNamed(const QString &name)
{
    for (const MemberEntry &entry : members())
        if (name == QLatin1String(entry.name))
            return entry;
    return std::nullopt;
}

int labelSpacing(const MemberEntry &entry, int count)
{
    return count < 1 ? entry.spacingWithoutCount : entry.spacingWithCount;
}

QString badgeText(int count)
{
    return count < 1 ? QString() : QString::number(count);
}

bool mayLoadMore(int index, int count, ViewStateCase::Case state, bool pageInFlight)
{
    if (count <= 0 || index != count - 1 || pageInFlight)
        return false;
    return state != ViewStateCase::loading && state != ViewStateCase::loadingMore;
}

bool headerHidden(qreal contentY, qreal start)
{
    return contentY > start;
}

bool showsViewAll(int books)
{
    return books >= 3;
}

std::optional<TopicLandingSelector> viewAllTab(const QString &isFrom)
{
    if (isFrom == QLatin1String("books"))
        return TopicLandingSelector::book;
    if (isFrom == QLatin1String("book") || isFrom == QLatin1String("all"))
        return std::nullopt;
    return topicLandingSelectorFromRaw(isFrom);
}

} // namespace TopicListRules

namespace {

TopicLandingListBase *listOf(QObject *list)
{
    return qobject_cast<TopicLandingListBase *>(list);
}

} // namespace

QString TopicListScreens::cardName(const QString &member)
{
    const auto entry = TopicListRules::memberNamed(member);
    return entry ? QString::fromLatin1(entry->card) : QString();
}

bool TopicListScreens::guarded(const QString &member)
{
    const auto entry = TopicListRules::memberNamed(member);
    return entry && entry->guarded;
}

bool TopicListScreens::headerQueued(const QString &member)
{
    const auto entry = TopicListRules::memberNamed(member);
    return entry && entry->headerQueued;
}

int TopicListScreens::labelSpacing(const QString &member, int count)
{
    const auto entry = TopicListRules::memberNamed(member);
    return entry ? TopicListRules::labelSpacing(*entry, count) : 5;
}

QString TopicListScreens::badgeText(int count)
{
    return TopicListRules::badgeText(count);
}

int TopicListScreens::filterCount(QObject *list, const QString &member)
{
    const auto entry = TopicListRules::memberNamed(member);
    if (!entry || !listOf(list))
        return 0;
    return list->property(entry->countProperty).toInt();
}

void TopicListScreens::cardAppeared(QObject *list, const QString &member, int index, const QString &tagName)
{
    TopicLandingListBase *topicList = listOf(list);
    const auto entry = TopicListRules::memberNamed(member);
    if (!topicList || !entry)
        return;
    if (!TopicListRules::mayLoadMore(index, topicList->rowsModel()->rowCount(), topicList->viewStateCase(),
                                     topicList->isLoading()))
        return;
    topicList->setTagName(tagName);
    QMetaObject::invokeMethod(topicList, entry->loadMore);
}

void TopicListScreens::refresh(QObject *list, const QString &tagName)
{
    TopicLandingListBase *topicList = listOf(list);
    if (!topicList)
        return;
    topicList->setTagName(tagName);
    // Told once: the completion stays with the list for its later pages.
    auto pending = std::make_shared<bool>(true);
    QPointer<TopicListScreens> self(this);
    QPointer<QObject> held(list);
    topicList->refresh([pending, self, held] {
        if (!*pending || !self)
            return;
        *pending = false;
        emit self->refreshEnded(held.data());
    });
}

QVariantMap TopicListScreens::filterOpen(QObject *list, const QString &member, const QString &tagName)
{
    const auto entry = TopicListRules::memberNamed(member);
    if (!entry)
        return {};
    if (entry->snippetSheet)
        return FilterScreens::topicSnippetFilter(list);
    return FilterScreens::topicCourseFilter(list, tagName, entry->learningPathSheet, false);
}

int TopicListScreens::filterKind(const QString &member)
{
    return filterOpen(nullptr, member, QString()).value(QStringLiteral("kind"), -1).toInt();
}

QVariantMap TopicListScreens::filterArguments(QObject *list, const QString &member, const QString &tagName)
{
    return filterOpen(list, member, tagName).value(QStringLiteral("arguments")).toMap();
}

QVariantList TopicListScreens::summaryBooks(const QVariant &summary)
{
    QVariantList books;
    if (summary.metaType() != QMetaType::fromType<TopicLandingData>())
        return books;
    const TopicLandingData data = summary.value<TopicLandingData>();
    for (const TopicBookData &book : data.books.value_or(QList<TopicBookData>{}))
        books.append(QVariant::fromValue(book));
    return books;
}

bool TopicListScreens::showsViewAll(int books)
{
    return TopicListRules::showsViewAll(books);
}

QString TopicListScreens::viewAllTab(const QString &isFrom)
{
    const auto tab = TopicListRules::viewAllTab(isFrom);
    return tab ? rawValue(*tab) : QString();
}

void TopicHeaderHiding::setPage(TopicLandingMainContentModel *page)
{
    if (m_page == page)
        return;
    m_page = page;
    emit pageChanged();
}

void TopicHeaderHiding::setQueued(bool queued)
{
    if (m_queued == queued)
        return;
    m_queued = queued;
    emit queuedChanged();
}

void TopicHeaderHiding::scrolled(qreal contentY, qreal start)
{
    const bool hidden = TopicListRules::headerHidden(contentY, start);
    if (!m_queued) {
        apply(hidden);
        return;
    }
    const bool scheduled = m_pending.has_value();
    m_pending = hidden;
    if (scheduled)
        return;
    // The timer's context is this object: a turn still to come ends with it.
    QTimer::singleShot(0, this, [this] {
        const std::optional<bool> pending = std::exchange(m_pending, std::nullopt);
        if (pending)
            apply(*pending);
    });
}

void TopicHeaderHiding::apply(bool hidden)
{
    if (!m_page || m_page->ishide() == hidden)
        return;
    m_page->setIshide(hidden);
    ++m_writes;
    emit writesChanged();
}
