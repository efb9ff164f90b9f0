#include "EventWait.h"
#include "TestHttpsServer.h"
#include "TestMain.h"

#include "announcement/AnnouncementQuery.h"
#include "announcement/UnreadAnnouncementQuery.h"
#include "api/API.h"
#include "api/AppSettings.h"
#include "assessment/ContinueTestSubmitQuery.h"
#include "assessment/TestSubmitQuery.h"
#include "auth/Credential.h"
#include "auth/ForgotPasswordCredential.h"
#include "auth/GoogleCredential.h"
#include "auth/MicrosoftAuthTokens.h"
#include "auth/OTPCredential.h"
#include "auth/PushQuery.h"
#include "auth/VerifyOTPCredential.h"
#include "base/Auth.h"
#include "base/MemorySecureStore.h"
#include "base/SettingsStore.h"
#include "book/BrowseBookQuery.h"
#include "course/CourseQuery.h"
#include "event/EventQuery.h"
#include "feedback/AttendanceQuery.h"
#include "feedback/FeedBackQuery.h"
#include "feedback/FeedbackPayload.h"
#include "home/homeFeedQuery.h"
#include "ilt/ILTCourseQuery.h"
#include "journal/JournalQuery.h"
#include "kit/HTTPError.h"
#include "kit/RequestRunner.h"
#include "learningpath/BrowseLearningPathQuery.h"
#include "localisation/LanguageUpdateQuery.h"
#include "player/SecondaryQuery.h"
#include "player/SeekVideoQuery.h"
#include "player/TimeTrackingQuery.h"
#include "profile/LeaderBoardQuery.h"
#include "profile/LinkedInShareQuery.h"
#include "profile/UpdateProfileQuery.h"
#include "search/GlobalSearchQuery.h"
#include "snippet/AddSnippetQuery.h"
#include "snippet/AssignEventQuery.h"
#include "snippet/AssignSnippetQuery.h"
#include "snippet/BrowseSnippetQuery.h"
#include "snippet/PostReportQuery.h"
#include "snippet/ReviewSnippetQuery.h"
#include "state/AppState.h"
#include "todo/TodoAddActivityQuery.h"
#include "todo/TodoAddCourseQuery.h"
#include "todo/TodoAssignCourseQuery.h"
#include "todo/TodoCourseQuery.h"
#include "todo/markAsCompleteTodoQuery.h"
#include "todo/reopenQuery.h"

#include <QJsonDocument>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// Which path prefix a case must use.
enum class Form { edition, bare, prefixed };
// What the route itself puts into the headers.
enum class RouteHeaders { storedUser, none, partner, accept };

struct Body {
    enum Kind { none, json, form } kind = none;
    QByteArray bytes;
};
const Body noBody;
Body json(const char *text)
{
    return {Body::json, QByteArray(text)};
}
Body form(const char *text)
{
    return {Body::form, QByteArray(text)};
}

// One row of the route table as the server must see it. Paths are written after "/api/mobile", as
// the bytes arrive; query items decoded, in any order.
struct Row {
    const char *name;
    std::function<API()> make;
    const char *method;
    const char *path;
    Form form;
    QList<QByteArray> query;
    Body body;
    RouteHeaders headers;
    bool validated;
};

constexpr Form edition = Form::edition;
constexpr Form bare = Form::bare;
constexpr Form prefixed = Form::prefixed;
constexpr RouteHeaders user = RouteHeaders::storedUser;
constexpr RouteHeaders none = RouteHeaders::none;
constexpr RouteHeaders partner = RouteHeaders::partner;
constexpr RouteHeaders accept = RouteHeaders::accept;
constexpr bool validated = true;
constexpr bool plain = false;
const QList<QByteArray> noQuery;

const char *const pushToken = "push-7";
const char *const userToken = "user-token-1";
const char *const partnerToken = "partner-token-9";

const GlobalSearchQuery searchQuery{QStringLiteral("python"), 1};
const TodoAddActivityQuery activity{QStringLiteral("todo_learning_activity"),
                                    QStringLiteral("Read"),
                                    QStringLiteral("Chapter 1"),
                                    true,
                                    2,
                                    QStringLiteral("2024-05-01"),
                                    QList<qint64>{6, 9},
                                    false};
const TodoAddActivityQuery sparseActivity{QStringLiteral("todo_learning_activity"),
                                          std::nullopt,
                                          QStringLiteral("Chapter 2"),
                                          false,
                                          3,
                                          std::nullopt,
                                          std::nullopt,
                                          false};

