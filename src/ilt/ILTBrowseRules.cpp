#include "ilt/ILTBrowseRules.h"

#include "base/LocalizationManager.h"
#include "base/SettingsStore.h"
#include "base/ZvUserDefault.h"
#include "course/RecordTexts.h"
#include "filter/FilterKeys.h"
#include "home/FeedTexts.h"
#include "ilt/ILTCardTexts.h"
#include "ilt/IltRoutes.h"
#include "kit/Console.h"

namespace {

const DataClass &payloadOf(const FeedData &item)
{
    static const DataClass none;
    return item.data ? *item.data : none;
}

QString textOf(const std::optional<QString> &text)
{
    return text.value_or(QString());
}

QVariantList pair(const char *name, const QVariant &value)
{
    return {QString::fromLatin1(name), value};
}

} // namespace

// ---------------------------------------------------------------------------------------------
// ILTCourseViewRules

bool ILTCourseViewRules::pagesAt(int index, int count, ViewStateCase::Case state)
{
    return count > 0 && index == count - 1 && state != ViewStateCase::loading;
}

QStringList ILTCourseViewRules::otherBrowseFilterKeys()
{
    return {FilterKeys::selectedCourseCategory(),
            FilterKeys::selectedCourseTags(),
            FilterKeys::selectedCourselevel(),
            FilterKeys::selectedLPlevel(),
            FilterKeys::selectedLPTags(),
            FilterKeys::selectedLPCategory(),
            FilterKeys::selectedSnippetFilterUser(),
            FilterKeys::selectedSnippetTags(),
            FilterKeys::selectedEventIsMadatory(),
            FilterKeys::selectedEventType(),
            FilterKeys::selectedEventTags()};
}

ILTCourseViewRules::ILTCourseViewRules(QObject *parent, SettingsStore *store)
    : QObject(parent), m_store(store)
{
}

void ILTCourseViewRules::setViewModel(InstructorLedCourseViewModel *viewModel)
{
    if (m_viewModel == viewModel)
        return;
    if (m_viewModel)
        disconnect(m_viewModel, nullptr, this, nullptr);
    m_viewModel = viewModel;
    if (m_viewModel) {
        connect(m_viewModel, &InstructorLedCourseViewModel::viewStateChanged, this, [this] {
            // The completion runs only after a page was applied; a failed refresh ends here.
            if (m_viewModel && m_viewModel->viewStateCase() != ViewStateCase::loading &&
                m_viewModel->viewStateCase() != ViewStateCase::success &&
                m_viewModel->viewStateCase() != ViewStateCase::loadingMore)
                setRefreshing(false);
        });
    }
    emit viewModelChanged();
}

void ILTCourseViewRules::appear()
{
    if (!m_viewModel)
        return;
    const bool applied =
        ZvUserDefault<bool>(false, FilterKeys::isILTCourseFilterApplied(), m_store).wrappedValue();
    m_viewModel->setIsfilter(applied);
    m_viewModel->setFromMainView(applied);
    m_viewModel->fetchILTCourse();
    SettingsStore &store = m_store ? *m_store : SettingsStore::standard();
    for (const QString &key : otherBrowseFilterKeys())
        store.remove(key);
}

void ILTCourseViewRules::rowShown(int index)
{
    if (!m_viewModel)
        return;
    if (pagesAt(index, int(m_viewModel->iltCourses().size()), m_viewModel->viewStateCase()))
        m_viewModel->fetchMoreILTCourses();
}

void ILTCourseViewRules::setRefreshing(bool refreshing)
{
    if (m_refreshing == refreshing)
        return;
    m_refreshing = refreshing;
    emit refreshingChanged();
}

void ILTCourseViewRules::refresh()
{
    if (!m_viewModel)
        return;
    setRefreshing(true);
    QPointer<ILTCourseViewRules> self(this);
    m_viewModel->refresh([self] {
        if (self)
            self->setRefreshing(false);
    });
}

// ---------------------------------------------------------------------------------------------
// ILTCardRules

std::optional<float> ILTCardRules::creditBadge(const std::optional<QString> &creditScore)
{
    const float value = RecordTexts::creditScoreValue(creditScore.value_or(QStringLiteral("0.0")));
    if (value == 0)
        return std::nullopt;
    return value;
}

