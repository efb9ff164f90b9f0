#pragma once

#include "base/TourRegistry.h"

// Every step the app ships, in the order they are taken: each area's steps, gathered here at the top
// where every area is in reach.
const TourRegistry &standardTour();

// The steps of the app area.
void addAppTourSteps(TourRegistry &registry);
// Names that look like markup on the cards that show a server's names.
void addHostileNamesTourSteps(TourRegistry &registry);
// The steps of the auth area.
void addAuthTourSteps(TourRegistry &registry);
// The UI-kit gallery.
void addUiTourSteps(TourRegistry &registry);
// The top bars of pushed screens and the progress bar.
void addShellScreenTopBarTourSteps(TourRegistry &registry);
// The signed-out screens.
void addSignInTourSteps(TourRegistry &registry);
// The chip inputs and chip rows of the shared controls.
void addChipControlsTourSteps(TourRegistry &registry);
// The option sheets and the growing text field of the shared controls.
void addControlSheetsTourSteps(TourRegistry &registry);
// The picture viewer and the content toasts.
void addMediaTourSteps(TourRegistry &registry);
// The web pages shown by address (plain, SCORM, landscape) and the video page on its test adapter.
void addWebPageTourSteps(TourRegistry &registry);
// The signed-in host and the shell's screens.
void addShellTourSteps(TourRegistry &registry);
// The host's panels, sheets, a toast and each alert.
void addHostPanelsTourSteps(TourRegistry &registry);
// The host landing on a link of each kind.
void addLinkLandingTourSteps(TourRegistry &registry);
// The bottom tab bar of the signed-in area.
void addShellTabTourSteps(TourRegistry &registry);
// The main top bar of the home, journal and to-do tabs.
void addShellTopBarTourSteps(TourRegistry &registry);
// The course player.
void addPlayerTourSteps(TourRegistry &registry);
// The unit list with its notices and sections, the about tab and the small course views.
void addCourseLearnTourSteps(TourRegistry &registry);
// The course player's drip-lock page, scrubbing banner and session page.
void addPlayerPageTourSteps(TourRegistry &registry);
// The test pages: the intro, the question screen (timed graded, guided, the error toast), the summary
// and the result pages.
void addTestTourSteps(TourRegistry &registry);
// The question screen's and the result pages' share of the test pages' steps.
void addTestInterfaceTourSteps(TourRegistry &registry);
// The toast, the update prompt and the resume page.
void addHostChecksTourSteps(TourRegistry &registry);
// The course cards, the course list in each state and the course search screens.
void addBrowseTourSteps(TourRegistry &registry);
// The course entry, the course before and after enrolment, and the capture cover.
void addCourseTourSteps(TourRegistry &registry);
// The learn-item viewers: the video players and pages, the content, document and slide pages.
void addViewersTourSteps(TourRegistry &registry);
// The content item page (every kind, and locked), the picture, audio and link materials, the slides
// and SCORM cards and pages.
void addContentTourSteps(TourRegistry &registry);
// The filter sheets' checklist, tag chips and text field.
void addFilterTourSteps(TourRegistry &registry);
// The session check-in with each of its pages, and the discussion screens.
void addFeedbackTourSteps(TourRegistry &registry);
// The course player's assignment page: its header, banners, submission cards and attachment rows.
void addAssignmentTourSteps(TourRegistry &registry);
// The book screen: the about page, a unit cover, an item of every material kind, the units sheet,
// the state pages and the video card.
void addBookTourSteps(TourRegistry &registry);
// The home feed's cards: course, journal, badge and knowledge area (src/home/).
void addHomeTourSteps(TourRegistry &registry);
void addEventTourSteps(TourRegistry &registry);
// The journal tab in each state, its cards (short, long, expanded, confidential, without author, each
// footer) and the linked to-dos panel in each state.
void addJournalTourSteps(TourRegistry &registry);
// The topic page: each tab (stood in for), both headers followed and not, the option sheet with three,
// two and one entries, the report sheet and each toast.
void addTopicTourSteps(TourRegistry &registry);
// The to-do tab: the All tab in each state, the add overlay, the cards of each kind, the badges and
// headers.
void addTodoTourSteps(TourRegistry &registry);
// The activity to-do's detail: the screen's states, each action area, the reopen sheet and calendar,
// the completion overlay, the attachments and their previews (part of the to-do tab's steps).
void addActivityDetailTourSteps(TourRegistry &registry);
// The event and snippet to-dos' screens in each state, the event's panel registered, unregistered, past
// and closed, a snippet with pictures and two videos, and the host's edit sheets (part of the to-do
// tab's steps).
void addTodoEventSnippetTourSteps(TourRegistry &registry);
// The to-do forms: the activity form adding and editing, its red fields, suggestions, priority list and
// calendar; the course form's drop-down in each state, its toast and edit mode; the add menu closed and
// open; the host's edit sheets with their forms filled (part of the to-do tab's steps).
void addTodoFormTourSteps(TourRegistry &registry);
// The instructor-led course entry in each state, the detail before enrolment, its cards and banners.
void addIltTourSteps(TourRegistry &registry);
// The learning path: the preview, the enrolled page tab by tab, the locks, the certificate, the
// status pages and a failed load.
void addLearningPathTourSteps(TourRegistry &registry);
// The snippet video players: the area of each source and the message, and the
// snippet's file player with its bar, paused and playing, and failing.
void addSnippetTourSteps(TourRegistry &registry);
// The post composer's pieces: the text input in both modes, the picture preview and the video-link
// panel.
void addComposerTourSteps(TourRegistry &registry);
// The course completion page, the certificate download choice and LinkedIn's sign-in sheet.
void addAchievementsTourSteps(TourRegistry &registry);
// The learner's profile.
void addProfileTourSteps(TourRegistry &registry);
// The global search bar: empty, with a text, and over its results (on a stand-in of its screen).
void addSearchTourSteps(TourRegistry &registry);
// The announcement list's tabs, the details with their media, the picture viewer and the home card.
void addAnnouncementTourSteps(TourRegistry &registry);
void addAssignTourSteps(TourRegistry &registry);
