// Links handed over to the running app (`velmora URL`) while the learner has a course open over the
// host, against the demo server through the app's own screens: each link's course comes to the top,
// in place of what was open, and the course shown is the only one a tap on its Self Enroll enrols in.

#include "DemoAppFixture.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "RunApp.h"
#include "SharedOverride.h"
#include "SignedInScene.h"
#include "TestMain.h"

#include "app/AppDelegate.h"
#include "app/AppIntake.h"
#include "app/ContentViewModel.h"
#include "app/MainViewModel.h"
#include "app/ProcessOptions.h"
#include "app/ProgramScreens.h"
#include "app/SceneDelegate.h"
#include "auth/KeychainViewModel.h"
#include "base/Clock.h"
#include "base/RootRebuilder.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "course/Course.h"
#include "course/SelfPacedMainViewModel.h"
#include "kit/Console.h"
#include "media/WebEngineStart.h"
#include "shell/LinkLanding.h"
#include "shell/ScreenRegistry.h"
#include "state/AppState.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString linkSite = QStringLiteral("https://learn.fjordline.example");
// Seeded self-paced courses the learner has not joined and may enrol in.
constexpr qint64 pushedCourse = 109;
constexpr qint64 firstLinkedCourse = 132;
constexpr qint64 secondLinkedCourse = 133;

QString courseLink(qint64 id)
{
    return linkSite + QStringLiteral("/home/courses/course-preview?preview=true&id=%1").arg(id);
}

void collect(QQuickItem *under, const QString &name, QList<QQuickItem *> &found)
{
    if (!under)
        return;
    if (under->objectName() == name)
        found.append(under);
    for (QQuickItem *child : under->childItems())
        collect(child, name, found);
}

} // namespace

class TestHandedLinksEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;
    QTemporaryDir m_folder;
    SceneRebuilder m_rebuilder;
    SignedInScene m_launched;

    bool launchSignedIn()
    {
        return m_launched.launch(m_app, {.baseUrl = linkSite,
                                         .intakeFolder = m_folder.filePath(QStringLiteral("share")),
                                         .rebuilder = &m_rebuilder});
    }
    SceneDelegate *scene() const { return m_launched.scene(); }

    // Every course screen in the window, shown or not.
    QList<QQuickItem *> courseScreens() const
    {
        QList<QQuickItem *> found;
        collect(scene()->rootItem(), QStringLiteral("selfPacedMain"), found);
        return found;
    }
    static qint64 courseOf(QQuickItem *screen)
    {
        const auto *entry = screen ? screen->findChild<SelfPacedMainViewModel *>() : nullptr;
        return entry ? entry->selfPacedCourseValue().value<Course>().id : 0;
    }
    // The one course screen there is, showing `id` before enrolment with its Self Enroll.
    bool onlyCourseShown(qint64 id) const
    {
        const QList<QQuickItem *> screens = courseScreens();
        if (screens.size() != 1 || !screens.first()->isVisible() || courseOf(screens.first()) != id)
            return false;
        QList<QQuickItem *> buttons;
        collect(screens.first(), QStringLiteral("enrollButton"), buttons);
        return buttons.size() == 1 && buttons.first()->isVisible();
    }
    // Taps the Self Enroll that is on screen where the learner sees it, and waits for the enrolments
    // it sent to be answered.
    QList<LoggedRequest> tapSelfEnroll()
    {
        QList<QQuickItem *> buttons;
        collect(courseScreens().value(0), QStringLiteral("enrollButton"), buttons);
        if (buttons.isEmpty())
            return {};
        QQuickItem *button = buttons.first();
        const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
        QTest::mouseClick(scene()->window(), Qt::LeftButton, {}, centre.toPoint());
        // Enrolled: the course shows its enrolled page.
        (void)waitUntil([&] { return !m_server.requestsTo(QStringLiteral("selfEnroll")).isEmpty(); },
                        replyTimeoutMs);
        (void)waitUntil(
            [&] {
                QList<QQuickItem *> enrolled;
                collect(scene()->rootItem(), QStringLiteral("myCourseDetail"), enrolled);
                return !enrolled.isEmpty();
            },
            replyTimeoutMs);
        return m_server.requestsTo(QStringLiteral("selfEnroll"));
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QVERIFY(m_folder.isValid());
        QVERIFY(usePrivateRuntimeFolder(m_folder));
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        registerProgramScreens(m_launched.registry);
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        KeychainViewModel::sharedInstance().setShowAlert(false);
        AppState::shared().setFromCopyLink(false);
        AppState::shared().setCourse(std::nullopt);
        QVERIFY(launchSignedIn());
        QVERIFY(m_server.clearRequests());
    }

    void cleanup()
    {
        AppState::shared().setCourse(std::nullopt);
        m_launched.quit();
        m_server.clearFaults();
        m_app.endTest();
    }

    // With a course open over the host, two links in a row: each brings its course to the top in place
    // of what was open, and Self Enroll enrols in the course on screen alone.
    void eachLinkComesToTheTopAndActsAlone()
    {
        // A course open over the tabs, as a course push (or a to-do) opens it.
        Course pushed = Course::sample();
        pushed.id = pushedCourse;
        AppState::shared().setCourse(pushed);
        QTRY_VERIFY_WITH_TIMEOUT(onlyCourseShown(pushedCourse), replyTimeoutMs);

        QCOMPARE(runApp({courseLink(firstLinkedCourse)}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(onlyCourseShown(firstLinkedCourse), replyTimeoutMs);
        QVERIFY(m_server.clearRequests());
        QList<LoggedRequest> enrolments = tapSelfEnroll();
        QCOMPARE(enrolments.size(), 1);
        QVERIFY2(enrolments.first().path.endsWith(QStringLiteral("/course/%1").arg(firstLinkedCourse)),
                 qPrintable(enrolments.first().path));

        QCOMPARE(runApp({courseLink(secondLinkedCourse)}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(onlyCourseShown(secondLinkedCourse), replyTimeoutMs);
        QVERIFY(m_server.clearRequests());
        enrolments = tapSelfEnroll();
        QCOMPARE(enrolments.size(), 1);
        QVERIFY2(enrolments.first().path.endsWith(QStringLiteral("/course/%1").arg(secondLinkedCourse)),
                 qPrintable(enrolments.first().path));
    }
};

VELMORA_TEST_WEB_MAIN(TestHandedLinksEndToEnd)
#include "tst_HandedLinksEndToEnd.moc"
