#pragma once

#include "api/ServiceError.h"
#include "assign/AssignUsers.h"
#include "controls/ChipInputs.h"
#include "ui/ViewState.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The assign sheets' shared state, one per owning screen (the host, the topic page, the search
// screen): the entries a course, event or snippet may be assigned to (`todoUsers`, replaced by each
// load, in the server's order), the selection, the list's state and the three assignments.
//
// The selection lives in the chip input (`chips`): its chips are `tempSelectedUsers`, exactly what an
// assignment sends, and `selectedUsers` is what a new chip input starts with (always empty). A sheet
// empties the selection each time it appears (`startLoading`).
//
// Every call answers once. A list that fails shows the failure state (`viewState`); a reply without
// payload is an empty list; only a 401 that survived the token refresh signs the learner out. Only the
// latest list load's reply applies. An assignment is an acknowledgement: a `false` result or
// `success` false is a refusal with the server's words. One assignment is out at a time; `isLoading`
// is true while any call of this view model is out. An id of 0 or below sends nothing.
class AssignTodoUserListViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool isAssigning READ isAssigning NOTIFY isLoadingChanged)
    Q_PROPERTY(ViewStateCase::Case viewState READ viewStateCase NOTIFY viewStateChanged)
    // What a sheet shows of the list's state: the loading animation, the error page or the form.
    Q_PROPERTY(bool showsLoading READ showsLoading NOTIFY viewStateChanged)
    Q_PROPERTY(bool showsFailure READ showsFailure NOTIFY viewStateChanged)
    Q_PROPERTY(bool showsForm READ showsForm NOTIFY viewStateChanged)
    // The failure's heading and text for the error page.
    Q_PROPERTY(QString failureHeading READ failureHeading NOTIFY viewStateChanged)
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY viewStateChanged)
    Q_PROPERTY(QVariantList todoUsers READ todoUsersVariant NOTIFY todoUsersChanged)
    Q_PROPERTY(int userCount READ userCount NOTIFY todoUsersChanged)
    Q_PROPERTY(UserListChipViewModel *chips READ chips CONSTANT)

public:
    // Which assignment a result belongs to.
    enum class Kind { course, event, snippet };
    Q_ENUM(Kind)

    explicit AssignTodoUserListViewModel(QObject *parent = nullptr);

    bool isLoading() const { return m_inFlight > 0; }
    bool isAssigning() const { return m_assigning; }
    const ViewState<QList<AssignUsers>> &viewState() const { return m_viewState; }
    ViewStateCase::Case viewStateCase() const { return m_viewState.kind(); }
    bool showsLoading() const { return m_viewState.kind() == ViewStateCase::loading; }
    bool showsFailure() const { return m_viewState.kind() == ViewStateCase::failure; }
    bool showsForm() const { return m_viewState.kind() == ViewStateCase::success; }
    QString failureHeading() const;
    QString failureMessage() const;
    const QList<AssignUsers> &todoUsers() const { return m_todoUsers; }
    QVariantList todoUsersVariant() const;
    int userCount() const { return int(m_todoUsers.size()); }
    UserListChipViewModel *chips() const { return m_chips; }
    const QList<AssignUsers> &selectedUsers() const { return m_chips->tags(); }
    const QList<AssignUsers> &tempSelectedUsers() const { return m_chips->tempTags(); }
    // The ids an assignment sends: every chip's entry, in the order chosen.
    QList<qint64> selectedIds() const;

    // A sheet appears: the list shows loading and the selection and typed text are emptied.
    Q_INVOKABLE void startLoading();
    Q_INVOKABLE void getCourseUserList(qint64 courseId);
    Q_INVOKABLE void getEventUserList(qint64 eventId);
    Q_INVOKABLE void getSnippetUserList(qint64 snippetId);
    void setAllUsersArrays(const QList<AssignUsers> &users);
    // A sheet of this kind appeared for the item: loading, an empty selection, then its list.
    Q_INVOKABLE void appear(AssignTodoUserListViewModel::Kind kind, qint64 id);
    // The error page's retry: the list again, the error page staying until the reply.
    Q_INVOKABLE void retry(AssignTodoUserListViewModel::Kind kind, qint64 id);

    // Each answers whether it sent (false while another assignment is out, or for an id below 1).
    bool assignEvent(qint64 id, const QString &description, int priority, const QList<qint64> &users);
    bool assignSnippet(qint64 id, const QString &description, int priority, const QList<qint64> &users,
                       const QString &dueDate);
    // The fourth argument fills "is_deadline_mandatory", the fifth "is_mandatory".
    bool assignCourse(qint64 id, const QList<qint64> &users, const QString &dueDate, bool deadLine,
                      bool mandatory);

signals:
    void isLoadingChanged();
    void viewStateChanged();
    void todoUsersChanged();
    // One-shot successes, true only.
    void assignEventApiSuccess(bool success);
    void assignSnippetApiSuccess(bool success);
    void assignCourseApiSuccess(bool success);
    // An assignment refused or failed (not a sign-out): the message for the learner.
    void assignFailed(AssignTodoUserListViewModel::Kind kind, const QString &message);

private:
    enum class ListRoute { course, event, snippet };
    void load(ListRoute route, qint64 id);
    void setViewState(ViewState<QList<AssignUsers>> state);
    void count(int delta);
    bool startAssigning(qint64 id, Kind kind);
    void finishAssigning(Kind kind, bool accepted, const ServiceError *error, std::optional<int> status);

    UserListChipViewModel *m_chips;
    ViewState<QList<AssignUsers>> m_viewState;
    QList<AssignUsers> m_todoUsers;
    int m_inFlight = 0;
    bool m_assigning = false;
    quint64 m_loadGeneration = 0;
};
