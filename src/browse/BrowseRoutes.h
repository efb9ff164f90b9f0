#pragma once

#include "shell/ScreenRegistry.h"

#include <QList>
#include <QString>
#include <QVariantMap>

// The course catalogue's openers: an open of the registry out. They sit below every area, so any area
// (and the host) opens the Browse tab and the searches through them; BrowsePages registers the kinds
// with the same argument names.
namespace BrowseRoutes {

// The names of the search kinds' arguments.
namespace Name {
inline constexpr QLatin1String coursesViewModel("coursesViewModel");
inline constexpr QLatin1String viewModel("viewModel");
inline constexpr QLatin1String hostState("hostState");
inline constexpr QLatin1String snippetID("snippetID");
inline constexpr QLatin1String type("type");
inline constexpr QLatin1String imageUrl("imageUrl");
inline constexpr QLatin1String courseName("courseName");
inline constexpr QLatin1String showOptions("showOptions");
inline constexpr QLatin1String hideReport("hideReport");
inline constexpr QLatin1String showJournalSheet("showJournalSheet");
inline constexpr QLatin1String hideAssignAsTodo("hideAssignAsTodo");
inline constexpr QLatin1String isCourse("isCourse");
inline constexpr QLatin1String isEvent("isEvent");
inline constexpr QLatin1String isSnippet("isSnippet");
inline constexpr QLatin1String showPopUp("showPopUp");
inline constexpr QLatin1String showFilterSheet("showFilterSheet");
inline constexpr QLatin1String todoArguments("todoArguments");
} // namespace Name

// The course search's flags, and the to-do search's.
inline const QList<QLatin1String> courseSearchFlags{
    Name::showOptions, Name::hideReport, Name::showJournalSheet, Name::hideAssignAsTodo,
    Name::isCourse,    Name::isEvent,    Name::isSnippet};
inline const QList<QLatin1String> todoSearchFlags{Name::showOptions, Name::hideReport, Name::showPopUp,
                                                  Name::showFilterSheet};

// The option sheet's values a presenting screen hands down to a search screen (what the host's option
// state holds); the course search takes them all, the to-do search the first four and its own two.
struct SearchOptions {
    int snippetID = 0;
    QString type;
    bool showOptions = false;
    bool hideReport = false;
    bool showJournalSheet = false;
    bool hideAssignAsTodo = false;
    bool isCourse = false;
    bool isEvent = false;
    bool isSnippet = false;
    QString imageUrl;
    QString courseName;
    bool showPopUp = false;
    bool showFilterSheet = false;

    // The values a screen wrote by name; a value of another kind, or none, keeps the default.
    static SearchOptions from(const QVariantMap &values);
};

// The Browse tab: it takes everything from the host's environment, which the host lends.
ScreenOpen openTab();
// The course search over `coursesViewModel`, clearing the main view model's flags as it closes.
ScreenOpen openCourseSearch(QObject *mainViewModel, QObject *coursesViewModel, const SearchOptions &options);
// The to-do tab's search header; `todoArguments` are the view models its search field is made with.
ScreenOpen openTodoSearch(const SearchOptions &options, const QVariantMap &todoArguments);

} // namespace BrowseRoutes
