#pragma once

#include "api/Version.h"
#include "course/CourseDetailQuery.h"
#include "kit/Route.h"

#include <QString>

#include <array>
#include <initializer_list>
#include <optional>

// The request records travel by reference only: each caller includes the records it builds, so a file
// that sends one call does not compile every area's records.
struct AddSnippetQuery;
struct AnnouncementQuery;
struct AssignEventQuery;
struct AssignSnippetQuery;
struct AttendanceQuery;
struct BrowseBookQuery;
struct BrowseLearningPathQuery;
struct BrowseSnippetQuery;
struct ContinueTestSubmitQuery;
struct CourseQuery;
struct Credential;
struct EventQuery;
struct FeedBackQuery;
struct FeedbackPayload;
struct ForgotPasswordCredential;
struct GlobalSearchQuery;
struct GoogleCredential;
struct ILTCourseQuery;
struct JournalQuery;
struct LanguageUpdateQuery;
struct LeaderBoardQuery;
struct LinkedInShareQuery;
struct MicrosoftAuthTokens;
struct OTPCredential;
struct PostReportQuery;
struct PushQuery;
struct ReviewSnippetQuery;
struct SecondaryQuery;
struct SeekVideoQuery;
struct TestSubmitQuery;
struct TimeTrackingQuery;
struct TodoAddActivityQuery;
struct TodoAddCourseQuery;
struct TodoAssignCourseQuery;
struct TodoCourseQuery;
struct UnreadAnnouncementQuery;
struct UpdateProfileQuery;
struct VerifyOTPCredential;
struct homeFeedQuery;
struct markAsCompleteTodoQuery;
struct reopenQuery;

// One call to the learning platform's server: the case and its parameters. Everything else (where it
// goes, how it is sent, which headers it carries) is computed from the case on every read, so a change
// of host, edition flag or stored user applies to the next request built.
class API : public Route {
public:
    enum class Case {
        checkForUpdate,
        login,
        quorvexLogin,
        googleSignIn,
        loginWithMicrosoft,
        forgotPassword,
        selfEnroll,
        unEnroll,
        getCourses,
        getCourseDetail,
        getCoursePrimary,
        markCourseVisit,
        markCourseCompletion,
        myBadges,
        updateProfile,
        videoSeekTime,
        linkedInShare,
        newTest,
        continueTest,
        submitTest,
        submitTestSaveForLater,
        myAttempts,
        getJournals,
        getHomeFeed,
        events,
        eventPreview,
        eventRegister,
        eventUnRegister,
        reviewSnippet,
        browseSnippet,
        addSnippet,
        postReport,
        snippetDetail,
        todoDetails,
        markAsCompleteTodo,
        topicLandingsTags,
        todoAddActicity,
        todoCourses,
        getTodoCourses,
        deleteTodo,
        editTodoActivity,
        editTodoCourse,
        browseLearningPath,
        learningPathPreview,
        learningPathSelfEnroll,
        learningPathUnenroll,
        learningPathActivityPreview,
        learningPathActivityMarkAsComplete,
        tagSubscribe,
        browseBook,
        getBookDetails,
        attendance,
        updateCurrentLanguage,
        globalSearchAll,
        globalSearchSnippet,
        globalSearchCourse,
        getGlobalSearchLP,
        getGlobalSearchBook,
        getGlobalSearchTopics,
        getGlobalSearchEvents,
        getJournalTodo,
        getAssignEventUserList,
        getAssignSnippetUserList,
        getAssignCourseUserList,
        assigEvent,
        assignSnippet,
        assignCourse,
        getILTCourses,
        getFeedBackForm,
        submitFeedBack,
        getAnnouncement,
        getUnreadAnnouncement,
        announcementPreview,
        courseTimeTracking,
        leaderBoardParentGroup,
        leaderBoardMyGroup,
        getLeaderBoardRanks,
        getGeneratedCode,
        verifyLoginCode,
        reopenActivity,
        reopenLearningpathActivity,
        refreshToken,
        logout,
        lastVisitedCourse,
        userProfile,
        allAchievements,
        myCertificates,
        addTags,
        permissions,
        todoFilterSearch,
        todoKnowledgeAreaTags,
        getPostedUsers,
        getSnippetTags,
        getCourseTags,
        getEventTags,
        getLanguageList,
        updateLastActiveSession,
        getRecentAchievements,
    };
    static constexpr int caseCount = int(Case::getRecentAchievements) + 1;

