// The assign sheets of a screen with an option state (the topic page, the search screen): which sheet
// its flags ask for and its open through the assign openers; closing clears the shown flag so the next
// comes; each owner has a view model of its own, lent as "assignTodoVm"; a success raises its toast a
// second later for two seconds, on the app's clock, a second success restarting the time.

#include "SharedOverride.h"
#include "TestMain.h"

#include "assign/AssignScreens.h"
#include "assign/AssignTodoUserListViewModel.h"
#include "base/Clock.h"
#include "search/GlobalSearchMainModel.h"
#include "shell/ScreenKinds.h"
#include "topic/OptionAssignSheets.h"
#include "topic/TopicLandingMainContentModel.h"
#include "topic/TopicOptionState.h"

#include <QSignalSpy>
#include <QtTest>

class tst_OptionAssignSheets : public QObject {
    Q_OBJECT

    ManualClock m_clock;

private slots:
    void init()
    {
        m_clock.setNow(QDateTime(QDate(2026, 3, 5), QTime(9, 0)));
        Clock::setShared(&m_clock);
    }
    void cleanup() { Clock::setShared(nullptr); }

    void theShownSheetAndItsOpen_data()
    {
        QTest::addColumn<bool>("snippet");
        QTest::addColumn<bool>("event");
        QTest::addColumn<bool>("course");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVariantMap>("arguments");
        const QVariantMap course{{QStringLiteral("courseId"), 42},
                                 {QStringLiteral("imageUrl"), QStringLiteral("https://x.example/c.png")},
                                 {QStringLiteral("courseName"), QStringLiteral("Forklift safety")}};
        QTest::newRow("none") << false << false << false << -1 << QVariantMap();
        QTest::newRow("snippet") << true << false << false << int(ScreenKind::assignSnippetMain)
                                 << QVariantMap{{QStringLiteral("snippetID"), 42}};
        QTest::newRow("event") << false << true << false << int(ScreenKind::assignEventMain)
                               << QVariantMap{{QStringLiteral("eventID"), 42}};
        QTest::newRow("course") << false << false << true << int(ScreenKind::assignCourseMain) << course;
        QTest::newRow("event and course: the event first")
            << false << true << true << int(ScreenKind::assignEventMain)
            << QVariantMap{{QStringLiteral("eventID"), 42}};
        QTest::newRow("all three: the snippet first")
            << true << true << true << int(ScreenKind::assignSnippetMain)
            << QVariantMap{{QStringLiteral("snippetID"), 42}};
    }
    void theShownSheetAndItsOpen()
    {
        QFETCH(bool, snippet);
        QFETCH(bool, event);
        QFETCH(bool, course);
        QFETCH(int, kind);
        QFETCH(QVariantMap, arguments);
        TopicOptionState state;
        OptionAssignSheets sheets(state);
        QSignalSpy changed(&sheets, &OptionAssignSheets::sheetChanged);
        state.writeOptions({{QStringLiteral("snippetID"), 42},
                            {QStringLiteral("courseName"), QStringLiteral("Forklift safety")},
                            {QStringLiteral("imageUrl"), QStringLiteral("https://x.example/c.png")}});
        state.setShowAssignSnippetView(snippet);
        state.setShowAssignEventView(event);
        state.setShowAssignCourseView(course);
        QVERIFY(!changed.isEmpty());
        QCOMPARE(sheets.sheetKind(), kind);
        QCOMPARE(sheets.sheetArguments(), arguments);
        // The arguments are the openers' own.
        if (const std::optional<ScreenOpen> open = sheets.sheetOpen())
            QCOMPARE(open->arguments,
                     AssignScreens::openSheet(*sheets.shownSheet(), 42, state.imageUrl(), state.courseName())
                         .arguments);
    }

