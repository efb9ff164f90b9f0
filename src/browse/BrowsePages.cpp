#include "browse/BrowsePages.h"

#include <QUrl>

ScreenArguments BrowsePages::allCoursesSearchArguments()
{
    using Need = ScreenArgument::Need;
    ScreenArguments arguments{ScreenArgument::of<QObject *>(QStringLiteral("coursesViewModel")),
                              ScreenArgument::of<QObject *>(QStringLiteral("viewModel"), Need::optional),
                              ScreenArgument::of<QObject *>(QStringLiteral("hostState"), Need::optional),
                              ScreenArgument::of<int>(QStringLiteral("snippetID"), Need::optional),
                              ScreenArgument::of<QString>(QStringLiteral("type"), Need::optional),
                              ScreenArgument::of<QString>(QStringLiteral("imageUrl"), Need::optional),
                              ScreenArgument::of<QString>(QStringLiteral("courseName"), Need::optional)};
    for (const char *flag : {"showOptions", "hideReport", "showJournalSheet", "hideAssignAsTodo", "isCourse",
                             "isEvent", "isSnippet"})
        arguments.append(ScreenArgument::of<bool>(QString::fromLatin1(flag), Need::optional));
    return arguments;
}

void BrowsePages::registerSearchScreens(ScreenRegistry &registry)
{
    using Need = ScreenArgument::Need;
    registry.registerKind(ScreenKind::allCoursesSearch,
                          QUrl(QStringLiteral("qrc:/Velmora/AllCoursesSearchView.qml")),
                          allCoursesSearchArguments());
    ScreenArguments todoSearch{ScreenArgument::of<int>(QStringLiteral("snippetID"), Need::optional),
                               ScreenArgument::of<QString>(QStringLiteral("type"), Need::optional),
                               ScreenArgument::anyValue(QStringLiteral("todoArguments"))};
    for (const char *flag : {"showOptions", "hideReport", "showPopUp", "showFilterSheet"})
        todoSearch.append(ScreenArgument::of<bool>(QString::fromLatin1(flag), Need::optional));
    registry.registerKind(ScreenKind::myTodoSearch, QUrl(QStringLiteral("qrc:/Velmora/MyTodoSearchView.qml")),
                          todoSearch);
}

ScreenArguments BrowsePages::browseTabArguments()
{
    using Need = ScreenArgument::Need;
    return {ScreenArgument::of<QObject *>(QStringLiteral("coursesViewModel")),
            ScreenArgument::of<QObject *>(QStringLiteral("instructorLedCourseViewModel")),
            ScreenArgument::of<QObject *>(QStringLiteral("eventVM"), Need::optional),
            ScreenArgument::of<QObject *>(QStringLiteral("mainViewModel"), Need::optional),
            ScreenArgument::of<QObject *>(QStringLiteral("hostState"), Need::optional)};
}

void BrowsePages::registerTab(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::allCourses, QUrl(QStringLiteral("qrc:/Velmora/BrowseSearchView.qml")),
                          browseTabArguments());
}
