#pragma once

#include "api/ServiceError.h"
#include "course/CourseCompletion.h"
#include "course/CourseDetail.h"
#include "course/Secondary.h"
#include "player/PlayerKinds.h"
#include "player/TimeTrackerManager.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>
#include <utility>

// What the player offers on a test item: start a first attempt, continue the one left open, take the
// test again, or nothing (locked, or no attempt left).
struct TestControlKind {
    enum Kind { none, start, continueAttempt, retake };
};

// The course player's state: the course's units with the ones loaded so far, the current item and
// where it sits, the item's page, the reports of visits and completions, and the test controls.
//
// Walking: next() and previous() move one item, across units, loading a unit the first time it is
// reached. Next on an open content item not yet completed reports its completion first and moves on
// only when the server accepted it (after asking the learner to confirm when the server wants that);
// the completion opens the following item under content dripping. One move, completion or unit load
// at a time: a second one while the first is out does nothing. A reply that no longer answers the
// current unit or item is dropped. Items are found again by id after every reply.
//
// An item becoming current is reported to the server (when it is open) and to the learning-time
// tracker, the item left being untracked first. Whether it is locked is decided each time, however it
// became current.
//
// The bindings an opener lends (isUnitCompleted, latestUnitIndex) are initial values; the player
// keeps its own copy and announces every write, so a constant binding of the opener loses nothing.
class ContainerViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen that opens the player makes its view model")

    Q_PROPERTY(bool hasSecondary READ hasSecondary NOTIFY secondaryChanged)
    // Ids and seconds as numbers for the screens (the QML tools have no 64-bit integer type).
    Q_PROPERTY(double secondaryId READ secondaryIdNumber NOTIFY secondaryChanged)
    // The current item itself, for the pages that take it (a Secondary; empty without one).
    Q_PROPERTY(QVariant secondaryValue READ secondaryValue NOTIFY secondaryChanged)
    // Dripping knows an open item to go to (the drip lock page's button).
    Q_PROPERTY(bool hasOpenItem READ hasOpenItem NOTIFY secondaryChanged)
    Q_PROPERTY(QString secondaryName READ secondaryName NOTIFY secondaryChanged)
    Q_PROPERTY(QString secondaryType READ secondaryType NOTIFY secondaryChanged)
    Q_PROPERTY(bool isSecondaryLocked READ isSecondaryLocked NOTIFY secondaryChanged)
    Q_PROPERTY(bool isSecondaryCompleted READ isSecondaryCompleted NOTIFY secondaryChanged)
    // The registry kind of the current item's page (a ScreenKinds value), -1 without an item.
    Q_PROPERTY(int pageKind READ pageKind NOTIFY secondaryChanged)
    // The PageType of the current item's page; it changes with the item, in the same notification, so
    // that a page is built once per item.
    Q_PROPERTY(int selectedPage READ selectedPageValue NOTIFY secondaryChanged)
    Q_PROPERTY(qint64 mainIndex READ mainIndex NOTIFY mainIndexChanged)
    Q_PROPERTY(qint64 index READ index NOTIFY indexChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool isLastUnit READ isLastUnit NOTIFY isLastUnitChanged)
    Q_PROPERTY(bool isEndOfUnit READ isEndOfUnit NOTIFY isEndOfUnitChanged)
    Q_PROPERTY(bool canGoPrevious READ canGoPrevious NOTIFY secondaryChanged)
    Q_PROPERTY(bool canGoNext READ canGoNext NOTIFY secondaryChanged)
    // Next does something: it moves, completes the current item or shows the completion page.
    Q_PROPERTY(bool canMoveOn READ canMoveOn NOTIFY secondaryChanged)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY isBusyChanged)
    // The last unit load failed: why, translated (empty otherwise); retryUnit() sends it again.
    Q_PROPERTY(QString unitLoadFailure READ unitLoadFailure NOTIFY unitLoadFailureChanged)
    Q_PROPERTY(bool isUnitCompleted READ isUnitCompleted NOTIFY isUnitCompletedChanged)
    Q_PROPERTY(int latestUnitIndex READ latestUnitIndex NOTIFY latestUnitIndexChanged)
    Q_PROPERTY(bool hasCourseCompletion READ hasCourseCompletion NOTIFY courseCompletionChanged)
    Q_PROPERTY(bool isCourseCompleted READ isCourseCompleted NOTIFY courseCompletionChanged)
    // The player was opened from an instructor-led course: its tests are never locked.
    Q_PROPERTY(bool isFromILT READ isFromILT WRITE setIsFromILT NOTIFY secondaryChanged)
    // The text key of the test control offered on the current item; empty for none.
    Q_PROPERTY(QString testControlKey READ testControlKey NOTIFY secondaryChanged)
    Q_PROPERTY(double timeRemaning READ timeRemaningNumber NOTIFY secondaryChanged)
    // The feedback intro's own flag: set by others' showFeedBackScreen sends, never by the player's.
    Q_PROPERTY(bool isFeedBackScreenShown READ isFeedBackScreenShown NOTIFY isFeedBackScreenShownChanged)
    // The course has a feedback form the learner has not answered yet.
    Q_PROPERTY(bool offersFeedback READ offersFeedback CONSTANT)
    Q_PROPERTY(TimeTrackerManager *timeTrackerManager READ timeTrackerManager WRITE setTimeTrackerManager
                   NOTIFY timeTrackerManagerChanged)
    Q_PROPERTY(double courseId READ courseIdNumber CONSTANT)
    // The id of the current item's unit; 0 before a unit is loaded.
    Q_PROPERTY(double primaryId READ primaryIdNumber NOTIFY mainIndexChanged)
    Q_PROPERTY(QString courseName READ courseName CONSTANT)