// clang-format off
const QList<Row> &table()
{
    static const QList<Row> rows = {
        {"checkForUpdate", [] { return API::checkForUpdate(Version{"ios", "57"}); },
         "GET", "/app-info", edition, {"platform=ios", "version_code=57"}, noBody, user, validated},
        {"login", [] { return API::login(Credential("learner@example.com", "p@ss word+1", pushToken, "ios")); },
         "POST", "/login", bare, noQuery,
         form("device_platform=ios&device_token=push-7&email=learner%40example.com&password=p%40ss%20word%2B1"),
         none, plain},
        {"quorvexLogin", [] { return API::quorvexLogin(PushQuery{pushToken, "ios"}); },
         "POST", "/validate-token", prefixed, noQuery,
         json(R"({"device_token": "push-7", "device_platform": "ios"})"), partner, validated},
        {"googleSignIn", [] { return API::googleSignIn(GoogleCredential{"id-tok", "ios", pushToken}); },
         "POST", "/google/authenticate", bare, noQuery, form("device=ios&device_token=push-7&id_token=id-tok"),
         none, plain},
        {"loginWithMicrosoft", [] { return API::loginWithMicrosoft(MicrosoftAuthTokens{"acc-tok", "id-tok"}); },
         "POST", "/azure/authorize", bare, noQuery, form("accessToken=acc-tok&idToken=id-tok"), none, plain},
        {"forgotPassword",
         [] { return API::forgotPassword(ForgotPasswordCredential("learner@example.com", pushToken, "ios")); },
         "POST", "/forgot-password", edition, noQuery,
         json(R"({"email": "learner@example.com", "device_token": "push-7", "device_platform": "ios"})"),
         accept, validated},
        {"selfEnroll", [] { return API::selfEnroll(11); },
         "PATCH", "/mentee-self-enrollment/course/11", edition, noQuery, noBody, user, validated},
        {"unEnroll", [] { return API::unEnroll(12); },
         "PATCH", "/mentee-self-unenrollment/course/12", edition, noQuery, noBody, user, validated},
        {"getCourses", [] { return API::getCourses(CourseQuery{CourseStatus::ongoing, "c++ basics", 2, 16}); },
         "GET", "/courses", edition, {"status=ongoing", "search=c++ basics", "page=2", "pageSize=16"}, noBody,
         user, validated},
        {"getCourses without search", [] { return API::getCourses(CourseQuery{CourseStatus::completed, std::nullopt, 1, 16}); },
         "GET", "/courses", edition, {"status=completed", "page=1", "pageSize=16"}, noBody, user, validated},
        {"getCourseDetail", [] { return API::getCourseDetail(13, CourseDetailQuery{5}); },
         "GET", "/courses/13", edition, {"primary_id=5"}, noBody, user, validated},
        {"getCourseDetail without unit", [] { return API::getCourseDetail(13, std::nullopt); },
         "GET", "/courses/13", edition, noQuery, noBody, user, validated},
        {"getCoursePrimary", [] { return API::getCoursePrimary(14, 15); },
         "GET", "/courses/14/primaries/15", edition, noQuery, noBody, user, validated},
        {"markCourseVisit", [] { return API::markCourseVisit(SecondaryQuery{21, true, false}); },
         "POST", "/visit/course-structure-secondary", edition, noQuery,
         json(R"({"structure_secondary_id": 21, "is_completed": true, "is_completion_confirmed": false})"),
         user, validated},
        {"markCourseCompletion", [] { return API::markCourseCompletion(22, SecondaryQuery{22, true, true}); },
         "POST", "/progress/course-structure-secondary/22", edition, noQuery,
         json(R"({"structure_secondary_id": 22, "is_completed": true, "is_completion_confirmed": true})"),
         user, validated},
        {"myBadges", [] { return API::myBadges(16); },
         "GET", "/badge/16", edition, noQuery, noBody, user, validated},
        {"myBadges with a negative id", [] { return API::myBadges(-5); },
         "GET", "/badge/-5", edition, noQuery, noBody, user, validated},
        // List values in query items travel as the kit's text form of the list.
        {"updateProfile", [] { return API::updateProfile(UpdateProfileQuery{"Data & AI", {3, 7}}); },
         "PATCH", "/user-profile/update", edition, {"description=Data & AI", "expertiseTags=(\n    3,\n    7\n)"},
         json(R"({"description": "Data & AI", "expertise_tags": [3, 7]})"), user, validated},
        {"updateProfile without description", [] { return API::updateProfile(UpdateProfileQuery{"", {}}); },
         "PATCH", "/user-profile/update", edition, {"description=", "expertiseTags=(\n)"},
         json(R"({"description": "", "expertise_tags": []})"), user, validated},
        {"videoSeekTime", [] { return API::videoSeekTime(17, SeekVideoQuery{"0:01:05", "0:00:30"}); },
         "POST", "/content-material/17/visit", edition, {"max_watched_time=0:01:05", "recent_watched_time=0:00:30"},
         noBody, user, validated},
        {"linkedInShare",
         [] { return API::linkedInShare(LinkedInShareQuery{"li-token", "access_token", 31, "I did it"}); },
         "POST", "/linkedin-share", edition, noQuery,
         json(R"({"code": "li-token", "access_type": "access_token", "certificate": 31, "text": "I did it"})"),
         user, validated},
        {"newTest", [] { return API::newTest(18); },
         "GET", "/tests/18/attend", edition, noQuery, noBody, user, validated},
        {"continueTest", [] { return API::continueTest(19); },
         "GET", "/tests/attempts/19/continue", edition, noQuery, noBody, user, validated},
        {"submitTest",
         [] { return API::submitTest(20, TestSubmitQuery{"00:12:00", true, {{1, {{11}}}, {2, {}}}}); },
         "POST", "/tests/20/submit", edition, noQuery,
         json(R"({"time_spent": "00:12:00", "is_submitted": true,
                  "questions": [{"id": 1, "options": [{"id": 11}]}, {"id": 2, "options": []}]})"),
         user, validated},
        {"submitTest without time spent",
         [] { return API::submitTest(20, TestSubmitQuery{std::nullopt, true, {{1, {}}}}); },
         "POST", "/tests/20/submit", edition, noQuery,
         json(R"({"is_submitted": true, "questions": [{"id": 1, "options": []}]})"), user, validated},
        {"submitTestSaveForLater",
         [] { return API::submitTestSaveForLater(21, ContinueTestSubmitQuery{"00:05:00", false, 99, {{3, {{31}}}}}); },
         "POST", "/tests/21/submit", edition, noQuery,
         json(R"({"time_spent": "00:05:00", "is_submitted": false, "attempt_id": 99,
                  "questions": [{"id": 3, "options": [{"id": 31}]}]})"),
         user, validated},
        {"submitTestSaveForLater for a new attempt",
         [] { return API::submitTestSaveForLater(21, ContinueTestSubmitQuery{std::nullopt, false, std::nullopt, {}}); },
         "POST", "/tests/21/submit", edition, noQuery, json(R"({"is_submitted": false, "questions": []})"), user,
         validated},
        {"myAttempts", [] { return API::myAttempts(22); },
         "GET", "/tests/22/attempts", edition, noQuery, noBody, user, validated},
        {"getJournals", [] { return API::getJournals(JournalQuery{3}); },
         "GET", "/learning-journal", edition, {"page=3"}, noBody, user, validated},
        {"getHomeFeed", [] { return API::getHomeFeed(homeFeedQuery{1, "created_at", "asc", std::nullopt, 10}); },
         "GET", "/users/learning-home-feed", edition, {"page=1", "orderBy=created_at", "order=asc", "pageSize=10"},
         noBody, user, validated},
        {"events", [] { return API::events(EventQuery{2, 16, "design"}); },
         "GET", "/browse-events", edition, {"page=2", "pageSize=16", "search=design"}, noBody, user, validated},
        {"eventPreview", [] { return API::eventPreview(26); },
         "GET", "/browse-events/26", edition, noQuery, noBody, user, validated},
        {"eventRegister", [] { return API::eventRegister(27); },
         "PATCH", "/event/27/registration", edition, noQuery, noBody, user, validated},
        {"eventUnRegister", [] { return API::eventUnRegister(28); },
         "POST", "/event/28/unregister", edition, noQuery, noBody, user, validated},
        {"reviewSnippet", [] { return API::reviewSnippet(29, ReviewSnippetQuery{true}); },
         "POST", "/learning-snippets/29/mark-as-helpful", edition, noQuery, json(R"({"is_liked": true})"), user,
         validated},
        {"browseSnippet", [] { return API::browseSnippet(BrowseSnippetQuery{2, 16, "team work"}); },
         "GET", "/learning-snippets", edition, {"page=2", "pageSize=16", "search=team work"}, noBody, user,
         validated},
        {"addSnippet", [] { return API::addSnippet(AddSnippetQuery{"My note", {"Safety first", "c++/ops"}, {8}, "https://video.example/v?id=1"}); },
         "POST", "/learning-snippets", edition, noQuery,
         form("content_video_url=https%3A//video.example/v?id%3D1&description=My%20note&restricted_group%5B%5D=8"
              "&tags%5B%5D=Safety%20first&tags%5B%5D=c%2B%2B/ops"),
         user, validated},
        {"postReport", [] { return API::postReport(32, PostReportQuery{"spam", "Looks like spam", "pending"}); },
         "POST", "/learning-snippets/32/report", edition, {"type=spam", "comment=Looks like spam", "status=pending"},
         json(R"({"type": "spam", "comment": "Looks like spam", "status": "pending"})"), user, validated},
        {"snippetDetail", [] { return API::snippetDetail(33); },
         "GET", "/learning-snippets/33/details", edition, noQuery, noBody, user, validated},
        {"todoDetails", [] { return API::todoDetails(34); },
         "GET", "/todo/34", edition, noQuery, noBody, user, validated},
        {"markAsCompleteTodo", [] { return API::markAsCompleteTodo(35, markAsCompleteTodoQuery{true}); },
         "PATCH", "/todo/35/status", edition, {"markAsDone=1"}, json(R"({"mark_as_done": true})"), user, validated},
        {"markAsCompleteTodo without state", [] { return API::markAsCompleteTodo(35, markAsCompleteTodoQuery{}); },
         "PATCH", "/todo/35/status", edition, noQuery, json("{}"), user, validated},
        // A topic name is one path segment: its "/" is escaped, a space too; "+" may stand in a path.
        {"topicLandingsTags", [] { return API::topicLandingsTags("c++ basics/intro"); },
         "GET", "/tags/c++%20basics%2Fintro/landing", edition, noQuery, noBody, user, validated},
        {"todoAddActicity", [] { return API::todoAddActicity(activity); },
         "POST", "/todo", edition,
         {"type=todo_learning_activity", "title=Read", "description=Chapter 1", "is_mandatory=1", "priority=2",
          "due_date=2024-05-01", "related_ka=(\n    6,\n    9\n)", "is_proof_of_completion_required=0"},
         form("description=Chapter%201&due_date=2024-05-01&is_mandatory=1&is_proof_of_completion_required=0"
              "&priority=2&related_ka%5B%5D=6&related_ka%5B%5D=9&title=Read&type=todo_learning_activity"),
         user, validated},
        {"todoAddActicity without knowledge areas",
         [] {
             TodoAddActivityQuery query = sparseActivity;
             query.related_ka = QList<qint64>{};
             return API::todoAddActicity(query);
         },
         "POST", "/todo", edition,
         {"type=todo_learning_activity", "description=Chapter 2", "is_mandatory=0", "priority=3",
          "related_ka=(\n)", "is_proof_of_completion_required=0"},
         form("description=Chapter%202&is_mandatory=0&is_proof_of_completion_required=0&priority=3"
              "&type=todo_learning_activity"),
         user, validated},
        {"todoCourses", [] { return API::todoCourses(TodoAddCourseQuery{41, "2024-06-30", true, "todo_course"}); },
         "POST", "/todo", edition, {"course_id=41", "due_date=2024-06-30", "is_mandatory=1", "type=todo_course"},
         json(R"({"course_id": 41, "due_date": "2024-06-30", "is_mandatory": true, "type": "todo_course"})"),
         user, validated},
        {"getTodoCourses", [] { return API::getTodoCourses(TodoCourseQuery{"sql"}); },
         "GET", "/mytodo-course-list", edition, {"search=sql"}, noBody, user, validated},
        {"getTodoCourses without search", [] { return API::getTodoCourses(TodoCourseQuery{}); },
         "GET", "/mytodo-course-list", edition, noQuery, noBody, user, validated},
        {"deleteTodo", [] { return API::deleteTodo(40); },
         "DELETE", "/todo/40", edition, noQuery, noBody, user, validated},
        {"editTodoActivity", [] { return API::editTodoActivity(41, sparseActivity); },
         "PATCH", "/todo/41", edition,
         {"type=todo_learning_activity", "description=Chapter 2", "is_mandatory=0", "priority=3",
          "is_proof_of_completion_required=0"},
         form("description=Chapter%202&is_mandatory=0&is_proof_of_completion_required=0&priority=3"
              "&type=todo_learning_activity"),
         user, validated},
        {"editTodoCourse", [] { return API::editTodoCourse(42, TodoAddCourseQuery{42, "2024-07-01", false, "todo_course"}); },
         "PATCH", "/todo/42", edition, {"course_id=42", "due_date=2024-07-01", "is_mandatory=0", "type=todo_course"},
         form("course_id=42&due_date=2024-07-01&is_mandatory=0&type=todo_course"), user, validated},
        {"browseLearningPath", [] { return API::browseLearningPath(BrowseLearningPathQuery{"", 1, 10}); },
         "GET", "/browse-learning-path", edition, {"search=", "page=1", "pageSize=10"}, noBody, user, validated},
        {"learningPathPreview", [] { return API::learningPathPreview(44); },
         "GET", "/learning-path/44/preview", edition, noQuery, noBody, user, validated},
        {"learningPathSelfEnroll", [] { return API::learningPathSelfEnroll(45); },
         "GET", "/mentee-self-enrollment/learning-path/45", edition, noQuery, noBody, user, validated},
        {"learningPathUnenroll", [] { return API::learningPathUnenroll(46); },
         "PATCH", "/mentee-self-unenrollment/learning-path/46", edition, noQuery, noBody, user, validated},
        {"learningPathActivityPreview", [] { return API::learningPathActivityPreview(47); },
         "GET", "/learning-path-item/47/preview", edition, noQuery, noBody, user, validated},
        {"learningPathActivityMarkAsComplete",
         [] { return API::learningPathActivityMarkAsComplete(48, markAsCompleteTodoQuery{true}); },
         "PATCH", "/mentee/learning-path-item/48/update-status", edition, noQuery, noBody, user, validated},
        {"tagSubscribe", [] { return API::tagSubscribe(49); },
         "GET", "/tags/49/subscription", edition, noQuery, noBody, user, validated},
        {"browseBook", [] { return API::browseBook(BrowseBookQuery{"history", 2, 10}); },
         "GET", "/browse-books", edition, {"search=history", "page=2", "pageSize=10"}, noBody, user, validated},
        {"getBookDetails", [] { return API::getBookDetails(51); },
         "GET", "/book/51/preview", edition, noQuery, noBody, user, validated},
        {"attendance", [] { return API::attendance(AttendanceQuery{52}); },
         "POST", "/mentee/attend-session", edition, {"structure_secondary_id=52"},
         json(R"({"structure_secondary_id": 52})"), user, validated},
        {"updateCurrentLanguage", [] { return API::updateCurrentLanguage(LanguageUpdateQuery{"es"}); },
         "PATCH", "/user/update-current-language", edition, {"language=es"}, form("language=es"), user, validated},
        {"globalSearchAll", [] { return API::globalSearchAll(searchQuery); },
         "GET", "/global-search", edition, {"search=python", "page=1"}, noBody, user, validated},
        {"globalSearchSnippet", [] { return API::globalSearchSnippet(searchQuery); },
         "GET", "/global-search/snippets", edition, {"search=python", "page=1"}, noBody, user, validated},
        {"globalSearchCourse", [] { return API::globalSearchCourse(searchQuery); },
         "GET", "/global-search/courses", edition, {"search=python", "page=1"}, noBody, user, validated},
        {"getGlobalSearchLP", [] { return API::getGlobalSearchLP(searchQuery); },
         "GET", "/global-search/learning-paths", edition, {"search=python", "page=1"}, noBody, user, validated},
        {"getGlobalSearchBook", [] { return API::getGlobalSearchBook(searchQuery); },
         "GET", "/global-search/books", edition, {"search=python", "page=1"}, noBody, user, validated},
        {"getGlobalSearchTopics", [] { return API::getGlobalSearchTopics(searchQuery); },
         "GET", "/global-search/topics", edition, {"search=python", "page=1"}, noBody, user, validated},
        {"getGlobalSearchEvents", [] { return API::getGlobalSearchEvents(searchQuery); },
         "GET", "/global-search/events", edition, {"search=python", "page=1"}, noBody, user, validated},
        {"getJournalTodo", [] { return API::getJournalTodo(61); },
         "GET", "/learning-journal/61/todo", edition, noQuery, noBody, user, validated},
        {"getAssignEventUserList", [] { return API::getAssignEventUserList(62); },
         "GET", "/event/62/assign-user-list", edition, noQuery, noBody, user, validated},
        {"getAssignSnippetUserList", [] { return API::getAssignSnippetUserList(63); },
         "GET", "/learning-snippets/63/assign-user-list", edition, noQuery, noBody, user, validated},
        {"getAssignCourseUserList", [] { return API::getAssignCourseUserList(64); },
         "GET", "/todo/users-list/course/64", edition, noQuery, noBody, user, validated},
        {"assigEvent", [] { return API::assigEvent(65, AssignEventQuery{"Join us", {101, 102}, 1}); },
         "POST", "/event/65/assign", edition,
         {"description=Join us", "users=(\n    101,\n    102\n)", "priority=1"},
         form("description=Join%20us&priority=1&users%5B%5D=101&users%5B%5D=102"), user, validated},
        {"assignSnippet", [] { return API::assignSnippet(66, AssignSnippetQuery{"Worth a read", {103}, 2, "2024-08-15"}); },
         "POST", "/learning-snippets/66/share", edition,
         {"description=Worth a read", "users=(\n    103\n)", "priority=2", "due_date=2024-08-15"},
         form("description=Worth%20a%20read&due_date=2024-08-15&priority=2&users%5B%5D=103"), user, validated},
        {"assignCourse",
         [] {
             return API::assignCourse(
                 TodoAssignCourseQuery{67, "2024-09-01", true, false, "todo_course", QList<qint64>{201, 202}});
         },
         "POST", "/todo", edition, noQuery,
         json(R"({"course_id": 67, "due_date": "2024-09-01", "is_mandatory": true, "is_deadline_mandatory": false,
                  "type": "todo_course", "assign_to": [201, 202]})"),
         user, validated},
        {"assignCourse with nothing set", [] { return API::assignCourse(TodoAssignCourseQuery{}); },
         "POST", "/todo", edition, noQuery, json("{}"), user, validated},
        {"getILTCourses", [] { return API::getILTCourses(ILTCourseQuery{std::nullopt, 1, 10}); },
         "GET", "/browse-training", edition, {"page=1", "pageSize=10"}, noBody, user, validated},
        {"getFeedBackForm", [] { return API::getFeedBackForm(69, 70, FeedBackQuery{"form_with_questions"}); },
         "GET", "/courses/69/feedback-form/70", edition, {"page=form_with_questions"}, noBody, user, validated},
        {"submitFeedBack",
         [] {
             return API::submitFeedBack(
                 70, FeedbackPayload{{{1, "rating", 5, ""}, {2, "text", std::nullopt, "Great"}}});
         },
         "POST", "/mentee/feedback-form/70", edition, noQuery,
         json(R"({"answers": [{"question_id": 1, "type": "rating", "option_id": 5, "answer_text": ""},
                              {"question_id": 2, "type": "text", "answer_text": "Great"}]})"),
         user, validated},
        // The page travels twice: once as a query item, once from the body record.
        {"getAnnouncement", [] { return API::getAnnouncement(AnnouncementQuery{2}); },
         "GET", "/announcement/notifications", edition, {"page=2", "page=2"}, noBody, user, validated},
        {"getUnreadAnnouncement", [] { return API::getUnreadAnnouncement(UnreadAnnouncementQuery{"unread", 1}); },
         "GET", "/announcement/notifications", edition, {"page=1", "type=unread"}, noBody, user, validated},
        {"announcementPreview", [] { return API::announcementPreview(73); },
         "GET", "/announcement/73/user-preview", edition, noQuery, noBody, user, validated},
        {"courseTimeTracking", [] { return API::courseTimeTracking(74, TimeTrackingQuery{75, 120}); },
         "POST", "/mentee/course/74/track-time", edition, noQuery,
         json(R"({"course_structure_secondary_id": 75, "duration": 120})"), user, validated},
        {"leaderBoardParentGroup", [] { return API::leaderBoardParentGroup(75, LeaderBoardQuery{1, "month", 20}); },
         "GET", "/leaderboard/parent-group/75", edition, {"page=1", "timeline=month", "pageSize=20"}, noBody, user,
         validated},
        {"leaderBoardMyGroup", [] { return API::leaderBoardMyGroup(LeaderBoardQuery{2, "lastmonth", 20}); },
         "GET", "/leaderboard/my-group", edition, {"page=2", "timeline=lastmonth", "pageSize=20"}, noBody, user,
         validated},
        {"getLeaderBoardRanks", [] { return API::getLeaderBoardRanks(LeaderBoardQuery{1, "lifetime", 20}); },
         "GET", "/leaderboard/me", edition, {"page=1", "timeline=lifetime", "pageSize=20"}, noBody, user, validated},
        {"getGeneratedCode", [] { return API::getGeneratedCode(OTPCredential("learner@example.com", pushToken)); },
         "POST", "/generate-code", edition, {"email=learner@example.com", "device=ios", "device_token=push-7"},
         json(R"({"email": "learner@example.com", "device": "ios", "device_token": "push-7"})"), user, plain},
        {"verifyLoginCode",
         [] { return API::verifyLoginCode(VerifyOTPCredential("learner@example.com", "123456", pushToken, "ios")); },
         "POST", "/verify-login", edition, noQuery,
         json(R"({"email": "learner@example.com", "code": "123456", "device_token": "push-7",
                  "device_platform": "ios"})"),
         user, plain},
        {"reopenActivity", [] { return API::reopenActivity(80, reopenQuery{"2024-10-01", "Need more time"}); },
         "PATCH", "/todo/80/reopen", edition, noQuery,
         json(R"({"due_date": "2024-10-01", "reopen_comment": "Need more time"})"), user, validated},
        {"reopenLearningpathActivity",
         [] { return API::reopenLearningpathActivity(81, reopenQuery{"2024-10-02", std::nullopt}); },
         "PATCH", "/mentee/learning-path-item/81/reopen", edition, noQuery, json(R"({"due_date": "2024-10-02"})"),
         user, validated},
        {"refreshToken", [] { return API::refreshToken(); },
         "POST", "/refresh-token", edition, noQuery, noBody, user, validated},
        {"logout", [] { return API::logout(); },
         "POST", "/logout", edition, noQuery, noBody, user, validated},
        {"lastVisitedCourse", [] { return API::lastVisitedCourse(); },
         "GET", "/last-visited-course", edition, noQuery, noBody, user, validated},
        {"userProfile", [] { return API::userProfile(); },
         "GET", "/user-profile", edition, noQuery, noBody, user, validated},
        {"allAchievements", [] { return API::allAchievements(); },
         "GET", "/achievements", edition, noQuery, noBody, user, validated},
        {"myCertificates", [] { return API::myCertificates(); },
         "GET", "/my-certificates", edition, noQuery, noBody, user, validated},
        {"addTags", [] { return API::addTags(); },
         "GET", "/tags", edition, noQuery, noBody, user, validated},
        {"permissions", [] { return API::permissions(); },
         "GET", "/user-profile/permissions", edition, noQuery, noBody, user, validated},
        {"todoFilterSearch", [] { return API::todoFilterSearch(); },
         "GET", "/todo/masters/list", edition, noQuery, noBody, user, validated},
        {"todoKnowledgeAreaTags", [] { return API::todoKnowledgeAreaTags(); },
         "GET", "/user/knowledge-area-listing", edition, noQuery, noBody, user, validated},
        {"getPostedUsers", [] { return API::getPostedUsers(); },
         "GET", "/learning-snippets/posted-users", edition, noQuery, noBody, user, validated},
        {"getSnippetTags", [] { return API::getSnippetTags(); },
         "GET", "/learning-snippets/tags", edition, noQuery, noBody, user, validated},
        {"getCourseTags", [] { return API::getCourseTags(); },
         "GET", "/courses/tags", edition, noQuery, noBody, user, validated},
        {"getEventTags", [] { return API::getEventTags(); },
         "GET", "/events/tags", edition, noQuery, noBody, user, validated},
        {"getLanguageList", [] { return API::getLanguageList(); },
         "GET", "/languages", edition, noQuery, noBody, user, validated},
        {"updateLastActiveSession", [] { return API::updateLastActiveSession(); },
         "PATCH", "/user/nudge-tracker", edition, noQuery, noBody, user, validated},
        {"getRecentAchievements", [] { return API::getRecentAchievements(); },
         "GET", "/profile/badges", edition, noQuery, noBody, user, validated},
    };
    return rows;
}
// clang-format on

