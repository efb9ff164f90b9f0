// The global search screen's rules and its real QML offscreen: the searched words in bold, the recent
// searches offered for a typed text, the links copy link makes for each kind, the assign sheets by the
// kind flags, a recent search or the suggestion run without a request, the capture guard's tabs, the
// report toast a second after a report went through (on a clock the test moves); the screen before a
// search (recent rows, the suggestion), with results (the strip, the tab's page) and its keys.

#include "../shell/ShellScene.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "app/MainViewModel.h"
#include "base/Clock.h"
#include "base/LocalizationManager.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "search/GlobalSearchMainModel.h"
#include "search/TextUtility.h"
#include "shell/CopyLinkAction.h"
#include "snippet/SnippetReviewVM.h"
#include "topic/TopicOptionState.h"

#include <QAccessible>
#include <QQuickItem>
#include <QtTest>

#include <memory>

using Ranges = QList<QPair<int, int>>;

class tst_GlobalSearchScreen : public QObject {
    Q_OBJECT

    ManualClock m_clock;

    static Ranges pairs(const QList<TextUtility::BoldRange> &ranges)
    {
        Ranges result;
        for (const TextUtility::BoldRange &range : ranges)
            result.append({int(range.start), int(range.length)});
        return result;
    }
    static QString nameOf(QQuickItem *item)
    {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
        return accessible ? accessible->text(QAccessible::Name) : QString();
    }

    // The screen with the root's search view model and the app's main view model.
    static QQuickItem *showScreen(ShellScene &scene, GlobalSearchViewModel &search, MainViewModel &main)
    {
        return scene.show(QStringLiteral("GlobalSearchMainView"),
                          {{QStringLiteral("globalSearchViewModel"), QVariant::fromValue(&search)},
                           {QStringLiteral("mainViewModel"), QVariant::fromValue(&main)}});
    }

private slots:
    void initTestCase()
    {
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        m_clock.setNow(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        Clock::setShared(&m_clock);
    }
    void cleanupTestCase() { Clock::setShared(nullptr); }

    void boldRanges_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("search");
        QTest::addColumn<Ranges>("ranges");
        QTest::newRow("empty search") << "Forklift safety"
                                      << "" << Ranges{};
        QTest::newRow("spaces only") << "Forklift safety"
                                     << "   " << Ranges{};
        QTest::newRow("plain word") << "Forklift safety"
                                    << "safety" << Ranges{{9, 6}};
        QTest::newRow("two words") << "Forklift safety basics"
                                   << "basics forklift" << Ranges{{16, 6}, {0, 8}};
        QTest::newRow("repeated") << "art of the start"
                                  << "art" << Ranges{{0, 3}, {13, 3}};
        QTest::newRow("overlapping once") << "aaa"
                                          << "aa" << Ranges{{0, 2}};
        QTest::newRow("mixed case") << "Data PRIVACY"
                                    << "privacy data" << Ranges{{5, 7}, {0, 4}};
        QTest::newRow("punctuation typed with the word") << "Safety first, always"
                                                         << "first," << Ranges{{7, 6}};
        QTest::newRow("punctuation not in the sentence") << "Safety first always"
                                                         << "first," << Ranges{};
        QTest::newRow("double space gives an empty word") << "fire drill"
                                                          << "fire  drill" << Ranges{{0, 4}, {5, 5}};
        QTest::newRow("emoji before the match")
            << QString::fromUtf8("🚒 fire 🚒 fire") << "fire" << Ranges{{3, 4}, {11, 4}};
        QTest::newRow("dotted capital I")
            << QString::fromUtf8("İstanbul office, İzmir") << QString::fromUtf8("i̇zmir") << Ranges{};
        QTest::newRow("dotted capital I searched as written")
            << QString::fromUtf8("İstanbul office, İzmir") << QString::fromUtf8("İzmir") << Ranges{{17, 5}};
        QTest::newRow("word longer than the sentence") << "fire"
                                                       << "fireman" << Ranges{};
    }
    void boldRanges()
    {
        QFETCH(QString, sentence);
        QFETCH(QString, search);
        QFETCH(Ranges, ranges);
        const QList<TextUtility::BoldRange> found = TextUtility::makeBoldText(sentence, search);
        QCOMPARE(pairs(found), ranges);
        for (const TextUtility::BoldRange &range : found)
            QVERIFY(range.start >= 0 && range.start + range.length <= sentence.size());
    }

