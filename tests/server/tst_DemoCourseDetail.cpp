#include "CourseWireShapes.h"
#include "DemoServerProcess.h"
#include "TestMain.h"
#include "server/app/SeedDates.h"

#include "kit/Console.h"

#include <QtTest>

namespace {

QJsonObject find(const QJsonArray &list, const char *key, qint64 id)
{
    for (const QJsonValue &value : list) {
        if (value.toObject().value(QLatin1String(key)).toInteger() == id)
            return value.toObject();
    }
    return {};
}

} // namespace

// The demo catalogue's course detail, its units with their learn items and the media those name,
// as the client reads them: every course and unit in the client's shape, the refusals, and what each
// learner sees of their own progress, locks, open items, attempts and submissions.
class TestDemoCourseDetail : public QObject {
    Q_OBJECT

    DemoServerProcess m_server;
    QHash<QString, QString> m_tokens;

    DemoServerProcess::Reply get(const QString &pathAndQuery, const QString &who = QStringLiteral("ana"))
    {
        QList<QPair<QByteArray, QByteArray>> headers;
        if (!who.isEmpty())
            headers.append({"Authorization", "Bearer " + m_tokens.value(who).toLatin1()});
        return m_server.send("GET", pathAndQuery, {}, headers);
    }

    QJsonObject result(const QString &pathAndQuery, const QString &who = QStringLiteral("ana"))
    {
        const DemoServerProcess::Reply reply = get(pathAndQuery, who);
        if (reply.status != 200) {
            qWarning("%s answered %d: %s", qPrintable(pathAndQuery), reply.status, reply.body.constData());
            return {};
        }
        return reply.json().value(QLatin1String("result")).toObject();
    }

    QJsonObject detail(qint64 course, const QString &who = QStringLiteral("ana"))
    {
        return result(QStringLiteral("/api/mobile/courses/%1").arg(course), who);
    }

    QJsonObject unit(qint64 course, qint64 unitId, const QString &who = QStringLiteral("ana"))
    {
        return result(QStringLiteral("/api/mobile/courses/%1/primaries/%2").arg(course).arg(unitId), who);
    }

