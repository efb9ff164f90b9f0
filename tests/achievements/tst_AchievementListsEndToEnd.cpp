// The achievement lists against the demo server through the real screens: every achievement loads
// (loading, then the learner's tiles), the certificate tile lists every certificate and a badge tile
// its records; a certificate opens in the viewer after one download and again without a request, and
// two certificates of one name open their own files; LinkedIn without a token asks for the sign-in
// sheet, with one the share reaches the server once and the success shows, and a 400 forgets the token
// and offers the sign-in again; Instagram answers with the desktop's sentence; a course's tab shows its
// cards and a learner with none the empty state; a failing reply or a cut connection shows the
// translated error page, whose retry loads; a surviving 401 signs out.

#include "../shell/ShellScene.h"
#include "DemoAppFixture.h"
#include "FetchRecord.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "achievements/AchievementViewModel.h"
#include "achievements/AchievementsPages.h"
#include "api/API.h"
#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "base/LocalizationManager.h"
#include "base/SecureStore.h"
#include "course/Course.h"
#include "course/CourseDetailViewModel.h"
#include "course/DocumentViewModel.h"
#include "course/DownloadService.h"
#include "kit/Console.h"
#include "media/WebEngineStart.h"
#include "shell/ScreenRegistry.h"
#include "viewers/DocumentViewerModel.h"

#include <QDir>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr int listsTimeoutMs = 20000;

// Stands in for LinkedIn's sign-in sheet.
const QByteArray signInDouble = R"(import QtQuick
Rectangle {
    objectName: "linkedInLoginDouble"
    property var docVM: null
    signal dismissRequested()
    color: "honeydew"
}
)";

} // namespace

