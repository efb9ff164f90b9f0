#pragma once

#include "api/ServiceError.h"
#include "learningpath/LearningPathData.h"
#include "ui/ViewState.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

// The view model behind every page of one opened learning path: it loads the path's preview by id and
// runs the learner's self-enrolment and un-enrolment. The root holds one app-wide instance and the
// screen that opens a path by id owns one of its own; the pages of that path share it.
//
// A load applies only the reply to the request asked for last: a late reply for another path (or an
// older request) is dropped, so the record shown is always the path asked for. A request never goes out
// for a missing id (0 or less): a load then shows the deleted-path page, an enrolment or a leave shows
// its failure. Enrol and leave set `isLoading` while their request is out, and a second tap meanwhile
// does nothing. A refused self-enrolment (`success` false) is a failure with the server's message; a
// leave answered with an acknowledgement without payload is a success. Only a 401 that survived the
// token refresh signs the learner out.
class LearningPathPreviewDetailViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(ViewStateCase::Case viewState READ viewStateCase NOTIFY viewStateChanged)
    // The page the hosts show for the state.
    Q_PROPERTY(Content content READ content NOTIFY viewStateChanged)
    Q_PROPERTY(int viewStateStatusCode READ viewStateStatusCode NOTIFY viewStateChanged)
    // The failure came with no answer at all (no connection, a time-out).
    Q_PROPERTY(bool failureIsNoConnection READ failureIsNoConnection NOTIFY viewStateChanged)
    // An enrolment or a leave is out.
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // The last record received (a LearningPathData), or undefined.
    Q_PROPERTY(QVariant learningPathPreviewData READ learningPathPreviewDataValue NOTIFY
                   learningPathPreviewDataChanged)
    Q_PROPERTY(bool hasRecord READ hasRecord NOTIFY learningPathPreviewDataChanged)
    // The pages' flags, which this class never writes except as said.
    Q_PROPERTY(bool showAlert READ showAlert WRITE setShowAlert NOTIFY showAlertChanged)
    Q_PROPERTY(bool isExpanded READ isExpanded WRITE setIsExpanded NOTIFY isExpandedChanged)
    // The read-more label's flag (the platform's HideButton; QML names start in lower case).
    Q_PROPERTY(bool hideButton READ hideButton WRITE setHideButton NOTIFY hideButtonChanged)
    // Set by a successful enrolment and a successful leave; whoever needs them false again sets them.
    Q_PROPERTY(bool selfEnrolled READ selfEnrolled WRITE setSelfEnrolled NOTIFY selfEnrolledChanged)
    Q_PROPERTY(bool unEnrolled READ unEnrolled WRITE setUnEnrolled NOTIFY unEnrolledChanged)
    Q_PROPERTY(bool isDisabledEnrollToast READ isDisabledEnrollToast WRITE setIsDisabledEnrollToast NOTIFY
                   isDisabledEnrollToastChanged)
    // The failure toast of an enrolment, a leave or an item that cannot open: its text while shown.
    Q_PROPERTY(
        bool showActionFailure READ showActionFailure WRITE setShowActionFailure NOTIFY actionFailureChanged)
    Q_PROPERTY(QString actionFailureMessage READ actionFailureMessage NOTIFY actionFailureChanged)

