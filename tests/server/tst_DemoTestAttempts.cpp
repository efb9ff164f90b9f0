#include "DemoServerProcess.h"
#include "TestMain.h"

#include "kit/Console.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// The demo server's test attempts: opened within a test's attempt limit, continued with what was saved,
// graded against the seed, and refused whole when a submission names what the test does not hold.
class TestDemoTestAttempts : public QObject {
    Q_OBJECT

    DemoServerProcess m_server;
    QHash<QString, QString> m_tokens;

    DemoServerProcess::Reply call(const QByteArray &method, const QString &path, const QByteArray &body = {},
                                  const QString &who = QStringLiteral("ana"))
    {
        QList<QPair<QByteArray, QByteArray>> headers{
            {"Authorization", "Bearer " + m_tokens.value(who).toLatin1()}};
        if (!body.isEmpty())
            headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
        return m_server.send(method, QStringLiteral("/api/mobile") + path, body, headers);
    }

    // The attempt id a new attempt of `test` got; 0 when none was opened.
    qint64 attend(qint64 test)
    {
        const DemoServerProcess::Reply reply = call("GET", QStringLiteral("/tests/%1/attend").arg(test));
        return reply.status == 200 ? reply.json().value("result").toString().toLongLong() : 0;
    }

    QJsonObject attempt(qint64 id, const QString &who = QStringLiteral("ana"))
    {
        return call("GET", QStringLiteral("/tests/attempts/%1/continue").arg(id), {}, who)
            .json()
            .value("result")
            .toObject();
    }

    // Each question's selected option, or -1.
    static QList<qint64> selections(const QJsonObject &attempt)
    {
        QList<qint64> out;
        for (const QJsonValue &question : attempt.value("questions").toArray()) {
            qint64 selected = -1;
            for (const QJsonValue &option : question.toObject().value("options").toArray()) {
                if (option.toObject().value("is_selected").toBool())
                    selected = option.toObject().value("id").toInteger();
            }
            out.append(selected);
        }
        return out;
    }

    static QByteArray body(const QJsonObject &object)
    {
        return QJsonDocument(object).toJson(QJsonDocument::Compact);
    }

    // The test item as the course structure sends it (course 101's test 901).
    QJsonObject courseTest(qint64 course, qint64 test)
    {
        const QJsonObject detail =
            call("GET", QStringLiteral("/courses/%1").arg(course)).json().value("result").toObject();
        for (const QJsonValue &unit : detail.value("structure_primary_list").toArray())
            for (const QJsonValue &item : unit.toObject().value("secondary").toArray()) {
                const QJsonObject testItem = item.toObject().value("test").toObject();
                if (testItem.value("test_id").toInteger() == test)
                    return testItem;
            }
        return {};
    }

