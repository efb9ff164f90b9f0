#include "learningpath/LearningPathPages.h"

#include "learningpath/LearningPathPreviewDetailViewModel.h"
#include "learningpath/LearningPathRoutes.h"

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

void LearningPathPages::registerPathScreens(ScreenRegistry &registry)
{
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