public:
    using PathViewState = ViewState<LearningPathData>;
    // 400 is the archived page, 422 the restricted one; 404, any other status, the not-found outcome
    // and a missing id the deleted one.
    enum class Content { loading, page, failure, archived, restricted, deleted };
    Q_ENUM(Content)

    explicit LearningPathPreviewDetailViewModel(QObject *parent = nullptr);

    const PathViewState &viewState() const { return m_viewState; }
    ViewStateCase::Case viewStateCase() const { return m_viewState.kind(); }
    int viewStateStatusCode() const { return m_viewState.statusCode().value_or(0); }
    Content content() const;
    // The page for a state and its status code (the code counts only in the status-code state).
    static Content contentOf(ViewStateCase::Case state, int statusCode);
    bool failureIsNoConnection() const;
    bool isLoading() const { return m_isLoading; }
    const std::optional<LearningPathData> &learningPathPreviewData() const { return m_record; }
    QVariant learningPathPreviewDataValue() const;
    bool hasRecord() const { return m_record.has_value(); }
    // The id the current load asked for; none before the first.
    std::optional<qint64> requestedId() const { return m_requestedId; }

    bool showAlert() const { return m_showAlert; }
    void setShowAlert(bool value);
    bool isExpanded() const { return m_isExpanded; }
    void setIsExpanded(bool value);
    bool hideButton() const { return m_hideButton; }
    void setHideButton(bool value);
    bool selfEnrolled() const { return m_selfEnrolled; }
    void setSelfEnrolled(bool value);
    bool unEnrolled() const { return m_unEnrolled; }
    void setUnEnrolled(bool value);
    bool isDisabledEnrollToast() const { return m_isDisabledEnrollToast; }
    void setIsDisabledEnrollToast(bool value);
    bool showActionFailure() const { return m_showActionFailure; }
    void setShowActionFailure(bool value);
    QString actionFailureMessage() const { return m_actionFailureMessage; }

    // Called after every successful load.
    std::function<void()> onFetchComplete;

    // Loads the path; the state on screen stays until the reply.
    Q_INVOKABLE void getLPPreviewDetails(qint64 lPId);
    // Shows loading, then loads the path.
    Q_INVOKABLE void retry(qint64 id);
    void handleResult(const LearningPathData &data);
    // Shows `state` without asking the server: the tour's and the render tests' fixed states.
    void showForPreview(PathViewState state) { setViewState(std::move(state)); }
    // Forgets the record; the state stays.
    Q_INVOKABLE void reset();
    Q_INVOKABLE void learningPathSelfEnroll(qint64 id);
    Q_INVOKABLE void learningPathUnenroll(qint64 id);
    // The enrol button's tap on the page's record: enrols when its verdict is `isAvailable`, else
    // raises the enrolment-unavailable toast.
    Q_INVOKABLE void enrollTapped(const QVariant &shownRecord);
    // Shows `message` (already translated) as the failure toast.
    Q_INVOKABLE void showFailure(const QString &message);
    // The read-more toggle of the preview page.
    Q_INVOKABLE void toggleReadMore();
    // The back control of the un-enrolled page: the path pages' back rule on the app's state, then the
    // leave is forgotten (unEnrolled false). The page then closes.
    Q_INVOKABLE void goBack();
    // The enrolled page's: the same rule, unEnrolled kept.
    Q_INVOKABLE void goBackKeepingLeave();

signals:
    void viewStateChanged();
    void isLoadingChanged();
    void learningPathPreviewDataChanged();
    void showAlertChanged();
    void isExpandedChanged();
    void hideButtonChanged();
    void selfEnrolledChanged();
    void unEnrolledChanged();
    void isDisabledEnrollToastChanged();
    void actionFailureChanged();
    // True once per successful self-enrolment and un-enrolment.
    void passSelfEnrolled(bool value);
    void passUnEnrolled(bool value);

private:
    void setViewState(PathViewState state);
    void setLoading(bool loading);
    void actionFailed(const ServiceError &error, std::optional<int> status);

    PathViewState m_viewState;
    std::optional<LearningPathData> m_record;
    std::optional<qint64> m_requestedId;
    quint64 m_loadSerial = 0;
    bool m_isLoading = false;
    bool m_showAlert = false;
    bool m_isExpanded = false;
    bool m_hideButton = false;
    bool m_selfEnrolled = false;
    bool m_unEnrolled = false;
    bool m_isDisabledEnrollToast = false;
    bool m_showActionFailure = false;
    QString m_actionFailureMessage;
};
