#include "learningpath/LearningPathBrowseRules.h"

#include "api/AppSettings.h"
#include "base/Clock.h"
#include "base/CopyLinkHost.h"
#include "base/LocalizationManager.h"
#include "base/SettingsStore.h"
#include "base/ZvUserDefault.h"
#include "filter/FilterKeys.h"
#include "home/FeedTexts.h"
#include "learningpath/BrowseLearningPathViewModel.h"
#include "learningpath/LearningPathRoutes.h"
#include "state/AppState.h"

#include <QTimer>

#include <memory>

namespace {

// The texts the cards look up by a computed key.
[[maybe_unused]] const char *const cardTextKeys[] = {
    //% "Yet to start"
    QT_TRID_NOOP("yetToStart"),
    //% "In progress"
    QT_TRID_NOOP("lpInprogres"),
    //% "Completed"
    QT_TRID_NOOP("completed"),
    //% "Course"
    QT_TRID_NOOP("lpCourse"),
    //% "Courses"
    QT_TRID_NOOP("lpCourseCounts"),
    //% "Activity"
    QT_TRID_NOOP("learningActivity"),
    //% "Activities"
    QT_TRID_NOOP("lpActivities"),
    //% "New learning path in a topic you follow"
    QT_TRID_NOOP("newLpSubscription"),
    //% "New learning path published"
    QT_TRID_NOOP("newLearningPathPublish"),
    //% "You have been enrolled in a learning path"
    QT_TRID_NOOP("learningPathEnrollment"),
    //% "Learning path due soon"
    QT_TRID_NOOP("learningPathDueReminder"),
};

SettingsStore &storeOf(SettingsStore *store)
{
    return store ? *store : SettingsStore::standard();
}

QString countText(qint64 count, const char *one, const char *many)
{
    return QString::number(count) + QLatin1Char(' ') + localized(QString::fromLatin1(count > 1 ? many : one));
}

} // namespace

QString PathCounts::text() const
{
    QStringList parts;
    if (showsCourse)
        parts.append(course);
    if (showsAmpersand)
        parts.append(QStringLiteral("&"));
    if (showsActivity)
        parts.append(activity);
    return parts.join(QLatin1Char(' '));
}

QVariantMap PathCounts::toMap() const
{
    return {{QStringLiteral("showsCourse"), showsCourse},
            {QStringLiteral("course"), course},
            {QStringLiteral("showsAmpersand"), showsAmpersand},
            {QStringLiteral("showsActivity"), showsActivity},
            {QStringLiteral("activity"), activity},
            {QStringLiteral("text"), text()}};
}

// ---- the browse card

LearningPathCardRules::Status LearningPathCardRules::statusFor(const std::optional<BrowseLearningData> &row)
{
    if (!row || !row->progress)
        return row && row->newStatus ? Status::newIndicator : Status::none;
    switch (*row->progress) {
    case 1:
        return Status::inProgress;
    case 2:
        return Status::completed;
    case 3:
        return Status::overdue;
    default:
        return Status::yetToStart;
    }
}

QString LearningPathCardRules::statusKey(Status status)
{
    switch (status) {
    case Status::yetToStart:
        return QStringLiteral("yetToStart");
    case Status::inProgress:
        return QStringLiteral("lpInprogres");
    case Status::completed:
        return QStringLiteral("completed");
    case Status::overdue:
    case Status::newIndicator:
    case Status::none:
        break;
    }
    return QString();
}

QString LearningPathCardRules::statusIcon(Status status)
{
    switch (status) {
    case Status::yetToStart:
        return QStringLiteral("yetToStart");
    case Status::inProgress:
        return QStringLiteral("inProgress");
    case Status::completed:
        return QStringLiteral("completedStatus");
    case Status::overdue:
    case Status::newIndicator:
    case Status::none:
        break;
    }
    return QString();
}

QString LearningPathCardRules::statusColor(Status status)
{
    switch (status) {
    case Status::yetToStart:
        return QStringLiteral("priorityHigh");
    case Status::inProgress:
        return QStringLiteral("priorityMedium");
    case Status::completed:
        return QStringLiteral("success");
    case Status::overdue:
    case Status::newIndicator:
    case Status::none:
        break;
    }
    return QString();
}

PathCounts LearningPathCardRules::countsFor(std::optional<qint64> courses, std::optional<qint64> activities)
{
    PathCounts counts;
    const qint64 courseCount = courses.value_or(0);
    counts.showsCourse = !courses || *courses != 0;
    counts.course = countText(courseCount, "lpCourse", "lpCourseCounts");
    const qint64 activityCount = activities.value_or(0);
    counts.showsActivity = activityCount >= 1;
    counts.activity = countText(activityCount, "learningActivity", "lpActivities");
    counts.showsAmpersand = counts.showsCourse && counts.showsActivity;
    return counts;
}

PathCounts LearningPathCardRules::countsFor(const std::optional<BrowseLearningData> &row)
{
    if (!row || !row->itemsCount)
        return countsFor(std::nullopt, std::nullopt);
    return countsFor(row->itemsCount->course, row->itemsCount->activity);
}

