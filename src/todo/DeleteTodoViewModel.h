#pragma once

#include "todo/TodoCourses.h"
#include "ui/ViewState.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// Deleting a to-do. Both operations send the same request; they differ in the signal that announces
// the deletion, so that each listening screen shows its own toast. Only a reply that says true, or an
// acknowledgement without payload, counts as deleted; anything else announces one failure with its
// message. A 401 that survived the token refresh signs the learner out instead. No list is changed here.
class DeleteTodoViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(ViewStateCase::Case viewState READ viewStateCase CONSTANT)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)

public:
    explicit DeleteTodoViewModel(QObject *parent = nullptr);

    // Stays loading: nothing here publishes another state.
    const ViewState<DeleteModel> &viewState() const { return m_viewState; }
    ViewStateCase::Case viewStateCase() const { return m_viewState.kind(); }
    bool isLoading() const { return m_inFlight > 0; }

    Q_INVOKABLE void deleteActivityTodo(qint64 id);
    Q_INVOKABLE void deleteCourseTodo(qint64 id);

signals:
    void isLoadingChanged();
    void showActivityDeleteToast(bool deleted);
    void showDeleteToast(bool deleted);
    // The to-do was not deleted; the message says why, in the learner's language.
    void deleteFailed(const QString &message);

private:
    enum class Kind { activity, course };
    void deleteTodo(Kind kind, qint64 id);
    void setInFlight(int delta);

    ViewState<DeleteModel> m_viewState;
    int m_inFlight = 0;
};
