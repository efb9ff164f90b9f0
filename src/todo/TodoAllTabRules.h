#pragma once

#include "todo/TodoData.h"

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

// The two sections of a to-do list, read from one reply page: the overdue header with its count, the
// overdue cards (three unless expanded) and the view-more control when there are more than three
// cards; the upcoming header and its cards. A section that is present and empty has no header; an
// absent one keeps its header over no cards.
struct TodoSections {
    bool showsOverdueHeader = true;
    qint64 overdueCount = 0;
    int overdueCards = 0;
    bool showsViewMore = false;
    bool showsUpcomingHeader = true;
    int upcomingCards = 0;

    static constexpr int collapsedOverdueCards = 3;
    static TodoSections of(const std::optional<TodoResult> &page);
};

// The regular list of a to-do tab (the All tab, and the Sessions and Assignments tabs with their own
// loaders): its sections, and pull to refresh, which ends with the reply whether it succeeded or not.
class TodoSectionsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(TodoListingViewModel *loader READ loader WRITE setLoader NOTIFY loaderChanged)
    Q_PROPERTY(bool showsOverdueHeader READ showsOverdueHeader NOTIFY sectionsChanged)
    Q_PROPERTY(int overdueCount READ overdueCountInt NOTIFY sectionsChanged)
    Q_PROPERTY(int overdueCards READ overdueCards NOTIFY sectionsChanged)
    Q_PROPERTY(bool showsViewMore READ showsViewMore NOTIFY sectionsChanged)
    Q_PROPERTY(bool showsUpcomingHeader READ showsUpcomingHeader NOTIFY sectionsChanged)
    Q_PROPERTY(int upcomingCards READ upcomingCards NOTIFY sectionsChanged)
    // A pull to refresh is on its way.
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)

public:
    explicit TodoSectionsModel(QObject *parent = nullptr);

    TodoListingViewModel *loader() const { return m_loader; }
    void setLoader(TodoListingViewModel *loader);
    const TodoSections &sections() const { return m_sections; }
    bool showsOverdueHeader() const { return m_sections.showsOverdueHeader; }
    qint64 overdueCount() const { return m_sections.overdueCount; }
    int overdueCountInt() const { return int(m_sections.overdueCount); }
    int overdueCards() const { return m_sections.overdueCards; }
    bool showsViewMore() const { return m_sections.showsViewMore; }
    bool showsUpcomingHeader() const { return m_sections.showsUpcomingHeader; }
    int upcomingCards() const { return m_sections.upcomingCards; }
    bool refreshing() const { return m_refreshing; }

    // Pull to refresh: page 1 again; `refreshing` drops with the reply, a failed one included.
    Q_INVOKABLE void refresh();

signals:
    void loaderChanged();
    void sectionsChanged();
    void refreshingChanged();

private:
    void update();
    void viewStateMoved();
    void setRefreshing(bool refreshing);

    QPointer<TodoListingViewModel> m_loader;
    TodoSections m_sections;
    bool m_refreshing = false;
    quint64 m_refreshGeneration = 0;
};

// The All tab's container: what it shows (from the completed list's state while the status filter is
// "completed", else from the open list's), and when it loads: on appearing, when a filter or search is
// applied (a true on searchNowPass: reset and load with the All loader's search text, then a false
// told after the current turn, which reloads nothing), after a to-do was added, edited or deleted,
// and on retry.
class TodoAllTabRules : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(
        TodoListingViewModel *allViewModel READ allViewModel WRITE setAllViewModel NOTIFY inputsChanged)
    Q_PROPERTY(FilterSearchViewModel *filterSearchViewModel READ filterSearchViewModel WRITE
                   setFilterSearchViewModel NOTIFY inputsChanged)
    Q_PROPERTY(ToDoMainViewModel *toDoMainViewModel READ toDoMainViewModel WRITE setToDoMainViewModel NOTIFY
                   inputsChanged)
    Q_PROPERTY(TodoAddCourseViewModel *addtoDoViewModel READ addtoDoViewModel WRITE setAddtoDoViewModel NOTIFY
                   inputsChanged)
    Q_PROPERTY(TodoAddActivityViewmodel *todoAddActivityVM READ todoAddActivityVM WRITE setTodoAddActivityVM
                   NOTIFY inputsChanged)
    Q_PROPERTY(DeleteTodoViewModel *deleteTodoVM READ deleteTodoVM WRITE setDeleteTodoVM NOTIFY inputsChanged)
    // "loading", "list", "completed", "failure", "noData" or "empty" (a state with a status code).
    Q_PROPERTY(QString content READ content NOTIFY contentChanged)
    // The failure page's heading (TodoListingViewModel::failureHeading).
    Q_PROPERTY(QString failureHeading READ failureHeading NOTIFY contentChanged)

public:
    explicit TodoAllTabRules(QObject *parent = nullptr);

    TodoListingViewModel *allViewModel() const { return m_all; }
    void setAllViewModel(TodoListingViewModel *loader);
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
    QString content() const;
    QString failureHeading() const;

    // The tab came on screen: load with the filter in force.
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

    QPointer<TodoListingViewModel> m_all;
    QPointer<FilterSearchViewModel> m_filter;
    QPointer<ToDoMainViewModel> m_main;
    QPointer<TodoAddCourseViewModel> m_addCourse;
    QPointer<TodoAddActivityViewmodel> m_addActivity;
    QPointer<DeleteTodoViewModel> m_delete;
    QList<QMetaObject::Connection> m_connections;
};