    // The payload of each learn item of a unit, by item id.
    QHash<qint64, QJsonObject> payloads(qint64 course, qint64 unitId,
                                        const QString &who = QStringLiteral("ana"))
    {
        QHash<qint64, QJsonObject> byId;
        for (const QJsonValue &value : unit(course, unitId, who).value("secondaries").toArray()) {
            const QJsonObject item = value.toObject();
            byId.insert(item.value("structure_secondary_id").toInteger(),
                        item.value(item.value("type").toString()).toObject());
        }
        return byId;
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_server.start(&error), qPrintable(error));
        const QStringList learners{QStringLiteral("ana"), QStringLiteral("ravi"), QStringLiteral("lucia")};
        m_tokens = m_server.signInLearners(learners);
        for (const QString &who : learners)
            QVERIFY2(m_tokens.contains(who), qPrintable(who));
    }

    // Each learner's every course the server lists, its detail (with each unit expanded in turn)
    // and each of its units have the keys and kinds the client decodes.
    void everyDetailAndUnitHasTheClientShape_data()
    {
        QTest::addColumn<QString>("who");
        QTest::newRow("ana") << "ana";
        QTest::newRow("lucia") << "lucia";
        QTest::newRow("ravi") << "ravi";
    }

    void everyDetailAndUnitHasTheClientShape()
    {
        QFETCH(QString, who);
        QSet<qint64> courses;
        for (const char *status : {"all", "yetToStart", "ongoing", "completed"}) {
            const QJsonObject page = result(
                QStringLiteral("/api/mobile/courses?status=%1&pageSize=100").arg(QLatin1String(status)), who);
            for (const QJsonValue &row : page.value("data").toArray()) {
                // The archived course is listed, but its detail is refused (below).
                if (!row.toObject().value("is_archived").toBool())
                    courses.insert(row.toObject().value("id").toInteger());
            }
        }
        QVERIFY(courses.size() >= 38);
        int units = 0;
        for (qint64 course : std::as_const(courses)) {
            const QJsonObject plain = detail(course, who);
            QStringList problems =
                CourseWire::courseDetail.problems(plain, QStringLiteral("course %1").arg(course));
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
            QCOMPARE(plain.value("id").toInteger(), course);
            for (const QJsonValue &row : plain.value("structure_primary_list").toArray()) {
                const qint64 unitId = row.toObject().value("id").toInteger();
                const QJsonObject expanded = result(
                    QStringLiteral("/api/mobile/courses/%1?primary_id=%2").arg(course).arg(unitId), who);
                problems =
                    CourseWire::courseDetail.problems(expanded, QStringLiteral("course %1").arg(course));
                const QJsonObject one = unit(course, unitId, who);
                problems << CourseWire::unitDetail.problems(one, QStringLiteral("unit %1").arg(unitId));
                QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
                // The unit alone and the expanded unit of the detail carry the same items.
                QCOMPARE(
                    find(expanded.value("structure_primary_list").toArray(), "id", unitId).value("secondary"),
                    one.value("secondaries"));
                QCOMPARE(one.value("secondaries").toArray().size(),
                         row.toObject().value("secondary_count").toInteger());
                ++units;
            }
        }
        QVERIFY(units >= 38);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("who");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::newRow("another team's course") << "ana"
                                               << "/api/mobile/courses/106" << 404;
        QTest::newRow("the team's own course") << "ravi"
                                               << "/api/mobile/courses/106" << 200;
        QTest::newRow("archived course") << "ana"
                                         << "/api/mobile/courses/105" << 400;
        QTest::newRow("unknown course") << "ana"
                                        << "/api/mobile/courses/9999" << 404;
        QTest::newRow("id not a number") << "ana"
                                         << "/api/mobile/courses/abc" << 404;
        QTest::newRow("unit id not a number") << "ana"
                                              << "/api/mobile/courses/101?primary_id=first" << 422;
        QTest::newRow("unit of another team's course") << "ana"
                                                       << "/api/mobile/courses/106/primaries/3008" << 404;
        QTest::newRow("unit of an archived course") << "ana"
                                                    << "/api/mobile/courses/105/primaries/3007" << 400;
        QTest::newRow("unit of another course") << "ana"
                                                << "/api/mobile/courses/101/primaries/3003" << 404;
        QTest::newRow("unknown unit") << "ana"
                                      << "/api/mobile/courses/101/primaries/1" << 404;
    }

    void refusals()
    {
        QFETCH(QString, who);
        QFETCH(QString, path);
        QFETCH(int, status);
        const DemoServerProcess::Reply reply = get(path, who);
        QCOMPARE(reply.status, status);
        if (status != 200) {
            QCOMPARE(reply.json().value("success").toBool(true), false);
            QVERIFY(!reply.json().contains("result"));
        }
    }

    void primaryIdMarksThatUnitExpanded()
    {
        const QJsonArray units = result(QStringLiteral("/api/mobile/courses/101?primary_id=3002"))
                                     .value("structure_primary_list")
                                     .toArray();
        QCOMPARE(units.size(), 2);
        QCOMPARE(find(units, "id", 3001).value("is_expanded").toBool(true), false);
        QCOMPARE(find(units, "id", 3002).value("is_expanded").toBool(), true);
        // Expanded or not, each unit carries its items.
        QCOMPARE(find(units, "id", 3001).value("secondary").toArray().size(), 7);
        QCOMPARE(find(units, "id", 3002).value("secondary").toArray().size(), 2);
        for (const QJsonValue &row : detail(101).value("structure_primary_list").toArray())
            QCOMPARE(row.toObject().value("is_expanded").toBool(true), false);
    }

    // The detail carries every unit's items, each as the unit's own route has it, with whether it is
    // open and completed: without dripping all open, with dripping the completed ones and the first
    // not yet done, in a locked course none; a passed test is completed.
    void detailCarriesEveryUnitsItemsWithTheirFlags_data()
    {
        QTest::addColumn<QString>("who");
        QTest::addColumn<qint64>("course");
        QTest::addColumn<QList<qint64>>("items");
        QTest::addColumn<QList<bool>>("open");
        QTest::addColumn<QList<bool>>("completed");
        QTest::newRow("without dripping")
            << "ana" << qint64(101) << QList<qint64>{7001, 7002, 7003, 7004, 7101, 7111, 7121, 7005, 7006}
            << QList<bool>{true, true, true, true, true, true, true, true, true}
            << QList<bool>{true, true, false, false, true, false, true, false, false};
        QTest::newRow("with dripping, one item done")
            << "ana" << qint64(104) << QList<qint64>{7011, 7012, 7013, 7014, 7015}
            << QList<bool>{true, true, false, false, false} << QList<bool>{true, false, false, false, false};
        QTest::newRow("with dripping, nothing done")
            << "lucia" << qint64(104) << QList<qint64>{7011, 7012, 7013, 7014, 7015}
            << QList<bool>{true, false, false, false, false}
            << QList<bool>{false, false, false, false, false};
        QTest::newRow("locked course") << "ana" << qint64(103) << QList<qint64>{7009, 7010}
                                       << QList<bool>{false, false} << QList<bool>{false, false};
    }

    void detailCarriesEveryUnitsItemsWithTheirFlags()
    {
        QFETCH(QString, who);
        QFETCH(qint64, course);
        QFETCH(QList<qint64>, items);
        QFETCH(QList<bool>, open);
        QFETCH(QList<bool>, completed);
        QList<qint64> foundItems;
        QList<bool> foundOpen;
        QList<bool> foundCompleted;
        for (const QJsonValue &row : detail(course, who).value("structure_primary_list").toArray()) {
            const QJsonObject unitRow = row.toObject();
            QVERIFY2(unitRow.value("secondary").isArray(), qPrintable(unitRow.value("name").toString()));
            const QJsonArray held = unitRow.value("secondary").toArray();
            QCOMPARE(held, unit(course, unitRow.value("id").toInteger(), who).value("secondaries").toArray());
            for (const QJsonValue &value : held) {
                const QJsonObject item = value.toObject();
                const QJsonObject payload = item.value(item.value("type").toString()).toObject();
                QVERIFY(payload.value("is_open").isBool() && payload.value("is_completed").isBool());
                foundItems.append(item.value("structure_secondary_id").toInteger());
                foundOpen.append(payload.value("is_open").toBool());
                foundCompleted.append(payload.value("is_completed").toBool());
            }
        }
        QCOMPARE(foundItems, items);
        QCOMPARE(foundOpen, open);
        QCOMPARE(foundCompleted, completed);
    }

    // The showcase course holds every kind of learn item and every type of material.
    void showcaseUnitsHoldEveryKind()
    {
        QSet<QString> kinds;
        QSet<QString> materialTypes;
        for (qint64 unitId : {3001, 3002}) {
            for (const QJsonValue &value : unit(101, unitId).value("secondaries").toArray()) {
                const QJsonObject item = value.toObject();
                const QString type = item.value("type").toString();
                kinds.insert(type);
                QVERIFY2(item.value(type).isObject(), qPrintable(type));
                for (const QJsonValue &material :
                     item.value("content").toObject().value("materials").toArray())
                    materialTypes.insert(material.toObject().value("type").toString());
            }
        }
        QCOMPARE(kinds, (QSet<QString>{"content", "test", "assignment", "section"}));
        QCOMPARE(materialTypes,
                 QSet<QString>(CourseWire::materialTypes.begin(), CourseWire::materialTypes.end()));
    }

    // Attempts, submissions and watched times are the learner's own.
    void learnItemsCarryTheLearnersOwnWork()
    {
        const QHash<qint64, QJsonObject> ana = payloads(101, 3001);
        const QHash<qint64, QJsonObject> lucia = payloads(101, 3001, QStringLiteral("lucia"));
        const QHash<qint64, QJsonObject> ravi = payloads(101, 3001, QStringLiteral("ravi"));

        QCOMPARE(ana[7002].value("attempts").toArray().size(), 2);
        QCOMPARE(ana[7002].value("attempt_remaining").toInteger(), 1); // three allowed, two submitted
        QCOMPARE(lucia[7002].value("attempts").toArray().size(), 1);
        QCOMPARE(ravi[7002].value("attempts").toArray(), QJsonArray());
        QCOMPARE(ravi[7002].value("attempt_remaining").toInteger(), 3);
        for (const QJsonValue &attempt : ana[7002].value("attempts").toArray())
            QCOMPARE(attempt.toObject().value("mentee_id").toInteger(), 1);
        // A saved attempt does not use one up.
        const QJsonArray practice = ana[7003].value("attempts").toArray();
        QCOMPARE(practice.size(), 1);
        QCOMPARE(practice.first().toObject().value("is_submitted").toBool(true), false);
        QCOMPARE(ana[7003].value("attempt_remaining").toInteger(), 5);

        const QJsonArray submissions = ana[7004].value("mentee_assignments").toArray();
        QCOMPARE(submissions.size(), 2);
        QCOMPARE(submissions.at(0).toObject().value("status").toString(), QStringLiteral("resubmit"));
        QCOMPARE(submissions.at(1).toObject().value("status").toString(), QStringLiteral("saved"));
        QCOMPARE(
            lucia[7004].value("mentee_assignments").toArray().first().toObject().value("status").toString(),
            QStringLiteral("completed"));
        QCOMPARE(ravi[7004].value("mentee_assignments").toArray(), QJsonArray());

        const auto video = [](const QJsonObject &content) {
            for (const QJsonValue &material : content.value("materials").toArray()) {
                if (material.toObject().value("type").toString() == QLatin1String("video"))
                    return material.toObject();
            }
            return QJsonObject();
        };
        QCOMPARE(video(ana[7001]).value("max_watched_time").toString(), QStringLiteral("0:00:01"));
        QCOMPARE(video(lucia[7001]).value("max_watched_time").toString(), QStringLiteral("0:00:00"));

        QCOMPARE(ana[7001].value("is_completed").toBool(), true);
        QCOMPARE(ana[7004].value("is_completed").toBool(true), false);
        QCOMPARE(lucia[7004].value("is_completed").toBool(), true);
    }

    void detailCarriesTheLearnersEnrolment()
    {
        const QJsonObject ana = detail(101);
        QCOMPARE(ana.value("is_enrolled").toBool(), true);
        QCOMPARE(ana.value("status").toInteger(), 1);
        QCOMPARE(ana.value("enrollment_type").toString(), QStringLiteral("self"));
        QCOMPARE(ana.value("is_course_completed").toBool(true), false);
        QCOMPARE(ana.value("has_many_todos").toBool(), true);
        QCOMPARE(ana.value("enrolled_students").toInteger(), 2);
        QCOMPARE(ana.value("last_visited_unit").toObject(),
                 (QJsonObject{{"last_visited_structure_primary_id", 3001},
                              {"last_visited_structure_secondary_id", 7002}}));
        QCOMPARE(ana.value("learning_path").toArray().first().toObject().value("name").toString(),
                 QStringLiteral("New starter path"));
        QCOMPARE(ana.value("is_learning_path_course").toBool(), true);

        const QJsonObject lucia = detail(101, QStringLiteral("lucia"));
        QCOMPARE(lucia.value("status").toInteger(), 2);
        QCOMPARE(lucia.value("is_course_completed").toBool(), true);
        for (const QJsonValue &row : lucia.value("structure_primary_list").toArray())
            QCOMPARE(row.toObject().value("is_completed").toBool(), true);

        const QJsonObject ravi = detail(101, QStringLiteral("ravi"));
        QCOMPARE(ravi.value("is_enrolled").toBool(true), false);
        QVERIFY(!ravi.contains("status") && !ravi.contains("enrollment_type") &&
                !ravi.contains("last_visited_unit"));
        QCOMPARE(ravi.value("is_available").toBool(), true);

        // Achievements earned in the course.
        QCOMPARE(detail(102).value("achievements").toArray().size(), 4);
        QCOMPARE(detail(102, QStringLiteral("lucia")).value("achievements").toArray().size(), 0);
        QCOMPARE(detail(102).value("has_feedback_been_submitted").toBool(), true);
    }

    void prerequisitesLockACourseUntilDone()
    {
        const QJsonObject locked = detail(103);
        QCOMPARE(locked.value("is_locked_course").toBool(), true);
        QCOMPARE(locked.value("has_prerequisites").toBool(), true);
        const QJsonArray prerequisites = locked.value("prerequisites").toArray();
        QCOMPARE(prerequisites.size(), 3);
        QCOMPARE(find(prerequisites, "prerequisite_id", 102).value("status").toString(),
                 QStringLiteral("Completed"));
        QCOMPARE(find(prerequisites, "prerequisite_id", 104).value("status").toString(),
                 QStringLiteral("In Progress"));
        QCOMPARE(find(prerequisites, "prerequisite_id", 125).value("status").toString(),
                 QStringLiteral("Yet to start"));
        QCOMPARE(find(prerequisites, "prerequisite_id", 125).value("is_mandatory").toBool(true), false);
        QCOMPARE(locked.value("has_learning_path_prerequisite").toBool(), true);
        QCOMPARE(locked.value("learning_path_prerequisite")
                     .toArray()
                     .first()
                     .toObject()
                     .value("learning_path_name"),
                 QJsonValue("Team lead path"));
        for (const QJsonValue &row : locked.value("structure_primary_list").toArray())
            QCOMPARE(row.toObject().value("is_available").toBool(true), false);
        for (const QJsonObject &payload : payloads(103, 3004))
            QCOMPARE(payload.value("is_open").toBool(true), false);

        // Lucía has done neither prerequisite either; a locked-by-the-platform course is locked for all.
        QCOMPARE(detail(103, QStringLiteral("lucia")).value("is_locked_course").toBool(), true);
        QCOMPARE(detail(107, QStringLiteral("lucia")).value("is_locked_course").toBool(), true);
        QCOMPARE(detail(102).value("is_locked_course").toBool(true), false);
        QVERIFY(!detail(102).contains("prerequisites"));
        QCOMPARE(detail(102).value("has_prerequisites").toBool(true), false);
    }

    // Items of a dripping course open one after another: the completed ones and the first one not
    // yet done; a later unit opens when the units before it are done.
    void drippingOpensItemsOneAfterAnother_data()
    {
        QTest::addColumn<QString>("who");
        QTest::addColumn<QList<bool>>("open");
        QTest::newRow("one item done") << "ana" << QList<bool>{true, true, false, false};
        QTest::newRow("nothing done") << "lucia" << QList<bool>{true, false, false, false};
    }

    void drippingOpensItemsOneAfterAnother()
    {
        QFETCH(QString, who);
        QFETCH(QList<bool>, open);
        QList<bool> found;
        for (const QJsonValue &value : unit(104, 3005, who).value("secondaries").toArray()) {
            const QJsonObject item = value.toObject();
            found.append(item.value(item.value("type").toString()).toObject().value("is_open").toBool());
        }
        QCOMPARE(found, open);
        const QJsonObject course = detail(104, who);
        QCOMPARE(course.value("is_enable_content_dripping").toBool(), true);
        const QJsonArray units = course.value("structure_primary_list").toArray();
        QCOMPARE(find(units, "id", 3005).value("is_available").toBool(), true);
        QCOMPARE(find(units, "id", 3006).value("is_available").toBool(true), false);
        QCOMPARE(unit(104, 3006, who).value("is_available").toBool(true), false);

        // Without dripping every item is open.
        for (const QJsonObject &payload : payloads(102, 3003, who))
            QCOMPARE(payload.value("is_open").toBool(), true);
    }

    // Sessions are written in UTC: day and times as the platform stores them.
    void sessionsComeInUtc()
    {
        const QJsonObject course = detail(110);
        const QJsonArray sessions = course.value("session").toArray();
        QCOMPARE(sessions.size(), 2);
        const QJsonObject evening = sessions.first().toObject();
        QCOMPARE(evening.value("name").toString(), QStringLiteral("Theory evening"));
        // 02:00 UTC on its day is still the day before west of UTC.
        QCOMPARE(evening.value("date").toString(),
                 SeedDates::resolved(QStringLiteral("{day+347}"), SeedDates::today()));
        QCOMPARE(evening.value("start_time").toString(), QStringLiteral("02:00"));
        QCOMPARE(evening.value("end_time").toString(), QStringLiteral("03:00"));
        QCOMPARE(evening.value("location").toObject().value("location").toString(), QStringLiteral("Online"));
        QCOMPARE(evening.value("instructors").toArray().first().toObject().value("name").toString(),
                 QStringLiteral("Kwame Asante"));
        const QJsonObject brief = course.value("batch_session_summary").toArray().first().toObject();
        QCOMPARE(brief.value("location").toString(), QStringLiteral("Online"));
        QCOMPARE(brief.value("start_time").toString(), QStringLiteral("02:00"));
        QCOMPARE(course.value("start_date").toString(),
                 SeedDates::resolved(QStringLiteral("{day+347}"), SeedDates::today()));

        // The same sessions are the course's section items.
        QCOMPARE(payloads(110, 3012).value(7026), evening);
        QCOMPARE(detail(111).value("enrollment_confirmation").toString(),
                 QStringLiteral("REGISTRATION_CLOSE"));
        QCOMPARE(detail(111).value("is_available").toBool(true), false);
    }

    // Every file a material, cover or instructor names is served whole, as its type: without a token,
    // except the media files behind it (an uploaded video), which the learner's token opens.
    void mediaAreServed()
    {
        const QByteArray token = m_server.signIn().toUtf8();
        QVERIFY(!token.isEmpty());
        QStringList urls;
        const QJsonObject course = detail(101);
        urls << course.value("image_url").toString();
        for (const QJsonValue &person : course.value("instructors").toArray()) {
            if (person.toObject().contains("image"))
                urls << person.toObject().value("image").toString();
        }
        QHash<QString, qint64> sizes;
        // The content page's item of every kind holds files of other kinds (an animated picture, a
        // missing picture, HTML in a text's address), which the content page's tests fetch.
        for (const QJsonValue &value : unit(101, 3001).value("secondaries").toArray()) {
            if (value.toObject().value("structure_secondary_id").toInteger() == 7111)
                continue;
            for (const QJsonValue &entry :
                 value.toObject().value("content").toObject().value("materials").toArray()) {
                const QJsonObject material = entry.toObject();
                // A text's address field holds its HTML, not an address.
                const bool text = material.value("type").toString() == QLatin1String("text");
                for (const char *key : {"url", "thumbnail", "data_thumb"}) {
                    if (material.contains(QLatin1String(key)) && !(text && qstrcmp(key, "url") == 0))
                        urls << material.value(QLatin1String(key)).toString();
                }
                const QJsonObject details = material.value("details").toObject();
                if (details.contains("size"))
                    sizes.insert(material.value("url").toString(), details.value("size").toInteger());
            }
        }
        QVERIFY(urls.size() >= 10);
        const QHash<QByteArray, QByteArray> signatures{
            {"image/png", "\x89PNG"},
            {"application/pdf", "%PDF-"},
            {"audio/wav", "RIFF"},
            {"text/html; charset=utf-8", "<!DOCTYPE html>"},
            {"application/vnd.oasis.opendocument.text", "PK\x03\x04"}};
        for (const QString &address : std::as_const(urls)) {
            const QUrl url(address);
            QCOMPARE(url.host(), m_server.host());
            QList<QPair<QByteArray, QByteArray>> headers;
            if (url.path().startsWith(QLatin1String("/media/")))
                headers.append({"Authorization", "Bearer " + token});
            const DemoServerProcess::Reply reply = m_server.send("GET", url.path(), QByteArray(), headers);
            // The document that has gone answers 404 with an HTML page, as a removed upload does.
            if (url.path() == QLatin1String("/storage/viewer-docs/retired-policy.pdf")) {
                QCOMPARE(reply.status, 404);
                QVERIFY(reply.header("Content-Type").startsWith("text/html"));
                continue;
            }
            QVERIFY2(reply.status == 200, qPrintable(address));
            const QByteArray type = reply.header("Content-Type");
            if (type == "video/mp4") {
                QCOMPARE(reply.body.mid(4, 8), QByteArray("ftypisom"));
                QVERIFY(reply.body.contains("moov") && reply.body.contains("mdat"));
            } else {
                QVERIFY2(signatures.contains(type), type.constData());
                QVERIFY2(reply.body.startsWith(signatures.value(type)), qPrintable(address));
            }
            if (sizes.contains(address))
                QCOMPARE(sizes.value(address), reply.body.size());
        }
        QCOMPARE(m_server.send("GET", QStringLiteral("/storage/course-media/unknown.png")).status, 404);
        QCOMPARE(m_server.send("GET", QStringLiteral("/storage/course-media/..%2Fdemo.sqlite")).status, 404);
    }

    // What every learner gets alike of a course is kept between requests; the learner's own work
    // written since (a watched time, a completed item) shows in the next detail and unit, and only
    // for that learner.
    void theLearnersNewWorkShowsInTheKeptCourse()
    {
        const auto watched = [this](const QString &who) {
            for (const QJsonValue &material :
                 payloads(101, 3001, who).value(7001).value("materials").toArray()) {
                if (material.toObject().value("type").toString() == QLatin1String("video"))
                    return material.toObject();
            }
            return QJsonObject();
        };
        const QJsonObject before = watched(QStringLiteral("ravi"));
        QCOMPARE(before.value("max_watched_time").toString(), QStringLiteral("0:00:00"));
        const qint64 material = before.value("id").toInteger();
        QVERIFY(material > 0);
        QCOMPARE(detail(101, QStringLiteral("ravi")).value("structure_primary_list").toArray().size(),
                 detail(101).value("structure_primary_list").toArray().size());

        const DemoServerProcess::Reply visit = m_server.send(
            "POST",
            QStringLiteral("/api/mobile/content-material/%1/visit?max_watched_time=0:02:07"
                           "&recent_watched_time=0:01:30")
                .arg(material),
            {}, {{"Authorization", "Bearer " + m_tokens.value(QStringLiteral("ravi")).toLatin1()}});
        QCOMPARE(visit.status, 200);

        const QJsonObject after = watched(QStringLiteral("ravi"));
        QCOMPARE(after.value("max_watched_time").toString(), QStringLiteral("0:02:07"));
        QCOMPARE(after.value("recent_watched_time").toString(), QStringLiteral("0:01:30"));
        QCOMPARE(watched(QStringLiteral("lucia")).value("max_watched_time").toString(),
                 QStringLiteral("0:00:00"));
        // The detail's copy of the same item says the same.
        const QJsonObject course = detail(101, QStringLiteral("ravi"));
        const QJsonObject unitRow = find(course.value("structure_primary_list").toArray(), "id", 3001);
        const QJsonObject item = find(unitRow.value("secondary").toArray(), "structure_secondary_id", 7001);
        QString found;
        for (const QJsonValue &entry : item.value("content").toObject().value("materials").toArray()) {
            if (entry.toObject().value("id").toInteger() == material)
                found = entry.toObject().value("max_watched_time").toString();
        }
        QCOMPARE(found, QStringLiteral("0:02:07"));
    }

    // The course's own row (its enrolment count) and its prerequisites are kept per course: an
    // enrolment and a visit made after they are kept show in the next detail, for every learner.
    void theLearnersEnrolmentsAndVisitsShowInTheKeptCourseRow()
    {
        const auto send = [this](const QByteArray &method, const QString &path, const QByteArray &body = {}) {
            return m_server
                .send(method, path, body,
                      {{"Authorization", "Bearer " + m_tokens.value(QStringLiteral("ravi")).toLatin1()},
                       {"Content-Type", "application/json"}})
                .status;
        };
        const auto prerequisite = [this](qint64 course) {
            return find(detail(103, QStringLiteral("ravi")).value("prerequisites").toArray(),
                        "prerequisite_id", course)
                .value("status")
                .toString();
        };
        const qint64 students = detail(101).value("enrolled_students").toInteger();
        QCOMPARE(detail(101, QStringLiteral("ravi")).value("is_enrolled").toBool(true), false);
        QCOMPARE(prerequisite(102), QStringLiteral("Yet to start"));

        QCOMPARE(send("PATCH", QStringLiteral("/api/mobile/mentee-self-enrollment/course/101")), 200);
        const QJsonObject enrolled = detail(101, QStringLiteral("ravi"));
        QCOMPARE(enrolled.value("is_enrolled").toBool(), true);
        QCOMPARE(enrolled.value("enrollment_type").toString(), QStringLiteral("self"));
        QCOMPARE(enrolled.value("enrolled_students").toInteger(), students + 1);
        QCOMPARE(detail(101).value("enrolled_students").toInteger(), students + 1);

        // A visit of a prerequisite's item, then both its items done.
        QCOMPARE(send("PATCH", QStringLiteral("/api/mobile/mentee-self-enrollment/course/102")), 200);
        QCOMPARE(prerequisite(102), QStringLiteral("Yet to start"));
        const QString visit = QStringLiteral("/api/mobile/visit/course-structure-secondary");
        QCOMPARE(send("POST", visit, R"({"structure_secondary_id": 7007, "is_completed": false})"), 200);
        QCOMPARE(prerequisite(102), QStringLiteral("In Progress"));
        QCOMPARE(send("POST", visit, R"({"structure_secondary_id": 7007, "is_completed": true})"), 200);
        QCOMPARE(send("POST", visit, R"({"structure_secondary_id": 7008, "is_completed": true})"), 200);
        QCOMPARE(prerequisite(102), QStringLiteral("Completed"));
        // The other mandatory one is still open; Ana's own prerequisites are as they were.
        QCOMPARE(detail(103, QStringLiteral("ravi")).value("is_locked_course").toBool(), true);
        QCOMPARE(find(detail(103).value("prerequisites").toArray(), "prerequisite_id", 104)
                     .value("status")
                     .toString(),
                 QStringLiteral("In Progress"));
    }
};

VELMORA_TEST_GUILESS_MAIN(TestDemoCourseDetail)
#include "tst_DemoCourseDetail.moc"
