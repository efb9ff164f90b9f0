#include "book/BookPages.h"

#include "base/LocalizationManager.h"
#include "book/BookBrowseRules.h"
#include "book/BookRoutes.h"
#include "book/BrowseBookViewModel.h"
#include "home/FeedTexts.h"
#include "home/HomeFeedViewModal.h"
#include "viewers/ViewerPages.h"
#include "viewers/ViewerRoutes.h"

#include <QUrl>

using namespace BookRoutes;

namespace {
// The root's view models that a topic page opened from a tag is handed.
const QStringList lentViewModels{
    QStringLiteral("mainViewModel"),          QStringLiteral("browseCoursesVm"),
    QStringLiteral("browsesnippetViewModel"), QStringLiteral("browseeventViewModel"),
    QStringLiteral("browseLearningpath"),     QStringLiteral("browseBookVm")};
} // namespace

ScreenArguments BookPages::booksDetailsArguments()
{
    using Need = ScreenArgument::Need;
    ScreenArguments arguments{ScreenArgument::of<qint64>(Name::bookId),
                              ScreenArgument::of<QString>(Name::copyLinkHost, Need::optional),
                              ScreenArgument::of<bool>(Name::initHasRun, Need::optional)};
    for (const QString &name : lentViewModels)
        arguments.append(ScreenArgument::of<QObject *>(name, Need::optional));
    return arguments;
}

ScreenArguments BookPages::browseBookMainArguments()
{
    using Need = ScreenArgument::Need;
    return {ScreenArgument::of<BrowseBookViewModel *>(Name::browseBookVm),
            ScreenArgument::of<QObject *>(Name::hostState, Need::optional),
            ScreenArgument::of<QObject *>(Name::mainViewModel, Need::optional)};
}

ScreenArguments BookPages::booksFeedCardArguments()
{
    using Need = ScreenArgument::Need;
    return {ScreenArgument::of<FeedData>(Name::bookData),
            ScreenArgument::of<bool>(Name::showShimmer, Need::optional),
            ScreenArgument::of<QObject *>(Name::hostState, Need::optional),
            ScreenArgument::of<QObject *>(Name::mainViewModel, Need::optional)};
}

void BookPages::registerBookScreen(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::booksDetailsMain,
                          QUrl(QStringLiteral("qrc:/Velmora/BooksDetailsMainView.qml")),
                          booksDetailsArguments(), QUrl(QStringLiteral("qrc:/Velmora/ErrorDeletedBook.qml")));
    registry.registerKind(ScreenKind::browseBookMain,
                          QUrl(QStringLiteral("qrc:/Velmora/BrowseBookMainView.qml")),
                          browseBookMainArguments());
    registry.registerKind(ScreenKind::booksFeedCard,
                          QUrl(QStringLiteral("qrc:/Velmora/BooksFeedCardView.qml")),
                          booksFeedCardArguments());
}

QVariantMap BookScreens::booksDetails(qint64 bookId)
{
    return BookRoutes::openBook(bookId).arguments;
}

QVariantMap BookScreens::videoPage(const QVariant &material, QObject *viewModel, const QVariant &vimeoUrl,
                                   const QVariant &webViewUrl)
{
    QVariantMap arguments =
        ViewerScreens::videoPage(material, viewModel, nullptr, vimeoUrl, webViewUrl, false, false, false);
    arguments.insert(ViewerRoutes::VideoName::isBookVideoPlayer, true);
    return arguments;
}

namespace {

std::optional<BrowseBookData> rowFrom(const QVariant &value)
{
    if (value.metaType() != QMetaType::fromType<BrowseBookData>())
        return std::nullopt;
    return value.value<BrowseBookData>();
}

FeedData feedFrom(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<FeedData>() ? value.value<FeedData>() : FeedData();
}

std::optional<TopicBookData> topicBookFrom(const QVariant &value)
{
    if (value.metaType() != QMetaType::fromType<TopicBookData>())
        return std::nullopt;
    return value.value<TopicBookData>();
}

} // namespace

QVariantMap BookScreens::browseBooks(QObject *books, QObject *hostState, QObject *mainViewModel)
{
    return openBrowseBooks(books, hostState, mainViewModel).arguments;
}

