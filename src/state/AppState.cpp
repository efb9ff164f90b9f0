#include "state/AppState.h"

#include "api/ApiEndpoint.h"

namespace {

AppState *installedAppState = nullptr;

} // namespace

AppState &AppState::shared()
{
    static AppState *instance = new AppState;
    return installedAppState ? *installedAppState : *instance;
}

void AppState::setShared(AppState *state)
{
    installedAppState = state;
}

AppState::AppState(QObject *parent) : QObject(parent)
{
    const ApiEndpoint &endpoint = ApiEndpoint::shared();
    connect(&endpoint, &ApiEndpoint::hostChanged, this, &AppState::baseURLChanged);
    connect(&endpoint, &ApiEndpoint::portChanged, this, &AppState::apiPortChanged);
    connect(&endpoint, &ApiEndpoint::standaloneChanged, this, &AppState::isBrantholmStandaloneChanged);
}

QString AppState::defaultHost()
{
    return QStringLiteral(VELMORA_DEFAULT_API_HOST);
}

QString AppState::baseURL() const
{
    return ApiEndpoint::shared().host();
}

void AppState::setBaseURL(const QString &host)
{
    ApiEndpoint::shared().setHost(host);
}

std::optional<int> AppState::apiPort() const
{
    return ApiEndpoint::shared().port();
}

QString AppState::apiAuthority() const
{
    return ApiEndpoint::shared().authority();
}

void AppState::setApiPort(std::optional<int> port)
{
    ApiEndpoint::shared().setPort(port);
}

bool AppState::isBrantholmStandalone() const
{
    return ApiEndpoint::shared().isStandalone();
}

void AppState::setIsBrantholmStandalone(bool standalone)
{
    ApiEndpoint::shared().setStandalone(standalone);
}

void AppState::setCourse(const std::optional<Course> &course)
{
    // Courses are equal by id; a new target for the same course (fuller fields) must still land.
    if (course.has_value() == m_course.has_value() && (!course || course->hasSameFields(*m_course)))
        return;
    m_course = course;
    emit courseChanged();
}

void AppState::setFromPush(const std::optional<QString> &kind)
{
    if (kind == m_fromPush)
        return;
    m_fromPush = kind;
    emit fromPushChanged();
}

void AppState::setFromCopyLink(bool fromCopyLink)
{
    if (fromCopyLink == m_fromCopyLink)
        return;
    m_fromCopyLink = fromCopyLink;
    emit fromCopyLinkChanged();
}

void AppState::setSelectedTab(const std::optional<MainTabBarItem> &tab)
{
    if (tab == m_selectedTab)
        return;
    m_selectedTab = tab;
    emit selectedTabChanged();
}

void AppState::setSelectedBrowseTab(const std::optional<BrowseCourseCategory> &category)
{
    if (category == m_selectedBrowseTab)
        return;
    m_selectedBrowseTab = category;
    emit selectedBrowseTabChanged();
}

void AppState::setSelectedAnnouncement(const std::optional<AnnouncementsCatagories> &tab)
{
    if (tab == m_selectedAnnouncement)
        return;
    m_selectedAnnouncement = tab;
    emit selectedAnnouncementChanged();
}

void AppState::setLoginChanged(bool changed)
{
    if (changed == m_loginChanged)
        return;
    m_loginChanged = changed;
    emit loginChangedChanged();
}

void AppState::setTodoEvent(const std::optional<TodoData> &value)
{
    if (value == m_todoEvent)
        return;
    m_todoEvent = value;
    emit todoEventChanged();
}

void AppState::setLearningPathId(std::optional<qint64> value)
{
    if (value == m_learningPathId)
        return;
    m_learningPathId = value;
    emit learningPathIdChanged();
}

void AppState::setAnnouncementId(std::optional<qint64> value)
{
    if (value == m_announcementId)
        return;
    m_announcementId = value;
    emit announcementIdChanged();
}

void AppState::setActivityId(std::optional<qint64> value)
{
    if (value == m_activityId)
        return;
    m_activityId = value;
    emit activityIdChanged();
}

void AppState::setIltCourses(const std::optional<ILTCourses> &value)
{
    if (value == m_iltCourses)
        return;
    m_iltCourses = value;
    emit iltCoursesChanged();
}

void AppState::setAppLaunched(bool value)
{
    if (value == m_appLaunched)
        return;
    m_appLaunched = value;
    emit appLaunchedChanged();
}

void AppState::setAccountSwitched(bool value)
{
    if (value == m_accountSwitched)
        return;
    m_accountSwitched = value;
    emit accountSwitchedChanged();
}

void AppState::setIsQuorvexLoginView(bool value)
{
    if (value == m_isQuorvexLoginView)
        return;
    m_isQuorvexLoginView = value;
    emit isQuorvexLoginViewChanged();
}

void AppState::setEnrolledCount(const std::optional<int> &value)
{
    if (value == m_enrolledCount)
        return;
    m_enrolledCount = value;
    emit enrolledCountChanged();
}

void AppState::setSelectedToDoTab(const std::optional<MyToDoTypeSelecter> &value)
{
    if (value == m_selectedToDoTab)
        return;
    m_selectedToDoTab = value;
    emit selectedToDoTabChanged();
}

void AppState::setSelectedTopicLandingTab(const std::optional<TopicLandingSelector> &value)
{
    if (value == m_selectedTopicLandingTab)
        return;
    m_selectedTopicLandingTab = value;
    emit selectedTopicLandingTabChanged();
}
