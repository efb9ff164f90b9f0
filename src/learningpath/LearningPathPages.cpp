#include "learningpath/LearningPathPages.h"

#include "base/LocalizationManager.h"

#include "home/FeedTexts.h"
#include "learningpath/BrowseLearningPathViewModel.h"
#include "learningpath/LearningPathBrowseRules.h"
#include "learningpath/LearningPathPreviewDetailViewModel.h"
#include "learningpath/LearningPathRoutes.h"
#include "shell/HostState.h"

#include <QUrl>

using namespace LearningPathRoutes;

namespace {
// What the pages hand on: the to-do filter state the activity screen takes.
const QStringList lentViewModels{QStringLiteral("todoFilterSearchVm"), QStringLiteral("mainViewModel")};

const QUrl deletedPage(QStringLiteral("qrc:/Velmora/ErrorDeletedLearningPath.qml"));

ScreenArguments withLent(ScreenArguments arguments)
{
    for (const QString &name : lentViewModels)
        arguments.append(ScreenArgument::of<QObject *>(name, ScreenArgument::Need::optional));
    return arguments;
}
} // namespace

ScreenArguments LearningPathPages::dataArguments()
{
    using Need = ScreenArgument::Need;
    return withLent({ScreenArgument::of<qint64>(Name::learningPathId),
                     ScreenArgument::of<QString>(Name::copyLinkHost, Need::optional),
                     ScreenArgument::of<bool>(Name::fromTodo, Need::optional),
                     ScreenArgument::of<bool>(Name::backBoolHome, Need::optional)});
}

ScreenArguments LearningPathPages::enrolledMainArguments()
{
    using Need = ScreenArgument::Need;
    return withLent(
        {ScreenArgument::of<qint64>(Name::learningPathId),
         ScreenArgument::of<bool>(Name::isEnrolled, Need::optional),
         ScreenArgument::of<bool>(Name::backBool, Need::optional),
         ScreenArgument::of<QString>(Name::copyLinkHost, Need::optional),
         ScreenArgument::of<bool>(Name::initHasRun, Need::optional),
         ScreenArgument::of<LearningPathPreviewDetailViewModel *>(Name::viewModel, Need::optional)});
}

ScreenArguments LearningPathPages::unEnrolledMainArguments()
{
    using Need = ScreenArgument::Need;
    return withLent(
        {ScreenArgument::of<qint64>(Name::learningPathId),
         ScreenArgument::of<QString>(Name::copyLinkHost, Need::optional),
         ScreenArgument::of<LearningPathPreviewDetailViewModel *>(Name::viewModel, Need::optional)});
}

ScreenArguments LearningPathPages::mainArguments()
{
    using Need = ScreenArgument::Need;
    return {ScreenArgument::of<BrowseLearningPathViewModel *>(Name::browseLearningPathVm),
            ScreenArgument::of<QObject *>(Name::mainViewModel, Need::optional),
            ScreenArgument::of<QObject *>(Name::hostState, Need::optional)};
}

ScreenArguments LearningPathPages::feedCardArguments()
{
    using Need = ScreenArgument::Need;
    return {ScreenArgument::of<FeedData>(Name::feedLearningPath),
            ScreenArgument::of<bool>(Name::showShimmer, Need::optional),
            ScreenArgument::of<QObject *>(Name::mainViewModel, Need::optional),
            ScreenArgument::of<QObject *>(Name::hostState, Need::optional)};
}

void LearningPathPages::registerPathScreens(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::learningPathMain,
                          QUrl(QStringLiteral("qrc:/Velmora/LearningPathMainView.qml")), mainArguments());
    registry.registerKind(ScreenKind::learningPathFeedCard,
                          QUrl(QStringLiteral("qrc:/Velmora/LearningPathFeedCardView.qml")),
                          feedCardArguments());
    registry.registerKind(ScreenKind::learningPathData,
                          QUrl(QStringLiteral("qrc:/Velmora/LearningPathDataView.qml")), dataArguments(),
                          deletedPage);
    registry.registerKind(ScreenKind::learningPathEnrolledMain,
                          QUrl(QStringLiteral("qrc:/Velmora/LearningPathEnrolledMainView.qml")),
                          enrolledMainArguments(), deletedPage);
    registry.registerKind(ScreenKind::learningPathUnEnrolledMain,
                          QUrl(QStringLiteral("qrc:/Velmora/LearningPathUnEnrolledMainView.qml")),
                          unEnrolledMainArguments(), deletedPage);
}

QVariantMap LearningPathScreens::enrolledMain(qint64 learningPathId, bool isEnrolled)
{
    return openEnrolledMain(learningPathId, isEnrolled).arguments;
}

namespace {

std::optional<BrowseLearningData> rowFrom(const QVariant &value)
{
    if (value.metaType() != QMetaType::fromType<BrowseLearningData>())
        return std::nullopt;
    return value.value<BrowseLearningData>();
}

FeedData feedFrom(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<FeedData>() ? value.value<FeedData>() : FeedData();
}

} // namespace

