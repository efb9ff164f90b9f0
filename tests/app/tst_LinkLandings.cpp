#include "ImportVelmoraPlugin.h"
#include "RunApp.h"
#include "RuntimeFolder.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "api/AppSettings.h"
#include "app/AppIntake.h"
#include "app/ContentUnavailablePage.h"
#include "app/MainViewModel.h"
#include "app/ProcessOptions.h"
#include "app/SignedInHost.h"
#include "auth/AuthViewModel.h"
#include "base/Auth.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "course/Course.h"
#include "ilt/ILTCourses.h"
#include "kit/Console.h"
#include "shell/LinkLanding.h"
#include "shell/ScreenRegistry.h"
#include "state/AppState.h"

#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtTest>

#include <TestPaths.h>
#include <memory>

// A link handed over through the local entry point (`velmora URL`) makes the signed-in host show its
// landing in place of the tabs, and the landing opens the registered screen of the link's kind with
// the link's id; a link of another platform shows the deleted page, one that names nothing gives the
// tabs back.
class TestLinkLandings : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    std::unique_ptr<AppIntake> m_intake;
    ScreenRegistry m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;
    const QString m_site = QStringLiteral("https://localhost:8443");

    struct Shown {
        std::unique_ptr<MainViewModel> main = std::make_unique<MainViewModel>();
        std::unique_ptr<AuthViewModel> auth = std::make_unique<AuthViewModel>();
        std::unique_ptr<SignedInHost> host;
        std::unique_ptr<QQmlEngine> engine = std::make_unique<QQmlEngine>();
        std::unique_ptr<QObject> view;

        QQuickItem *item(const QString &name) const { return view->findChild<QQuickItem *>(name); }
    };

    std::unique_ptr<Shown> showHost()
    {
        auto shown = std::make_unique<Shown>();
        shown->host =
            std::make_unique<SignedInHost>(*shown->main, *shown->auth, nullptr, &m_intake->linkNavigation());
        shown->engine->addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(shown->engine.get(),
                                QUrl(QStringLiteral("qrc:/Velmora/SignedInHostView.qml")));
        shown->view.reset(component.createWithInitialProperties(
            {{QStringLiteral("host"), QVariant::fromValue(shown->host.get())},
             {QStringLiteral("runsStartUp"), false}}));
        if (!shown->view)
            qWarning() << component.errorString();
        return shown;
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
        User user;
        user.firstName = QStringLiteral("Noor");
        user.email = QStringLiteral("noor.haddad@fjordline.example");
        user.token = QStringLiteral("bearer-link-landings");
        Auth::setUser(user);
        // The share links of the data table are composed on it.
        SettingsStore::standard().setValue(StoredKeys::baseUrl(), m_site);
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(m_registry);
        LinkLanding::registerScreen(m_registry);
        const QStringList everyArgument{"eventId",        "snippetId",  "learningPathId",  "bookId",
                                        "sectionId",      "id",         "copyLinkHost",    "fromTodo",
                                        "backBoolHome",   "initHasRun", "selfPacedCourse", "iltCourse",
                                        "isFromFeedBack", "viewModel",  "announcementId"};
        for (ScreenKind kind :
             {ScreenKind::eventPreview, ScreenKind::universalSnippet, ScreenKind::learningPathData,
              ScreenKind::booksDetailsMain, ScreenKind::attendanceMain, ScreenKind::announcementsDatailsMain,
              ScreenKind::selfPacedMain, ScreenKind::iltMain})
            m_registry.registerKind(kind, QUrl::fromLocalFile(VELMORA_TEST_DATA("/LandedScreenDouble.qml")),
                                    everyArgument);
        m_intake = std::make_unique<AppIntake>(m_folder.filePath(QStringLiteral("data")));
        m_intake->start(ProcessOptions{});
        QVERIFY(m_intake->entryPoint().isListening());
    }

    void cleanupTestCase()
    {
        m_intake.reset();
        m_sharedRegistry.reset();
    }

    void init()
    {
        m_intake->linkNavigation().clear();
        AppState::shared().setFromCopyLink(false);
        SettingsStore::standard().setValue(StoredKeys::baseUrl(), m_site);
    }

    void aHandedOverLinkLandsOnItsKind_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<ScreenKind>("screen");
        QTest::addColumn<QVariantMap>("handed");
        // The id the course placeholders carry.
        QTest::addColumn<qint64>("id");
        const QString host = m_site + QStringLiteral("/brantholm");
        QTest::newRow("event") << "/home/events/browse?event=12" << ScreenKind::eventPreview
                               << QVariantMap{{"eventId", 12}, {"copyLinkHost", host}} << qint64(12);
        QTest::newRow("snippet") << "/home/learning-snippets/browse?snippet=5" << ScreenKind::universalSnippet
                                 << QVariantMap{{"snippetId", 5}, {"copyLinkHost", host}} << qint64(5);
        QTest::newRow("learning path")
            << "/home/learning-path/browse/learning-path-dashboard?preview=true&id=7"
            << ScreenKind::learningPathData
            << QVariantMap{{"learningPathId", 7},
                           {"copyLinkHost", host},
                           {"fromTodo", false},
                           {"backBoolHome", false}}
            << qint64(7);
        QTest::newRow("books") << "/home/books/browse/books-preview?preview=true&id=8"
                               << ScreenKind::booksDetailsMain
                               << QVariantMap{{"bookId", 8}, {"copyLinkHost", host}, {"initHasRun", false}}
                               << qint64(8);
        QTest::newRow("attendance") << "/session-attendance?id=9" << ScreenKind::attendanceMain
                                    << QVariantMap{{"sectionId", 9}} << qint64(9);
        QTest::newRow("announcement")
            << "/learning-home?announcement=10" << ScreenKind::announcementsDatailsMain
            << QVariantMap{{"announcementId", 10}} << qint64(10);
        QTest::newRow("self-paced course")
            << "/home/courses/course-preview?preview=true&id=4" << ScreenKind::selfPacedMain
            << QVariantMap{{"isFromFeedBack", false}} << qint64(4);
        QTest::newRow("instructor-led feedback")
            << "/home/feedback-assessment?courseType=instructor_led&id=4" << ScreenKind::iltMain
            << QVariantMap{{"isFromFeedBack", true}} << qint64(4);
        QTest::newRow("wrapped link")
            << "/c?rd-url=" +
                   QString::fromLatin1(QUrl::toPercentEncoding(m_site + "/home/events/browse?event=3"))
            << ScreenKind::eventPreview << QVariantMap{{"eventId", 3}, {"copyLinkHost", host}} << qint64(3);
        // The six share links the app copies, opened as links.
        const QList<std::tuple<QString, ScreenKind, QString>> shared{
            {"snippet", ScreenKind::universalSnippet, "snippetId"},
            {"event", ScreenKind::eventPreview, "eventId"},
            {"course", ScreenKind::selfPacedMain, ""},
            {"learningPath", ScreenKind::learningPathData, "learningPathId"},
            {"books", ScreenKind::booksDetailsMain, "bookId"},
            {"iltCourse", ScreenKind::iltMain, ""}};
        for (const auto &[type, screen, idName] : shared) {
            const QString link = LinkLanding::copyLinkBaseUrl(4711, type);
            QVERIFY(link.startsWith(m_site));
            QVariantMap handed;
            if (!idName.isEmpty())
                handed.insert(idName, 4711);
            QTest::newRow(qPrintable(QStringLiteral("shared ") + type))
                << link.mid(m_site.size()) << screen << handed << qint64(4711);
        }
    }
    void aHandedOverLinkLandsOnItsKind()
    {
        QFETCH(QString, link);
        QFETCH(ScreenKind, screen);
        QFETCH(QVariantMap, handed);
        QFETCH(qint64, id);
        const std::unique_ptr<Shown> shown = showHost();
        QVERIFY(shown->view);
        QVERIFY(shown->item(QStringLiteral("tabArea"))->isVisible());

        QCOMPARE(runApp({m_site + link}), 0);
        QTRY_VERIFY(!shown->item(QStringLiteral("protectedContent"))->isVisible());
        QVERIFY(AppState::shared().fromCopyLink());
        QQuickItem *destination = nullptr;
        QTRY_VERIFY((destination = shown->item(QStringLiteral("landingDestination"))) != nullptr);
        QCOMPARE(destination->property("kind").toInt(), static_cast<int>(screen));
        QQuickItem *double_ = destination->property("screen").value<QQuickItem *>();
        QVERIFY(double_);
        QCOMPARE(double_->objectName(), QStringLiteral("landedScreenDouble"));
        for (auto it = handed.cbegin(); it != handed.cend(); ++it)
            QCOMPARE(double_->property(qPrintable(it.key())).toString(), it.value().toString());
        if (screen == ScreenKind::iltMain) {
            QCOMPARE(double_->property("viewModel").value<QObject *>(), shown->host->courseViewModel());
            QCOMPARE(double_->property("iltCourse").value<ILTCourses>().id, id);
        }
        if (screen == ScreenKind::selfPacedMain)
            QCOMPARE(double_->property("selfPacedCourse").value<Course>().id, id);
    }

    void aSecondLinkOfTheSameKindOpensItsOwnId()
    {
        const std::unique_ptr<Shown> shown = showHost();
        QCOMPARE(runApp({m_site + "/home/events/browse?event=1"}), 0);
        QQuickItem *destination = nullptr;
        QTRY_VERIFY((destination = shown->item(QStringLiteral("landingDestination"))) != nullptr);
        QTRY_COMPARE(destination->property("screen").value<QQuickItem *>()->property("eventId").toInt(), 1);
        QCOMPARE(runApp({m_site + "/home/events/browse?event=2"}), 0);
        QTRY_COMPARE(destination->property("screen").value<QQuickItem *>()->property("eventId").toInt(), 2);
    }

    // A link of another kind than the last opens its screen once, with its own arguments: never first
    // with the last link's arguments (a screen that loads on opening would ask for the wrong id).
    void aLinkOfAnotherKindOpensItsScreenOnce()
    {
        const std::unique_ptr<Shown> shown = showHost();
        QCOMPARE(runApp({m_site + "/home/events/browse?event=1"}), 0);
        QQuickItem *destination = nullptr;
        QTRY_VERIFY((destination = shown->item(QStringLiteral("landingDestination"))) != nullptr);
        QTRY_COMPARE(destination->property("screen").value<QQuickItem *>()->property("eventId").toInt(), 1);
        QSignalSpy screens(destination, SIGNAL(screenChanged()));
        QSignalSpy refusals(destination, SIGNAL(refusedChanged()));
        QCOMPARE(runApp({m_site + "/learning-home?announcement=10"}), 0);
        QTRY_COMPARE(destination->property("kind").toInt(), int(ScreenKind::announcementsDatailsMain));
        QTRY_COMPARE(
            destination->property("screen").value<QQuickItem *>()->property("announcementId").toInt(), 10);
        // One open: the event's screen goes and the announcement's comes (one change, or two when the
        // loader lets the old one go first), and no other screen is made in between.
        QVERIFY2(screens.count() >= 1 && screens.count() <= 2, qPrintable(QString::number(screens.count())));
        QVERIFY(!destination->property("refused").toBool());
        QCOMPARE(refusals.count(), 0);
    }

    void aLinkNamingNothingGivesTheTabsBack()
    {
        const std::unique_ptr<Shown> shown = showHost();
        QCOMPARE(runApp({m_site + "/home/profile/settings?id=3"}), 0);
        QTRY_COMPARE(m_intake->linkNavigation().path(), QString());
        QTRY_VERIFY(shown->item(QStringLiteral("protectedContent"))->isVisible());
        QVERIFY(!AppState::shared().fromCopyLink());
    }

    // The learner's stored web site is another platform than the one the link came from.
    void anotherPlatformsLinkShowsTheDeletedPage()
    {
        SettingsStore::standard().setValue(StoredKeys::baseUrl(),
                                           QStringLiteral("https://learn.fjordline.example"));
        const std::unique_ptr<Shown> shown = showHost();
        QCOMPARE(runApp({m_site + "/home/events/browse?event=12"}), 0);
        QQuickItem *unavailable = nullptr;
        QTRY_VERIFY((unavailable = shown->item(QStringLiteral("landingUnavailable"))) != nullptr);
        QTRY_VERIFY(unavailable->property("item").value<QQuickItem *>() != nullptr);
        QCOMPARE(unavailable->property("item").value<QQuickItem *>()->property("kind").toInt(),
                 int(ContentUnavailablePage::ErrorDeletedEvent));
        QQuickItem *destination = shown->item(QStringLiteral("landingDestination"));
        QVERIFY(!destination->isVisible());
        QCOMPARE(destination->property("screen").value<QQuickItem *>(), nullptr);
    }
};

VELMORA_TEST_MAIN(TestLinkLandings)
#include "tst_LinkLandings.moc"
