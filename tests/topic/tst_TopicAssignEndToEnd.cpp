// Assigning from a topic page against the demo server, as a mentor (Jonas Berg) does: the page opened
// from a tag chip as its kind, a card's options button, the option sheet's "Assign as to-do" row, then
// the page's own assign sheet over the page's own view model (never the host's): recipients typed and
// chosen, Save, the server's to-do for each recipient, the page's toast a second later and the sheet
// gone 2.0 s after the answer, on the app's clock. By the keys too: Tab to a card's options, Enter,
// Tab to the assign row, Enter; Enter takes a suggestion, Escape closes the suggestions, then the sheet,
// and the keys come back to the page. A snippet's sheet (the topic lists' snippets offer no assign
// row, so its option values are written as a card that offers it would) reaches the server the same way.

#include "../assign/AssignSheetDriving.h"
#include "../shell/ShellScene.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "TestMain.h"
#include "TopicPageFromChip.h"

#include "assign/AssignTodoUserListViewModel.h"
#include "shell/HostPanels.h"
#include "topic/OptionAssignSheets.h"
#include "topic/TopicLandingMainContentModel.h"
#include "topic/TopicOptionState.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace AssignSheetDriving;

class tst_TopicAssignEndToEnd : public QObject {
    Q_OBJECT

    MentorRun m_run;
    DemoServerProcess &m_server = m_run.app.server;
    ManualClock &m_clock = m_run.clock;
    std::unique_ptr<ShellScene> m_scene;
    TopicLandingMainContentModel *m_page = nullptr;