    static QList<QPair<qint64, bool>> attemptsOf(const QJsonObject &test)
    {
        QList<QPair<qint64, bool>> out;
        for (const QJsonValue &attempt : test.value("attempts").toArray())
            out.append({attempt.toObject().value("id").toInteger(),
                        attempt.toObject().value("is_submitted").toBool()});
        return out;
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_server.start(&error), qPrintable(error));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_server.reset(&error), qPrintable(error));
        const QStringList learners{QStringLiteral("ana"), QStringLiteral("lucia")};
        m_tokens = m_server.signInLearners(learners);
        for (const QString &who : learners)
            QVERIFY2(m_tokens.contains(who), qPrintable(who));
    }

    void attemptsAreLimitedAndKeptPerLearner()
    {
        // 903 allows two attempts.
        const qint64 first = attend(903);
        const qint64 second = attend(903);
        QVERIFY(first > 0 && second > first);
        QCOMPARE(call("GET", QStringLiteral("/tests/903/attend")).status, 422);
        // 901 allows three, and Ana has submitted two.
        QVERIFY(attend(901) > 0);
        QCOMPARE(call("GET", QStringLiteral("/tests/901/attend")).status, 422);
        QCOMPARE(call("GET", QStringLiteral("/tests/99999/attend")).status, 404);

        // Another learner cannot continue Ana's attempt.
        QCOMPARE(
            call("GET", QStringLiteral("/tests/attempts/%1/continue").arg(first), {}, QStringLiteral("lucia"))
                .status,
            404);
        const QJsonObject opened = attempt(first);
        QCOMPARE(opened.value("test_id").toInteger(), 903);
        QCOMPARE(opened.value("attempt_id").toInteger(), first);
        QCOMPARE(opened.value("questions").toArray().size(), 5);
        // A graded test does not tell the answers.
        const QJsonObject option = opened.value("questions")
                                       .toArray()
                                       .first()
                                       .toObject()
                                       .value("options")
                                       .toArray()
                                       .first()
                                       .toObject();
        QVERIFY(!option.contains("is_correct"));
    }

    // An attempt opened and left (the app closed, or killed, mid-test) is what every reader of the
    // attempts sees: the course structure and the attempts list both list it as open, with the
    // attempts left counting only submitted ones, so the app offers to continue it rather than a
    // retake the server would refuse; continued and submitted, it uses up the last attempt.
    void anAttemptLeftOpenIsOpenForEveryReader()
    {
        // 901 allows three, and Ana has submitted two.
        const qint64 retake = attend(901);
        QVERIFY(retake > 0);
        const QList<QPair<qint64, bool>> expected{{8001, true}, {8002, true}, {retake, false}};
        const QJsonObject inCourse = courseTest(101, 901);
        QCOMPARE(attemptsOf(inCourse), expected);
        QCOMPARE(inCourse.value("attempt_remaining").toInteger(), 1);
        const QJsonObject listed =
            call("GET", QStringLiteral("/tests/901/attempts")).json().value("result").toObject();
        QCOMPARE(attemptsOf(listed), expected);
        QCOMPARE(listed.value("attempt_remaining").toInteger(), 1);
        // The open attempt is the one to take up: a new one is refused.
        QCOMPARE(call("GET", QStringLiteral("/tests/901/attend")).status, 422);

        QCOMPARE(attempt(retake).value("attempt_id").toInteger(), retake);
        const QJsonArray questions{
            QJsonObject{{"id", 90101}, {"options", QJsonArray{QJsonObject{{"id", 901011}}}}}};
        const DemoServerProcess::Reply submitted = call("POST", QStringLiteral("/tests/901/submit"),
                                                        body({{"is_submitted", true},
                                                              {"attempt_id", retake},
                                                              {"time_spent", "00:03:00"},
                                                              {"questions", questions}}));
        QCOMPARE(submitted.status, 200);
        const QJsonObject after = courseTest(101, 901);
        QCOMPARE(attemptsOf(after), (QList<QPair<qint64, bool>>{{8001, true}, {8002, true}, {retake, true}}));
        QCOMPARE(after.value("attempt_remaining").toInteger(), 0);
        const QJsonObject record = after.value("attempts").toArray().last().toObject();
        QCOMPARE(record.value("time_spent").toString(), QStringLiteral("00:03:00"));
        QCOMPARE(record.value("correct_answer_count").toInteger(), 1);
        QCOMPARE(
            attemptsOf(call("GET", QStringLiteral("/tests/901/attempts")).json().value("result").toObject()),
            attemptsOf(after));
    }

    void aSavedAttemptContinuesWithItsAnswers()
    {
        // The seed's attempt saved for later: one answer and its time.
        const QJsonObject seeded = attempt(8003);
        QCOMPARE(seeded.value("time_spent").toString(), QStringLiteral("00:01:05"));
        QCOMPARE(selections(seeded).first(), 902011);
        // A guided test tells the answers.
        QVERIFY(seeded.value("questions")
                    .toArray()
                    .first()
                    .toObject()
                    .value("options")
                    .toArray()
                    .first()
                    .toObject()
                    .contains("is_correct"));

        const DemoServerProcess::Reply saved =
            call("POST", QStringLiteral("/tests/902/submit"),
                 body({{"time_spent", "00:02:00"},
                       {"is_submitted", false},
                       {"attempt_id", 8003},
                       {"questions",
                        QJsonArray{QJsonObject{{"id", 90201}, {"options", QJsonArray()}},
                                   QJsonObject{{"id", 90202},
                                               {"options", QJsonArray{QJsonObject{{"id", 902022}}}}}}}}));
        QCOMPARE(saved.status, 200);
        QVERIFY(!saved.json().value("result").toObject().contains("correct_answer_count"));
        const QJsonObject continued = attempt(8003);
        QCOMPARE(selections(continued).mid(0, 2), (QList<qint64>{-1, 902022}));
        QCOMPARE(continued.value("time_spent").toString(), QStringLiteral("00:02:00"));
    }

    void aSubmissionIsGradedAgainstTheSeed()
    {
        const qint64 id = attend(904);
        QVERIFY(id > 0);
        // Four questions: two right, one wrong, one left open; three right pass.
        const QJsonArray questions{
            QJsonObject{{"id", 90401}, {"options", QJsonArray{QJsonObject{{"id", 904011}}}}},
            QJsonObject{{"id", 90402}, {"options", QJsonArray{QJsonObject{{"id", 904021}}}}},
            QJsonObject{{"id", 90403}, {"options", QJsonArray{QJsonObject{{"id", 904032}}}}},
            QJsonObject{{"id", 90404}, {"options", QJsonArray()}}};
        const DemoServerProcess::Reply reply = call("POST", QStringLiteral("/tests/904/submit"),
                                                    body({{"is_submitted", true}, {"questions", questions}}));
        QCOMPARE(reply.status, 200);
        const QJsonObject result = reply.json().value("result").toObject();
        QCOMPARE(result.value("correct_answer_count").toInteger(), 2);
        QCOMPARE(result.value("wrong_answer_count").toInteger(), 1);
        QCOMPARE(result.value("unattempted_count").toInteger(), 1);
        // The score is in marks out of the question total: two of four.
        QCOMPARE(result.value("total_score").toInteger(), 2);
        QCOMPARE(result.value("is_passed").toBool(true), false);
        QCOMPARE(result.value("course").toObject().value("id").toInteger(), 109);
        // Submitted attempts are not continued.
        QCOMPARE(call("GET", QStringLiteral("/tests/attempts/%1/continue").arg(id)).status, 422);
    }

    void aSubmissionNamingWhatTheTestDoesNotHoldIsRefusedWhole_data()
    {
        QTest::addColumn<QByteArray>("sent");
        const auto withQuestions = [](const QJsonArray &questions) {
            return body({{"is_submitted", true}, {"time_spent", "00:00:30"}, {"questions", questions}});
        };
        const QJsonObject answered{{"id", 90101}, {"options", QJsonArray{QJsonObject{{"id", 901011}}}}};
        QTest::newRow("not JSON") << QByteArray("is_submitted=true");
        QTest::newRow("no is_submitted") << body({{"questions", QJsonArray{answered}}});
        QTest::newRow("no questions") << body({{"is_submitted", true}});
        QTest::newRow("time spent as a number")
            << body({{"is_submitted", true}, {"time_spent", 30}, {"questions", QJsonArray{answered}}});
        QTest::newRow("a question of another test")
            << withQuestions({answered, QJsonObject{{"id", 90201}, {"options", QJsonArray()}}});
        QTest::newRow("an option of another question") << withQuestions(
            {answered, QJsonObject{{"id", 90102}, {"options", QJsonArray{QJsonObject{{"id", 901011}}}}}});
        QTest::newRow("two answers to one question") << withQuestions(
            {QJsonObject{{"id", 90101},
                         {"options", QJsonArray{QJsonObject{{"id", 901011}}, QJsonObject{{"id", 901012}}}}}});
        QTest::newRow("another learner's attempt")
            << body({{"is_submitted", true}, {"attempt_id", 8004}, {"questions", QJsonArray{answered}}});
    }

    void aSubmissionNamingWhatTheTestDoesNotHoldIsRefusedWhole()
    {
        QFETCH(QByteArray, sent);
        const qint64 id = attend(901);
        QVERIFY(id > 0);
        QCOMPARE(call("POST", QStringLiteral("/tests/901/submit"), sent).status, 422);
        // Nothing of it was kept: the attempt is open, unanswered, at its first time.
        const QJsonObject open = attempt(id);
        QCOMPARE(selections(open), (QList<qint64>{-1, -1, -1, -1, -1}));
        QCOMPARE(open.value("time_spent").toString(), QStringLiteral("00:00:00"));
    }
};

VELMORA_TEST_GUILESS_MAIN(TestDemoTestAttempts)
#include "tst_DemoTestAttempts.moc"