QVariantMap BookScreens::feedCard(const QVariant &item, bool showShimmer)
{
    // Anything but a feed item is handed as it is, and the registry refuses the open.
    if (item.metaType() != QMetaType::fromType<FeedData>())
        return {{Name::bookData, item}, {Name::showShimmer, showShimmer}};
    return openFeedCard(item.value<FeedData>(), showShimmer).arguments;
}

QVariantMap BookScreens::cardArguments(const QVariant &row)
{
    return BookCardRules::openFor(rowFrom(row)).arguments;
}

QVariantMap BookScreens::cardOptions(const QVariant &row)
{
    const std::optional<BrowseBookData> book = rowFrom(row);
    return BookCardRules::optionValues(book ? book->id.value_or(0) : 0);
}

QString BookScreens::feedHeadline(const QVariant &item)
{
    const QString key = BookFeedRules::headlineKey(feedFrom(item));
    return key.isEmpty() ? QString() : localized(key);
}

bool BookScreens::feedSubscribed(const QVariant &item)
{
    return feedFrom(item).isSubscribed.value_or(false);
}

QString BookScreens::feedDate(const QVariant &item)
{
    return FeedTexts::feedDateUpdated(feedFrom(item));
}

QString BookScreens::feedName(const QVariant &item)
{
    return BookFeedRules::name(feedFrom(item));
}

QString BookScreens::feedCategory(const QVariant &item)
{
    return BookFeedRules::category(feedFrom(item));
}

QString BookScreens::feedLevel(const QVariant &item)
{
    return BookFeedRules::level(feedFrom(item));
}

bool BookScreens::feedShowsNewTag(const QVariant &item)
{
    return BookFeedRules::showsNewTag(feedFrom(item));
}

QUrl BookScreens::feedImage(const QVariant &item)
{
    return FeedTexts::picture(feedFrom(item));
}

QVariantMap BookScreens::feedArguments(const QVariant &item)
{
    return BookFeedRules::openFor(feedFrom(item)).arguments;
}

QVariantMap BookScreens::feedOptions(const QVariant &item)
{
    return BookFeedRules::optionValues(feedFrom(item));
}

QString BookScreens::topicCardAction(const QString &tap, const QVariant &book)
{
    using Rules = BookTopicCardRules::Tap;
    const Rules where = tap == QLatin1String("options") ? Rules::options
                        : tap == QLatin1String("open")  ? Rules::open
                                                        : Rules::card;
    switch (BookTopicCardRules::actionFor(where, topicBookFrom(book))) {
    case BookTopicCardRules::Action::open:
        return QStringLiteral("open");
    case BookTopicCardRules::Action::options:
        return QStringLiteral("options");
    case BookTopicCardRules::Action::toast:
        break;
    }
    return QStringLiteral("toast");
}

QString BookScreens::topicCardName(const QVariant &book)
{
    const std::optional<TopicBookData> row = topicBookFrom(book);
    return row ? row->name.value_or(QString()) : QString();
}

QString BookScreens::topicCardCategory(const QVariant &book)
{
    const std::optional<TopicBookData> row = topicBookFrom(book);
    return row ? row->categoryName.value_or(QString()) : QString();
}

QString BookScreens::topicCardLevel(const QVariant &book)
{
    return BookTopicCardRules::levelText(topicBookFrom(book));
}

QString BookScreens::topicCardImage(const QVariant &book)
{
    const std::optional<TopicBookData> row = topicBookFrom(book);
    return row ? row->image.value_or(QString()) : QString();
}

bool BookScreens::topicCardArchived(const QVariant &book)
{
    const std::optional<TopicBookData> row = topicBookFrom(book);
    return row && row->isArchived.value_or(false);
}

QVariantMap BookScreens::topicCardArguments(const QVariant &book)
{
    const std::optional<TopicBookData> row = topicBookFrom(book);
    return openBook(row ? row->id.value_or(0) : 0).arguments;
}

QVariantMap BookScreens::topicCardOptions(const QVariant &book)
{
    const std::optional<TopicBookData> row = topicBookFrom(book);
    return BookCardRules::optionValues(row ? row->id.value_or(0) : 0);
}