QString LearningPathCardRules::levelText(const std::optional<BrowseLearningData> &row)
{
    if (!row || !row->learningPathLevel || !row->learningPathLevel->name)
        return QString();
    return jsonRawValue(*row->learningPathLevel->name);
}

std::optional<ScreenOpen> LearningPathCardRules::openFor(const std::optional<BrowseLearningData> &row,
                                                         bool *deleted)
{
    if (deleted)
        *deleted = false;
    if (!row || !row->isEnrolled)
        return std::nullopt;
    if (row->id.value_or(0) <= 0) {
        if (deleted)
            *deleted = true;
        return std::nullopt;
    }
    return LearningPathRoutes::openEnrolledMain(*row->id, *row->isEnrolled);
}

QVariantMap LearningPathCardRules::optionValues(qint64 learningPathId)
{
    return {
        {QStringLiteral("snipID"), learningPathId}, {QStringLiteral("type"), QStringLiteral("learningPath")},
        {QStringLiteral("hideReport"), true},       {QStringLiteral("hideAssignAsTodo"), true},
        {QStringLiteral("isEvent"), false},         {QStringLiteral("isCourse"), false},
        {QStringLiteral("isSnippet"), false}};
}

bool LearningPathCardRules::showsDeletedPage(const QString &copyLinkHost, SettingsStore *store)
{
    return CopyLinkHost::isForeign(copyLinkHost, store);
}

QStringList LearningPathCardRules::textKeys()
{
    return {QStringLiteral("yetToStart"),
            QStringLiteral("lpInprogres"),
            QStringLiteral("completed"),
            QStringLiteral("lpCourse"),
            QStringLiteral("lpCourseCounts"),
            QStringLiteral("learningActivity"),
            QStringLiteral("lpActivities"),
            QStringLiteral("newLpSubscription"),
            QStringLiteral("newLearningPathPublish"),
            QStringLiteral("learningPathEnrollment"),
            QStringLiteral("learningPathDueReminder")};
}

// ---- the feed card

bool LearningPathFeedRules::isLearningPathKind(const std::optional<HomeFeedCatagory> &kind)
{
    return kind == HomeFeedCatagory::new_learning_path_publish ||
           kind == HomeFeedCatagory::learning_path_enrollment ||
           kind == HomeFeedCatagory::learning_path_due_date_reminder;
}

QString LearningPathFeedRules::headingKey(const FeedData &item)
{
    if (item.isSubscribed.value_or(false))
        return QStringLiteral("newLpSubscription");
    if (item.type == HomeFeedCatagory::new_learning_path_publish)
        return QStringLiteral("newLearningPathPublish");
    if (item.type == HomeFeedCatagory::learning_path_enrollment)
        return QStringLiteral("learningPathEnrollment");
    if (item.type == HomeFeedCatagory::learning_path_due_date_reminder)
        return QStringLiteral("learningPathDueReminder");
    return QString();
}

bool LearningPathFeedRules::showsDueDate(const FeedData &item)
{
    return item.type == HomeFeedCatagory::learning_path_due_date_reminder;
}

bool LearningPathFeedRules::showsNewTag(const FeedData &item)
{
    return item.type == HomeFeedCatagory::new_learning_path_publish;
}

bool LearningPathFeedRules::showsFooter(const FeedData &item)
{
    return !showsDueDate(item);
}

PathCounts LearningPathFeedRules::countsFor(const FeedData &item)
{
    if (!item.data)
        return LearningPathCardRules::countsFor(std::nullopt, std::nullopt);
    PathCounts counts =
        LearningPathCardRules::countsFor(item.data->courseCount, item.data->learningActivityCount);
    return counts;
}

QString LearningPathFeedRules::levelText(const FeedData &item)
{
    return item.data ? item.data->learningPathLevel.value_or(QString()) : QString();
}

QString LearningPathFeedRules::name(const FeedData &item)
{
    return item.data ? item.data->learningPathName.value_or(QString()) : QString();
}

std::optional<ScreenOpen> LearningPathFeedRules::openFor(const FeedData &item)
{
    const qint64 id = item.data ? item.data->learningPathId.value_or(0) : 0;
    if (id <= 0)
        return std::nullopt;
    return LearningPathRoutes::openData(id);
}

QVariantMap LearningPathFeedRules::optionValues(const FeedData &item)
{
    return LearningPathCardRules::optionValues(item.data ? item.data->learningPathId.value_or(0) : 0);
}

// ---- the Browse category

QStringList LearningPathMainRules::otherBrowseFilterKeys()
{
    return {FilterKeys::selectedBookTags(),          FilterKeys::selectedBookCategory(),
            FilterKeys::selectedBooklevel(),         FilterKeys::selectedCourselevel(),
            FilterKeys::selectedCourseTags(),        FilterKeys::selectedCourseCategory(),
            FilterKeys::selectedILTCourseCategory(), FilterKeys::selectedILTCourseTags(),
            FilterKeys::selectedILTCourselevel(),    FilterKeys::selectedSnippetFilterUser(),
            FilterKeys::selectedSnippetTags(),       FilterKeys::selectedEventIsMadatory(),
            FilterKeys::selectedEventType(),         FilterKeys::selectedEventTags()};
}

