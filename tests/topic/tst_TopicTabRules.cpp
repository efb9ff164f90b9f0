// The topic page's kind tabs and summary tab as one controller: the per-kind table, the order of a
// tab's appearance and of its reload on recording doubles, the saved selections each tab removes and
// keeps on a real store, the view by state, the badge by count, the badge from the saved selection,
// and the summary tab's appearance and the page's header writes from its summary.

#include "EventWait.h"
#include "TestHttpsServer.h"
#include "TestMain.h"

#include "api/ApiEndpoint.h"
#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "base/MemorySecureStore.h"
#include "base/SettingsStore.h"
#include "base/ZvUserDefault.h"
#include "filter/FilterKeys.h"
#include "kit/Console.h"
#include "state/AppState.h"
#include "topic/TopicLandingMainContentModel.h"
#include "topic/TopicLandingViewModels.h"
#include "topic/TopicTab.h"

#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

using namespace TopicTabRules;
using K = FilterKeys;

namespace {

// Writes down every step of a tab's load as "name" or "name=value", in order.
class RecordingSteps final : public TabSteps {
public:
    QStringList recorded;
    bool flag = false;
    int saved = 0;

    bool storedFlag(const QString &key) override
    {
        recorded.append(QStringLiteral("flag=") + key);
        return flag;
    }
    void setIsfilter(bool filter) override { recorded.append(QStringLiteral("isfilter=%1").arg(filter)); }
    void setFromMainView(bool fromMainView) override
    {
        recorded.append(QStringLiteral("fromMainView=%1").arg(fromMainView));
    }
    int savedCount(const TabEntry &) override { return saved; }
    void setFilterCount(int count) override { recorded.append(QStringLiteral("count=%1").arg(count)); }
    void setTagName(const QString &tagName) override
    {
        recorded.append(QStringLiteral("tagName=") + tagName);
    }
    void refreshStraight() override { recorded.append(QStringLiteral("refreshStraight")); }
    void removeKey(const QString &key) override { recorded.append(QStringLiteral("remove=") + key); }
};

class RecordingSummary final : public SummarySteps {
public:
    QStringList recorded;
    void setTagName(const QString &tagName) override
    {
        recorded.append(QStringLiteral("tagName=") + tagName);
    }
    void retry() override { recorded.append(QStringLiteral("retry")); }
    void removeKey(const QString &key) override { recorded.append(QStringLiteral("remove=") + key); }
};

QStringList removals(const QStringList &keys)
{
    QStringList removed;
    for (const QString &key : keys)
        removed.append(QStringLiteral("remove=") + key);
    return removed;
}

QStringList flagKeys()
{
    return {K::isTopicLandingCourseFilterApplied(), K::isTopicLandingLearningPathFilterApplied(),
            K::isTopicLandingEventFilterApplied(), K::isTopicLandingBookFilterApplied(),
            K::isTopicsLandingSnippetFilterApplied()};
}

// Every saved topic-page selection, and every applied flag true.
void storeEverySelection(SettingsStore &store)
{
    for (const QString &key : K::topicLandingFilterKeys())
        store.setValue(key, QVariantList{QVariant(qint64(3))});
    store.setValue(K::selectedTopicsLandingEventType(), QVariantList{QStringLiteral("online")});
    store.setValue(K::selectedTopicsLandingEventIsMadatory(), true);
    for (const QString &flag : flagKeys())
        store.setValue(flag, true);
}

} // namespace

class tst_TopicTabRules : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;
    MemorySecureStore m_secrets;
    TestHttpsServer m_server;

    static std::unique_ptr<TopicLandingListBase> listFor(TopicLandingSelector tab)
    {
        switch (tab) {
        case TopicLandingSelector::course:
            return std::make_unique<TopicLandingCourseViewModel>();
        case TopicLandingSelector::learningPath:
            return std::make_unique<TopicLandingLearningPathViewModel>();
        case TopicLandingSelector::event:
            return std::make_unique<TopicLandingEventViewModel>();
        case TopicLandingSelector::book:
            return std::make_unique<TopicLandingBooksViewModel>();
        case TopicLandingSelector::snippet:
        case TopicLandingSelector::all:
            break;
        }
        return std::make_unique<TopicLandingSnippetViewModel>();
    }

    // The requests whose path ends with `ending`, in the order they came.
    QList<RecordedRequest> requestsTo(const QByteArray &ending) const
    {
        QList<RecordedRequest> found;
        for (const RecordedRequest &request : m_server.requests())
            if (request.path().endsWith(ending))
                found.append(request);
        return found;
    }
    static QByteArray endingOf(TopicLandingSelector tab)
    {
        switch (tab) {
        case TopicLandingSelector::course:
            return "/landing-courses";
        case TopicLandingSelector::learningPath:
            return "/landing-learning-path";
        case TopicLandingSelector::event:
            return "/landing-events";
        case TopicLandingSelector::book:
            return "/landing-books";
        case TopicLandingSelector::snippet:
            return "/landing-snippets";
        case TopicLandingSelector::all:
            break;
        }
        return "/landing";
    }

    static void addKinds()
    {
        QTest::addColumn<int>("tabValue");
        for (const TabEntry &entry : entries())
            QTest::addRow("%s", qPrintable(rawValue(entry.tab))) << int(entry.tab);
    }