    // Closing clears the shown sheet's flag only: the next one asked for comes, then none.
    void closingShowsTheNextSheetThenNone()
    {
        TopicOptionState state;
        OptionAssignSheets sheets(state);
        state.setSnippetID(7);
        state.setShowAssignCourseView(true);
        state.setShowAssignSnippetView(true);
        QCOMPARE(sheets.sheetKind(), int(ScreenKind::assignSnippetMain));
        sheets.sheetClosed();
        QVERIFY(!state.showAssignSnippetView());
        QVERIFY(state.showAssignCourseView());
        QCOMPARE(sheets.sheetKind(), int(ScreenKind::assignCourseMain));
        sheets.sheetClosed();
        QVERIFY(!state.showAssignCourseView());
        QCOMPARE(sheets.sheetKind(), -1);
        // Nothing shown: closing changes nothing.
        sheets.sheetClosed();
        QCOMPARE(sheets.sheetKind(), -1);
    }

    // The topic page and the search screen each make their own view model and lend it by its name.
    void eachOwnerLendsItsOwnViewModel()
    {
        TopicLandingMainContentModel first;
        TopicLandingMainContentModel second;
        GlobalSearchMainModel search;
        QList<AssignTodoUserListViewModel *> seen;
        for (OptionAssignSheets *sheets :
             {first.assignSheets(), second.assignSheets(), search.assignSheets()}) {
            QVERIFY(sheets->assignTodoVm());
            QCOMPARE(
                sheets->lent().value(QStringLiteral("assignTodoVm")).value<AssignTodoUserListViewModel *>(),
                sheets->assignTodoVm());
            QVERIFY(!seen.contains(sheets->assignTodoVm()));
            seen.append(sheets->assignTodoVm());
        }
        // The search screen's assign row asks for its sheet through the same state.
        TopicOptionState &options = *search.optionState();
        options.setIsEvent(true);
        options.setSnippetID(501);
        search.assignTodoTapped();
        QCOMPARE(search.assignSheets()->sheetKind(), int(ScreenKind::assignEventMain));
        QCOMPARE(search.assignSheets()->sheetArguments(), (QVariantMap{{QStringLiteral("eventID"), 501}}));
    }

    void aSuccessRaisesItsToastASecondLaterForTwoSeconds_data()
    {
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QByteArray>("flag");
        QTest::newRow("snippet") << "assignSnippetApiSuccess" << QByteArray("showAssignedSnippetToast");
        QTest::newRow("event") << "assignEventApiSuccess" << QByteArray("showAssignedEventToast");
        QTest::newRow("course") << "assignCourseApiSuccess" << QByteArray("showAssignedCourseToast");
    }
    void aSuccessRaisesItsToastASecondLaterForTwoSeconds()
    {
        QFETCH(QString, signal);
        QFETCH(QByteArray, flag);
        TopicOptionState state;
        OptionAssignSheets sheets(state);
        const auto succeed = [&](bool success) {
            QVERIFY(QMetaObject::invokeMethod(sheets.assignTodoVm(), signal.toLatin1().constData(),
                                              Q_ARG(bool, success)));
        };
        const auto shown = [&] { return state.property(flag.constData()).toBool(); };
        succeed(false);
        m_clock.advance(5000);
        QVERIFY(!shown());
        succeed(true);
        m_clock.advance(999);
        QVERIFY(!shown());
        m_clock.advance(1);
        QVERIFY(shown());
        // A second success a second into the first toast: its toast stays two seconds from its own.
        m_clock.advance(1000);
        succeed(true);
        m_clock.advance(1000);
        QVERIFY(shown());
        m_clock.advance(1000);
        QVERIFY(shown());
        m_clock.advance(999);
        QVERIFY(shown());
        m_clock.advance(1);
        QVERIFY(!shown());
        // The other toasts stay down.
        int raised = 0;
        for (const char *other :
             {"showAssignedSnippetToast", "showAssignedEventToast", "showAssignedCourseToast"})
            raised += state.property(other).toBool() ? 1 : 0;
        QCOMPARE(raised, 0);
    }

    // Timers end with their owner: a success whose owner went raises nothing later.
    void nothingComesAfterTheOwnerWent()
    {
        TopicOptionState state;
        auto *sheets = new OptionAssignSheets(state);
        emit sheets->assignTodoVm()->assignCourseApiSuccess(true);
        delete sheets;
        m_clock.advance(5000);
        QVERIFY(!state.showAssignedCourseToast());
    }
};

VELMORA_TEST_MAIN(tst_OptionAssignSheets)
#include "tst_OptionAssignSheets.moc"
