#include "browse/BrowseRoutes.h"

BrowseRoutes::SearchOptions BrowseRoutes::SearchOptions::from(const QVariantMap &values)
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

ScreenOpen BrowseRoutes::openTab()
{
    return {ScreenKind::allCourses, {}};
}

ScreenOpen BrowseRoutes::openCourseSearch(QObject *mainViewModel, QObject *coursesViewModel,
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

ScreenOpen BrowseRoutes::openTodoSearch(const SearchOptions &options, const QVariantMap &todoArguments)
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
