#include "CourseWireShapes.h"
#include "DemoServerProcess.h"
#include "TestMain.h"
#include "server/app/SeedDates.h"

#include "kit/Console.h"

#include <QtTest>

#include <algorithm>

namespace {

QList<qint64> idsOf(const QJsonObject &page)
{
    QList<qint64> ids;
    for (const QJsonValue &row : page.value(QLatin1String("data")).toArray())
        ids.append(row.toObject().value(QLatin1String("id")).toInteger());
    return ids;
}

QList<qint64> sorted(QList<qint64> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

// The demo catalogue's paged lists (the course list, plain and filtered, and the instructor-led
// browse) as the client reads them: the paged form, what each status and filter selects for each
// learner, the refusals, and the test switch that repeats rows of the page before.
class TestDemoCourseCatalogue : public QObject {
    Q_OBJECT

    DemoServerProcess m_server;
    QHash<QString, QString> m_tokens;

    QString token(const QString &who) const { return m_tokens.value(who); }

    DemoServerProcess::Reply get(const QString &pathAndQuery, const QString &who = QStringLiteral("ana"))
    {
        QList<QPair<QByteArray, QByteArray>> headers{{"Accept", "application/json"}};
        if (!who.isEmpty())
            headers.append({"Authorization", "Bearer " + token(who).toLatin1()});
        return m_server.send("GET", pathAndQuery, {}, headers);
    }

    // The page's payload; empty (and a failed check) unless the server answered 200.
    QJsonObject page(const QString &pathAndQuery, const QString &who = QStringLiteral("ana"))
    {
        const DemoServerProcess::Reply reply = get(pathAndQuery, who);
        if (reply.status != 200) {
            qWarning("%s answered %d: %s", qPrintable(pathAndQuery), reply.status, reply.body.constData());
            return {};
        }
        return reply.json().value(QLatin1String("result")).toObject();
    }

    bool signInEveryone()
    {
        m_tokens =
            m_server.signInLearners({QStringLiteral("ana"), QStringLiteral("ravi"), QStringLiteral("lucia")});
        return m_tokens.size() == 3;
    }

    QList<qint64> courseIds(const QString &query, const QString &who = QStringLiteral("ana"))
    {
        return idsOf(page(QStringLiteral("/api/mobile/courses?pageSize=100&") + query, who));
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_server.start(&error), qPrintable(error));
        QVERIFY(signInEveryone());
    }

    void cleanup() { QVERIFY(m_server.clearRepeatRows()); }

    // Every page of every list, walked to its end, has the keys and kinds the client decodes.
    void everyPageHasTheClientShape_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("trainings");
        const QString courses = QStringLiteral("/api/mobile/courses");
        for (const char *status : {"all", "recent", "yetToStart", "ongoing", "completed"})
            QTest::newRow(status) << courses
                                  << QStringLiteral("status=%1&pageSize=16").arg(QLatin1String(status))
                                  << false;
        QTest::newRow("filtered") << courses
                                  << QStringLiteral(
                                         "status=all&search=&pageSize=16&filters%5Bcategory%5D%5B0%5D=3")
                                  << false;
        QTest::newRow("trainings") << QStringLiteral("/api/mobile/browse-training")
                                   << QStringLiteral("pageSize=2") << true;
    }

    void everyPageHasTheClientShape()
    {
        QFETCH(QString, path);
        QFETCH(QString, query);
        QFETCH(bool, trainings);
        const WireShape &shape = trainings ? CourseWire::trainingPage : CourseWire::coursePage;
        int pages = 0;
        for (int number = 1; number < 20; ++number) {
            const QJsonObject result = page(QStringLiteral("%1?%2&page=%3").arg(path, query).arg(number));
            const QStringList problems = shape.problems(result, QStringLiteral("page %1").arg(number));
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
            ++pages;
            if (result.value(QLatin1String("next_page_url")).isNull())
                break;
        }
        QVERIFY(pages >= 1);
    }

