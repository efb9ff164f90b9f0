#include "app/ProgramScreens.h"
#include "announcement/AnnouncementPages.h"
#include "assign/AssignPages.h"

#include "achievements/AchievementsPages.h"
#include "assessment/TestPages.h"
#include "assignment/AssignmentPages.h"
#include "book/BookPages.h"
#include "browse/BrowsePages.h"
#include "course/CoursePages.h"
#include "event/EventPages.h"
#include "feedback/FeedbackPages.h"
#include "filter/FilterPages.h"
#include "home/HomePages.h"
#include "ilt/IltPages.h"
#include "journal/JournalPages.h"
#include "learningpath/LearningPathPages.h"
#include "player/PlayerPages.h"
#include "profile/ProfilePages.h"
#include "search/SearchPages.h"
#include "shell/LinkLanding.h"
#include "shell/ScreenRegistry.h"
#include "snippet/SnippetPages.h"
#include "todo/TodoPages.h"
#include "topic/TopicPages.h"
#include "viewers/ContentPages.h"
#include "viewers/ViewerPages.h"

void registerProgramScreens(ScreenRegistry &screens)
{
    PlayerPages::registerSessionPage(screens);
    PlayerPages::registerPlayer(screens);
    TestPages::registerTestIntro(screens);
    TestPages::registerTestInterface(screens);
    CoursePages::registerEntry(screens);
    IltPages::registerEntry(screens);
    BrowsePages::registerSearchScreens(screens);
    BrowsePages::registerTab(screens);
    TodoPages::registerMainScreen(screens);
    TodoPages::registerFilterScreens(screens);
    TodoPages::registerActivityDetail(screens);
    TodoPages::registerEventAndSnippetDetails(screens);
    TodoPages::registerEditEntries(screens);
    TodoPages::registerFormScreens(screens);
    ContentPages::registerContentsPage(screens);
    ViewerPages::registerVideoPage(screens);
    FeedbackPages::registerAttendance(screens);
    FeedbackPages::registerDiscussions(screens);
    FeedbackPages::registerFeedback(screens);
    AssignmentPages::registerAssignmentPage(screens);
    BookPages::registerBookScreen(screens);
    LearningPathPages::registerPathScreens(screens);
    EventPages::registerEventScreens(screens);
    FilterPages::registerCourseFilter(screens);
    FilterPages::registerEventAndSnippetFilters(screens);
    FilterPages::registerFilterHosts(screens);
    AchievementsPages::registerAchievementScreens(screens);
    ProfilePages::registerProfileScreens(screens);
    JournalPages::registerJournalScreens(screens);
    TopicPages::registerTopicPage(screens);
    SnippetPages::registerSnippetScreens(screens);
    HomePages::registerMainScreen(screens);
    SearchPages::registerGlobalSearch(screens);
    AnnouncementPages::registerAnnouncementScreens(screens);
    AssignPages::registerAssignSheets(screens);
    LinkLanding::registerScreen(screens);
}
