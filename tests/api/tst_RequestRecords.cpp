#include "api/API.h"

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

QTEST_GUILESS_MAIN(TestRequestRecords)
#include "tst_RequestRecords.moc"
