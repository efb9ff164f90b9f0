#include "DemoAppFixture.h"
#include "EventWait.h"
#include "TestMain.h"

#include "auth/KeychainViewModel.h"
#include "course/CourseDetailLearnItemViewModel.h"
#include "course/CourseItemViewModel.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

int requestCount(DemoServerProcess &server, const QString &route)
{
    int count = 0;
    for (const LoggedRequest &request : server.requests())
        count += request.route == route ? 1 : 0;
    return count;
}

// The first course of the seed with its two units, as far as the unit rows read it.
CourseDetail courseWithUnits(int units)
{
    CourseDetail detail;
    detail.id = 101;
    for (int i = 0; i < units; ++i)
        detail.structurePrimaryList.append(
            Primary::make(3001 + i, i + 1, 2, true, QStringLiteral("Unit %1").arg(i + 1), false));
    return detail;
}

} // namespace

// The course card's cover picture and the learn list's unit rows, against the demo server.
class TestCourseItemViewModels : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;

    Course courseWithCover(const QString &path) const
    {
        Course course;
        course.id = 101;
        course.name = QStringLiteral("Welcome to Fjordline customer care");
        if (!path.isEmpty())
            course.imageUrl = QUrl(m_server.baseUrl() + path);
        return course;
    }

    // Loads another course's cover through the app and waits for it: a request the code under test
    // had sent before would have reached the server by then.
    bool barrier()
    {
        CourseItemViewModel other(courseWithCover(QStringLiteral("/storage/course-media/cover-102.png")),
                                  MainTabBarItem::browse);
        QSignalSpy changed(&other, &CourseItemViewModel::imageChanged);
        other.loadImage();
        return changed.wait(replyTimeoutMs) && !other.showsPlaceholder();
    }

    // The requests of the test, without the barrier's.
    QList<LoggedRequest> sentBeforeBarrier()
    {
        QList<LoggedRequest> sent;
        for (const LoggedRequest &request : m_server.requests())
            if (!request.path.endsWith(QLatin1String("/cover-102.png")))
                sent.append(request);
        return sent;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        KeychainViewModel::sharedInstance().setShowAlert(false);
        QVERIFY(m_app.signInLearner());
        QVERIFY(m_server.clearRequests());
    }

    void cleanup()
    {
        m_server.clearFaults();
        m_app.endTest();
    }

    void coverLoadsOnceWithoutAToken()
    {
        CourseItemViewModel card(courseWithCover(QStringLiteral("/storage/course-media/cover-101.png")),
                                 MainTabBarItem::browse);
        QVERIFY(card.showsPlaceholder());
        QCOMPARE(card.placeholderName(), QStringLiteral("courseItem"));
        QSignalSpy changed(&card, &CourseItemViewModel::imageChanged);
        card.loadImage();
        // Asked again while it is on its way.
        card.loadImage();
        QVERIFY(changed.wait(replyTimeoutMs));
        QVERIFY(!card.showsPlaceholder());
        QVERIFY(!card.image().isNull());
        QCOMPARE(card.opacity(), 1.0);

        // Once loaded, a further load sends nothing.
        card.loadImage();
        QVERIFY(barrier());
        QCOMPARE(changed.size(), 1);
        const QList<LoggedRequest> sent = sentBeforeBarrier();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.constFirst().route, QStringLiteral("courseMedia"));
        QVERIFY(!sent.constFirst().hasHeader(QStringLiteral("Authorization")));
    }

    void failedCoverBringsThePlaceholderBackAndMayBeTriedAgain()
    {
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("courseMedia"), 404)));
        CourseItemViewModel card(courseWithCover(QStringLiteral("/storage/course-media/cover-101.png")),
                                 MainTabBarItem::home);
        QSignalSpy changed(&card, &CourseItemViewModel::imageChanged);
        card.loadImage();
        QVERIFY(changed.wait(replyTimeoutMs));
        QVERIFY(card.showsPlaceholder());

        QVERIFY(m_server.clearFaults());
        card.loadImage();
        QVERIFY(changed.wait(replyTimeoutMs));
        QVERIFY(!card.showsPlaceholder());
        QCOMPARE(requestCount(m_server, QStringLiteral("courseMedia")), 2);
    }

    void cardsThatLoadNothing_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("pulsing");

        QTest::newRow("placeholder course pulses")
            << qint64(-1) << QStringLiteral("/storage/course-media/cover-101.png") << true;
        QTest::newRow("no cover address") << qint64(109) << QString() << false;
    }

    void cardsThatLoadNothing()
    {
        QFETCH(qint64, id);
        QFETCH(QString, path);
        QFETCH(bool, pulsing);
        Course course = courseWithCover(path);
        course.id = id;
        CourseItemViewModel card(course, MainTabBarItem::browse);
        card.loadImage();
        QCOMPARE(card.isPulsing(), pulsing);
        QCOMPARE(card.opacity(), 1.0);
        QVERIFY(barrier());
        QVERIFY(card.showsPlaceholder());
        QCOMPARE(sentBeforeBarrier().size(), 0);
    }

    void unitRowLoadsOnceAndAgainOnlyAfterRetry()
    {
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("getCoursePrimary"), 500)));
        CourseDetailLearnItemViewModel row(courseWithUnits(2), 1);
        QCOMPARE(row.primary()->id, qint64(3002));
        QSignalSpy state(&row, &CourseDetailLearnItemViewModel::viewStateChanged);
        row.fetchPrimaryDetail();
        row.fetchPrimaryDetail();
        QVERIFY(state.wait(replyTimeoutMs));
        QCOMPARE(row.viewStateCase(), ViewStateCase::failure);

        // After a failure only retry() asks again.
        QVERIFY(m_server.clearFaults());
        row.fetchPrimaryDetail();
        QCOMPARE(row.viewStateCase(), ViewStateCase::failure);
        row.retry();
        QCOMPARE(row.viewStateCase(), ViewStateCase::loading);
        QTRY_COMPARE_WITH_TIMEOUT(row.viewStateCase(), ViewStateCase::success, replyTimeoutMs);
        QCOMPARE(row.viewState().model()->structurePrimaryId, qint64(3002));
        QCOMPARE(row.viewState().model()->secondaries.size(), 2);

        // Loaded: nothing more.
        row.fetchPrimaryDetail();
        QVERIFY(barrier());
        QCOMPARE(requestCount(m_server, QStringLiteral("getCoursePrimary")), 2);
        for (const LoggedRequest &request : sentBeforeBarrier())
            QVERIFY(request.path.endsWith(QLatin1String("/courses/101/primaries/3002")));
    }

    void unitRowOutsideTheCourseSendsNothing()
    {
        CourseDetailLearnItemViewModel row(courseWithUnits(2), 2);
        QVERIFY(!row.primary());
        row.fetchPrimaryDetail();
        row.retry();
        QVERIFY(barrier());
        QCOMPARE(row.viewStateCase(), ViewStateCase::loading);
        QCOMPARE(sentBeforeBarrier().size(), 0);
    }

    void isLastMarksTheLastUnit_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("isLast");

        QTest::newRow("last of two") << 2 << 1 << true;
        QTest::newRow("first of two") << 2 << 0 << false;
        QTest::newRow("only unit") << 1 << 0 << true;
    }

    void isLastMarksTheLastUnit()
    {
        QFETCH(int, units);
        QFETCH(int, index);
        QFETCH(bool, isLast);
        CourseDetailLearnItemViewModel row(courseWithUnits(units), index);
        QCOMPARE(row.isLast(), isLast);
        QVERIFY(!row.showAlert());
        QVERIFY(!row.isExpanded());
        // A course that grows a unit: the row is no longer the last.
        row.setCourseDetail(courseWithUnits(units + 1));
        QVERIFY(!row.isLast());

        CourseDetailLearnContentItemViewModel item({Secondary::sample()}, index);
        QCOMPARE(item.index(), index);
        QCOMPARE(item.secondaries().size(), 1);
        QVERIFY(!item.isDetailActive());
    }
};

VELMORA_TEST_GUILESS_MAIN(TestCourseItemViewModels)
#include "tst_CourseItemViewModels.moc"