QVariantMap LearningPathScreens::data(double learningPathId, const QString &copyLinkHost, bool fromTodo,
                                      bool backBoolHome)
{
    return openData(qint64(learningPathId), copyLinkHost, fromTodo, backBoolHome).arguments;
}

QVariantMap LearningPathScreens::browsePage(QObject *learningPaths, QObject *hostState,
                                            QObject *mainViewModel)
{
    return openMain(learningPaths, hostState, mainViewModel).arguments;
}

QVariantMap LearningPathScreens::feedCard(const QVariant &item, bool showShimmer)
{
    // Anything but a feed item is handed as it is, and the registry refuses the open.
    if (item.metaType() != QMetaType::fromType<FeedData>())
        return {{Name::feedLearningPath, item}, {Name::showShimmer, showShimmer}};
    return openFeedCard(item.value<FeedData>(), showShimmer).arguments;
}

int LearningPathScreens::cardStatus(const QVariant &row)
{
    return int(LearningPathCardRules::statusFor(rowFrom(row)));
}

QString LearningPathScreens::cardStatusText(const QVariant &row)
{
    const QString key = LearningPathCardRules::statusKey(LearningPathCardRules::statusFor(rowFrom(row)));
    return key.isEmpty() ? QString() : localized(key);
}

QString LearningPathScreens::cardStatusIcon(const QVariant &row)
{
    return LearningPathCardRules::statusIcon(LearningPathCardRules::statusFor(rowFrom(row)));
}

QString LearningPathScreens::cardStatusColor(const QVariant &row)
{
    return LearningPathCardRules::statusColor(LearningPathCardRules::statusFor(rowFrom(row)));
}

QVariantMap LearningPathScreens::cardCounts(const QVariant &row)
{
    return LearningPathCardRules::countsFor(rowFrom(row)).toMap();
}

QString LearningPathScreens::cardLevel(const QVariant &row)
{
    return LearningPathCardRules::levelText(rowFrom(row));
}

bool LearningPathScreens::cardOpens(const QVariant &row)
{
    bool deleted = false;
    return LearningPathCardRules::openFor(rowFrom(row), &deleted).has_value() || deleted;
}

bool LearningPathScreens::cardOpensDeleted(const QVariant &row)
{
    bool deleted = false;
    LearningPathCardRules::openFor(rowFrom(row), &deleted);
    return deleted;
}

QVariantMap LearningPathScreens::cardArguments(const QVariant &row)
{
    const std::optional<ScreenOpen> open = LearningPathCardRules::openFor(rowFrom(row));
    return open ? open->arguments : QVariantMap();
}

QVariantMap LearningPathScreens::cardOptions(const QVariant &row)
{
    const std::optional<BrowseLearningData> path = rowFrom(row);
    return LearningPathCardRules::optionValues(path ? path->id.value_or(0) : 0);
}

bool LearningPathScreens::showsDeletedPage(const QString &copyLinkHost)
{
    return LearningPathCardRules::showsDeletedPage(copyLinkHost);
}

QString LearningPathScreens::feedHeading(const QVariant &item)
{
    const QString key = LearningPathFeedRules::headingKey(feedFrom(item));
    return key.isEmpty() ? QString() : localized(key);
}

bool LearningPathScreens::feedSubscribed(const QVariant &item)
{
    return feedFrom(item).isSubscribed.value_or(false);
}

QString LearningPathScreens::feedDate(const QVariant &item)
{
    return FeedTexts::feedDateUpdated(feedFrom(item));
}

QString LearningPathScreens::feedDueDate(const QVariant &item)
{
    return FeedTexts::courseDueDate(feedFrom(item));
}

QString LearningPathScreens::feedName(const QVariant &item)
{
    return LearningPathFeedRules::name(feedFrom(item));
}

QVariantMap LearningPathScreens::feedCounts(const QVariant &item)
{
    return LearningPathFeedRules::countsFor(feedFrom(item)).toMap();
}

QString LearningPathScreens::feedLevel(const QVariant &item)
{
    return LearningPathFeedRules::levelText(feedFrom(item));
}

bool LearningPathScreens::feedShowsDueDate(const QVariant &item)
{
    return LearningPathFeedRules::showsDueDate(feedFrom(item));
}

bool LearningPathScreens::feedShowsNewTag(const QVariant &item)
{
    return LearningPathFeedRules::showsNewTag(feedFrom(item));
}

bool LearningPathScreens::feedShowsFooter(const QVariant &item)
{
    return LearningPathFeedRules::showsFooter(feedFrom(item));
}

QUrl LearningPathScreens::feedImage(const QVariant &item)
{
    return FeedTexts::picture(feedFrom(item));
}

bool LearningPathScreens::feedOpens(const QVariant &item)
{
    return LearningPathFeedRules::openFor(feedFrom(item)).has_value();
}

QVariantMap LearningPathScreens::feedArguments(const QVariant &item)
{
    const std::optional<ScreenOpen> open = LearningPathFeedRules::openFor(feedFrom(item));
    return open ? open->arguments : QVariantMap();
}

QVariantMap LearningPathScreens::feedOptions(const QVariant &item)
{
    return LearningPathFeedRules::optionValues(feedFrom(item));
}
