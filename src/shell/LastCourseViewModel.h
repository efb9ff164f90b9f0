#pragma once

#include "course/CourseDetail.h"
#include "course/Secondary.h"
#include "player/PlayerPages.h"
#include "player/PlayerRoutes.h"
#include "shell/HostChecks.h"
#include "shell/LastCourse.h"
#include "ui/ViewState.h"

#include <QObject>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The offer to resume the course visited last, and the opening of a course at a given unit and item
// (the resume page's "continue", and the to-do screens). One per root; the root installs it as the
// host's resume check while it lives.
//
// The page is offered at most once per launch. "Continue" loads the course, finds the unit and item
// visited last and asks for the player there: with the unit where the item was found and the course's
// own completion. No data from either request means no page and no player, never a sign-out; only a
// refusal that survived the token refresh signs out.
class LastCourseViewModel : public QObject, public ResumeCheck {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root view model makes the resume check")
    Q_PROPERTY(ViewStateCase::Case viewState READ viewStateCase NOTIFY viewStateChanged)
    Q_PROPERTY(ViewStateCase::Case viewState1 READ viewState1Case NOTIFY viewState1Changed)
    // Why the course could not be opened, translated; empty unless the detail request failed. The
    // continue button tries again.
    Q_PROPERTY(QString detailFailureText READ detailFailureText NOTIFY viewState1Changed)
    Q_PROPERTY(bool showOverlay READ showOverlay WRITE setShowOverlay NOTIFY showOverlayChanged)
    Q_PROPERTY(bool showContainerView READ showContainerView NOTIFY showContainerViewChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool isCourseCompleted READ isCourseCompleted WRITE setIsCourseCompleted NOTIFY
                   isCourseCompletedChanged)
    // The page may show: wanted, and the course is known not to be archived. The host adds its own
    // condition (the share composer is not opening).
    Q_PROPERTY(bool pageOffered READ pageOffered NOTIFY pageOfferedChanged)
    Q_PROPERTY(QString courseName READ courseName NOTIFY lastCourseChanged)
    // The welcome: "Welcome back," over the stored user's first name and "!"; without a name, one
    // line that reads well alone and an empty second line.
    Q_PROPERTY(QString welcomeTitle READ welcomeTitle NOTIFY lastCourseChanged)
    Q_PROPERTY(QString welcomeName READ welcomeName NOTIFY lastCourseChanged)
    // "You were learning" and the course name in quotation marks, the name in bold (styled text, the
    // name escaped).
    Q_PROPERTY(QString learningLine READ learningLine NOTIFY lastCourseChanged)
    Q_PROPERTY(int primaryIndex READ primaryIndex NOTIFY positionChanged)
    Q_PROPERTY(int secondaryIndex READ secondaryIndex NOTIFY positionChanged)

public:
    explicit LastCourseViewModel(QObject *parent = nullptr);
    ~LastCourseViewModel() override;

    const ViewState<LastCourse> &viewState() const { return m_viewState; }
    ViewStateCase::Case viewStateCase() const { return m_viewState.kind(); }
    const ViewState<CourseDetail> &viewState1() const { return m_viewState1; }
    ViewStateCase::Case viewState1Case() const { return m_viewState1.kind(); }
    QString detailFailureText() const;
    bool showOverlay() const { return m_showOverlay; }
    void setShowOverlay(bool show);
    bool showContainerView() const { return m_showContainerView; }
    bool isLoading() const { return m_isLoading; }
    bool isCourseCompleted() const { return m_isCourseCompleted; }
    void setIsCourseCompleted(bool completed);
    bool pageOffered() const;
    QString courseName() const;
    QString welcomeTitle() const;
    QString welcomeName() const;
    QString learningLine() const;

    // None until a reply or a screen sets them.
    const std::optional<LastCourse> &lastCourse() const { return m_lastCourse; }
    const std::optional<CourseDetail> &courseDetail() const { return m_courseDetail; }
    const std::optional<PrimaryDetail> &primaryDetail() const { return m_primaryDetail; }
    int primaryIndex() const { return m_primaryIndex; }
    int secondaryIndex() const { return m_secondaryIndex; }

    // Asks the server for the course visited last.
    void checkLastCourseVisited(MainViewModel &mainViewModel) override;
    // Keeps a reply and offers the page when it is the first one of this launch, names a course and
    // no push is waiting.
    void handleResult(const std::optional<LastCourse> &lastCourse);
    // Loads the course named by the last course; sends nothing without a course id.
    Q_INVOKABLE void getLastCourseDetail();
    // Keeps the detail and finds the item visited last; the player is asked for when it is there.
    void handleData(const CourseDetail &courseDetail);
    // The to-do screens: open this course at this unit and item.
    Q_INVOKABLE void openCourse(qint64 courseId, qint64 primaryId, qint64 secondaryId);

    // Shows this course on the page as if it had come (tours and screen tests); offers nothing.
    void showLastCourse(const LastCourse &lastCourse);

    // Where the player starts: the unit and the course, the position within them and the values the
    // player starts from. The page opens it through PlayerScreens.container.
    Q_INVOKABLE PlayerRoutes::PlayerStart playerStart() const;
    // PlayerRoutes::openContainer's arguments at playerStart().
    QVariantMap playerArguments() const;
    // The player went away (its back control): it closes the page as well.
    Q_INVOKABLE void playerClosed();

signals:
    void viewStateChanged();
    void viewState1Changed();
    void showOverlayChanged();
    void showContainerViewChanged();
    void isLoadingChanged();
    void isCourseCompletedChanged();
    void pageOfferedChanged();
    void lastCourseChanged();
    void positionChanged();

private:
    void setViewState(ViewState<LastCourse> state);
    void setViewState1(ViewState<CourseDetail> state);
    void setShowContainerView(bool show);
    void setIsLoading(bool loading);

    ViewState<LastCourse> m_viewState;
    ViewState<CourseDetail> m_viewState1;
    bool m_showOverlay = false;
    bool m_showContainerView = false;
    bool m_isLoading = false;
    bool m_isCourseCompleted = false;
    // The course came, but the item asked for is not in it.
    bool m_itemMissing = false;
    // The course has no item at all to continue at.
    bool m_nothingToOpen = false;
    std::optional<LastCourse> m_lastCourse;
    std::optional<CourseDetail> m_courseDetail;
    std::optional<PrimaryDetail> m_primaryDetail;
    int m_primaryIndex = 0;
    int m_secondaryIndex = 0;
};