// Query items as a form decoder reads them, so that a "+" sent bare would come back as a space.
QList<QByteArray> decodedItems(const QByteArray &rawQuery)
{
    QList<QByteArray> items;
    if (rawQuery.isEmpty())
        return items;
    for (QByteArray item : rawQuery.split('&')) {
        item.replace('+', ' ');
        items.append(QByteArray::fromPercentEncoding(item));
    }
    std::sort(items.begin(), items.end());
    return items;
}

QList<QByteArray> sorted(QList<QByteArray> items)
{
    std::sort(items.begin(), items.end());
    return items;
}

QByteArray expectedPath(const Row &row, bool standalone)
{
    const bool bareForm = row.form == Form::bare || (row.form == Form::edition && standalone);
    return QByteArray(bareForm ? "/api/mobile" : "/brantholm/brantholmapi/api/mobile") + row.path;
}

} // namespace

class TestRouteTable : public QObject {
    Q_OBJECT

    TestHttpsServer m_server;
    QTemporaryDir m_settings;
    MemorySecureStore m_secrets;

    // Sends the route through the request service as the service calls do and returns what arrived.
    std::optional<RecordedRequest> send(const API &api)
    {
        m_server.clearRequests();
        std::optional<Delivery> delivery;
        Zv().dataTask(api, false, api.applyValidation(), [&](const Delivery &d) { delivery = d; });
        if (!waitUntil([&] { return delivery.has_value(); }, 10000) || delivery->error ||
            m_server.requests().size() != 1)
            return std::nullopt;
        return m_server.requests().constFirst();
    }

