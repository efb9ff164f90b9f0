// The learning-path view model against the demo server: a load, every failure ending in one visible
// state (never left loading), self-enrolment and leaving with their busy flag and their one-shot
// announcements, a refused enrolment that says why, a leave acknowledged without payload, the reply
// for a path asked for earlier dropped, and no request at all for a missing id.

#include "DemoAppFixture.h"
#include "EventWait.h"
#include "TestMain.h"
#include "kit/NetworkActivity.h"

#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "base/StoredKeys.h"
#include "base/ZvUserDefault.h"
#include "kit/Console.h"
#include "learningpath/LearningPathPreviewDetailViewModel.h"

#include <QSignalSpy>
#include <QtTest>

Q_DECLARE_METATYPE(LearningPathPreviewDetailViewModel::Content)

namespace LearningPathPreviewTest {

const QString lpPreviewRoute = QStringLiteral("learningPathPreview");
const QString lpEnrollRoute = QStringLiteral("learningPathSelfEnroll");
const QString lpUnEnrollRoute = QStringLiteral("learningPathUnenroll");

// Seeded paths (server/seed/learningpath.json).
constexpr qint64 pathAssigned = 51;
constexpr qint64 pathOpen = 52;
constexpr qint64 pathSelfEnrolled = 53;
constexpr qint64 pathArchived = 56;
constexpr qint64 pathDeleted = 57;
constexpr qint64 pathRestricted = 58;
constexpr qint64 pathFull = 60;

using Content = LearningPathPreviewDetailViewModel::Content;

} // namespace LearningPathPreviewTest

using namespace LearningPathPreviewTest;

