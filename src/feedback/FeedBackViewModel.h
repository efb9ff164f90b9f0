#pragma once

#include "feedback/FeedBackAnswers.h"
#include "feedback/FeedBackFormData.h"
#include "feedback/FeedbackState.h"
#include "ui/ViewState.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

// The course feedback form: loads a course's whole form in one request, publishes its questions, and
// sends the learner's answers. The question page drives the confirmation alert through it.
//
// A load started while another is out, or a submit beside a load, each keep the loading flag up until
// the last of them answered (a count, never a toggle). A course without a form id sends nothing and
// shows the error page without retry. The error page's retry empties the list first, so no question
// shows twice. A failed submit leaves the question page and the learner's answers where they were: the
// state stays, the loading ends and submitFailed() carries the server's reason for a toast; Submit may
// be pressed again, but not while a submit is out. Only a 401 that survived the token refresh signs
// the learner out; a reply without payload is the empty page.
class FeedBackViewModel : public FeedbackState {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(ViewStateCase::Case viewState READ viewStateCase NOTIFY viewStateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(QString page READ page CONSTANT)
    Q_PROPERTY(int questionCount READ questionCount NOTIFY viewStateChanged)
    Q_PROPERTY(qint64 feedbackFormId READ feedbackFormId NOTIFY feedbackFormDataChanged)
    Q_PROPERTY(bool feedBackSuccessToast READ showSuccessToast NOTIFY successToastChanged)
    Q_PROPERTY(FeedbackKinds::FeedBackAlertType showAlertType READ showAlertType WRITE setShowAlertType NOTIFY
                   showAlertTypeChanged)
    Q_PROPERTY(
        bool isAlertPresented READ isAlertPresented WRITE setIsAlertPresented NOTIFY isAlertPresentedChanged)
    // The failure page's error text, and whether it offers a retry (not for a course without a form).
    Q_PROPERTY(QString failureText READ failureText NOTIFY viewStateChanged)
    Q_PROPERTY(bool canRetry READ canRetry NOTIFY viewStateChanged)
    Q_PROPERTY(bool isSubmitting READ isSubmitting NOTIFY isLoadingChanged)
    // What the flow shows for the state: "loading", "questions", "failure" or "empty" (an empty form,
    // and a status the flow has no page of its own for, with its way back).
    Q_PROPERTY(QString shown READ shown NOTIFY viewStateChanged)

public:
    using QuestionsState = ViewState<QList<FeedBackQuestion>>;

    explicit FeedBackViewModel(QObject *parent = nullptr);

    const QuestionsState &viewState() const { return m_viewState; }
    ViewStateCase::Case viewStateCase() const { return m_viewState.kind(); }
    bool isLoading() const { return m_inFlight > 0; }
    QString page() const { return m_page; }
    const QList<FeedBackQuestion> &feedBackQuestionOptions() const { return m_questions; }
    int questionCount() const { return int(m_questions.size()); }
    const std::optional<FeedBackFormData> &feedbackFormData() const { return m_form; }
    qint64 feedbackFormId() const { return m_form ? m_form->id : 0; }
    bool feedBackSuccessToast() const { return showSuccessToast(); }
    FeedBackAlertType showAlertType() const { return m_showAlertType; }
    void setShowAlertType(FeedBackAlertType type);
    bool isAlertPresented() const { return m_isAlertPresented; }
    void setIsAlertPresented(bool presented);
    QString failureText() const;
    bool canRetry() const { return m_canRetry; }
    bool isSubmitting() const { return m_submitInFlight; }
    QString shown() const;

    // Called at the end of every successful load.
    std::function<void()> onFetchComplete;

    // Requests the form and appends its questions; neither empties the list nor sets the state first.
    // A reply is taken only while its load is the latest one (an earlier load's reply is dropped).
    Q_INVOKABLE void getFeedBackQuestions(qint64 courseId, qint64 feedBackId);
    // Takes a received form in: its questions join the list, success when there is any, else no data.
    void handleResult(const FeedBackFormData &form);
    // A fresh load: the list emptied and the state loading, then the request.
    Q_INVOKABLE void fetchQuestionOptions(qint64 courseId, qint64 feedBackId);
    // The error page's retry: a fresh load of the form the last load asked for.
    Q_INVOKABLE void retry();
    // Builds the answers from the store (question position to answer) and sends them for form
    // `feedBackId`; does nothing while a submit is out.
    void submitFeedback(qint64 feedBackId, const QHash<int, QVariant> &feedbackAnswers);

    // The answers a store gives, in question order: a non-empty text under a free-text question; an
    // option id under any other, with the label from the list the learner saw (the rating scale when
    // the question has one, else its options). A value of another type, an unknown id or a missing
    // entry gives no answer.
    static QList<FeedBackAnswers> answersFor(const QList<FeedBackQuestion> &questions,
                                             const QHash<int, QVariant> &feedbackAnswers);
    // The id an option question's stored value names, or none (not an integer).
    static std::optional<qint64> storedOptionId(const QVariant &value);

    // Shows a state as a reply would, nothing sent: the tour's and the render tests' set-up.
    void present(const FeedBackFormData &form);
    void present(QuestionsState state);

signals:
    void viewStateChanged();
    void isLoadingChanged();
    void feedbackFormDataChanged();
    void showAlertTypeChanged();
    void isAlertPresentedChanged();
    // True after a successful submit.
    void isFeedBackSubmitted(bool value);
    // A submit failed: the server's reason (or the failure's description), for the page's toast.
    void submitFailed(const QString &message);

private:
    void setViewState(QuestionsState state);
    void setInFlight(int delta);

    QuestionsState m_viewState = QuestionsState::loading();
    int m_inFlight = 0;
    bool m_submitInFlight = false;
    QString m_page = QStringLiteral("form_with_questions");
    QList<FeedBackQuestion> m_questions;
    std::optional<FeedBackFormData> m_form;
    FeedBackAlertType m_showAlertType = FeedBackAlertType::feedbackDiscard;
    bool m_isAlertPresented = false;
    bool m_canRetry = true;
    // The latest load; a reply to an earlier one is dropped.
    quint64 m_loadSerial = 0;
    qint64 m_lastCourseId = 0;
    qint64 m_lastFeedBackId = 0;
};