    void pagesCountAndEndAsThePlatformDoes()
    {
        const QString base = QStringLiteral("/api/mobile/courses?status=all&pageSize=16&page=");
        const QJsonObject first = page(base + "1");
        QCOMPARE(first.value("current_page").toInteger(), 1);
        QCOMPARE(first.value("per_page").toInteger(), 16);
        QCOMPARE(first.value("from").toInteger(), 1);
        QCOMPARE(first.value("to").toInteger(), 16);
        // Forty courses: one archived, one another team's.
        QCOMPARE(first.value("total").toInteger(), 38);
        QVERIFY(first.value("prev_page_url").isNull());
        QVERIFY(first.value("next_page_url").toString().endsWith("page=2"));
        QVERIFY(first.value("path").toString().endsWith("/api/mobile/courses"));

        const QJsonObject last = page(base + "3");
        QCOMPARE(idsOf(last).size(), 6);
        QCOMPARE(last.value("from").toInteger(), 33);
        QCOMPARE(last.value("to").toInteger(), 38);
        QVERIFY(last.value("next_page_url").isNull());

        // Past the end: no rows, and no "from" or "to" either.
        const QJsonObject beyond = page(base + "4");
        QVERIFY(idsOf(beyond).isEmpty());
        QVERIFY(beyond.contains("from") && beyond.value("from").isNull());
        QVERIFY(beyond.contains("to") && beyond.value("to").isNull());
        QCOMPARE(beyond.value("total").toInteger(), 38);

        // The pages split the list without a gap or a repeat.
        QList<qint64> walked = idsOf(first) + idsOf(page(base + "2")) + idsOf(last);
        QCOMPARE(QSet<qint64>(walked.begin(), walked.end()).size(), 38);
        QCOMPARE(walked, courseIds(QStringLiteral("status=all")));

        const QJsonObject small = page(QStringLiteral("/api/mobile/courses?status=all&pageSize=5&page=8"));
        QCOMPARE(idsOf(small).size(), 3);
        QCOMPARE(small.value("from").toInteger(), 36);
    }

    // What each status lists for each learner, in the list's order.
    void statusesSelectTheLearnersCourses_data()
    {
        QTest::addColumn<QString>("who");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QList<qint64>>("expected");
        QTest::newRow("yet to start") << "ana"
                                      << "yetToStart" << QList<qint64>{115, 120, 110};
        // Ongoing: the course visited last first.
        QTest::newRow("ongoing") << "ana"
                                 << "ongoing" << QList<qint64>{104, 101, 121};
        // The archived course stays in the learner's own completed list.
        QTest::newRow("completed") << "ana"
                                   << "completed" << QList<qint64>{102, 105, 130};
        QTest::newRow("completed, another learner") << "lucia"
                                                    << "completed" << QList<qint64>{101};
        QTest::newRow("ongoing, another learner") << "lucia"
                                                  << "ongoing" << QList<qint64>{4701};
        QTest::newRow("another team's course") << "ravi"
                                               << "yetToStart" << QList<qint64>{106};
    }

    void statusesSelectTheLearnersCourses()
    {
        QFETCH(QString, who);
        QFETCH(QString, status);
        QFETCH(QList<qint64>, expected);
        QList<qint64> ids = courseIds(QStringLiteral("status=") + status, who);
        if (status != QLatin1String("ongoing")) {
            ids = sorted(ids);
            expected = sorted(expected);
        }
        QCOMPARE(ids, expected);
    }

    void catalogueListsWhatTheLearnersTeamMaySee()
    {
        const QList<qint64> ana = courseIds(QStringLiteral("status=all"));
        QCOMPARE(ana.size(), 38);
        QVERIFY(!ana.contains(106)); // another team's
        QVERIFY(!ana.contains(105)); // archived
        // By name, letter case aside.
        QCOMPARE(ana.mid(0, 3), (QList<qint64>{132, 140, 114}));
        const QList<qint64> ravi = courseIds(QStringLiteral("status=all"), QStringLiteral("ravi"));
        QCOMPARE(ravi.size(), 39);
        QVERIFY(ravi.contains(106));
        // Recent: newest first.
        QCOMPARE(courseIds(QStringLiteral("status=recent")).mid(0, 3), (QList<qint64>{128, 101, 125}));
        // A list without a status is the whole catalogue.
        QCOMPARE(sorted(courseIds(QString())), sorted(ana));
    }