QString LearningPathMainRules::pageFor(ViewStateCase::Case state, std::optional<int> statusCode, bool hasRows)
{
    if (state == ViewStateCase::failureWithStatusCode && statusCode == 404)
        return QStringLiteral("deleted");
    return PagedListBase::pageFor(state, hasRows);
}

LearningPathMainRules::LearningPathMainRules(QObject *parent)
    : LearningPathMainRules(AppSettings::shared().appType(), nullptr, nullptr, parent)
{
}

LearningPathMainRules::LearningPathMainRules(AppType appType, SettingsStore *store, Clock *clock,
                                             QObject *parent)
    : QObject(parent), m_appType(appType), m_store(store), m_clock(clock)
{
}

void LearningPathMainRules::setViewModel(BrowseLearningPathViewModel *viewModel)
{
    if (m_viewModel == viewModel)
        return;
    if (m_viewModel)
        disconnect(m_viewModel, nullptr, this, nullptr);
    m_viewModel = viewModel;
    if (m_viewModel) {
        // A refresh whose first page failed ends too: the completion runs only after a page is handled.
        connect(m_viewModel, &BrowseLearningPathViewModel::viewStateChanged, this, [this] {
            if (!m_viewModel)
                return;
            emit pageChanged();
            const ViewStateCase::Case state = m_viewModel->viewStateCase();
            if (state == ViewStateCase::failure || state == ViewStateCase::failureWithStatusCode)
                setRefreshing(false);
        });
    }
    emit viewModelChanged();
    emit pageChanged();
}

void LearningPathMainRules::copyAppliedFlag()
{
    const bool applied =
        ZvUserDefault<bool>(false, FilterKeys::isBrowseLearningPathFilterApplied(), m_store).wrappedValue();
    m_viewModel->setIsfilter(applied);
    m_viewModel->setFromMainView(applied);
}

void LearningPathMainRules::appear()
{
    if (!m_viewModel)
        return;
    copyAppliedFlag();
    SettingsStore &store = storeOf(m_store);
    for (const QString &key : otherBrowseFilterKeys())
        store.remove(key);
    // The first page is asked for after the current screen update.
    QPointer<BrowseLearningPathViewModel> list(m_viewModel);
    QTimer::singleShot(0, m_viewModel.data(), [list] {
        if (list)
            list->fetchData();
    });
    // Only changes reload: the flag's value now is what the reload above already loads for.
    if (!m_switches)
        m_switches = connect(&AppState::shared(), &AppState::accountSwitchedChanged, this,
                             &LearningPathMainRules::accountSwitched);
}

void LearningPathMainRules::accountSwitched()
{
    if (!m_viewModel || !reloadsAfterAccountSwitch(m_appType))
        return;
    Clock &clock = m_clock ? *m_clock : Clock::shared();
    // The wait belongs to the list, which outlives the screen; the reload supersedes any page in flight.
    QPointer<BrowseLearningPathViewModel> list(m_viewModel);
    SettingsStore *store = m_store;
    clock.singleShot(accountSwitchDelayMs, m_viewModel.data(), [list, store] {
        if (!list)
            return;
        const bool applied =
            ZvUserDefault<bool>(false, FilterKeys::isBrowseLearningPathFilterApplied(), store).wrappedValue();
        list->setIsfilter(applied);
        list->setFromMainView(applied);
        list->searchLearningPath();
    });
}

void LearningPathMainRules::reloadSignal()
{
    if (!m_viewModel)
        return;
    copyAppliedFlag();
    m_viewModel->refreshData([] {});
}

void LearningPathMainRules::refresh()
{
    if (!m_viewModel || m_refreshing)
        return;
    setRefreshing(true);
    // Told once: the completion stays with the list for its later pages, and this screen may be gone.
    auto pending = std::make_shared<bool>(true);
    QPointer<LearningPathMainRules> self(this);
    m_viewModel->refreshData([pending, self] {
        if (!*pending || !self)
            return;
        *pending = false;
        self->setRefreshing(false);
    });
}

void LearningPathMainRules::rowShown(int index)
{
    if (!m_viewModel)
        return;
    const int count = int(m_viewModel->browseLearningPathData().size());
    if (count <= 0 || index != count - 1 || m_viewModel->viewStateCase() == ViewStateCase::loading)
        return;
    if (m_viewModel->isfilter())
        m_viewModel->fetchMoreFilterLearningPath();
    else
        m_viewModel->fetchMoreData();
}

QString LearningPathMainRules::page() const
{
    if (!m_viewModel)
        return QStringLiteral("loading");
    return pageFor(m_viewModel->viewStateCase(), m_viewModel->viewState().statusCode(),
                   m_viewModel->hasRows());
}

void LearningPathMainRules::setRefreshing(bool refreshing)
{
    if (m_refreshing == refreshing)
        return;
    m_refreshing = refreshing;
    emit refreshingChanged();
}
