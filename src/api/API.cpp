#include "api/API.h"
#include "kit/RecentValues.h"

#include "announcement/AnnouncementQuery.h"
#include "announcement/UnreadAnnouncementQuery.h"
#include "assessment/ContinueTestSubmitQuery.h"
#include "assessment/TestSubmitQuery.h"
#include "auth/Credential.h"
#include "auth/ForgotPasswordCredential.h"
#include "auth/GoogleCredential.h"
#include "auth/MicrosoftAuthTokens.h"
#include "auth/OTPCredential.h"
#include "auth/PushQuery.h"
#include "auth/VerifyOTPCredential.h"
#include "book/BrowseBookQuery.h"
#include "course/CourseQuery.h"
#include "event/EventQuery.h"
#include "feedback/AttendanceQuery.h"
#include "feedback/FeedBackQuery.h"
#include "feedback/FeedbackPayload.h"
#include "home/homeFeedQuery.h"
#include "ilt/ILTCourseQuery.h"
#include "journal/JournalQuery.h"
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
#include "todo/TodoAddActivityQuery.h"
#include "todo/TodoAddCourseQuery.h"
#include "todo/TodoAssignCourseQuery.h"
#include "todo/TodoCourseQuery.h"
#include "todo/markAsCompleteTodoQuery.h"
#include "todo/reopenQuery.h"

#include "api/ApiEndpoint.h"
#include "api/AppSettings.h"
#include "base/Auth.h"
#include "kit/HTTPError.h"
#include "kit/JSONEncoding.h"
#include "kit/URLEncoding.h"

#include <QByteArray>