    QQuickWindow &window() { return m_scene->window(); }
    QQuickItem *find(const QString &name) { return shown(window().contentItem(), name); }
    AssignTodoUserListViewModel *vm() const { return m_page->assignSheets()->assignTodoVm(); }
    AssignFormRules *rules() { return formRules(window().contentItem()); }
    void settle() { m_run.settle(); }
    bool openPage(const QString &tag, const QString &tab, const QString &card)
    {
        QQuickItem *view = topicPageFromChip(m_scene, tag);
        if (!view) {
            qWarning("no topic page");
            return false;
        }
        m_page = view->property("page").value<TopicLandingMainContentModel *>();
        if (!m_page)
            return false;
        window().requestActivate();
        if (!QTest::qWaitForWindowActive(&window()))
            return false;
        m_page->selectTab(tab);
        if (waitUntil([&] { return find(card) != nullptr; }, replyTimeoutMs))
            return true;
        QStringList routes;
        for (const LoggedRequest &request : m_server.requests())
            routes << request.route + QLatin1Char(' ') + request.query;
        qWarning() << "no card" << card << "on" << m_page->selectedTab() << routes
                   << (ShellScene::find(window().contentItem(), card) != nullptr);
        return false;
    }
    // The card's options button, then the assign row, by taps: the sheet's form once its list is here.
    bool assignByTaps(const QString &card)
    {
        // The page and its list settle first (the header's form follows the list's position).
        settle();
        QQuickItem *options = shown(find(card), QStringLiteral("optionsButton"));
        if (!options || !waitUntil([&] { return options->width() > 0; }, replyTimeoutMs))
            return false;
        tap(window(), options);
        QQuickItem *row = nullptr;
        if (!waitUntil([&] { return (row = find(QStringLiteral("row_assignTodo"))) != nullptr; },
                       replyTimeoutMs)) {
            qWarning() << "no assign row" << m_page->optionState()->showOptions()
                       << m_page->optionState()->hideAssignAsTodo() << m_page->optionState()->type()
                       << (find(QStringLiteral("row_copyLink")) != nullptr)
                       << shown(find(card), QStringLiteral("optionsButton"))->mapToScene(QPointF());
            return false;
        }
        settle();
        tap(window(), row);
        if (formShown(window()))
            return true;
        qWarning() << "no form" << int(vm()->viewStateCase()) << m_page->assignSheets()->sheetKind()
                   << m_page->optionState()->snippetID();
        return false;
    }
    void typeName(const QString &text) { QVERIFY(typeIntoChips(window(), text)); }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_run.start(&error), qPrintable(error));
    }
    void cleanupTestCase() { m_run.finish(); }
    void init()
    {
        QString error;
        QVERIFY2(m_run.begin(&error), qPrintable(error));
    }
    void cleanup()
    {
        QVERIFY(waitUntilRequestsEnd());
        m_scene.reset();
        m_page = nullptr;
        m_run.end();
    }

    // A course of the "onboarding" topic to a colleague: the page's own sheet and toast, not the host's.
    void aCourseCardAssignsThroughThePagesOwnSheet()
    {
        QSignalSpy hostToasts(&HostResults::shared(), &HostResults::assignCourseApiSuccess);
        QVERIFY(openPage(QStringLiteral("onboarding"), QStringLiteral("course"),
                         QStringLiteral("topicListCard0")));
        QVERIFY(assignByTaps(QStringLiteral("topicListCard0")));
        QVERIFY(find(QStringLiteral("assignCourseMainView")));
        QVERIFY(m_page->optionState()->showAssignCourseView());
        const QList<LoggedRequest> lists = m_server.requestsTo(QStringLiteral("getAssignCourseUserList"));
        QCOMPARE(lists.size(), 1);
        const qint64 course = m_page->optionState()->snippetID();
        QVERIFY(lists.first().path.endsWith(QStringLiteral("/course/%1").arg(course)));
        QCOMPARE(vm()->userCount(), 10);

        QVERIFY(chooseByKeys(window(), QStringLiteral("hal")));
        QTRY_COMPARE(vm()->selectedIds(), QList<qint64>{600});
        const QString name = m_page->optionState()->courseName();
        tap(window(), find(QStringLiteral("saveButton")));
        QTRY_COMPARE(m_server.requestsTo(QStringLiteral("todoAddActicity")).size(), 1);
        QTRY_VERIFY(!vm()->isLoading());
        QVERIFY(!m_page->optionState()->showAssignedCourseToast());
        m_clock.advance(1000);
        QTRY_VERIFY(find(QStringLiteral("topicCourseAssignedToast")));
        QVERIFY(m_page->optionState()->showAssignedCourseToast());
        m_clock.advance(1000);
        QTRY_VERIFY(!find(QStringLiteral("assignCourseMainView")));
        QVERIFY(!m_page->optionState()->showAssignCourseView());
        m_clock.advance(1000);
        QTRY_VERIFY(!m_page->optionState()->showAssignedCourseToast());
        QCOMPARE(hostToasts.size(), 0);

        const QList<QJsonObject> todos =
            todosOf(m_server, QStringLiteral("halvard.quistgaard@fjordline.example"), name);
        QCOMPARE(todos.size(), 1);
        QCOMPARE(todos.first().value("assigned_by").toString(), QStringLiteral("Jonas Berg"));

        // Opened again, the sheet starts with no chips.
        QVERIFY(assignByTaps(QStringLiteral("topicListCard0")));
        QCOMPARE(vm()->chips()->count(), 0);
    }

    // An event of the "webinar" topic from the keys alone: Escape closes the suggestions, then the
    // sheet (its flag cleared, the keys back on the page); opened again, Save from the keys sends.
    void anEventCardAssignsFromTheKeys()
    {
        QVERIFY(
            openPage(QStringLiteral("webinar"), QStringLiteral("event"), QStringLiteral("topicListCard0")));
        QQuickItem *card = find(QStringLiteral("topicListCard0"));
        QQuickItem *options = shown(card, QStringLiteral("optionsButton"));
        options->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(options->hasActiveFocus());
        const auto openFromKeys = [&] {
            options->forceActiveFocus(Qt::TabFocusReason);
            QTest::keyClick(&window(), Qt::Key_Return);
            QQuickItem *row = nullptr;
            QTRY_VERIFY((row = find(QStringLiteral("row_assignTodo"))) != nullptr);
            settle();
            for (int press = 0; press < 6 && !row->hasActiveFocus(); ++press)
                QTest::keyClick(&window(), Qt::Key_Tab);
            QTRY_VERIFY(row->hasActiveFocus());
            QTest::keyClick(&window(), Qt::Key_Return);
            QVERIFY(formShown(window()));
        };
        openFromKeys();
        QVERIFY(find(QStringLiteral("assignEventMainView")));
        const qint64 event = m_page->optionState()->snippetID();
        QVERIFY(m_server.requestsTo(QStringLiteral("getAssignEventUserList"))
                    .first()
                    .path.contains(QStringLiteral("/event/%1/").arg(event)));

        typeName(QStringLiteral("Lu"));
        QTRY_VERIFY(find(QStringLiteral("userRow")));
        QTest::keyClick(&window(), Qt::Key_Escape);
        QTRY_VERIFY(!rules()->suggestionsShown());
        QVERIFY(find(QStringLiteral("assignEventMainView")));
        QTest::keyClick(&window(), Qt::Key_Escape);
        QTRY_VERIFY(!find(QStringLiteral("assignEventMainView")));
        QVERIFY(!m_page->optionState()->showAssignEventView());
        QTRY_VERIFY(
            find(QStringLiteral("topicLandingMainContentView"))->hasActiveFocus() ||
            find(QStringLiteral("topicLandingMainContentView"))->isAncestorOf(window().activeFocusItem()));
        QVERIFY(m_server.requestsTo(QStringLiteral("assigEvent")).isEmpty());

        openFromKeys();
        QCOMPARE(vm()->chips()->count(), 0);
        QVERIFY(chooseByKeys(window(), QStringLiteral("Lu")));
        QTRY_COMPARE(vm()->selectedIds(), QList<qint64>{3});
        QVERIFY(saveByKeys(window()));
        QTRY_COMPARE(m_server.requestsTo(QStringLiteral("assigEvent")).size(), 1);
        const QString body = QUrl::fromPercentEncoding(
            m_server.requestsTo(QStringLiteral("assigEvent")).first().body.toUtf8());
        QVERIFY2(body.contains(QStringLiteral("users[]=3")), qPrintable(body));
        QTRY_VERIFY(!vm()->isLoading());
        m_clock.advance(1000);
        QTRY_VERIFY(find(QStringLiteral("topicEventAssignedToast")));
        m_clock.advance(1000);
        QTRY_VERIFY(!find(QStringLiteral("assignEventMainView")));
        QVERIFY(!m_page->optionState()->showAssignEventView());
    }

    // The page's snippet sheet, as a card that offers the assign row would ask for it.
    void aSnippetReachesTheServerThroughThePagesSheet()
    {
        QVERIFY(openPage(QStringLiteral("onboarding"), QStringLiteral("course"),
                         QStringLiteral("topicListCard0")));
        TopicOptionState &state = *m_page->optionState();
        state.writeOptions({{QStringLiteral("snippetID"), 101},
                            {QStringLiteral("type"), QStringLiteral("snippet")},
                            {QStringLiteral("hideReport"), false},
                            {QStringLiteral("hideAssignAsTodo"), false},
                            {QStringLiteral("isSnippet"), true},
                            {QStringLiteral("isCourse"), false},
                            {QStringLiteral("isEvent"), false}});
        state.setShowOptions(true);
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("row_assignTodo"))) != nullptr);
        settle();
        tap(window(), row);
        QVERIFY(formShown(window()));
        QVERIFY(find(QStringLiteral("assignSnippetMainView")));
        QVERIFY(chooseByKeys(window(), QStringLiteral("álv")));
        QTRY_COMPARE(vm()->selectedIds(), QList<qint64>{602});
        rules()->setNote(QStringLiteral("From the topic page"));
        tap(window(), find(QStringLiteral("saveButton")));
        QTRY_COMPARE(m_server.requestsTo(QStringLiteral("assignSnippet")).size(), 1);
        QTRY_VERIFY(!vm()->isLoading());
        m_clock.advance(1000);
        QTRY_VERIFY(find(QStringLiteral("topicSnippetAssignedToast")));
        const QList<QJsonObject> todos = todosOf(m_server, QStringLiteral("alvaro.ibanez@fjordline.example"),
                                                 QStringLiteral("Three questions that calm an angry caller"));
        QCOMPARE(todos.size(), 1);
        QCOMPARE(todos.first().value("description").toString(), QStringLiteral("From the topic page"));
    }
};

VELMORA_TEST_WEB_MAIN(tst_TopicAssignEndToEnd)
#include "tst_TopicAssignEndToEnd.moc"
