#pragma once

#include "base/BackRule.h"
#include "event/EventPreviewViewmodel.h"
#include "event/EventRecords.h"
#include "todo/TodoData.h"
#include "todo/TodoDetailsData.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class AppState;
class SettingsStore;
class TodoDetailsViewModel;

// The event to-do's register or unregister button, from the event as loaded, whether the learner
// takes part, and whether a registration or un-registration is on its way. No registration is offered
// for a closed or unavailable event (its notice shows in the button's place); a cancellation of an
// unavailable event answers with its banner and sends nothing; nothing is sent while a request is out.
struct TodoEventButton {
    enum class Action { none, registration, unregistration, showUnavailable };

    bool shown = true;
    bool enabled = true;
    // The outlined "unregister" button, else the filled "registerNow" one.
    bool outlined = false;
    // A past event (`timeStatus` false): the button lies under the pale veil.
    bool dimmed = false;
    QString titleKey;
    // The text in the button's place when it is not shown; empty otherwise.
    QString noticeKey;
    Action action = Action::none;

    bool operator==(const TodoEventButton &) const = default;
};

namespace TodoEventRules {

TodoEventButton buttonFor(bool isRegisterd, const std::optional<EventPreviewData> &event, bool inFlight);

// The bottom panel's people: every assigner's name (the learner's own mark in their language), joined
// with ", ". The block shows unless the details name an empty list.
QString assignersText(const std::optional<TodoDetailsData> &details);
bool showsAssigners(const std::optional<TodoDetailsData> &details);

// The back control, on the one back rule: after an "event_assigned" push the pending targets are
// cleared and a fresh root is built; the caller closes the screen either way.
const BackRule::Kind &backKind();
BackRule::Outcome goBack(AppState &state, SettingsStore *store = nullptr);

} // namespace TodoEventRules

// The event to-do's screen: the event by the tapped to-do's `eventId` (each time the screen comes into
// view), then, once the event is there, the to-do's own details by its id; the page under the top bar,
// the panel's button and what a tap does, the texts of the body and the back control. It makes its
// two view models once and keeps them for the screen's life. A to-do without an event id asks for
// nothing and shows the deleted event's page; the error page's "refresh" loads again.
class TodoEventDetailModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(EventPreviewViewmodel *preview READ preview CONSTANT)
    Q_PROPERTY(TodoDetailsViewModel *todoDetailVm READ todoDetailVm CONSTANT)
    // The tapped or pushed to-do (a TodoData).
    Q_PROPERTY(QVariant todoData READ todoDataValue WRITE setTodoDataValue NOTIFY todoDataChanged)
    Q_PROPERTY(Page page READ page NOTIFY pageChanged)
    Q_PROPERTY(bool buttonShown READ buttonShown NOTIFY buttonChanged)
    Q_PROPERTY(bool buttonEnabled READ buttonEnabled NOTIFY buttonChanged)
    Q_PROPERTY(bool buttonOutlined READ buttonOutlined NOTIFY buttonChanged)
    Q_PROPERTY(bool buttonDimmed READ buttonDimmed NOTIFY buttonChanged)
    Q_PROPERTY(QString buttonTitleKey READ buttonTitleKey NOTIFY buttonChanged)
    Q_PROPERTY(QString buttonNoticeKey READ buttonNoticeKey NOTIFY buttonChanged)
    Q_PROPERTY(QString confirmationKey READ confirmationKey NOTIFY buttonChanged)
    Q_PROPERTY(QString title READ title NOTIFY todoDataChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY eventChanged)
    Q_PROPERTY(QString startTimeText READ startTimeText NOTIFY eventChanged)
    Q_PROPERTY(QString endTimeText READ endTimeText NOTIFY eventChanged)
    Q_PROPERTY(QString typeText READ typeText NOTIFY eventChanged)
    Q_PROPERTY(bool isMandatory READ isMandatory NOTIFY eventChanged)
    Q_PROPERTY(QString description READ description NOTIFY eventChanged)
    Q_PROPERTY(QStringList tags READ tags NOTIFY eventChanged)
    Q_PROPERTY(QUrl imageUrl READ imageUrl NOTIFY eventChanged)
    Q_PROPERTY(QString todoDescription READ todoDescription NOTIFY detailsChanged)
    Q_PROPERTY(QString priorityText READ priorityText NOTIFY detailsChanged)
    Q_PROPERTY(QString priorityColor READ priorityColor NOTIFY detailsChanged)
    Q_PROPERTY(bool showsAssigners READ showsAssigners NOTIFY detailsChanged)
    Q_PROPERTY(QString assignersText READ assignersText NOTIFY detailsChanged)

public:
    enum class Page { loading, body, failure, deleted, empty };
    Q_ENUM(Page)

    explicit TodoEventDetailModel(QObject *parent = nullptr);

    EventPreviewViewmodel *preview() const { return m_preview; }
    TodoDetailsViewModel *todoDetailVm() const { return m_todoDetailVm; }
    const std::optional<TodoData> &todoData() const { return m_todo; }
    void setTodoData(const std::optional<TodoData> &todo);
    QVariant todoDataValue() const;
    void setTodoDataValue(const QVariant &todo);

    Page page() const;
    TodoEventButton button() const;
    bool buttonShown() const { return button().shown; }
    bool buttonEnabled() const { return button().enabled; }
    bool buttonOutlined() const { return button().outlined; }
    bool buttonDimmed() const { return button().dimmed; }
    QString buttonTitleKey() const { return button().titleKey; }
    QString buttonNoticeKey() const { return button().noticeKey; }
    QString confirmationKey() const;
    QString title() const;
    QString dateText() const;
    QString startTimeText() const;
    QString endTimeText() const;
    QString typeText() const;
    bool isMandatory() const;
    QString description() const;
    QStringList tags() const;
    QUrl imageUrl() const;
    QString todoDescription() const;
    QString priorityText() const;
    QString priorityColor() const;
    bool showsAssigners() const;
    QString assignersText() const;

    // The screen came into view (again): the event is asked for; the to-do's details are asked for
    // once the event has arrived. Without an id nothing is sent.
    Q_INVOKABLE void appear();
    // The error page's "refresh": the event again, showing the loading animation meanwhile.
    Q_INVOKABLE void retry();
    // The panel's button: a request, the unavailable banner, or nothing (not offered, or in flight).
    Q_INVOKABLE void tapButton();
    // The top bar's back and Escape; the screen then closes (dismissRequested).
    Q_INVOKABLE void back();

signals:
    void todoDataChanged();
    void pageChanged();
    void buttonChanged();
    void eventChanged();
    void detailsChanged();
    void dismissRequested();

private:
    qint64 eventId() const;
    void eventStateChanged();
    void actionDoneChanged();
    void loadDetails();
    std::optional<TodoDetailsData> details() const;

    EventPreviewViewmodel *m_preview = nullptr;
    TodoDetailsViewModel *m_todoDetailVm = nullptr;
    std::optional<TodoData> m_todo;
    // The last action sent: what the button shows once the server accepted it.
    std::optional<bool> m_registering;
    bool m_detailsAsked = false;
};