namespace {

enum class Method { get, post, patch, delete_ };
// Which path prefix: the edition's, or always the bare or the prefixed one.
enum class Form { edition, bare, prefixed };
// Whether the payload's record is also written as URL query items.
enum class Items { none, record };
// Whether the payload's record is the object the encoding places.
enum class Body { none, record };
enum class Keys { asWritten, snakeCase };
enum class Encoding { json, url };
enum class Headers { bearer, none, partnerToken, acceptJSON };
enum class Validation { validated, plain };

struct CaseRule {
    API::Case apiCase;
    Method method;
    // Relative to the prefix; placeholders in braces.
    const char *path;
    Form form;
    Items items;
    Body body;
    Keys keys;
    Encoding encoding;
    Headers headers;
    Validation validation;
};

using enum Method;
using enum Form;
using enum Keys;
using enum Encoding;
using enum Validation;
using C = API::Case;
constexpr Items items = Items::record;
constexpr Items noItems = Items::none;
constexpr Body body = Body::record;
constexpr Body noBody = Body::none;
constexpr Headers bearer = Headers::bearer;
constexpr Headers noHeaders = Headers::none;
constexpr Headers partner = Headers::partnerToken;
constexpr Headers accept = Headers::acceptJSON;

// clang-format off
constexpr CaseRule rules[] = {
    {C::checkForUpdate, get, "/app-info", edition, items, noBody, snakeCase, json, bearer, validated},
    {C::login, post, "/login", bare, noItems, body, asWritten, url, noHeaders, plain},
    {C::quorvexLogin, post, "/validate-token", prefixed, noItems, body, snakeCase, json, partner, validated},
    {C::googleSignIn, post, "/google/authenticate", bare, noItems, body, asWritten, url, noHeaders, plain},
    {C::loginWithMicrosoft, post, "/azure/authorize", bare, noItems, body, asWritten, url, noHeaders, plain},
    {C::forgotPassword, post, "/forgot-password", edition, noItems, body, asWritten, json, accept, validated},
    {C::selfEnroll, patch, "/mentee-self-enrollment/course/{id}", edition, noItems, noBody, asWritten, url, bearer, validated},
    {C::unEnroll, patch, "/mentee-self-unenrollment/course/{id}", edition, noItems, noBody, asWritten, url, bearer, validated},
    {C::getCourses, get, "/courses", edition, items, noBody, asWritten, url, bearer, validated},
    {C::getCourseDetail, get, "/courses/{id}", edition, items, noBody, asWritten, url, bearer, validated},
    {C::getCoursePrimary, get, "/courses/{courseId}/primaries/{primaryId}", edition, noItems, noBody, asWritten, url, bearer, validated},
    {C::markCourseVisit, post, "/visit/course-structure-secondary", edition, noItems, body, snakeCase, json, bearer, validated},
    {C::markCourseCompletion, post, "/progress/course-structure-secondary/{secondaryId}", edition, noItems, body, snakeCase, json, bearer, validated},
    {C::myBadges, get, "/badge/{id}", edition, noItems, noBody, asWritten, url, bearer, validated},
    {C::updateProfile, patch, "/user-profile/update", edition, items, body, snakeCase, json, bearer, validated},
    {C::videoSeekTime, post, "/content-material/{id}/visit", edition, items, noBody, asWritten, url, bearer, validated},
    {C::linkedInShare, post, "/linkedin-share", edition, noItems, body, snakeCase, json, bearer, validated},
    {C::newTest, get, "/tests/{id}/attend", edition, noItems, noBody, asWritten, url, bearer, validated},
    {C::continueTest, get, "/tests/attempts/{id}/continue", edition, noItems, noBody, asWritten, url, bearer, validated},
    {C::submitTest, post, "/tests/{id}/submit", edition, noItems, body, snakeCase, json, bearer, validated},
    {C::submitTestSaveForLater, post, "/tests/{id}/submit", edition, noItems, body, snakeCase, json, bearer, validated},
    {C::myAttempts, get, "/tests/{id}/attempts", edition, noItems, noBody, asWritten, url, bearer, validated},
    {C::getJournals, get, "/learning-journal", edition, items, noBody, asWritten, url, bearer, validated},
    {C::getHomeFeed, get, "/users/learning-home-feed", edition, items, noBody, asWritten, url, bearer, validated},
    {C::events, get, "/browse-events", edition, items, noBody, asWritten, url, bearer, validated},
    {C::eventPreview, get, "/browse-events/{id}", edition, noItems, noBody, asWritten, url, bearer, validated},
    {C::eventRegister, patch, "/event/{id}/registration", edition, noItems, noBody, asWritten, url, bearer, validated},
    {C::eventUnRegister, post, "/event/{id}/unregister", edition, noItems, noBody, asWritten, url, bearer, validated},
    {C::reviewSnippet, post, "/learning-snippets/{snippetId}/mark-as-helpful", edition, noItems, body, snakeCase, json, bearer, validated},
    {C::browseSnippet, get, "/learning-snippets", edition, noItems, body, asWritten, url, bearer, validated},
    {C::addSnippet, post, "/learning-snippets", edition, noItems, body, asWritten, url, bearer, validated},
    {C::postReport, post, "/learning-snippets/{id}/report", edition, items, body, asWritten, json, bearer, validated},
    {C::snippetDetail, get, "/learning-snippets/{id}/details", edition, noItems, noBody, asWritten, url, bearer, validated},
    {C::todoDetails, get, "/todo/{id}", edition, noItems, noBody, asWritten, url, bearer, validated},
    {C::markAsCompleteTodo, patch, "/todo/{id}/status", edition, items, body, snakeCase, json, bearer, validated},
    {C::topicLandingsTags, get, "/tags/{tag}/landing", edition, noItems, noBody, asWritten, url, bearer, validated},
    {C::todoAddActicity, post, "/todo", edition, items, body, asWritten, url, bearer, validated},
    {C::todoCourses, post, "/todo", edition, items, body, asWritten, json, bearer, validated},
    {C::getTodoCourses, get, "/mytodo-course-list", edition, items, noBody, asWritten, json, bearer, validated},
    {C::deleteTodo, delete_, "/todo/{id}", edition, noItems, noBody, asWritten, url, bearer, validated},
    {C::editTodoActivity, patch, "/todo/{id}", edition, items, body, asWritten, url, bearer, validated},
    {C::editTodoCourse, patch, "/todo/{id}", edition, items, body, asWritten, url, bearer, validated},
    {C::browseLearningPath, get, "/browse-learning-path", edition, items, noBody, asWritten, url, bearer, validated},
    {C::learningPathPreview, get, "/learning-path/{id}/preview", edition, noItems, noBody, asWritten, url, bearer, validated},
    {C::learningPathSelfEnroll, get, "/mentee-self-enrollment/learning-path/{id}", edition, noItems, noBody, asWritten, url, bearer, validated},
    {C::learningPathUnenroll, patch, "/mentee-self-unenrollment/learning-path/{id}", edition, noItems, noBody, asWritten, url, bearer, validated},
    {C::learningPathActivityPreview, get, "/learning-path-item/{id}/preview", edition, noItems, noBody, asWritten, url, bearer, validated},
    // The record travels with the case but is not sent.
    {C::learningPathActivityMarkAsComplete, patch, "/mentee/learning-path-item/{id}/update-status", edition, noItems, noBody, asWritten, url, bearer, validated},
    {C::tagSubscribe, get, "/tags/{tagId}/subscription", edition, noItems, noBody, asWritten, url, bearer, validated},
    {C::browseBook, get, "/browse-books", edition, items, noBody, asWritten, url, bearer, validated},
    {C::getBookDetails, get, "/book/{id}/preview", edition, noItems, noBody, asWritten, url, bearer, validated},
    {C::attendance, post, "/mentee/attend-session", edition, items, body, asWritten, json, bearer, validated},
    {C::updateCurrentLanguage, patch, "/user/update-current-language", edition, items, body, asWritten, url, bearer, validated},
    {C::globalSearchAll, get, "/global-search", edition, items, noBody, asWritten, json, bearer, validated},
    {C::globalSearchSnippet, get, "/global-search/snippets", edition, items, noBody, asWritten, json, bearer, validated},
    {C::globalSearchCourse, get, "/global-search/courses", edition, items, noBody, asWritten, json, bearer, validated},
    {C::getGlobalSearchLP, get, "/global-search/learning-paths", edition, items, noBody, asWritten, json, bearer, validated},
    {C::getGlobalSearchBook, get, "/global-search/books", edition, items, noBody, asWritten, json, bearer, validated},
    {C::getGlobalSearchTopics, get, "/global-search/topics", edition, items, noBody, asWritten, json, bearer, validated},
    {C::getGlobalSearchEvents, get, "/global-search/events", edition, items, noBody, asWritten, json, bearer, validated},
    {C::getJournalTodo, get, "/learning-journal/{id}/todo", edition, noItems, noBody, asWritten, url, bearer, validated},
    {C::getAssignEventUserList, get, "/event/{id}/assign-user-list", edition, noItems, noBody, asWritten, url, bearer, validated},
    {C::getAssignSnippetUserList, get, "/learning-snippets/{id}/assign-user-list", edition, noItems, noBody, asWritten, url, bearer, validated},
    {C::getAssignCourseUserList, get, "/todo/users-list/course/{id}", edition, noItems, noBody, asWritten, url, bearer, validated},
    {C::assigEvent, post, "/event/{id}/assign", edition, items, body, asWritten, url, bearer, validated},
    {C::assignSnippet, post, "/learning-snippets/{id}/share", edition, items, body, asWritten, url, bearer, validated},
    {C::assignCourse, post, "/todo", edition, noItems, body, asWritten, json, bearer, validated},
    {C::getILTCourses, get, "/browse-training", edition, items, noBody, asWritten, url, bearer, validated},
    {C::getFeedBackForm, get, "/courses/{courseId}/feedback-form/{feedBackId}", edition, items, noBody, asWritten, url, bearer, validated},
    {C::submitFeedBack, post, "/mentee/feedback-form/{id}", edition, noItems, body, asWritten, json, bearer, validated},
    {C::getAnnouncement, get, "/announcement/notifications", edition, items, body, asWritten, url, bearer, validated},
    {C::getUnreadAnnouncement, get, "/announcement/notifications", edition, noItems, body, asWritten, url, bearer, validated},
    {C::announcementPreview, get, "/announcement/{id}/user-preview", edition, noItems, noBody, asWritten, url, bearer, validated},
    {C::courseTimeTracking, post, "/mentee/course/{id}/track-time", edition, noItems, body, asWritten, json, bearer, validated},
    {C::leaderBoardParentGroup, get, "/leaderboard/parent-group/{id}", edition, items, noBody, asWritten, url, bearer, validated},
    {C::leaderBoardMyGroup, get, "/leaderboard/my-group", edition, items, noBody, asWritten, url, bearer, validated},
    {C::getLeaderBoardRanks, get, "/leaderboard/me", edition, items, noBody, asWritten, json, bearer, validated},
    {C::getGeneratedCode, post, "/generate-code", edition, items, body, snakeCase, json, bearer, plain},
    {C::verifyLoginCode, post, "/verify-login", edition, noItems, body, snakeCase, json, bearer, plain},
    {C::reopenActivity, patch, "/todo/{id}/reopen", edition, noItems, body, asWritten, json, bearer, validated},
    {C::reopenLearningpathActivity, patch, "/mentee/learning-path-item/{id}/reopen", edition, noItems, body, asWritten, json, bearer, validated},
    {C::refreshToken, post, "/refresh-token", edition, noItems, noBody, asWritten, url, bearer, validated},
    {C::logout, post, "/logout", edition, noItems, noBody, asWritten, url, bearer, validated},
    {C::lastVisitedCourse, get, "/last-visited-course", edition, noItems, noBody, asWritten, url, bearer, validated},
    {C::userProfile, get, "/user-profile", edition, noItems, noBody, asWritten, url, bearer, validated},
    {C::allAchievements, get, "/achievements", edition, noItems, noBody, asWritten, url, bearer, validated},
    {C::myCertificates, get, "/my-certificates", edition, noItems, noBody, asWritten, url, bearer, validated},
    {C::addTags, get, "/tags", edition, noItems, noBody, asWritten, url, bearer, validated},
    {C::permissions, get, "/user-profile/permissions", edition, noItems, noBody, asWritten, url, bearer, validated},
    {C::todoFilterSearch, get, "/todo/masters/list", edition, noItems, noBody, asWritten, url, bearer, validated},
    {C::todoKnowledgeAreaTags, get, "/user/knowledge-area-listing", edition, noItems, noBody, asWritten, url, bearer, validated},
    {C::getPostedUsers, get, "/learning-snippets/posted-users", edition, noItems, noBody, asWritten, url, bearer, validated},
    {C::getSnippetTags, get, "/learning-snippets/tags", edition, noItems, noBody, asWritten, url, bearer, validated},
    {C::getCourseTags, get, "/courses/tags", edition, noItems, noBody, asWritten, url, bearer, validated},
    {C::getEventTags, get, "/events/tags", edition, noItems, noBody, asWritten, url, bearer, validated},
    {C::getLanguageList, get, "/languages", edition, noItems, noBody, asWritten, url, bearer, validated},
    {C::updateLastActiveSession, patch, "/user/nudge-tracker", edition, noItems, noBody, asWritten, json, bearer, validated},
    {C::getRecentAchievements, get, "/profile/badges", edition, noItems, noBody, asWritten, json, bearer, validated},
};
// clang-format on

static_assert(std::size(rules) == API::caseCount, "one rule per case");
static_assert(
    [] {
        for (int i = 0; i < API::caseCount; ++i)
            if (rules[i].apiCase != API::Case(i))
                return false;
        return true;
    }(),
    "rules in the order of the cases");

const CaseRule &ruleOf(API::Case apiCase)
{
    return rules[int(apiCase)];
}

bool isDotSegment(const QString &text)
{
    return text == QLatin1String(".") || text == QLatin1String("..");
}

// A topic name as one path segment: what a segment may hold stays, the rest ("/" and "%" included)
// is escaped.
QString pathSegment(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toPercentEncoding(QByteArrayLiteral("!$&'()*+,;=:@")));
}

