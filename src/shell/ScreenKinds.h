#pragma once

#include <QObject>
#include <QString>

// The screens that the signed-in host and the screens of later areas reach through the screen
// registry. A kind is named after the screen type it stands for, in lowerCamelCase without a trailing
// "View"; its name is the enumerator's own name, so no caller types the text. Each area registers the
// kinds it builds; a kind nobody has registered shows the plain unregistered-screen page.
namespace ScreenKinds {
Q_NAMESPACE

enum class ScreenKind {
    // The tab screens, one per bottom tab.
    homeMain,
    myTodoMain,
    allCourses,
    journalMain,
    // The destinations of the host's pending targets.
    selfPacedMain,
    announcementsDatailsMain,
    todoEventDetailMain,
    learningPathEnrolledMain,
    todoActivityDetailMain,
    iltMain,
    // The landing of a pending universal or share link.
    linkLanding,
    // The announcement list (all and unread).
    announcementsMain,
    // Pushed by the main top bar's picture: the learner's profile.
    profileContent,
    // The profile's editor, pushed by the identity card's edit button, and the leaderboard, pushed by
    // the profile's rank rows.
    editProfile,
    leaderBoard,
    // The course search embedded in the main top bar on the to-do tab.
    allCoursesSearch,
    // The to-do tab's search header, and its content: the to-do search field with the filter button,
    // whose filterTapped() signal is its action.
    myTodoSearch,
    todoSearchViewWithFilter,
    // The to-do tab's floating add button with its menu and forms, the completed to-dos of every kind
    // (the All tab while the status filter is "completed"), and a snippet to-do's detail.
    todoPopUpButton,
    todoFilterAll,
    todoSnippetDetailMain,
    // The course player's page of a session item (a scheduled class, online or in a venue).
    session,
    // The course player, opened on an item of a course (the resume page, the to-do screens).
    container,
    // The destinations of a link, by the kind of content it names (the course, instructor-led course
    // and announcement links land on the screens above).
    eventPreview,
    universalSnippet,
    learningPathData,
    booksDetailsMain,
    // A learning path shown only in its un-enrolled form; nothing opens it yet.
    learningPathUnEnrolledMain,
    attendanceMain,
    // The topic page of one tag, opened from a tag chip.
    topicLandingMainContent,
    // The topic page's six tabs: the summary of every kind, then one per kind.
    topicLandingAllMain,
    topicLandingSnippetMain,
    topicLandingEventMain,
    topicLandingCourseMain,
    topicLandingLearningPathMain,
    topicLandingBookMain,
    // The contents of the host's panels and sheets: the to-do sort panel, the filter and journal
    // to-do sheets, the to-do edit sheets and the assignment sheets.
    upcomingTodoSort,
    todoFilter,
    journalTodoListingMain,
    todoEidtCourse,
    todoEidtActivity,
    // The to-do forms: the activity form (the activity detail's and the host's edit sheets) and the
    // course form (the host's edit sheet); the to-do forms register them.
    addActivity,
    addCourse,
    assignSnippetMain,
    assignEventMain,
    assignCourseMain,
    // The pages the course player shows: an item of kind content, test or assignment, the question
    // screen it pushes for a test attempt, the course completion page and the feedback intro.
    contents,
    testIntro,
    test,
    testInterface,
    courseCompletion,
    feedBackShare,
    // The course feedback flow, which the intro and the enrolled course screens push.
    feedBackShareMain,
    // The achievements tab of an enrolled course.
    achievements,
    // The video material page, which the book reader and the to-do attachment preview open.
    videoWrapper,
    // The document viewer's certificate overlays: the choice between picture and PDF, and LinkedIn's
    // sign-in.
    downloadAlert,
    linkedInLogin,
    // The discussion list, which only the tour and tests open.
    discussionList,
    // The detail of an instructor-led course the learner is enrolled in, which the course's entry
    // shows (`iltMain`).
    iltCourseDetailsEnrolled,
    // The Browse tab's instructor-led category, and the home feed's card of an instructor-led course.
    iltCourse,
    iltFeedCard,
    // The Browse tab's events category, and the home feed's event card (placed by the feed at run time).
    eventMain,
    event,
    // The Browse tab's learning-path category, and the home feed's learning-path card (placed by the
    // feed at run time).
    learningPathMain,
    learningPathFeedCard,
    // The Browse tab's book category, and the home feed's book card (placed by the feed at run time).
    browseBookMain,
    booksFeedCard,
    // The completed to-dos of one kind, which a kind tab of the to-do screen shows while the status
    // filter is "completed".
    todoActivityFilter,
    todoCoursesFilter,
    todoEventsFilter,
    todoSnippetsFilter,
    todoSessionsFilter,
    todoAssignmentsFilter,
    // Every badge kind and the certificate summary, which the profile's achievements card opens.
    allAchievements,
    // The Browse header's filter sheets: the course-like lists' (courses, instructor-led courses,
    // learning paths, books), the snippets' and the events'. Each takes the list its Apply drives.
    courseFilterMain,
    snippetFilterMain,
    eventFilterMain,
    // The course filter sheet itself, which the Browse host and the topic page's course, learning-path
    // and book tabs open; it takes the list its Apply drives.
    courseFilter,
    // The home feed's card of an announcement (placed by the feed at run time), the post composer the
    // Home tab's add-post button opens in its sheet, and the global search the Home tab pushes.
    announcementHomeCard,
    homePlusButton,
    globalSearchMain,
    // The event and snippet filter sheets themselves, which the Browse hosts and the topic page's events
    // and snippets tabs open; each takes the list its Apply drives.
    eventFilter,
    snippetFilter,
    // The older profile screen with its tabs, which no screen of the app opens (the tour and tests do).
    profile,
};
Q_ENUM_NS(ScreenKind)

// The kind's name ("homeMain").
QString name(ScreenKind kind);

} // namespace ScreenKinds

using ScreenKinds::ScreenKind;