    static void storeSignedInUser()
    {
        User signedIn;
        signedIn.email = QStringLiteral("learner@example.com");
        signedIn.token = QString::fromLatin1(userToken);
        Auth::setUser(signedIn);
    }
    static void clearSignedInUser() { Auth::setUser(std::nullopt); }
    static void setPartnerToken(const QString &token) { AppSettings::shared().setToken(token); }

    static void checkRequest(const RecordedRequest &request, const Row &row, bool standalone)
    {
        QCOMPARE(request.method, QByteArray(row.method));
        QCOMPARE(request.path(), expectedPath(row, standalone));
        QCOMPARE(decodedItems(request.rawQuery()), sorted(row.query));

        switch (row.body.kind) {
        case Body::none:
            QVERIFY2(request.body.isEmpty(), request.body.constData());
            QVERIFY(!request.hasHeader("Content-Type"));
            break;
        case Body::json: {
            QJsonParseError error;
            const QJsonDocument sent = QJsonDocument::fromJson(request.body, &error);
            QVERIFY2(error.error == QJsonParseError::NoError, request.body.constData());
            QCOMPARE(sent, QJsonDocument::fromJson(row.body.bytes));
            QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
            break;
        }
        case Body::form:
            QCOMPARE(request.body, row.body.bytes);
            QCOMPARE(request.header("Content-Type"),
                     QByteArray("application/x-www-form-urlencoded; charset=utf-8"));
            break;
        }
    }