    static API checkForUpdate(const Version &version);
    static API login(const Credential &credential);
    static API quorvexLogin(const PushQuery &query);
    static API googleSignIn(const GoogleCredential &query);
    static API loginWithMicrosoft(const MicrosoftAuthTokens &authTokens);
    static API forgotPassword(const ForgotPasswordCredential &credential);
    static API selfEnroll(qint64 id);
    static API unEnroll(qint64 id);
    static API getCourses(const CourseQuery &query);
    static API getCourseDetail(qint64 id, const std::optional<CourseDetailQuery> &query = std::nullopt);
    static API getCoursePrimary(qint64 courseId, qint64 primaryId);
    static API markCourseVisit(const SecondaryQuery &query);
    static API markCourseCompletion(qint64 secondaryId, const SecondaryQuery &query);
    static API myBadges(qint64 id);
    static API updateProfile(const UpdateProfileQuery &query);
    static API videoSeekTime(qint64 id, const SeekVideoQuery &query);
    static API linkedInShare(const LinkedInShareQuery &query);
    static API newTest(qint64 id);
    static API continueTest(qint64 id);
    static API submitTest(qint64 id, const TestSubmitQuery &query);
    static API submitTestSaveForLater(qint64 id, const ContinueTestSubmitQuery &query);
    static API myAttempts(qint64 id);
    static API getJournals(const JournalQuery &query);
    static API getHomeFeed(const homeFeedQuery &query);
    static API events(const EventQuery &query);
    static API eventPreview(qint64 id);
    static API eventRegister(qint64 id);
    static API eventUnRegister(qint64 id);
    static API reviewSnippet(qint64 snippetId, const ReviewSnippetQuery &query);
    static API browseSnippet(const BrowseSnippetQuery &query);
    static API addSnippet(const AddSnippetQuery &query);
    static API postReport(qint64 id, const PostReportQuery &query);
    static API snippetDetail(qint64 id);
    static API todoDetails(qint64 id);
    static API markAsCompleteTodo(qint64 id, const markAsCompleteTodoQuery &query);
    static API topicLandingsTags(const QString &tag);
    static API todoAddActicity(const TodoAddActivityQuery &query);
    static API todoCourses(const TodoAddCourseQuery &query);
    static API getTodoCourses(const TodoCourseQuery &query);
    static API deleteTodo(qint64 id);
    static API editTodoActivity(qint64 id, const TodoAddActivityQuery &query);
    static API editTodoCourse(qint64 id, const TodoAddCourseQuery &query);
    static API browseLearningPath(const BrowseLearningPathQuery &query);
    static API learningPathPreview(qint64 id);
    static API learningPathSelfEnroll(qint64 id);
    static API learningPathUnenroll(qint64 id);
    static API learningPathActivityPreview(qint64 id);
    static API learningPathActivityMarkAsComplete(qint64 id, const markAsCompleteTodoQuery &query);
    static API tagSubscribe(qint64 tagId);
    static API browseBook(const BrowseBookQuery &query);
    static API getBookDetails(qint64 id);
    static API attendance(const AttendanceQuery &query);
    static API updateCurrentLanguage(const LanguageUpdateQuery &query);
    static API globalSearchAll(const GlobalSearchQuery &query);
    static API globalSearchSnippet(const GlobalSearchQuery &query);
    static API globalSearchCourse(const GlobalSearchQuery &query);
    static API getGlobalSearchLP(const GlobalSearchQuery &query);
    static API getGlobalSearchBook(const GlobalSearchQuery &query);
    static API getGlobalSearchTopics(const GlobalSearchQuery &query);
    static API getGlobalSearchEvents(const GlobalSearchQuery &query);
    static API getJournalTodo(qint64 id);
    static API getAssignEventUserList(qint64 id);
    static API getAssignSnippetUserList(qint64 id);
    static API getAssignCourseUserList(qint64 id);
    static API assigEvent(qint64 id, const AssignEventQuery &query);
    static API assignSnippet(qint64 id, const AssignSnippetQuery &query);
    static API assignCourse(const TodoAssignCourseQuery &query);
    static API getILTCourses(const ILTCourseQuery &query);
    static API getFeedBackForm(qint64 courseId, qint64 feedBackId, const FeedBackQuery &query);
    static API submitFeedBack(qint64 id, const FeedbackPayload &query);
    static API getAnnouncement(const AnnouncementQuery &query);
    static API getUnreadAnnouncement(const UnreadAnnouncementQuery &query);
    static API announcementPreview(qint64 id);
    static API courseTimeTracking(qint64 id, const TimeTrackingQuery &query);
    static API leaderBoardParentGroup(qint64 id, const LeaderBoardQuery &query);
    static API leaderBoardMyGroup(const LeaderBoardQuery &query);
    static API getLeaderBoardRanks(const LeaderBoardQuery &query);
    static API getGeneratedCode(const OTPCredential &credential);
    static API verifyLoginCode(const VerifyOTPCredential &otp);
    static API reopenActivity(qint64 id, const reopenQuery &query);
    static API reopenLearningpathActivity(qint64 id, const reopenQuery &query);
    static API refreshToken();
    static API logout();
    static API lastVisitedCourse();
    static API userProfile();
    static API allAchievements();
    static API myCertificates();
    static API addTags();
    static API permissions();
    static API todoFilterSearch();
    static API todoKnowledgeAreaTags();
    static API getPostedUsers();
    static API getSnippetTags();
    static API getCourseTags();
    static API getEventTags();
    static API getLanguageList();
    static API updateLastActiveSession();
    static API getRecentAchievements();

    Case case_() const { return m_case; }

    // Refuses a topic name that is a dot segment: no escape keeps "." or ".." one segment, and the
    // request would reach another path.
    Result<QUrl, AnyError> asURL() const override;
    // The partner hand-off keeps the chosen account's partner token: no interceptor replaces it.
    Result<URLRequest, AnyError> asURLRequest() const override;
    QString host() const override;
    std::optional<int> port() const override;
    QString path() const override;
    std::optional<Encodable> queries() const override;
    HTTPMethod method() const override;
    std::optional<HTTPHeaders> headers() const override;
    std::optional<Encodable> object() const override;
    AnyEncoder encoder() const override;
    std::shared_ptr<const HTTPEncoding> encoding() const override;
    // Whether the call runs with the bearer-token interceptor and status validation; the sign-in calls
    // that obtain a token run plain.
    bool applyValidation() const;

private:
    API(Case apiCase, std::initializer_list<qint64> ids = {}, Encodable record = {}, QString tag = {});

    Case m_case;
    // The identifiers in the order of the path's placeholders.
    std::array<qint64, 2> m_ids{};
    QString m_tag;
    // The one request record of the payload, if any.
    Encodable m_record;
};
