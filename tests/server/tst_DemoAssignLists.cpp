#include "DemoServerProcess.h"
#include "TestMain.h"

#include "api/API.h"
#include "kit/Console.h"
#include "server/kit/FormData.h"
#include "snippet/AssignEventQuery.h"
#include "snippet/AssignSnippetQuery.h"
#include "todo/TodoAssignCourseQuery.h"

#include <QJsonArray>
#include <QtTest>

// Who a course, event or snippet may be assigned to, and the assignments: the three lists (groups,
// users who can, cannot or are not said to enrol, shared prefixes, equal names, accented and
// Devanagari names, 200 entries for one course, 404 for an unknown item); the three bodies as the app
// writes them, byte for byte, and as the server's form reader takes them; each assignment refusing a
// recipient who is not on the list or may not take the item (422) and a bad due day, and otherwise
// making one to-do for each learner the recipients stand for, with the note, priority, day and flags.
class TestDemoAssignLists : public QObject {
    Q_OBJECT

    DemoServerProcess m_server;
    QHash<QString, QString> m_tokens;

    DemoServerProcess::Reply get(const QString &path, const QString &who = QStringLiteral("ana"))
    {
        return m_server.send("GET", path, {},
                             {{"Authorization", "Bearer " + m_tokens.value(who).toLatin1()}});
    }
    DemoServerProcess::Reply post(const QString &path, const QByteArray &body, const QByteArray &type)
    {
        return m_server.send(
            "POST", path, body,
            {{"Content-Type", type}, {"Authorization", "Bearer " + m_tokens.value("ana").toLatin1()}});
    }
    // The open to-dos of a learner, by title.
    QList<QJsonObject> openTodos(const QString &who, const QString &title)
    {
        QList<QJsonObject> found;
        const DemoServerProcess::Reply reply =
            get(QStringLiteral("/api/mobile/todo?filters%5Bstatus%5D=incomplete"), who);
        const QJsonObject result = reply.json().value("result").toObject();
        QJsonArray open = result.value("overdue").toObject().value("data").toArray();
        for (const QJsonValue &todo : result.value("upcoming").toArray())
            open.append(todo);
        for (const QJsonValue &todo : std::as_const(open))
            if (todo.toObject().value("title").toString() == title)
                found.append(todo.toObject());
        return found;
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_server.start(&error), qPrintable(error));
        m_tokens = m_server.signInLearners({QStringLiteral("ana")});
        for (const char *who : {"halvard.quistgaard", "oriane.vasquezlund", "alvaro.ibanez"})
            m_tokens.insert(QString::fromLatin1(who),
                            m_server.signIn(QStringLiteral("%1@fjordline.example").arg(QLatin1String(who))));
        QCOMPARE(m_tokens.size(), 4);
        for (const QString &token : std::as_const(m_tokens))
            QVERIFY(!token.isEmpty());
    }

    void theListsShowEveryKindOfEntry_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("count");
        QTest::newRow("a course") << "/api/mobile/todo/users-list/course/101" << 10;
        QTest::newRow("the course with 200") << "/api/mobile/todo/users-list/course/103" << 200;
        QTest::newRow("an event") << "/api/mobile/event/501/assign-user-list" << 10;
        QTest::newRow("a snippet") << "/api/mobile/learning-snippets/101/assign-user-list" << 10;
    }
    void theListsShowEveryKindOfEntry()
    {
        QFETCH(QString, path);
        QFETCH(int, count);
        const DemoServerProcess::Reply reply = get(path);
        QCOMPARE(reply.status, 200);
        const QJsonArray entries = reply.json().value("result").toArray();
        QCOMPARE(entries.size(), count);
        const QJsonObject group = entries.at(0).toObject();
        QCOMPARE(group.value("full_name").toString(), QStringLiteral("Harbour Crew"));
        QCOMPARE(group.value("is_group").toBool(), true);
        QCOMPARE(group.value("can_enroll").toBool(true), false);
        for (const char *key : {"id", "full_name", "email", "group"})
            QVERIFY2(entries.at(2).toObject().contains(QLatin1String(key)), key);
        if (count != 10)
            return;
        QCOMPARE(entries.at(3).toObject().value("full_name"), entries.at(2).toObject().value("full_name"));
        QCOMPARE(entries.at(5).toObject().value("full_name").toString(), QStringLiteral("Álvaro Ibáñez"));
        const QJsonObject priya = entries.at(6).toObject();
        QCOMPARE(priya.value("full_name").toString(), QStringLiteral("प्रिया शर्मा"));
        QVERIFY(!priya.contains("can_enroll"));
        QVERIFY(!priya.contains("is_group"));
    }

    void anUnknownItemIsNotFound_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("course") << "/api/mobile/todo/users-list/course/999999";
        QTest::newRow("event") << "/api/mobile/event/999999/assign-user-list";
        QTest::newRow("snippet") << "/api/mobile/learning-snippets/999999/assign-user-list";
        QTest::newRow("course 0") << "/api/mobile/todo/users-list/course/0";
    }
    void anUnknownItemIsNotFound()
    {
        QFETCH(QString, path);
        QCOMPARE(get(path).status, 404);
    }

    // The app's bodies, byte for byte, and as the form reader takes them.
    void theBodiesAsWrittenAndRead()
    {
        AssignEventQuery event;
        event.description = QStringLiteral("Bring a colleague & a pen");
        event.users = {602, 96501};
        event.priority = 2;
        const std::optional<QByteArray> eventBody =
            API::assigEvent(501, event).asURLRequest().value().httpBody;
        QVERIFY(eventBody);
        QCOMPARE(*eventBody, QByteArray("description=Bring%20a%20colleague%20%26%20a%20pen&priority=2"
                                        "&users%5B%5D=602&users%5B%5D=96501"));
        AssignSnippetQuery snippet;
        snippet.description = QString();
        snippet.users = {600};
        snippet.priority = 0;
        snippet.due_date = QStringLiteral("2026-03-05");
        const std::optional<QByteArray> snippetBody =
            API::assignSnippet(101, snippet).asURLRequest().value().httpBody;
        QVERIFY(snippetBody);
        QCOMPARE(*snippetBody, QByteArray("description=&due_date=2026-03-05&priority=0&users%5B%5D=600"));
        const FormOutcome read = FormData::parseUrlEncoded(*eventBody, FormData::Limits());
        QVERIFY(read.isValid());
        QCOMPARE(read.form.value("description"), QStringLiteral("Bring a colleague & a pen"));
        QCOMPARE(read.form.values("users[]"), (QStringList{"602", "96501"}));
        QCOMPARE(read.form.value("priority"), QStringLiteral("2"));
        const FormOutcome readSnippet = FormData::parseUrlEncoded(*snippetBody, FormData::Limits());
        QVERIFY(readSnippet.form.contains("description"));
        QCOMPARE(readSnippet.form.value("description"), QString());
        QCOMPARE(readSnippet.form.value("due_date"), QStringLiteral("2026-03-05"));

        TodoAssignCourseQuery course;
        course.course_id = 101;
        course.due_date = QString();
        course.is_mandatory = true;
        course.is_deadline_mandatory = false;
        course.type = QStringLiteral("todo_course");
        course.assign_to = QList<qint64>{};
        const std::optional<QByteArray> courseBody =
            API::assignCourse(course).asURLRequest().value().httpBody;
        QVERIFY(courseBody);
        // All six keys, in the encoder's sorted order.
        QCOMPARE(*courseBody,
                 QByteArray(R"({"assign_to":[],"course_id":101,"due_date":"",)"
                            R"("is_deadline_mandatory":false,"is_mandatory":true,"type":"todo_course"})"));
        const FormOutcome readCourse = FormData::parseJson(*courseBody, FormData::Limits());
        QVERIFY(readCourse.isValid());
        QCOMPARE(readCourse.form.value("is_mandatory"), QStringLiteral("1"));
        QCOMPARE(readCourse.form.value("is_deadline_mandatory"), QStringLiteral("0"));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("type");
        const QByteArray form = "application/x-www-form-urlencoded";
        const QByteArray json = "application/json";
        const QString event = QStringLiteral("/api/mobile/event/501/assign");
        const QString snippet = QStringLiteral("/api/mobile/learning-snippets/101/share");
        const QString course = QStringLiteral("/api/mobile/todo");
        QTest::newRow("event, a muted colleague")
            << event << QByteArray("description=&priority=0&users[]=601") << form;
        QTest::newRow("event, no flag") << event << QByteArray("description=&priority=0&users[]=603") << form;
        QTest::newRow("event, not on the list")
            << event << QByteArray("description=&priority=0&users[]=5") << form;
        QTest::newRow("snippet, a muted colleague")
            << snippet << QByteArray("description=&due_date=&priority=0&users[]=601") << form;
        QTest::newRow("snippet, a bad day")
            << snippet << QByteArray("description=&due_date=05/03/2026&priority=0&users[]=600") << form;
        QTest::newRow("course, a muted colleague")
            << course
            << QByteArray(R"({"course_id":101,"due_date":"","is_mandatory":false,)"
                          R"("is_deadline_mandatory":false,"type":"todo_course","assign_to":[601]})")
            << json;
        QTest::newRow("course, a bad day")
            << course
            << QByteArray(R"({"course_id":101,"due_date":"2026-3-5","is_mandatory":false,)"
                          R"("is_deadline_mandatory":false,"type":"todo_course","assign_to":[600]})")
            << json;
        QTest::newRow("course, no one")
            << course
            << QByteArray(R"({"course_id":101,"due_date":"","is_mandatory":false,)"
                          R"("is_deadline_mandatory":false,"type":"todo_course","assign_to":[]})")
            << json;
    }
    void refusals()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, type);
        const DemoServerProcess::Reply reply = post(path, body, type);
        QCOMPARE(reply.status, 422);
        QCOMPARE(reply.json().value("success").toBool(true), false);
        QVERIFY(!reply.json().value("message").toString().isEmpty());
    }

    // A group stands for its members: each gets one to-do with what was sent.
    void anAssignmentMakesOneTodoPerLearner()
    {
        const QByteArray body =
            R"({"course_id":102,"due_date":"2031-04-09","is_mandatory":true,)"
            R"("is_deadline_mandatory":true,"type":"todo_course","assign_to":[96501,600]})";
        const DemoServerProcess::Reply reply =
            post(QStringLiteral("/api/mobile/todo"), body, "application/json");
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.json().value("result").toArray(), QJsonArray{true});
        const QList<QJsonObject> halvard =
            openTodos(QStringLiteral("halvard.quistgaard"), QStringLiteral("Handling complaints"));
        QCOMPARE(halvard.size(), 1);
        QCOMPARE(halvard.first().value("due_date").toString(), QStringLiteral("2031-04-09"));
        QCOMPARE(halvard.first().value("is_mandatory").toBool(), true);
        QCOMPARE(halvard.first().value("is_deadline_mandatory").toBool(), true);
        QCOMPARE(
            openTodos(QStringLiteral("oriane.vasquezlund"), QStringLiteral("Handling complaints")).size(), 1);

        const DemoServerProcess::Reply shared =
            post(QStringLiteral("/api/mobile/learning-snippets/101/share"),
                 "description=Read%20before%20Friday&due_date=&priority=2&users[]=602",
                 "application/x-www-form-urlencoded");
        QCOMPARE(shared.status, 200);
        const QList<QJsonObject> alvaro = openTodos(
            QStringLiteral("alvaro.ibanez"), QStringLiteral("Three questions that calm an angry caller"));
        QCOMPARE(alvaro.size(), 1);
        QCOMPARE(alvaro.first().value("description").toString(), QStringLiteral("Read before Friday"));
        QCOMPARE(alvaro.first().value("priority").toInteger(), 2);
    }
};

VELMORA_TEST_MAIN(TestDemoAssignLists)
#include "tst_DemoAssignLists.moc"
