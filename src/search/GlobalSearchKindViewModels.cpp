#include "search/GlobalSearchKindViewModels.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "base/LocalizationManager.h"
#include "search/SearchHelpfulMarks.h"
#include "snippet/HelpfulState.h"
#include "snippet/SnippetVideoId.h"
#include "ui/PublishedValue.h"
#include "ui/SafeTextDocument.h"

#include <QSet>
#include <QVariant>

#include <utility>

namespace {

QVariant text(const std::optional<QString> &value)
{
    return QVariant(value.value_or(QString()));
}

QVariant optionalValue(const auto &value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

// The roles of the hits that are an id, a name and a description; the description as its text alone
// (the server may send it as markup).
template <class Row> QList<RowRole<Row>> namedRoles()
{
    return {
        {"hitId", [](const Row &row) { return optionalValue(std::optional<qint64>(row.id)); }},
        {"name", [](const Row &row) { return QVariant(row.name); }},
        {"description", [](const Row &row) { return QVariant(htmlPlainText(row.description)); }},
    };
}

template <class Row> QList<RowRole<Row>> optionalNamedRoles()
{
    return {
        {"hitId", [](const Row &row) { return optionalValue(row.id); }},
        {"name", [](const Row &row) { return text(row.name); }},
        {"description",
         [](const Row &row) { return QVariant(htmlPlainText(row.description.value_or(QString()))); }},
    };
}

QString noData()
{
    return localized(QStringLiteral("No Data"));
}

} // namespace

void GlobalSearchKindList::setSearchText(const QString &text)
{
    assignAndNotify(this, m_searchText, text, &GlobalSearchKindList::searchTextChanged);
}

void GlobalSearchKindList::pageAppeared()
{
    if (isLoading() && !hasRows() && m_firstPageText == m_searchText)
        return;
    fetchDatas();
}

bool GlobalSearchKindList::asksForMore(int index, int count, ViewStateCase::Case state)
{
    return count > 0 && index == count - 1 && state != ViewStateCase::loading;
}

void GlobalSearchKindList::cardAppeared(int index)
{
    const int count = int(rowsModel()->rowCount());
    // At the end the list machine announces nothing, so the last card is not laid out again.
    if (asksForMore(index, count, viewStateCase()))
        fetchMore();
}

void GlobalSearchKindList::pullToRefresh()
{
    // Told once: a failed first page ends the pull too (the completion itself runs only on success).
    auto pending = std::make_shared<bool>(true);
    QPointer<GlobalSearchKindList> self(this);
    const auto end = [pending, self] {
        if (!*pending || !self)
            return;
        *pending = false;
        emit self->refreshEnded();
    };
    refresh(this, end);
    auto watch = std::make_shared<QMetaObject::Connection>();
    *watch = connect(this, &PagedListBase::viewStateChanged, this, [this, end, pending, watch] {
        if (!*pending) {
            disconnect(*watch);
            return;
        }
        if (viewStateCase() == ViewStateCase::failure) {
            disconnect(*watch);
            end();
        }
    });
}

void GlobalSearchKindList::refresh(QObject *context, std::function<void()> completion)
{
    refresh([context = QPointer<QObject>(context), completion = std::move(completion)] {
        if (context)
            completion();
    });
}

// Courses.
QString GlobalSearchCourseKind::path()
{
    return QStringLiteral("/global-search/courses");
}
QString GlobalSearchCourseKind::emptyText()
{
    return noData();
}
QList<RowRole<CourseDatas>> GlobalSearchCourseKind::roles()
{
    return optionalNamedRoles<CourseDatas>();
}
qint64 GlobalSearchCourseKind::idOf(const CourseDatas &row)
{
    return row.id.value_or(0);
}
void GlobalSearchCourseKind::send(const GlobalSearchQuery &query, Reply reply)
{
    Service::urlResult<Page>(API::globalSearchCourse(query), false, std::move(reply));
}

// Learning paths.
QString GlobalSearchLPKind::path()
{
    return QStringLiteral("/global-search/learning-paths");
}
QString GlobalSearchLPKind::emptyText()
{
    return noData();
}
QList<RowRole<LPDatas>> GlobalSearchLPKind::roles()
{
    return optionalNamedRoles<LPDatas>();
}
qint64 GlobalSearchLPKind::idOf(const LPDatas &row)
{
    return row.id.value_or(0);
}
void GlobalSearchLPKind::send(const GlobalSearchQuery &query, Reply reply)
{
    Service::urlResult<Page>(API::getGlobalSearchLP(query), false, std::move(reply));
}

// Books.
QString GlobalSearchBookKind::path()
{
    return QStringLiteral("/global-search/books");
}
QString GlobalSearchBookKind::emptyText()
{
    return noData();
}
QList<RowRole<BookDatas>> GlobalSearchBookKind::roles()
{
    return namedRoles<BookDatas>();
}
qint64 GlobalSearchBookKind::idOf(const BookDatas &row)
{
    return row.id;
}
void GlobalSearchBookKind::send(const GlobalSearchQuery &query, Reply reply)
{
    Service::urlResult<Page>(API::getGlobalSearchBook(query), false, std::move(reply));
}

// Events.
QString GlobalSearchEventKind::path()
{
    return QStringLiteral("/global-search/events");
}
QString GlobalSearchEventKind::emptyText()
{
    return noData();
}
QList<RowRole<EventDatas>> GlobalSearchEventKind::roles()
{
    QList<RowRole<EventDatas>> roles = optionalNamedRoles<EventDatas>();
    roles.append({
        {"formattedDate", [](const EventDatas &row) { return QVariant(row.formattedDate()); }},
        {"startTimeUpdated", [](const EventDatas &row) { return QVariant(row.startTimeUpdated()); }},
        {"endTimeUpdated", [](const EventDatas &row) { return QVariant(row.endTimeUpdated()); }},
    });
    return roles;
}
qint64 GlobalSearchEventKind::idOf(const EventDatas &row)
{
    return row.id.value_or(0);
}
void GlobalSearchEventKind::send(const GlobalSearchQuery &query, Reply reply)
{
    Service::urlResult<Page>(API::getGlobalSearchEvents(query), false, std::move(reply));
}

// Snippets.
QString GlobalSearchSnippetKind::path()
{
    return QStringLiteral("/global-search/snippets");
}
QString GlobalSearchSnippetKind::emptyText()
{
    return localized(QStringLiteral("No snippets found!"));
}
QList<RowRole<SharedSnippetDatas>> GlobalSearchSnippetKind::roles()
{
    using S = SharedSnippetDatas;
    return {
        // The shared hit itself, for its card.
        {"snippet", [](const S &row) { return QVariant::fromValue(row); }},
        {"hitId", [](const S &row) { return optionalValue(row->id); }},
        // The helpful button's mark and the count beside it, as every snippet card shows them.
        {"liked", [](const S &row) { return QVariant(row->isCurrentUserLikedThePost.value_or(false)); }},
        {"helpfulText",
         [](const S &row) {
             return QVariant(HelpfulState(row->isCurrentUserLikedThePost, row->likesCount).countText());
         }},
        {"description", [](const S &row) { return text(row->description); }},
        {"createdUser", [](const S &row) { return text(row->createdUser); }},
        {"createdUserImageUrl", [](const S &row) { return text(row->createdUserImageUrl); }},
        {"updatedAtDate", [](const S &row) { return QVariant(row->updatedAtDate()); }},
        {"likesCount", [](const S &row) { return QVariant(row->likesCount.value_or(0)); }},
        // Missing (undefined on screen) when the server left the mark out.
        {"isCurrentUserLikedThePost",
         [](const S &row) { return optionalValue(row->isCurrentUserLikedThePost); }},
        {"materialUrl", [](const S &row) { return text(row->materialUrl); }},
        {"materialUrlThumb", [](const S &row) { return text(row->materialUrlThumb); }},
        {"materialType", [](const S &row) { return text(row->materialType); }},
        {"totalSeconds",
         [](const S &row) {
             return QVariant(row->materialDetails ? row->materialDetails->totalSeconds() : 0);
         }},
    };
}
qint64 GlobalSearchSnippetKind::idOf(const SharedSnippetDatas &row)
{
    return row->id.value_or(0);
}
void GlobalSearchSnippetKind::send(const GlobalSearchQuery &query, Reply reply)
{
    Service::urlResult<Page>(API::globalSearchSnippet(query), false, std::move(reply));
}

// Topics.
QString GlobalSearchTopicsKind::path()
{
    return QStringLiteral("/global-search/topics");
}
QString GlobalSearchTopicsKind::emptyText()
{
    return noData();
}
QStringList GlobalSearchTopicsViewModel::tags() const
{
    QStringList tags;
    for (const TopicData &row : rows())
        tags.append(row.tag);
    return tags;
}

QList<RowRole<TopicData>> GlobalSearchTopicsKind::roles()
{
    return {
        {"hitId", [](const TopicData &row) { return QVariant(row.id); }},
        {"tag", [](const TopicData &row) { return QVariant(row.tag); }},
    };
}
qint64 GlobalSearchTopicsKind::idOf(const TopicData &row)
{
    return row.id;
}
void GlobalSearchTopicsKind::send(const GlobalSearchQuery &query, Reply reply)
{
    Service::urlResult<QList<TopicData>>(
        API::getGlobalSearchTopics(query), false,
        [reply = std::move(reply)](Result<QList<TopicData>, ServiceError> result, std::optional<int> status) {
            if (!result.isSuccess()) {
                reply(Result<Page, ServiceError>::failure(result.error()), status);
                return;
            }
            Page page;
            page.data = result.value();
            page.total = page.data.size();
            reply(Result<Page, ServiceError>::success(std::move(page)), status);
        });
}

GlobalSearchCourseViewModel::GlobalSearchCourseViewModel(QObject *parent, SettingsStore *store)
    : GlobalSearchKindMachine(store, parent)
{
}

GlobalSearchLPViewModel::GlobalSearchLPViewModel(QObject *parent, SettingsStore *store)
    : GlobalSearchKindMachine(store, parent)
{
}

GlobalSearchBookViewModel::GlobalSearchBookViewModel(QObject *parent, SettingsStore *store)
    : GlobalSearchKindMachine(store, parent)
{
}

GlobalSearchEventViewModel::GlobalSearchEventViewModel(QObject *parent, SettingsStore *store)
    : GlobalSearchKindMachine(store, parent)
{
}

GlobalSearchSnippetsViewModel::GlobalSearchSnippetsViewModel(QObject *parent, SettingsStore *store)
    : GlobalSearchKindMachine(store, parent),
      m_helpfulMarks(new SearchHelpfulMarks(
          rowsModel(), [this]() -> const QList<SharedSnippetDatas> & { return rows(); }, this))
{
}

QString GlobalSearchSnippetsViewModel::getVideoId(const QString &from) const
{
    return getVideoId(std::optional<QString>(from)).value_or(QString());
}

std::optional<QString> GlobalSearchSnippetsViewModel::getVideoId(const std::optional<QString> &from) const
{
    return snippetVideoId(from);
}

void GlobalSearchSnippetsViewModel::flipHelpfulMark(qint64 snippetId)
{
    // Each hit of that id is flipped once (a repeat on a later page is an object of its own), and every
    // row holding a flipped object is told.
    QSet<const SnippetDatas *> flipped;
    const QList<SharedSnippetDatas> &held = rows();
    for (const SharedSnippetDatas &snippet : held) {
        if (snippet->id != snippetId || !snippet->isCurrentUserLikedThePost ||
            flipped.contains(snippet.get()))
            continue;
        snippet->isCurrentUserLikedThePost = !*snippet->isCurrentUserLikedThePost;
        flipped.insert(snippet.get());
    }
    for (qsizetype i = 0; i < held.size(); ++i) {
        if (!flipped.contains(held.at(i).get()))
            continue;
        const QModelIndex index = rowsModel()->index(int(i));
        emit rowsModel()->dataChanged(index, index);
    }
}

GlobalSearchTopicsViewModel::GlobalSearchTopicsViewModel(QObject *parent, SettingsStore *store)
    : GlobalSearchKindMachine(store, parent)
{
}
