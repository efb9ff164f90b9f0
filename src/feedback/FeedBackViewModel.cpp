#include "feedback/FeedBackViewModel.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/ForcedSignOut.h"
#include "feedback/FeedBackQuery.h"
#include "feedback/FeedbackPayload.h"
#include "kit/Console.h"

#include <QPointer>

FeedBackViewModel::FeedBackViewModel(QObject *parent) : FeedbackState(parent) {}

void FeedBackViewModel::setShowAlertType(FeedBackAlertType type)
{
    if (m_showAlertType == type)
        return;
    m_showAlertType = type;
    emit showAlertTypeChanged();
}

void FeedBackViewModel::setIsAlertPresented(bool presented)
{
    if (m_isAlertPresented == presented)
        return;
    m_isAlertPresented = presented;
    emit isAlertPresentedChanged();
}

QString FeedBackViewModel::failureText() const
{
    const ServiceError *error = m_viewState.error();
    return error ? error->localizedDescription() : QString();
}

QString FeedBackViewModel::shown() const
{
    switch (m_viewState.kind()) {
    case ViewStateCase::success:
    case ViewStateCase::loadingMore:
        return m_questions.isEmpty() ? QStringLiteral("empty") : QStringLiteral("questions");
    case ViewStateCase::failure:
        return QStringLiteral("failure");
    case ViewStateCase::noData:
    case ViewStateCase::failureWithStatusCode:
        return QStringLiteral("empty");
    case ViewStateCase::loading:
        break;
    }
    return QStringLiteral("loading");
}

void FeedBackViewModel::setViewState(QuestionsState state)
{
    m_viewState = std::move(state);
    emit viewStateChanged();
}

void FeedBackViewModel::setInFlight(int delta)
{
    const bool before = isLoading();
    m_inFlight = std::max(0, m_inFlight + delta);
    if (isLoading() != before)
        emit isLoadingChanged();
}

void FeedBackViewModel::getFeedBackQuestions(qint64 courseId, qint64 feedBackId)
{
    m_lastCourseId = courseId;
    m_lastFeedBackId = feedBackId;
    // A course without a form names nothing to load: nothing goes out, and retrying cannot help; a
    // load still on its way is superseded too.
    if (courseId <= 0 || feedBackId <= 0) {
        ++m_loadSerial;
        Console::print(lcFeedback, QStringLiteral("no feedback form id: nothing sent"));
        m_canRetry = false;
        setViewState(
            QuestionsState::failure(ServiceError::serverError(AnyError(), qtTrId("somethingWentWrong"))));
        return;
    }
    m_canRetry = true;
    setInFlight(+1);
    // Only the latest load's reply counts: a form opened again before its first load ended would
    // otherwise take both replies in and show every question twice.
    const quint64 serial = ++m_loadSerial;
    QPointer<FeedBackViewModel> self(this);
    Service::urlResult<FeedBackFormData>(
        API::getFeedBackForm(courseId, feedBackId, FeedBackQuery{m_page}), true,
        [self, serial](Result<FeedBackFormData, ServiceError> result, std::optional<int> status) {
            if (!self)
                return;
            self->setInFlight(-1);
            if (serial != self->m_loadSerial) {
                Console::print(lcFeedback, QStringLiteral("A superseded feedback form reply is dropped"));
                return;
            }
            if (result.isSuccess()) {
                self->handleResult(result.value());
                return;
            }
            if (const std::optional<QuestionsState> state = stateForFailure<QList<FeedBackQuestion>>(
                    result.error(), status, QStringLiteral("No Events added yet!!")))
                self->setViewState(*state);
            else
                forcedSignOut(status);
        });
}

void FeedBackViewModel::handleResult(const FeedBackFormData &form)
{
    m_form = form;
    emit feedbackFormDataChanged();
    m_questions.append(form.questions);
    if (!m_questions.isEmpty())
        setViewState(QuestionsState::success(m_questions));
    else
        setViewState(QuestionsState::noData(QStringLiteral("No Events added yet!!")));
    if (onFetchComplete)
        onFetchComplete();
}

