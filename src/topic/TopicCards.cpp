#include "topic/TopicCards.h"

#include "base/LocalizationManager.h"
#include "book/BookBrowseRules.h"
#include "book/BookRoutes.h"
#include "book/BrowseBookViewModel.h"
#include "course/CourseItemViewModel.h"
#include "course/RecordTexts.h"
#include "event/EventRoutes.h"
#include "kit/Console.h"
#include "learningpath/BrowseLearningPathViewModel.h"
#include "learningpath/LearningPathBrowseRules.h"
#include "learningpath/LearningPathRoutes.h"
#include "snippet/SnippetReviewVM.h"
#include "topic/TopicLandingViewModels.h"
#include "topic/TopicRoutes.h"

#include <cmath>

namespace {

template <class Row> std::optional<Row> rowOf(const QVariant &record)
{
    if (record.metaType() == QMetaType::fromType<Row>())
        return record.value<Row>();
    return std::nullopt;
}

bool hasId(const std::optional<qint64> &id)
{
    return id && *id > 0;
}

// The literal ids of the status texts, so that the catalogue check finds each one.
QString statusText(const QString &key)
{
    if (key == QLatin1String("yetToStart"))
        return qtTrId("yetToStart");
    if (key == QLatin1String("ongoing"))
        return qtTrId("ongoing");
    if (key == QLatin1String("completed"))
        return qtTrId("completed");
    return QString();
}

} // namespace

TopicCards::Status TopicCards::statusFor(std::optional<bool> newStatus, std::optional<qint64> progress)
{
    if (newStatus.value_or(false))
        return {QStringLiteral("new"), {}, {}, {}};
    if (!progress)
        return {QStringLiteral("none"), {}, {}, {}};
    switch (*progress) {
    case 0:
        return {QStringLiteral("chip"), QStringLiteral("yetToStart"), QStringLiteral("yetToStart"),
                QStringLiteral("priorityHigh")};
    case 1:
        return {QStringLiteral("chip"), QStringLiteral("inProgress"), QStringLiteral("ongoing"),
                QStringLiteral("priorityMedium")};
    case 2:
        return {QStringLiteral("chip"), QStringLiteral("completedStatus"), QStringLiteral("completed"),
                QStringLiteral("priorityLow")};
    default:
        return {QStringLiteral("empty"), {}, {}, {}};
    }
}

double TopicCards::creditValue(const std::optional<QString> &creditScore)
{
    const float value = RecordTexts::creditScoreValue(creditScore);
    return std::isfinite(value) ? double(value) : 0.0;
}

bool TopicCards::showsCreditBadge(const std::optional<QString> &creditScore)
{
    return creditValue(creditScore) != 0.0;
}

PathCounts TopicCards::countRow(const std::optional<ItemCount> &itemsCount)
{
    if (!itemsCount)
        return LearningPathCardRules::countsFor(std::nullopt, std::nullopt);
    return LearningPathCardRules::countsFor(itemsCount->course, itemsCount->activity);
}

TopicCards::Tap TopicCards::eventTap(Where where, const std::optional<topic::Event> &event)
{
    if (where == Where::options)
        return Tap::nothing;
    return event && hasId(event->id) ? Tap::open : Tap::nothing;
}

TopicCards::Tap TopicCards::courseTap(Where where, const std::optional<CourseLanding> &course)
{
    if (where == Where::options)
        return Tap::nothing;
    return course && hasId(course->id) ? Tap::open : Tap::nothing;
}

TopicCards::Tap TopicCards::learningPathTap(Where where, const std::optional<topic::LearningPath> &path)
{
    if (!path || !path->isAvailable.value_or(false))
        return Tap::toast;
    if (where == Where::options)
        return Tap::nothing;
    return hasId(path->id) ? Tap::open : Tap::nothing;
}

TopicCards::Tap TopicCards::bookTap(Where where, const std::optional<TopicBookData> &book)
{
    if (where == Where::options)
        return Tap::nothing;
    if (!book || !book->isAvailable.value_or(false))
        return Tap::toast;
    return hasId(book->id) ? Tap::open : Tap::nothing;
}

ScreenOpen TopicCards::eventOpen(const topic::Event &event)
{
    return EventRoutes::openPreview(event.id.value_or(0));
}

