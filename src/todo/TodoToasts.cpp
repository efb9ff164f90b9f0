#include "todo/TodoToasts.h"

#include "todo/DeleteTodoViewModel.h"
#include "todo/TodoAddActivityViewmodel.h"
#include "todo/TodoAddCourseViewModel.h"

TodoToasts::TodoToasts(QObject *parent) : QObject(parent) {}

void TodoToasts::setTodoAddActivityVM(TodoAddActivityViewmodel *addActivity)
{
    if (m_addActivity == addActivity)
        return;
    m_addActivity = addActivity;
    rewire();
}

void TodoToasts::setAddTodoCourseVM(TodoAddCourseViewModel *addCourse)
{
    if (m_addCourse == addCourse)
        return;
    m_addCourse = addCourse;
    rewire();
}

void TodoToasts::setDeleteTodoVM(DeleteTodoViewModel *deleteTodo)
{
    if (m_delete == deleteTodo)
        return;
    m_delete = deleteTodo;
    rewire();
}

void TodoToasts::rewire()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    const auto on = [this](Toast toast) { return [this, toast](bool value) { raise(toast, value); }; };
    if (m_addActivity) {
        m_connections << connect(m_addActivity, &TodoAddActivityViewmodel::dismissTodoPage, this,
                                 on(EditActivity));
        m_connections << connect(m_addActivity, &TodoAddActivityViewmodel::addActivityToast, this,
                                 on(AddActivity));
    }
    if (m_addCourse) {
        m_connections << connect(m_addCourse, &TodoAddCourseViewModel::dismissPage, this, on(AddCourse));
        m_connections << connect(m_addCourse, &TodoAddCourseViewModel::dismissEditPage, this, on(EditCourse));
    }
    if (m_delete) {
        m_connections << connect(m_delete, &DeleteTodoViewModel::showDeleteToast, this, on(Delete));
        m_connections << connect(m_delete, &DeleteTodoViewModel::showActivityDeleteToast, this,
                                 on(ActivityDelete));
    }
    emit inputsChanged();
}

void TodoToasts::raise(Toast toast, bool value)
{
    if (!value)
        return;
    if (!m_flags[toast]) {
        m_flags[toast] = true;
        emit flagsChanged();
    }
    emit raised(toast);
}

void TodoToasts::dismissed(int toast)
{
    if (toast < 0 || toast > AddCourse || !m_flags[toast])
        return;
    m_flags[toast] = false;
    emit flagsChanged();
}
