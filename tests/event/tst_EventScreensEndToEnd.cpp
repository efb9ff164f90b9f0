// The event preview screen's rules against the demo server: a double tap registers once, the event is
// asked for once more after the action (not twice), the confirmation names the outcome and the button
// follows; a closed event's button shows its notice and sends nothing; back after a copied link
// rebuilds the root once and spends the link.

#include "CountingRebuilder.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "auth/KeychainViewModel.h"
#include "base/Clock.h"
#include "base/LocalizationManager.h"
#include "base/RootRebuilder.h"
#include "event/EventPreviewScreenModel.h"
#include "kit/Console.h"
#include "state/AppState.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

const QString screenPreviewRoute = QStringLiteral("eventPreview");
const QString screenRegisterRoute = QStringLiteral("eventRegister");
const QString screenUnregisterRoute = QStringLiteral("eventUnRegister");

// Seeded events (server/seed/event.json): open, closed.
constexpr qint64 seededOpenEvent = 501;
constexpr qint64 seededClosedEvent = 502;

} // namespace

class tst_EventScreensEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<SharedOverride<Clock>> m_sharedClock;

    static bool settled(const EventPreviewScreenModel &screen)
    {
        return waitUntil([&] { return !screen.preview()->isLoading(); }, replyTimeoutMs);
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
        m_clock = std::make_unique<ManualClock>();
        m_sharedClock = std::make_unique<SharedOverride<Clock>>(*m_clock);
    }

    void cleanup()
    {
        m_sharedClock.reset();
        m_clock.reset();
        m_app.endTest();
    }

    void registerAndLeaveOnceEach()
    {
        EventPreviewScreenModel screen;
        screen.setEventIdValue(double(seededOpenEvent));
        screen.appear();
        QVERIFY(settled(screen));
        QCOMPARE(screen.page(), EventPreviewScreenModel::Page::body);
        QCOMPARE(screen.buttonTitle(), localized(QStringLiteral("registerNow")));
        QVERIFY(m_server.clearRequests());

        screen.tapButton();
        screen.tapButton();
        QVERIFY(settled(screen));
        QVERIFY(waitUntil([&] { return screen.preview()->isRegisterd(); }, replyTimeoutMs));
        QVERIFY(settled(screen));
        QCOMPARE(m_server.requestsTo(screenRegisterRoute).size(), 1);
        // One reload for the one action.
        QCOMPARE(m_server.requestsTo(screenPreviewRoute).size(), 1);
        m_clock->advance(EventPreviewViewmodel::outcomeDelayMs);
        QVERIFY(screen.preview()->showAlert());
        QCOMPARE(screen.confirmationText(), localized(QStringLiteral("eventRegisterd")));
        QCOMPARE(screen.buttonTitle(), localized(QStringLiteral("unregister")));
        screen.preview()->setShowAlert(false);

        QVERIFY(m_server.clearRequests());
        screen.tapButton();
        QVERIFY(waitUntil([&] { return !screen.preview()->isRegisterd(); }, replyTimeoutMs));
        QVERIFY(settled(screen));
        QCOMPARE(m_server.requestsTo(screenUnregisterRoute).size(), 1);
        QCOMPARE(m_server.requestsTo(screenPreviewRoute).size(), 1);
        m_clock->advance(EventPreviewViewmodel::outcomeDelayMs);
        QCOMPARE(screen.confirmationText(), localized(QStringLiteral("eventUnregisterd")));
        QCOMPARE(screen.buttonTitle(), localized(QStringLiteral("registerNow")));
    }

    void aClosedEventSendsNothing()
    {
        EventPreviewScreenModel screen;
        screen.setEventIdValue(double(seededClosedEvent));
        screen.appear();
        QVERIFY(settled(screen));
        QVERIFY(m_server.clearRequests());
        screen.tapButton();
        QVERIFY(screen.preview()->isRegistrationClosed());
        QVERIFY(!screen.preview()->isLoading());
        QCOMPARE(m_server.requests().size(), 0);
    }

    void aFailedLoadRetries()
    {
        QVERIFY(m_server.addFault(DemoFault::droppedConnection(screenPreviewRoute)));
        EventPreviewScreenModel screen;
        screen.setEventIdValue(double(seededOpenEvent));
        screen.appear();
        QVERIFY(settled(screen));
        QCOMPARE(screen.page(), EventPreviewScreenModel::Page::failure);
        QVERIFY(m_server.clearFaults());
        screen.retry();
        QCOMPARE(screen.page(), EventPreviewScreenModel::Page::loading);
        QVERIFY(settled(screen));
        QCOMPARE(screen.page(), EventPreviewScreenModel::Page::body);
    }

    void backAfterACopiedLinkRebuildsTheRoot()
    {
        CountingRebuilder rebuilder;
        RootRebuilder::setShared(&rebuilder);
        AppState::shared().setFromCopyLink(true);
        EventPreviewScreenModel screen;
        QSignalSpy dismissed(&screen, &EventPreviewScreenModel::dismissRequested);
        screen.back();
        QCOMPARE(rebuilder.rebuilds, 1);
        QVERIFY(!AppState::shared().fromCopyLink());
        QCOMPARE(dismissed.size(), 1);
        screen.back();
        QCOMPARE(rebuilder.rebuilds, 1);
        RootRebuilder::setShared(nullptr);
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_EventScreensEndToEnd)
#include "tst_EventScreensEndToEnd.moc"
