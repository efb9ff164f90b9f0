// The event to-do's rules: the panel's button for every participation, time and registration state
// with and without a request on its way; the day with its English ordinal for every day of a month (and
// no suffix in Spanish and Hindi); the assigners; what a tap sends; the deleted page and no request for
// a to-do without an event; the back control after an "event_assigned" push and from a list.

#include "CountingRebuilder.h"
#include "TestMain.h"

#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "event/EventTexts.h"
#include "event/TodoEventDetailModel.h"
#include "kit/Console.h"
#include "kit/JSONCoding.h"
#include "state/AppState.h"
#include "todo/TodoDetailsViewModel.h"

#include <QtTest>

namespace {

EventPreviewData tedEvent(const QByteArray &can, std::optional<bool> timeStatus)
{
    JSONDecoder decoder;
    QByteArray json = R"({"id": 502, "name": "Fire safety walk-through", "type": "offline",
                          "date": "2026-03-01", "startTime": "14:00", "endTime": "15:30")";
    if (timeStatus)
        json += *timeStatus ? R"(, "timeStatus": true)" : R"(, "timeStatus": false)";
    if (!can.isEmpty())
        json += ", \"can\": " + can;
    const Result<EventPreviewData, AnyError> result = decoder.decode<EventPreviewData>(json + "}");
    if (!result.isSuccess())
        qFatal("fixture does not decode");
    return result.value();
}

TodoData tedTodo(std::optional<qint64> id, std::optional<qint64> eventId)
{
    TodoData todo;
    todo.id = id;
    todo.eventId = eventId;
    todo.title = QStringLiteral("Fire safety walk-through");
    todo.type = ToDoTypes::event;
    return todo;
}

} // namespace

