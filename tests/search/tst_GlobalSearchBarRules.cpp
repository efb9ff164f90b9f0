// The global search bar's rules: every edit stored without its leading white space, the suggestion
// row's two values, the recent searches after submits, what a submit on each tab searches (against the
// demo server), clear and back in their order, and the field's focus a moment after the bar comes on
// screen, on a clock the test moves.

#include "DemoAppFixture.h"
#include "EventWait.h"
#include "SearchBarScene.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "base/Clock.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "base/ZvUserDefault.h"
#include "kit/Console.h"
#include "search/GlobalSearchBarRules.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace {

// The routes of the tabs, in the selector's order after `all`.
QString routeOf(GlobalSearchSelector::Case tab)
{
    switch (tab) {
    case GlobalSearchSelector::all:
        return QStringLiteral("globalSearchAll");
    case GlobalSearchSelector::topics:
        return QStringLiteral("getGlobalSearchTopics");
    case GlobalSearchSelector::event:
        return QStringLiteral("getGlobalSearchEvents");
    case GlobalSearchSelector::course:
        return QStringLiteral("globalSearchCourse");
    case GlobalSearchSelector::learningPath:
        return QStringLiteral("getGlobalSearchLP");
    case GlobalSearchSelector::book:
        return QStringLiteral("getGlobalSearchBook");
    case GlobalSearchSelector::snippet:
        return QStringLiteral("globalSearchSnippet");
    }
    return QString();
}

// The bar's view models, as the search screen makes them, with the bar's rules over them.
struct SearchTabs {
    explicit SearchTabs(SettingsStore *store) : search(nullptr, store), rules(nullptr, store)
    {
        rules.setGlobalSearchViewModel(&search);
        rules.setGlobalSearchSnippetVM(&snippets);
        rules.setGlobalSearchCourseVM(&courses);
        rules.setGlobalSearchLPVM(&learningPaths);
        rules.setGlobalSearchBookVM(&books);
        rules.setGlobalSearchEventVM(&events);
        rules.setGlobalSearchTopicVM(&topics);
    }

    QList<GlobalSearchKindList *> kinds()
    {
        return {&topics, &events, &courses, &learningPaths, &books, &snippets};
    }
    GlobalSearchKindList *kind(GlobalSearchSelector::Case tab)
    {
        switch (tab) {
        case GlobalSearchSelector::all:
            return nullptr;
        case GlobalSearchSelector::topics:
            return &topics;
        case GlobalSearchSelector::event:
            return &events;
        case GlobalSearchSelector::course:
            return &courses;
        case GlobalSearchSelector::learningPath:
            return &learningPaths;
        case GlobalSearchSelector::book:
            return &books;
        case GlobalSearchSelector::snippet:
            return &snippets;
        }
        return nullptr;
    }

    GlobalSearchViewModel search;
    GlobalSearchSnippetsViewModel snippets;
    GlobalSearchCourseViewModel courses;
    GlobalSearchLPViewModel learningPaths;
    GlobalSearchBookViewModel books;
    GlobalSearchEventViewModel events;
    GlobalSearchTopicsViewModel topics;
    GlobalSearchBarRules rules;
};

bool settled(const PagedListBase &list)
{
    return !list.isLoading() && list.viewStateCase() != ViewStateCase::loading &&
           list.viewStateCase() != ViewStateCase::loadingMore;
}

QStringList storedTexts(const QVariant &stored)
{
    QStringList list;
    for (const QVariant &entry : stored.toList())
        list.append(entry.toString());
    return list;
}

} // namespace