    void boldMarkupEscapesAndSizes_data()
    {
        QTest::addColumn<bool>("fromTitle");
        QTest::addColumn<QString>("size");
        QTest::newRow("title") << true << "18pt";
        QTest::newRow("body") << false << "16pt";
    }
    void boldMarkupEscapesAndSizes()
    {
        QFETCH(bool, fromTitle);
        QFETCH(QString, size);
        const QString markup =
            TextUtility::boldMarkup(QStringLiteral("<b>R&D</b> safety"), QStringLiteral("safety"), fromTitle);
        QVERIFY(markup.startsWith(QStringLiteral("&lt;b&gt;R&amp;D&lt;/b&gt; ")));
        QVERIFY(markup.contains(QStringLiteral("font-size:") + size + QStringLiteral("\">safety</span>")));
        QCOMPARE(TextUtility::boldMarkup(QStringLiteral("a <i>"), QString(), fromTitle),
                 QStringLiteral("a &lt;i&gt;"));
    }

    void recentMatches_data()
    {
        QTest::addColumn<QStringList>("history");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown");
        const QStringList three{"Data Privacy", "Onboarding", "Leadership"};
        QTest::newRow("empty text: every entry") << three << "" << three;
        QTest::newRow("case ignored") << three << "DATA" << QStringList{"Data Privacy"};
        QTest::newRow("inside a word") << three << "ship" << QStringList{"Leadership"};
        QTest::newRow("trailing space counts") << QStringList{"Onboard"} << "board " << QStringList{};
        QTest::newRow("nothing matches") << three << "zebra" << QStringList{};
        QTest::newRow("empty history") << QStringList{} << "" << QStringList{};
        QTest::newRow("eight stored: the first five")
            << QStringList{"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8"} << ""
            << QStringList{"a1", "a2", "a3", "a4", "a5"};
        QTest::newRow("seven match: the first five")
            << QStringList{"x fire", "fire 2", "b", "fire 3", "fire 4", "fire 5", "fire 6", "fire 7"}
            << "fire" << QStringList{"x fire", "fire 2", "fire 3", "fire 4", "fire 5"};
    }
    void recentMatches()
    {
        QFETCH(QStringList, history);
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        QCOMPARE(GlobalSearchViewModel::recentMatches(history, text), shown);
    }