ScreenOpen TopicCards::courseOpen(const CourseLanding &row)
{
    Course course;
    course.id = row.id.value_or(0);
    course.name = row.name.value_or(QString());
    // A row that says nothing of its kind opens as the Part's every row did: self-paced.
    course.type =
        row.courseType == CourseType::instructorLed ? CourseType::instructorLed : CourseType::selfPaced;
    return CourseItemViewModel::openFor(course);
}

ScreenOpen TopicCards::learningPathOpen(const topic::LearningPath &path)
{
    return LearningPathRoutes::openData(path.id.value_or(0));
}

ScreenOpen TopicCards::bookOpen(const TopicBookData &book)
{
    return BookRoutes::openBook(book.id.value_or(0));
}

QVariantMap TopicCards::eventOptions(const std::optional<topic::Event> &event)
{
    const bool assignable = event && event->can && event->can->assignAsTodo.value_or(false);
    return {{QStringLiteral("snippetID"), event ? event->id.value_or(0) : 0},
            {QStringLiteral("type"), QStringLiteral("event")},
            {QStringLiteral("hideReport"), true},
            {QStringLiteral("hideAssignAsTodo"), !assignable},
            {QStringLiteral("isEvent"), true},
            {QStringLiteral("isCourse"), false},
            {QStringLiteral("isSnippet"), false}};
}

QVariantMap TopicCards::courseOptions(const std::optional<CourseLanding> &course)
{
    return {{QStringLiteral("snippetID"), course ? course->id.value_or(0) : 0},
            {QStringLiteral("type"), QStringLiteral("course")},
            {QStringLiteral("courseName"), course ? course->name.value_or(QString()) : QString()},
            {QStringLiteral("hideReport"), true},
            {QStringLiteral("hideAssignAsTodo"), false},
            {QStringLiteral("isCourse"), true},
            {QStringLiteral("isEvent"), false},
            {QStringLiteral("isSnippet"), false},
            {QStringLiteral("imageUrl"), course ? course->imageUrl.value_or(QString()) : QString()}};
}

QVariantMap TopicCards::learningPathOptions(const std::optional<topic::LearningPath> &path)
{
    return {{QStringLiteral("snippetID"), path ? path->id.value_or(0) : 0},
            {QStringLiteral("type"), QStringLiteral("learningPath")},
            {QStringLiteral("hideReport"), true},
            {QStringLiteral("hideAssignAsTodo"), true}};
}

QVariantMap TopicCards::bookOptions(const std::optional<TopicBookData> &book)
{
    // The sheet offers no assignment for a book, whatever the card before it wrote.
    return {{QStringLiteral("snippetID"), book ? book->id.value_or(0) : 0},
            {QStringLiteral("type"), QStringLiteral("books")},
            {QStringLiteral("hideReport"), true},
            {QStringLiteral("hideAssignAsTodo"), true}};
}

void TopicCards::raiseOptions(TopicOptionState *state, QObject *mainViewModel, const QVariantMap &values)
{
    if (mainViewModel)
        mainViewModel->setProperty("showOptions", true);
    if (!state) {
        Console::print(lcTopic, QStringLiteral("A topic card's options have no page to write"));
        return;
    }
    state->reset();
    state->writeOptions(values);
    state->setShowOptions(true);
}

bool TopicCards::tagOpens(const QString &tag, const QString &selectedTag)
{
    return !tag.isEmpty() && tag != selectedTag;
}

void TopicCardModel::setRecord(const QVariant &record)
{
    m_record = record;
    readRecord(record);
    emit recordChanged();
}

void TopicCardModel::setOptionState(TopicOptionState *state)
{
    if (m_optionState == state)
        return;
    m_optionState = state;
    emit optionStateChanged();
}

void TopicCardModel::setMainViewModel(QObject *mainViewModel)
{
    if (m_mainViewModel == mainViewModel)
        return;
    m_mainViewModel = mainViewModel;
    emit mainViewModelChanged();
}

void TopicCardModel::setShowAlert(bool show)
{
    if (m_showAlert == show)
        return;
    m_showAlert = show;
    emit showAlertChanged();
}

void TopicCardModel::setIsDetailActive(bool active)
{
    if (m_isDetailActive == active)
        return;
    m_isDetailActive = active;
    emit isDetailActiveChanged();
}

