#include "browse/BrowsePages.h"

#include <QUrl>

// Each argument's name, written once.
namespace {
namespace Name {
constexpr QLatin1String coursesViewModel("coursesViewModel");
constexpr QLatin1String viewModel("viewModel");
constexpr QLatin1String hostState("hostState");
constexpr QLatin1String snippetID("snippetID");
constexpr QLatin1String type("type");
constexpr QLatin1String imageUrl("imageUrl");
constexpr QLatin1String courseName("courseName");
constexpr QLatin1String showOptions("showOptions");
constexpr QLatin1String hideReport("hideReport");
constexpr QLatin1String showJournalSheet("showJournalSheet");
constexpr QLatin1String hideAssignAsTodo("hideAssignAsTodo");
constexpr QLatin1String isCourse("isCourse");
constexpr QLatin1String isEvent("isEvent");
constexpr QLatin1String isSnippet("isSnippet");
constexpr QLatin1String showPopUp("showPopUp");
constexpr QLatin1String showFilterSheet("showFilterSheet");
constexpr QLatin1String todoArguments("todoArguments");
} // namespace Name

// The course search's flags, and the to-do search's.
const QList<QLatin1String> courseSearchFlags{Name::showOptions,      Name::hideReport, Name::showJournalSheet,
                                             Name::hideAssignAsTodo, Name::isCourse,   Name::isEvent,
                                             Name::isSnippet};
const QList<QLatin1String> todoSearchFlags{Name::showOptions, Name::hideReport, Name::showPopUp,
                                           Name::showFilterSheet};
} // namespace

ScreenArguments BrowsePages::allCoursesSearchArguments()
{
    using Need = ScreenArgument::Need;
    ScreenArguments arguments{ScreenArgument::of<QObject *>(Name::coursesViewModel),
                              ScreenArgument::of<QObject *>(Name::viewModel, Need::optional),
                              ScreenArgument::of<QObject *>(Name::hostState, Need::optional),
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

BrowsePages::SearchOptions BrowsePages::SearchOptions::from(const QVariantMap &values)
{
    SearchOptions options;
    const auto number = [&values](QLatin1String name, int fallback) {
        const QVariant value = values.value(name);
        return value.canConvert<int>() && value.typeId() != QMetaType::QString ? value.toInt() : fallback;
    };
    const auto text = [&values](QLatin1String name) {
        const QVariant value = values.value(name);
        return value.typeId() == QMetaType::QString ? value.toString() : QString();
    };
    const auto flag = [&values](QLatin1String name) {
        const QVariant value = values.value(name);
        return value.typeId() == QMetaType::Bool && value.toBool();
    };
    options.snippetID = number(Name::snippetID, 0);
    options.type = text(Name::type);
    options.imageUrl = text(Name::imageUrl);
    options.courseName = text(Name::courseName);
    options.showOptions = flag(Name::showOptions);
    options.hideReport = flag(Name::hideReport);
    options.showJournalSheet = flag(Name::showJournalSheet);
    options.hideAssignAsTodo = flag(Name::hideAssignAsTodo);
    options.isCourse = flag(Name::isCourse);
    options.isEvent = flag(Name::isEvent);
    options.isSnippet = flag(Name::isSnippet);
    options.showPopUp = flag(Name::showPopUp);
    options.showFilterSheet = flag(Name::showFilterSheet);
    return options;
}

ScreenOpen BrowsePages::openTab()
{
    return {ScreenKind::allCourses, {}};
}

ScreenOpen BrowsePages::openCourseSearch(QObject *mainViewModel, QObject *coursesViewModel,
                                         const SearchOptions &options)
{
    return {ScreenKind::allCoursesSearch,
            {{Name::viewModel, QVariant::fromValue(mainViewModel)},
             {Name::coursesViewModel, QVariant::fromValue(coursesViewModel)},
             {Name::snippetID, options.snippetID},
             {Name::type, options.type},
             {Name::imageUrl, options.imageUrl},
             {Name::courseName, options.courseName},
             {Name::showOptions, options.showOptions},
             {Name::hideReport, options.hideReport},
             {Name::showJournalSheet, options.showJournalSheet},
             {Name::hideAssignAsTodo, options.hideAssignAsTodo},
             {Name::isCourse, options.isCourse},
             {Name::isEvent, options.isEvent},
             {Name::isSnippet, options.isSnippet}}};
}

ScreenOpen BrowsePages::openTodoSearch(const SearchOptions &options, const QVariantMap &todoArguments)
{
    return {ScreenKind::myTodoSearch,
            {{Name::snippetID, options.snippetID},
             {Name::type, options.type},
             {Name::showOptions, options.showOptions},
             {Name::hideReport, options.hideReport},
             {Name::showPopUp, options.showPopUp},
             {Name::showFilterSheet, options.showFilterSheet},
             {Name::todoArguments, todoArguments}}};
}

QVariantMap BrowseScreens::courseSearch(QObject *mainViewModel, QObject *coursesViewModel,
                                        const QVariantMap &options)
{
    return BrowsePages::openCourseSearch(mainViewModel, coursesViewModel,
                                         BrowsePages::SearchOptions::from(options))
        .arguments;
}

QVariantMap BrowseScreens::todoSearch(const QVariantMap &options, const QVariantMap &todoArguments)
{
    return BrowsePages::openTodoSearch(BrowsePages::SearchOptions::from(options), todoArguments).arguments;
}