class tst_LearningPathPreview : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;

    bool signedOut() const { return !Auth::user() && KeychainViewModel::sharedInstance().showAlert(); }

    int requestsTo(const QString &route)
    {
        int count = 0;
        for (const LoggedRequest &request : m_server.requests())
            if (request.route == route)
                ++count;
        return count;
    }

    bool loaded(LearningPathPreviewDetailViewModel &model, qint64 id)
    {
        model.retry(id);
        return QTest::qWaitFor([&] { return model.content() != Content::loading; }, replyTimeoutMs);
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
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

    void aLoadShowsThePathAsTheLearnerStandsInIt()
    {
        LearningPathPreviewDetailViewModel model;
        int fetched = 0;
        model.onFetchComplete = [&] { ++fetched; };
        QSignalSpy states(&model, &LearningPathPreviewDetailViewModel::viewStateChanged);
        QVERIFY(loaded(model, pathAssigned));
        QCOMPARE(model.content(), Content::page);
        // Loading, then the page: one state per step.
        QCOMPARE(states.size(), 2);
        QCOMPARE(fetched, 1);
        const LearningPathData &data = *model.learningPathPreviewData();
        QCOMPARE(data.id, pathAssigned);
        QCOMPARE(data.isEnrolled, true);
        QCOMPARE(data.enrollmentType, QStringLiteral("assigned"));
        QVERIFY(data.can->enroll->isEnrolled());
        QCOMPARE(data.items->size(), 6);
        QVERIFY(data.image->startsWith(QStringLiteral("https://")));
        QVERIFY(!model.isLoading());
    }

    void everyFailureEndsInOneVisibleState_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<DemoFault>("fault");
        QTest::addColumn<Content>("content");

        const DemoFault none;
        DemoFault noPayload = DemoFault::brokenBody(lpPreviewRoute, QStringLiteral("custom"));
        noPayload.customBody = R"({"success": true, "message": "nothing"})";
        noPayload.contentType = "application/json";
        DemoFault badField = DemoFault::brokenBody(lpPreviewRoute, QStringLiteral("custom"));
        badField.customBody = R"({"success": true, "result": {"id": 51, "is_available": "yes"}})";
        badField.contentType = "application/json";
        QTest::newRow("archived") << pathArchived << none << Content::archived;
        QTest::newRow("restricted") << pathRestricted << none << Content::restricted;
        QTest::newRow("deleted") << pathDeleted << none << Content::deleted;
        QTest::newRow("no payload") << pathAssigned << noPayload << Content::deleted;
        QTest::newRow("one bad field") << pathAssigned << badField << Content::failure;
        QTest::newRow("a body that is no JSON")
            << pathAssigned << DemoFault::brokenBody(lpPreviewRoute, QStringLiteral("malformed"))
            << Content::failure;
        QTest::newRow("an empty body")
            << pathAssigned << DemoFault::brokenBody(lpPreviewRoute, QStringLiteral("empty"))
            << Content::failure;
        QTest::newRow("500") << pathAssigned << DemoFault::forcedStatus(lpPreviewRoute, 500)
                             << Content::failure;
        QTest::newRow("a real 402") << pathAssigned << DemoFault::forcedStatus(lpPreviewRoute, 402)
                                    << Content::failure;
        QTest::newRow("a dropped connection")
            << pathAssigned << DemoFault::droppedConnection(lpPreviewRoute) << Content::failure;
    }

    void everyFailureEndsInOneVisibleState()
    {
        QFETCH(qint64, id);
        QFETCH(DemoFault, fault);
        QFETCH(Content, content);
        if (!fault.route.isEmpty())
            QVERIFY(m_server.addFault(fault));
        LearningPathPreviewDetailViewModel model;
        int fetched = 0;
        model.onFetchComplete = [&] { ++fetched; };
        QSignalSpy states(&model, &LearningPathPreviewDetailViewModel::viewStateChanged);
        QVERIFY(loaded(model, id));
        QCOMPARE(model.content(), content);
        QCOMPARE(states.size(), 2);
        QCOMPARE(fetched, 0);
        QVERIFY(!signedOut());
        // The failure page's retry loads again.
        QVERIFY(m_server.clearFaults());
        if (content == Content::failure) {
            QVERIFY(loaded(model, id));
            QCOMPARE(model.content(), Content::page);
        }
    }

    void aFailedLoadKeepsTheRecordShown()
    {
        LearningPathPreviewDetailViewModel model;
        QVERIFY(loaded(model, pathAssigned));
        QVERIFY(loaded(model, pathArchived));
        QCOMPARE(model.content(), Content::archived);
        QCOMPARE(model.learningPathPreviewData()->id, pathAssigned);
        model.reset();
        QVERIFY(!model.hasRecord());
        QCOMPARE(model.content(), Content::archived);
    }

    void aRefusalThatSurvivesTheRefreshSignsOut()
    {
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(lpPreviewRoute, 401)));
        LearningPathPreviewDetailViewModel model;
        model.retry(pathAssigned);
        QTRY_VERIFY_WITH_TIMEOUT(signedOut(), replyTimeoutMs);
    }

    // A reply for a path asked for before the current one is dropped when it comes late.
    void aLateReplyForAnotherPathIsDropped()
    {
        DemoFault slow = DemoFault::delay(lpPreviewRoute, 1500);
        slow.times = 1;
        QVERIFY(m_server.addFault(slow));
        LearningPathPreviewDetailViewModel model;
        model.retry(pathOpen);
        QTRY_COMPARE_WITH_TIMEOUT(requestsTo(lpPreviewRoute), 1, replyTimeoutMs);
        model.getLPPreviewDetails(pathAssigned);
        QTRY_COMPARE_WITH_TIMEOUT(model.content(), Content::page, replyTimeoutMs);
        QCOMPARE(model.learningPathPreviewData()->id, pathAssigned);
        QSignalSpy records(&model, &LearningPathPreviewDetailViewModel::learningPathPreviewDataChanged);
        // The slow reply for the first path has come and gone: no request of the process is left.
        QTRY_COMPARE_WITH_TIMEOUT(NetworkActivity::pending(), 0, replyTimeoutMs);
        QCOMPARE(requestsTo(lpPreviewRoute), 2);
        QCOMPARE(records.size(), 0);
        QCOMPARE(model.learningPathPreviewData()->id, pathAssigned);
    }

    // A view model lent on to the next path's screen shows loading, not the last path's page, until
    // the new path comes; asking for the same path again keeps its page.
    void anotherPathsPageIsNotShownWhileOneLoads()
    {
        LearningPathPreviewDetailViewModel model;
        QVERIFY(loaded(model, pathAssigned));
        QCOMPARE(model.content(), Content::page);
        model.getLPPreviewDetails(pathAssigned);
        QCOMPARE(model.content(), Content::page);
        QTRY_COMPARE_WITH_TIMEOUT(NetworkActivity::pending(), 0, replyTimeoutMs);
        model.getLPPreviewDetails(pathOpen);
        QCOMPARE(model.content(), Content::loading);
        QTRY_COMPARE_WITH_TIMEOUT(model.content(), Content::page, replyTimeoutMs);
        QCOMPARE(model.learningPathPreviewData()->id, pathOpen);
    }

    void nothingIsSentForAMissingId()
    {
        LearningPathPreviewDetailViewModel model;
        model.retry(0);
        QCOMPARE(model.content(), Content::deleted);
        model.learningPathSelfEnroll(0);
        QVERIFY(model.showActionFailure());
        QVERIFY(!model.isLoading());
        model.setShowActionFailure(false);
        model.learningPathUnenroll(0);
        QVERIFY(model.showActionFailure());
        // An enrollable record without an id: the button sends nothing either.
        LearningPathData noId;
        noId.isAvailable = true;
        noId.can =
            CanLPResponse{false, EnrollmentStatus(EnrollmentStatus::Case::isAvailable), std::nullopt, false};
        model.setShowActionFailure(false);
        model.enrollTapped(QVariant::fromValue(noId));
        QVERIFY(model.showActionFailure());
        QCOMPARE(requestsTo(lpPreviewRoute) + requestsTo(lpEnrollRoute) + requestsTo(lpUnEnrollRoute), 0);
    }

    // The busy flag is up exactly while the request is out; a second tap meanwhile sends nothing.
    void enrollingAnnouncesOnceAndIgnoresASecondTap()
    {
        QVERIFY(m_server.addFault(DemoFault::delay(lpEnrollRoute, 600)));
        LearningPathPreviewDetailViewModel model;
        QVERIFY(loaded(model, pathOpen));
        QSignalSpy busy(&model, &LearningPathPreviewDetailViewModel::isLoadingChanged);
        QSignalSpy enrolled(&model, &LearningPathPreviewDetailViewModel::passSelfEnrolled);
        model.enrollTapped(model.learningPathPreviewDataValue());
        QVERIFY(model.isLoading());
        model.enrollTapped(model.learningPathPreviewDataValue());
        model.learningPathSelfEnroll(pathOpen);
        QTRY_VERIFY_WITH_TIMEOUT(!model.isLoading(), replyTimeoutMs);
        QCOMPARE(busy.size(), 2);
        QCOMPARE(enrolled.size(), 1);
        QCOMPARE(enrolled.at(0).at(0).toBool(), true);
        QVERIFY(model.selfEnrolled());
        QVERIFY(!model.showActionFailure());
        QCOMPARE(requestsTo(lpEnrollRoute), 1);
        // The server now has the learner in the path, by themselves.
        QVERIFY(loaded(model, pathOpen));
        QCOMPARE(model.learningPathPreviewData()->enrollmentType, QStringLiteral("self"));
    }

    void aRefusedEnrolmentSaysWhyAndKeepsThePreview()
    {
        LearningPathPreviewDetailViewModel model;
        QVERIFY(loaded(model, pathFull));
        QSignalSpy enrolled(&model, &LearningPathPreviewDetailViewModel::passSelfEnrolled);
        model.enrollTapped(model.learningPathPreviewDataValue());
        QTRY_VERIFY_WITH_TIMEOUT(model.showActionFailure(), replyTimeoutMs);
        QCOMPARE(model.actionFailureMessage(), QStringLiteral("This learning path is full."));
        QCOMPARE(enrolled.size(), 0);
        QVERIFY(!model.selfEnrolled());
        QVERIFY(!model.isLoading());
        QCOMPARE(model.content(), Content::page);
    }

    void aVerdictThatIsNoYesRaisesTheToastAndSendsNothing()
    {
        LearningPathPreviewDetailViewModel model;
        QVERIFY(loaded(model, pathAssigned));
        model.enrollTapped(model.learningPathPreviewDataValue());
        QVERIFY(model.isDisabledEnrollToast());
        QCOMPARE(requestsTo(lpEnrollRoute), 0);
    }

    // The leave is acknowledged by an envelope without payload: a success, never a sign-out.
    void leavingIsAcknowledgedWithoutPayload()
    {
        LearningPathPreviewDetailViewModel model;
        QVERIFY(loaded(model, pathSelfEnrolled));
        QSignalSpy left(&model, &LearningPathPreviewDetailViewModel::passUnEnrolled);
        model.learningPathUnenroll(pathSelfEnrolled);
        QVERIFY(model.isLoading());
        model.learningPathUnenroll(pathSelfEnrolled);
        QTRY_VERIFY_WITH_TIMEOUT(!model.isLoading(), replyTimeoutMs);
        QCOMPARE(left.size(), 1);
        QVERIFY(model.unEnrolled());
        QVERIFY(ZvUserDefault<bool>(false, StoredKeys::disableCourseListReload()).wrappedValue());
        QVERIFY(!signedOut());
        QVERIFY(Auth::user());
        QCOMPARE(requestsTo(lpUnEnrollRoute), 1);
        QVERIFY(loaded(model, pathSelfEnrolled));
        QCOMPARE(model.learningPathPreviewData()->isEnrolled, false);
    }

    void aFailedLeaveShowsItsFailure()
    {
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(lpUnEnrollRoute, 500)));
        LearningPathPreviewDetailViewModel model;
        QSignalSpy left(&model, &LearningPathPreviewDetailViewModel::passUnEnrolled);
        model.learningPathUnenroll(pathSelfEnrolled);
        QTRY_VERIFY_WITH_TIMEOUT(model.showActionFailure(), replyTimeoutMs);
        QVERIFY(!model.actionFailureMessage().isEmpty());
        QCOMPARE(left.size(), 0);
        QVERIFY(!model.isLoading());
        QVERIFY(!signedOut());
        QVERIFY(!ZvUserDefault<bool>(false, StoredKeys::disableCourseListReload()).wrappedValue());
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_LearningPathPreview)
#include "tst_LearningPathPreview.moc"