int TopicCardModel::tap(const QString &where)
{
    using TopicCards::Where;
    const Where place = where == QLatin1String("options") ? Where::options
                        : where == QLatin1String("open")  ? Where::open
                                                          : Where::card;
    const TopicCards::Tap outcome = tapOutcome(place);
    switch (outcome) {
    case TopicCards::Tap::toast:
        setShowAlert(!m_showAlert);
        break;
    case TopicCards::Tap::open: {
        const ScreenOpen open = openOf();
        setIsDetailActive(true);
        emit openRequested(int(open.kind), open.arguments);
        break;
    }
    case TopicCards::Tap::nothing:
        if (place == Where::options)
            TopicCards::raiseOptions(m_optionState, m_mainViewModel, optionValues());
        break;
    }
    return int(outcome);
}

void TopicEventCardModel::readRecord(const QVariant &record)
{
    m_event = rowOf<topic::Event>(record);
}

QString TopicEventCardModel::name() const
{
    return m_event ? m_event->name.value_or(QString()) : QString();
}

QString TopicEventCardModel::imageUrl() const
{
    return m_event ? m_event->imageThumbUrl.value_or(QString()) : QString();
}

TopicCards::Tap TopicEventCardModel::tapOutcome(TopicCards::Where where) const
{
    return TopicCards::eventTap(where, m_event);
}

ScreenOpen TopicEventCardModel::openOf() const
{
    return TopicCards::eventOpen(m_event.value_or(topic::Event()));
}

QVariantMap TopicEventCardModel::optionValues() const
{
    return TopicCards::eventOptions(m_event);
}

void TopicCourseCardModel::readRecord(const QVariant &record)
{
    m_course = rowOf<CourseLanding>(record);
}

QString TopicCourseCardModel::name() const
{
    return m_course ? m_course->name.value_or(QString()) : QString();
}

QString TopicCourseCardModel::imageUrl() const
{
    return m_course ? m_course->imageUrl.value_or(QString()) : QString();
}

QString TopicCourseCardModel::category() const
{
    return m_course ? m_course->courseCategory.value_or(QString()) : QString();
}

QString TopicCourseCardModel::level() const
{
    return m_course ? m_course->courseLevel.value_or(QString()) : QString();
}

bool TopicCourseCardModel::showsCreditBadge() const
{
    return m_course && TopicCards::showsCreditBadge(m_course->creditScore);
}

double TopicCourseCardModel::creditValue() const
{
    return m_course ? TopicCards::creditValue(m_course->creditScore) : 0.0;
}

TopicCards::Status TopicCourseCardModel::status() const
{
    return m_course ? TopicCards::statusFor(m_course->newStatus, m_course->progress)
                    : TopicCards::statusFor(std::nullopt, std::nullopt);
}

QString TopicCourseCardModel::statusText() const
{
    return ::statusText(status().textKey);
}

TopicCards::Tap TopicCourseCardModel::tapOutcome(TopicCards::Where where) const
{
    return TopicCards::courseTap(where, m_course);
}

ScreenOpen TopicCourseCardModel::openOf() const
{
    return TopicCards::courseOpen(m_course.value_or(CourseLanding()));
}

QVariantMap TopicCourseCardModel::optionValues() const
{
    return TopicCards::courseOptions(m_course);
}

void TopicLearningPathCardModel::readRecord(const QVariant &record)
{
    m_path = rowOf<topic::LearningPath>(record);
}

QString TopicLearningPathCardModel::name() const
{
    return m_path ? m_path->name.value_or(QString()) : QString();
}

QString TopicLearningPathCardModel::imageUrl() const
{
    return m_path ? m_path->imageUrl.value_or(QString()) : QString();
}

QString TopicLearningPathCardModel::level() const
{
    return m_path && m_path->learningPathLevel ? m_path->learningPathLevel->name.value_or(QString())
                                               : QString();
}

PathCounts TopicLearningPathCardModel::counts() const
{
    return TopicCards::countRow(m_path ? m_path->itemsCount : std::nullopt);
}

QVariantMap TopicLearningPathCardModel::countsLine() const
{
    return counts().toMap();
}

QString TopicLearningPathCardModel::courseText() const
{
    const PathCounts row = counts();
    return row.showsCourse ? row.course : QString();
}

bool TopicLearningPathCardModel::showsAmpersand() const
{
    return counts().showsAmpersand;
}

QString TopicLearningPathCardModel::activityText() const
{
    const PathCounts row = counts();
    return row.showsActivity ? row.activity : QString();
}

