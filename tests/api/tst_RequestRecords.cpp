#include "TestMain.h"
#include "announcement/AnnouncementQuery.h"
#include "announcement/UnreadAnnouncementQuery.h"
#include "api/API.h"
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

#include <QJsonDocument>
#include <QtTest>

#include <functional>

namespace {

template <class T> QByteArray encodedText(const T &value)
{
    const auto bytes = JSONEncoder().encode(value);
    return bytes.isSuccess() ? bytes.value() : QByteArray("encoding failed");
}

// Reads the record from JSON and writes it again: the text that comes back shows what was read.
template <class T> std::function<QByteArray(const QByteArray &)> readBack()
{
    return [](const QByteArray &json) {
        const auto decoded = JSONDecoder().decode<T>(json);
        return decoded.isSuccess() ? encodedText(decoded.value()) : QByteArray("decoding failed");
    };
}

} // namespace

class TestRequestRecords : public QObject {
    Q_OBJECT

private slots:
    void defaults_data()
    {
        QTest::addColumn<QByteArray>("encoded");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("Version") << encodedText(Version{.version_code = QStringLiteral("57")})
                                 << QByteArray(R"({"platform":"ios","version_code":"57"})");
        QTest::newRow("GoogleCredential")
            << encodedText(GoogleCredential{})
            << QByteArray(R"({"id_token":"","device":"ios","device_token":""})");
        QTest::newRow("MicrosoftAuthTokens")
            << encodedText(MicrosoftAuthTokens{}) << QByteArray(R"({"accessToken":"","idToken":""})");
        QTest::newRow("LeaderBoardQuery") << encodedText(LeaderBoardQuery{.page = 1, .timeline = "year"})
                                          << QByteArray(R"({"page":1,"timeline":"year","pageSize":20})");
        QTest::newRow("reopenQuery without comment") << encodedText(reopenQuery{.due_date = "2024-01-31"})
                                                     << QByteArray(R"({"due_date":"2024-01-31"})");
    }

    void defaults()
    {
        QFETCH(QByteArray, encoded);
        QFETCH(QByteArray, expected);
        QCOMPARE(QJsonDocument::fromJson(encoded), QJsonDocument::fromJson(expected));
    }

    // Records read back from JSON under their own keys; a missing optional key stays absent.
    void readBackFromJSON_data()
    {
        QTest::addColumn<std::function<QByteArray(const QByteArray &)>>("read");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("ContinueTestSubmitQuery")
            << readBack<ContinueTestSubmitQuery>()
            << QByteArray(R"({"timeSpent":"1:00","isSubmitted":true,"attempt_id":4,
                              "questions":[{"id":1,"options":[{"id":2}]}]})")
            << QByteArray(R"({"timeSpent":"1:00","isSubmitted":true,"attempt_id":4,
                              "questions":[{"id":1,"options":[{"id":2}]}]})");
        QTest::newRow("TestSubmitQuery without time spent")
            << readBack<TestSubmitQuery>() << QByteArray(R"({"isSubmitted":false,"questions":[]})")
            << QByteArray(R"({"isSubmitted":false,"questions":[]})");
        QTest::newRow("TodoAddActivityQuery without optionals")
            << readBack<TodoAddActivityQuery>()
            << QByteArray(R"({"type":"t","description":"d","is_mandatory":true,"priority":1,
                              "is_proof_of_completion_required":false})")
            << QByteArray(R"({"type":"t","description":"d","is_mandatory":true,"priority":1,
                              "is_proof_of_completion_required":false})");
        QTest::newRow("markAsCompleteTodoQuery empty")
            << readBack<markAsCompleteTodoQuery>() << QByteArray("{}") << QByteArray("{}");
        QTest::newRow("UpdateProfileQuery")
            << readBack<UpdateProfileQuery>() << QByteArray(R"({"description":"","expertiseTags":[1,2]})")
            << QByteArray(R"({"description":"","expertiseTags":[1,2]})");
        QTest::newRow("required key missing")
            << readBack<UnreadAnnouncementQuery>() << QByteArray(R"({"type":"unread"})")
            << QByteArray("decoding failed");
    }

    void readBackFromJSON()
    {
        QFETCH(std::function<QByteArray(const QByteArray &)>, read);
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, expected);
        const QByteArray result = read(json);
        if (expected.startsWith('{'))
            QCOMPARE(QJsonDocument::fromJson(result), QJsonDocument::fromJson(expected));
        else
            QCOMPARE(result, expected);
    }
};

VELMORA_TEST_GUILESS_MAIN(TestRequestRecords)
#include "tst_RequestRecords.moc"
