#include "browse/BrowsePages.h"

#include "browse/BrowseRoutes.h"
#include "shell/HostState.h"

#include <QUrl>

using namespace BrowseRoutes;

ScreenArguments BrowsePages::allCoursesSearchArguments()
{
    using Need = ScreenArgument::Need;
    ScreenArguments arguments{ScreenArgument::of<QObject *>(Name::coursesViewModel),
                              ScreenArgument::of<QObject *>(Name::viewModel, Need::optional),
                              ScreenArgument::of<HostState *>(Name::hostState, Need::optional),
                              ScreenArgument::of<int>(Name::snippetID, Need::optional),
                              ScreenArgument::of<QString>(Name::type, Need::optional),
                              ScreenArgument::of<QString>(Name::imageUrl, Need::optional),
                              ScreenArgument::of<QString>(Name::courseName, Need::optional)};
    for (const QLatin1String &flag : courseSearchFlags)
        arguments.append(ScreenArgument::of<bool>(flag, Need::optional));
    return arguments;
}

void BrowsePages::registerSearchScreens(ScreenRegistry &registry)
{
    using Need = ScreenArgument::Need;
    registry.registerKind(ScreenKind::allCoursesSearch,
                          QUrl(QStringLiteral("qrc:/Velmora/AllCoursesSearchView.qml")),
                          allCoursesSearchArguments());
    ScreenArguments todoSearch{ScreenArgument::of<int>(Name::snippetID, Need::optional),
                               ScreenArgument::of<QString>(Name::type, Need::optional),
                               ScreenArgument::anyValue(Name::todoArguments)};
    for (const QLatin1String &flag : todoSearchFlags)
        todoSearch.append(ScreenArgument::of<bool>(flag, Need::optional));
    registry.registerKind(ScreenKind::myTodoSearch, QUrl(QStringLiteral("qrc:/Velmora/MyTodoSearchView.qml")),
                          todoSearch);
}

ScreenArguments BrowsePages::browseTabArguments()
{
    using Need = ScreenArgument::Need;
    return {ScreenArgument::of<QObject *>(Name::coursesViewModel),
            ScreenArgument::of<QObject *>(QStringLiteral("instructorLedCourseViewModel")),
            ScreenArgument::of<QObject *>(QStringLiteral("eventVM"), Need::optional),
            ScreenArgument::of<QObject *>(QStringLiteral("browseLearningPathVm"), Need::optional),
            ScreenArgument::of<QObject *>(QStringLiteral("browseBookVm"), Need::optional),
            ScreenArgument::of<QObject *>(QStringLiteral("snippetVM"), Need::optional),
            ScreenArgument::of<QObject *>(QStringLiteral("mainViewModel"), Need::optional),
            ScreenArgument::of<HostState *>(Name::hostState, Need::optional)};
}

void BrowsePages::registerTab(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::allCourses, QUrl(QStringLiteral("qrc:/Velmora/AllCoursesView.qml")),
                          browseTabArguments());
}

QVariantMap BrowseScreens::courseSearch(QObject *mainViewModel, QObject *coursesViewModel,
                                        const QVariantMap &options)
{
    return BrowseRoutes::openCourseSearch(mainViewModel, coursesViewModel,
                                          BrowseRoutes::SearchOptions::from(options))
        .arguments;
}

QVariantMap BrowseScreens::todoSearch(const QVariantMap &options, const QVariantMap &todoArguments)
{
    return BrowseRoutes::openTodoSearch(BrowseRoutes::SearchOptions::from(options), todoArguments).arguments;
}