    void rowsCarryTheLearnersProgress()
    {
        const auto row = [&](const QString &who, qint64 id) {
            for (const QJsonValue &value :
                 page(QStringLiteral("/api/mobile/courses?status=all&pageSize=100"), who)
                     .value("data")
                     .toArray()) {
                if (value.toObject().value("id").toInteger() == id)
                    return value.toObject();
            }
            return QJsonObject();
        };
        const QJsonObject ana = row(QStringLiteral("ana"), 101);
        QCOMPARE(ana.value("progress").toInteger(), 44); // four of nine items
        QCOMPARE(ana.value("status").toInteger(), 1);
        QCOMPARE(ana.value("is_completed").toBool(), false);
        const QJsonObject lucia = row(QStringLiteral("lucia"), 101);
        QCOMPARE(lucia.value("progress").toInteger(), 100);
        QCOMPARE(lucia.value("status").toInteger(), 2);
        QCOMPARE(lucia.value("is_completed").toBool(), true);
        // Not enrolled: neither a status nor a progress.
        const QJsonObject ravi = row(QStringLiteral("ravi"), 101);
        QVERIFY(!ravi.contains("status") && !ravi.contains("progress"));

        // Locked until the mandatory prerequisites are done, or by the platform.
        QCOMPARE(row(QStringLiteral("ana"), 103).value("is_locked_course").toBool(), true);
        QCOMPARE(row(QStringLiteral("ana"), 107).value("is_locked_course").toBool(), true);
        QCOMPARE(row(QStringLiteral("ana"), 102).value("is_locked_course").toBool(), false);
        QCOMPARE(row(QStringLiteral("ana"), 115).value("is_overdue_course").toBool(), true);
        // A course without a cover sends an empty address, as the platform does.
        QCOMPARE(row(QStringLiteral("ana"), 109).value("image_url").toString(), QString());
        QVERIFY(row(QStringLiteral("ana"), 109).value("image").isNull());
    }