class tst_GlobalSearchBarRules : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    QTemporaryDir m_folder;
    std::unique_ptr<SettingsStore> m_store;

    QStringList requestedRoutes() { return requestedSearchRoutes(m_app.server); }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void init()
    {
        QVERIFY(m_app.beginSignedIn());
        QVERIFY(m_app.server.clearRequests());
        QVERIFY(m_folder.isValid());
        m_store = std::make_unique<SettingsStore>(m_folder.filePath(QStringLiteral("settings.json")));
        m_store->remove(StoredKeys::searchHistory());
        m_store->remove(StoredKeys::disableCourseListReload());
    }

    void cleanup()
    {
        QVERIFY(waitUntilRequestsEnd());
        m_store.reset();
        m_app.endTest();
    }

    void trimmingLeadingWhitespace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("trimmed");
        QTest::newRow("nothing") << ""
                                 << "";
        QTest::newRow("only spaces") << "   "
                                     << "";
        QTest::newRow("spaces") << "  forklift"
                                << "forklift";
        QTest::newRow("tabs") << "\t\tforklift"
                              << "forklift";
        QTest::newRow("newlines") << "\n\r\nforklift"
                                  << "forklift";
        QTest::newRow("a mixed run") << " \t\n forklift"
                                     << "forklift";
        QTest::newRow("a no-break space") << QStringLiteral("\u00A0forklift") << "forklift";
        QTest::newRow("inner blanks stay") << "forklift  safety"
                                           << "forklift  safety";
        QTest::newRow("trailing blanks stay") << "forklift \t"
                                              << "forklift \t";
        QTest::newRow("all three") << "  forklift  safety  "
                                   << "forklift  safety  ";
    }
    void trimmingLeadingWhitespace()
    {
        QFETCH(QString, text);
        QFETCH(QString, trimmed);
        QCOMPARE(::trimmingLeadingWhitespace(text), trimmed);
    }

    // Every edit is stored trimmed; the suggestion row shows while there is a text and keeps the last
    // text that was not empty.
    void editsAndTheSuggestionRow()
    {
        SearchTabs tabs(m_store.get());
        QSignalSpy edits(&tabs.search, &GlobalSearchViewModel::searchTextChanged);
        tabs.rules.edit(QStringLiteral("   "));
        QCOMPARE(tabs.search.searchText(), QString());
        QCOMPARE(edits.size(), 0);
        QVERIFY(!tabs.rules.showSuggetion());

        tabs.rules.edit(QStringLiteral("  fork"));
        QCOMPARE(tabs.search.searchText(), QStringLiteral("fork"));
        QVERIFY(tabs.rules.showSuggetion());
        QCOMPARE(tabs.rules.searchContent(), QStringLiteral("fork"));
        tabs.rules.edit(QStringLiteral("forklift "));
        QCOMPARE(tabs.rules.searchContent(), QStringLiteral("forklift "));

        tabs.rules.edit(QString());
        QVERIFY(!tabs.rules.showSuggetion());
        QCOMPARE(tabs.rules.searchContent(), QStringLiteral("forklift "));
        // Typing requests nothing.
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(requestedRoutes(), QStringList());
    }

    void theHistoryAfterSubmits_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("submitted");
        QTest::addColumn<QStringList>("history");
        const QStringList five{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                               QStringLiteral("d"), QStringLiteral("e")};
        QTest::newRow("a new text") << QStringList() << QStringList{QStringLiteral("forklift")}
                                    << QStringList{QStringLiteral("forklift")};
        QTest::newRow("a repeated one keeps the order") << five << QStringList{QStringLiteral("c")} << five;
        QTest::newRow("a trailing space is another entry")
            << QStringList() << QStringList{QStringLiteral("forklift "), QStringLiteral("forklift")}
            << QStringList{QStringLiteral("forklift"), QStringLiteral("forklift ")};
        QTest::newRow("another letter case is another entry")
            << QStringList{QStringLiteral("Forklift")} << QStringList{QStringLiteral("forklift")}
            << QStringList{QStringLiteral("forklift"), QStringLiteral("Forklift")};
        QTest::newRow("a sixth drops the oldest")
            << five << QStringList{QStringLiteral("f")}
            << QStringList{QStringLiteral("f"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                           QStringLiteral("d")};
        QStringList seven;
        for (int i = 0; i < 7; ++i)
            seven.append(QString::number(i));
        QTest::newRow("a stored list of seven is cut to five")
            << seven << QStringList{QStringLiteral("new")}
            << QStringList{QStringLiteral("new"), QStringLiteral("0"), QStringLiteral("1"),
                           QStringLiteral("2"), QStringLiteral("3")};
        QTest::newRow("a blank text does nothing")
            << QStringList{QStringLiteral("a")} << QStringList{QStringLiteral(" \t ")}
            << QStringList{QStringLiteral("a")};
    }
    void theHistoryAfterSubmits()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, submitted);
        QFETCH(QStringList, history);
        if (!stored.isEmpty())
            QVERIFY(m_store->setValue(StoredKeys::searchHistory(), stored));
        SearchTabs tabs(m_store.get());
        for (const QString &text : submitted) {
            tabs.search.setSearchText(text);
            tabs.rules.submit();
        }
        QCOMPARE(tabs.search.searchHistory(), history);
        const bool blank = submitted == QStringList{QStringLiteral(" \t ")};
        // What the bar adds is written through; a blank submit writes, searches and shows nothing.
        if (blank) {
            QCOMPARE(storedTexts(m_store->value(StoredKeys::searchHistory())), stored);
            QVERIFY(!tabs.search.showResultView());
            QVERIFY(waitUntilRequestsEnd());
            QCOMPARE(requestedRoutes(), QStringList());
            for (GlobalSearchKindList *kind : tabs.kinds())
                QCOMPARE(kind->searchText(), QString());
        } else {
            QCOMPARE(storedTexts(m_store->value(StoredKeys::searchHistory())), history);
            QVERIFY(tabs.search.showResultView());
        }
    }

    // Every tab gets the text; the all tab runs the all-kinds search from its loading state, a kind tab
    // resets that kind alone and asks for its first page. The other kinds keep what they showed.
    void submitPerTab_data()
    {
        QTest::addColumn<GlobalSearchSelector::Case>("tab");
        for (const GlobalSearchSelector::Case tab : GlobalSearchSelector::allCases())
            QTest::addRow("%s", qPrintable(GlobalSearchSelector::rawValue(tab))) << tab;
    }
    void submitPerTab()
    {
        QFETCH(GlobalSearchSelector::Case, tab);
        SearchTabs tabs(m_store.get());
        // Every kind shows the hits of an earlier text (a letter most names hold).
        for (GlobalSearchKindList *kind : tabs.kinds()) {
            kind->setSearchText(QStringLiteral("e"));
            kind->fetchDatas();
        }
        for (GlobalSearchKindList *kind : tabs.kinds())
            QVERIFY(waitUntil([&] { return settled(*kind); }, replyTimeoutMs));
        QVERIFY(waitUntilRequestsEnd());
        QHash<GlobalSearchKindList *, int> rowsBefore;
        for (GlobalSearchKindList *kind : tabs.kinds()) {
            rowsBefore.insert(kind, kind->rowsModel()->rowCount());
            QVERIFY(rowsBefore.value(kind) > 0);
        }
        QVERIFY(m_app.server.clearRequests());

        tabs.search.setGlobalSearchSelector(tab);
        tabs.search.setSearchText(QStringLiteral("teamwork"));
        tabs.rules.submit();
        GlobalSearchKindList *searched = tabs.kind(tab);
        // At once: the text everywhere, the results shown, the searched tab from its start.
        for (GlobalSearchKindList *kind : tabs.kinds())
            QCOMPARE(kind->searchText(), QStringLiteral("teamwork"));
        QVERIFY(tabs.search.showResultView());
        if (tab == GlobalSearchSelector::all) {
            QCOMPARE(tabs.search.viewStateCase(), ViewStateCase::loading);
            QVERIFY(tabs.search.isLoading());
        } else {
            QCOMPARE(searched->rowsModel()->rowCount(), 0);
            QVERIFY(searched->isLoading());
            QVERIFY(!tabs.search.isLoading());
        }

        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(requestedRoutes(), QStringList{routeOf(tab)});
        const QUrlQuery sent(m_app.server.requestsTo(routeOf(tab)).first().query);
        QCOMPARE(sent.queryItemValue(QStringLiteral("search")), QStringLiteral("teamwork"));
        QCOMPARE(sent.queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
        if (tab == GlobalSearchSelector::all)
            QTRY_COMPARE(tabs.search.viewStateCase(), ViewStateCase::success);
        else
            QVERIFY(waitUntil([&] { return settled(*searched) && searched->hasRows(); }, replyTimeoutMs));
        for (GlobalSearchKindList *kind : tabs.kinds())
            if (kind != searched)
                QCOMPARE(kind->rowsModel()->rowCount(), rowsBefore.value(kind));
    }

    // Each submit asks at once; the reply to a superseded one is dropped by the kind's own check.
    void aSecondSubmitSupersedesTheFirst()
    {
        SearchTabs tabs(m_store.get());
        tabs.search.setGlobalSearchSelector(GlobalSearchSelector::event);
        DemoFault late = DemoFault::delay(routeOf(GlobalSearchSelector::event), 1000);
        late.query = QStringLiteral("search=design");
        QVERIFY(m_app.server.addFault(late));
        tabs.search.setSearchText(QStringLiteral("design"));
        tabs.rules.submit();
        tabs.search.setSearchText(QStringLiteral("teamwork"));
        tabs.rules.submit();
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(m_app.server.requestsTo(routeOf(GlobalSearchSelector::event)).size(), 2);
        QVERIFY(waitUntil([&] { return settled(tabs.events); }, replyTimeoutMs));
        QVERIFY(tabs.events.hasRows());
        for (const EventDatas &event : tabs.events.globalSearchEventData())
            QVERIFY2(!event.name.value_or(QString()).startsWith(QLatin1String("Design review")),
                     qPrintable(event.name.value_or(QString())));
        QCOMPARE(tabs.search.searchHistory(),
                 (QStringList{QStringLiteral("teamwork"), QStringLiteral("design")}));
    }

    // Clear empties the text alone: shown results stay, the suggestion row goes.
    void clearEmptiesOnlyTheText()
    {
        m_store->setValue(StoredKeys::searchHistory(), QStringList{QStringLiteral("design")});
        SearchTabs tabs(m_store.get());
        tabs.search.setGlobalSearchSelector(GlobalSearchSelector::book);
        tabs.rules.edit(QStringLiteral("forklift"));
        tabs.search.setShowResultView(true);
        QStringList steps;
        connect(&tabs.search, &GlobalSearchViewModel::showResultViewChanged, this,
                [&] { steps.append(QStringLiteral("results")); });
        connect(&tabs.search, &GlobalSearchViewModel::searchTextChanged, this,
                [&] { steps.append(QStringLiteral("text")); });
        connect(&tabs.search, &GlobalSearchViewModel::globalSearchSelectorChanged, this,
                [&] { steps.append(QStringLiteral("tab")); });
        tabs.rules.clear();
        QCOMPARE(steps, QStringList{QStringLiteral("text")});
        QCOMPARE(tabs.search.searchText(), QString());
        QVERIFY(tabs.search.showResultView());
        QCOMPARE(tabs.search.globalSearchSelector(), GlobalSearchSelector::book);
        QVERIFY(!tabs.rules.showSuggetion());
        QCOMPARE(tabs.rules.searchContent(), QStringLiteral("forklift"));
        QCOMPARE(tabs.search.searchHistory(), QStringList{QStringLiteral("design")});
        QVERIFY(
            !ZvUserDefault<bool>(false, StoredKeys::disableCourseListReload(), m_store.get()).wrappedValue());
    }

    // Back, in order: the stored flag, the close (while the results still show), the results hidden,
    // the text emptied, the tab back to all; the recent searches stay.
    void backInItsOrder()
    {
        SearchTabs tabs(m_store.get());
        tabs.search.setGlobalSearchSelector(GlobalSearchSelector::event);
        tabs.search.setSearchText(QStringLiteral("forklift"));
        tabs.rules.submit();
        QVERIFY(waitUntilRequestsEnd());
        const QStringList history = tabs.search.searchHistory();
        QStringList steps;
        connect(&tabs.rules, &GlobalSearchBarRules::closeRequested, this, [&] {
            const bool flag = ZvUserDefault<bool>(false, StoredKeys::disableCourseListReload(), m_store.get())
                                  .wrappedValue();
            steps.append(
                QStringLiteral("close, flag %1, results %2")
                    .arg(flag ? QLatin1String("stored") : QLatin1String("not stored"),
                         tabs.search.showResultView() ? QLatin1String("shown") : QLatin1String("hidden")));
        });
        connect(&tabs.search, &GlobalSearchViewModel::showResultViewChanged, this,
                [&] { steps.append(QStringLiteral("results")); });
        connect(&tabs.search, &GlobalSearchViewModel::searchTextChanged, this,
                [&] { steps.append(QStringLiteral("text")); });
        connect(&tabs.search, &GlobalSearchViewModel::globalSearchSelectorChanged, this,
                [&] { steps.append(QStringLiteral("tab")); });
        tabs.rules.back();
        QCOMPARE(steps,
                 (QStringList{QStringLiteral("close, flag stored, results shown"), QStringLiteral("results"),
                              QStringLiteral("text"), QStringLiteral("tab")}));
        QVERIFY(!tabs.search.showResultView());
        QCOMPARE(tabs.search.searchText(), QString());
        QCOMPARE(tabs.search.globalSearchSelector(), GlobalSearchSelector::all);
        QCOMPARE(tabs.search.searchHistory(), history);
        QCOMPARE(storedTexts(m_store->value(StoredKeys::searchHistory())), history);
        QVERIFY(!tabs.rules.showSuggetion());
    }

    // The screen owning the bar may go with the close (its flag pops it): the rest of back still
    // reaches the view model.
    void backOutlivesTheBar()
    {
        GlobalSearchViewModel search(nullptr, m_store.get());
        auto *rules = new GlobalSearchBarRules(nullptr, m_store.get());
        rules->setGlobalSearchViewModel(&search);
        search.setSearchText(QStringLiteral("forklift"));
        search.setShowResultView(true);
        search.setGlobalSearchSelector(GlobalSearchSelector::topics);
        connect(rules, &GlobalSearchBarRules::closeRequested, this, [rules] { delete rules; });
        rules->back();
        QVERIFY(!search.showResultView());
        QCOMPARE(search.searchText(), QString());
        QCOMPARE(search.globalSearchSelector(), GlobalSearchSelector::all);
    }

    void theFocusStep_data()
    {
        QTest::addColumn<bool>("resultsShown");
        QTest::addColumn<int>("resultsOpenAfter");
        QTest::addColumn<bool>("focused");
        QTest::newRow("results shown: the focus is left alone") << true << -1 << false;
        QTest::newRow("no results: focused after half a second") << false << -1 << true;
        QTest::newRow("results opening after 0.2 s: still focused") << false << 200 << true;
    }
    void theFocusStep()
    {
        QFETCH(bool, resultsShown);
        QFETCH(int, resultsOpenAfter);
        QFETCH(bool, focused);
        ManualClock clock;
        SharedOverride<Clock> installed(clock);
        GlobalSearchViewModel search(nullptr, m_store.get());
        search.setShowResultView(resultsShown);
        GlobalSearchBarRules rules(nullptr, m_store.get());
        rules.setGlobalSearchViewModel(&search);
        rules.appear();
        QCOMPARE(clock.pendingTimers(), resultsShown ? 0 : 1);
        if (resultsOpenAfter >= 0) {
            clock.advance(resultsOpenAfter);
            search.setShowResultView(true);
            clock.advance(GlobalSearchBarRules::focusDelayMs - 1 - resultsOpenAfter);
        } else {
            clock.advance(GlobalSearchBarRules::focusDelayMs - 1);
        }
        QVERIFY(!rules.keyboardFocused());
        clock.advance(1);
        QCOMPARE(rules.keyboardFocused(), focused);
    }

    // Two appearances within half a second plan two steps; each runs, and the field ends focused.
    void twoAppearancesRunTwoSteps()
    {
        ManualClock clock;
        SharedOverride<Clock> installed(clock);
        GlobalSearchViewModel search(nullptr, m_store.get());
        GlobalSearchBarRules rules(nullptr, m_store.get());
        rules.setGlobalSearchViewModel(&search);
        rules.appear();
        clock.advance(300);
        rules.appear();
        QCOMPARE(clock.pendingTimers(), 2);
        clock.advance(200);
        QVERIFY(rules.keyboardFocused());
        // The learner moved the keys away; the second step gives them back.
        rules.setKeyboardFocused(false);
        clock.advance(300);
        QVERIFY(rules.keyboardFocused());
        QCOMPARE(clock.pendingTimers(), 0);
    }

    // A bar that goes takes its pending step with it.
    void aBarThatGoesTakesItsStep()
    {
        ManualClock clock;
        SharedOverride<Clock> installed(clock);
        GlobalSearchViewModel search(nullptr, m_store.get());
        auto rules = std::make_unique<GlobalSearchBarRules>(nullptr, m_store.get());
        rules->setGlobalSearchViewModel(&search);
        rules->appear();
        QCOMPARE(clock.pendingTimers(), 1);
        rules.reset();
        clock.advance(GlobalSearchBarRules::focusDelayMs);
        QCOMPARE(clock.pendingTimers(), 0);
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_GlobalSearchBarRules)
#include "tst_GlobalSearchBarRules.moc"