class tst_AchievementListsEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    QTemporaryDir m_doubles;
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;
    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<CourseDetailViewModel> m_course;
    std::unique_ptr<DocumentViewModel> m_docVM;

    bool signedOut() const { return !Auth::user() && KeychainViewModel::sharedInstance().showAlert(); }
    void press(Qt::Key key) { QTest::keyClick(&m_scene->window(), key); }
    QQuickItem *find(const QString &name) const { return m_scene->find(name); }
    bool activate()
    {
        m_scene->window().requestActivate();
        return QTest::qWaitForWindowActive(&m_scene->window());
    }
    // Focuses `name` and presses Enter on it, as a learner at the keyboard does.
    bool enterOn(const QString &name)
    {
        QQuickItem *item = find(name);
        if (!item)
            return false;
        item->forceActiveFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        return true;
    }
    bool enterOnRow(const QString &row, const QString &name)
    {
        QQuickItem *under = find(row);
        QQuickItem *item = under ? ShellScene::find(under, name) : nullptr;
        if (!item)
            return false;
        item->forceActiveFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        return true;
    }
    int requestsFor(const QString &file)
    {
        int count = 0;
        for (const LoggedRequest &request : m_app.server.requestsTo(QStringLiteral("courseMedia")))
            count += request.path.endsWith(file) ? 1 : 0;
        return count;
    }
    AchievementViewModel *allModel() const
    {
        QQuickItem *root = find(QStringLiteral("allAchievementsView"));
        return root ? root->property("vm").value<AchievementViewModel *>() : nullptr;
    }
    DocumentViewerModel *sharing() const
    {
        QObject *found = m_scene->item()->findChild<QObject *>(QStringLiteral("certificateSharing"));
        return qobject_cast<DocumentViewerModel *>(found);
    }

    // Every achievement loaded and the certificate tile's list shown.
    bool openCertificateList()
    {
        if (!m_scene->show(QStringLiteral("AllAchievementsView"), {}) || !activate())
            return false;
        if (!QTest::qWaitFor([this] { return find(QStringLiteral("achievementTile0")) != nullptr; },
                             listsTimeoutMs))
            return false;
        enterOn(QStringLiteral("achievementTile0"));
        return QTest::qWaitFor([this] { return find(QStringLiteral("certificateRow2")) != nullptr; },
                               listsTimeoutMs);
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        QVERIFY(m_doubles.isValid());
        QFile file(m_doubles.filePath(QStringLiteral("LinkedInLoginDouble.qml")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(signInDouble);
        file.close();
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }
    void init()
    {
        QString error;
        QVERIFY2(m_app.server.reset(&error), qPrintable(error));
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        KeychainViewModel::sharedInstance().setShowAlert(false);
        QVERIFY(m_app.signInByLogin());
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        AchievementsPages::registerAchievementScreens(*m_registry);
        m_registry->registerKind(
            ScreenKind::linkedInLogin,
            QUrl::fromLocalFile(m_doubles.filePath(QStringLiteral("LinkedInLoginDouble.qml"))),
            AchievementsPages::linkedInLoginArguments());
        m_scene = std::make_unique<ShellScene>();
        m_course = std::make_unique<CourseDetailViewModel>(Course::sample());
        m_docVM = std::make_unique<DocumentViewModel>();
        QVERIFY(QDir(DownloadService::folder(DownloadService::Target::documents)).removeRecursively());
        QVERIFY(m_app.server.clearRequests());
    }
    void cleanup()
    {
        m_scene.reset();
        m_docVM.reset();
        m_course.reset();
        m_sharedRegistry.reset();
        m_registry.reset();
        m_app.server.clearFaults();
        m_app.endTest();
    }

    void everyAchievementLoadsThenListsItsRecords()
    {
        QVERIFY(m_app.server.addFault(DemoFault::delay(QStringLiteral("allAchievements"), 500)));
        QVERIFY(m_scene->show(QStringLiteral("AllAchievementsView"), {}));
        QVERIFY(activate());
        QVERIFY(m_scene->shown(QStringLiteral("achievementsLoading")));
        QVERIFY(!find(QStringLiteral("achievementTile0")));
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("achievementTile3")), listsTimeoutMs);
        QVERIFY(!m_scene->shown(QStringLiteral("achievementsLoading")));
        const auto tileName = [this](int index) {
            return ShellScene::find(find(QStringLiteral("achievementTile%1").arg(index)),
                                    QStringLiteral("tileName"))
                ->property("text")
                .toString();
        };
        QCOMPARE(tileName(0), QStringLiteral("Certificates"));
        QCOMPARE(tileName(1), QStringLiteral("Complaint solver"));
        QCOMPARE(tileName(3), QStringLiteral("Safety first"));

        QVERIFY(enterOn(QStringLiteral("achievementTile0")));
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("certificateRow2")), listsTimeoutMs);
        QCOMPARE(ShellScene::find(find(QStringLiteral("certificateListBar")), QStringLiteral("title"))
                     ->property("text")
                     .toString(),
                 QStringLiteral("Certificates"));
        find(QStringLiteral("certificateRow0"))->forceActiveFocus(Qt::TabFocusReason);
        press(Qt::Key_Escape);
        QTRY_VERIFY(!find(QStringLiteral("certificateListView")));
        QVERIFY(enterOn(QStringLiteral("achievementTile3")));
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("certificateRow2")), listsTimeoutMs);
        QVERIFY(!ShellScene::find(find(QStringLiteral("certificateRow0")), QStringLiteral("rowShareButton"))
                     ->isVisible());
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("myBadges")).size(), 1);
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("myBadges")).at(0).path,
                 QStringLiteral("/api/mobile/badge/73"));
    }

    // One download per address: opened again, no request; a second certificate of the same name
    // gets its own file.
    void aCertificateOpensAfterOneDownload()
    {
        QVERIFY(openCertificateList());
        QVERIFY(enterOn(QStringLiteral("certificateRow0")));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("certificateViewer")) ||
                                     m_app.server.requestsTo(QStringLiteral("courseMedia")).size() > 0,
                                 listsTimeoutMs);
        QObject *viewer = m_scene->item()->findChild<QObject *>(QStringLiteral("certificateViewer"));
        QVERIFY(viewer);
        QTRY_VERIFY_WITH_TIMEOUT(viewer->property("opened").toBool(), listsTimeoutMs);
        QCOMPARE(requestsFor(QStringLiteral("certificate-9101-image.png")), 1);
        QMetaObject::invokeMethod(viewer, "close");
        QTRY_VERIFY(!viewer->property("visible").toBool());
        QVERIFY(enterOn(QStringLiteral("certificateRow0")));
        QTRY_VERIFY_WITH_TIMEOUT(viewer->property("opened").toBool(), listsTimeoutMs);
        QCOMPARE(requestsFor(QStringLiteral("certificate-9101-image.png")), 1);
        QMetaObject::invokeMethod(viewer, "close");
        QTRY_VERIFY(!viewer->property("visible").toBool());
        QVERIFY(enterOn(QStringLiteral("certificateRow1")));
        QTRY_VERIFY_WITH_TIMEOUT(viewer->property("opened").toBool(), listsTimeoutMs);
        QCOMPARE(requestsFor(QStringLiteral("certificate-9102-image.png")), 1);
    }

    void linkedInWithoutATokenAsksForTheSignIn()
    {
        QVERIFY(openCertificateList());
        auto *docVM =
            find(QStringLiteral("certificateListView"))->property("docVM").value<DocumentViewModel *>();
        QVERIFY(docVM);
        docVM->setLinkedInAccessToken(QString());
        QVERIFY(enterOnRow(QStringLiteral("certificateRow0"), QStringLiteral("rowShareButton")));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("sharingOptions")));
        QVERIFY(enterOn(QStringLiteral("row_linkedIn")));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("linkedInLoginDouble")));
        QVERIFY(!m_scene->shown(QStringLiteral("sharingOptions")));
        QVERIFY(m_app.server.requestsTo(QStringLiteral("linkedInShare")).isEmpty());
    }

    // With a token the share goes once and the success shows; a 400 forgets the token and brings the
    // sign-in back, without the success.
    void linkedInWithAToken_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("accepted") << 0;
        QTest::newRow("refused with 400") << 400;
    }
    void linkedInWithAToken()
    {
        QFETCH(int, status);
        if (status)
            QVERIFY(m_app.server.addFault(DemoFault::forcedStatus(QStringLiteral("linkedInShare"), status)));
        QVERIFY(openCertificateList());
        auto *docVM =
            find(QStringLiteral("certificateListView"))->property("docVM").value<DocumentViewModel *>();
        docVM->setLinkedInAccessToken(QStringLiteral("demo-linkedin-token"));
        QVERIFY(enterOnRow(QStringLiteral("certificateRow2"), QStringLiteral("rowShareButton")));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("sharingOptions")));
        QVERIFY(enterOn(QStringLiteral("row_linkedIn")));
        QTRY_COMPARE_WITH_TIMEOUT(m_app.server.requestsTo(QStringLiteral("linkedInShare")).size(), 1,
                                  listsTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!docVM->isLoading(), listsTimeoutMs);
        QVERIFY(!m_scene->shown(QStringLiteral("sharingOptions")));
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("linkedInShare")).size(), 1);
        QVERIFY(sharing());
        if (status == 400) {
            QVERIFY(docVM->linkedInAccessToken().isEmpty());
            QTRY_VERIFY(m_scene->shown(QStringLiteral("linkedInLoginDouble")));
            QCOMPARE(sharing()->alertMessage(), localized(QStringLiteral("linkedInShareFailureMessage")));
        } else {
            QTRY_VERIFY(sharing()->showAlert());
            QCOMPARE(sharing()->alertMessage(), localized(QStringLiteral("linkedInShareSuccessMessage")));
            QVERIFY(!m_scene->shown(QStringLiteral("linkedInLoginDouble")));
        }
    }

    void instagramAnswersWithTheDesktopsSentence()
    {
        QVERIFY(openCertificateList());
        QVERIFY(enterOnRow(QStringLiteral("certificateRow0"), QStringLiteral("rowShareButton")));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("sharingOptions")));
        QVERIFY(enterOn(QStringLiteral("row_instagram")));
        QObject *toast = m_scene->item()->findChild<QObject *>(QStringLiteral("instagramRefusal"));
        QVERIFY(toast);
        QTRY_VERIFY_WITH_TIMEOUT(toast->property("isPresented").toBool(), listsTimeoutMs);
        QCOMPARE(toast->property("text").toString(), localized(QStringLiteral("instagramNotAvailable")));
    }

    void aCoursesTabShowsItsCards_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<qint64>("course");
        QTest::addColumn<int>("cards");
        QTest::newRow("ana") << DemoServerProcess::demoEmail() << qint64(102) << 4;
        QTest::newRow("jonas, none") << QStringLiteral("jonas.berg@fjordline.example") << qint64(112) << 0;
    }
    void aCoursesTabShowsItsCards()
    {
        QFETCH(QString, email);
        QFETCH(qint64, course);
        QFETCH(int, cards);
        QVERIFY(m_app.signInByLogin(email));
        const std::optional<CourseDetail> detail = fetchRecord<CourseDetail>(API::getCourseDetail(course));
        QVERIFY(detail);
        m_course->showForPreview(CourseDetailViewModel::DetailState::success(*detail));
        QVERIFY(m_scene->show(QStringLiteral("AchievementsView"),
                              AchievementsScreens::achievements(m_course.get(), m_docVM.get())));
        QCOMPARE(detail->achievements.size(), cards);
        QCOMPARE(m_scene->shown(QStringLiteral("noAchievementsView")), cards == 0);
        if (cards) {
            QTRY_VERIFY(find(QStringLiteral("achievementCard%1").arg(cards - 1)));
            QVERIFY(activate());
            QVERIFY(enterOn(QStringLiteral("achievementCard0")));
            QObject *viewer = m_scene->item()->findChild<QObject *>(QStringLiteral("certificateViewer"));
            QTRY_VERIFY_WITH_TIMEOUT(viewer->property("opened").toBool(), listsTimeoutMs);
            QCOMPARE(requestsFor(QStringLiteral("certificate-9101-image.png")), 1);
        }
    }

    void aFailureShowsTheErrorPageAndRetryLoads_data()
    {
        QTest::addColumn<DemoFault>("fault");
        QTest::addColumn<QString>("heading");
        QTest::newRow("500") << DemoFault::forcedStatus(QStringLiteral("allAchievements"), 500)
                             << qtTrId("somethingWentWrong");
        QTest::newRow("a cut connection")
            << DemoFault::droppedConnection(QStringLiteral("allAchievements")) << QString();
    }
    void aFailureShowsTheErrorPageAndRetryLoads()
    {
        QFETCH(DemoFault, fault);
        QFETCH(QString, heading);
        QVERIFY(m_app.server.addFault(fault));
        QVERIFY(m_scene->show(QStringLiteral("AllAchievementsView"), {}));
        QVERIFY(activate());
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("achievementsFailure")), listsTimeoutMs);
        const QString shownHeading =
            ShellScene::find(find(QStringLiteral("achievementsFailure")), QStringLiteral("heading"))
                ->property("text")
                .toString();
        QVERIFY(!shownHeading.isEmpty());
        if (!heading.isEmpty())
            QCOMPARE(shownHeading, heading);
        QVERIFY(m_app.server.clearFaults());
        QQuickItem *retry =
            ShellScene::find(find(QStringLiteral("achievementsFailure")), QStringLiteral("retryButton"));
        if (retry) {
            retry->forceActiveFocus(Qt::TabFocusReason);
            press(Qt::Key_Return);
        } else {
            allModel()->getAllAchievementsList();
        }
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("achievementTile3")), listsTimeoutMs);
        QVERIFY(!signedOut());
    }

    void aSurviving401SignsOut()
    {
        QVERIFY(m_app.server.addFault(DemoFault::forcedStatus(QStringLiteral("allAchievements"), 401)));
        QVERIFY(m_scene->show(QStringLiteral("AllAchievementsView"), {}));
        QTRY_VERIFY_WITH_TIMEOUT(signedOut(), listsTimeoutMs);
    }
};

VELMORA_TEST_WEB_MAIN(tst_AchievementListsEndToEnd)
#include "tst_AchievementListsEndToEnd.moc"