public:
    // One unit of the course and its items once loaded.
    using Unit = std::pair<Primary, std::optional<PrimaryDetail>>;

    // Positioned on the item at `secondaryIndex` of the unit at `primaryIndex`, with `primaryDetail`
    // as that unit's items when given. The least-open values are the drip position; absent, the player
    // finds it with the dripping handler. `isDetailActive` is kept only as the opener's value: the
    // player never takes false for closed.
    ContainerViewModel(std::optional<PrimaryDetail> primaryDetail, CourseDetail coursDetail,
                       qint64 secondaryIndex, qint64 primaryIndex, bool isDetailActive = true,
                       bool isUnitCompleted = false, int latestUnitIndex = -1,
                       std::optional<int> leastOpenPrimaryIndex = std::nullopt,
                       std::optional<qint64> leastOpenPrimaryId = std::nullopt,
                       std::optional<int> leastOpenSecondaryIndex = std::nullopt, QObject *parent = nullptr);
    ~ContainerViewModel() override;

    // The course structure with each item's completion and open flags; changed in place.
    CourseDetail courseDetail;

    const QList<Unit> &datasource() const { return m_datasource; }
    const std::optional<Secondary> &secondary() const { return m_secondary; }
    const std::optional<CourseCompletion> &courseCompletion() const { return m_courseCompletion; }
    bool isDetailActive() const { return m_isDetailActive; }

    bool hasSecondary() const { return m_secondary.has_value(); }
    qint64 secondaryId() const { return m_secondary ? m_secondary->structureSecondaryId : 0; }
    double secondaryIdNumber() const { return double(secondaryId()); }
    double timeRemaningNumber() const { return double(timeRemaning()); }
    double courseIdNumber() const { return double(courseId()); }
    double primaryIdNumber() const;
    QVariant secondaryValue() const;
    bool hasOpenItem() const { return m_leastOpen.has_value(); }
    QString secondaryName() const;
    QString secondaryType() const;
    bool isSecondaryLocked() const;
    bool isSecondaryCompleted() const;
    int pageKind() const;
    PageType selectedPage() const { return m_selectedPage; }
    int selectedPageValue() const { return int(m_selectedPage); }
    qint64 mainIndex() const { return m_mainIndex; }
    qint64 index() const { return m_index; }
    bool isLoading() const { return m_isLoading; }
    bool isLastUnit() const { return m_isLastUnit; }
    bool isEndOfUnit() const { return m_isEndOfUnit; }
    bool canGoPrevious() const;
    bool canGoNext() const;
    bool canMoveOn() const;
    bool isBusy() const { return m_unitInFlight || m_completionInFlight; }
    QString unitLoadFailure() const { return m_unitLoadFailure; }
    bool isUnitCompleted() const { return m_isUnitCompleted; }
    int latestUnitIndex() const { return m_latestUnitIndex; }
    // A completion record the server sent: the starting sample record never counts, so that it is
    // never shown.
    bool hasCourseCompletion() const { return m_courseCompletionReceived; }
    bool isCourseCompleted() const;
    // The current item's control: locked exactly when its test intro shows it locked.
    TestControlKind::Kind testControl() const;
    bool isFromILT() const { return m_isFromILT; }
    void setIsFromILT(bool value);
    QString testControlKey() const;
    qint64 timeRemaning() const;
    bool isFeedBackScreenShown() const { return m_isFeedBackScreenShown; }
    bool offersFeedback() const
    {
        return courseDetail.hasFeedback && courseDetail.feedbackId.value_or(0) > 0 &&
               !courseDetail.hasFeedbackBeenSubmitted;
    }
    qint64 courseId() const { return courseDetail.id; }
    QString courseName() const { return courseDetail.name; }

    // The drip position the player uses: (unit index, unit id, item index); absent when none is known.
    struct LeastOpen {
        int primaryIndex = 0;
        qint64 primaryId = 0;
        int secondaryIndex = 0;
        bool operator==(const LeastOpen &) const = default;
    };
    const std::optional<LeastOpen> &leastOpen() const { return m_leastOpen; }

    // The page kind of an item's type: content → content, test → assessment, assignment →
    // assignment, section → session.
    static PageType pageType(SecondaryType type);
    // What the player offers on a test item; none for another kind or a locked one. The one-argument
    // form takes the item's own open flag for the lock; the player passes the test intro's verdict.
    static TestControlKind::Kind testControl(const Secondary &secondary);
    static TestControlKind::Kind testControl(const Secondary &secondary, bool isUnlocked);
    // The attempt left open (the first one not submitted), if any.
    static std::optional<AttemptedTest> openAttempt(const Test &test);
    // The seconds for the question screen: the open attempt's time spent (0 for a new attempt); for a
    // timed test the limit less that, never below 0.
    static qint64 timeRemaning(const Test &test);

    // Where the page of kind `pageType` (a PageType) lies beside the selected one: -1, 0 or 1.
    Q_INVOKABLE int offsetFor(int pageType) const;

    // Moves one item forward (see the class comment).
    Q_INVOKABLE void next();
    // Moves one item back, to the previous unit's last item from a unit's first.
    Q_INVOKABLE void previous();
    // Back to the first item of the current unit.
    Q_INVOKABLE void resetIndex();
    // To the first item of the unit at `primaryIndex`, loading it when needed.
    Q_INVOKABLE void jumpToUnit(int primaryIndex);
    // To the item dripping leaves open (the drip lock's button).
    Q_INVOKABLE void jumpToOpenItem();
    // Loads the unit at `primaryIndex` and makes its item at `secondaryIndex` current (its open flags
    // taken from the course detail). A second load while one is out does nothing.
    Q_INVOKABLE void fetchNextPrimary(int primaryIndex, int secondaryIndex = 0);
    // Sends the unit load that failed last again.
    Q_INVOKABLE void retryUnit();

    // Reports the visit of an item (see the source for the table of failures).
    Q_INVOKABLE void markCourseVisit(qint64 id, bool isCompleted);
    // Reports the completion of an item; `isCompletionConfirmed` once the learner confirmed.
    Q_INVOKABLE void markCourseCompletion(qint64 id, bool isCompletionConfirmed = false);
    // The learner's answer to completionConfirmationRequested.
    Q_INVOKABLE void confirmCompletion(bool confirmed);
    // Reloads the current test item's attempts.
    Q_INVOKABLE void refreshMyAttempts();
    // The question screen was closed (submitted, saved for later, timed out or left): a test item's
    // attempts are fetched again, so that its intro lists the attempt just made.
    Q_INVOKABLE void questionScreenClosed();
    // The test control on the current item, through the player's test engine (a TestStarter; any
    // other object is passed over).
    Q_INVOKABLE void startTest(QObject *testEngine);

    // Asks others (the test pages) for the feedback invitation; the player's own flag stays.
    Q_INVOKABLE void sendShowFeedBackScreen(bool value);
    // The completion page and the feedback intro: shows or hides the player's feedback intro.
    Q_INVOKABLE void requestFeedBackScreen(bool value);
    // The completion page when it closes.
    Q_INVOKABLE void setIsUnitCompleted(bool value);

    // The back control: notes that the course list must not reload and asks the opener to close.
    Q_INVOKABLE void close();

    // What a page that applies refreshed item data writes (the test intro after an attempt refresh):
    // the loading flag, the current item, and the copy of an item in a loaded unit's list. The last
    // changes nothing and answers false when the unit is not loaded or either position is outside.
    void setIsLoading(bool loading) { setLoading(loading); }
    void setCurrentItem(const Secondary &item);
    bool replaceLoadedItem(qint64 mainIndex, qint64 index, const Secondary &item);

    // The learning-time tracker told of the current item (TimeTrackerManager::shared() unless set);
    // null tracks nothing.
    TimeTrackerManager *timeTrackerManager() const;
    void setTimeTrackerManager(TimeTrackerManager *tracker);

