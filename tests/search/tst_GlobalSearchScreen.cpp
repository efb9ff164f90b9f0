// The global search screen's rules and its real QML offscreen: the searched words in bold, the recent
// searches offered for a typed text, the links copy link makes for each kind, the assign sheets by the
// kind flags, a recent search or the suggestion run without a request, the capture guard's tabs, the
// report toast a second after a report went through (on a clock the test moves); the screen before a
// search (recent rows, the suggestion), with results (the strip, the tab's page) and its keys.

#include "../browse/StripRevealChecks.h"
#include "../shell/ShellScene.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "app/MainViewModel.h"
#include "assign/AssignScreens.h"
#include "base/Auth.h"
#include "base/Clock.h"
#include "base/LocalizationManager.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "base/User.h"
#include "browse/CategoryStripLook.h"
#include "browse/GlobalSearchCategorySelector.h"
#include "search/GlobalSearchKindViewModels.h"
#include "search/GlobalSearchMainModel.h"
#include "search/TextUtility.h"
#include "shell/CopyLinkAction.h"
#include "snippet/SnippetReviewVM.h"
#include "state/AppState.h"
#include "topic/TopicOptionState.h"

#include <QAccessible>
#include <QPointer>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

using Ranges = QList<QPair<int, int>>;
using OfferedPermissions = std::optional<QStringList>;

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

    // The screen with the root's search view model and the app's main view model, over the window.
    static QQuickItem *showScreen(ShellScene &scene, GlobalSearchViewModel &search, MainViewModel &main)
    {
        QQuickItem *screen =
            scene.show(QStringLiteral("GlobalSearchMainView"),
                       {{QStringLiteral("globalSearchViewModel"), QVariant::fromValue(&search)},
                        {QStringLiteral("mainViewModel"), QVariant::fromValue(&main)}});
        if (screen)
            screen->setHeight(scene.window().height());
        return screen;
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

    // The view model offers the matches for its own text and history, folded once per change of the
    // history: a new search and a new text both show at once.
    void theOfferedRecentSearchesFollowTheTextAndTheHistory()
    {
        SettingsStore::standard().setValue(
            StoredKeys::searchHistory(),
            QStringList{QStringLiteral("Leadership"), QStringLiteral("Onboarding")});
        GlobalSearchViewModel search;
        QCOMPARE(search.recentSearches(), (QStringList{"Leadership", "Onboarding"}));
        QSignalSpy offered(&search, &GlobalSearchViewModel::recentSearchesChanged);
        search.setSearchText(QStringLiteral("SHIP"));
        QCOMPARE(search.recentSearches(), QStringList{"Leadership"});
        search.addToSearchHistory(QStringLiteral("Shipping lanes"), false);
        QCOMPARE(search.recentSearches(), (QStringList{"Shipping lanes", "Leadership"}));
        search.setSearchText(QStringLiteral("zebra"));
        QCOMPARE(search.recentSearches(), QStringList());
        QCOMPARE(offered.count(), 3);
        // The same text again changes nothing.
        search.setSearchText(QStringLiteral("zebra"));
        QCOMPARE(offered.count(), 3);
        SettingsStore::standard().remove(StoredKeys::searchHistory());
    }

    // The search screen's strip offers every tab, in order, whatever the learner's permission list and
    // the app's language: no translated title narrows it (the English "Courses" included).
    void theTabsOffered_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<OfferedPermissions>("permissions");
        const OfferedPermissions lacking(
            QStringList{QStringLiteral("browse_courses_all"), QStringLiteral("view_snippets")});
        const OfferedPermissions granted(QStringList{QStringLiteral("browse_events")});
        for (const auto &[name, language] :
             {std::pair{"English", SelectedLanguage::english},
              std::pair{"Spanish", SelectedLanguage::spanish}, std::pair{"Hindi", SelectedLanguage::hindi}}) {
            QTest::addRow("%s, lacking browse_events", name) << int(language) << true << lacking;
            QTest::addRow("%s, an empty list", name)
                << int(language) << true << OfferedPermissions(QStringList());
            QTest::addRow("%s, granted browse_events", name) << int(language) << true << granted;
            QTest::addRow("%s, no list", name) << int(language) << true << OfferedPermissions();
            QTest::addRow("%s, nobody signed in", name) << int(language) << false << OfferedPermissions();
        }
    }
    void theTabsOffered()
    {
        QFETCH(int, language);
        QFETCH(bool, signedIn);
        QFETCH(OfferedPermissions, permissions);
        LocalizationManager::shared().setLanguage(SelectedLanguage(language));
        if (signedIn) {
            User user;
            user.firstName = QStringLiteral("Mei");
            user.permissions = permissions;
            Auth::setUser(user);
        } else {
            Auth::setUser(std::nullopt);
        }
        GlobalSearchCategorySelector strip;
        QStringList every;
        QStringList titles;
        for (const GlobalSearchSelector::Case tab : GlobalSearchSelector::allCases()) {
            every.append(GlobalSearchSelector::rawValue(tab));
            titles.append(GlobalSearchSelector::title(tab));
        }
        QCOMPARE(strip.offered(), every);
        QStringList shown;
        for (const auto &entry : strip.categories()->entries())
            shown.append(entry.title);
        QCOMPARE(shown, titles);
        Auth::setUser(std::nullopt);
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }

    // Where a scrolling strip stands to show a title: unchanged when the title is in view, else moved
    // as little as brings it in with the row's padding beside it, never past either end of the row.
    void theStripRevealsATitle_data()
    {
        QTest::addColumn<qreal>("contentX");
        QTest::addColumn<qreal>("left");
        QTest::addColumn<qreal>("right");
        QTest::addColumn<qreal>("revealed");
        // A 390-point strip over a 700-point row; the global search row's padding is 16.
        QTest::newRow("in view") << 0.0 << 100.0 << 180.0 << 0.0;
        QTest::newRow("past the right edge") << 0.0 << 330.0 << 420.0 << 46.0;
        QTest::newRow("past the left edge") << 200.0 << 150.0 << 240.0 << 134.0;
        QTest::newRow("the first title") << 200.0 << 16.0 << 60.0 << 0.0;
        QTest::newRow("the last title, kept within the row") << 0.0 << 620.0 << 690.0 << 310.0;
    }
    void theStripRevealsATitle()
    {
        QFETCH(qreal, contentX);
        QFETCH(qreal, left);
        QFETCH(qreal, right);
        QFETCH(qreal, revealed);
        CategoryStripLook look;
        look.setMember(CategoryStripLook::GlobalSearch);
        QVERIFY(look.revealsSelection());
        QCOMPARE(look.revealedX(contentX, 390, 700, left, right), revealed);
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
        using Sheet = AssignScreens::Sheet;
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
        using Sheet = AssignScreens::Sheet;
        QFETCH(bool, isSnippet);
        QFETCH(bool, isEvent);
        QFETCH(bool, isCourse);
        QFETCH(QList<Sheet>, sheets);
        QFETCH(bool, closes);
        QCOMPARE(AssignScreens::sheetsAsked(isSnippet, isEvent, isCourse), sheets);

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
        // The tab's page loads as it comes: its request goes to a closed local port.
        AppState::shared().setBaseURL(QStringLiteral("127.0.0.1"));
        AppState::shared().setApiPort(9);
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
        QVERIFY(find("globalSearchCourseMainView") && find("globalSearchCourseMainView")->isVisible());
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

    // A drag over the screen of 10 points or more hides the keyboard (the field lets the keys go); a
    // shorter one, or a tap, leaves it.
    void aDragOfTenPointsHidesTheKeyboard_data()
    {
        QTest::addColumn<bool>("onARow");
        QTest::addColumn<QPoint>("step");
        QTest::addColumn<int>("steps");
        QTest::addColumn<bool>("hides");
        QTest::newRow("a tap") << false << QPoint(0, 0) << 0 << false;
        QTest::newRow("6 points up") << false << QPoint(0, -1) << 6 << false;
        QTest::newRow("14 points up") << false << QPoint(0, -1) << 14 << true;
        QTest::newRow("14 points sideways") << false << QPoint(1, 0) << 14 << true;
        QTest::newRow("40 points down") << false << QPoint(0, 2) << 20 << true;
        QTest::newRow("14 points up from a recent search") << true << QPoint(0, -1) << 14 << true;
    }
    void aDragOfTenPointsHidesTheKeyboard()
    {
        QFETCH(bool, onARow);
        QFETCH(QPoint, step);
        QFETCH(int, steps);
        QFETCH(bool, hides);
        SettingsStore::standard().remove(StoredKeys::searchHistory());
        MainViewModel main;
        GlobalSearchViewModel search;
        search.addToSearchHistory(QStringLiteral("Leadership"), false);
        ShellScene scene;
        QVERIFY(showScreen(scene, search, main));
        scene.window().requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&scene.window()));
        QQuickItem *field = scene.find(QStringLiteral("globalSearchTextField"));
        field->forceActiveFocus(Qt::MouseFocusReason);
        QVERIFY(field->hasActiveFocus());
        // On the recent search, or an empty place below it.
        QQuickItem *row = scene.find(QStringLiteral("recentSearch0"));
        QVERIFY(row);
        QPoint at = onARow ? row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint()
                           : QPoint(200, 600);
        QTest::mousePress(&scene.window(), Qt::LeftButton, {}, at);
        for (int i = 0; i < steps; ++i) {
            at += step;
            QTest::mouseMove(&scene.window(), at, 5);
        }
        QTest::mouseRelease(&scene.window(), Qt::LeftButton, {}, at, 5);
        QCOMPARE(!field->hasActiveFocus(), hides);
        // A drag that started on a recent search does not run it.
        if (onARow && hides)
            QVERIFY(!search.showResultView());
    }

    // The strip scrolls to show the selected tab, whether Right, a tap or the view model chose it;
    // the last tab (snippet) stands past the edge of a phone's width in every language.
    void theStripShowsTheSelectedTab_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << int(SelectedLanguage::english);
        QTest::newRow("Spanish") << int(SelectedLanguage::spanish);
        QTest::newRow("Hindi") << int(SelectedLanguage::hindi);
    }
    void theStripShowsTheSelectedTab()
    {
        QFETCH(int, language);
        LocalizationManager::shared().setLanguage(SelectedLanguage(language));
        const auto english =
            qScopeGuard([] { LocalizationManager::shared().setLanguage(SelectedLanguage::english); });
        MainViewModel main;
        GlobalSearchViewModel search;
        search.setSearchText(QStringLiteral("dock"));
        search.setShowResultView(true);
        ShellScene scene;
        QQuickItem *screen = showScreen(scene, search, main);
        QVERIFY(screen);
        // The topics page asks for its page as the keys pass it: no topics.
        screen->property("model").value<GlobalSearchMainModel *>()->globalSearchTopicsVM()->setPageSource(
            [](bool, int, GlobalSearchTopicsViewModel::PageReply reply) {
                reply(Result<GlobalSearchTopicsPage, ServiceError>::success(GlobalSearchTopicsPage{}), 200);
            });
        scene.window().requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&scene.window()));
        QQuickItem *strip = scene.find(QStringLiteral("globalSearchCategorySelector"));
        const auto tabs = GlobalSearchSelector::allCases();
        // The all page's view-all buttons write the tab from outside the strip.
        StripRevealChecks::checkTheStripRevealsItsSelection(
            scene.window(), strip, int(tabs.size()),
            [&] { return int(tabs.indexOf(search.globalSearchSelector())); },
            [&](int index) { search.setGlobalSearchSelector(tabs.at(index)); });
    }

    // With results shown, the keys follow the screen top to bottom: back, the search field, its clear
    // button, the strip of result kinds, then the chosen tab's cards from the top (each card, then
    // its options button; on the all tab section by section, its view-all button last), each stop in
    // sight with its focus ring; Shift+Tab comes back the same way.
    void tabFollowsTheScreenTopToBottom_data()
    {
        QTest::addColumn<bool>("allTab");
        QTest::addColumn<QString>("cardPrefix");
        QTest::newRow("course tab") << false << "globalSearchCourseCard";
        QTest::newRow("all tab") << true << "globalSearchAll";
    }
    void tabFollowsTheScreenTopToBottom()
    {
        QFETCH(bool, allTab);
        QFETCH(QString, cardPrefix);
        MainViewModel main;
        GlobalSearchViewModel search;
        search.setSearchText(QStringLiteral("forklift"));
        search.setGlobalSearchSelector(allTab ? GlobalSearchSelector::all : GlobalSearchSelector::course);
        ShellScene scene;
        QQuickItem *screen =
            scene.show(QStringLiteral("GlobalSearchMainView"),
                       {{QStringLiteral("globalSearchViewModel"), QVariant::fromValue(&search)},
                        {QStringLiteral("mainViewModel"), QVariant::fromValue(&main)},
                        {QStringLiteral("loadsOnAppearing"), false}});
        QVERIFY(screen);
        screen->setHeight(scene.window().height());
        const auto courses = [](int count) {
            QList<CourseDatas> rows;
            for (int i = 0; i < count; ++i) {
                CourseDatas row;
                row.id = 99700 + i;
                row.name = QStringLiteral("Forklift drill %1").arg(i + 1);
                row.description = QStringLiteral("A short forklift drill, step by step, in the yard.");
                rows.append(row);
            }
            return rows;
        };
        auto *model = screen->property("model").value<GlobalSearchMainModel *>();
        model->globalSearchCourseVM()->setPageSource(
            [courses](bool, int page, GlobalSearchCourseViewModel::PageReply reply) {
                if (page > 1)
                    return;
                GlobalSearchCourseKind::Page sent;
                sent.data = courses(8);
                sent.total = 8;
                sent.perPage = 16;
                sent.lastPage = 1;
                reply(Result<GlobalSearchCourseKind::Page, ServiceError>::success(sent), 200);
            });
        // The results show; the course tab asks for its first page as it appears, the all tab shows
        // the reply handed to it: three sections of three cards with their view-all buttons.
        search.setShowResultView(true);
        if (allTab) {
            GlobalSearchResult reply;
            reply.course = courses(4);
            QList<EventDatas> events;
            QList<LPDatas> paths;
            QList<BookDatas> books;
            for (int i = 0; i < 4; ++i) {
                EventDatas event;
                event.id = 99710 + i;
                event.name = QStringLiteral("Forklift day %1").arg(i + 1);
                events.append(event);
                LPDatas path;
                path.id = 99720 + i;
                path.name = QStringLiteral("Forklift path %1").arg(i + 1);
                paths.append(path);
                BookDatas book;
                book.id = 99730 + i;
                book.name = QStringLiteral("Forklift book %1").arg(i + 1);
                books.append(book);
            }
            reply.event = events;
            reply.learningPath = paths;
            reply.book = books;
            reply.topics = QList<TopicData>();
            search.handleResult(reply);
        }
        scene.window().requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&scene.window()));
        QQuickItem *firstCard = nullptr;
        QTRY_VERIFY((firstCard = scene.find(allTab ? QStringLiteral("globalSearchAllEventCard0")
                                                   : QStringLiteral("globalSearchCourseCard0"))) != nullptr);
        QQuickItem *back = scene.find(QStringLiteral("globalSearchBackButton"));
        QQuickItem *field = scene.find(QStringLiteral("globalSearchTextField"));
        QQuickWindow &window = scene.window();
        QQuickItem *header = scene.find(QStringLiteral("globalSearchHeader"));
        const auto within = [&](QQuickItem *item, QQuickItem *ancestor) {
            for (QQuickItem *at = item; at; at = at->parentItem())
                if (at == ancestor)
                    return true;
            return false;
        };
        // The stop's name (a card's part by its card's name).
        const auto stop = [&] {
            QQuickItem *at = window.activeFocusItem();
            QString name = at ? at->objectName() : QStringLiteral("<none>");
            for (QQuickItem *up = at ? at->parentItem() : nullptr; up; up = up->parentItem())
                if (up->objectName().startsWith(cardPrefix) &&
                    up->objectName().contains(QLatin1String("Card")))
                    return up->objectName() + QLatin1Char('/') + name;
            return name;
        };
        // In the window, and a stop below the header not under it.
        const auto inSight = [&](QQuickItem *item) {
            const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            const double top =
                within(item, header) ? 0 : header->mapToScene(QPointF(0, header->height())).y();
            return box.top() >= top - 0.5 && box.bottom() <= window.height() + 0.5 && box.left() >= -0.5 &&
                   box.right() <= 390.5;
        };
        back->forceActiveFocus(Qt::TabFocusReason);
        QStringList reached{stop()};
        QPointer<QQuickItem> lastStop;
        for (int press = 0; press < 80; ++press) {
            QTest::keyClick(&window, Qt::Key_Tab);
            QQuickItem *focused = window.activeFocusItem();
            QVERIFY(focused);
            // Past the last card the keys go round to the screen's first stop.
            if (focused == back || !within(focused, screen))
                break;
            reached.append(stop());
            lastStop = focused;
            if (focused != field)
                QVERIFY2(ShellScene::ringShown(focused), qPrintable(reached.join(QLatin1Char(','))));
            QTRY_VERIFY2(inSight(focused), qPrintable(reached.join(QLatin1Char(','))));
        }
        QCOMPARE(reached.mid(0, 4), (QStringList{QStringLiteral("globalSearchBackButton"),
                                                 QStringLiteral("globalSearchTextField"),
                                                 QStringLiteral("globalSearchClearButton"),
                                                 QStringLiteral("globalSearchCategorySelector")}));
        // Then the cards top to bottom, every one of them.
        QStringList expected;
        if (allTab) {
            for (const char *kind : {"Event", "Course", "LearningPath", "Book"}) {
                for (int i = 0; i < 3; ++i) {
                    const QString card =
                        QStringLiteral("globalSearchAll%1Card%2").arg(QLatin1String(kind)).arg(i);
                    expected << card << card + QStringLiteral("/optionsButton");
                }
                const QString section = QString::fromLatin1(kind) == QLatin1String("LearningPath")
                                            ? QStringLiteral("learningPath")
                                        : QString::fromLatin1(kind) == QLatin1String("Book")
                                            ? QStringLiteral("books")
                                            : QString::fromLatin1(kind).toLower();
                expected << QStringLiteral("viewAll:") + section;
            }
        } else {
            for (int i = 0; i < 8; ++i) {
                const QString card = QStringLiteral("globalSearchCourseCard%1").arg(i);
                expected << card << card + QStringLiteral("/optionsButton");
            }
        }
        QCOMPARE(reached.mid(4, expected.size()), expected);
        // Shift+Tab from the last card comes back the same way.
        QVERIFY(lastStop);
        lastStop->forceActiveFocus(Qt::TabFocusReason);
        QStringList backwards{stop()};
        for (int press = 0; press < 80 && window.activeFocusItem() != back; ++press) {
            QTest::keyClick(&window, Qt::Key_Backtab);
            backwards.append(stop());
            QTRY_VERIFY2(inSight(window.activeFocusItem()), qPrintable(backwards.join(QLatin1Char(','))));
        }
        std::reverse(backwards.begin(), backwards.end());
        QCOMPARE(backwards, reached);
    }

    // A screen made while the snippet tab is already chosen shows it at once.
    void aNewScreenShowsTheChosenTab()
    {
        MainViewModel main;
        GlobalSearchViewModel search;
        search.setGlobalSearchSelector(GlobalSearchSelector::snippet);
        search.setShowResultView(true);
        ShellScene scene;
        QVERIFY(showScreen(scene, search, main));
        QQuickItem *strip = scene.find(QStringLiteral("globalSearchCategorySelector"));
        QQuickItem *scroller = ShellScene::find(strip, QStringLiteral("stripScroller"));
        QQuickItem *tab = ShellScene::find(strip, QStringLiteral("tab6"));
        QTRY_VERIFY(tab->mapRectToItem(scroller, QRectF(0, 0, tab->width(), 1)).right() <= scroller->width());
        QVERIFY(scroller->property("contentX").toReal() > 0);
    }
};

VELMORA_TEST_MAIN(tst_GlobalSearchScreen)
#include "tst_GlobalSearchScreen.moc"
