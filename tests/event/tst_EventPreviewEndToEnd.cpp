// The event preview against the demo server: it loads by id and shows the deleted, archived and
// restricted events' pages; registering and leaving send one request each, count only when the
// server says so, and take the learner's part in the event from the reloaded event; the 0.5 s
// confirmation runs on a manual clock in either order against the reload. Every failure ends in one
// state, and only a surviving 401 signs the learner out.

#include "DemoAppFixture.h"
#include "EventTestTypes.h"
#include "EventWait.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "base/Clock.h"
#include "base/LocalizationManager.h"
#include "event/EventPreviewViewmodel.h"
#include "kit/Console.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

const QString previewRoute = QStringLiteral("eventPreview");
const QString registerRoute = QStringLiteral("eventRegister");
const QString unregisterRoute = QStringLiteral("eventUnRegister");

// Seeded events (server/seed/event.json).
constexpr qint64 openEvent = 501;
constexpr qint64 closedEvent = 502;
constexpr qint64 registeredEvent = 504;
constexpr qint64 archivedEvent = 511;
constexpr qint64 restrictedEvent = 512;
constexpr qint64 deletedEvent = 513;
constexpr qint64 unknownEvent = 999;

} // namespace

class tst_EventPreviewEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<SharedOverride<Clock>> m_sharedClock;

    bool signedOut() const { return !Auth::user() && KeychainViewModel::sharedInstance().showAlert(); }

    static bool idle(const EventPreviewViewmodel &model)
    {
        return waitUntil([&] { return !model.isLoading(); }, replyTimeoutMs);
    }

    // The event loaded, as the preview shows it first.
    static bool load(EventPreviewViewmodel &model, qint64 id)
    {
        model.getEventPreviewDetails(id);
        return idle(model) && model.viewStateCase() == ViewStateCase::success;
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

    void aPreviewLoads()
    {
        EventPreviewViewmodel model;
        int completions = 0;
        model.onFetchComplete = [&completions] { ++completions; };
        QCOMPARE(model.viewStateCase(), ViewStateCase::loading);
        model.getEventPreviewDetails(registeredEvent);
        QVERIFY(model.isLoading());
        QVERIFY(idle(model));
        QCOMPARE(model.viewStateCase(), ViewStateCase::success);
        QCOMPARE(model.eventPreviewData()->id, registeredEvent);
        QCOMPARE(model.eventPreviewData()->name,
                 std::optional<QString>(QStringLiteral("Quarterly all-hands")));
        QVERIFY(model.eventPreviewData()->can->register_->isUserRegistered());
        QVERIFY(model.isRegisterd());
        QCOMPARE(completions, 1);

        // The screens' no-request operations ask nothing of the server.
        bool completed = false;
        model.refresh([&completed] { completed = true; });
        model.refreshStraight();
        model.fetchMoreFeed();
        QCOMPARE(model.viewStateCase(), ViewStateCase::loadingMore);
        QCOMPARE(model.eventPreviewData()->id, registeredEvent);
        QVERIFY(!completed);
        QCOMPARE(m_server.requestsTo(previewRoute).size(), 1);
    }

    // Before any load there is nothing to show as more: never a made-up event.
    void fetchMoreFeedShowsNoPlaceholder()
    {
        EventPreviewViewmodel model;
        model.fetchMoreFeed();
        QCOMPARE(model.viewStateCase(), ViewStateCase::loading);
        QVERIFY(!model.hasEvent());
    }

    void theStatePages_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<int>("status");
        QTest::newRow("deleted in the list") << deletedEvent << 404;
        QTest::newRow("no such event") << unknownEvent << 404;
        QTest::newRow("archived") << archivedEvent << 400;
        QTest::newRow("restricted") << restrictedEvent << 422;
    }
    void theStatePages()
    {
        QFETCH(qint64, id);
        QFETCH(int, status);
        EventPreviewViewmodel model;
        model.getEventPreviewDetails(id);
        QVERIFY(idle(model));
        QCOMPARE(model.viewStateCase(), ViewStateCase::failureWithStatusCode);
        QCOMPARE(model.viewStateStatusCode(), status);
        QVERIFY(Auth::user());
    }

    // No request goes out for an id that names no event.
    void aMissingIdSendsNothing()
    {
        EventPreviewViewmodel model;
        model.getEventPreviewDetails(0);
        QVERIFY(!model.isLoading());
        QCOMPARE(model.viewStateStatusCode(), 404);
        model.eventRegitration(0);
        QCOMPARE(model.actionFailureMessage(), localized(QStringLiteral("somethingWentWrong")));
        QCOMPARE(m_server.requests().size(), 0);
    }

    void everyLoadFailureEndsInOneState_data()
    {
        QTest::addColumn<DemoFault>("fault");
        QTest::addColumn<ViewStateCase::Case>("state");
        QTest::addColumn<bool>("signsOut");
        DemoFault noPayload = DemoFault::brokenBody(previewRoute, QStringLiteral("custom"));
        noPayload.customBody = R"({"success": true, "message": "nothing"})";
        noPayload.contentType = "application/json";
        QTest::newRow("no payload") << noPayload << ViewStateCase::noData << false;
        QTest::newRow("a real 402") << DemoFault::forcedStatus(previewRoute, 402) << ViewStateCase::failure
                                    << false;
        QTest::newRow("no JSON") << DemoFault::brokenBody(previewRoute, QStringLiteral("malformed"))
                                 << ViewStateCase::failure << false;
        QTest::newRow("a dropped connection")
            << DemoFault::droppedConnection(previewRoute) << ViewStateCase::failure << false;
        QTest::newRow("a 401 that survives the refresh")
            << DemoFault::forcedStatus(previewRoute, 401) << ViewStateCase::loading << true;
    }
    void everyLoadFailureEndsInOneState()
    {
        QFETCH(DemoFault, fault);
        QFETCH(ViewStateCase::Case, state);
        QFETCH(bool, signsOut);
        QVERIFY(m_server.addFault(fault));
        EventPreviewViewmodel model;
        model.getEventPreviewDetails(openEvent);
        QVERIFY(idle(model));
        QCOMPARE(model.viewStateCase(), state);
        QCOMPARE(signedOut(), signsOut);
        QCOMPARE(!Auth::user(), signsOut);
        if (signsOut)
            return;
        QVERIFY(m_server.clearFaults());
        model.retry(openEvent);
        QCOMPARE(model.viewStateCase(), ViewStateCase::loading);
        QVERIFY(idle(model));
        QCOMPARE(model.viewStateCase(), ViewStateCase::success);
    }

    // The preview asked for another event meanwhile: the earlier event's reply changes nothing,
    // whichever comes back first.
    void onlyTheLatestLoadIsApplied()
    {
        QVERIFY(m_server.addFault(DemoFault::holdUntilCount(previewRoute, 2)));
        EventPreviewViewmodel model;
        QSignalSpy loaded(&model, &EventPreviewViewmodel::eventPreviewDataChanged);
        model.getEventPreviewDetails(openEvent);
        QTRY_COMPARE_WITH_TIMEOUT(m_server.heldReplies(), 1, replyTimeoutMs);
        model.getEventPreviewDetails(registeredEvent);
        QVERIFY(idle(model));
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(model.eventPreviewData()->id, registeredEvent);
        QCOMPARE(loaded.count(), 1);
        QVERIFY(model.isRegisterd());
    }

    // Registering, then the reload the preview starts on isActionDone, in either order against the
    // delayed confirmation: the part in the event is the reloaded event's.
    void registeringFollowsTheReload_data()
    {
        QTest::addColumn<bool>("registering");
        QTest::addColumn<bool>("reloadFirst");
        QTest::newRow("register, reload first") << true << true;
        QTest::newRow("register, confirmation first") << true << false;
        QTest::newRow("leave, reload first") << false << true;
        QTest::newRow("leave, confirmation first") << false << false;
    }
    void registeringFollowsTheReload()
    {
        QFETCH(bool, registering);
        QFETCH(bool, reloadFirst);
        const qint64 id = registering ? openEvent : registeredEvent;
        EventPreviewViewmodel model;
        QVERIFY(load(model, id));
        QCOMPARE(model.isRegisterd(), !registering);
        QVERIFY(m_server.clearRequests());

        registering ? model.eventRegitration(id) : model.eventUnregister(id);
        QVERIFY(model.isActionInFlight());
        // A second tap while the first is out does nothing.
        registering ? model.eventRegitration(id) : model.eventUnregister(id);
        QVERIFY(idle(model));
        QVERIFY(model.isActionDone());
        QVERIFY(model.actionFailureMessage().isEmpty());
        QCOMPARE(m_server.requestsTo(registering ? registerRoute : unregisterRoute).size(), 1);
        QVERIFY(!model.showAlert());
        // The preview body answers isActionDone with a reload.
        model.setIsActionDone(false);

        if (reloadFirst) {
            QVERIFY(load(model, id));
            QCOMPARE(model.isRegisterd(), registering);
            m_clock->advance(EventPreviewViewmodel::outcomeDelayMs - 1);
            QVERIFY(!model.showAlert());
            m_clock->advance(1);
            QVERIFY(model.showAlert());
        } else {
            m_clock->advance(EventPreviewViewmodel::outcomeDelayMs);
            QVERIFY(model.showAlert());
            // Not from the confirmation: only the reload says.
            QCOMPARE(model.isRegisterd(), !registering);
            QVERIFY(load(model, id));
        }
        QCOMPARE(model.isRegisterd(), registering);
        QCOMPARE(model.eventPreviewData()->can->register_->isUserRegistered(), registering);
        QCOMPARE(m_clock->pendingTimers(), 0);
    }

    // The closed event's registration is refused in a 200 reply: the server's message shows, and
    // nothing says the learner is registered.
    void aRefusalShowsTheServersMessage()
    {
        EventPreviewViewmodel model;
        QVERIFY(load(model, closedEvent));
        QSignalSpy failures(&model, &EventPreviewViewmodel::actionFailureMessageChanged);
        model.eventRegitration(closedEvent);
        QVERIFY(idle(model));
        QCOMPARE(model.actionFailureMessage(), QStringLiteral("Registration for this event is closed."));
        QVERIFY(failures.count() >= 1);
        QVERIFY(!model.isActionDone());
        m_clock->advance(EventPreviewViewmodel::outcomeDelayMs);
        QVERIFY(!model.showAlert());
        QVERIFY(!model.isRegisterd());
        QCOMPARE(m_clock->pendingTimers(), 0);
        // The same refusal again is told again.
        const int told = failures.count();
        model.eventRegitration(closedEvent);
        QVERIFY(idle(model));
        QVERIFY(failures.count() > told);
    }

    void aFailedActionIsToldNotSilent_data()
    {
        QTest::addColumn<DemoFault>("fault");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("signsOut");
        DemoFault noSuccess = DemoFault::brokenBody(registerRoute, QStringLiteral("custom"));
        noSuccess.customBody = R"({"message": "ok"})";
        noSuccess.contentType = "application/json";
        const QString general = QStringLiteral("<general>");
        QTest::newRow("a reply without success") << noSuccess << general << false;
        // No answer at all: the no-connection text, not the general one.
        QTest::newRow("a dropped connection")
            << DemoFault::droppedConnection(registerRoute) << localized(QStringLiteral("noNetwork")) << false;
        // A refusal with a failure body shows the server's own words.
        QTest::newRow("500") << DemoFault::forcedStatus(registerRoute, 500)
                             << QStringLiteral("Internal Server Error") << false;
        QTest::newRow("a real 402") << DemoFault::forcedStatus(registerRoute, 402)
                                    << QStringLiteral("Payment Required") << false;
        QTest::newRow("a 401 that survives the refresh")
            << DemoFault::forcedStatus(registerRoute, 401) << QString() << true;
    }
    void aFailedActionIsToldNotSilent()
    {
        QFETCH(DemoFault, fault);
        QFETCH(QString, message);
        QFETCH(bool, signsOut);
        EventPreviewViewmodel model;
        QVERIFY(load(model, openEvent));
        QVERIFY(m_server.addFault(fault));
        model.eventRegitration(openEvent);
        QVERIFY(idle(model));
        QVERIFY(!model.isActionInFlight());
        QVERIFY(!model.isActionDone());
        QCOMPARE(signedOut(), signsOut);
        QCOMPARE(model.actionFailureMessage(), message == QLatin1String("<general>")
                                                   ? localized(QStringLiteral("somethingWentWrong"))
                                                   : message);
        m_clock->advance(EventPreviewViewmodel::outcomeDelayMs);
        QVERIFY(!model.showAlert());
        QVERIFY(!model.isRegisterd());
    }

    // The toast's timer ends with the preview: a confirmation due after it is gone does nothing.
    void theConfirmationEndsWithThePreview()
    {
        auto model = std::make_unique<EventPreviewViewmodel>();
        QVERIFY(load(*model, openEvent));
        model->eventRegitration(openEvent);
        QVERIFY(idle(*model));
        QCOMPARE(m_clock->pendingTimers(), 1);
        model.reset();
        m_clock->advance(EventPreviewViewmodel::outcomeDelayMs);
        QCOMPARE(m_clock->pendingTimers(), 0);
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_EventPreviewEndToEnd)
#include "tst_EventPreviewEndToEnd.moc"
