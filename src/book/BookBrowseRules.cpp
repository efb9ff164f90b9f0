#include "book/BookBrowseRules.h"

#include "base/SettingsStore.h"
#include "base/ZvUserDefault.h"
#include "book/BookRoutes.h"
#include "book/BrowseBookViewModel.h"
#include "filter/FilterKeys.h"

#include <QTimer>

#include <memory>

namespace {

// The feed card's headlines, looked up by a computed key.
[[maybe_unused]] const char *const feedTextKeys[] = {
    //% "New book in a topic you follow"
    QT_TRID_NOOP("newBookSubscription"),
    //% "We have a new book for you"
    QT_TRID_NOOP("weHaveNewBook"),
};

} // namespace

QVariantMap BookCardRules::optionValues(qint64 bookId)
{
    return {{QStringLiteral("snipID"), bookId},   {QStringLiteral("type"), QStringLiteral("books")},
            {QStringLiteral("hideReport"), true}, {QStringLiteral("hideAssignAsTodo"), true},
            {QStringLiteral("isEvent"), false},   {QStringLiteral("isCourse"), false},
            {QStringLiteral("isSnippet"), false}};
}

ScreenOpen BookCardRules::openFor(const std::optional<BrowseBookData> &row)
{
    return BookRoutes::openBook(row ? row->id.value_or(0) : 0);
}

namespace {

bool isBookPublish(const FeedData &item)
{
    return item.type && *item.type == HomeFeedCatagory::new_book_publish;
}

} // namespace

QString BookFeedRules::headlineKey(const FeedData &item)
{
    if (item.isSubscribed.value_or(false))
        return QStringLiteral("newBookSubscription");
    if (isBookPublish(item))
        return QStringLiteral("weHaveNewBook");
    return QString();
}

QStringList BookFeedRules::textKeys()
{
    return {QStringLiteral("newBookSubscription"), QStringLiteral("weHaveNewBook")};
}

bool BookFeedRules::showsNewTag(const FeedData &item)
{
    return isBookPublish(item);
}

qint64 BookFeedRules::bookId(const FeedData &item)
{
    return item.data ? item.data->bookId.value_or(0) : 0;
}

QString BookFeedRules::name(const FeedData &item)
{
    return item.data ? item.data->bookName.value_or(QString()) : QString();
}

QString BookFeedRules::category(const FeedData &item)
{
    return item.data ? item.data->bookCategory.value_or(QString()) : QString();
}

QString BookFeedRules::level(const FeedData &item)
{
    return item.data ? item.data->bookLevel.value_or(QString()) : QString();
}

ScreenOpen BookFeedRules::openFor(const FeedData &item)
{
    return BookRoutes::openBook(bookId(item));
}

QVariantMap BookFeedRules::optionValues(const FeedData &item)
{
    return BookCardRules::optionValues(bookId(item));
}

BookTopicCardRules::Action BookTopicCardRules::actionFor(Tap tap, const std::optional<TopicBookData> &book)
{
    if (book && !book->isAvailable.value_or(false))
        return Action::toast;
    switch (tap) {
    case Tap::card:
        return Action::open;
    case Tap::open:
        return book ? Action::open : Action::toast;
    case Tap::options:
        return Action::options;
    }
    return Action::toast;
}

QString BookTopicCardRules::levelText(const std::optional<TopicBookData> &book)
{
    if (!book || !book->bookLevel)
        return QString();
    return book->bookLevel->name.value_or(QString());
}

QStringList BookMainRules::otherListKeys()
{
    return {FilterKeys::selectedLPlevel(),           FilterKeys::selectedLPTags(),
            FilterKeys::selectedLPCategory(),        FilterKeys::selectedCourselevel(),
            FilterKeys::selectedCourseTags(),        FilterKeys::selectedCourseCategory(),
            FilterKeys::selectedILTCourseCategory(), FilterKeys::selectedILTCourseTags(),
            FilterKeys::selectedILTCourselevel(),    FilterKeys::selectedSnippetFilterUser(),
            FilterKeys::selectedSnippetTags(),       FilterKeys::selectedEventIsMadatory(),
            FilterKeys::selectedEventType(),         FilterKeys::selectedEventTags()};
}

BookMainRules::BookMainRules(SettingsStore *store, QObject *parent) : QObject(parent), m_store(store) {}

void BookMainRules::setViewModel(BrowseBookViewModel *viewModel)
{
    if (m_viewModel == viewModel)
        return;
    if (m_viewModel)
        disconnect(m_viewModel, nullptr, this, nullptr);
    m_viewModel = viewModel;
    if (m_viewModel) {
        // A refresh whose first page failed ends too: the completion runs only after a page is handled.
        connect(m_viewModel, &BrowseBookViewModel::viewStateChanged, this, [this] {
            if (!m_viewModel)
                return;
            const ViewStateCase::Case state = m_viewModel->viewStateCase();
            if (state == ViewStateCase::failure || state == ViewStateCase::failureWithStatusCode)
                setRefreshing(false);
        });
    }
    emit viewModelChanged();
}

void BookMainRules::appear()
{
    if (!m_viewModel)
        return;
    const bool applied =
        ZvUserDefault<bool>(false, FilterKeys::isBookFilterApplied(), m_store).wrappedValue();
    m_viewModel->setIsfilter(applied);
    m_viewModel->setFromMainView(applied);
    SettingsStore &store = ZvStoredValueDetail::storeOf(m_store);
    for (const QString &key : otherListKeys())
        store.remove(key);
    // The first page is asked for after the current screen update.
    QPointer<BrowseBookViewModel> list(m_viewModel);
    QTimer::singleShot(0, m_viewModel.data(), [list] {
        if (list)
            list->fetchBooks();
    });
}

void BookMainRules::refresh()
{
    if (!m_viewModel || m_refreshing)
        return;
    setRefreshing(true);
    // Told once: the completion stays with the list for its later pages, and this screen may be gone.
    auto pending = std::make_shared<bool>(true);
    QPointer<BookMainRules> self(this);
    m_viewModel->refreshData([pending, self] {
        if (!*pending || !self)
            return;
        *pending = false;
        self->setRefreshing(false);
    });
}

void BookMainRules::rowShown(int index)
{
    if (!m_viewModel)
        return;
    const int count = int(m_viewModel->browseBookData().size());
    if (count <= 0 || index != count - 1 || m_viewModel->viewStateCase() == ViewStateCase::loading)
        return;
    m_viewModel->fetchMoreData();
}

void BookMainRules::setRefreshing(bool refreshing)
{
    if (m_refreshing == refreshing)
        return;
    m_refreshing = refreshing;
    emit refreshingChanged();
}
