#pragma once

#include "shell/HostState.h"
#include "shell/ScreenKinds.h"
#include "todo/MyToDoTypeSelecter.h"
#include "todo/TodoRowsModel.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

class DeleteTodoViewModel;
class FilterSearchViewModel;
class ToDoMainViewModel;
class TodoAddActivityViewmodel;
class TodoAddCourseViewModel;
class TodoListingViewModel;

// One kind tab of the to-do screen (activities, courses, events, snippets, sessions, assignments):
// every tab is the same frame, and where one differs from the others it does so here, in its row.
struct TodoKindTab {
    // The results of the add, edit and delete forms after which a tab loads again from page 1.
    enum Subject {
        activityFormDismissed = 1 << 0, // TodoAddActivityViewmodel::dismissTodoPage
        activityAdded = 1 << 1,         // TodoAddActivityViewmodel::addActivityToast
        activityDeleted = 1 << 2,       // DeleteTodoViewModel::showActivityDeleteToast
        courseAdded = 1 << 3,           // TodoAddCourseViewModel::dismissPage
        courseEdited = 1 << 4,          // TodoAddCourseViewModel::dismissEditPage
        courseDeleted = 1 << 5,         // DeleteTodoViewModel::showDeleteToast
    };
    // What a false on searchNowPass does: nothing, or reset and load again with the filter in force
    // (a reset alone would leave the tab on its loading animation with nothing on its way).
    enum class OnFalse { ignore, reload };

    MyToDoTypeSelecter kind = MyToDoTypeSelecter::activity;
    // The completed to-dos of the kind, shown while the status filter is "completed".
    ScreenKind completedKind = ScreenKind::todoActivityFilter;
    // The QML type of the open list.
    QString listingView;
    // The empty screen's catalogue key (spelt as the catalogue has it).
    QString emptyKey;
    int reloadSubjects = 0;
    OnFalse onFalse = OnFalse::ignore;
    // After handling a true, the tab tells the others a false (after the current turn).
    bool echoesFalse = false;
    // The completed list shows the loader's gathered rows (emptied by a reset) rather than the rows the
    // last state carried (kept until the reply).
    bool takesLoaderRows = false;
    // A loading animation lies over the content while a request of the loader is on its way.
    bool loadingOverlay = false;
    // Coming on screen closes the host's course options.
    bool clearsCourseOptions = false;
    // The cards' option flags are the tab's own: setting them opens nothing in the host.
    bool ownsOptionFlags = false;
    // Every card opens the screen of this kind, whatever kind the to-do names.
    ToDoTypes routesAs = ToDoTypes::activity;
    // A card's learning-path chip opens the learning path.
    bool opensLearningPath = false;

    static const QList<TodoKindTab> &members();
    static const TodoKindTab *member(MyToDoTypeSelecter kind);
};