signals:
    void secondaryChanged();
    void mainIndexChanged();
    void indexChanged();
    void isLoadingChanged();
    void isLastUnitChanged();
    void isEndOfUnitChanged();
    void isBusyChanged();
    void unitLoadFailureChanged();
    void isUnitCompletedChanged();
    void latestUnitIndexChanged();
    void courseCompletionChanged();
    void isFeedBackScreenShownChanged();
    void timeTrackerManagerChanged();

    void attemptStatusChanged(const Secondary &secondary);
    void CourseVisitReturnCall(const CourseCompletion &completion);
    void showFeedBackScreen(bool value);
    void passTheError(const QString &message);
    // The server wants the learner to confirm the completion of item `id`.
    void completionConfirmationRequested(qint64 id);
    // The course is completed: the player shows its completion page.
    void showCompletionScreenRequested();
    // Previous or next made an item current: the page kind's "became current" hook runs.
    void becameCurrentByMove();
    // The player asks its opener to close it.
    void closeRequested();

private:
    struct Position {
        int mainIndex = 0;
        int index = 0;
    };
    enum class How { opened, next, previous, jumped };

    int unitCount() const { return int(m_datasource.size()); }
    int itemCount(int mainIndex) const;
    Secondary *itemAt(int mainIndex, int index);
    std::optional<Position> positionOf(qint64 secondaryId) const;
    std::optional<Position> stepForward() const;
    std::optional<Position> stepBack() const;
    std::optional<LeastOpen> dripPosition() const;

    // The unit at `mainIndex` is held but its item at `index` lacks what its page shows (a content
    // item without materials, as a course structure's copy may be) and the unit was never loaded.
    bool needsUnit(int mainIndex, int index) const;
    void goTo(int mainIndex, int index, How how);
    void select(int mainIndex, int index, How how);
    void advance();
    void sendPrimary(int primaryIndex, int secondaryIndex, How how);
    void applyCompletion(qint64 id, const CourseCompletion &completion);
    void syncLoadedUnits();
    void setLoading(bool loading);
    void setCompletionInFlight(bool inFlight);
    void setUnitInFlight(bool inFlight);
    void setLastUnit(bool value);
    void setEndOfUnit(bool value);
    void setCourseCompletion(std::optional<CourseCompletion> completion);
    void reportCurrent();
    void untrack();
    std::optional<Position> resolve(int mainIndex, int index) const;

    QList<Unit> m_datasource;
    std::optional<Secondary> m_secondary;
    std::optional<CourseCompletion> m_courseCompletion;
    std::optional<LeastOpen> m_leastOpen;
    PageType m_selectedPage = PageType::content;
    qint64 m_mainIndex = 0;
    qint64 m_index = 0;
    bool m_isDetailActive = true;
    bool m_isLoading = false;
    bool m_isLastUnit = false;
    bool m_isEndOfUnit = false;
    bool m_isUnitCompleted = false;
    int m_latestUnitIndex = -1;
    bool m_isFeedBackScreenShown = false;
    bool m_isFromILT = false;
    bool m_courseCompletionReceived = false;
    bool m_completionInFlight = false;
    bool m_unitInFlight = false;
    struct FailedLoad {
        int primaryIndex = 0;
        int secondaryIndex = 0;
        How how = How::opened;
    };
    std::optional<FailedLoad> m_failedLoad;
    QString m_unitLoadFailure;
    void setUnitLoadFailure(QString text);
    // The units loaded whole from the server (not copies from the course structure).
    QSet<qint64> m_loadedUnits;
    // The unit load that is current; a reply for any other is dropped.
    int m_unitGeneration = 0;
    // The item a completion waits for confirmation of.
    std::optional<qint64> m_pendingConfirmation;
    // The item the attempts request is out for.
    std::optional<qint64> m_attemptsFor;
    std::optional<qint64> m_trackedItem;
    QPointer<TimeTrackerManager> m_tracker;
    // Until a tracker is set, the process-wide one, reached only when an item is tracked.
    bool m_usesSharedTracker = true;
    int m_attemptsGeneration = 0;
    // Next waits for the completion it sent before it moves on.
    bool m_advanceAfterCompletion = false;
    // Set while the player itself sends showFeedBackScreen: its own flag ignores those.
    bool m_ownFeedBackSend = false;
};