TopicCards::Status TopicLearningPathCardModel::status() const
{
    return m_path ? TopicCards::statusFor(m_path->newStatus, m_path->progress)
                  : TopicCards::statusFor(std::nullopt, std::nullopt);
}

QString TopicLearningPathCardModel::statusText() const
{
    return ::statusText(status().textKey);
}

TopicCards::Tap TopicLearningPathCardModel::tapOutcome(TopicCards::Where where) const
{
    return TopicCards::learningPathTap(where, m_path);
}

ScreenOpen TopicLearningPathCardModel::openOf() const
{
    return TopicCards::learningPathOpen(m_path.value_or(topic::LearningPath()));
}

QVariantMap TopicLearningPathCardModel::optionValues() const
{
    return TopicCards::learningPathOptions(m_path);
}

void TopicBookCardModel::readRecord(const QVariant &record)
{
    m_book = rowOf<TopicBookData>(record);
}

QString TopicBookCardModel::name() const
{
    return m_book ? m_book->name.value_or(QString()) : QString();
}

QString TopicBookCardModel::imageUrl() const
{
    return m_book ? m_book->imageUrl.value_or(QString()) : QString();
}

QString TopicBookCardModel::category() const
{
    return m_book ? m_book->categoryName.value_or(QString()) : QString();
}

QString TopicBookCardModel::level() const
{
    return BookTopicCardRules::levelText(m_book);
}

TopicCards::Tap TopicBookCardModel::tapOutcome(TopicCards::Where where) const
{
    return TopicCards::bookTap(where, m_book);
}

ScreenOpen TopicBookCardModel::openOf() const
{
    return TopicCards::bookOpen(m_book.value_or(TopicBookData()));
}

QVariantMap TopicBookCardModel::optionValues() const
{
    return TopicCards::bookOptions(m_book);
}

TopicSnippetCardModel::TopicSnippetCardModel(QObject *parent) : SnippetCardModel(parent)
{
    setKind(Kind::topic);
}

void TopicSnippetCardModel::setList(TopicLandingSnippetViewModel *list)
{
    if (m_list == list)
        return;
    disconnect(m_failures);
    m_list = list;
    if (list)
        m_failures = connect(list, &TopicLandingSnippetViewModel::helpfulFailed, this,
                             [this](double snippetId, const QString &message) {
                                 if (hasId() && snippetIdValue() == snippetId)
                                     setHelpfulFailure(message);
                             });
    emit listChanged();
}

void TopicSnippetCardModel::setRow(int row)
{
    if (m_row == row)
        return;
    m_row = row;
    emit rowChanged();
}

void TopicSnippetCardModel::setOptionState(TopicOptionState *state)
{
    if (m_optionState == state)
        return;
    m_optionState = state;
    emit optionStateChanged();
}

void TopicSnippetCardModel::setMainViewModel(QObject *mainViewModel)
{
    if (m_mainViewModel == mainViewModel)
        return;
    m_mainViewModel = mainViewModel;
    emit mainViewModelChanged();
}

void TopicSnippetCardModel::setPageTag(const QString &tag)
{
    if (m_pageTag == tag)
        return;
    m_pageTag = tag;
    emit selectedTagChanged();
}

void TopicSnippetCardModel::setHelpfulFailure(const QString &message)
{
    if (m_helpfulFailure == message)
        return;
    m_helpfulFailure = message;
    emit helpfulFailureChanged();
}

void TopicSnippetCardModel::showOptions()
{
    TopicCards::raiseOptions(m_optionState, m_mainViewModel, optionValues());
}

bool TopicSnippetCardModel::tagTapped(const QString &tag)
{
    if (!TopicCards::tagOpens(tag, selectedTag()))
        return false;
    m_selectedTag = tag;
    emit selectedTagChanged();
    const ScreenOpen open = TopicRoutes::openTopic(tag, tag);
    emit openRequested(int(open.kind), open.arguments);
    return true;
}

void TopicSnippetCardModel::tagPageClosed()
{
    if (m_selectedTag.isEmpty())
        return;
    m_selectedTag.clear();
    emit selectedTagChanged();
}

bool TopicSnippetCardModel::toggleHelpful(QObject *review)
{
    auto *reviewModel = qobject_cast<SnippetReviewVM *>(review);
    if (!m_list || !reviewModel)
        return false;
    setHelpfulFailure(QString());
    return m_list->setLiked(m_row, reviewModel);
}
