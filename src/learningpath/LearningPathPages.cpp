#include "learningpath/LearningPathPages.h"

#include <QUrl>

namespace {
namespace Name {
constexpr QLatin1String learningPathId("learningPathId");
constexpr QLatin1String copyLinkHost("copyLinkHost");
constexpr QLatin1String fromTodo("fromTodo");
constexpr QLatin1String backBoolHome("backBoolHome");
constexpr QLatin1String isEnrolled("isEnrolled");
constexpr QLatin1String backBool("backBool");
constexpr QLatin1String initHasRun("initHasRun");
constexpr QLatin1String viewModel("learningPathPreviewDetailVm");
} // namespace Name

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
    return withLent({ScreenArgument::of<qint64>(Name::learningPathId),
                     ScreenArgument::of<bool>(Name::isEnrolled, Need::optional),
                     ScreenArgument::of<bool>(Name::backBool, Need::optional),
                     ScreenArgument::of<QString>(Name::copyLinkHost, Need::optional),
                     ScreenArgument::of<bool>(Name::initHasRun, Need::optional),
                     ScreenArgument::of<QObject *>(Name::viewModel, Need::optional)});
}

ScreenArguments LearningPathPages::unEnrolledMainArguments()
{
    using Need = ScreenArgument::Need;
    return withLent({ScreenArgument::of<qint64>(Name::learningPathId),
                     ScreenArgument::of<QString>(Name::copyLinkHost, Need::optional),
                     ScreenArgument::of<QObject *>(Name::viewModel, Need::optional)});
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

ScreenOpen LearningPathPages::openEnrolledMain(qint64 learningPathId, bool isEnrolled)
{
    return {ScreenKind::learningPathEnrolledMain,
            {{Name::learningPathId, learningPathId},
             {Name::isEnrolled, isEnrolled},
             {Name::backBool, false},
             {Name::copyLinkHost, QString()},
             {Name::initHasRun, false}}};
}

ScreenOpen LearningPathPages::openData(qint64 learningPathId, const QString &copyLinkHost, bool fromTodo,
                                       bool backBoolHome)
{
    return {ScreenKind::learningPathData,
            {{Name::learningPathId, learningPathId},
             {Name::copyLinkHost, copyLinkHost},
             {Name::fromTodo, fromTodo},
             {Name::backBoolHome, backBoolHome}}};
}

ScreenOpen LearningPathPages::openUnEnrolledMain(qint64 learningPathId, const QString &copyLinkHost)
{
    return {ScreenKind::learningPathUnEnrolledMain,
            {{Name::learningPathId, learningPathId}, {Name::copyLinkHost, copyLinkHost}}};
}
