#include "../assign/AssignSheetDriving.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "app/MainViewModel.h"
#include "app/ProgramScreens.h"
#include "app/SignedInHost.h"
#include "assign/AssignFormRules.h"
#include "assign/AssignTodoUserListViewModel.h"
#include "auth/AuthViewModel.h"
#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "base/Clock.h"
#include "kit/Console.h"
#include "shell/ScreenRegistry.h"
#include "state/AppState.h"

#include <QJsonArray>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

// Assigning through the real host against the demo server, as a mentor does: the option sheet's
// assign row opens the kind's sheet; the recipients are typed and picked with the keys and taps, the
// course's day picked from the calendar's keys and both switches set; Save sends, the host's toast
// shows and the sheet closes 2.0 s later; a recipient then finds the to-do in their list with those
// values. A muted entry gives its toast and no chip; a reopened sheet shows no chips; a 500 or a 422
// keeps the form filled and shows the message; Save twice sends once; a surviving 401 signs out with
// its alert, a list without payload does not.
class TestAssignEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;
    ManualClock m_clock;
    ScreenRegistry m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;

    std::unique_ptr<MainViewModel> m_main;
    std::unique_ptr<AuthViewModel> m_auth;
    std::unique_ptr<SignedInHost> m_host;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QObject> m_view;

    bool showHost()
    {
        m_main = std::make_unique<MainViewModel>();
        m_auth = std::make_unique<AuthViewModel>();
        m_host = std::make_unique<SignedInHost>(*m_main, *m_auth);
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        m_window = std::make_unique<QQuickWindow>();
        QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc:/Velmora/SignedInHostView.qml")));
        m_view.reset(component.createWithInitialProperties(
            {{QStringLiteral("host"), QVariant::fromValue(m_host.get())},
             {QStringLiteral("runsStartUp"), false}}));
        auto *item = qobject_cast<QQuickItem *>(m_view.get());
        if (!item) {
            qWarning() << component.errorString();
            return false;
        }
        m_window->resize(390, 844);
        item->setParentItem(m_window->contentItem());
        item->setSize(QSizeF(390, 844));
        m_window->show();
        m_window->requestActivate();
        return QTest::qWaitForWindowActive(m_window.get());
    }
    void closeHost()
    {
        m_view.reset();
        m_window.reset();
        m_engine.reset();
        m_host.reset();
        m_auth.reset();
        m_main.reset();
    }

    static QQuickItem *find(QQuickItem *under, const QString &name)
    {
        if (!under)
            return nullptr;
        if (under->objectName() == name && under->isVisible())
            return under;
        for (QQuickItem *child : under->childItems())
            if (QQuickItem *found = find(child, name))
                return found;
        return nullptr;
    }
    QQuickItem *find(const QString &name) const { return find(m_window->contentItem(), name); }
    QQuickItem *findIn(const QString &outer, const QString &name) const { return find(find(outer), name); }
    void tap(QQuickItem *item)
    {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre.toPoint());
    }
    void press(Qt::Key key) { QTest::keyClick(m_window.get(), key); }
    // Each character as a key of its own, as typed.
    void typeText(const QString &text)
    {
        for (const QChar character : text) {
            QTest::sendKeyEvent(QTest::Press, m_window.get(), Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, m_window.get(), Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
        }
    }
    AssignFormRules *rules() const
    {
        for (const char *form :
             {"assignAsTodoCourseView", "assignAsTodoEventView", "assignAsTodoSnippetView"})
            if (QQuickItem *item = find(QString::fromLatin1(form)))
                return item->property("rules").value<AssignFormRules *>();
        return nullptr;
    }
    AssignTodoUserListViewModel *vm() const { return m_host->assignTodoVm(); }

    // The option sheet of an item, then its assign row: the kind's form, once its list is here.
    bool openSheet(const char *kind, int id)
    {
        HostState &state = *m_host->state();
        state.setIsCourse(qstrcmp(kind, "course") == 0);
        state.setIsEvent(qstrcmp(kind, "event") == 0);
        state.setIsSnippet(qstrcmp(kind, "snippet") == 0);
        state.setSnipID(id);
        state.setImageUrl(QString());
        state.setCourseName(QStringLiteral("Welcome to Fjordline customer care"));
        state.setShowOptions(true);
        QQuickItem *row = nullptr;
        if (!waitUntil([&] { return (row = find(QStringLiteral("row_assignTodo"))) != nullptr; },
                       replyTimeoutMs)) {
            qWarning("no assign row");
            return false;
        }
        // The sheet slides in on the app's clock; a tap once it rests.
        for (int step = 0; step < 40; ++step) {
            m_clock.advance(25);
            QTest::qWait(1);
        }
        if (!waitUntil([&] { return row->mapToScene(QPointF()).y() + row->height() <= m_window->height(); },
                       replyTimeoutMs)) {
            qWarning("the assign row stays out of sight at %f", row->mapToScene(QPointF()).y());
            return false;
        }
        tap(row);
        if (!waitUntil([&] { return rules() != nullptr; }, replyTimeoutMs)) {
            qWarning("no form; the list is in state %d", int(vm()->viewStateCase()));
            return false;
        }
        return waitUntil([&] { return find(QStringLiteral("chipField")) != nullptr; }, replyTimeoutMs);
    }
    // Types into the chip input from the keys.
    void typeName(const QString &text)
    {
        QQuickItem *input = findIn(QStringLiteral("chipField"), QStringLiteral("input"));
        QVERIFY(input);
        tap(input);
        QTRY_VERIFY(input->hasActiveFocus());
        typeText(text);
    }
    QList<LoggedRequest> sentTo(const QString &route) { return m_server.requestsTo(route); }
    bool signedOut() const { return !Auth::user() && KeychainViewModel::sharedInstance().showAlert(); }
    // The open to-dos of a learner with this title, by the server's own list.
    QList<QJsonObject> todosOf(const QString &email, const QString &title)
    {
        return AssignSheetDriving::todosOf(m_server, email, title);
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        registerProgramScreens(m_registry);
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(m_registry);
        Clock::setShared(&m_clock);
    }
    void cleanupTestCase()
    {
        Clock::setShared(nullptr);
        m_sharedRegistry.reset();
    }
    void init()
    {
        m_clock.setNow(QDateTime::currentDateTime());
        QString error;
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        KeychainViewModel::sharedInstance().setShowAlert(false);
        // A mentor: the option sheet offers the assign row to those who may give to-dos.
        QVERIFY(m_app.signInByLogin(QStringLiteral("jonas.berg@fjordline.example")));
        QVERIFY(showHost());
        QVERIFY(m_server.clearRequests());
    }
    void cleanup()
    {
        closeHost();
        m_server.clearFaults();
        m_app.endTest();
    }

    void aCourseReachesAUserAndAGroup()
    {
        QVERIFY(openSheet("course", 101));
        QCOMPARE(sentTo(QStringLiteral("getAssignCourseUserList")).size(), 1);
        // Enter takes the marked suggestion; a tap takes the tapped one.
        typeName(QStringLiteral("hal"));
        QTRY_VERIFY(find(QStringLiteral("userRow")));
        press(Qt::Key_Return);
        QTRY_COMPARE(vm()->selectedIds(), QList<qint64>{600});
        typeName(QStringLiteral("Harbour C"));
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("userRow"))) != nullptr);
        tap(row);
        QTRY_COMPARE(vm()->selectedIds(), (QList<qint64>{600, 96501}));
        QTRY_COMPARE(vm()->chips()->count(), 2);
        // The day: the calendar from its button, three days on with the arrows, Enter keeps it.
        tap(findIn(QStringLiteral("courseCalendarView"), QStringLiteral("dueDateButton")));
        QTRY_VERIFY(find(QStringLiteral("datePicker")));
        QTRY_VERIFY(find(QStringLiteral("datePicker"))->hasActiveFocus() ||
                    find(QStringLiteral("datePicker"))->isAncestorOf(m_window->activeFocusItem()));
        press(Qt::Key_Right);
        press(Qt::Key_Right);
        press(Qt::Key_Right);
        press(Qt::Key_Return);
        QTRY_VERIFY(rules()->hasDueDate());
        const QString day = QDate::currentDate().addDays(3).toString(Qt::ISODate);
        QCOMPARE(rules()->dueDateForApi(), day);
        tap(findIn(QStringLiteral("courseView"), QStringLiteral("mandatoryBox")));
        QTRY_VERIFY(find(QStringLiteral("deadlineRow")));
        tap(findIn(QStringLiteral("deadlineRow"), QStringLiteral("mandatoryBox")));
        QVERIFY(rules()->isMandatory());
        QVERIFY(rules()->isDeadLineMandatory());
        tap(find(QStringLiteral("saveButton")));
        QTRY_COMPARE(sentTo(QStringLiteral("todoAddActicity")).size(), 1);
        QTRY_VERIFY(!vm()->isLoading());
        // The host's toast a second later; the sheet goes 2.0 s after the answer.
        QVERIFY(find(QStringLiteral("assignSaving")));
        m_clock.advance(1000);
        QTRY_VERIFY(m_host->state()->showAssignedCourseToast());
        m_clock.advance(1000);
        QTRY_VERIFY(!find(QStringLiteral("assignCourseMainView")));
        QVERIFY(!m_host->state()->showAssignCourseView());

        for (const QString &email : {QStringLiteral("halvard.quistgaard@fjordline.example"),
                                     QStringLiteral("oriane.vasquezlund@fjordline.example")}) {
            const QList<QJsonObject> todos =
                todosOf(email, QStringLiteral("Welcome to Fjordline customer care"));
            QCOMPARE(todos.size(), 1);
            QCOMPARE(todos.first().value("due_date").toString(), day);
            QCOMPARE(todos.first().value("is_mandatory").toBool(), true);
            QCOMPARE(todos.first().value("is_deadline_mandatory").toBool(), true);
            QCOMPARE(todos.first().value("assigned_by").toString(), QStringLiteral("Jonas Berg"));
        }

        // Opened again, the sheet starts with no chips.
        QVERIFY(openSheet("course", 101));
        QCOMPARE(vm()->chips()->count(), 0);
        QVERIFY(vm()->selectedIds().isEmpty());
    }

    void anEventAndASnippetWithANoteAndHigh_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("title");
        QTest::newRow("event") << "event" << 501 << "assigEvent" << QString();
        QTest::newRow("snippet") << "snippet" << 101 << "assignSnippet"
                                 << "Three questions that calm an angry caller";
    }
    void anEventAndASnippetWithANoteAndHigh()
    {
        QFETCH(QString, kind);
        QFETCH(int, id);
        QFETCH(QString, route);
        QFETCH(QString, title);
        QVERIFY(openSheet(qPrintable(kind), id));
        // A muted colleague: the toast, no chip, the text kept.
        typeName(QStringLiteral("Or"));
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("userRow"))) != nullptr);
        tap(row);
        QTRY_VERIFY(find(QStringLiteral("notAuthorizedToast")));
        QCOMPARE(vm()->chips()->count(), 0);
        QCOMPARE(vm()->chips()->inputText(), QStringLiteral("Or"));
        press(Qt::Key_Escape);
        QTRY_VERIFY(!rules()->suggestionsShown());
        QVERIFY(find(QStringLiteral("chipField")));
        typeName(QStringLiteral("álv"));
        QTRY_VERIFY(find(QStringLiteral("userRow")));
        press(Qt::Key_Return);
        QTRY_COMPARE(vm()->selectedIds(), QList<qint64>{602});
        // The note from the keys, then High from the priority list.
        QQuickItem *note = findIn(QStringLiteral("noteBox"), QStringLiteral("editor"));
        tap(note);
        QTRY_VERIFY(note->hasActiveFocus());
        typeText(QStringLiteral("Read before Friday"));
        tap(find(QStringLiteral("priorityButton")));
        QQuickItem *high = nullptr;
        QTRY_VERIFY((high = findIn(QStringLiteral("priorityList"), QStringLiteral("priorityHigh"))) !=
                    nullptr);
        tap(high);
        QTRY_COMPARE(rules()->priorityForApi(), 2);
        QVERIFY(m_server.clearRequests());
        tap(find(QStringLiteral("saveButton")));
        QTRY_COMPARE(sentTo(route).size(), 1);
        const QUrlQuery body(sentTo(route).first().body);
        QCOMPARE(body.queryItemValue(QStringLiteral("description"), QUrl::FullyDecoded),
                 QStringLiteral("Read before Friday"));
        QCOMPARE(body.queryItemValue(QStringLiteral("priority")), QStringLiteral("2"));
        QTRY_VERIFY(!vm()->isLoading());
        m_clock.advance(2000);
        QTRY_VERIFY(!find(kind == QLatin1String("event") ? QStringLiteral("assignEventMainView")
                                                         : QStringLiteral("assignSnippetMainView")));
        if (!title.isEmpty()) {
            const QList<QJsonObject> todos =
                todosOf(QStringLiteral("alvaro.ibanez@fjordline.example"), title);
            QCOMPARE(todos.size(), 1);
            QCOMPARE(todos.first().value("description").toString(), QStringLiteral("Read before Friday"));
            QCOMPARE(todos.first().value("priority").toInteger(), 2);
        }
    }

    // A failure keeps the form with what was entered and shows the message; Save twice sends once.
    void aFailureKeepsTheFormFilled_data()
    {
        QTest::addColumn<DemoFault>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("500") << DemoFault::forcedStatus(QStringLiteral("assigEvent"), 500) << QString();
        DemoFault refused = DemoFault::brokenBody(QStringLiteral("assigEvent"), QStringLiteral("custom"));
        refused.status = 422;
        refused.customBody = R"({"success": false, "message": "This event is full."})";
        refused.contentType = "application/json";
        QTest::newRow("422") << refused << "This event is full.";
    }
    void aFailureKeepsTheFormFilled()
    {
        QFETCH(DemoFault, fault);
        QFETCH(QString, message);
        QVERIFY(openSheet("event", 501));
        typeName(QStringLiteral("Lu"));
        QTRY_VERIFY(find(QStringLiteral("userRow")));
        press(Qt::Key_Return);
        QTRY_COMPARE(vm()->selectedIds(), QList<qint64>{3});
        rules()->setNote(QStringLiteral("Kept"));
        // Slow enough for the second Save to come while the first is out.
        fault.delayMs = 400;
        QVERIFY(m_server.addFault(fault));
        QVERIFY(m_server.clearRequests());
        QQuickItem *save = find(QStringLiteral("saveButton"));
        tap(save);
        rules()->save();
        QTRY_VERIFY(rules()->showFailureToast());
        QTRY_VERIFY(find(QStringLiteral("assignFailureToast")));
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(sentTo(QStringLiteral("assigEvent")).size(), 1);
        if (!message.isEmpty())
            QCOMPARE(rules()->message(), message);
        QVERIFY(!find(QStringLiteral("assignSaving")));
        m_clock.advance(3000);
        QVERIFY(find(QStringLiteral("assignEventMainView")));
        QCOMPARE(vm()->selectedIds(), QList<qint64>{3});
        QCOMPARE(rules()->note(), QStringLiteral("Kept"));
    }

    void aSurviving401SignsOutAndNoDataDoesNot()
    {
        DemoFault empty =
            DemoFault::brokenBody(QStringLiteral("getAssignSnippetUserList"), QStringLiteral("custom"));
        empty.customBody = R"({"success": true, "message": "No data"})";
        empty.contentType = "application/json";
        QVERIFY(m_server.addFault(empty));
        QVERIFY(openSheet("snippet", 101));
        QCOMPARE(vm()->userCount(), 0);
        QVERIFY(!signedOut());
        press(Qt::Key_Escape);
        QTRY_VERIFY(!find(QStringLiteral("assignSnippetMainView")));
        QVERIFY(m_server.clearFaults());

        QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("getAssignSnippetUserList"), 401)));
        m_host->state()->setShowOptions(true);
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("row_assignTodo"))) != nullptr);
        QTRY_VERIFY(row->mapToScene(QPointF()).y() + row->height() <= m_window->height());
        tap(row);
        QTRY_VERIFY(signedOut());
        QCOMPARE(KeychainViewModel::sharedInstance().activeAlert(), ActiveAlert::userNotAuthorized);
    }
};

VELMORA_TEST_MAIN(TestAssignEndToEnd)
#include "tst_AssignEndToEnd.moc"
