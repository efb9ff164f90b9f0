// The achievements' view model against the demo server: a fresh instance holds the placeholders but
// shows none of them; the achievements, certificates and badge calls with their titles and ids; the
// loading flag set while a call is out and cleared after, never flipped; a reply for a badge no longer
// asked for dropped; every failure in one visible state (an empty badge address fails, no payload is
// empty), and only a surviving 401 signing out; and the rows that open and share a certificate.

#include "DemoAppFixture.h"
#include "TestMain.h"

#include "achievements/AchievementViewModel.h"
#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "base/LocalizationManager.h"
#include "course/DocumentViewModel.h"
#include "kit/Console.h"

#include <QSignalSpy>
#include <QtTest>

Q_DECLARE_METATYPE(AchievementViewModel::Content)

namespace {

const QString achievementsRoute = QStringLiteral("allAchievements");
const QString certificatesRoute = QStringLiteral("myCertificates");
const QString badgeRoute = QStringLiteral("myBadges");
constexpr int viewModelTimeoutMs = 20000;

} // namespace

class tst_AchievementViewModel : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;

    bool signedOut() const { return !Auth::user() && KeychainViewModel::sharedInstance().showAlert(); }

    bool loaded(AchievementViewModel &model)
    {
        model.getAllAchievementsList();
        return QTest::qWaitFor([&] { return !model.isLoading(); }, viewModelTimeoutMs);
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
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
    void cleanup() { m_app.endTest(); }

    void aFreshInstanceShowsNoPlaceholder()
    {
        AchievementViewModel model;
        QCOMPARE(model.viewStateCase(), ViewStateCase::loading);
        QCOMPARE(model.viewState1Case(), ViewStateCase::loading);
        QCOMPARE(model.content(), AchievementViewModel::Content::loading);
        QVERIFY(!model.isLoading());
        QCOMPARE(model.title(), QString());
        QCOMPARE(model.itemId(), 0);
        QCOMPARE(model.achievementType(), AchievementType::badge);
        QCOMPARE(model.allAchievements().badges.size(), 9);
        QCOMPARE(model.myCertificates().size(), 5);
        // The placeholders are held, never shown.
        QCOMPARE(model.tiles()->count(), 0);
        QCOMPARE(model.certificates()->count(), 0);
    }

    // Loading while the call is out, cleared after, on success as on failure.
    void theLoadingFlagFollowsTheCall_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("success") << false;
        QTest::newRow("failure") << true;
    }
    void theLoadingFlagFollowsTheCall()
    {
        QFETCH(bool, fails);
        if (fails)
            QVERIFY(m_server.addFault(DemoFault::forcedStatus(achievementsRoute, 500)));
        AchievementViewModel model;
        QSignalSpy loading(&model, &AchievementViewModel::isLoadingChanged);
        model.getAllAchievementsList();
        QVERIFY(model.isLoading());
        // A second call before the first reply keeps it set until both have answered.
        model.getAllAchievementsList();
        QVERIFY(model.isLoading());
        QTRY_VERIFY_WITH_TIMEOUT(!model.isLoading(), viewModelTimeoutMs);
        QCOMPARE(loading.count(), 2);
        QCOMPARE(model.content(),
                 fails ? AchievementViewModel::Content::failure : AchievementViewModel::Content::loaded);
    }

    void theLearnersTilesCertificatesAndBadges()
    {
        AchievementViewModel model;
        QVERIFY(loaded(model));
        QCOMPARE(model.content(), AchievementViewModel::Content::loaded);
        QCOMPARE(model.tiles()->count(), 4);
        QCOMPARE(model.tileItems().at(0).name, QStringLiteral("Certificates"));
        QCOMPARE(model.tileItems().at(0).count, 3);
        QCOMPARE(model.tileItems().at(1).name, QStringLiteral("Complaint solver"));
        QVERIFY(model.tileItems().at(1).imageUrl->toString().endsWith(QStringLiteral("/picture-badge.png")));

        // The certificate tile: every certificate, the title from the summary, item 0.
        QSignalSpy navigate(&model, &AchievementViewModel::navigateChanged);
        model.tapTile(0);
        QVERIFY(model.navigate());
        QCOMPARE(model.achievementType(), AchievementType::certificate);
        QCOMPARE(model.title(), QStringLiteral("Certificates"));
        QCOMPARE(model.itemId(), 0);
        QCOMPARE(model.listContent(), AchievementViewModel::Content::loading);
        QTRY_COMPARE_WITH_TIMEOUT(model.listContent(), AchievementViewModel::Content::loaded,
                                  viewModelTimeoutMs);
        QCOMPARE(model.certificates()->count(), 3);
        QCOMPARE(model.myCertificates().size(), 3);

        // A badge tile: its records, titled by its name.
        model.setNavigate(false);
        model.tapTile(1);
        QCOMPARE(model.title(), QStringLiteral("Complaint solver"));
        QCOMPARE(model.itemId(), 71);
        QCOMPARE(model.achievementType(), AchievementType::badge);
        QTRY_COMPARE_WITH_TIMEOUT(model.listContent(), AchievementViewModel::Content::loaded,
                                  viewModelTimeoutMs);
        QCOMPARE(model.certificates()->count(), 2);
        const QList<LoggedRequest> badges = m_server.requestsTo(badgeRoute);
        QCOMPARE(badges.size(), 1);
        QCOMPARE(badges.at(0).path, QStringLiteral("/api/mobile/badge/71"));
    }

    void aLearnerWithNothingSeesTheEmptyState()
    {
        Auth::setUser(std::nullopt);
        User jonas;
        jonas.email = QStringLiteral("jonas.berg@fjordline.example");
        jonas.token = m_server.signIn(jonas.email);
        QVERIFY(!jonas.token->isEmpty());
        Auth::setUser(jonas);
        AchievementViewModel model;
        QVERIFY(loaded(model));
        QCOMPARE(model.viewStateCase(), ViewStateCase::success);
        QCOMPARE(model.content(), AchievementViewModel::Content::empty);
        model.getAllCertificates();
        QCOMPARE(model.title(), QStringLiteral("Certificate"));
        QTRY_COMPARE_WITH_TIMEOUT(model.listContent(), AchievementViewModel::Content::loaded,
                                  viewModelTimeoutMs);
        QCOMPARE(model.certificates()->count(), 0);
    }

    // Of two badge calls only the one asked for last applies, whichever answers first.
    void aReplyForABadgeNoLongerAskedForIsDropped()
    {
        AchievementViewModel model;
        QVERIFY(loaded(model));
        QVERIFY(m_server.addFault(DemoFault::delay(badgeRoute, 600)));
        model.tapTile(1);
        QVERIFY(m_server.clearFaults());
        model.tapTile(2);
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requestsTo(badgeRoute).size(), 2, viewModelTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!model.isLoading(), viewModelTimeoutMs);
        QCOMPARE(model.itemId(), 72);
        QCOMPARE(model.title(), QStringLiteral("Quick learner"));
        QCOMPARE(model.certificates()->count(), 1);
        QCOMPARE(model.myCertificates().size(), 1);
    }

    void everyFailureEndsInOneVisibleState_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<DemoFault>("fault");
        QTest::addColumn<AchievementViewModel::Content>("content");

        using C = AchievementViewModel::Content;
        DemoFault emptyAddress = DemoFault::brokenBody(achievementsRoute, QStringLiteral("custom"));
        emptyAddress.customBody =
            R"({"success": true, "result": {"badges": [{"id": 1, "name": "n", "image": "i",
            "order": 1, "available": true, "count": 1, "created_at": "2026-03-14", "image_url": ""}]}})";
        emptyAddress.contentType = "application/json";
        DemoFault noPayload = DemoFault::brokenBody(achievementsRoute, QStringLiteral("custom"));
        noPayload.customBody = R"({"success": true, "message": "nothing"})";
        noPayload.contentType = "application/json";
        QTest::newRow("an empty badge address") << achievementsRoute << emptyAddress << C::failure;
        QTest::newRow("no payload") << achievementsRoute << noPayload << C::empty;
        QTest::newRow("500") << achievementsRoute << DemoFault::forcedStatus(achievementsRoute, 500)
                             << C::failure;
        QTest::newRow("a real 402") << achievementsRoute << DemoFault::forcedStatus(achievementsRoute, 402)
                                    << C::failure;
        QTest::newRow("no JSON") << achievementsRoute
                                 << DemoFault::brokenBody(achievementsRoute, QStringLiteral("malformed"))
                                 << C::failure;
        QTest::newRow("a cut connection")
            << achievementsRoute << DemoFault::droppedConnection(achievementsRoute) << C::failure;
        QTest::newRow("certificates 500")
            << certificatesRoute << DemoFault::forcedStatus(certificatesRoute, 500) << C::failure;
        QTest::newRow("certificates cut")
            << certificatesRoute << DemoFault::droppedConnection(certificatesRoute) << C::failure;
    }
    void everyFailureEndsInOneVisibleState()
    {
        QFETCH(QString, route);
        QFETCH(DemoFault, fault);
        QFETCH(AchievementViewModel::Content, content);
        QVERIFY(m_server.addFault(fault));
        AchievementViewModel model;
        if (route == achievementsRoute) {
            QVERIFY(loaded(model));
            QCOMPARE(model.content(), content);
            QCOMPARE(model.tiles()->count(), 0);
        } else {
            model.getAllCertificates();
            QTRY_VERIFY_WITH_TIMEOUT(!model.isLoading(), viewModelTimeoutMs);
            QCOMPARE(model.listContent(), content);
            QCOMPARE(model.myCertificates().size(), 5);
        }
        QVERIFY(!signedOut());
        // The failure page's retry loads.
        QVERIFY(m_server.clearFaults());
        if (route == achievementsRoute) {
            QVERIFY(loaded(model));
            QCOMPARE(model.content(), AchievementViewModel::Content::loaded);
        } else {
            model.retryList();
            QTRY_COMPARE_WITH_TIMEOUT(model.listContent(), AchievementViewModel::Content::loaded,
                                      viewModelTimeoutMs);
        }
    }

    void aSurviving401SignsOut_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("achievements") << achievementsRoute;
        QTest::newRow("certificates") << certificatesRoute;
    }
    void aSurviving401SignsOut()
    {
        QFETCH(QString, route);
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(route, 401)));
        AchievementViewModel model;
        if (route == achievementsRoute)
            model.getAllAchievementsList();
        else
            model.getAllCertificates();
        QTRY_VERIFY_WITH_TIMEOUT(signedOut(), viewModelTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!model.isLoading(), viewModelTimeoutMs);
        QCOMPARE(model.viewStateCase(), ViewStateCase::loading);
        QCOMPARE(model.viewState1Case(), ViewStateCase::loading);
    }

    // Only a certificate with a document opens or is aimed at; a busy document model takes no tap.
    void theRowsThatOpenAndShare()
    {
        AchievementViewModel model;
        QVERIFY(loaded(model));
        model.tapTile(1);
        QTRY_COMPARE_WITH_TIMEOUT(model.listContent(), AchievementViewModel::Content::loaded,
                                  viewModelTimeoutMs);
        DocumentViewModel docVM;
        QVERIFY(!model.aimShare(0, &docVM));
        QVERIFY(!model.openCertificate(0, &docVM));
        model.tapTile(0);
        QTRY_COMPARE_WITH_TIMEOUT(model.listContent(), AchievementViewModel::Content::loaded,
                                  viewModelTimeoutMs);
        QVERIFY(model.aimShare(1, &docVM));
        QCOMPARE(docVM.linkedInShareId(), 9102);
        QCOMPARE(docVM.certificateName(), QStringLiteral("Handling complaints"));
        QVERIFY(docVM.instagramImageUrl().endsWith(QStringLiteral("/certificate-9102-image.png")));
        QVERIFY(model.certificateAt(1)
                    .value(QStringLiteral("pdfUrl"))
                    .toString()
                    .endsWith(QStringLiteral("9102.pdf")));
        QVERIFY(model.openCertificate(1, &docVM));
        QVERIFY(docVM.isLoading());
        // A second tap while the first is fetched does nothing.
        QVERIFY(!model.openCertificate(0, &docVM));
        QCOMPARE(docVM.linkedInShareId(), 9102);
        QTRY_VERIFY_WITH_TIMEOUT(!docVM.isLoading(), viewModelTimeoutMs);
    }
};

VELMORA_TEST_MAIN(tst_AchievementViewModel)
#include "tst_AchievementViewModel.moc"
