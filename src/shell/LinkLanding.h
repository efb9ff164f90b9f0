#pragma once

#include "app/MainViewModel.h"
#include "app/UniversalLinkNavigation.h"
#include "course/CourseDetailViewModel.h"
#include "shell/HostState.h"
#include "shell/ScreenKinds.h"
#include "shell/ScreenRegistry.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The landing of a universal or share link: which content a link names (its kind and id), which
// platform it came from, and the share links the app composes for copying. The signed-in host shows
// the landing (the registered link-landing kind) in place of its tabs while a link is pending; the
// landing shows the destination screen of the link's kind through the screen registry. A link that
// came from another platform's web site than the learner's own shows the destination's deleted-content
// page; a link that names no kind is dropped and the tabs come back.
class LinkLanding : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UniversalLinkNavigation *linkNavigation READ linkNavigation WRITE setLinkNavigation NOTIFY
                   linkNavigationChanged)
    Q_PROPERTY(HostState *hostState READ hostState WRITE setHostState NOTIFY hostStateChanged)
    Q_PROPERTY(CourseDetailViewModel *courseViewModel READ courseViewModel WRITE setCourseViewModel NOTIFY
                   courseViewModelChanged)
    Q_PROPERTY(
        MainViewModel *mainViewModel READ mainViewModel WRITE setMainViewModel NOTIFY mainViewModelChanged)
    // The destination's kind (a ScreenKinds value); -1 while nothing is to be shown.
    Q_PROPERTY(int kind READ kind NOTIFY landingChanged)
    // The link's id as text, for the unregistered-screen page.
    Q_PROPERTY(QString identifier READ identifier NOTIFY landingChanged)
    // What the destination is handed, by name.
    Q_PROPERTY(QVariantMap arguments READ arguments NOTIFY landingChanged)
    // The deleted-content page shown in place of the destination (a ContentUnavailablePage kind), or
    // -1: the link came from this learner's platform, or the kind takes no copy-link host.
    Q_PROPERTY(int unavailablePage READ unavailablePage NOTIFY landingChanged)

public:
    // The query keys that carry a content id, in order.
    static QStringList standardKeys();

    // The kind a link's path names ("event", "snippet", "iltCourse", "preview", "learningPath",
    // "books", "attendance", "announcement"), or the empty text. A course-feedback path takes its
    // course type from the query's "courseType" and then sets `*isFromFeedBack` to true.
    static QString extractNavigationType(const QString &param, const QString &query,
                                         bool *isFromFeedBack = nullptr);
    // The decimal number right after the leftmost of "key=" in the query, the key starting a word;
    // 0 when there is none or it does not read as a 64-bit number of the digits 0 to 9.
    static qint64 extractNavigationID(const QString &from, const QStringList &keys);
    // The scheme, host and port of the first web link in the text, followed by "/brantholm"; the
    // empty text when the text holds no link.
    static QString extractCopyLinkHost(const QString &copyUrl);
    // The share link of an item: the learner's web site ("BaseUrl"), the kind's prefix and the id;
    // the empty text without a stored web site or for a kind that has no share link. Every copy link
    // is made here; its callers copy nothing for the empty text.
    static QString copyLinkBaseUrl(qint64 id, const QString &type);
    // Whether two web addresses name the same server: host and port, any path aside.
    static bool sameWebHost(const QString &a, const QString &b);
    // Whether a copy-link host names another platform than the learner's stored web site; an empty
    // copy-link host names none.
    static bool isForeignCopyLinkHost(const QString &copyLinkHost);

    // Whether a session-attendance link may check the learner in: its base (scheme, host and port) is
    // https and names the learner's stored web site ("BaseUrl"), compared as sameWebHost() does. False
    // without a stored web site.
    static bool isOwnAttendanceLink(const QString &base);
    // The session id of an attendance link: the query's "id" item, read with QUrlQuery; 0 when there is
    // none or it is not a number of the digits 0 to 9.
    static qint64 attendanceId(const QString &query);

    // What the landing shows for a link.
    struct Destination {
        ScreenKind kind = ScreenKind::linkLanding;
        qint64 id = 0;
        QVariantMap arguments;
        // A ContentUnavailablePage kind, or -1.
        int unavailablePage = -1;
    };
    // The destination of a link (path, query and base as the link holder keeps them); absent when
    // the path names no kind. Sets `*isFromFeedBack` as extractNavigationType() does.
    static std::optional<Destination> destination(const QString &path, const QString &query,
                                                  const QString &base, bool *isFromFeedBack = nullptr);

    // Registers the landing's screen as the host's link-landing kind.
    static void registerScreen(ScreenRegistry &registry);
    // The arguments the link-landing kind takes: the link holder, the host's state and the course and
    // main view models the landing hands on (the host lends them all).
    static ScreenArguments screenArguments();

    explicit LinkLanding(QObject *parent = nullptr);

    UniversalLinkNavigation *linkNavigation() const { return m_linkNavigation; }
    void setLinkNavigation(UniversalLinkNavigation *linkNavigation);
    HostState *hostState() const { return m_hostState; }
    void setHostState(HostState *hostState);
    CourseDetailViewModel *courseViewModel() const { return m_courseViewModel; }
    void setCourseViewModel(CourseDetailViewModel *courseViewModel);
    MainViewModel *mainViewModel() const { return m_mainViewModel; }
    void setMainViewModel(MainViewModel *mainViewModel);

    int kind() const { return m_kind; }
    QString identifier() const { return m_identifier; }
    QVariantMap arguments() const { return m_arguments; }
    int unavailablePage() const { return m_unavailablePage; }

signals:
    void linkNavigationChanged();
    void hostStateChanged();
    void courseViewModelChanged();
    void mainViewModelChanged();
    void landingChanged();

private:
    void update();

    QPointer<UniversalLinkNavigation> m_linkNavigation;
    QPointer<HostState> m_hostState;
    QPointer<CourseDetailViewModel> m_courseViewModel;
    QPointer<MainViewModel> m_mainViewModel;
    int m_kind = -1;
    QString m_identifier;
    QVariantMap m_arguments;
    int m_unavailablePage = -1;
};

// The shell's typed openers, offered to the screens: each gives the arguments of its kind.
class ShellScreens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ShellScreens(QObject *parent = nullptr) : QObject(parent) {}

    // ShellRoutes::openLanding's arguments.
    Q_INVOKABLE static QVariantMap linkLanding(UniversalLinkNavigation *linkNavigation, HostState *hostState,
                                               CourseDetailViewModel *courseViewModel,
                                               MainViewModel *mainViewModel);
};
