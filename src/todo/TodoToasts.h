#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

class DeleteTodoViewModel;
class TodoAddActivityViewmodel;
class TodoAddCourseViewModel;

// The to-do screen's success toasts: each one's flag is raised by a true from its form or deletion
// (a false does nothing). A success that arrives while its toast shows keeps the flag up and starts
// the toast's time again (`raised`), so a second add or delete never hides its own confirmation.
class TodoToasts : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(TodoAddActivityViewmodel *todoAddActivityVM READ todoAddActivityVM WRITE setTodoAddActivityVM
                   NOTIFY inputsChanged)
    Q_PROPERTY(TodoAddCourseViewModel *addTodoCourseVM READ addTodoCourseVM WRITE setAddTodoCourseVM NOTIFY
                   inputsChanged)
    Q_PROPERTY(DeleteTodoViewModel *deleteTodoVM READ deleteTodoVM WRITE setDeleteTodoVM NOTIFY inputsChanged)
    Q_PROPERTY(bool showEditCourseToast READ showEditCourseToast NOTIFY flagsChanged)
    Q_PROPERTY(bool showAddActivityToast READ showAddActivityToast NOTIFY flagsChanged)
    Q_PROPERTY(bool editActivityToast READ editActivityToast NOTIFY flagsChanged)
    Q_PROPERTY(bool showActivityDeleteToast READ showActivityDeleteToast NOTIFY flagsChanged)
    Q_PROPERTY(bool showDeleteToast READ showDeleteToast NOTIFY flagsChanged)
    Q_PROPERTY(bool addCourseToast READ addCourseToast NOTIFY flagsChanged)

public:
    enum Toast { EditCourse, AddActivity, EditActivity, ActivityDelete, Delete, AddCourse };
    Q_ENUM(Toast)

    explicit TodoToasts(QObject *parent = nullptr);

    TodoAddActivityViewmodel *todoAddActivityVM() const { return m_addActivity; }
    void setTodoAddActivityVM(TodoAddActivityViewmodel *addActivity);
    TodoAddCourseViewModel *addTodoCourseVM() const { return m_addCourse; }
    void setAddTodoCourseVM(TodoAddCourseViewModel *addCourse);
    DeleteTodoViewModel *deleteTodoVM() const { return m_delete; }
    void setDeleteTodoVM(DeleteTodoViewModel *deleteTodo);

    bool isShown(Toast toast) const { return m_flags[toast]; }
    bool showEditCourseToast() const { return m_flags[EditCourse]; }
    bool showAddActivityToast() const { return m_flags[AddActivity]; }
    bool editActivityToast() const { return m_flags[EditActivity]; }
    bool showActivityDeleteToast() const { return m_flags[ActivityDelete]; }
    bool showDeleteToast() const { return m_flags[Delete]; }
    bool addCourseToast() const { return m_flags[AddCourse]; }

    // A success for this toast: the flag goes up and `raised` asks the banner to start its time.
    void raise(Toast toast, bool value);
    // The banner went away (its time ran out, or a tap): the flag goes down.
    Q_INVOKABLE void dismissed(int toast);

signals:
    void inputsChanged();
    void flagsChanged();
    void raised(int toast);

private:
    void rewire();

    QPointer<TodoAddActivityViewmodel> m_addActivity;
    QPointer<TodoAddCourseViewModel> m_addCourse;
    QPointer<DeleteTodoViewModel> m_delete;
    QList<QMetaObject::Connection> m_connections;
    bool m_flags[6] = {false, false, false, false, false, false};
};
