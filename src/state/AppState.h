#pragma once

#include "announcement/AnnouncementsCatagories.h"
#include "base/MainTabBarItem.h"
#include "browse/BrowseCourseCategory.h"
#include "course/Course.h"
#include "ilt/ILTCourses.h"
#include "todo/MyToDoTypeSelecter.h"
#include "todo/TodoData.h"
#include "topic/TopicLandingSelector.h"

#include <QObject>
#include <QString>

#include <optional>

// Process-wide navigation state: where a screen opened from a push or a copied link leads, which a
// freshly built root reads. The API host, its port and the edition's path form live on the API
// endpoint; the properties here of the same names forward to it.
class AppState : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString baseURL READ baseURL WRITE setBaseURL NOTIFY baseURLChanged)
    Q_PROPERTY(bool isBrantholmStandalone READ isBrantholmStandalone WRITE setIsBrantholmStandalone NOTIFY
                   isBrantholmStandaloneChanged)
    Q_PROPERTY(bool fromCopyLink READ fromCopyLink WRITE setFromCopyLink NOTIFY fromCopyLinkChanged)
    Q_PROPERTY(bool loginChanged READ loginChanged WRITE setLoginChanged NOTIFY loginChangedChanged)
    Q_PROPERTY(bool appLaunched READ appLaunched WRITE setAppLaunched NOTIFY appLaunchedChanged)
    Q_PROPERTY(
        bool accountSwitched READ accountSwitched WRITE setAccountSwitched NOTIFY accountSwitchedChanged)
    Q_PROPERTY(bool isQuorvexLoginView READ isQuorvexLoginView WRITE setIsQuorvexLoginView NOTIFY
                   isQuorvexLoginViewChanged)

public:
    static AppState &shared();
    // Tests install their own; nullptr puts the process's own back.
    static void setShared(AppState *state);

    explicit AppState(QObject *parent = nullptr);

    // The API host alone: no scheme, port or path.
    QString baseURL() const;
    void setBaseURL(const QString &host);

    // The API port; absent means the scheme's default.
    std::optional<int> apiPort() const;
    // The API host with its port when one is set: "host" or "host:port".
    QString apiAuthority() const;
    void setApiPort(std::optional<int> port);

    bool isBrantholmStandalone() const;
    void setIsBrantholmStandalone(bool standalone);

    // Inverted by every sign-in and sign-out, so that screens watching it reload.
    bool loginChanged() const { return m_loginChanged; }
    void setLoginChanged(bool changed);
    void toggleLoginChanged() { setLoginChanged(!m_loginChanged); }

    // The edition's default API host.
    static QString defaultHost();

    // The course target of a pending push or link.
    const std::optional<Course> &course() const { return m_course; }
    void setCourse(const std::optional<Course> &course);
    // The kind of the pending push ("course_assigned").
    const std::optional<QString> &fromPush() const { return m_fromPush; }
    void setFromPush(const std::optional<QString> &kind);
    // The current screen was opened from a copied link.
    bool fromCopyLink() const { return m_fromCopyLink; }
    void setFromCopyLink(bool fromCopyLink);
    // The tab a freshly built root opens on.
    const std::optional<MainTabBarItem> &selectedTab() const { return m_selectedTab; }
    void setSelectedTab(const std::optional<MainTabBarItem> &tab);
    // The category the Browse tab shows.
    const std::optional<BrowseCourseCategory> &selectedBrowseTab() const { return m_selectedBrowseTab; }
    void setSelectedBrowseTab(const std::optional<BrowseCourseCategory> &category);
    // The tab the announcement screen opens on.
    const std::optional<AnnouncementsCatagories> &selectedAnnouncement() const
    {
        return m_selectedAnnouncement;
    }
    void setSelectedAnnouncement(const std::optional<AnnouncementsCatagories> &tab);

    // Set at the end of launch; the resume-last-course offer reads it once and clears it.
    bool appLaunched() const { return m_appLaunched; }
    void setAppLaunched(bool launched);
    // Inverted by the account switch; the course list and learning-path screens listen.
    bool accountSwitched() const { return m_accountSwitched; }
    void setAccountSwitched(bool switched);
    void toggleAccountSwitched() { setAccountSwitched(!m_accountSwitched); }
    // The signed-out root shows the partner's sign-in screen instead of the password one.
    bool isQuorvexLoginView() const { return m_isQuorvexLoginView; }
    void setIsQuorvexLoginView(bool quorvex);

    // A running count of enrolment changes, counted only while it holds a value.
    const std::optional<int> &enrolledCount() const { return m_enrolledCount; }
    void setEnrolledCount(const std::optional<int> &count);
    // The to-do tab to open on; absent means "all".
    const std::optional<MyToDoTypeSelecter> &selectedToDoTab() const { return m_selectedToDoTab; }
    void setSelectedToDoTab(const std::optional<MyToDoTypeSelecter> &tab);
    // The topic page's tab to open on.
    const std::optional<TopicLandingSelector> &selectedTopicLandingTab() const
    {
        return m_selectedTopicLandingTab;
    }
    void setSelectedTopicLandingTab(const std::optional<TopicLandingSelector> &tab);
    // Pending targets of a push, link or error page; one is pending at a time and each reader
    // clears its own.
    const std::optional<TodoData> &todoEvent() const { return m_todoEvent; }
    void setTodoEvent(const std::optional<TodoData> &todo);
    std::optional<qint64> learningPathId() const { return m_learningPathId; }
    void setLearningPathId(std::optional<qint64> id);
    std::optional<qint64> announcementId() const { return m_announcementId; }
    void setAnnouncementId(std::optional<qint64> id);
    std::optional<qint64> activityId() const { return m_activityId; }
    void setActivityId(std::optional<qint64> id);
    const std::optional<ILTCourses> &iltCourses() const { return m_iltCourses; }
    void setIltCourses(const std::optional<ILTCourses> &course);

signals:
    void baseURLChanged();
    void apiPortChanged();
    void isBrantholmStandaloneChanged();
    void courseChanged();
    void fromPushChanged();
    void fromCopyLinkChanged();
    void selectedTabChanged();
    void selectedBrowseTabChanged();
    void selectedAnnouncementChanged();
    void loginChangedChanged();
    void appLaunchedChanged();
    void accountSwitchedChanged();
    void isQuorvexLoginViewChanged();
    void learningPathIdChanged();
    void announcementIdChanged();
    void activityIdChanged();
    void enrolledCountChanged();
    void selectedToDoTabChanged();
    void selectedTopicLandingTabChanged();
    void todoEventChanged();
    void iltCoursesChanged();

private:
    std::optional<Course> m_course;
    std::optional<QString> m_fromPush;
    bool m_fromCopyLink = false;
    std::optional<MainTabBarItem> m_selectedTab;
    std::optional<BrowseCourseCategory> m_selectedBrowseTab;
    std::optional<AnnouncementsCatagories> m_selectedAnnouncement;
    bool m_loginChanged = false;
    bool m_appLaunched = false;
    bool m_accountSwitched = false;
    bool m_isQuorvexLoginView = false;
    std::optional<int> m_enrolledCount;
    std::optional<MyToDoTypeSelecter> m_selectedToDoTab;
    std::optional<TopicLandingSelector> m_selectedTopicLandingTab;
    std::optional<TodoData> m_todoEvent;
    std::optional<qint64> m_learningPathId;
    std::optional<qint64> m_announcementId;
    std::optional<qint64> m_activityId;
    std::optional<ILTCourses> m_iltCourses;
};
