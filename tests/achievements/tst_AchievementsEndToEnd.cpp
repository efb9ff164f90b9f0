// The achievement screens against the demo server: finishing a course's last item in the player shows
// the completion page ("CCOMPLT" logged), whose certificate is downloaded once and shown in the viewer
// in certificate mode, the PDF through the download choice; the close without a form ends the page and
// the player's unit flag follows the record; a failed download ends the loading layer with a message;
// and LinkedIn's sign-in in an offscreen web view on the demo provider: allowed, it stores the token
// and shares once; a cancel closes it; a reply that is not JSON is told; a later sheet shows the
// provider's page again.

#include "../shell/ShellScene.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "PlayerScreensFixture.h"
#include "TestMain.h"

#include "FetchRecord.h"
#include "achievements/AchievementsPages.h"
#include "achievements/CourseCompletionModel.h"
#include "achievements/LinkedInSignIn.h"
#include "api/API.h"
#include "assessment/TestViewModel.h"
#include "auth/IdentityClientSettings.h"
#include "auth/KeychainViewModel.h"
#include "base/Analytics.h"
#include "base/LocalizationManager.h"
#include "base/SecureStore.h"
#include "base/ZvUserDefault.h"
#include "course/CourseDetailQuery.h"
#include "course/DocumentViewModel.h"
#include "course/DownloadService.h"
#include "media/WebEngineStart.h"
#include "player/ContainerViewModel.h"
#include "viewers/DocumentViewerModel.h"

#include <QDir>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

#include <functional>
#include <memory>