private slots:
    void initTestCase()
    {
        SettingsStore::standard().setFolder(m_settings.path());
        SecureStore::setShared(&m_secrets);
        m_secrets.load();
        QString error;
        QVERIFY2(TestHttpsServer::trustTestCa(&error), qPrintable(error));
        QVERIFY2(m_server.start(&error), qPrintable(error));
        AppState::shared().setBaseURL(m_server.host());
        AppState::shared().setApiPort(m_server.port());
        // Every list request fails at once: what matters here is what was asked for.
        m_server.setResponder([](const RecordedRequest &) { return TestResponse::json(500, "{}"); });
        Console::setSink([](const QString &) {});
        User user;
        user.firstName = QStringLiteral("Ada");
        user.token = QStringLiteral("tok-1");
        Auth::setUser(user);
        ApiEndpoint::shared().adoptAsSessionServer();
    }

    void init()
    {
        KeychainViewModel::sharedInstance().setShowAlert(false);
        m_server.clearRequests();
        for (const QString &key : SettingsStore::standard().keys())
            if (K::find(key))
                SettingsStore::standard().remove(key);
    }

    void theKindTable_data()
    {
        QTest::addColumn<int>("tabValue");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QStringList>("removed");
        QTest::addColumn<QString>("empty");
        QTest::addColumn<int>("sheet");
        QTest::addColumn<bool>("pathSheet");
        QTest::addColumn<bool>("bookSheet");
        QTest::addColumn<QList<int>>("layout");
        using T = TopicLandingSelector;
        const QStringList shared{
            K::selectedTopicsLandingSnippetFilterUser(), K::selectedTopicsLandingEventIsMadatory(),
            K::selectedTopicsLandingEventType(), K::selectedBooksCategoryForTopicsLanding(),
            K::selectedBookslevelForTopicsLanding()};
        QTest::addRow("course") << int(T::course) << "noOfTopicCourseFilters"
                                << K::isTopicLandingCourseFilterApplied()
                                << QStringList{K::selectedLearningPathlevelForTopicsLanding(),
                                               K::selectedLearningPathCategoryForTopicsLanding()} +
                                       shared
                                << "noCoursessFount" << int(ScreenKind::courseFilter) << false << false
                                << QList<int>{15, 15, 5, 5};
        QTest::addRow("learningPath") << int(T::learningPath) << "noOfTopicLearningPathFilters"
                                      << K::isTopicLandingLearningPathFilterApplied()
                                      << QStringList{K::selectedCourselevelForTopicsLanding(),
                                                     K::selectedCourseCategoryForTopicsLanding()} +
                                             shared
                                      << "noLearningPathsFound" << int(ScreenKind::courseFilter) << true
                                      << false << QList<int>{15, 15, 5, 5};
        QTest::addRow("event") << int(T::event) << "noOfTopicEventFilters"
                               << K::isTopicLandingEventFilterApplied()
                               << QStringList{K::selectedCourselevelForTopicsLanding(),
                                              K::selectedCourseCategoryForTopicsLanding(),
                                              K::selectedTopicsLandingSnippetFilterUser(),
                                              K::selectedBooksCategoryForTopicsLanding(),
                                              K::selectedBookslevelForTopicsLanding(),
                                              K::selectedLearningPathlevelForTopicsLanding(),
                                              K::selectedLearningPathCategoryForTopicsLanding()}
                               << "noEventsFountt" << int(ScreenKind::eventFilter) << false << false
                               << QList<int>{15, 15, 5, 5};
        QTest::addRow("book") << int(T::book) << "noOfTopicBooksFilters"
                              << K::isTopicLandingBookFilterApplied()
                              << QStringList{K::selectedCourselevelForTopicsLanding(),
                                             K::selectedCourseCategoryForTopicsLanding(),
                                             K::selectedLearningPathlevelForTopicsLanding(),
                                             K::selectedLearningPathCategoryForTopicsLanding(),
                                             K::selectedTopicsLandingSnippetFilterUser(),
                                             K::selectedTopicsLandingEventIsMadatory(),
                                             K::selectedTopicsLandingEventType()}
                              << "noBookFounttt" << int(ScreenKind::courseFilter) << false << true
                              << QList<int>{15, 15, 5, 5};
        // The snippets tab keeps its own posters: the other eight, in the summary tab's order.
        QTest::addRow("snippet") << int(T::snippet) << "noOfTopicSnippetFilters"
                                 << K::isTopicsLandingSnippetFilterApplied()
                                 << QStringList{K::selectedCourselevelForTopicsLanding(),
                                                K::selectedCourseCategoryForTopicsLanding(),
                                                K::selectedTopicsLandingEventIsMadatory(),
                                                K::selectedTopicsLandingEventType(),
                                                K::selectedBooksCategoryForTopicsLanding(),
                                                K::selectedBookslevelForTopicsLanding(),
                                                K::selectedLearningPathlevelForTopicsLanding(),
                                                K::selectedLearningPathCategoryForTopicsLanding()}
                                 << "noSnippetssFount" << int(ScreenKind::snippetFilter) << false << false
                                 << QList<int>{0, 16, 0, 5};
    }
    void theKindTable()
    {
        QFETCH(int, tabValue);
        const auto tab = TopicLandingSelector(tabValue);
        const TabEntry *entry = entryFor(tab);
        QVERIFY(entry);
        QTEST(QString::fromLatin1(entry->countProperty), "count");
        QTEST(entry->flagKey, "flag");
        QTEST(entry->removedKeys, "removed");
        QTEST(QString::fromLatin1(entry->emptyKey), "empty");
        QTEST(int(entry->sheet), "sheet");
        QTEST(entry->isFromTopicLandingLearningPath, "pathSheet");
        QTEST(entry->isFromTopicLandingBook, "bookSheet");
        QTEST((QList<int>{entry->insetTop, entry->insetTrailing, entry->spacingWithoutCount,
                          entry->spacingWithCount}),
              "layout");
        // The view model named is the one the tab's count is read from.
        const std::unique_ptr<TopicLandingListBase> list = listFor(tab);
        QCOMPARE(QString::fromLatin1(list->metaObject()->className()),
                 QString::fromLatin1(entry->viewModelClass));
        QVERIFY(list->metaObject()->indexOfProperty(entry->countProperty) >= 0);
        // Each key named is a topic-page selection; the removed and the own keys are the nine.
        QStringList every = entry->removedKeys + entry->ownKeys;
        every.sort();
        QStringList nine = K::topicLandingFilterKeys();
        nine.sort();
        QCOMPARE(every, nine);
        QVERIFY(!entryFor(TopicLandingSelector::all));
    }

    void theAppearanceStepsInOrder_data()
    {
        QTest::addColumn<int>("tabValue");
        QTest::addColumn<bool>("flag");
        for (const TabEntry &entry : entries()) {
            QTest::addRow("%s applied", qPrintable(rawValue(entry.tab))) << int(entry.tab) << true;
            QTest::addRow("%s plain", qPrintable(rawValue(entry.tab))) << int(entry.tab) << false;
        }
    }
    void theAppearanceStepsInOrder()
    {
        QFETCH(int, tabValue);
        const auto tab = TopicLandingSelector(tabValue);
        QFETCH(bool, flag);
        const TabEntry &entry = *entryFor(tab);
        RecordingSteps recorder;
        recorder.flag = flag;
        recorder.saved = 2;
        appear(entry, QStringLiteral("Dock & yard"), recorder);
        QStringList expected{QStringLiteral("flag=") + entry.flagKey, QStringLiteral("isfilter=%1").arg(flag),
                             QStringLiteral("fromMainView=%1").arg(flag)};
        // The badge follows the saved selection only while the kind's filter stands applied.
        if (flag)
            expected.append(QStringLiteral("count=2"));
        expected += {QStringLiteral("tagName=Dock & yard"), QStringLiteral("refreshStraight")};
        QCOMPARE(recorder.recorded, expected + removals(entry.removedKeys));

        // The reload signal: the same load, and nothing removed.
        RecordingSteps again;
        again.flag = flag;
        again.saved = 2;
        load(entry, QStringLiteral("Dock & yard"), again);
        QCOMPARE(again.recorded, expected);
    }

    void theKeysRemovedAndKeptPerTab_data() { addKinds(); }
    void theKeysRemovedAndKeptPerTab()
    {
        QFETCH(int, tabValue);
        const auto tab = TopicLandingSelector(tabValue);
        const TabEntry &entry = *entryFor(tab);
        SettingsStore &store = SettingsStore::standard();
        storeEverySelection(store);
        const std::unique_ptr<TopicLandingListBase> list = listFor(tab);
        TopicTab controller;
        controller.setKind(rawValue(tab));
        controller.setViewModel(list.get());
        controller.setTagName(QStringLiteral("design"));
        controller.appeared();
        for (const QString &key : entry.removedKeys)
            QVERIFY2(!store.contains(key), qPrintable(key));
        for (const QString &key : entry.ownKeys)
            QVERIFY2(store.contains(key), qPrintable(key));
        // A removed selection leaves its applied flag.
        for (const QString &flag : flagKeys())
            QVERIFY2(store.value(flag).toBool(), qPrintable(flag));
        QVERIFY(list->isfilter());
        QVERIFY(list->fromMainView());
        QCOMPARE(list->tagName(), QStringLiteral("design"));
        QCOMPARE(list->viewStateCase(), ViewStateCase::loading);
        QVERIFY(waitUntil([&] { return requestsTo(endingOf(tab)).size() == 1; }, 5000));

        // The reload signal removes nothing, also what another tab saved since.
        storeEverySelection(store);
        controller.reloadAgain();
        for (const QString &key : K::topicLandingFilterKeys())
            QVERIFY2(store.contains(key), qPrintable(key));
        QVERIFY(waitUntil([&] { return requestsTo(endingOf(tab)).size() == 2; }, 5000));
    }

    // The snippets tab's own posters survive its appearance, and its first page carries them; a tab
    // whose selection another tab removed loads filtered with no item and shows 0.
    void theFirstPageCarriesTheSavedSelection()
    {
        SettingsStore &store = SettingsStore::standard();
        store.setValue(K::isTopicsLandingSnippetFilterApplied(), true);
        store.setValue(K::selectedTopicsLandingSnippetFilterUser(), QVariantList{qint64(2), qint64(5)});
        store.setValue(K::isTopicLandingBookFilterApplied(), true);
        store.setValue(K::selectedBooksCategoryForTopicsLanding(), QVariantList{qint64(7)});

        TopicLandingSnippetViewModel snippets;
        TopicTab snippetTab;
        snippetTab.setKind(QStringLiteral("snippet"));
        snippetTab.setViewModel(&snippets);
        snippetTab.setTagName(QStringLiteral("design"));
        snippetTab.appeared();
        QCOMPARE(snippets.noOfTopicSnippetFilters(), 2);
        QCOMPARE(snippetTab.badgeText(), QStringLiteral("2"));
        QVERIFY(waitUntil([&] { return requestsTo("/landing-snippets").size() == 1; }, 5000));
        const QUrlQuery first(QUrl::fromPercentEncoding(requestsTo("/landing-snippets").at(0).rawQuery()));
        QCOMPARE(first.allQueryItemValues(QStringLiteral("filters[created_by][0]")), QStringList{"2"});
        QCOMPARE(first.allQueryItemValues(QStringLiteral("filters[created_by][1]")), QStringList{"5"});
        QCOMPARE(FilterSelections::ids(K::selectedTopicsLandingSnippetFilterUser()), (QList<qint64>{2, 5}));
        // The snippets tab removed the books' selection; the books tab then loads filtered with nothing.
        QVERIFY(!store.contains(K::selectedBooksCategoryForTopicsLanding()));

        TopicLandingBooksViewModel books;
        books.setNoOfTopicBooksFilters(1);
        TopicTab bookTab;
        bookTab.setKind(QStringLiteral("book"));
        bookTab.setViewModel(&books);
        bookTab.setTagName(QStringLiteral("design"));
        bookTab.appeared();
        QVERIFY(books.isfilter());
        QCOMPARE(books.noOfTopicBooksFilters(), 0);
        QCOMPARE(bookTab.badgeText(), QString());
        QVERIFY(waitUntil([&] { return requestsTo("/landing-books").size() == 1; }, 5000));
        QVERIFY(!requestsTo("/landing-books").at(0).rawQuery().contains("filters"));
        // The books tab, in turn, removed the posters, and left the snippets' flag.
        QVERIFY(!store.contains(K::selectedTopicsLandingSnippetFilterUser()));
        QVERIFY(store.value(K::isTopicsLandingSnippetFilterApplied()).toBool());
    }

    void theSavedSelectionCount_data()
    {
        QTest::addColumn<int>("tabValue");
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<int>("count");
        using T = TopicLandingSelector;
        QTest::addRow("events none") << int(T::event) << QVariantMap{} << 0;
        // A kind saved in another language counts once with its code; an entry naming no kind not at all.
        QTest::addRow("events kinds and mandatory")
            << int(T::event)
            << QVariantMap{{K::selectedTopicsLandingEventType(),
                            QVariantList{"Online", "online", "zoom", "Presencial"}},
                           {K::selectedTopicsLandingEventIsMadatory(), true}}
            << 3;
        QTest::addRow("events mandatory off")
            << int(T::event) << QVariantMap{{K::selectedTopicsLandingEventIsMadatory(), false}} << 0;
        QTest::addRow("books")
            << int(T::book)
            << QVariantMap{{K::selectedBooksCategoryForTopicsLanding(), QVariantList{qint64(1), qint64(2)}},
                           {K::selectedBookslevelForTopicsLanding(), QVariantList{qint64(3)}}}
            << 3;
        QTest::addRow("books of texts")
            << int(T::book) << QVariantMap{{K::selectedBooksCategoryForTopicsLanding(), QVariantList{"1"}}}
            << 0;
        QTest::addRow("courses") << int(T::course)
                                 << QVariantMap{{K::selectedCourselevelForTopicsLanding(),
                                                 QVariantList{qint64(4)}}}
                                 << 1;
        QTest::addRow("paths") << int(T::learningPath)
                               << QVariantMap{{K::selectedLearningPathCategoryForTopicsLanding(),
                                               QVariantList{qint64(4), qint64(6)}}}
                               << 2;
        QTest::addRow("snippets") << int(T::snippet)
                                  << QVariantMap{{K::selectedTopicsLandingSnippetFilterUser(),
                                                  QVariantList{qint64(9)}}}
                                  << 1;
    }
    void theSavedSelectionCount()
    {
        QFETCH(int, tabValue);
        const auto tab = TopicLandingSelector(tabValue);
        QFETCH(QVariantMap, stored);
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            SettingsStore::standard().setValue(it.key(), it.value());
        QTEST(savedSelectionCount(*entryFor(tab)), "count");
    }

    void theViewByState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("page");
        QTest::addRow("loading") << int(ViewStateCase::loading) << "loading";
        QTest::addRow("success") << int(ViewStateCase::success) << "list";
        QTest::addRow("loadingMore") << int(ViewStateCase::loadingMore) << "list";
        QTest::addRow("failure") << int(ViewStateCase::failure) << "failure";
        QTest::addRow("noData") << int(ViewStateCase::noData) << "empty";
        // A status code is never a blank tab.
        QTest::addRow("status code") << int(ViewStateCase::failureWithStatusCode) << "empty";
    }
    void theViewByState()
    {
        QFETCH(int, state);
        QTEST(pageName(pageFor(ViewStateCase::Case(state))), "page");
    }

    void theBadgeByCount_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<int>("spacing");
        QTest::addRow("events 0") << "event" << 0 << "" << 5;
        QTest::addRow("events 1") << "event" << 1 << "1" << 5;
        QTest::addRow("events 2") << "event" << 2 << "2" << 5;
        QTest::addRow("books 2") << "book" << 2 << "2" << 5;
        QTest::addRow("snippets 0") << "snippet" << 0 << "" << 0;
        QTest::addRow("snippets 1") << "snippet" << 1 << "1" << 5;
        QTest::addRow("snippets 2") << "snippet" << 2 << "2" << 5;
    }
    void theBadgeByCount()
    {
        QFETCH(QString, kind);
        QFETCH(int, count);
        const std::unique_ptr<TopicLandingListBase> list =
            listFor(topicLandingSelectorFromRaw(kind).value_or(TopicLandingSelector::all));
        TopicTab controller;
        controller.setKind(kind);
        controller.setViewModel(list.get());
        QSignalSpy changes(&controller, &TopicTab::filterCountChanged);
        list->setProperty(controller.entry()->countProperty, count);
        if (count != 0)
            QCOMPARE(changes.size(), 1);
        QCOMPARE(controller.filterCount(), count);
        QTEST(controller.badgeText(), "badge");
        QTEST(controller.labelSpacing(), "spacing");
    }

    void theFilterSheetOfEachTab_data() { addKinds(); }
    void theFilterSheetOfEachTab()
    {
        QFETCH(int, tabValue);
        const auto tab = TopicLandingSelector(tabValue);
        const TabEntry &entry = *entryFor(tab);
        const std::unique_ptr<TopicLandingListBase> list = listFor(tab);
        TopicTab controller;
        controller.setKind(rawValue(tab));
        controller.setViewModel(list.get());
        controller.setTagName(QStringLiteral("c++/ci + qt"));
        QCOMPARE(controller.filterKind(), int(entry.sheet));
        const QVariantMap arguments = controller.filterArguments();
        QCOMPARE(arguments.value(QStringLiteral("isFromTopicsLanding")).toBool(), true);
        QCOMPARE(arguments.value(QStringLiteral("listViewModel")).value<QObject *>(), list.get());
        if (entry.sheet == ScreenKind::courseFilter) {
            QCOMPARE(arguments.value(QStringLiteral("tagName")).toString(), QStringLiteral("c++/ci + qt"));
            QCOMPARE(arguments.value(QStringLiteral("isFromTopicLandingBook")).toBool(),
                     entry.isFromTopicLandingBook);
            QCOMPARE(arguments.value(QStringLiteral("isFromTopicLandingLearningPath")).toBool(),
                     entry.isFromTopicLandingLearningPath);
        } else {
            QVERIFY(!arguments.contains(QStringLiteral("tagName")));
        }
    }

    void theSummaryTabsAppearance()
    {
        RecordingSummary recorder;
        appearSummary(QStringLiteral("design"), recorder);
        QCOMPARE(recorder.recorded,
                 QStringList({"tagName=design", "retry"}) + removals(K::topicLandingFilterKeys()));
        QCOMPARE(K::topicLandingFilterKeys().size(), 9);

        // On a real store: the nine go, the flags stay; the error page's retry removes nothing.
        SettingsStore &store = SettingsStore::standard();
        storeEverySelection(store);
        TopicLandingMainViewModel summary;
        TopicAllTab controller;
        controller.setViewModel(&summary);
        controller.setTagName(QStringLiteral("design"));
        controller.appeared();
        QCOMPARE(summary.tagName(), QStringLiteral("design"));
        QCOMPARE(controller.page(), QStringLiteral("loading"));
        for (const QString &key : K::topicLandingFilterKeys())
            QVERIFY2(!store.contains(key), qPrintable(key));
        for (const QString &flag : flagKeys())
            QVERIFY2(store.value(flag).toBool(), qPrintable(flag));
        QVERIFY(waitUntil([&] { return requestsTo("/landing").size() == 1; }, 5000));
        storeEverySelection(store);
        summary.setTagName(QStringLiteral("other"));
        controller.retry();
        QCOMPARE(summary.tagName(), QStringLiteral("other"));
        for (const QString &key : K::topicLandingFilterKeys())
            QVERIFY2(store.contains(key), qPrintable(key));
    }

    // Each summary the page receives writes its header: the subscription (false when the summary has
    // none) and the id (0 when it has none); before the first, the page's values stay.
    void theSummaryWritesThePagesHeader()
    {
        TopicLandingMainContentModel page;
        page.setIsSubscribed(true);
        page.setTagId(12);
        QVERIFY(!page.topicLandingMainViewModel()->hasTopicLandingData());
        QCOMPARE(page.isSubscribed(), true);
        QCOMPARE(page.tagId(), qint64(12));

        TopicLandingData full;
        full.id = 44;
        full.isSubscribed = true;
        page.topicLandingMainViewModel()->handleResult(full);
        QCOMPARE(page.isSubscribed(), true);
        QCOMPARE(page.tagId(), qint64(44));

        page.topicLandingMainViewModel()->handleResult(TopicLandingData{});
        QCOMPARE(page.isSubscribed(), false);
        QCOMPARE(page.tagId(), qint64(0));
    }
};

VELMORA_TEST_MAIN(tst_TopicTabRules)
#include "tst_TopicTabRules.moc"
