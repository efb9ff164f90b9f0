#pragma once

#include "shell/ScreenRegistry.h"
#include "todo/FilterSearchViewModel.h"
#include "todo/ToDoMainViewModel.h"
#include "todo/TodoData.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// Where a tap on a to-do card leads: a screen of the registry with its arguments, the course player
// on the to-do's course, unit and item (sessions and assignments: the course detail is loaded first),
// nothing (a to-do of no kind), or an error toast (a course or snippet to-do that names no course or
// snippet). The route is made from the tapped to-do itself, never from a position in a list that may
// have changed since.
struct TodoRoute {
    enum class Outcome { screen, player, nothing, error };

    Outcome outcome = Outcome::nothing;
    ScreenOpen open{ScreenKind::myTodoMain, {}};
    qint64 courseId = 0;
    qint64 primaryId = 0;
    qint64 secondaryId = 0;
    // The catalogue key of the error toast.
    QString errorKey;
};

namespace TodoRouting {

TodoRoute routeFor(const TodoData &todo);
// A card of a kind tab: opened as the tab's kind (`all`: as the to-do's own kind).
TodoRoute routeForTab(ToDoTypes tabKind, const TodoData &todo);
// The learning path of a card's chip.
ScreenOpen learningPath(qint64 learningPathId);

} // namespace TodoRouting

namespace TodoPages {

// The argument names of the to-do filters' screens, as their placers pass them.
namespace FilterName {
inline const QLatin1String hostState("hostState");
inline const QLatin1String todoFilterSearchVm("todoFilterSearchVm");
inline const QLatin1String allViewModel("allViewModel");
inline const QLatin1String filterSearchViewModel("filterSearchViewModel");
inline const QLatin1String toDoViewModel("toDoViewModel");
inline const QLatin1String todoFilterData("todoFilterData");
inline const QLatin1String todoMainViewModel("todoMainViewModel");
} // namespace FilterName

// The filter sheet's content (`todoFilter`): the host's state and its to-do filter, both lent.
ScreenArguments filterSheetArguments();
// The completed list of the All tab (`todoFilterAll`): its loader and the filter; the host's
// environment, lent, for the screens it opens.
ScreenArguments filterAllArguments();
// A kind tab's completed list (`todoActivityFilter`, …): the kind's loader, the rows the tab handed
// and the filter; the environment as above.
ScreenArguments kindFilterArguments();
// The search field with its filter button (`todoSearchViewWithFilter`): the loader of the kind on
// screen, the to-do screen's model and the filter.
ScreenArguments searchWithFilterArguments();
// Registers the sheet, the seven completed lists and the search field.
void registerFilterScreens(ScreenRegistry &registry);
ScreenOpen openFilterAll(QObject *allViewModel, QObject *filterSearchViewModel);
// The completed list of the kind tab whose loader is `toDoViewModel`.
ScreenOpen openKindFilter(ScreenKind kind, QObject *toDoViewModel, QObject *todoFilterData,
                          QObject *filterSearchViewModel);
ScreenOpen openSearchWithFilter(QObject *toDoViewModel, QObject *todoMainViewModel,
                                QObject *filterSearchViewModel);

// What the to-do screen takes from the host's environment.
ScreenArguments mainScreenArguments();
// Registers the to-do tab's screen (MyTodoMainView.qml) as `myTodoMain`.
void registerMainScreen(ScreenRegistry &registry);
// What an activity's detail screen takes: the id, the tapped row, the opener's flags and the host's
// view models.
ScreenArguments activityDetailArguments();
// Registers an activity's detail screen (TodoActivityDetailMainView.qml) as `todoActivityDetailMain`.
void registerActivityDetail(ScreenRegistry &registry);
// What the event and snippet to-dos' screens take: the tapped or pushed to-do, the opener's flag, and
// (the snippet's completion block) the host's activity form view model, lent.
ScreenArguments eventDetailArguments();
ScreenArguments snippetDetailArguments();
// Registers the event to-do's screen (TodoEventDetailMainView.qml) as `todoEventDetailMain` and the
// snippet to-do's (TodoSnippetDetailMainView.qml) as `todoSnippetDetailMain`.
void registerEventAndSnippetDetails(ScreenRegistry &registry);
// What the host's edit sheets take: the to-do's id, and the forms' view models, lent.
ScreenArguments editEntryArguments();
// Registers the host's edit sheets: TodoEidtActivityView.qml as `todoEidtActivity`,
// TodoEidtCourseView.qml as `todoEidtCourse`.
void registerEditEntries(ScreenRegistry &registry);
// What the to-do forms take: their mode flags, the records they edit and the menu's flag; their view
// models, lent.
ScreenArguments addActivityArguments();
ScreenArguments addCourseArguments();
// What the add menu takes: the to-do screen's menu flag, and the forms' view models, lent.
ScreenArguments popUpButtonArguments();
// Registers the forms (AddActivityView.qml as `addActivity`, AddCourseView.qml as `addCourse`) and the
// to-do screen's add menu (TodoPopUpButton.qml as `todoPopUpButton`).
void registerFormScreens(ScreenRegistry &registry);

} // namespace TodoPages

