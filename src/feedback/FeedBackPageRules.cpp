#include "feedback/FeedBackPageRules.h"

#include "course/CourseDetail.h"
#include "course/CourseDetailViewModel.h"
#include "feedback/FeedBackViewModel.h"
#include "player/ContainerViewModel.h"
#include "ui/KeyboardHandling.h"
#include "ui/TextHelpers.h"

FeedBackPageRules::FeedBackPageRules(QObject *parent) : QObject(parent) {}

void FeedBackPageRules::setViewModel(FeedBackViewModel *viewModel)
{
    if (m_viewModel == viewModel)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_viewModel = viewModel;
    if (viewModel) {
        m_connections = {
            connect(viewModel, &FeedBackViewModel::viewStateChanged, this, &FeedBackPageRules::pageChanged),
            connect(viewModel, &FeedBackViewModel::viewStateChanged, this,
                    &FeedBackPageRules::optionsChanged),
            connect(viewModel, &FeedBackViewModel::showAlertTypeChanged, this,
                    &FeedBackPageRules::alertChanged),
            connect(viewModel, &FeedBackViewModel::isFeedBackSubmitted, this, [this](bool submitted) {
                if (submitted)
                    emit isActiveWritten(false);
            })};
    }
    emit viewModelChanged();
    emit optionsChanged();
    emit pageChanged();
    emit alertChanged();
}

void FeedBackPageRules::setCourseDetails(const QVariant &details)
{
    m_courseDetails = details;
    emit courseDetailsChanged();
}

namespace {

std::optional<CourseDetail> detailOf(const QVariant &value)
{
    if (value.canConvert<CourseDetail>() && value.metaType() == QMetaType::fromType<CourseDetail>())
        return value.value<CourseDetail>();
    return std::nullopt;
}

} // namespace

qint64 FeedBackPageRules::courseId() const
{
    const std::optional<CourseDetail> detail = detailOf(m_courseDetails);
    return detail ? detail->id : 0;
}

qint64 FeedBackPageRules::feedBackId() const
{
    const std::optional<CourseDetail> detail = detailOf(m_courseDetails);
    return detail ? detail->feedbackId.value_or(0) : 0;
}

QString FeedBackPageRules::courseName() const
{
    const std::optional<CourseDetail> detail = detailOf(m_courseDetails);
    return detail ? detail->name : QString();
}

QString FeedBackPageRules::categoryLine() const
{
    const std::optional<CourseDetail> detail = detailOf(m_courseDetails);
    if (!detail)
        return QString();
    return categoryPath(detail->categoryName, detail->subcategory.value_or(QString()));
}

QString FeedBackPageRules::levelName() const
{
    const std::optional<CourseDetail> detail = detailOf(m_courseDetails);
    return detail ? detail->levelName : QString();
}

QVariant FeedBackPageRules::courseDetailsValue(const CourseDetail &detail)
{
    return QVariant::fromValue(detail);
}

QVariant FeedBackPageRules::courseDetailsOf(QObject *source)
{
    if (const auto *player = qobject_cast<ContainerViewModel *>(source))
        return courseDetailsValue(player->courseDetail);
    if (const auto *course = qobject_cast<CourseDetailViewModel *>(source)) {
        if (course->courseDetail())
            return courseDetailsValue(*course->courseDetail());
    }
    return QVariant();
}

void FeedBackPageRules::setValidation(bool validation)
{
    if (m_validation == validation)
        return;
    m_validation = validation;
    emit validationChanged();
}

int FeedBackPageRules::questionCount() const
{
    return m_viewModel ? m_viewModel->questionCount() : 0;
}

const FeedBackQuestion *FeedBackPageRules::current() const
{
    if (!m_viewModel || m_index < 0 || m_index >= m_viewModel->questionCount())
        return nullptr;
    return &m_viewModel->feedBackQuestionOptions().at(m_index);
}

QString FeedBackPageRules::position() const
{
    return QString::number(m_index + 1);
}

QString FeedBackPageRules::questionText() const
{
    const FeedBackQuestion *question = current();
    return question ? question->question : QString();
}

bool FeedBackPageRules::isMandatory() const
{
    const FeedBackQuestion *question = current();
    return question && question->isMandatory;
}

bool FeedBackPageRules::isFreeText() const
{
    const FeedBackQuestion *question = current();
    return question && question->type == QuestionType::freeText;
}

bool FeedBackPageRules::mayAdvance() const
{
    const FeedBackQuestion *question = current();
    if (!question)
        return false;
    // Any value counts as an answer here; what it holds is the submit's business.
    return !question->isMandatory || m_answers.contains(m_index);
}

