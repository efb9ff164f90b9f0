#include "DemoServerProcess.h"
#include "TestMain.h"
#include "server/app/Database.h"

#include "kit/Console.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// The demo server's feedback routes: the form a course points at, sent whole, and 404 for any other;
// a submit checked as the platform checks it (422 with a message for a question of another form, a
// required question unanswered, an option of another question, a label that is not the option's),
// stored, after which the course no longer offers feedback.
class TestDemoFeedback : public QObject {
    Q_OBJECT

    DemoServerProcess m_server;
    QString m_token;

    DemoServerProcess::Reply get(const QString &path)
    {
        return m_server.send("GET", path, {}, {{"Authorization", "Bearer " + m_token.toLatin1()}});
    }
    // Whether course 101, as the learner reads it, says its feedback has been given.
    bool courseSaysSubmitted()
    {
        return get(QStringLiteral("/api/mobile/courses/101"))
            .json()
            .value("result")
            .toObject()
            .value("has_feedback_been_submitted")
            .toBool();
    }
    DemoServerProcess::Reply submit(int form, const QJsonArray &answers)
    {
        return m_server.send(
            "POST", QStringLiteral("/api/mobile/mentee/feedback-form/%1").arg(form),
            QJsonDocument(QJsonObject{{"answers", answers}}).toJson(QJsonDocument::Compact),
            {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + m_token.toLatin1()}});
    }
    // The submissions the server has stored, read from its database file.
    qint64 storedSubmissions() const
    {
        Database database;
        QString error;
        if (!database.open(QDir(m_server.dataFolder()).filePath(QStringLiteral("demo.sqlite")), &error))
            return -1;
        const qint64 count =
            database.scalar(QStringLiteral("SELECT COUNT(*) FROM feedback_submissions")).toLongLong();
        database.close();
        return count;
    }
    static QJsonObject choice(int question, const char *type, int option, const char *label)
    {
        return {{"question_id", question}, {"type", type}, {"option_id", option}, {"answer_text", label}};
    }
    // Form 31's two required questions, answered as the learner saw them.
    static QJsonArray required()
    {
        return {choice(301, "multiple_single", 7, "Very useful"),
                choice(302, "feedback_form_rating_scale", 7, "Excellent")};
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
        m_token = m_server.signIn();
        QVERIFY(!m_token.isEmpty());
    }

    void formsAreSentWholeForTheirCourse_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("questions");
        QTest::newRow("the course's form")
            << "/api/mobile/courses/101/feedback-form/31?page=form_with_questions" << 200 << 4;
        QTest::newRow("a single question")
            << "/api/mobile/courses/4701/feedback-form/32?page=form_with_questions" << 200 << 1;
        QTest::newRow("twelve questions")
            << "/api/mobile/courses/4702/feedback-form/33?page=form_with_questions" << 200 << 12;
        QTest::newRow("another course's form")
            << "/api/mobile/courses/101/feedback-form/32?page=form_with_questions" << 404 << 0;
        QTest::newRow("an unknown form")
            << "/api/mobile/courses/101/feedback-form/99?page=form_with_questions" << 404 << 0;
    }
    void formsAreSentWholeForTheirCourse()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(int, questions);
        const DemoServerProcess::Reply reply = get(path);
        QCOMPARE(reply.status, status);
        if (status != 200)
            return;
        const QJsonObject form = reply.json().value("result").toObject();
        QCOMPARE(form.value("questions").toArray().size(), questions);
        QVERIFY(form.value("restricted_group").isArray());
        QVERIFY(form.value("created_user").isString());
    }

    void submitsAreChecked_data()
    {
        QTest::addColumn<QJsonArray>("answers");
        QTest::addColumn<int>("status");
        QJsonArray foreign = required();
        foreign.append(choice(321, "free_text", 0, "x"));
        QTest::newRow("every answer of the form") << required() << 200;
        QTest::newRow("a required question left out") << QJsonArray{required().at(0)} << 422;
        QTest::newRow("a question of another form") << foreign << 422;
        QTest::newRow("an option of another question")
            << QJsonArray{choice(301, "multiple_single", 12, "Very poor"), required().at(1)} << 422;
        QTest::newRow("the hidden option's label on a scale")
            << QJsonArray{required().at(0),
                          choice(302, "feedback_form_rating_scale", 7, "Hidden option seven")}
            << 422;
        QJsonArray note = required();
        note.append(
            QJsonObject{{"question_id", 303}, {"type", "free_text"}, {"answer_text", "More practice"}});
        QTest::newRow("with a note") << note << 200;
    }
    void submitsAreChecked()
    {
        QFETCH(QJsonArray, answers);
        QFETCH(int, status);
        const DemoServerProcess::Reply reply = submit(31, answers);
        QCOMPARE(reply.status, status);
        if (status == 422)
            QVERIFY(!reply.json().value("message").toString().isEmpty());
        const bool submitted = courseSaysSubmitted();
        QCOMPARE(submitted, status == 200);
    }

    // What one learner may send is bounded: a form no course of theirs asks for, a form given
    // already and a body past the bound are refused, and none of them is stored.
    void onlyAGivenFormOfBoundedSizeIsTaken_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<bool>("givenFirst");
        QTest::addColumn<int>("noteBytes");
        QTest::addColumn<int>("status");
        // Form 32 belongs to course 4701, which Ana is not enrolled in.
        QTest::newRow("another learner's form") << 32 << false << 0 << 422;
        QTest::newRow("given already") << 31 << true << 0 << 422;
        QTest::newRow("past the bound") << 31 << false << 8 * 1024 * 1024 << 413;
        QTest::newRow("a long note within the bound") << 31 << false << 16 * 1024 << 200;
    }
    void onlyAGivenFormOfBoundedSizeIsTaken()
    {
        QFETCH(int, form);
        QFETCH(bool, givenFirst);
        QFETCH(int, noteBytes);
        QFETCH(int, status);
        if (givenFirst)
            QCOMPARE(submit(31, required()).status, 200);
        QJsonArray answers =
            form == 31 ? required()
                       : QJsonArray{QJsonObject{
                             {"question_id", 321}, {"type", "free_text"}, {"answer_text", "Clear examples"}}};
        if (noteBytes > 0)
            answers.append(QJsonObject{{"question_id", 303},
                                       {"type", "free_text"},
                                       {"answer_text", QString(noteBytes, QLatin1Char('n'))}});
        const DemoServerProcess::Reply reply = submit(form, answers);
        QCOMPARE(reply.status, status);
        if (status == 200)
            return;
        QVERIFY(!reply.json().value("message").toString().isEmpty());
        // Nothing of the refused one was kept: only the first giving counts.
        QCOMPARE(storedSubmissions(), givenFirst ? 1 : 0);
        const bool submitted = courseSaysSubmitted();
        QCOMPARE(submitted, givenFirst);
    }
};

VELMORA_TEST_MAIN(TestDemoFeedback)
#include "tst_DemoFeedback.moc"
