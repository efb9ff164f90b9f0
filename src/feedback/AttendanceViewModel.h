#pragma once

#include "feedback/AttendanceModel.h"
#include "ui/ViewState.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

// The check-in of one session link. Opening the link records attendance, so nothing goes out until
// the learner confirms; after that the link is checked in once: a tap while the check-in is on its way
// does nothing, and only the error page's retry sends it again, with the loading state shown. A link
// without an id sends nothing and ends on the invalid page. The reply decides the page: recorded
// (success), refused (no success, with the session) or invalid (no success, no session); the reply's
// message is never shown. A 401 that survived the token refresh signs the learner out and leaves the
// state as it was; every other failure, a real 402 included, is the error page.
class AttendanceViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // The session's course-item id the link gave (0 for a link without one).
    Q_PROPERTY(qint64 sectionId READ sectionId WRITE setSectionId NOTIFY sectionIdChanged)
    // True until the learner confirms or cancels the check-in.
    Q_PROPERTY(bool awaitingConfirmation READ awaitingConfirmation NOTIFY awaitingConfirmationChanged)
    Q_PROPERTY(ViewStateCase::Case viewState READ viewStateCase NOTIFY viewStateChanged)
    Q_PROPERTY(Step step READ step NOTIFY stepChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(ResultPage resultPage READ resultPage NOTIFY viewStateChanged)
    // The session the result page shows: the reply's, or the stand-in of a success without one.
    Q_PROPERTY(QString sectionName READ sectionName NOTIFY viewStateChanged)
    Q_PROPERTY(QString sectionDate READ sectionDate NOTIFY viewStateChanged)
    Q_PROPERTY(QString sectionStartTime READ sectionStartTime NOTIFY viewStateChanged)
    Q_PROPERTY(QString sectionEndTime READ sectionEndTime NOTIFY viewStateChanged)
    Q_PROPERTY(int page READ page CONSTANT)

public:
    // The result pages (QML reads the enumerators, hence their capitals).
    enum class ResultPage { NoPage, Recorded, Refused, Invalid };
    Q_ENUM(ResultPage)
    // What the screen shows: the confirmation, the loading animation, the error page, a result page,
    // or nothing once the learner declined.
    enum class Step { Confirming, Loading, Failed, Finished, Declined };
    Q_ENUM(Step)

    explicit AttendanceViewModel(QObject *parent = nullptr);

    qint64 sectionId() const { return m_sectionId; }
    void setSectionId(qint64 sectionId);
    bool awaitingConfirmation() const { return m_awaitingConfirmation; }
    const ViewState<AttendanceModel> &viewState() const { return m_viewState; }
    ViewStateCase::Case viewStateCase() const { return m_viewState.kind(); }
    const std::optional<AttendanceModel> &attendanceData() const { return m_attendanceData; }
    bool isLoading() const { return m_inFlight; }
    int page() const { return 1; }

    // The page a reply shows, in this order: success (recorded), a session (refused), none (invalid).
    static ResultPage pageFor(const AttendanceModel &model);
    // The session a result page shows for a reply; absent for the invalid page.
    static std::optional<AttendanceSection> shownSection(const AttendanceModel &model);
    ResultPage resultPage() const;
    Step step() const;
    QString sectionName() const;
    QString sectionDate() const;
    QString sectionStartTime() const;
    QString sectionEndTime() const;

    // Runs after each reply that reached the result page.
    void setOnFetchComplete(std::function<void()> onFetchComplete)
    {
        m_onFetchComplete = std::move(onFetchComplete);
    }

    // The learner confirmed: the check-in of `sectionId` goes out, once per link.
    Q_INVOKABLE void confirm();
    // The learner declined: nothing is sent, ever, for this link.
    Q_INVOKABLE void cancel();
    // Checks the session in; does nothing while a check-in is on its way.
    Q_INVOKABLE void markAttandance(qint64 sectionId);
    // The error page's action: the same check-in again, the loading state shown meanwhile.
    Q_INVOKABLE void retry(qint64 id);
    // The result pages' close action, run once: the course list keeps its place and the fresh root
    // skips its splash ("disableCourseListReload" and "disableSplash" stored true, in that order),
    // then the root is rebuilt, taking this screen with the old root.
    Q_INVOKABLE void close();

    void handleResult(const AttendanceModel &model);
    // Shows a state as a reply would, the confirmation over and nothing sent: the tour's and the render
    // tests' set-up.
    void present(ViewState<AttendanceModel> state);

signals:
    void sectionIdChanged();
    void awaitingConfirmationChanged();
    void viewStateChanged();
    void isLoadingChanged();
    void stepChanged();
    // The learner declined the check-in: the screen's owner closes it.
    void cancelled();

private:
    void setViewState(ViewState<AttendanceModel> state);
    void setInFlight(bool inFlight);
    void setAwaitingConfirmation(bool awaiting);

    qint64 m_sectionId = 0;
    bool m_awaitingConfirmation = true;
    bool m_inFlight = false;
    bool m_closed = false;
    bool m_declined = false;
    ViewState<AttendanceModel> m_viewState;
    std::optional<AttendanceModel> m_attendanceData;
    std::function<void()> m_onFetchComplete;
};