class tst_AchievementsEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    PlayerScreensFixture m_screens;
    std::unique_ptr<ContainerViewModel> m_vm;
    std::unique_ptr<TestViewModel> m_testVM;
    std::unique_ptr<DocumentViewModel> m_docVM;
    std::unique_ptr<ShellScene> m_scene;
    Analytics m_analytics;

    // The player on the course's item, the detail changed as `adjust` says.
    QQuickItem *openPlayer(qint64 courseId, int primaryIndex, int secondaryIndex,
                           const std::function<void(CourseDetail &)> &adjust = {})
    {
        const std::optional<CourseDetail> outline = fetchRecord<CourseDetail>(API::getCourseDetail(courseId));
        if (!outline)
            return nullptr;
        const qint64 unitId = outline->structurePrimaryList.at(primaryIndex).id;
        std::optional<CourseDetail> detail =
            fetchRecord<CourseDetail>(API::getCourseDetail(courseId, CourseDetailQuery{unitId}));
        if (!detail)
            return nullptr;
        if (adjust)
            adjust(*detail);
        const std::optional<PrimaryDetail> unit =
            fetchRecord<PrimaryDetail>(API::getCoursePrimary(courseId, unitId));
        m_vm = std::make_unique<ContainerViewModel>(unit, *detail, secondaryIndex, primaryIndex);
        m_vm->setTimeTrackerManager(m_screens.tracker());
        if (!m_screens.openAnswerStore(QStringLiteral("learner@achievements")))
            return nullptr;
        m_testVM = std::make_unique<TestViewModel>(m_screens.answers());
        m_docVM = std::make_unique<DocumentViewModel>();
        m_scene = std::make_unique<ShellScene>();
        return m_scene->show(QStringLiteral("ContainerView"),
                             {{QStringLiteral("vm"), QVariant::fromValue(m_vm.get())},
                              {QStringLiteral("testVM"), QVariant::fromValue(m_testVM.get())},
                              {QStringLiteral("docVM"), QVariant::fromValue(m_docVM.get())},
                              {QStringLiteral("showOverlay"), true}});
    }

    // Next on the last item of course 121: the completion page.
    bool finishCourse()
    {
        if (!QTest::qWaitFor([this] { return !m_vm->isBusy() && !m_vm->isLoading(); }, replyTimeoutMs))
            return false;
        QQuickItem *next = m_scene->find(QStringLiteral("nextButton"));
        if (!next)
            return false;
        QMetaObject::invokeMethod(next, "action");
        return QTest::qWaitFor([this] { return m_scene->shown(QStringLiteral("courseCompletionView")); },
                               replyTimeoutMs);
    }

    CourseCompletionModel *completionModel() const
    {
        QQuickItem *page = m_scene->find(QStringLiteral("courseCompletionView"));
        return page ? page->property("model").value<CourseCompletionModel *>() : nullptr;
    }

    int requestsFor(const QString &file)
    {
        int count = 0;
        for (const LoggedRequest &request : m_app.server.requestsTo(QStringLiteral("courseMedia")))
            count += request.path.endsWith(file) ? 1 : 0;
        return count;
    }

    // The sheet's web view has loaded a page (the provider's, or its answer).
    bool pageLoaded(QQuickItem *web)
    {
        return QTest::qWaitFor(
            [web] {
                return !web->property("loading").toBool() && web->property("loadProgress").toInt() == 100;
            },
            20000);
    }

    QUrl withDecision(const QUrl &page, const QString &decision)
    {
        QUrl asked = page;
        QUrlQuery query(asked);
        query.addQueryItem(QStringLiteral("decision"), decision);
        asked.setQuery(query);
        return asked;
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
        KeychainViewModel::sharedInstance().setShowAlert(false);
        QVERIFY(m_app.signInByLogin());
        m_screens.setUp();
        m_screens.registerItemPageDoubles();
        AchievementsPages::registerAchievementScreens(m_screens.registry());
        m_analytics.clear();
        Analytics::setShared(&m_analytics);
        // No certificate kept from an earlier test: each test downloads its own.
        QVERIFY(QDir(DownloadService::folder(DownloadService::Target::documents)).removeRecursively());
    }
    void cleanup()
    {
        m_scene.reset();
        m_vm.reset();
        m_testVM.reset();
        m_docVM.reset();
        m_screens.tearDown();
        Analytics::setShared(nullptr);
        m_app.server.clearFaults();
        QVERIFY(waitUntilRequestsEnd());
        m_app.endTest();
    }

    // The page on finishing course 121; its certificate downloaded once, shown in certificate mode,
    // and the PDF through the choice.
    void finishingACourseShowsItsCertificate()
    {
        QVERIFY(openPlayer(121, 0, 1));
        QVERIFY(finishCourse());
        int logged = 0;
        for (const Analytics::Event &event : m_analytics.events())
            logged += event.name == QLatin1String("CCOMPLT") ? 1 : 0;
        QCOMPARE(logged, 1);
        QVERIFY(m_scene->shown(QStringLiteral("viewMyCertificate")));
        CourseCompletionModel *model = completionModel();
        QVERIFY(model);
        QVERIFY(model->certificateImageUrl().endsWith(QLatin1String("/storage/course-media/cover-121.png")));

        QVERIFY(QMetaObject::invokeMethod(m_scene->find(QStringLiteral("viewMyCertificate")), "action"));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("certificateViewer")), replyTimeoutMs);
        QCOMPARE(m_docVM->linkedInShareId(), qint64(5121));
        QCOMPARE(m_docVM->certificateName(), QStringLiteral("Customs codes in practice"));
        QCOMPARE(requestsFor(QStringLiteral("cover-121.png")), 1);
        QQuickItem *viewer = m_scene->find(QStringLiteral("certificateViewer"));
        auto *viewerModel = viewer->property("viewModel").value<DocumentViewerModel *>();
        QVERIFY(viewerModel);
        QVERIFY(viewerModel->isCertificate());
        QVERIFY(viewerModel->isDownloadable());

        // The PDF through the download choice.
        viewerModel->setShowCertDownloadAlert(true);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("pdfChoice")));
        QVERIFY(QMetaObject::invokeMethod(m_scene->find(QStringLiteral("pdfChoice")), "action"));
        QTRY_VERIFY_WITH_TIMEOUT(viewerModel->documentUrl().toString().endsWith(QLatin1String(".pdf")),
                                 replyTimeoutMs);
        QCOMPARE(requestsFor(QStringLiteral("certificate-121.pdf")), 1);

        // The sheet goes; a second look uses the file already kept.
        QVERIFY(QMetaObject::invokeMethod(viewer, "dismissRequested"));
        QTRY_VERIFY(!m_scene->find(QStringLiteral("certificateViewer")));
        QVERIFY(QMetaObject::invokeMethod(m_scene->find(QStringLiteral("viewMyCertificate")), "action"));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("certificateViewer")), replyTimeoutMs);
        QCOMPARE(requestsFor(QStringLiteral("cover-121.png")), 1);
    }

    // Without a form the close ends the page; the player's unit flag is the record's.
    void closingWithoutAFormEndsThePage()
    {
        QVERIFY(openPlayer(121, 0, 1, [](CourseDetail &detail) { detail.hasFeedback = false; }));
        QVERIFY(finishCourse());
        QSignalSpy invitations(m_vm.get(), &ContainerViewModel::showFeedBackScreen);
        QVERIFY(m_vm->hasCourseCompletion());
        const bool unitCompleted = m_vm->courseCompletion()->isUnitCompleted.value_or(false);
        m_vm->setIsUnitCompleted(!unitCompleted);
        QVERIFY(QMetaObject::invokeMethod(m_scene->find(QStringLiteral("closeButton")), "action"));
        QTRY_VERIFY(!m_scene->shown(QStringLiteral("courseCompletionView")));
        QVERIFY(!m_scene->item()->property("showCompletionScreen").toBool());
        QVERIFY(!m_scene->item()->property("showOverlay").toBool());
        QCOMPARE(m_vm->isUnitCompleted(), unitCompleted);
        QCOMPARE(invitations.count(), 0);
    }

    // A download the server fails ends the loading layer and tells the learner.
    void aFailedDownloadIsTold()
    {
        QVERIFY(openPlayer(121, 0, 1));
        QVERIFY(finishCourse());
        QVERIFY(m_app.server.addFault(DemoFault::forcedStatus(QStringLiteral("courseMedia"), 500)));
        QVERIFY(QMetaObject::invokeMethod(m_scene->find(QStringLiteral("viewMyCertificate")), "action"));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("certificateFailure")), replyTimeoutMs);
        QVERIFY(!m_scene->shown(QStringLiteral("loadingLayer")));
        QVERIFY(!m_scene->find(QStringLiteral("certificateViewer")));
        QCOMPARE(completionModel()->failureMessage(), localized(QStringLiteral("certificateDownloadFailed")));
    }

    // LinkedIn's sheet on the demo provider: the page, Allow, the token in the secure store and one
    // share; then a new sheet shows the provider's page again (nothing of the first is kept).
    void theLinkedInSignInOnTheDemoProvider()
    {
        ZvUserDefault<QString>(QString(), IdentityClientSettings::linkedInOriginKey())
            .setWrappedValue(m_app.server.baseUrl());
        m_docVM = std::make_unique<DocumentViewModel>();
        m_docVM->setLinkedInShareId(5121);
        m_docVM->setCertificateName(QStringLiteral("Customs codes in practice"));
        for (int presentation = 0; presentation < 2; ++presentation) {
            m_scene = std::make_unique<ShellScene>();
            QQuickItem *root = m_scene->show(QStringLiteral("LinkedInLoginView"),
                                             {{QStringLiteral("docVM"), QVariant::fromValue(m_docVM.get())}});
            QVERIFY(root);
            QQuickItem *web = m_scene->find(QStringLiteral("linkedInWebView"));
            QVERIFY(pageLoaded(web));
            // The provider's own page, not an answer of a kept sign-in.
            QCOMPARE(web->property("url").toUrl().path(), QStringLiteral("/oauth/v2/authorization"));
            auto *signIn = root->property("signIn").value<LinkedInSignIn *>();
            QVERIFY(signIn);
            QVERIFY(!signIn->isExchanging());
            if (presentation == 1)
                break;
            QSignalSpy finished(root, SIGNAL(finished(bool)));
            web->setProperty("url", withDecision(signIn->authorizationUrl(), QStringLiteral("allow")));
            QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
            QCOMPARE(finished.at(0).at(0).toBool(), true);
            const std::optional<QString> token = m_app.secrets().value(SecureStore::linkedInTokenAccount());
            QVERIFY(token && token->startsWith(QLatin1String("demo-linkedin-")));
            QTRY_COMPARE_WITH_TIMEOUT(m_app.server.requestsTo(QStringLiteral("linkedInShare")).size(), 1,
                                      20000);
            QTRY_VERIFY(!m_docVM->isLoading());
        }
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("linkedInShare")).size(), 1);
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("linkedInToken")).size(), 1);
    }

    // Cancel on the provider's page closes the sheet; a token reply that is not JSON is told, and
    // the sheet closes once it is read (Escape).
    void theLinkedInSignInCancelledOrFailed_data()
    {
        QTest::addColumn<QString>("decision");
        QTest::newRow("cancelled") << "cancel";
        QTest::newRow("not JSON") << "allow";
    }
    void theLinkedInSignInCancelledOrFailed()
    {
        QFETCH(QString, decision);
        ZvUserDefault<QString>(QString(), IdentityClientSettings::linkedInOriginKey())
            .setWrappedValue(m_app.server.baseUrl());
        if (decision == QLatin1String("allow"))
            QVERIFY(m_app.server.addFault(
                DemoFault::brokenBody(QStringLiteral("linkedInToken"), QStringLiteral("html"))));
        m_docVM = std::make_unique<DocumentViewModel>();
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *root = m_scene->show(QStringLiteral("LinkedInLoginView"),
                                         {{QStringLiteral("docVM"), QVariant::fromValue(m_docVM.get())}});
        QVERIFY(root);
        m_scene->window().requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&m_scene->window()));
        QQuickItem *web = m_scene->find(QStringLiteral("linkedInWebView"));
        QVERIFY(pageLoaded(web));
        auto *signIn = root->property("signIn").value<LinkedInSignIn *>();
        QSignalSpy dismissed(root, SIGNAL(dismissRequested()));
        QSignalSpy finished(root, SIGNAL(finished(bool)));
        web->setProperty("url", withDecision(signIn->authorizationUrl(), decision));
        if (decision == QLatin1String("cancel")) {
            QTRY_COMPARE_WITH_TIMEOUT(dismissed.count(), 1, 20000);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("linkedInFailure")), 20000);
            QCOMPARE(m_scene->find(QStringLiteral("linkedInFailureMessage"))->property("text").toString(),
                     localized(QStringLiteral("linkedInSignInFailed")));
            QTRY_COMPARE(m_scene->window().activeFocusItem(),
                         m_scene->find(QStringLiteral("linkedInFailureOk")));
            QCOMPARE(dismissed.count(), 0);
            QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
            QCOMPARE(dismissed.count(), 1);
        }
        QCOMPARE(finished.count(), 0);
        QVERIFY(m_docVM->linkedInAccessToken().isEmpty());
        QVERIFY(m_app.server.requestsTo(QStringLiteral("linkedInShare")).isEmpty());
    }
};

VELMORA_TEST_WEB_MAIN(tst_AchievementsEndToEnd)
#include "tst_AchievementsEndToEnd.moc"
