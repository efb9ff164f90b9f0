// A learning-path push handed over through the local entry point (`velmora --push JSON`) opens the
// path page by id in the enrolled form, through the real screens against the demo server, with the
// root's path view model; its back clears the push and rebuilds the root.

#include "CountingRebuilder.h"
#include "DemoAppFixture.h"
#include "ImportVelmoraPlugin.h"
#include "RunApp.h"
#include "RuntimeFolder.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "app/AppIntake.h"
#include "app/MainViewModel.h"
#include "app/ProcessOptions.h"
#include "app/SignedInHost.h"
#include "auth/AuthViewModel.h"
#include "base/RootRebuilder.h"
#include "base/StoredKeys.h"
#include "base/ZvUserDefault.h"
#include "kit/Console.h"
#include "learningpath/LearningPathPages.h"
#include "learningpath/LearningPathPreviewDetailViewModel.h"
#include "shell/ScreenRegistry.h"
#include "state/AppState.h"

#include "media/WebEngineStart.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>

#include <memory>

namespace LearningPathPushTest {

QQuickItem *findNamed(QQuickItem *under, const QString &name)
{
    if (!under)
        return nullptr;
    if (under->objectName() == name)
        return under;
    for (QQuickItem *child : under->childItems())
        if (QQuickItem *found = findNamed(child, name))
            return found;
    return nullptr;
}

} // namespace LearningPathPushTest

using namespace LearningPathPushTest;

class TestLearningPathPush : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    DemoAppFixture m_app;
    CountingRebuilder m_rebuilder;
    std::unique_ptr<AppIntake> m_intake;
    ScreenRegistry m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QVERIFY(m_folder.isValid());
        QVERIFY(usePrivateRuntimeFolder(m_folder));
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        QVERIFY(m_app.signInLearner());
        RootRebuilder::setShared(&m_rebuilder);
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(m_registry);
        LearningPathPages::registerPathScreens(m_registry);
        m_intake = std::make_unique<AppIntake>(m_folder.filePath(QStringLiteral("data")));
        m_intake->start(ProcessOptions{});
        QVERIFY(m_intake->entryPoint().isListening());
    }

    void cleanupTestCase()
    {
        m_intake.reset();
        m_sharedRegistry.reset();
        RootRebuilder::setShared(nullptr);
        AppState::shared().setLearningPathId(std::nullopt);
        AppState::shared().setFromPush(std::nullopt);
        m_app.endTest();
    }

    void aPushOpensTheEnrolledPageAndBackRebuildsTheRoot()
    {
        MainViewModel main;
        AuthViewModel auth;
        SignedInHost host(main, auth);
        LearningPathPreviewDetailViewModel appWide;
        host.setLearningPathViewModel(&appWide);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Velmora/SignedInHostView.qml")));
        std::unique_ptr<QObject> view(component.createWithInitialProperties(
            {{QStringLiteral("host"), QVariant::fromValue(&host)}, {QStringLiteral("runsStartUp"), false}}));
        QVERIFY2(view, qPrintable(component.errorString()));
        QQuickItem *stack = view->findChild<QQuickItem *>(QStringLiteral("hostStack"));
        QVERIFY(stack);
        QCOMPARE(stack->property("depth").toInt(), 1);

        const QString push =
            QStringLiteral(R"({"notification_type": "learning_path_assigned", "domain": "%1:%2",)"
                           R"( "learning_path_id": "51"})")
                .arg(m_app.server.host())
                .arg(m_app.server.port());
        QCOMPARE(runApp({QStringLiteral("--push"), push}), 0);
        QTRY_COMPARE(stack->property("depth").toInt(), 2);
        QQuickItem *loader = stack->property("currentItem").value<QQuickItem *>();
        QCOMPARE(loader->property("kind").toInt(), int(ScreenKind::learningPathEnrolledMain));
        QQuickItem *page = loader->property("screen").value<QQuickItem *>();
        QVERIFY(page);
        // The root's view model, lent by the host, loads the path.
        QCOMPARE(page->property("vm").value<QObject *>(), &appWide);
        QTRY_VERIFY_WITH_TIMEOUT(findNamed(page, QStringLiteral("learningPathEnrolledView")), replyTimeoutMs);
        QCOMPARE(appWide.learningPathPreviewData()->id, 51);
        QCOMPARE(AppState::shared().fromPush(), QStringLiteral("learning_path_assigned"));

        QQuickItem *enrolled = findNamed(page, QStringLiteral("learningPathEnrolledView"));
        const int rebuiltBefore = m_rebuilder.rebuilds;
        QVERIFY(QMetaObject::invokeMethod(enrolled, "goBack"));
        QCOMPARE(m_rebuilder.rebuilds, rebuiltBefore + 1);
        QCOMPARE(AppState::shared().learningPathId(), std::nullopt);
        QCOMPARE(AppState::shared().fromPush(), std::nullopt);
        QVERIFY(ZvUserDefault<bool>(false, StoredKeys::disableSplash()).wrappedValue());
        QVERIFY(ZvUserDefault<bool>(false, StoredKeys::disableCourseListReload()).wrappedValue());
    }
};

VELMORA_TEST_WEB_MAIN(TestLearningPathPush)
#include "tst_LearningPathPush.moc"