// The partner token the app settings hold; empty when none.
QString partnerToken()
{
    return AppSettings::shared().getToken();
}

} // namespace

API::API(Case apiCase, std::initializer_list<qint64> ids, Encodable record, QString tag)
    : m_case(apiCase), m_tag(std::move(tag)), m_record(std::move(record))
{
    std::copy_n(ids.begin(), std::min(ids.size(), m_ids.size()), m_ids.begin());
}

Result<QUrl, AnyError> API::asURL() const
{
    if (QLatin1StringView(ruleOf(m_case).path).contains(QLatin1String("{tag}")) && isDotSegment(m_tag))
        return Result<QUrl, AnyError>::failure(HTTPError::invalidURL(clone()));
    return Route::asURL();
}

QString API::host() const
{
    return ApiEndpoint::shared().host();
}

std::optional<int> API::port() const
{
    return ApiEndpoint::shared().port();
}

QString API::path() const
{
    const CaseRule &rule = ruleOf(m_case);
    QString out;
    switch (rule.form) {
    case Form::bare:
        out = ApiEndpoint::barePrefix();
        break;
    case Form::prefixed:
        out = ApiEndpoint::editionPrefix();
        break;
    case Form::edition:
        out = ApiEndpoint::shared().prefix();
        break;
    }

    const QLatin1StringView path(rule.path);
    std::size_t nextId = 0;
    qsizetype from = 0;
    while (from < path.size()) {
        const qsizetype open = path.indexOf(QLatin1Char('{'), from);
        if (open < 0) {
            out += path.mid(from);
            break;
        }
        const qsizetype close = path.indexOf(QLatin1Char('}'), open);
        out += path.mid(from, open - from);
        if (path.mid(open + 1, close - open - 1) == QLatin1String("tag"))
            out += pathSegment(m_tag);
        else
            out += QString::number(m_ids.at(nextId++));
        from = close + 1;
    }
    return out;
}