class tst_TodoEventDetail : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }
    void cleanup()
    {
        AppState::shared().setFromPush(std::nullopt);
        AppState::shared().setTodoEvent(std::nullopt);
    }

    void theButton_data()
    {
        using Action = TodoEventButton::Action;
        QTest::addColumn<bool>("registered");
        QTest::addColumn<QByteArray>("can");
        QTest::addColumn<int>("timeStatus");
        QTest::addColumn<bool>("inFlight");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("outlined");
        QTest::addColumn<bool>("dimmed");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("action");
        const QByteArray open = R"({"register": true})";
        const QByteArray closed = R"({"register": "ERR_REGISTRATION_CLOSED"})";
        const QByteArray unavailable = R"({"register": "ERR_EVENT_UNAVAILABLE"})";
        const QByteArray registeredUser = R"({"register": "REGISTERED_USER"})";
        // timeStatus: 1 true, 0 false, -1 absent.
        for (const bool inFlight : {false, true}) {
            const char *busy = inFlight ? "in flight" : "idle";
            const int send = inFlight ? int(Action::none) : int(Action::registration);
            const int cancel = inFlight ? int(Action::none) : int(Action::unregistration);
            QTest::addRow("open, %s", busy) << false << open << 1 << inFlight << true << !inFlight << false
                                            << false << "registerNow" << send;
            QTest::addRow("no can, %s", busy) << false << QByteArray() << -1 << inFlight << true << !inFlight
                                              << false << false << "registerNow" << send;
            QTest::addRow("open, past, %s", busy) << false << open << 0 << inFlight << true << !inFlight
                                                  << false << true << "registerNow" << send;
            QTest::addRow("registered, %s", busy) << true << registeredUser << 1 << inFlight << true
                                                  << !inFlight << true << false << "unregister" << cancel;
            QTest::addRow("registered, past, %s", busy)
                << true << registeredUser << 0 << inFlight << true << !inFlight << true << true
                << "unregister" << cancel;
            QTest::addRow("registered, closed, %s", busy)
                << true << closed << 1 << inFlight << true << !inFlight << true << false << "unregister"
                << cancel;
            QTest::addRow("registered, unavailable, %s", busy)
                << true << unavailable << 1 << inFlight << true << !inFlight << true << false << "unregister"
                << (inFlight ? int(Action::none) : int(Action::showUnavailable));
            // No registration is offered for a closed or unavailable event: a notice in its place.
            QTest::addRow("closed, %s", busy) << false << closed << 1 << inFlight << false << true << false
                                              << false << "registrationClosedMessage" << int(Action::none);
            QTest::addRow("unavailable, %s", busy)
                << false << unavailable << 0 << inFlight << false << true << false << true
                << "registrationDisableMessage" << int(Action::none);
        }
    }
    void theButton()
    {
        QFETCH(bool, registered);
        QFETCH(QByteArray, can);
        QFETCH(int, timeStatus);
        QFETCH(bool, inFlight);
        QFETCH(bool, shown);
        QFETCH(bool, enabled);
        QFETCH(bool, outlined);
        QFETCH(bool, dimmed);
        QFETCH(QString, key);
        QFETCH(int, action);
        const std::optional<bool> time = timeStatus < 0 ? std::nullopt : std::optional<bool>(timeStatus == 1);
        const TodoEventButton button = TodoEventRules::buttonFor(registered, tedEvent(can, time), inFlight);
        QCOMPARE(button.shown, shown);
        QCOMPARE(button.enabled, enabled);
        QCOMPARE(button.outlined, outlined);
        QCOMPARE(button.dimmed, dimmed);
        QCOMPARE(shown ? button.titleKey : button.noticeKey, key);
        QCOMPARE(int(button.action), action);
    }

    // Every day of a month: the English ordinal ("1st", "11th", "22nd"), the plain day in Spanish and
    // Hindi.
    void theDayHasItsOrdinal_data()
    {
        QTest::addColumn<int>("day");
        for (int day = 1; day <= 31; ++day)
            QTest::addRow("%d", day) << day;
    }
    void theDayHasItsOrdinal()
    {
        QFETCH(int, day);
        const int lastTwo = day % 100;
        const int last = day % 10;
        const char *suffix = (lastTwo >= 11 && lastTwo <= 13) ? "th"
                             : last == 1                      ? "st"
                             : last == 2                      ? "nd"
                             : last == 3                      ? "rd"
                                                              : "th";
        EventPreviewData event;
        event.date = QStringLiteral("2024-03-%1").arg(day, 2, 10, QLatin1Char('0'));
        QCOMPARE(EventTexts::eventDateUpdated(event, QLocale(QLocale::English, QLocale::UnitedStates)),
                 QStringLiteral("%1%2 Mar 2024").arg(day).arg(QLatin1String(suffix)));
        QCOMPARE(EventTexts::eventDateUpdated(event, QLocale(QLocale::Spanish, QLocale::Spain)),
                 QStringLiteral("%1 mar 2024").arg(day));
        const QString hindi = EventTexts::eventDateUpdated(event, QLocale(QLocale::Hindi, QLocale::India));
        QVERIFY2(hindi.startsWith(QString::number(day) + QLatin1Char(' ')), qPrintable(hindi));
        QVERIFY(!hindi.contains(QLatin1String(suffix)));
    }

    void theAssigners_data()
    {
        QTest::addColumn<QByteArray>("details");
        QTest::addColumn<bool>("shows");
        QTest::addColumn<QString>("text");
        QTest::newRow("not loaded") << QByteArray() << true << "";
        QTest::newRow("absent") << QByteArray(R"({"id": 1})") << true << "";
        QTest::newRow("empty list") << QByteArray(R"({"id": 1, "assignedBy": []})") << false << "";
        QTest::newRow("one") << QByteArray(R"({"id": 1, "assignedBy": "Priya Raman"})") << true
                             << "Priya Raman";
        QTest::newRow("two, one the learner")
            << QByteArray(R"({"id": 1, "assignedBy": ["Priya Raman", "Self"]})") << true
            << "Priya Raman, Self";
    }
    void theAssigners()
    {
        QFETCH(QByteArray, details);
        QFETCH(bool, shows);
        QFETCH(QString, text);
        std::optional<TodoDetailsData> shown;
        if (!details.isEmpty()) {
            JSONDecoder decoder;
            const Result<TodoDetailsData, AnyError> decoded = decoder.decode<TodoDetailsData>(details);
            QVERIFY(decoded.isSuccess());
            shown = decoded.value();
        }
        QCOMPARE(TodoEventRules::showsAssigners(shown), shows);
        QCOMPARE(TodoEventRules::assignersText(shown), text);
    }

    // A to-do without an event asks for nothing: the deleted event's page shows, and nothing loads.
    void noEventIdAsksForNothing()
    {
        TodoEventDetailModel screen;
        screen.setTodoData(tedTodo(1010, std::nullopt));
        screen.appear();
        QCOMPARE(screen.page(), TodoEventDetailModel::Page::deleted);
        QVERIFY(!screen.preview()->isLoading());
        QVERIFY(!screen.todoDetailVm()->isLoading());
    }

    void back_data()
    {
        QTest::addColumn<QString>("fromPush");
        QTest::addColumn<bool>("rebuilds");
        QTest::newRow("event push") << "event_assigned" << true;
        QTest::newRow("activity push") << "activity_assigned" << false;
        QTest::newRow("from a list") << "" << false;
    }
    void back()
    {
        QFETCH(QString, fromPush);
        QFETCH(bool, rebuilds);
        InstalledCountingRebuilder rebuilder;
        QTemporaryDir folder;
        SettingsStore store(folder.filePath(QStringLiteral("settings.ini")));
        AppState &state = AppState::shared();
        state.setFromPush(fromPush.isEmpty() ? std::nullopt : std::optional<QString>(fromPush));
        state.setTodoEvent(tedTodo(1010, 504));
        const BackRule::Outcome outcome = TodoEventRules::goBack(state, &store);
        QCOMPARE(outcome, rebuilds ? BackRule::Outcome::rebuildRoot : BackRule::Outcome::pop);
        QCOMPARE(rebuilder.rebuilds, rebuilds ? 1 : 0);
        QVERIFY(store.value(StoredKeys::disableCourseListReload()).toBool());
        QCOMPARE(store.value(StoredKeys::disableSplash()).toBool(), rebuilds);
        QCOMPARE(state.todoEvent().has_value(), !rebuilds);
        QCOMPARE(state.fromPush().has_value(), !rebuilds && !fromPush.isEmpty());
    }
};

VELMORA_TEST_MAIN(tst_TodoEventDetail)
#include "tst_TodoEventDetail.moc"