QString ILTCardRules::instructorLine(const QStringList &instructors)
{
    return instructors.join(QStringLiteral(", "));
}

std::optional<QUrl> ILTCardRules::pictureUrl(const std::optional<QString> &text)
{
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    const QUrl url(text->trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return std::nullopt;
    return url;
}

// ---------------------------------------------------------------------------------------------
// ILTBrowseCardModel

ILTBrowseCardModel::ILTBrowseCardModel(QObject *parent) : QObject(parent) {}

void ILTBrowseCardModel::setIltCourse(const ILTCourses &course)
{
    m_course = course;
    emit cardChanged();
}

void ILTBrowseCardModel::setIltCourseValue(const QVariant &value)
{
    setIltCourse(value.canConvert<ILTCourses>() ? value.value<ILTCourses>() : ILTCourses());
}

QUrl ILTBrowseCardModel::imageUrl() const
{
    return ILTCardRules::pictureUrl(m_course.imageUrl ? std::optional<QString>(m_course.imageUrl->toString())
                                                      : std::nullopt)
        .value_or(QUrl());
}

QString ILTBrowseCardModel::instructorLine() const
{
    return ILTCardRules::instructorLine(m_course.instructors.value_or(QStringList()));
}

void ILTBrowseCardModel::setIsDetailActive(bool active)
{
    if (m_isDetailActive == active)
        return;
    m_isDetailActive = active;
    emit isDetailActiveChanged();
}

QVariantList ILTBrowseCardModel::optionWrites(const ILTCourses &course)
{
    return {QVariant(pair("snipID", course.id)), QVariant(pair("type", QStringLiteral("iltCourse"))),
            QVariant(pair("hideReport", true)), QVariant(pair("hideAssignAsTodo", true))};
}

void ILTBrowseCardModel::tap()
{
    if (m_isDetailActive)
        return;
    setIsDetailActive(true);
    const ScreenOpen open = IltRoutes::openEntry(m_course);
    emit openRequested(int(open.kind), open.arguments);
}

// ---------------------------------------------------------------------------------------------
// ILTFeedCardModel

ILTFeedCardModel::ILTFeedCardModel(QObject *parent) : QObject(parent) {}

void ILTFeedCardModel::setFeedCourse(const FeedData &item)
{
    m_item = item;
    emit cardChanged();
}

void ILTFeedCardModel::setFeedCourseValue(const QVariant &value)
{
    setFeedCourse(value.canConvert<FeedData>() ? value.value<FeedData>() : FeedData());
}

QString ILTFeedCardModel::headingKey(const FeedData &item)
{
    if (item.isSubscribed.value_or(false))
        return QStringLiteral("newCourseSubscription");
    if (item.data && item.data->recommendationSubtype) {
        switch (*item.data->recommendationSubtype) {
        case RecommandationSubTypes::course_wise:
        case RecommandationSubTypes::tag_weightage_wise:
        case RecommandationSubTypes::jobdept_wise:
        case RecommandationSubTypes::knowledge_wise:
        case RecommandationSubTypes::journal_wise:
            return QStringLiteral("similarInterest");
        case RecommandationSubTypes::personalized_recommendations:
            return QStringLiteral("similarCourse");
        case RecommandationSubTypes::unknown:
            Console::print(lcIlt, QStringLiteral("not for this release"));
            return QString();
        case RecommandationSubTypes::snippet_personalized_recommendations:
        case RecommandationSubTypes::snippet_knowledge_wise:
        case RecommandationSubTypes::snippet_journal_entry_wise:
            return QString();
        }
        return QString();
    }
    if (!item.type)
        return QString();
    switch (*item.type) {
    case HomeFeedCatagory::course_enrollment_with_description:
        return QStringLiteral("iltCourseAssigned");
    case HomeFeedCatagory::course_deadline_reminder_with_description:
    case HomeFeedCatagory::course_deadline_reminder:
        return QStringLiteral("courseToFinish");
    case HomeFeedCatagory::new_course_publish_with_description:
    case HomeFeedCatagory::new_course_publish:
        return QStringLiteral("newIltCourse");
    default:
        break;
    }
    return QString();
}

std::optional<ILTCourses> ILTFeedCardModel::courseRecord(const FeedData &item)
{
    // No stand-in id goes to the server: an item without a course id opens nothing.
    if (!item.data || !item.data->courseId)
        return std::nullopt;
    const DataClass &data = *item.data;
    ILTCourses course = ILTCourses::placeholder(*data.courseId);
    course.name = data.courseName;
    course.description = data.description;
    course.image = data.imageUrl;
    course.createdAt = item.createdAt;
    course.updatedAt = item.updatedAt;
    course.courseType = data.courseType;
    course.creditScore = data.creditScore;
    course.accessRight = data.accessRight;
    course.isEnrolled = true;
    course.imageUrl = std::nullopt;
    course.imageUrlSmall = std::nullopt;
    // No instructors rather than one empty name.
    course.instructors = QList<QString>();
    return course;
}

QVariantList ILTFeedCardModel::optionWrites(const FeedData &item)
{
    return {QVariant(pair("hideAssignAsTodo", true)),
            QVariant(pair("snipID", payloadOf(item).courseId.value_or(0))),
            QVariant(pair("type", QStringLiteral("iltCourse"))), QVariant(pair("hideReport", true))};
}

QString ILTFeedCardModel::heading() const
{
    const QString key = headingKey();
    return key.isEmpty() ? QString() : localized(key);
}

QString ILTFeedCardModel::dateText() const
{
    return FeedTexts::feedDateUpdated(m_item);
}

QUrl ILTFeedCardModel::imageUrl() const
{
    return ILTCardRules::pictureUrl(payloadOf(m_item).imageUrl).value_or(QUrl());
}

bool ILTFeedCardModel::hasImageUrl() const
{
    return ILTCardRules::pictureUrl(payloadOf(m_item).imageUrl).has_value();
}

bool ILTFeedCardModel::showsCreditBadge() const
{
    // An item without a payload has no credit to show.
    return m_item.data && m_item.data->convertCreditScoreToFloat() != 0;
}

double ILTFeedCardModel::creditValue() const
{
    return m_item.data ? m_item.data->convertCreditScoreToFloat() : 0;
}

QString ILTFeedCardModel::courseName() const
{
    return textOf(payloadOf(m_item).courseName);
}

bool ILTFeedCardModel::hasInstructors() const
{
    const auto &instructors = payloadOf(m_item).instructors;
    return instructors && !instructors->isEmpty();
}

QString ILTFeedCardModel::instructorLine() const
{
    return ILTCardRules::instructorLine(payloadOf(m_item).instructors.value_or(QStringList()));
}

QString ILTFeedCardModel::startDate() const
{
    return m_item.data ? FeedTexts::iltStartDate(*m_item.data) : QString();
}

QString ILTFeedCardModel::endDate() const
{
    return m_item.data ? FeedTexts::iltEndDate(*m_item.data) : QString();
}

QString ILTFeedCardModel::venueName() const
{
    return ILTCardTexts::place(payloadOf(m_item).location);
}

QString ILTBrowseCardModel::location() const
{
    return ILTCardTexts::place(m_course.location);
}

void ILTFeedCardModel::setShowShimmer(bool shown)
{
    if (m_showShimmer == shown)
        return;
    m_showShimmer = shown;
    emit pictureChanged();
}

void ILTFeedCardModel::setShowPlaceHolder(bool shown)
{
    if (m_showPlaceHolder == shown)
        return;
    m_showPlaceHolder = shown;
    emit pictureChanged();
}

void ILTFeedCardModel::setIsDetailActive(bool active)
{
    if (m_isDetailActive == active)
        return;
    m_isDetailActive = active;
    emit isDetailActiveChanged();
}

void ILTFeedCardModel::pictureLoaded()
{
    Console::print(lcIlt, QStringLiteral("Image loaded successfully"));
    setShowShimmer(false);
    setShowPlaceHolder(false);
}

void ILTFeedCardModel::pictureFailed()
{
    Console::print(lcIlt, QStringLiteral("Image failed to load"));
    setShowShimmer(false);
    setShowPlaceHolder(true);
}

void ILTFeedCardModel::tap()
{
    if (m_isDetailActive)
        return;
    const std::optional<ILTCourses> course = courseRecord(m_item);
    setIsDetailActive(true);
    if (!course) {
        emit notAvailableRequested();
        return;
    }
    const ScreenOpen open = IltRoutes::openEntry(*course);
    emit openRequested(int(open.kind), open.arguments);
}
