#include "DemoAppFixture.h"
#include "EventWait.h"
#include "IltTeam.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "base/Clock.h"
#include "course/CourseDetailViewModel.h"
#include "ilt/ILTCourseDetailsEnrollController.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The hand-off of the detail before enrolment to the enrolled detail, against the demo server: after
// an enrolment the detail loads again and, the detail having loaded before, the hand-off follows
// 2.0 s later on the shared clock, once; it never comes for a screen that has gone.
class TestILTHandOff : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;

    // A detail view model that has loaded the course once, as the entry's has.
    static bool loaded(CourseDetailViewModel &viewModel, qint64 id)
    {
        viewModel.retry1(id);
        return waitUntil([&] { return viewModel.viewStateCase() == ViewStateCase::success; }, replyTimeoutMs);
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
        QVERIFY2(m_app.server.reset(&error), qPrintable(error));
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        QVERIFY(IltTeam::signIn(m_app.server));
    }

    void cleanup() { m_app.endTest(); }

    void theHandOffFollowsTwoSecondsLaterOnce_data()
    {
        QTest::addColumn<bool>("screenGoes");
        QTest::newRow("the screen stays") << false;
        QTest::newRow("the screen goes first") << true;
    }
    void theHandOffFollowsTwoSecondsLaterOnce()
    {
        QFETCH(bool, screenGoes);
        ManualClock clock;
        SharedOverride<Clock> installed(clock);
        CourseDetailViewModel viewModel;
        QVERIFY(loaded(viewModel, 154));
        QVERIFY(viewModel.iltCourseDetailsFetched());
        auto rules = std::make_unique<ILTCourseDetailsEnrollController>();
        rules->setViewModel(&viewModel);
        rules->setCourseDetails(QVariant::fromValue(*viewModel.courseDetail()));
        QSignalSpy handOff(rules.get(), &ILTCourseDetailsEnrollController::navigateToMyCourseChanged);
        rules->enrol();
        QTRY_VERIFY_WITH_TIMEOUT(clock.pendingTimers() == 1, replyTimeoutMs);
        // The detail loads again meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(viewModel.viewStateCase() == ViewStateCase::success &&
                                     viewModel.courseDetail()->isEnrolled.value_or(false),
                                 replyTimeoutMs);
        if (screenGoes)
            rules.reset();
        clock.advance(1999);
        QCOMPARE(handOff.size(), 0);
        clock.advance(1);
        if (screenGoes) {
            QCOMPARE(handOff.size(), 0);
            return;
        }
        QCOMPARE(handOff.size(), 1);
        QVERIFY(rules->navigateToMyCourse());
        clock.advance(5000);
        QCOMPARE(handOff.size(), 1);
    }
};

VELMORA_TEST_MAIN(TestILTHandOff)
#include "tst_ILTHandOff.moc"