std::optional<Encodable> API::queries() const
{
    if (ruleOf(m_case).items == Items::none || m_record.isNull())
        return std::nullopt;
    return m_record;
}

HTTPMethod API::method() const
{
    switch (ruleOf(m_case).method) {
    case Method::get:
        return HTTPMethod::get();
    case Method::post:
        return HTTPMethod::post();
    case Method::patch:
        return HTTPMethod::patch();
    case Method::delete_:
        return HTTPMethod::delete_();
    }
    return HTTPMethod::get();
}

std::optional<HTTPHeaders> API::headers() const
{
    switch (ruleOf(m_case).headers) {
    case Headers::none:
        return std::nullopt;
    case Headers::acceptJSON:
        return HTTPHeaders{HTTPHeader::accept(QStringLiteral("application/json"))};
    case Headers::partnerToken:
        // The hand-off is validated with the partner's token, never the stored user's.
        return HTTPHeaders{HTTPHeader::authorization(QStringLiteral("Bearer ") + partnerToken())};
    case Headers::bearer:
        if (const std::optional<QString> token = ApiEndpoint::shared().bearerToken())
            return HTTPHeaders{HTTPHeader::authorization(QStringLiteral("Bearer ") + *token)};
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<Encodable> API::object() const
{
    if (ruleOf(m_case).body == Body::none || m_record.isNull())
        return std::nullopt;
    return m_record;
}

AnyEncoder API::encoder() const
{
    JSONEncoder encoder;
    if (ruleOf(m_case).keys == Keys::snakeCase)
        encoder.keyEncodingStrategy = KeyEncodingStrategy::convertToSnakeCase;
    return encoder;
}

std::shared_ptr<const HTTPEncoding> API::encoding() const
{
    // An encoding holds no state of its own: every call shares one of each.
    static const std::shared_ptr<const HTTPEncoding> jsonEncoding =
        std::make_shared<JSONEncoding>(JSONEncoding::default_());
    static const std::shared_ptr<const HTTPEncoding> urlEncoding =
        std::make_shared<URLEncoding>(URLEncoding::default_());
    return ruleOf(m_case).encoding == Encoding::json ? jsonEncoding : urlEncoding;
}

bool API::applyValidation() const
{
    return ruleOf(m_case).validation == Validation::validated;
}

// ---------------------------------------------------------------------------------------------
// The cases

API API::checkForUpdate(const Version &version)
{
    return API(Case::checkForUpdate, {}, Encodable::of(version));
}
API API::login(const Credential &credential)
{
    return API(Case::login, {}, Encodable::of(credential));
}
API API::quorvexLogin(const PushQuery &query)
{
    return API(Case::quorvexLogin, {}, Encodable::of(query));
}
API API::googleSignIn(const GoogleCredential &query)
{
    return API(Case::googleSignIn, {}, Encodable::of(query));
}
API API::loginWithMicrosoft(const MicrosoftAuthTokens &authTokens)
{
    return API(Case::loginWithMicrosoft, {}, Encodable::of(authTokens));
}
API API::forgotPassword(const ForgotPasswordCredential &credential)
{
    return API(Case::forgotPassword, {}, Encodable::of(credential));
}
API API::selfEnroll(qint64 id)
{
    return API(Case::selfEnroll, {id});
}
API API::unEnroll(qint64 id)
{
    return API(Case::unEnroll, {id});
}
API API::getCourses(const CourseQuery &query)
{
    return API(Case::getCourses, {}, Encodable::of(query));
}
API API::getCourseDetail(qint64 id, const std::optional<CourseDetailQuery> &query)
{
    return API(Case::getCourseDetail, {id}, query ? Encodable::of(*query) : Encodable());
}
API API::getCoursePrimary(qint64 courseId, qint64 primaryId)
{
    return API(Case::getCoursePrimary, {courseId, primaryId});
}
API API::markCourseVisit(const SecondaryQuery &query)
{
    return API(Case::markCourseVisit, {}, Encodable::of(query));
}
API API::markCourseCompletion(qint64 secondaryId, const SecondaryQuery &query)
{
    return API(Case::markCourseCompletion, {secondaryId}, Encodable::of(query));
}
API API::myBadges(qint64 id)
{
    return API(Case::myBadges, {id});
}
API API::updateProfile(const UpdateProfileQuery &query)
{
    return API(Case::updateProfile, {}, Encodable::of(query));
}
API API::videoSeekTime(qint64 id, const SeekVideoQuery &query)
{
    return API(Case::videoSeekTime, {id}, Encodable::of(query));
}
API API::linkedInShare(const LinkedInShareQuery &query)
{
    return API(Case::linkedInShare, {}, Encodable::of(query));
}
API API::newTest(qint64 id)
{
    return API(Case::newTest, {id});
}
API API::continueTest(qint64 id)
{
    return API(Case::continueTest, {id});
}
API API::submitTest(qint64 id, const TestSubmitQuery &query)
{
    return API(Case::submitTest, {id}, Encodable::of(query));
}
API API::submitTestSaveForLater(qint64 id, const ContinueTestSubmitQuery &query)
{
    return API(Case::submitTestSaveForLater, {id}, Encodable::of(query));
}
API API::myAttempts(qint64 id)
{
    return API(Case::myAttempts, {id});
}
API API::getJournals(const JournalQuery &query)
{
    return API(Case::getJournals, {}, Encodable::of(query));
}
API API::getHomeFeed(const homeFeedQuery &query)
{
    return API(Case::getHomeFeed, {}, Encodable::of(query));
}
API API::events(const EventQuery &query)
{
    return API(Case::events, {}, Encodable::of(query));
}
API API::eventPreview(qint64 id)
{
    return API(Case::eventPreview, {id});
}
API API::eventRegister(qint64 id)
{
    return API(Case::eventRegister, {id});
}
API API::eventUnRegister(qint64 id)
{
    return API(Case::eventUnRegister, {id});
}
API API::reviewSnippet(qint64 snippetId, const ReviewSnippetQuery &query)
{
    return API(Case::reviewSnippet, {snippetId}, Encodable::of(query));
}
API API::browseSnippet(const BrowseSnippetQuery &query)
{
    return API(Case::browseSnippet, {}, Encodable::of(query));
}
API API::addSnippet(const AddSnippetQuery &query)
{
    return API(Case::addSnippet, {}, Encodable::of(query));
}
API API::postReport(qint64 id, const PostReportQuery &query)
{
    return API(Case::postReport, {id}, Encodable::of(query));
}
API API::snippetDetail(qint64 id)
{
    return API(Case::snippetDetail, {id});
}
API API::todoDetails(qint64 id)
{
    return API(Case::todoDetails, {id});
}
API API::markAsCompleteTodo(qint64 id, const markAsCompleteTodoQuery &query)
{
    return API(Case::markAsCompleteTodo, {id}, Encodable::of(query));
}
API API::topicLandingsTags(const QString &tag)
{
    return API(Case::topicLandingsTags, {}, Encodable(), tag);
}
API API::todoAddActicity(const TodoAddActivityQuery &query)
{
    return API(Case::todoAddActicity, {}, Encodable::of(query));
}
API API::todoCourses(const TodoAddCourseQuery &query)
{
    return API(Case::todoCourses, {}, Encodable::of(query));
}
API API::getTodoCourses(const TodoCourseQuery &query)
{
    return API(Case::getTodoCourses, {}, Encodable::of(query));
}
API API::deleteTodo(qint64 id)
{
    return API(Case::deleteTodo, {id});
}
API API::editTodoActivity(qint64 id, const TodoAddActivityQuery &query)
{
    return API(Case::editTodoActivity, {id}, Encodable::of(query));
}
API API::editTodoCourse(qint64 id, const TodoAddCourseQuery &query)
{
    return API(Case::editTodoCourse, {id}, Encodable::of(query));
}
API API::browseLearningPath(const BrowseLearningPathQuery &query)
{
    return API(Case::browseLearningPath, {}, Encodable::of(query));
}
API API::learningPathPreview(qint64 id)
{
    return API(Case::learningPathPreview, {id});
}
API API::learningPathSelfEnroll(qint64 id)
{
    return API(Case::learningPathSelfEnroll, {id});
}
API API::learningPathUnenroll(qint64 id)
{
    return API(Case::learningPathUnenroll, {id});
}
API API::learningPathActivityPreview(qint64 id)
{
    return API(Case::learningPathActivityPreview, {id});
}
API API::learningPathActivityMarkAsComplete(qint64 id, const markAsCompleteTodoQuery &query)
{
    return API(Case::learningPathActivityMarkAsComplete, {id}, Encodable::of(query));
}
API API::tagSubscribe(qint64 tagId)
{
    return API(Case::tagSubscribe, {tagId});
}
API API::browseBook(const BrowseBookQuery &query)
{
    return API(Case::browseBook, {}, Encodable::of(query));
}
API API::getBookDetails(qint64 id)
{
    return API(Case::getBookDetails, {id});
}
API API::attendance(const AttendanceQuery &query)
{
    return API(Case::attendance, {}, Encodable::of(query));
}
API API::updateCurrentLanguage(const LanguageUpdateQuery &query)
{
    return API(Case::updateCurrentLanguage, {}, Encodable::of(query));
}
API API::globalSearchAll(const GlobalSearchQuery &query)
{
    return API(Case::globalSearchAll, {}, Encodable::of(query));
}
API API::globalSearchSnippet(const GlobalSearchQuery &query)
{
    return API(Case::globalSearchSnippet, {}, Encodable::of(query));
}
API API::globalSearchCourse(const GlobalSearchQuery &query)
{
    return API(Case::globalSearchCourse, {}, Encodable::of(query));
}
API API::getGlobalSearchLP(const GlobalSearchQuery &query)
{
    return API(Case::getGlobalSearchLP, {}, Encodable::of(query));
}
API API::getGlobalSearchBook(const GlobalSearchQuery &query)
{
    return API(Case::getGlobalSearchBook, {}, Encodable::of(query));
}
API API::getGlobalSearchTopics(const GlobalSearchQuery &query)
{
    return API(Case::getGlobalSearchTopics, {}, Encodable::of(query));
}
API API::getGlobalSearchEvents(const GlobalSearchQuery &query)
{
    return API(Case::getGlobalSearchEvents, {}, Encodable::of(query));
}
API API::getJournalTodo(qint64 id)
{
    return API(Case::getJournalTodo, {id});
}
API API::getAssignEventUserList(qint64 id)
{
    return API(Case::getAssignEventUserList, {id});
}
API API::getAssignSnippetUserList(qint64 id)
{
    return API(Case::getAssignSnippetUserList, {id});
}
API API::getAssignCourseUserList(qint64 id)
{
    return API(Case::getAssignCourseUserList, {id});
}
API API::assigEvent(qint64 id, const AssignEventQuery &query)
{
    return API(Case::assigEvent, {id}, Encodable::of(query));
}
API API::assignSnippet(qint64 id, const AssignSnippetQuery &query)
{
    return API(Case::assignSnippet, {id}, Encodable::of(query));
}
API API::assignCourse(const TodoAssignCourseQuery &query)
{
    return API(Case::assignCourse, {}, Encodable::of(query));
}
API API::getILTCourses(const ILTCourseQuery &query)
{
    return API(Case::getILTCourses, {}, Encodable::of(query));
}
API API::getFeedBackForm(qint64 courseId, qint64 feedBackId, const FeedBackQuery &query)
{
    return API(Case::getFeedBackForm, {courseId, feedBackId}, Encodable::of(query));
}
API API::submitFeedBack(qint64 id, const FeedbackPayload &query)
{
    return API(Case::submitFeedBack, {id}, Encodable::of(query));
}
API API::getAnnouncement(const AnnouncementQuery &query)
{
    return API(Case::getAnnouncement, {}, Encodable::of(query));
}
API API::getUnreadAnnouncement(const UnreadAnnouncementQuery &query)
{
    return API(Case::getUnreadAnnouncement, {}, Encodable::of(query));
}
API API::announcementPreview(qint64 id)
{
    return API(Case::announcementPreview, {id});
}
API API::courseTimeTracking(qint64 id, const TimeTrackingQuery &query)
{
    return API(Case::courseTimeTracking, {id}, Encodable::of(query));
}
API API::leaderBoardParentGroup(qint64 id, const LeaderBoardQuery &query)
{
    return API(Case::leaderBoardParentGroup, {id}, Encodable::of(query));
}
API API::leaderBoardMyGroup(const LeaderBoardQuery &query)
{
    return API(Case::leaderBoardMyGroup, {}, Encodable::of(query));
}
API API::getLeaderBoardRanks(const LeaderBoardQuery &query)
{
    return API(Case::getLeaderBoardRanks, {}, Encodable::of(query));
}
API API::getGeneratedCode(const OTPCredential &credential)
{
    return API(Case::getGeneratedCode, {}, Encodable::of(credential));
}
API API::verifyLoginCode(const VerifyOTPCredential &otp)
{
    return API(Case::verifyLoginCode, {}, Encodable::of(otp));
}
API API::reopenActivity(qint64 id, const reopenQuery &query)
{
    return API(Case::reopenActivity, {id}, Encodable::of(query));
}
API API::reopenLearningpathActivity(qint64 id, const reopenQuery &query)
{
    return API(Case::reopenLearningpathActivity, {id}, Encodable::of(query));
}
API API::refreshToken()
{
    return API(Case::refreshToken);
}
API API::logout()
{
    return API(Case::logout);
}
API API::lastVisitedCourse()
{
    return API(Case::lastVisitedCourse);
}
API API::userProfile()
{
    return API(Case::userProfile);
}
API API::allAchievements()
{
    return API(Case::allAchievements);
}
API API::myCertificates()
{
    return API(Case::myCertificates);
}
API API::addTags()
{
    return API(Case::addTags);
}
API API::permissions()
{
    return API(Case::permissions);
}
API API::todoFilterSearch()
{
    return API(Case::todoFilterSearch);
}
API API::todoKnowledgeAreaTags()
{
    return API(Case::todoKnowledgeAreaTags);
}
API API::getPostedUsers()
{
    return API(Case::getPostedUsers);
}
API API::getSnippetTags()
{
    return API(Case::getSnippetTags);
}
API API::getCourseTags()
{
    return API(Case::getCourseTags);
}
API API::getEventTags()
{
    return API(Case::getEventTags);
}
API API::getLanguageList()
{
    return API(Case::getLanguageList);
}
API API::updateLastActiveSession()
{
    return API(Case::updateLastActiveSession);
}
API API::getRecentAchievements()
{
    return API(Case::getRecentAchievements);
}

namespace {

// Everything a request of a call without a record is made from: the case (its method, path form,
// encoding and validation), the path's values, the server's address and edition, and the header
// fields the case carries (its token).
struct PlainCallParts {
    API::Case apiCase;
    std::array<qint64, 2> ids;
    QString tag;
    QString host;
    std::optional<int> port;
    bool standalone = true;
    HTTPHeaders headers;

    bool operator==(const PlainCallParts &) const = default;
};

} // namespace

Result<URLRequest, AnyError> API::asURLRequest() const
{
    const auto formed = [this] {
        Result<URLRequest, AnyError> request = Route::asURLRequest();
        if (request.isSuccess() && case_() == Case::quorvexLogin)
            request.value().keepsAuthorization = true;
        return request;
    };
    if (!m_record.isNull())
        return formed();
    // A call without a record is the same request whenever its parts are the same, and the same few
    // calls are made over and over: each thread keeps the last requests it formed, so that a call
    // reads its token and its server, and compares, instead of forming its URL and fields again.
    const ApiEndpoint &endpoint = ApiEndpoint::shared();
    PlainCallParts parts{m_case,
                         m_ids,
                         m_tag,
                         endpoint.host(),
                         endpoint.port(),
                         endpoint.isStandalone(),
                         headers().value_or(HTTPHeaders())};
    thread_local RecentValues<PlainCallParts, URLRequest, 16> recent;
    if (const URLRequest *kept = recent.find(parts))
        return Result<URLRequest, AnyError>::success(*kept);
    Result<URLRequest, AnyError> request = formed();
    // Kept only when it was formed from the parts read above.
    if (request.isSuccess() && request.value().headers == parts.headers)
        recent.keep(std::move(parts), request.value());
    return request;
}
