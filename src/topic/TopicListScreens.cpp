#include "topic/TopicListScreens.h"

#include "filter/FilterPages.h"
#include "topic/TopicLandingMainContentModel.h"

#include <QMetaObject>
#include <QTimer>

#include <algorithm>

namespace TopicListRules {

const QList<MemberEntry> &members()
{
    static const QList<MemberEntry> all{
        {Member::snippets, "snippets", "snippetData", "noOfTopicSnippetFilters", "fetchMoreSnippets",
         "TopicLandingSnippetCardView", FilterSheet::snippet, 0, 5, true, false},
        {Member::courses, "courses", "courseData", "noOfTopicCourseFilters", "fetchMoreCourses",
         "TopicLandingCourseCardView", FilterSheet::course, 5, 5, false, true},
        // The learning-path and book lists' load-more keeps the course list's name.
        {Member::learningPaths, "learningPaths", "learningPathData", "noOfTopicLearningPathFilters",
         "fetchMoreCourses", "TopicLandingLearningPathCardView", FilterSheet::learningPathCourse, 5, 5, false,
         true},
        {Member::books, "books", "bookdata", "noOfTopicBooksFilters", "fetchMoreCourses",
         "TopicLandingBooksCardView", FilterSheet::bookCourse, 5, 5, false, true},
        {Member::events, "events", "eventData", "noOfTopicEventFilters", "fetchMoreEvents",
         "TopicLandingEventCardView", FilterSheet::event, 0, 5, false, false}};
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

bool showsViewAll(int rows)
{
    return rows >= 3;
}

bool allTabEmpty(const std::optional<TopicLandingData> &summary)
{
    if (!summary)
        return false;
    const auto emptyList = [](const auto &list) { return list.has_value() && list->isEmpty(); };
    return emptyList(summary->courses) && emptyList(summary->events) && emptyList(summary->snippets) &&
           emptyList(summary->learningPaths) && emptyList(summary->books);
}

bool moreCardsInSight(qreal madeHeight, qreal viewBottom)
{
    return madeHeight < viewBottom;
}

int sectionCardLimit(int made, int before)
{
    return std::max(0, made - before);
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
    using TopicListRules::FilterSheet;
    switch (entry->sheet) {
    case FilterSheet::snippet:
        return FilterScreens::topicSnippetFilter(list);
    case FilterSheet::event:
        return FilterScreens::topicEventFilter(list);
    case FilterSheet::course:
    case FilterSheet::learningPathCourse:
    case FilterSheet::bookCourse:
        break;
    }
    return FilterScreens::topicCourseFilter(list, tagName, entry->sheet == FilterSheet::learningPathCourse,
                                            entry->sheet == FilterSheet::bookCourse);
}

int TopicListScreens::filterKind(const QString &member)
{
    return filterOpen(nullptr, member, QString()).value(QStringLiteral("kind"), -1).toInt();
}

QVariantMap TopicListScreens::filterArguments(QObject *list, const QString &member, const QString &tagName)
{
    return filterOpen(list, member, tagName).value(QStringLiteral("arguments")).toMap();
}

namespace {

std::optional<TopicLandingData> summaryOf(const QVariant &summary)
{
    if (summary.metaType() != QMetaType::fromType<TopicLandingData>())
        return std::nullopt;
    return summary.value<TopicLandingData>();
}

template <class Row> QVariantList variantRows(const std::optional<QList<Row>> &rows)
{
    QVariantList list;
    for (const Row &row : rows.value_or(QList<Row>{}))
        list.append(QVariant::fromValue(row));
    return list;
}

} // namespace

QVariantList TopicListScreens::summaryRows(const QVariant &summary, const QString &member)
{
    const std::optional<TopicLandingData> data = summaryOf(summary);
    const auto entry = TopicListRules::memberNamed(member);
    if (!data || !entry)
        return {};
    using TopicListRules::Member;
    switch (entry->member) {
    case Member::snippets:
        return variantRows(data->snippets);
    case Member::courses:
        return variantRows(data->courses);
    case Member::learningPaths:
        return variantRows(data->learningPaths);
    case Member::books:
        return variantRows(data->books);
    case Member::events:
        return variantRows(data->events);
    }
    return {};
}

QVariantList TopicListScreens::summaryBooks(const QVariant &summary)
{
    return summaryRows(summary, QStringLiteral("books"));
}

bool TopicListScreens::showsViewAll(int rows)
{
    return TopicListRules::showsViewAll(rows);
}

bool TopicListScreens::allTabEmpty(const QVariant &summary)
{
    return TopicListRules::allTabEmpty(summaryOf(summary));
}

bool TopicListScreens::moreCardsInSight(qreal madeHeight, qreal viewBottom)
{
    return TopicListRules::moreCardsInSight(madeHeight, viewBottom);
}

int TopicListScreens::cardsPerStep()
{
    return TopicListRules::cardsPerStep;
}

int TopicListScreens::sectionCardLimit(int made, int before)
{
    return TopicListRules::sectionCardLimit(made, before);
}

void TopicListScreens::reloadSummary(QObject *summaryViewModel, const QString &tagName)
{
    auto *summary = qobject_cast<TopicLandingMainViewModel *>(summaryViewModel);
    if (!summary)
        return;
    summary->setTagName(tagName);
    summary->retry();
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
