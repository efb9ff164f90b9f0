#include "CountingRebuilder.h"
#include "DemoAppFixture.h"
#include "ImportVelmoraPlugin.h"
#include "TestMain.h"

#include "app/MainViewModel.h"
#include "app/SignedInHost.h"
#include "auth/AuthViewModel.h"
#include "base/Clock.h"
#include "base/RootRebuilder.h"
#include "kit/Console.h"
#include "shell/HostPanels.h"
#include "state/AppState.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

namespace {

} // namespace

// The host's panels and alert in the real host view against the demo server: deleting a to-do from
// the more-options panel sends one delete, the un-enrolled notice's button rebuilds the root, and an
// un-enrol confirmation without a loaded course sends nothing.
class TestHostPanelsEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    ManualClock m_clock;
    CountingRebuilder m_rebuilder;

    struct Shown {
        std::unique_ptr<MainViewModel> main = std::make_unique<MainViewModel>();
        std::unique_ptr<AuthViewModel> auth = std::make_unique<AuthViewModel>();
        std::unique_ptr<SignedInHost> host;
        std::unique_ptr<QQmlEngine> engine = std::make_unique<QQmlEngine>();
        // The alert and the modal sheets open in the window's overlay.
        std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();
        std::unique_ptr<QObject> view;

        QObject *find(const QString &name) const { return view->findChild<QObject *>(name); }
    };

    static std::unique_ptr<Shown> showHost()
    {
        auto shown = std::make_unique<Shown>();
        shown->host = std::make_unique<SignedInHost>(*shown->main, *shown->auth);
        shown->engine->addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(shown->engine.get(),
                                QUrl(QStringLiteral("qrc:/Velmora/SignedInHostView.qml")));
        shown->view.reset(component.createWithInitialProperties(
            {{QStringLiteral("host"), QVariant::fromValue(shown->host.get())},
             {QStringLiteral("runsStartUp"), false}}));
        auto *item = qobject_cast<QQuickItem *>(shown->view.get());
        if (!item) {
            qWarning() << component.errorString();
            return shown;
        }
        shown->window->resize(390, 844);
        item->setParentItem(shown->window->contentItem());
        item->setSize(QSizeF(390, 844));
        shown->window->show();
        return shown;
    }

    // The alert's confirming button.
    static bool confirm(QObject *alert)
    {
        return QMetaObject::invokeMethod(alert, "answer", Q_ARG(bool, true)) ||
               QMetaObject::invokeMethod(alert, "answer", Q_ARG(QVariant, true));
    }

    int requestsTo(const QString &method, const QString &path)
    {
        int count = 0;
        for (const LoggedRequest &request : m_app.server.requests())
            if (request.method == method && request.path == path)
                ++count;
        return count;
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        m_clock.setNow(QDateTime::currentDateTimeUtc());
        Clock::setShared(&m_clock);
        RootRebuilder::setShared(&m_rebuilder);
    }
    void cleanupTestCase()
    {
        Clock::setShared(nullptr);
        RootRebuilder::setShared(nullptr);
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        QVERIFY(m_app.signInLearner());
        QVERIFY(m_app.server.clearRequests());
        m_rebuilder.rebuilds = 0;
        AppState::shared().setFromCopyLink(false);
    }
    void cleanup() { m_app.endTest(); }

    void deletingFromTheMoreOptionsPanelReachesTheServerOnce()
    {
        const std::unique_ptr<Shown> shown = showHost();
        QVERIFY(shown->view);
        HostState &state = *shown->host->state();
        state.setIdForTodoCourse(1001);
        state.setFromHomeEditActivity(true);
        state.setShowTodoCourseOption(true);
        state.setShowTodoMoreOpton(true);
        QObject *panel = nullptr;
        QTRY_VERIFY((panel = shown->find(QStringLiteral("todoMorePanel"))) != nullptr);
        QTRY_VERIFY(panel->property("item").value<QObject *>() != nullptr);
        QVERIFY(QMetaObject::invokeMethod(panel->property("item").value<QObject *>(), "deleteTapped"));
        QVERIFY(!state.showTodoMoreOpton());

        QObject *alert = shown->find(QStringLiteral("hostAlert"));
        QVERIFY(alert);
        QTRY_VERIFY(alert->property("visible").toBool());
        QCOMPARE(alert->property("content").toInt(), int(HostPanels::DeleteConfirmation));
        QVERIFY(confirm(alert));
        QTRY_VERIFY(!alert->property("visible").toBool());
        QVERIFY(!state.showDeleteAlert());

        QTRY_COMPARE(requestsTo(QStringLiteral("DELETE"), QStringLiteral("/api/mobile/todo/1001")), 1);
        QTRY_VERIFY(!shown->host->deleteTodoViewModel()->property("isLoading").toBool());
        QCOMPARE(requestsTo(QStringLiteral("DELETE"), QStringLiteral("/api/mobile/todo/1001")), 1);
        // The to-do option flag goes 2.0 s later on the host's clock.
        QVERIFY(state.showTodoCourseOption());
        m_clock.advance(HostPanels::clearAfterDeleteMs);
        QVERIFY(!state.showTodoCourseOption());
    }

    void theUnenrolledNoticeRebuildsTheRoot()
    {
        AppState::shared().setFromCopyLink(true);
        const std::unique_ptr<Shown> shown = showHost();
        CourseDetailViewModel &course = *shown->host->courseViewModel();
        course.setCurrentAlert(CurrentAlert::second);
        course.setIsAlertPresented(true);
        QObject *alert = shown->find(QStringLiteral("hostAlert"));
        QTRY_VERIFY(alert->property("visible").toBool());
        QCOMPARE(alert->property("content").toInt(), int(HostPanels::UnenrolledNotice));
        QVERIFY(confirm(alert));
        QCOMPARE(m_rebuilder.rebuilds, 1);
        QVERIFY(!course.isAlertPresented());
    }

    // The course left is the one the course view model loaded, not the id of a link in the holder;
    // on success the un-enrolled notice follows.
    void unenrolLeavesTheLoadedCourse()
    {
        AppState::shared().setFromCopyLink(true);
        const std::unique_ptr<Shown> shown = showHost();
        shown->host->linkNavigation()->setQuery(QStringLiteral("preview=true&id=999"));
        CourseDetailViewModel &course = *shown->host->courseViewModel();
        course.fetchILTCourseDetail(110);
        QTRY_VERIFY_WITH_TIMEOUT(course.hasCourseDetail(), 15000);
        QVERIFY(m_app.server.clearRequests());
        course.setCurrentAlert(CurrentAlert::first);
        course.setIsAlertPresented(true);
        QObject *alert = shown->find(QStringLiteral("hostAlert"));
        QTRY_VERIFY(alert->property("visible").toBool());
        QCOMPARE(alert->property("content").toInt(), int(HostPanels::UnenrolConfirmation));
        QVERIFY(confirm(alert));
        QTRY_COMPARE_WITH_TIMEOUT(
            requestsTo(QStringLiteral("PATCH"),
                       QStringLiteral("/api/mobile/mentee-self-unenrollment/course/110")),
            1, 15000);
        QCOMPARE(requestsTo(QStringLiteral("PATCH"),
                            QStringLiteral("/api/mobile/mentee-self-unenrollment/course/999")),
                 0);
        // The confirmation may still be up when the reply lands: wait for the notice itself.
        QTRY_COMPARE_WITH_TIMEOUT(alert->property("content").toInt(), int(HostPanels::UnenrolledNotice),
                                  15000);
        QTRY_VERIFY(alert->property("visible").toBool());
    }

    void unenrolWithoutALoadedCourseSendsNothing()
    {
        AppState::shared().setFromCopyLink(true);
        const std::unique_ptr<Shown> shown = showHost();
        CourseDetailViewModel &course = *shown->host->courseViewModel();
        course.setCurrentAlert(CurrentAlert::first);
        course.setIsAlertPresented(true);
        QObject *alert = shown->find(QStringLiteral("hostAlert"));
        QTRY_VERIFY(alert->property("visible").toBool());
        QCOMPARE(alert->property("content").toInt(), int(HostPanels::UnenrolConfirmation));
        QVERIFY(confirm(alert));
        QTRY_VERIFY(!alert->property("visible").toBool());
        QVERIFY(!course.isAlertPresented());
        QVERIFY(m_app.server.requests().isEmpty());
    }
};

VELMORA_TEST_MAIN(TestHostPanelsEndToEnd)
#include "tst_HostPanelsEndToEnd.moc"