    // Filter items and the search, read after percent-decoding; the catalogue is filtered by them
    // together.
    void filtersAndSearchSelectCourses_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QList<qint64>>("expected");
        QTest::newRow("category, brackets escaped")
            << "filters%5Bcategory%5D%5B0%5D=3" << QList<qint64>{107, 108, 110, 122, 123, 124, 125, 140};
        QTest::newRow("category and level")
            << "filters[category][0]=3&filters[level][0]=1" << QList<qint64>{123, 124, 125};
        QTest::newRow("two categories, one level")
            << "filters[category][0]=1&filters[category][1]=6&filters[level][0]=3"
            << QList<qint64>{103, 136, 139};
        QTest::newRow("tag with space and ampersand") << "filters%5Btags%5D%5B0%5D=data%20%26%20reporting"
                                                      << QList<qint64>{108, 119, 130, 131, 133, 140};
        QTest::newRow("tag with escaped plus, other letter case")
            << "filters[tags][0]=C%2B%2B" << QList<qint64>{132};
        QTest::newRow("a bare plus stays a plus") << "filters[tags][0]=c++" << QList<qint64>{132};
        QTest::newRow("either tag") << "filters[tags][0]=c%2B%2B&filters[tags][1]=gdpr"
                                    << QList<qint64>{108, 124, 132};
        QTest::newRow("all three facets and an empty search")
            << "search=&filters[category][0]=3&filters[level][0]=2&filters[tags][0]=safety"
            << QList<qint64>{107, 110, 122};
        QTest::newRow("the client's stand-in for no id") << "filters[category][0]=0" << QList<qint64>{};
        QTest::newRow("search, letter case aside") << "search=FORKLIFT" << QList<qint64>{110};
        QTest::newRow("search with a hyphen") << "search=e-mail" << QList<qint64>{109};
        QTest::newRow("a percent sign is no wildcard") << "search=%25" << QList<qint64>{};
        QTest::newRow("an underscore is no wildcard") << "search=_" << QList<qint64>{};
        QTest::newRow("search within a filter")
            << "search=first&filters[category][0]=3" << QList<qint64>{123};
        QTest::newRow("search within a status") << "status=completed&search=spread" << QList<qint64>{130};
    }

    void filtersAndSearchSelectCourses()
    {
        QFETCH(QString, query);
        QFETCH(QList<qint64>, expected);
        QCOMPARE(sorted(courseIds(query)), expected);
    }

    void badListRequestsAreRefused_data()
    {
        QTest::addColumn<QString>("pathAndQuery");
        QTest::addColumn<int>("status");
        QTest::newRow("unknown status") << "/api/mobile/courses?status=active" << 422;
        QTest::newRow("status in other letter case") << "/api/mobile/courses?status=yettostart" << 422;
        QTest::newRow("page 0") << "/api/mobile/courses?page=0" << 422;
        QTest::newRow("page not a number") << "/api/mobile/courses?page=two" << 422;
        QTest::newRow("page size too big") << "/api/mobile/courses?pageSize=101" << 422;
        QTest::newRow("category not a number") << "/api/mobile/courses?filters[category][0]=safety" << 422;
        QTest::newRow("unknown facet") << "/api/mobile/courses?filters[colour][0]=red" << 422;
        QTest::newRow("trainings page 0") << "/api/mobile/browse-training?page=0" << 422;
    }

    void badListRequestsAreRefused()
    {
        QFETCH(QString, pathAndQuery);
        QFETCH(int, status);
        const DemoServerProcess::Reply reply = get(pathAndQuery);
        QCOMPARE(reply.status, status);
        QCOMPARE(reply.json().value("success").toBool(true), false);
        QVERIFY(!reply.json().value("message").toString().isEmpty());
    }

    void everyCourseRouteNeedsASignedInLearner_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("list") << "/api/mobile/courses?status=all";
        QTest::newRow("detail") << "/api/mobile/courses/101";
        QTest::newRow("unit") << "/api/mobile/courses/101/primaries/3001";
        QTest::newRow("trainings") << "/api/mobile/browse-training";
    }

    void everyCourseRouteNeedsASignedInLearner()
    {
        QFETCH(QString, path);
        QCOMPARE(get(path, QString()).status, 401);
        const DemoServerProcess::Reply wrong =
            m_server.send("GET", path, {}, {{"Authorization", "Bearer not-a-token"}});
        QCOMPARE(wrong.status, 401);
        QCOMPARE(get(path).status, 200);
    }

    void trainingsListInstructorLedCourses()
    {
        const QJsonObject first = page(QStringLiteral("/api/mobile/browse-training?page=1"));
        QCOMPARE(first.value("per_page").toInteger(), 10);
        QCOMPARE(first.value("total").toInteger(), 5);
        // By their first day.
        QCOMPARE(idsOf(first), (QList<qint64>{113, 110, 111, 112, 114}));
        QHash<qint64, QJsonObject> byId;
        for (const QJsonValue &row : first.value("data").toArray())
            byId.insert(row.toObject().value("id").toInteger(), row.toObject());
        QCOMPARE(byId[110].value("is_enrolled").toBool(), true);
        QCOMPARE(byId[110].value("course_start_date").toString(),
                 SeedDates::resolved(QStringLiteral("{day+347}"), SeedDates::today()));
        QCOMPARE(byId[110].value("course_level").toObject().value("name").toString(),
                 QStringLiteral("Intermediate"));
        QCOMPARE(byId[110].value("instructors").toArray(), QJsonArray{"Kwame Asante"});
        QCOMPARE(byId[111].value("enrollment_confirmation").toString(), QStringLiteral("REGISTRATION_CLOSE"));
        QCOMPARE(byId[111].value("is_available").toBool(), false);
        QCOMPARE(byId[112].value("enrollments").toInteger(), 2);
        QCOMPARE(byId[112].value("is_attendee_limit_exceeded").toBool(), true);
        QCOMPARE(byId[112].value("enrollment_confirmation").toString(), QStringLiteral("ATTENDEE_LIMIT"));
        QVERIFY(!byId[114].contains("enrollment_confirmation"));

        QCOMPARE(idsOf(page(QStringLiteral("/api/mobile/browse-training?search=coach"))), QList<qint64>{114});
        const QJsonObject beyond = page(QStringLiteral("/api/mobile/browse-training?page=2"));
        QVERIFY(idsOf(beyond).isEmpty());
        QVERIFY(beyond.value("from").isNull() && beyond.value("to").isNull());
    }

    // The test switch: the first rows of each later page are the last rows of the page before.
    void repeatedRowsComeFromThePageBefore_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<int>("rows");
        const QString courses = QStringLiteral("/api/mobile/courses?status=all");
        const QString trainings = QStringLiteral("/api/mobile/browse-training?search=");
        QTest::newRow("some rows") << "getCourses" << courses << 16 << 4;
        QTest::newRow("the whole page") << "getCourses" << courses << 16 << 16;
        QTest::newRow("more than a page") << "getCourses" << courses << 16 << 40;
        QTest::newRow("every route") << "*" << trainings << 2 << 1;
        QTest::newRow("trainings by name") << "getILTCourses" << trainings << 2 << 2;
    }

    void repeatedRowsComeFromThePageBefore()
    {
        QFETCH(QString, route);
        QFETCH(QString, path);
        QFETCH(int, pageSize);
        QFETCH(int, rows);
        const auto pageIds = [&](int number) {
            return idsOf(page(QStringLiteral("%1&pageSize=%2&page=%3").arg(path).arg(pageSize).arg(number)));
        };
        const QList<qint64> one = pageIds(1);
        const QList<qint64> two = pageIds(2);
        QVERIFY(m_server.repeatRows(route, rows));

        QCOMPARE(pageIds(1), one);
        const qsizetype repeated = std::min<qsizetype>(rows, one.size());
        const QList<qint64> expected = one.mid(one.size() - repeated) + two.mid(repeated);
        QCOMPARE(pageIds(2), expected);

        QVERIFY(m_server.clearRepeatRows());
        QCOMPARE(pageIds(2), two);
    }

    void repeatedRowsKeepToTheirRoute()
    {
        const QString trainings = QStringLiteral("/api/mobile/browse-training?pageSize=2&page=2");
        const QList<qint64> before = idsOf(page(trainings));
        QVERIFY(m_server.repeatRows(QStringLiteral("getCourses"), 16));
        QCOMPARE(idsOf(page(trainings)), before);

        // Switched off for one route by asking for no rows.
        QVERIFY(m_server.repeatRows(QStringLiteral("getCourses"), 0));
        QCOMPARE(
            m_server.send("GET", QStringLiteral("/__test/repeat-rows")).json().value("result").toObject(),
            QJsonObject());

        const auto refused = [&](const QByteArray &body) {
            return m_server.send("POST", QStringLiteral("/__test/repeat-rows"), body).status;
        };
        QCOMPARE(refused(R"({"route":"getCourses","rows":-1})"), 400);
        QCOMPARE(refused(R"({"route":"getCourses","rows":2.5})"), 400);
        QCOMPARE(refused(R"({"rows":2})"), 400);
    }

    void aResetEndsTheRepeats()
    {
        const QString second = QStringLiteral("/api/mobile/courses?status=all&page=2");
        const QList<qint64> before = idsOf(page(second));
        QVERIFY(m_server.repeatRows(QStringLiteral("*"), 16));
        QVERIFY(m_server.reset());
        // The reset rebuilt the sessions too.
        QVERIFY(signInEveryone());
        QCOMPARE(idsOf(page(second)), before);
    }
};

VELMORA_TEST_GUILESS_MAIN(TestDemoCourseCatalogue)
#include "tst_DemoCourseCatalogue.moc"
