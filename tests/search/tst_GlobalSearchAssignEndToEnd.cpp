// Assigning from the global search screen against the demo server, signed in as a mentor (Jonas
// Berg), the screen opened as its kind as Home opens it: the option sheet's assign row opens the
// screen's own assign sheet over the screen's own view model (never the host's); recipients typed and
// chosen, Save, the server's to-do for the recipient, the screen's toast a second later and the sheet
// gone 2.0 s after the answer, on the app's clock. The search's result cards hide the assign row for
// every kind (as the search's cards are specified): a real course hit offers copy link alone, so the
// sheet's assign row is reached with the option values a card that offers it writes. By the keys:
// Tab to the assign row, Enter; Enter takes a suggestion; Escape closes the suggestions, then the
// sheet, and the keys come back to the screen; Tab to Save, Enter.

#include "../assign/AssignSheetDriving.h"
#include "../shell/ShellScene.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "TestMain.h"

#include "app/MainViewModel.h"
#include "assign/AssignTodoUserListViewModel.h"
#include "search/GlobalSearchMainModel.h"
#include "search/GlobalSearchViewModel.h"
#include "search/SearchRoutes.h"
#include "shell/HostPanels.h"
#include "snippet/SnippetReviewVM.h"
#include "topic/OptionAssignSheets.h"
#include "topic/TopicOptionState.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace AssignSheetDriving;

class tst_GlobalSearchAssignEndToEnd : public QObject {
    Q_OBJECT

    MentorRun m_run;
    DemoServerProcess &m_server = m_run.app.server;
    ManualClock &m_clock = m_run.clock;
    std::unique_ptr<MainViewModel> m_main;
    std::unique_ptr<GlobalSearchViewModel> m_search;
    std::unique_ptr<SnippetReviewVM> m_review;
    std::unique_ptr<ShellScene> m_scene;

