// The learning path end to end against the demo server, through the real QML, opened as the
// registry's `learningPathData` kind as to-dos, courses and links open it: the preview and its
// enrolment into the enrolled page with its toast, a locked item's lock message, an open course asking
// for its screen, leaving from the about tab back to the preview, a refused enrolment in the server's
// words, the certificate in the document viewer and LinkedIn's sign-in without a token, another
// platform's copy link, a failed load and its retry, and every status page's way back.

#include "../shell/ShellScene.h"
#include "DemoAppFixture.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "app/ContentUnavailablePage.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "base/ZvUserDefault.h"
#include "course/Course.h"
#include "learningpath/LearningPathPages.h"
#include "learningpath/LearningPathPreviewDetailViewModel.h"
#include "shell/LinkLanding.h"
#include "shell/ScreenRegistry.h"
#include "state/AppState.h"

#include "media/WebEngineStart.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QtTest>

#include <TestPaths.h>
#include <memory>

namespace LearningPathEndToEndTest {

QUrl pathDoubles(const QString &file)
{
    return QUrl::fromLocalFile(VELMORA_TEST_DATA("/") + file);
}

const QString lpPreviewRoute = QStringLiteral("learningPathPreview");
const QString lpEnrollRoute = QStringLiteral("learningPathSelfEnroll");
// Seeded paths (server/seed/learningpath.json).
constexpr qint64 pathAssigned = 51;
constexpr qint64 pathOpen = 52;
constexpr qint64 pathSelfEnrolled = 53;
constexpr qint64 pathCertified = 54;
constexpr qint64 pathFull = 60;

} // namespace LearningPathEndToEndTest

using namespace LearningPathEndToEndTest;

class TestLearningPathEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;
    std::unique_ptr<ShellScene> m_scene;

    QQuickItem *openKind(ScreenKind kind, const QVariantMap &arguments)
    {
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *loader = m_scene->show(QStringLiteral("ScreenLoader"),
                                           {{QStringLiteral("kind"), int(kind)},
                                            {QStringLiteral("identifier"), QStringLiteral("path")},
                                            {QStringLiteral("arguments"), arguments}});
        if (loader)
            loader->setHeight(844);
        return loader;
    }

    // As the to-do and course lists open a path.
    QQuickItem *openPath(qint64 id)
    {
        return openKind(ScreenKind::learningPathData, {{QStringLiteral("learningPathId"), id},
                                                       {QStringLiteral("backBoolHome"), false},
                                                       {QStringLiteral("fromTodo"), true},
                                                       {QStringLiteral("copyLinkHost"), QString()}});
    }

    int requestsTo(const QString &route)
    {
        int count = 0;
        for (const LoggedRequest &request : m_app.server.requests())
            if (request.route == route)
                ++count;
        return count;
    }

    void click(QQuickItem *item)
    {
        QVERIFY(item && item->isVisible());
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, centre.toPoint());
    }
    void click(const QString &name) { click(m_scene->find(name)); }
    void press(const QString &name, Qt::Key key = Qt::Key_Return)
    {
        QQuickItem *item = m_scene->find(name);
        QVERIFY2(item && item->isVisible(), qPrintable(name));
        item->forceActiveFocus();
        QTest::keyClick(&m_scene->window(), key);
    }

    QObject *tabsOf(const QString &page) const
    {
        QQuickItem *item = m_scene->find(page);
        return item ? item->property("tabs").value<QObject *>() : nullptr;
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
        QVERIFY(m_app.signInLearner());
        QVERIFY(m_app.server.clearRequests());
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        LearningPathPages::registerPathScreens(*m_registry);
        const QStringList names{"selfPacedCourse", "iltCourse", "isFromFeedBack",   "todoActivityId",
                                "showDetailView",  "showPopUp", "fromLearningPath", "docVM"};
        for (ScreenKind kind : {ScreenKind::selfPacedMain, ScreenKind::iltMain,
                                ScreenKind::todoActivityDetailMain, ScreenKind::linkedInLogin})
            m_registry->registerKind(kind, pathDoubles(QStringLiteral("LearningPathItemScreenDouble.qml")),
                                     names);
        AppState::shared().setFromPush(std::nullopt);
        AppState::shared().setFromCopyLink(false);
    }

    void cleanup()
    {
        m_scene.reset();
        m_sharedRegistry.reset();
        m_registry.reset();
        m_app.server.clearFaults();
        m_app.endTest();
    }

    // The preview of a path the learner has not joined; enrolling switches to the enrolled page and
    // toasts it.
    void enrollingSwitchesToTheEnrolledPage()
    {
        QVERIFY(openPath(pathOpen));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("learningPathDetailPage")), replyTimeoutMs);
        QTRY_COMPARE(m_scene->find(QStringLiteral("pathName"))->property("text").toString(),
                     QStringLiteral("Team lead path"));
        press(QStringLiteral("enrollButton"));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("learningPathEnrolledView")), replyTimeoutMs);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("enrollToast")));
        QCOMPARE(m_scene->find(QStringLiteral("enrollToast"))->property("text").toString(),
                 qtTrId("learningPathEnrollMessage"));
        QCOMPARE(requestsTo(lpEnrollRoute), 1);
        QVERIFY(!m_scene->find(QStringLiteral("learningPathDetailPage")));
    }

    void aRefusedEnrolmentShowsItsMessage()
    {
        QVERIFY(openPath(pathFull));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("enrollButton")), replyTimeoutMs);
        press(QStringLiteral("enrollButton"));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("actionFailureToast")), replyTimeoutMs);
        QCOMPARE(m_scene->find(QStringLiteral("actionFailureToast"))->property("text").toString(),
                 QStringLiteral("This learning path is full."));
        QVERIFY(m_scene->shown(QStringLiteral("learningPathDetailPage")));
        QVERIFY(!m_scene->find(QStringLiteral("learningPathEnrolledView")));
    }

    // A locked item shows the lock message; an open course asks for its screen, and the list loads the
    // path again when that screen closes.
    void theLearnTabLocksAndOpensItems()
    {
        QVERIFY(openPath(pathAssigned));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("learnCard2")), replyTimeoutMs);
        press(QStringLiteral("learnCard2"));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("lockMessage")));
        QCOMPARE(m_scene->find(QStringLiteral("message"))->property("text").toString(),
                 qtTrId("learingPathLockMessage"));
        click(QStringLiteral("closeButton"));
        QTRY_VERIFY(!m_scene->shown(QStringLiteral("lockMessage")));
        const int loads = requestsTo(lpPreviewRoute);
        press(QStringLiteral("learnCard0"));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("itemScreenDouble")));
        QQuickItem *screen = m_scene->find(QStringLiteral("itemScreenDouble"));
        QCOMPARE(screen->property("selfPacedCourse").value<Course>().id, 101);
        QVERIFY(QMetaObject::invokeMethod(screen, "dismissRequested"));
        QTRY_VERIFY(!m_scene->find(QStringLiteral("itemScreenDouble")));
        QTRY_COMPARE_WITH_TIMEOUT(requestsTo(lpPreviewRoute), loads + 1, replyTimeoutMs);
        // The item whose course the server did not name opens nothing and says so.
        QTRY_VERIFY(m_scene->shown(QStringLiteral("learnCard5")));
        press(QStringLiteral("learnCard5"));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("actionFailureToast")));
        QVERIFY(!m_scene->find(QStringLiteral("itemScreenDouble")));
    }

    // Leaving from the about tab returns to the preview with its toast, and the course list is told
    // not to reload.
    void leavingReturnsToThePreview()
    {
        QVERIFY(openPath(pathSelfEnrolled));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("learningPathEnrolledView")), replyTimeoutMs);
        QObject *tabs = tabsOf(QStringLiteral("learningPathEnrolledView"));
        QVERIFY(tabs);
        QVERIFY(tabs->setProperty("selectedIndex", 1));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("unEnrollButton")));
        press(QStringLiteral("unEnrollButton"));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("learningPathDetailPage")), replyTimeoutMs);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("unEnrollToast")));
        QCOMPARE(m_scene->find(QStringLiteral("unEnrollToast"))->property("text").toString(),
                 qtTrId("learningPathUnEnrollMessage"));
        QVERIFY(ZvUserDefault<bool>(false, StoredKeys::disableCourseListReload()).wrappedValue());
        QVERIFY(Auth::user());
    }

    // The certificate opens in the document viewer; LinkedIn without a token asks for its sign-in.
    void theCertificateOpensAndSharesToLinkedIn()
    {
        QVERIFY(openPath(pathCertified));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("learningPathEnrolledView")), replyTimeoutMs);
        QVERIFY(tabsOf(QStringLiteral("learningPathEnrolledView"))->setProperty("selectedIndex", 2));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("certificateCard")));
        press(QStringLiteral("certificateCard"));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("certificateViewerPage")), replyTimeoutMs);
        QQuickItem *viewer =
            m_scene->find(QStringLiteral("certificateViewerPage"))->property("item").value<QQuickItem *>();
        QVERIFY(viewer);
        QCOMPARE(viewer->property("certificateName").toString(), QStringLiteral("Warehouse safety"));
        QVERIFY(viewer->property("isCertificate").toBool());
        // The picture came through the download service, without the bearer token.
        bool fetched = false;
        for (const LoggedRequest &request : m_app.server.requests())
            if (request.path.endsWith(QStringLiteral("picture-certificate.png"))) {
                fetched = true;
                QVERIFY(!request.hasHeader(QStringLiteral("Authorization")));
            }
        QVERIFY(fetched);
        QVERIFY(QMetaObject::invokeMethod(viewer, "dismissRequested"));
        QTRY_VERIFY(!m_scene->shown(QStringLiteral("certificateViewerPage")));
        press(QStringLiteral("shareButton"));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("sharingOptions")));
        QQuickItem *shareView = m_scene->find(QStringLiteral("sharingOptions"));
        QVERIFY(shareView);
        QVERIFY(QMetaObject::invokeMethod(shareView, "toLinkedIn"));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("itemScreenDouble")));
        QCOMPARE(m_scene->find(QStringLiteral("linkedInLogin"))->property("kind").toInt(),
                 int(ScreenKind::linkedInLogin));
    }

    // Another platform's copy link shows the deleted page at the landing, which sends nothing; our own
    // opens the path.
    void aForeignCopyLinkSendsNothing()
    {
        const QString site = QStringLiteral("https://learn.fjordline.example");
        SettingsStore::standard().setValue(StoredKeys::baseUrl(), site);
        const QString path = QStringLiteral("/home/learning-path/browse/learning-path-dashboard");
        const QString query = QStringLiteral("preview=true&id=%1").arg(pathOpen);
        const std::optional<LinkLanding::Destination> foreign =
            LinkLanding::destination(path, query, QStringLiteral("https://learn.other.example"));
        QVERIFY(foreign);
        QCOMPARE(foreign->kind, ScreenKind::learningPathData);
        QCOMPARE(foreign->unavailablePage, int(ContentUnavailablePage::ErrorDeletedLearningPath));
        const std::optional<LinkLanding::Destination> own = LinkLanding::destination(path, query, site);
        QVERIFY(own);
        QCOMPARE(own->unavailablePage, -1);
        QCOMPARE(requestsTo(lpPreviewRoute), 0);
        QVERIFY(openKind(own->kind, own->arguments));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("learningPathDetailPage")), replyTimeoutMs);
        QVERIFY(requestsTo(lpPreviewRoute) >= 1);
    }

    // A failed load shows its message; retry loads the page.
    void aFailedLoadRetries()
    {
        QVERIFY(m_app.server.addFault(DemoFault::forcedStatus(lpPreviewRoute, 500)));
        QVERIFY(openPath(pathAssigned));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("pathFailure")), replyTimeoutMs);
        QVERIFY(m_scene->shown(QStringLiteral("dataBackButton")));
        QVERIFY(m_app.server.clearFaults());
        QVERIFY(QMetaObject::invokeMethod(m_scene->find(QStringLiteral("pathFailure")), "action"));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("learningPathEnrolledView")), replyTimeoutMs);
    }

    void eachStatusPageHasAWayBack_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("page");
        QTest::newRow("archived") << qint64(56) << "pathArchived";
        QTest::newRow("deleted") << qint64(57) << "pathDeleted";
        QTest::newRow("restricted") << qint64(58) << "pathRestricted";
    }

    void eachStatusPageHasAWayBack()
    {
        QFETCH(qint64, id);
        QFETCH(QString, page);
        QVERIFY(openPath(id));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(page), replyTimeoutMs);
        QSignalSpy dismissed(m_scene->item(), SIGNAL(dismissRequested()));
        QVERIFY(QMetaObject::invokeMethod(m_scene->find(page), "dismiss"));
        QCOMPARE(dismissed.size(), 1);
    }
};

VELMORA_TEST_WEB_MAIN(TestLearningPathEndToEnd)
#include "tst_LearningPathEndToEnd.moc"
