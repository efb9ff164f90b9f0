#include "CountingRebuilder.h"
#include "ImportVelmoraPlugin.h"
#include "RunApp.h"
#include "RuntimeFolder.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "api/AppSettings.h"
#include "app/AppIntake.h"
#include "app/MainViewModel.h"
#include "app/ProcessOptions.h"
#include "app/SignedInHost.h"
#include "auth/AuthViewModel.h"
#include "base/Auth.h"
#include "base/RootRebuilder.h"
#include "base/SettingsStore.h"
#include "kit/Console.h"
#include "shell/ScreenRegistry.h"
#include "state/AppState.h"

#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <TestPaths.h>
#include <memory>

namespace {

} // namespace

// A push handed over through the local entry point (`velmora --push JSON`) reaches the signed-in
// host, which pushes the registered screen of its target with the arguments that target hands over.
class TestHostPushes : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    CountingRebuilder m_rebuilder;
    std::unique_ptr<AppIntake> m_intake;
    ScreenRegistry m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;

    static void clearTargets()
    {
        AppState &state = AppState::shared();
        state.setCourse(std::nullopt);
        state.setAnnouncementId(std::nullopt);
        state.setTodoEvent(std::nullopt);
        state.setLearningPathId(std::nullopt);
        state.setActivityId(std::nullopt);
        state.setIltCourses(std::nullopt);
        state.setFromPush(std::nullopt);
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QVERIFY(m_folder.isValid());
        QVERIFY(usePrivateRuntimeFolder(m_folder));
        SettingsStore::standard().setFolder(m_folder.filePath(QStringLiteral("config")));
        AppSettings::shared().setHost(std::nullopt);
        AppState::shared().setBaseURL(QStringLiteral("localhost"));
        AppState::shared().setApiPort(8443);
        RootRebuilder::setShared(&m_rebuilder);
        User user;
        user.firstName = QStringLiteral("Ana");
        user.email = QStringLiteral("ana.lindqvist@fjordline.example");
        user.token = QStringLiteral("bearer-host-pushes");
        Auth::setUser(user);
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(m_registry);
        m_intake = std::make_unique<AppIntake>(m_folder.filePath(QStringLiteral("data")));
        m_intake->start(ProcessOptions{});
        QVERIFY(m_intake->entryPoint().isListening());
    }

    void cleanupTestCase()
    {
        m_intake.reset();
        m_sharedRegistry.reset();
        RootRebuilder::setShared(nullptr);
    }

    void init() { clearTargets(); }

    void aHandedOverPushOpensItsScreen_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<ScreenKind>("screen");
        QTest::addColumn<QVariantMap>("handed");
        QTest::newRow("announcement") << "announcement_published"
                                      << R"("announcement_id": "3")" << ScreenKind::announcementsDatailsMain
                                      << QVariantMap{{"announcementId", 3}};
        QTest::newRow("learning path")
            << "learning_path_assigned"
            << R"("learning_path_id": "5")" << ScreenKind::learningPathEnrolledMain
            << QVariantMap{
                   {"learningPathId", 5}, {"isEnrolled", true}, {"backBool", false}, {"copyLinkHost", ""}};
        QTest::newRow("activity") << "activity_assigned"
                                  << R"("todo_id": "7")" << ScreenKind::todoActivityDetailMain
                                  << QVariantMap{{"todoActivityId", 7},
                                                 {"showDetailView", true},
                                                 {"showPopUp", false},
                                                 {"fromLearningPath", false}};
        QTest::newRow("to-do event") << "event_assigned"
                                     << R"("todo_id": "7", "event_id": "12")"
                                     << ScreenKind::todoEventDetailMain
                                     << QVariantMap{{"showDetailView", true}};
        QTest::newRow("course") << "course_assigned"
                                << R"("course_id": "42")" << ScreenKind::selfPacedMain
                                << QVariantMap{{"isFromFeedBack", false}};
        QTest::newRow("instructor-led course")
            << "nudge_course_reminder"
            << R"("course_id": "42", "course_type": "instructor_led")" << ScreenKind::iltMain
            << QVariantMap{{"isFromFeedBack", false}};
    }
    void aHandedOverPushOpensItsScreen()
    {
        QFETCH(QString, kind);
        QFETCH(QString, extra);
        QFETCH(ScreenKind, screen);
        QFETCH(QVariantMap, handed);
        const QStringList everyArgument{"selfPacedCourse",  "isFromFeedBack", "id",
                                        "announcementId",   "todoData",       "showDetailView",
                                        "learningPathId",   "isEnrolled",     "backBool",
                                        "copyLinkHost",     "todoActivityId", "showPopUp",
                                        "fromLearningPath", "iltCourse"};
        m_registry.registerKind(screen, QUrl::fromLocalFile(VELMORA_TEST_DATA("/PushedScreenDouble.qml")),
                                everyArgument);

        MainViewModel main;
        AuthViewModel auth;
        SignedInHost host(main, auth);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Velmora/SignedInHostView.qml")));
        std::unique_ptr<QObject> view(component.createWithInitialProperties(
            {{QStringLiteral("host"), QVariant::fromValue(&host)}, {QStringLiteral("runsStartUp"), false}}));
        QVERIFY2(view, qPrintable(component.errorString()));
        QQuickItem *stack = view->findChild<QQuickItem *>(QStringLiteral("hostStack"));
        QCOMPARE(stack->property("depth").toInt(), 1);

        const QString push =
            QStringLiteral(R"({"notification_type": "%1", "domain": "localhost:8443", %2})").arg(kind, extra);
        QCOMPARE(runApp({QStringLiteral("--push"), push}), 0);
        QTRY_COMPARE(stack->property("depth").toInt(), 2);
        QQuickItem *loader = stack->property("currentItem").value<QQuickItem *>();
        QCOMPARE(loader->property("kind").toInt(), static_cast<int>(screen));
        QQuickItem *shown = loader->property("screen").value<QQuickItem *>();
        QVERIFY(shown);
        QCOMPARE(shown->objectName(), QStringLiteral("pushedScreenDouble"));
        for (auto it = handed.cbegin(); it != handed.cend(); ++it)
            QCOMPARE(shown->property(qPrintable(it.key())).toString(), it.value().toString());
        m_registry.unregisterKind(screen);
    }
};

VELMORA_TEST_MAIN(TestHostPushes)
#include "tst_HostPushes.moc"