    QQuickWindow &window() { return m_scene->window(); }
    QQuickItem *find(const QString &name) { return shown(window().contentItem(), name); }
    GlobalSearchMainModel *model()
    {
        return find(QStringLiteral("globalSearchMainView"))
            ->property("model")
            .value<GlobalSearchMainModel *>();
    }
    TopicOptionState &options() { return *model()->optionState(); }
    AssignTodoUserListViewModel *vm() { return model()->assignSheets()->assignTodoVm(); }
    AssignFormRules *rules()
    {
        for (const char *form :
             {"assignAsTodoCourseView", "assignAsTodoEventView", "assignAsTodoSnippetView"})
            if (QQuickItem *item = find(QString::fromLatin1(form)))
                return item->property("rules").value<AssignFormRules *>();
        return nullptr;
    }
    void settle()
    {
        for (int step = 0; step < 40; ++step) {
            m_clock.advance(25);
            QTest::qWait(1);
        }
    }
    // The screen as Home opens it: its kind through the program's registry, with the root's search
    // view model, the host's report view model and the app's main view model lent.
    bool openAsItsKind()
    {
        const ScreenOpen open = SearchRoutes::openGlobalSearch();
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *loader = m_scene->show(
            QStringLiteral("ScreenLoader"),
            {{QStringLiteral("kind"), int(open.kind)},
             {QStringLiteral("arguments"), open.arguments},
             {QStringLiteral("lent"),
              QVariantMap{{QStringLiteral("globalSearchViewModel"), QVariant::fromValue(m_search.get())},
                          {QStringLiteral("snippetReviewViewModel"), QVariant::fromValue(m_review.get())},
                          {QStringLiteral("mainViewModel"), QVariant::fromValue(m_main.get())}}}});
        if (!loader || !loader->property("registered").toBool())
            return false;
        loader->setHeight(844);
        window().requestActivate();
        return QTest::qWaitForWindowActive(&window()) && find(QStringLiteral("globalSearchMainView"));
    }
    // The option sheet as a card of `kind` that offers the assign row raises it.
    QQuickItem *optionSheetFor(const QString &kind, int id, const QString &name = QString())
    {
        options().writeOptions({{QStringLiteral("snippetID"), id},
                                {QStringLiteral("type"), kind},
                                {QStringLiteral("hideReport"), true},
                                {QStringLiteral("hideAssignAsTodo"), false},
                                {QStringLiteral("isSnippet"), kind == QLatin1String("snippet")},
                                {QStringLiteral("isEvent"), kind == QLatin1String("event")},
                                {QStringLiteral("isCourse"), kind == QLatin1String("course")},
                                {QStringLiteral("courseName"), name}});
        m_main->setShowOptions(true);
        options().setShowOptions(true);
        QQuickItem *row = nullptr;
        if (!waitUntil([&] { return (row = find(QStringLiteral("row_assignTodo"))) != nullptr; },
                       replyTimeoutMs))
            return nullptr;
        settle();
        return row;
    }
    bool formShown() { return AssignSheetDriving::formShown(window()); }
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
        m_main = std::make_unique<MainViewModel>();
        m_search = std::make_unique<GlobalSearchViewModel>();
        m_review = std::make_unique<SnippetReviewVM>();
    }
    void cleanup()
    {
        QVERIFY(waitUntilRequestsEnd());
        m_scene.reset();
        m_review.reset();
        m_search.reset();
        m_main.reset();
        m_run.end();
    }

    // A real course hit offers no assign row; the course sheet its row opens reaches the server, the
    // screen's own toast shows, the host's does not.
    void aCourseReachesTheServerThroughTheScreensOwnSheet()
    {
        QSignalSpy hostToasts(&HostResults::shared(), &HostResults::assignCourseApiSuccess);
        m_search->setGlobalSearchSelector(GlobalSearchSelector::course);
        QVERIFY(openAsItsKind());
        // The field takes the keys half a second after the bar appears, on the app's clock.
        settle();
        QTRY_VERIFY(find(QStringLiteral("globalSearchTextField"))->hasActiveFocus());
        typeText(window(), QStringLiteral("Welcome to Fjordline"));
        QTest::keyClick(&window(), Qt::Key_Return);
        QQuickItem *card = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((card = find(QStringLiteral("globalSearchCourseCard0"))) != nullptr,
                                 replyTimeoutMs);
        settle();
        tap(window(), shown(card, QStringLiteral("optionsButton")));
        QTRY_VERIFY(find(QStringLiteral("row_copyLink")));
        QVERIFY(options().isCourse());
        QVERIFY(options().hideAssignAsTodo());
        QVERIFY(!find(QStringLiteral("row_assignTodo")));
        const qint64 course = options().snippetID();
        const QString name = options().courseName();
        QCOMPARE(name, QStringLiteral("Welcome to Fjordline customer care"));
        QTest::keyClick(&window(), Qt::Key_Escape);
        QTRY_VERIFY(!find(QStringLiteral("row_copyLink")));

        QQuickItem *row = optionSheetFor(QStringLiteral("course"), int(course), name);
        QVERIFY(row);
        tap(window(), row);
        QVERIFY(formShown());
        QVERIFY(find(QStringLiteral("assignCourseMainView")));
        QVERIFY(!m_main->showOptions());
        QCOMPARE(m_server.requestsTo(QStringLiteral("getAssignCourseUserList")).size(), 1);
        QVERIFY(chooseByKeys(window(), QStringLiteral("hal")));
        QTRY_COMPARE(vm()->selectedIds(), QList<qint64>{600});
        tap(window(), find(QStringLiteral("saveButton")));
        QTRY_COMPARE(m_server.requestsTo(QStringLiteral("todoAddActicity")).size(), 1);
        QTRY_VERIFY(!vm()->isLoading());
        QVERIFY(!options().showAssignedCourseToast());
        m_clock.advance(1000);
        QTRY_VERIFY(find(QStringLiteral("globalSearchCourseAssignedToast")));
        m_clock.advance(1000);
        QTRY_VERIFY(!find(QStringLiteral("assignCourseMainView")));
        QVERIFY(!options().showAssignCourseView());
        m_clock.advance(1000);
        QTRY_VERIFY(!find(QStringLiteral("globalSearchCourseAssignedToast")));
        QCOMPARE(hostToasts.size(), 0);
        const QList<QJsonObject> todos =
            todosOf(m_server, QStringLiteral("halvard.quistgaard@fjordline.example"), name);
        QCOMPARE(todos.size(), 1);
        QCOMPARE(todos.first().value("assigned_by").toString(), QStringLiteral("Jonas Berg"));
    }

    // An event from the keys: Escape closes the suggestions, then the sheet; opened again, Save from
    // the keys sends the chosen colleague and the toast follows.
    void anEventFromTheKeys()
    {
        QVERIFY(openAsItsKind());
        const auto openFromKeys = [&] {
            QQuickItem *row = optionSheetFor(QStringLiteral("event"), 501);
            QVERIFY(row);
            for (int press = 0; press < 6 && !row->hasActiveFocus(); ++press)
                QTest::keyClick(&window(), Qt::Key_Tab);
            QTRY_VERIFY(row->hasActiveFocus());
            QTest::keyClick(&window(), Qt::Key_Return);
            QVERIFY(formShown());
            QVERIFY(find(QStringLiteral("assignEventMainView")));
        };
        openFromKeys();
        typeName(QStringLiteral("Lu"));
        QTRY_VERIFY(find(QStringLiteral("userRow")));
        QTest::keyClick(&window(), Qt::Key_Escape);
        QTRY_VERIFY(!rules()->suggestionsShown());
        QVERIFY(find(QStringLiteral("assignEventMainView")));
        QTest::keyClick(&window(), Qt::Key_Escape);
        QTRY_VERIFY(!find(QStringLiteral("assignEventMainView")));
        QVERIFY(!options().showAssignEventView());
        QQuickItem *screen = find(QStringLiteral("globalSearchMainView"));
        QTRY_VERIFY(screen->hasActiveFocus() || screen->isAncestorOf(window().activeFocusItem()));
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
        QTRY_VERIFY(find(QStringLiteral("globalSearchEventAssignedToast")));
        m_clock.advance(1000);
        QTRY_VERIFY(!find(QStringLiteral("assignEventMainView")));
    }

    // A snippet with a note: the recipient's to-do carries it; the screen's toast shows.
    void aSnippetWithANote()
    {
        QVERIFY(openAsItsKind());
        QQuickItem *row = optionSheetFor(QStringLiteral("snippet"), 101);
        QVERIFY(row);
        tap(window(), row);
        QVERIFY(formShown());
        QVERIFY(find(QStringLiteral("assignSnippetMainView")));
        QVERIFY(chooseByKeys(window(), QStringLiteral("álv")));
        QTRY_COMPARE(vm()->selectedIds(), QList<qint64>{602});
        rules()->setNote(QStringLiteral("Found in the search"));
        tap(window(), find(QStringLiteral("saveButton")));
        QTRY_COMPARE(m_server.requestsTo(QStringLiteral("assignSnippet")).size(), 1);
        QTRY_VERIFY(!vm()->isLoading());
        m_clock.advance(1000);
        QTRY_VERIFY(find(QStringLiteral("globalSearchSnippetAssignedToast")));
        const QList<QJsonObject> todos = todosOf(m_server, QStringLiteral("alvaro.ibanez@fjordline.example"),
                                                 QStringLiteral("Three questions that calm an angry caller"));
        QCOMPARE(todos.size(), 1);
        QCOMPARE(todos.first().value("description").toString(), QStringLiteral("Found in the search"));
    }
};

VELMORA_TEST_WEB_MAIN(tst_GlobalSearchAssignEndToEnd)
#include "tst_GlobalSearchAssignEndToEnd.moc"