// The frame's rules for one kind tab: what it shows (the completed list's state while the status
// filter is "completed", else the open list's), and when it loads: on coming on screen, on
// searchNowPass, after the row's form results, and on retry. Its connections end with it.
class TodoKindTabRules : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // The tab's raw value ("activity", "course", …).
    Q_PROPERTY(QString kind READ kindRaw WRITE setKindRaw NOTIFY inputsChanged)
    Q_PROPERTY(
        TodoListingViewModel *toDoViewModel READ toDoViewModel WRITE setToDoViewModel NOTIFY inputsChanged)
    Q_PROPERTY(FilterSearchViewModel *filterSearchViewModel READ filterSearchViewModel WRITE
                   setFilterSearchViewModel NOTIFY inputsChanged)
    Q_PROPERTY(ToDoMainViewModel *toDoMainViewModel READ toDoMainViewModel WRITE setToDoMainViewModel NOTIFY
                   inputsChanged)
    Q_PROPERTY(TodoAddCourseViewModel *addtoDoViewModel READ addtoDoViewModel WRITE setAddtoDoViewModel NOTIFY
                   inputsChanged)
    Q_PROPERTY(TodoAddActivityViewmodel *todoAddActivityVM READ todoAddActivityVM WRITE setTodoAddActivityVM
                   NOTIFY inputsChanged)
    Q_PROPERTY(DeleteTodoViewModel *deleteTodoVM READ deleteTodoVM WRITE setDeleteTodoVM NOTIFY inputsChanged)
    // The host's flags; the tabs that own their flags hand the cards their own instead.
    Q_PROPERTY(HostState *hostState READ hostState WRITE setHostState NOTIFY inputsChanged)
    Q_PROPERTY(HostState *cardFlags READ cardFlags NOTIFY inputsChanged)
    // "loading", "list", "completed", "failure", "noData" or "empty" (a state with a status code).
    Q_PROPERTY(QString content READ content NOTIFY contentChanged)
    // The failure page's heading (TodoListingViewModel::failureHeading).
    Q_PROPERTY(QString failureHeading READ failureHeading NOTIFY contentChanged)
    Q_PROPERTY(bool showsLoadingOverlay READ showsLoadingOverlay NOTIFY contentChanged)
    Q_PROPERTY(int completedKind READ completedKind NOTIFY inputsChanged)
    Q_PROPERTY(QString listingView READ listingView NOTIFY inputsChanged)
    Q_PROPERTY(QString emptyKey READ emptyKey NOTIFY inputsChanged)
    // The empty screen's text, translated.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY inputsChanged)
    // The rows the completed list shows.
    Q_PROPERTY(QObject *completedRows READ completedRows NOTIFY inputsChanged)
    Q_PROPERTY(QString routesAs READ routesAs NOTIFY inputsChanged)
    Q_PROPERTY(bool opensLearningPath READ opensLearningPath NOTIFY inputsChanged)

public:
    explicit TodoKindTabRules(QObject *parent = nullptr);
    ~TodoKindTabRules() override;

    const TodoKindTab *row() const { return m_row; }
    QString kindRaw() const;
    void setKindRaw(const QString &raw);
    void setKind(MyToDoTypeSelecter kind);
    TodoListingViewModel *toDoViewModel() const { return m_loader; }
    void setToDoViewModel(TodoListingViewModel *loader);
    FilterSearchViewModel *filterSearchViewModel() const { return m_filter; }
    void setFilterSearchViewModel(FilterSearchViewModel *filter);
    ToDoMainViewModel *toDoMainViewModel() const { return m_main; }
    void setToDoMainViewModel(ToDoMainViewModel *main);
    TodoAddCourseViewModel *addtoDoViewModel() const { return m_addCourse; }
    void setAddtoDoViewModel(TodoAddCourseViewModel *addCourse);
    TodoAddActivityViewmodel *todoAddActivityVM() const { return m_addActivity; }
    void setTodoAddActivityVM(TodoAddActivityViewmodel *addActivity);
    DeleteTodoViewModel *deleteTodoVM() const { return m_delete; }
    void setDeleteTodoVM(DeleteTodoViewModel *deleteTodo);
    HostState *hostState() const { return m_host; }
    void setHostState(HostState *host);
    HostState *cardFlags() const;

    QString content() const;
    QString failureHeading() const;
    bool showsLoadingOverlay() const;
    int completedKind() const;
    QString listingView() const;
    QString emptyKey() const;
    QString emptyText() const;
    QObject *completedRows();
    QString routesAs() const;
    bool opensLearningPath() const;

    // The tab came on screen: load with the kind's search text and the filter in force.
    Q_INVOKABLE void appear();
    // The error screen's retry.
    Q_INVOKABLE void retry();
    void searchNowPass(bool value);
    void changed(bool value);

signals:
    void inputsChanged();
    void contentChanged();

private:
    void rewire();
    void load();
    void filterStateMoved();

    const TodoKindTab *m_row = nullptr;
    QPointer<TodoListingViewModel> m_loader;
    QPointer<FilterSearchViewModel> m_filter;
    QPointer<ToDoMainViewModel> m_main;
    QPointer<TodoAddCourseViewModel> m_addCourse;
    QPointer<TodoAddActivityViewmodel> m_addActivity;
    QPointer<DeleteTodoViewModel> m_delete;
    QPointer<HostState> m_host;
    HostState *m_ownFlags = nullptr;
    // The rows the completed list's last state carried.
    TodoRowsModel m_stateRows;
    QList<QMetaObject::Connection> m_connections;
    // The false this tab sends after its own search is on its way back: it is the echo, not a reset.
    bool m_echoOnItsWay = false;
};