    static void checkHeaders(const RecordedRequest &request, const Row &row, bool signedIn)
    {
        switch (row.headers) {
        case RouteHeaders::storedUser:
            if (signedIn)
                QCOMPARE(request.header("Authorization"), QByteArray("Bearer ") + userToken);
            else
                QVERIFY(!request.hasHeader("Authorization"));
            QVERIFY(!request.hasHeader("Accept"));
            break;
        case RouteHeaders::none:
            QVERIFY(!request.hasHeader("Authorization"));
            QVERIFY(!request.hasHeader("Accept"));
            break;
        case RouteHeaders::partner:
            // Without a partner token the value is "Bearer " alone (the server trims the space).
            QCOMPARE(request.header("Authorization"),
                     signedIn ? QByteArray("Bearer ") + partnerToken : QByteArray("Bearer"));
            QVERIFY(!request.hasHeader("Accept"));
            break;
        case RouteHeaders::accept:
            QCOMPARE(request.header("Accept"), QByteArray("application/json"));
            QVERIFY(!request.hasHeader("Authorization"));
            break;
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        SettingsStore::standard().setFolder(m_settings.path());
        SecureStore::setShared(&m_secrets);
        m_secrets.load();

        QString error;
        QVERIFY2(TestHttpsServer::trustTestCa(&error), qPrintable(error));
        QVERIFY2(m_server.start(&error), qPrintable(error));
        m_server.setResponder(
            [](const RecordedRequest &) { return TestResponse::json(200, R"({"success":true})"); });
        AppState::shared().setBaseURL(m_server.host());
        AppState::shared().setApiPort(m_server.port());
    }

    void cleanupTestCase() { SecureStore::setShared(nullptr); }

    void cleanup()
    {
        AppState::shared().setIsBrantholmStandalone(true);
        clearSignedInUser();
        setPartnerToken(QString());
    }

    void tableCoversEveryCase()
    {
        QSet<int> cases;
        for (const Row &row : table())
            cases.insert(int(row.make().case_()));
        QCOMPARE(cases.size(), API::caseCount);
    }

    void sendsEveryCase_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < table().size(); ++i)
            QTest::newRow(table().at(i).name) << i;
    }

    // Each case goes out twice from the same value: in the standalone edition with a signed-in user and a
    // partner token held, then in the other edition with neither, so that the edition flag and the
    // stored user are read when the request is built.
    void sendsEveryCase()
    {
        QFETCH(int, index);
        const Row &row = table().at(index);
        const API api = row.make();
        QCOMPARE(api.applyValidation(), row.validated);

        AppState::shared().setIsBrantholmStandalone(true);
        storeSignedInUser();
        setPartnerToken(QString::fromLatin1(partnerToken));
        const std::optional<RecordedRequest> signedIn = send(api);
        QVERIFY(signedIn);
        checkRequest(*signedIn, row, true);
        if (QTest::currentTestFailed())
            return;
        checkHeaders(*signedIn, row, true);
        if (QTest::currentTestFailed())
            return;

        AppState::shared().setIsBrantholmStandalone(false);
        clearSignedInUser();
        setPartnerToken(QString());
        const std::optional<RecordedRequest> signedOut = send(api);
        QVERIFY(signedOut);
        checkRequest(*signedOut, row, false);
        if (QTest::currentTestFailed())
            return;
        checkHeaders(*signedOut, row, false);
    }

    // Text from data is escaped as a whole, as the server receives it: "+" and space in a query value,
    // "/", "%" and space in a topic name.
    void escapesTextFromData_data()
    {
        QTest::addColumn<std::function<API()>>("make");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("queryItem");
        QTest::newRow("query value") << std::function<API()>([] {
            return API::getCourses(CourseQuery{CourseStatus::ongoing, "c++ basics", 1, 16});
        }) << QByteArray("/api/mobile/courses")
                                     << QByteArray("search=c%2B%2B%20basics");
        QTest::newRow("topic with slash and plus")
            << std::function<API()>([] { return API::topicLandingsTags("c++ basics/intro"); })
            << QByteArray("/api/mobile/tags/c++%20basics%2Fintro/landing") << QByteArray();
        QTest::newRow("topic with percent")
            << std::function<API()>([] { return API::topicLandingsTags("100% sure"); })
            << QByteArray("/api/mobile/tags/100%25%20sure/landing") << QByteArray();
        QTest::newRow("topic with dots inside")
            << std::function<API()>([] { return API::topicLandingsTags("..a"); })
            << QByteArray("/api/mobile/tags/..a/landing") << QByteArray();
        QTest::newRow("empty topic") << std::function<API()>([] { return API::topicLandingsTags(""); })
                                     << QByteArray("/api/mobile/tags//landing") << QByteArray();
    }

    void escapesTextFromData()
    {
        QFETCH(std::function<API()>, make);
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, queryItem);
        const std::optional<RecordedRequest> request = send(make());
        QVERIFY(request);
        QCOMPARE(request->path(), path);
        if (!queryItem.isEmpty())
            QVERIFY2(request->rawQuery().split('&').contains(queryItem), request->rawQuery().constData());
    }

    // "." and ".." cannot stay one segment (the URL resolves them), so such a topic is refused and
    // nothing is sent, rather than reaching another path.
    void refusesDotSegmentTopics_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::newRow("one dot") << QStringLiteral(".");
        QTest::newRow("two dots") << QStringLiteral("..");
    }

    void refusesDotSegmentTopics()
    {
        QFETCH(QString, tag);
        m_server.clearRequests();
        std::optional<Delivery> delivery;
        const API api = API::topicLandingsTags(tag);
        Zv().dataTask(api, false, api.applyValidation(), [&](const Delivery &d) { delivery = d; });
        QVERIFY(waitUntil([&] { return delivery.has_value(); }, 5000));
        QVERIFY(delivery->error);
        const auto *error = delivery->error.as<HTTPError>();
        QVERIFY(error);
        QVERIFY(error->isInvalidURLError());
        // A request sent after the refused one reaches the server alone: the refused one never left.
        std::optional<Delivery> fence;
        const API landing = API::topicLandingsTags(QStringLiteral("fence"));
        Zv().dataTask(landing, false, landing.applyValidation(), [&](const Delivery &d) { fence = d; });
        QVERIFY(waitUntil([&] { return fence.has_value(); }, 5000));
        QCOMPARE(m_server.requests().size(), 1);
        QCOMPARE(m_server.requests().constFirst().path(), QByteArray("/api/mobile/tags/fence/landing"));
    }
};

VELMORA_TEST_GUILESS_MAIN(TestRouteTable)
#include "tst_RouteTable.moc"