void FeedBackViewModel::fetchQuestionOptions(qint64 courseId, qint64 feedBackId)
{
    m_questions.clear();
    setViewState(QuestionsState::loading());
    getFeedBackQuestions(courseId, feedBackId);
}

void FeedBackViewModel::retry()
{
    fetchQuestionOptions(m_lastCourseId, m_lastFeedBackId);
}

std::optional<qint64> FeedBackViewModel::storedOptionId(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toLongLong();
    default:
        // QML hands whole numbers over as doubles; a fraction names no option.
        if (value.typeId() == QMetaType::Double) {
            const double number = value.toDouble();
            if (number == double(qint64(number)))
                return qint64(number);
        }
        return std::nullopt;
    }
}

QList<FeedBackAnswers> FeedBackViewModel::answersFor(const QList<FeedBackQuestion> &questions,
                                                     const QHash<int, QVariant> &feedbackAnswers)
{
    QList<FeedBackAnswers> answers;
    for (int i = 0; i < questions.size(); ++i) {
        const FeedBackQuestion &question = questions.at(i);
        const QVariant stored = feedbackAnswers.value(i);
        if (question.type == QuestionType::freeText) {
            if (stored.typeId() != QMetaType::QString)
                continue;
            const QString note = stored.toString();
            // Only emptiness counts: a note of spaces is what the learner typed.
            if (note.isEmpty())
                continue;
            answers.append(FeedBackAnswers{question.id, rawValue(question.type), std::nullopt, note});
            continue;
        }
        const qint64 optionId = storedOptionId(stored).value_or(0);
        if (optionId == 0)
            continue;
        // The label comes from the list the learner was shown: the scale when there is one.
        QString label;
        if (question.feedbackFormRating) {
            for (const FeedbackFormRatingOption &point : question.feedbackFormRating->options)
                if (point.id == optionId) {
                    label = point.name;
                    break;
                }
        } else {
            for (const FeedBackOption &option : question.options)
                if (option.id == optionId) {
                    label = option.option;
                    break;
                }
        }
        if (label.isEmpty())
            continue;
        answers.append(FeedBackAnswers{question.id, rawValue(question.type), optionId, label});
    }
    return answers;
}

void FeedBackViewModel::submitFeedback(qint64 feedBackId, const QHash<int, QVariant> &feedbackAnswers)
{
    // A second confirmation while the first submit is out would send the answers twice.
    if (m_submitInFlight)
        return;
    m_submitInFlight = true;
    setInFlight(+1);
    const FeedbackPayload payload{answersFor(m_questions, feedbackAnswers)};
    QPointer<FeedBackViewModel> self(this);
    Service::urlResult<qint64>(API::submitFeedBack(feedBackId, payload), true,
                               [self](Result<qint64, ServiceError> result, std::optional<int> status) {
                                   if (!self)
                                       return;
                                   self->m_submitInFlight = false;
                                   self->setInFlight(-1);
                                   if (result.isSuccess()) {
                                       self->setShowSuccessToast(true);
                                       emit self->isFeedBackSubmitted(true);
                                       return;
                                   }
                                   if (failureOutcome(result.error(), status) == FailureOutcome::signOut) {
                                       forcedSignOut(status);
                                       return;
                                   }
                                   const ServiceError &error = result.error();
                                   emit self->submitFailed(error.serverMessage().isEmpty()
                                                               ? error.localizedDescription()
                                                               : error.serverMessage());
                               });
}

void FeedBackViewModel::present(const FeedBackFormData &form)
{
    m_questions.clear();
    handleResult(form);
}

void FeedBackViewModel::present(QuestionsState state)
{
    if (state.kind() == ViewStateCase::failure)
        m_canRetry = true;
    setViewState(std::move(state));
}