    void copyLinks_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("link");
        const QString site = QStringLiteral("https://learn.fjordline.example");
        QTest::newRow("snippet") << site << "snippet" << site + "/home/learning-snippets/browse?snippet=42";
        QTest::newRow("event") << site << "event" << site + "/home/events/browse?event=42";
        QTest::newRow("course") << site << "course"
                                << site + "/home/courses/course-preview?preview=true&id=42";
        QTest::newRow("learningPath")
            << site << "learningPath"
            << site + "/home/learning-path/browse/learning-path-dashboard?preview=true&id=42";
        QTest::newRow("books") << site << "books"
                               << site + "/home/books/browse/books-preview?preview=true&id=42";
        QTest::newRow("the tab's book: nothing") << site << "book"
                                                 << "";
        QTest::newRow("iltCourse is not a kind here") << site << "iltCourse"
                                                      << "";
        QTest::newRow("no stored base: nothing") << ""
                                                 << "snippet"
                                                 << "";
        QTest::newRow("a base with a port")
            << "https://learn.fjordline.example:8443"
            << "event"
            << "https://learn.fjordline.example:8443/home/events/browse?event=42";
    }
    void copyLinks()
    {
        QFETCH(QString, base);
        QFETCH(QString, type);
        QFETCH(QString, link);
        if (base.isEmpty())
            SettingsStore::standard().remove(StoredKeys::baseUrl());
        else
            SettingsStore::standard().setValue(StoredKeys::baseUrl(), base);
        QCOMPARE(CopyLinkAction::linkFor(42, type, GlobalSearchMainModel::copyLinkKinds()), link);
        SettingsStore::standard().remove(StoredKeys::baseUrl());
    }

    void assignSheets_data()
    {
        using Sheet = GlobalSearchMainModel::AssignSheet;
        QTest::addColumn<bool>("isSnippet");
        QTest::addColumn<bool>("isEvent");
        QTest::addColumn<bool>("isCourse");
        QTest::addColumn<QList<Sheet>>("sheets");
        QTest::addColumn<bool>("closes");
        QTest::newRow("none: the sheet stays") << false << false << false << QList<Sheet>{} << false;
        QTest::newRow("snippet") << true << false << false << QList<Sheet>{Sheet::snippet} << true;
        QTest::newRow("event") << false << true << false << QList<Sheet>{Sheet::event} << true;
        QTest::newRow("course") << false << false << true << QList<Sheet>{Sheet::course} << true;
        QTest::newRow("snippet and course, snippet first")
            << true << false << true << QList<Sheet>{Sheet::snippet, Sheet::course} << true;
        QTest::newRow("all three in order")
            << true << true << true << QList<Sheet>{Sheet::snippet, Sheet::event, Sheet::course} << true;
    }
    void assignSheets()
    {
        using Sheet = GlobalSearchMainModel::AssignSheet;
        QFETCH(bool, isSnippet);
        QFETCH(bool, isEvent);
        QFETCH(bool, isCourse);
        QFETCH(QList<Sheet>, sheets);
        QFETCH(bool, closes);
        QCOMPARE(GlobalSearchMainModel::assignSheets(isSnippet, isEvent, isCourse), sheets);

        MainViewModel main;
        GlobalSearchMainModel model;
        model.setMainViewModel(&main);
        TopicOptionState &options = *model.optionState();
        options.setIsSnippet(isSnippet);
        options.setIsEvent(isEvent);
        options.setIsCourse(isCourse);
        options.setShowOptions(true);
        main.setShowOptions(true);
        model.assignTodoTapped();
        QCOMPARE(options.showAssignSnippetView(), sheets.contains(Sheet::snippet));
        QCOMPARE(options.showAssignEventView(), sheets.contains(Sheet::event));
        QCOMPARE(options.showAssignCourseView(), sheets.contains(Sheet::course));
        QCOMPARE(options.showOptions(), !closes);
        QCOMPARE(main.showOptions(), !closes);
    }

    // A recent search or the suggestion: the text into the seven view models, the results shown, the
    // history in memory at its five, and nothing sent.
    void aRunSearchSetsEveryTextAndSendsNothing()
    {
        SettingsStore::standard().remove(StoredKeys::searchHistory());
        GlobalSearchViewModel search;
        for (const char *each : {"e1", "e2", "e3", "e4", "e5"})
            search.addToSearchHistory(QString::fromLatin1(each), false);
        GlobalSearchMainModel model;
        model.setGlobalSearchViewModel(&search);
        model.runSearch(QStringLiteral("fire  "));
        QCOMPARE(search.searchText(), QStringLiteral("fire  "));
        for (GlobalSearchKindList *kind : QList<GlobalSearchKindList *>{
                 model.globalSearchSnippetVM(), model.globalSearchCourseVM(), model.globalSearchLPVM(),
                 model.globalSearchBookVM(), model.globalSearchTopicsVM(), model.globalSearchEventVM()}) {
            QCOMPARE(kind->searchText(), QStringLiteral("fire  "));
            QVERIFY(!kind->isLoading());
        }
        QVERIFY(search.showResultView());
        QCOMPARE(search.searchHistory(), (QStringList{"fire  ", "e5", "e4", "e3", "e2"}));
        // A text already there stays where it is.
        model.runSearch(QStringLiteral("e3"));
        QCOMPARE(search.searchHistory(), (QStringList{"fire  ", "e5", "e4", "e3", "e2"}));
        QVERIFY(!SettingsStore::standard().contains(StoredKeys::searchHistory()));
    }

    void theGuardCoversAllAndSnippet_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("guarded");
        for (const GlobalSearchSelector::Case tab : GlobalSearchSelector::allCases())
            QTest::newRow(qPrintable(GlobalSearchSelector::rawValue(tab)))
                << int(tab) << (tab == GlobalSearchSelector::all || tab == GlobalSearchSelector::snippet);
    }
    void theGuardCoversAllAndSnippet()
    {
        QFETCH(int, tab);
        QFETCH(bool, guarded);
        GlobalSearchViewModel search;
        GlobalSearchMainModel model;
        model.setGlobalSearchViewModel(&search);
        search.setGlobalSearchSelector(GlobalSearchSelector::Case(tab));
        QCOMPARE(model.guardedTab(), guarded);
        QCOMPARE(model.selectedTab(), GlobalSearchSelector::rawValue(GlobalSearchSelector::Case(tab)));
        model.setSelectedTab(QStringLiteral("books"));
        QCOMPARE(int(search.globalSearchSelector()), tab);
    }

    // The report toast comes a second after a report went through and goes two seconds later; a
    // refused report brings none; one still waiting when the screen goes never comes.
    void theReportToastFollowsASentReport()
    {
        SnippetReviewVM review;
        auto model = std::make_unique<GlobalSearchMainModel>();
        model->setSnippetReviewViewModel(&review);
        TopicOptionState *options = model->optionState();
        emit review.dismissPage(false);
        m_clock.advance(GlobalSearchMainModel::reportToastDelayMs);
        QVERIFY(!options->showReportToast());
        emit review.dismissPage(true);
        m_clock.advance(GlobalSearchMainModel::reportToastDelayMs - 1);
        QVERIFY(!options->showReportToast());
        m_clock.advance(1);
        QVERIFY(options->showReportToast());
        m_clock.advance(GlobalSearchMainModel::toastShownMs);
        QVERIFY(!options->showReportToast());
        emit review.dismissPage(true);
        model.reset();
        m_clock.advance(GlobalSearchMainModel::reportToastDelayMs);
    }

    void theReportRowOpensTheReportSheet()
    {
        MainViewModel main;
        GlobalSearchMainModel model;
        model.setMainViewModel(&main);
        model.optionState()->setShowOptions(true);
        main.setShowOptions(true);
        model.reportTapped();
        QVERIFY(model.optionState()->showReport());
        QVERIFY(!model.optionState()->showOptions());
        QVERIFY(!main.showOptions());
    }

    // The screen before a search: the recent rows for the typed text under their heading, and the
    // suggestion; a row's Enter shows the strip and the tab's page in their place.
    void theScreenBeforeAndAfterASearch()
    {
        SettingsStore::standard().remove(StoredKeys::searchHistory());
        MainViewModel main;
        GlobalSearchViewModel search;
        for (const char *each : {"Leadership", "Onboarding", "Data Privacy"})
            search.addToSearchHistory(QString::fromLatin1(each), false);
        search.setGlobalSearchSelector(GlobalSearchSelector::course);
        ShellScene scene;
        QQuickItem *screen = showScreen(scene, search, main);
        QVERIFY(screen);
        // The result tabs that come on screen here ask for their pages, which nobody answers.
        auto *model = screen->property("model").value<GlobalSearchMainModel *>();
        model->globalSearchCourseVM()->setPageSource(
            [](bool, int, GlobalSearchCourseViewModel::PageReply) {});
        model->globalSearchLPVM()->setPageSource([](bool, int, GlobalSearchLPViewModel::PageReply) {});
        QVERIFY(QTest::qWaitForWindowExposed(&scene.window()));
        const auto find = [&](const char *name) { return scene.find(QString::fromLatin1(name)); };
        QVERIFY(find("recentSearchHeading") && find("recentSearchHeading")->isVisible());
        QVERIFY(find("recentSearch0") && find("recentSearch2"));
        QVERIFY(!find("globalSearchSuggestion")->isVisible());
        QVERIFY(!find("globalSearchCategorySelector")->isVisible());

        search.setSearchText(QStringLiteral("data"));
        QTRY_VERIFY(find("globalSearchSuggestion")->isVisible());
        QCOMPARE(find("globalSearchSuggestionText")->property("text").toString(),
                 QStringLiteral("Search for \"data\""));
        QVERIFY(find("recentSearch0") && !find("recentSearch1"));
        QCOMPARE(nameOf(find("recentSearch0")), QStringLiteral("Search again for Data Privacy"));

        scene.window().requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&scene.window()));
        find("recentSearch0")->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&scene.window(), Qt::Key_Return);
        QVERIFY(search.showResultView());
        QCOMPARE(search.searchText(), QStringLiteral("Data Privacy"));
        QTRY_VERIFY(find("globalSearchCategorySelector")->isVisible());
        QVERIFY(!find("globalSearchSuggestion")->isVisible());
        // The course tab's page in its place, asking for its first page (held here: nothing leaves).
        QVERIFY(find("globalSearchCourseMainView")->isVisible());
        QVERIFY(!find("globalSearchEmptyPage")->isVisible());
        // Right moves to the next tab.
        find("globalSearchCategorySelector")->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&scene.window(), Qt::Key_Right);
        QCOMPARE(search.globalSearchSelector(), GlobalSearchSelector::learningPath);
        // Escape goes back: the results, the text and the tab go with the presenting flag.
        main.setIsGlobalSearchShown(true);
        QTest::keyClick(&scene.window(), Qt::Key_Escape);
        QVERIFY(!main.isGlobalSearchShown());
        QVERIFY(!search.showResultView());
        QCOMPARE(search.searchText(), QString());
        QCOMPARE(search.globalSearchSelector(), GlobalSearchSelector::all);
    }

    // The option sheet shows while the screen's flag or the app's is set.
    void theOptionSheetFollowsEitherFlag()
    {
        MainViewModel main;
        GlobalSearchViewModel search;
        ShellScene scene;
        QQuickItem *screen = showScreen(scene, search, main);
        QVERIFY(screen);
        auto *model = screen->property("model").value<GlobalSearchMainModel *>();
        QVERIFY(model);
        const auto panel = [&] { return scene.find(QStringLiteral("globalSearchOptionPanel")); };
        QVERIFY(!panel()->property("active").toBool());
        main.setShowOptions(true);
        QTRY_VERIFY(panel()->property("active").toBool());
        main.setShowOptions(false);
        model->optionState()->setShowOptions(true);
        QTRY_VERIFY(panel()->property("active").toBool());
    }
};

VELMORA_TEST_MAIN(tst_GlobalSearchScreen)
#include "tst_GlobalSearchScreen.moc"