// The routing for the cards' QML: `route(todo)` answers {outcome: "screen" | "player" | "nothing" |
// "error", kind, arguments, courseId, primaryId, secondaryId, error (translated)}.
class TodoScreens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TodoScreens(QObject *parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE static QVariantMap route(const QVariant &todo);
    // As `route`, for a card of the kind tab whose wire kind is `tabKind` (empty: the to-do's own).
    Q_INVOKABLE static QVariantMap routeAs(const QString &tabKind, const QVariant &todo);
    Q_INVOKABLE static QVariantMap learningPath(qint64 learningPathId);
    // {kind, arguments} of each to-do screen's typed opener.
    Q_INVOKABLE static QVariantMap eventDetail(const QVariant &todo);
    Q_INVOKABLE static QVariantMap snippetDetail(const QVariant &todo);
    Q_INVOKABLE static QVariantMap editActivity(double idForTodoCourse);
    Q_INVOKABLE static QVariantMap editCourse(double idForTodoCourse);
    // The forms: a details record (a TodoDetailsData) or undefined for each of the two records.
    Q_INVOKABLE static QVariantMap addActivity(const QVariant &todoActivityDetail,
                                               const QVariant &selectedActivity, bool fromEditActivity,
                                               bool fromHomeEditActivity, bool showPopUp);
    Q_INVOKABLE static QVariantMap addCourse(const QVariant &selectedCourse, bool fromEditCourse,
                                             bool showPopUp);
    Q_INVOKABLE static QVariantMap popUpButton(bool showPopUp);
    // The record the add menu hands a new form: no to-do (Material::sample() as its one material).
    Q_INVOKABLE static QVariant placeholderDetails();
    // The learning path a completed to-do's control opens: {kind, arguments}.
    Q_INVOKABLE static QVariantMap learningPathData(qint64 learningPathId);
    // The placers' arguments of the to-do filters' screens.
    Q_INVOKABLE static QVariantMap filterAll(QObject *allViewModel, QObject *filterSearchViewModel);
    Q_INVOKABLE static QVariantMap kindFilter(int kind, QObject *toDoViewModel, QObject *todoFilterData,
                                              QObject *filterSearchViewModel);
    Q_INVOKABLE static QVariantMap searchWithFilter(QObject *toDoViewModel, QObject *todoMainViewModel,
                                                    QObject *filterSearchViewModel);
};

// The to-do screen's appearance: each time the browse lists' filter counts are zeroed and the browse
// filters forgotten (HostFilters); the first time for this screen's to-do model, also the to-do filter
// is reset to open to-dos of every priority and assigner (and its stored selections removed).
class MyTodoMainRules : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(ToDoMainViewModel *todoMainViewModel READ todoMainViewModel WRITE setTodoMainViewModel NOTIFY
                   inputsChanged)
    Q_PROPERTY(FilterSearchViewModel *filterSearchViewmodel READ filterSearchViewmodel WRITE
                   setFilterSearchViewmodel NOTIFY inputsChanged)

public:
    explicit MyTodoMainRules(QObject *parent = nullptr) : QObject(parent) {}

    ToDoMainViewModel *todoMainViewModel() const { return m_todoMain; }
    void setTodoMainViewModel(ToDoMainViewModel *model);
    FilterSearchViewModel *filterSearchViewmodel() const { return m_filter; }
    void setFilterSearchViewmodel(FilterSearchViewModel *filter);

    // The browse lists whose filter counts the to-do screen zeroes.
    static QStringList browseCounters();
    Q_INVOKABLE void appear();

signals:
    void inputsChanged();

private:
    QPointer<ToDoMainViewModel> m_todoMain;
    QPointer<FilterSearchViewModel> m_filter;
};
