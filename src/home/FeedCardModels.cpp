#include "home/FeedCardModels.h"

#include "base/LocalizationManager.h"
#include "base/MainTabSelector.h"
#include "course/Course.h"
#include "course/CourseIdentity.h"
#include "course/CourseItemViewModel.h"
#include "home/FeedTexts.h"
#include "kit/Console.h"
#include "todo/TodoDetailsViewModel.h"
#include "ui/HTMLViewModel.h"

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

FeedData itemFrom(const QVariant &value)
{
    return value.canConvert<FeedData>() ? value.value<FeedData>() : FeedData();
}

std::optional<QUrl> webUrl(const std::optional<QString> &text)
{
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    const QUrl url(*text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return std::nullopt;
    return url;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// FeedCourseCardModel

FeedCourseCardModel::FeedCourseCardModel(QObject *parent) : QObject(parent) {}

void FeedCourseCardModel::setFeedCourse(const FeedData &item)
{
    m_item = item;
    emit cardChanged();
}

void FeedCourseCardModel::setFeedCourseValue(const QVariant &value)
{
    setFeedCourse(itemFrom(value));
}

bool FeedCourseCardModel::isDeadlineReminder(const std::optional<HomeFeedCatagory> &kind)
{
    return kind == HomeFeedCatagory::course_deadline_reminder ||
           kind == HomeFeedCatagory::course_deadline_reminder_with_description;
}

bool FeedCourseCardModel::isNewCourse(const std::optional<HomeFeedCatagory> &kind)
{
    return kind == HomeFeedCatagory::new_course_publish ||
           kind == HomeFeedCatagory::new_course_publish_with_description;
}

QString FeedCourseCardModel::titleKey(const FeedData &item)
{
    if (item.isSubscribed.value_or(false))
        return QStringLiteral("newCourseSubscription");
    if (item.data && item.data->recommendationSubtype) {
        // The card's own mapping: a reason by course reads "similarInterest" here.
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
            Console::print(lcHome, QStringLiteral("not for this release"));
            return QString();
        case RecommandationSubTypes::snippet_personalized_recommendations:
        case RecommandationSubTypes::snippet_knowledge_wise:
        case RecommandationSubTypes::snippet_journal_entry_wise:
            return QString();
        }
    }
    if (item.type == HomeFeedCatagory::course_enrollment_with_description)
        return QStringLiteral("newCourseEnrolled");
    if (isDeadlineReminder(item.type))
        return QStringLiteral("courseToFinish");
    if (isNewCourse(item.type))
        return QStringLiteral("newCourse");
    return QString();
}

bool FeedCourseCardModel::showsOptions(const FeedData &item)
{
    switch (item.type.value_or(HomeFeedCatagory::unknown)) {
    case HomeFeedCatagory::new_course_publish:
    case HomeFeedCatagory::new_course_publish_with_description:
    case HomeFeedCatagory::recommendation:
    case HomeFeedCatagory::recommendation_with_description:
    case HomeFeedCatagory::course_enrollment_with_description:
        return true;
    default:
        return false;
    }
}

std::optional<QUrl> FeedCourseCardModel::pictureUrl(const FeedData &item)
{
    return webUrl(payloadOf(item).imageUrl);
}

std::optional<ScreenOpen> FeedCourseCardModel::openFor(const FeedData &item)
{
    const DataClass &data = payloadOf(item);
    if (!canNameCourse(data.courseId.value_or(0)))
        return std::nullopt;
    Course course;
    course.id = *data.courseId;
    course.name = textOf(data.courseName);
    course.category = textOf(data.courseCategory);
    course.type = data.courseType == QLatin1String("instructor_led") ? CourseType::instructorLed
                                                                     : CourseType::selfPaced;
    return CourseItemViewModel::openFor(course);
}

bool FeedCourseCardModel::showsHashTag() const
{
    return m_item.isSubscribed.value_or(false);
}

QString FeedCourseCardModel::title() const
{
    const QString key = titleKey(m_item);
    return key.isEmpty() ? QString() : localized(key);
}

QString FeedCourseCardModel::dateText() const
{
    return FeedTexts::feedDateUpdated(m_item);
}

QString FeedCourseCardModel::courseName() const
{
    return textOf(payloadOf(m_item).courseName);
}

QString FeedCourseCardModel::courseCategory() const
{
    return textOf(payloadOf(m_item).courseCategory);
}

double FeedCourseCardModel::creditValue() const
{
    return payloadOf(m_item).convertCreditScoreToFloat();
}

QString FeedCourseCardModel::dueDateText() const
{
    return FeedTexts::courseDueDate(payloadOf(m_item));
}

bool FeedCourseCardModel::showsMandatoryTag() const
{
    return payloadOf(m_item).isMandatory.value_or(false) && !isDeadlineReminder(m_item.type);
}

QString FeedCourseCardModel::accessibleName() const
{
    const QString heading = title();
    return heading.isEmpty() ? courseName() : heading + QStringLiteral(": ") + courseName();
}

QVariantMap FeedCourseCardModel::optionValues() const
{
    const DataClass &data = payloadOf(m_item);
    return {{QStringLiteral("snipID"), data.courseId.value_or(0)},
            {QStringLiteral("type"), QStringLiteral("course")},
            {QStringLiteral("imageUrl"), textOf(data.imageUrl)},
            {QStringLiteral("courseName"), textOf(data.courseName)},
            {QStringLiteral("hideReport"), true},
            {QStringLiteral("isEvent"), false},
            {QStringLiteral("isCourse"), true},
            {QStringLiteral("isSnippet"), false},
            {QStringLiteral("hideAssignAsTodo"), false}};
}

void FeedCourseCardModel::tap()
{
    const std::optional<ScreenOpen> open = openFor(m_item);
    if (!open)
        return;
    emit openRequested(int(open->kind), open->arguments);
}

// ---------------------------------------------------------------------------------------------
// FeedJournalCardModel

FeedJournalCardModel::FeedJournalCardModel(QObject *parent)
    : QObject(parent), m_htmlViewModel(new HTMLViewModel(this)), m_homeVm(new HomeFeedViewModal(this)),
      m_todoActivityDetailVm(new TodoDetailsViewModel(this))
{
    connect(m_htmlViewModel, &HTMLViewModel::attributedStringChanged, this,
            &FeedJournalCardModel::attributedStringChanged);
    connect(m_homeVm, &HomeFeedViewModal::expandedChanged, this, &FeedJournalCardModel::heightChanged);
    connect(m_homeVm, &HomeFeedViewModal::HideButtonChanged, this, &FeedJournalCardModel::heightChanged);
}

FeedJournalCardModel::~FeedJournalCardModel() = default;

void FeedJournalCardModel::setFeedJournal(const FeedData &item)
{
    m_item = item;
    m_htmlViewModel->parseHTML(entryHtml());
    emit cardChanged();
}

QString FeedJournalCardModel::attributedString() const
{
    return m_htmlViewModel->attributedStringHtml();
}

void FeedJournalCardModel::setFeedJournalValue(const QVariant &value)
{
    setFeedJournal(itemFrom(value));
}

double FeedJournalCardModel::visibleHeight(double measured, bool isExpanded)
{
    if (isExpanded)
        return measured;
    return measured >= cutAt ? cutHeight : measured;
}

bool FeedJournalCardModel::showsExpandButton(double measured)
{
    return measured > cutAt;
}

QString FeedJournalCardModel::dateText() const
{
    return FeedTexts::feedDateUpdated(m_item);
}

QString FeedJournalCardModel::authorName() const
{
    return textOf(payloadOf(m_item).createdUserName);
}

QUrl FeedJournalCardModel::authorImageUrl() const
{
    return webUrl(payloadOf(m_item).createdUserImageUrl).value_or(QUrl());
}

QString FeedJournalCardModel::entryHtml() const
{
    return textOf(payloadOf(m_item).description);
}

QStringList FeedJournalCardModel::tags() const
{
    return payloadOf(m_item).knowledgeAreaTags.value_or(QStringList());
}

void FeedJournalCardModel::setJournalHeight(double height)
{
    if (qFuzzyCompare(m_journalHeight, height))
        return;
    m_journalHeight = height;
    emit heightChanged();
}

QString FeedJournalCardModel::expandButtonText() const
{
    return m_homeVm->HideButton() ? localized(QStringLiteral("showless"))
                                  : localized(QStringLiteral("readMore"));
}

void FeedJournalCardModel::toggleExpanded()
{
    MainTabSelector::shared().selectMainTab(MainTabBarItem::myJournal);
    m_homeVm->setExpanded(!m_homeVm->expanded());
    m_homeVm->setShowView(!m_homeVm->showView());
    m_homeVm->setHideButton(!m_homeVm->HideButton());
}

// ---------------------------------------------------------------------------------------------
// UserBadgeCardModel

QString BadgeDetails::line() const
{
    const QString name = typeName.value_or(QString());
    if (typeLabel && !typeLabel->isEmpty())
        return *typeLabel + QStringLiteral(": ") + name;
    return name;
}

UserBadgeCardModel::UserBadgeCardModel(QObject *parent) : QObject(parent) {}

void UserBadgeCardModel::setHomefeedData(const FeedData &item)
{
    m_item = item;
    emit cardChanged();
}

void UserBadgeCardModel::setHomefeedDataValue(const QVariant &value)
{
    setHomefeedData(itemFrom(value));
}

std::optional<BadgeDetails> UserBadgeCardModel::details(const FeedData &item)
{
    if (!item.data || !item.data->badgeId)
        return std::nullopt;
    const DataClass &data = *item.data;
    switch (*data.badgeId) {
    case UserBadgeTypeFeed::one:
        return BadgeDetails{QStringLiteral("welcomeBadge"), QString(),
                            localized(QStringLiteral("singnUpMsg1")) + QLatin1Char('\n') +
                                localized(QStringLiteral("singnUpMsg2"))};
    case UserBadgeTypeFeed::four:
    case UserBadgeTypeFeed::five:
        return BadgeDetails{QStringLiteral("congratulations1"), QString(),
                            localized(QStringLiteral("streakMsg"))};
    case UserBadgeTypeFeed::two:
    case UserBadgeTypeFeed::three:
    case UserBadgeTypeFeed::six:
    case UserBadgeTypeFeed::seven:
    case UserBadgeTypeFeed::eight:
        break;
    }
    return BadgeDetails{QStringLiteral("congratulations1"), data.typeLabel, data.typeName};
}

QUrl UserBadgeCardModel::imageUrl() const
{
    return webUrl(payloadOf(m_item).imageUrl).value_or(QUrl());
}

QString UserBadgeCardModel::badgeName() const
{
    return textOf(payloadOf(m_item).name);
}

QString UserBadgeCardModel::badgeTitle() const
{
    const std::optional<BadgeDetails> shown = details(m_item);
    return shown ? localized(shown->badgeTitle) : QString();
}

QString UserBadgeCardModel::badgeLine() const
{
    const std::optional<BadgeDetails> shown = details(m_item);
    return shown ? shown->line() : QString();
}

QString UserBadgeCardModel::dateText() const
{
    return FeedTexts::feedDateUpdated(m_item);
}

// ---------------------------------------------------------------------------------------------
// KnowledgeAreaBadgeModel

KnowledgeAreaBadgeModel::KnowledgeAreaBadgeModel(QObject *parent) : QObject(parent) {}

void KnowledgeAreaBadgeModel::setKnowledgeData(const FeedData &item)
{
    m_item = item;
    emit cardChanged();
}

void KnowledgeAreaBadgeModel::setKnowledgeDataValue(const QVariant &value)
{
    setKnowledgeData(itemFrom(value));
}

QString KnowledgeAreaBadgeModel::sentence(const FeedData &item)
{
    const DataClass &data = payloadOf(item);
    const auto bold = [](const std::optional<QString> &name) {
        return QStringLiteral("<b>") + textOf(name).toHtmlEscaped() + QStringLiteral("</b>");
    };
    // One sentence with its three names, so that each language orders them as it must; the names are
    // the learner's data and are escaped before they go into the rich text.
    //: The knowledge-area card: %1 the previous level, %2 the new level, %3 the knowledge area.
    //% "You’ve moved from %1 to %2 in %3"
    const QString pattern = qtTrId("knowledgeAreaLevelMoved").toHtmlEscaped();
    return pattern.arg(bold(data.prevKnowledgeAreaLevelName), bold(data.newKnowledgeAreaLevelName),
                       textOf(data.knowledgeAreaName).toHtmlEscaped());
}

QString KnowledgeAreaBadgeModel::plainSentence(const FeedData &item)
{
    const DataClass &data = payloadOf(item);
    return qtTrId("knowledgeAreaLevelMoved")
        .arg(textOf(data.prevKnowledgeAreaLevelName), textOf(data.newKnowledgeAreaLevelName),
             textOf(data.knowledgeAreaName));
}

QString KnowledgeAreaBadgeModel::dateText() const
{
    return FeedTexts::feedDateUpdated(m_item);
}
