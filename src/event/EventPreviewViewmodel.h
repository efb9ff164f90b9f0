#pragma once

#include "api/ServiceError.h"
#include "event/EventRecords.h"
#include "kit/Result.h"
#include "ui/ViewState.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

// One event for its preview: loaded by id, and the learner's registration or un-registration.
//
// Only the reply to the latest load is applied, so a reply for an event asked before (another id, or
// the same one asked again since) changes nothing. A load's failure goes through stateForFailure();
// only a 401 that survived the token refresh signs the learner out. `isLoading` is true while any
// request of the preview is out.
//
// One registration or un-registration is out at a time; a second tap meanwhile does nothing. It
// counts as done only when the server says `success`: then `isActionDone` asks the preview to load
// the event again, and 0.5 s later (on the shared clock) `showAlert` raises the confirmation. Whether
// the learner takes part (`isRegisterd`) comes from the reloaded event alone. A refusal, a failed
// request or an unreadable reply sets `actionFailureMessage` for the refusal toast: the server's reason,
// the no-connection text when no answer came, or the general text.
class EventPreviewViewmodel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(ViewStateCase::Case viewState READ viewStateCase NOTIFY viewStateChanged)
    Q_PROPERTY(int viewStateStatusCode READ viewStateStatusCode NOTIFY viewStateChanged)
    // The empty state's text, or the failure's text; empty in the other states.
    Q_PROPERTY(QString viewStateMessage READ viewStateMessage NOTIFY viewStateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool hasEvent READ hasEvent NOTIFY eventPreviewDataChanged)
    Q_PROPERTY(QVariant eventPreviewData READ eventPreviewDataValue NOTIFY eventPreviewDataChanged)
    Q_PROPERTY(bool isRegisterd READ isRegisterd WRITE setIsRegisterd NOTIFY isRegisterdChanged)
    Q_PROPERTY(bool showAlert READ showAlert WRITE setShowAlert NOTIFY showAlertChanged)
    Q_PROPERTY(bool isEventUnAvailableAlert READ isEventUnAvailableAlert WRITE setIsEventUnAvailableAlert
                   NOTIFY isEventUnAvailableAlertChanged)
    Q_PROPERTY(bool isRegistrationClosed READ isRegistrationClosed WRITE setIsRegistrationClosed NOTIFY
                   isRegistrationClosedChanged)
    Q_PROPERTY(bool isActionDone READ isActionDone WRITE setIsActionDone NOTIFY isActionDoneChanged)
    // The refusal toast's text after a failed registration or un-registration; empty otherwise. The
    // toast empties it when it closes.
    Q_PROPERTY(QString actionFailureMessage READ actionFailureMessage WRITE setActionFailureMessage NOTIFY
                   actionFailureMessageChanged)

public:
    using PreviewViewState = ViewState<EventPreviewData>;

    // How long after a successful (un)registration the confirmation shows.
    static constexpr int outcomeDelayMs = 500;

    explicit EventPreviewViewmodel(QObject *parent = nullptr);

    const PreviewViewState &viewState() const { return m_viewState; }
    ViewStateCase::Case viewStateCase() const { return m_viewState.kind(); }
    int viewStateStatusCode() const { return m_viewState.statusCode().value_or(0); }
    QString viewStateMessage() const;
    bool isLoading() const { return m_isLoading; }
    const std::optional<EventPreviewData> &eventPreviewData() const { return m_eventPreviewData; }
    bool hasEvent() const { return m_eventPreviewData.has_value(); }
    QVariant eventPreviewDataValue() const;
    bool isRegisterd() const { return m_isRegisterd; }
    void setIsRegisterd(bool registered);
    bool showAlert() const { return m_showAlert; }
    void setShowAlert(bool show);
    bool isEventUnAvailableAlert() const { return m_isEventUnAvailableAlert; }
    void setIsEventUnAvailableAlert(bool show);
    bool isRegistrationClosed() const { return m_isRegistrationClosed; }
    void setIsRegistrationClosed(bool show);
    bool isActionDone() const { return m_isActionDone; }
    void setIsActionDone(bool done);
    const QString &actionFailureMessage() const { return m_actionFailureMessage; }
    void setActionFailureMessage(const QString &message);
    // A registration or un-registration is on its way.
    bool isActionInFlight() const { return m_actionInFlight; }

    // Called after each successful load when set.
    std::function<void()> onFetchComplete;

    // Loads the event. An id that names no event (0 or below) sends nothing and shows the deleted
    // event's page.
    Q_INVOKABLE void getEventPreviewDetails(qint64 eventId);
    void handleResult(const EventPreviewData &data);
    // Kept for the screens that call them: they ask nothing of the server.
    void refresh(const std::function<void()> &completion);
    void fetchDatas();
    void refreshStraight();
    // Shows the loaded event as loading more; without one, nothing changes.
    Q_INVOKABLE void fetchMoreFeed();
    Q_INVOKABLE void retry(qint64 eventId);
    Q_INVOKABLE void eventRegitration(qint64 id);
    Q_INVOKABLE void eventUnregister(qint64 id);

signals:
    void viewStateChanged();
    void isLoadingChanged();
    void eventPreviewDataChanged();
    void isRegisterdChanged();
    void showAlertChanged();
    void isEventUnAvailableAlertChanged();
    void isRegistrationClosedChanged();
    void isActionDoneChanged();
    // Also when the same text comes again, so that the toast shows each refusal.
    void actionFailureMessageChanged();

private:
    void answerLoad(quint64 serial, const Result<EventPreviewData, ServiceError> &result,
                    std::optional<int> status);
    void sendAction(qint64 id, bool registering);
    void answerAction(const Result<RegisterResponse, ServiceError> &result, std::optional<int> status);
    void failAction(const QString &message);
    void setViewState(PreviewViewState state);
    void updateLoading();

    PreviewViewState m_viewState;
    bool m_isLoading = false;
    std::optional<EventPreviewData> m_eventPreviewData;
    bool m_isRegisterd = false;
    bool m_showAlert = false;
    bool m_isEventUnAvailableAlert = false;
    bool m_isRegistrationClosed = false;
    bool m_isActionDone = false;
    QString m_actionFailureMessage;
    // The latest load; replies to earlier ones are dropped.
    quint64 m_loadSerial = 0;
    int m_loadsInFlight = 0;
    bool m_actionInFlight = false;
};