bool FeedBackPageRules::isLastQuestion() const
{
    return m_index + 1 == questionCount();
}

QVariantList FeedBackPageRules::options() const
{
    QVariantList rows;
    const FeedBackQuestion *question = current();
    if (!question)
        return rows;
    const std::optional<qint64> chosen = FeedBackViewModel::storedOptionId(m_answers.value(m_index));
    const auto row = [&](qint64 id, const QString &text) {
        rows.append(QVariantMap{{QStringLiteral("id"), id},
                                {QStringLiteral("text"), text},
                                {QStringLiteral("selected"), chosen && *chosen == id}});
    };
    if (question->feedbackFormRating) {
        for (const FeedbackFormRatingOption &point : question->feedbackFormRating->options)
            row(point.id, point.name);
    } else {
        for (const FeedBackOption &option : question->options)
            row(option.id, option.option);
    }
    return rows;
}

double FeedBackPageRules::selectedOptionId() const
{
    const std::optional<qint64> chosen = FeedBackViewModel::storedOptionId(m_answers.value(m_index));
    return chosen ? double(*chosen) : -1;
}

QString FeedBackPageRules::noteText() const
{
    const QVariant stored = m_answers.value(m_index);
    return stored.typeId() == QMetaType::QString ? stored.toString() : QString();
}

QString FeedBackPageRules::alertMessageKey() const
{
    const bool share = m_viewModel && m_viewModel->showAlertType() == FeedBackAlertType::feedbackShare;
    return share ? QStringLiteral("feedbackShare") : QStringLiteral("feedbackDiscard");
}

void FeedBackPageRules::setAnswer(int position, const QVariant &value)
{
    if (value.isValid())
        m_answers.insert(position, value);
    else
        m_answers.remove(position);
    emit pageChanged();
}

void FeedBackPageRules::setIndex(int index)
{
    m_index = index;
    const int count = questionCount();
    m_progress = count > 0 ? double(m_index + 1) / double(count) : 0;
    emit currentQuestionIndexChanged();
    emit optionsChanged();
    emit pageChanged();
}

void FeedBackPageRules::load()
{
    if (m_viewModel)
        m_viewModel->fetchQuestionOptions(courseId(), feedBackId());
}

void FeedBackPageRules::appeared()
{
    const int count = questionCount();
    m_progress = count > 0 ? 1.0 / double(count) : 0;
    emit pageChanged();
}

void FeedBackPageRules::next()
{
    if (m_index >= questionCount() - 1)
        return;
    if (mayAdvance()) {
        setIndex(m_index + 1);
        setValidation(false);
    } else {
        setValidation(true);
    }
}

void FeedBackPageRules::previous()
{
    if (m_index <= 0)
        return;
    setIndex(m_index - 1);
    setValidation(false);
}

void FeedBackPageRules::submitTapped()
{
    if (!m_viewModel)
        return;
    if (mayAdvance()) {
        m_viewModel->setIsAlertPresented(true);
        m_viewModel->setShowAlertType(FeedBackAlertType::feedbackShare);
    } else {
        setValidation(true);
    }
}

void FeedBackPageRules::backTapped()
{
    if (!m_viewModel) {
        emit dismissRequested();
        return;
    }
    m_viewModel->setIsAlertPresented(true);
    m_viewModel->setShowAlertType(FeedBackAlertType::feedbackDiscard);
}

void FeedBackPageRules::alertYes()
{
    if (!m_viewModel)
        return;
    m_viewModel->setIsAlertPresented(false);
    if (m_viewModel->showAlertType() == FeedBackAlertType::feedbackShare) {
        // The view model sends nothing while a submit is out.
        m_viewModel->submitFeedback(m_viewModel->feedbackFormId(), m_answers);
        return;
    }
    // Only a confirmed leave clears the opener's from-feed flag.
    emit isActiveFromFeedWritten(false);
    emit dismissRequested();
}

void FeedBackPageRules::alertNo()
{
    if (m_viewModel)
        m_viewModel->setIsAlertPresented(false);
}

void FeedBackPageRules::selectOption(qint64 id)
{
    if (!current())
        return;
    m_answers.insert(m_index, QVariant::fromValue(id));
    emit pageChanged();
}

void FeedBackPageRules::setNote(const QString &text)
{
    if (!current())
        return;
    if (text.trimmed().isEmpty())
        m_answers.remove(m_index);
    else
        m_answers.insert(m_index, text);
    emit pageChanged();
}

void FeedBackPageRules::hideKeyboard() const
{
    ::hideKeyboard();
}
