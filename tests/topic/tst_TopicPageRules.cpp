// The topic page's rules, without a screen: what each tab's appearance resets, back's steps in their
// order, the header's subscription from the summary and the toggle's replies, the option sheet's
// assign entry, the result toasts on the manual clock and the page's own view models; copy link's
// links and refusals; the registration's arguments.

#include "TestMain.h"

#include "base/Clock.h"
#include "base/HostFilters.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "browse/BrowseCourseCategory.h"
#include "kit/Console.h"
#include "shell/BrowseLists.h"
#include "shell/CopyLinkAction.h"
#include "shell/ScreenRegistry.h"
#include "snippet/SnippetReviewVM.h"
#include "state/AppState.h"
#include "topic/TopicLandingMainContentModel.h"
#include "topic/TopicPages.h"
#include "topic/TopicRoutes.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Back's outside steps, in the order they come.
QStringList steps;

class RecordingFilters : public HostFilters {
public:
    void clearBrowseFilterData() override { steps.append(QStringLiteral("clearBrowseFilterData")); }
    void clearTopicLandingFilter() override { steps.append(QStringLiteral("clearTopicLandingFilter")); }
};

class RecordingLists : public BrowseLists {
public:
    void resetFilterCounts(const QStringList &categories) override
    {
        steps.append(QStringLiteral("resetFilterCounts"));
        reset = categories;
    }
    QStringList reset;
};

int countOf(const TopicLandingMainContentModel &page, TopicLandingSelector kind)
{
    switch (kind) {
    case TopicLandingSelector::all:
        return -1;
    case TopicLandingSelector::snippet:
        return page.snippetVm()->noOfTopicSnippetFilters();
    case TopicLandingSelector::event:
        return page.eventVm()->noOfTopicEventFilters();
    case TopicLandingSelector::course:
        return page.courseVm()->noOfTopicCourseFilters();
    case TopicLandingSelector::learningPath:
        return page.learningPathVm()->noOfTopicLearningPathFilters();
    case TopicLandingSelector::book:
        return page.booksVm()->noOfTopicBooksFilters();
    }
    return -1;
}

void setAllCounts(TopicLandingMainContentModel &page, int count)
{
    page.snippetVm()->setNoOfTopicSnippetFilters(count);
    page.eventVm()->setNoOfTopicEventFilters(count);
    page.courseVm()->setNoOfTopicCourseFilters(count);
    page.learningPathVm()->setNoOfTopicLearningPathFilters(count);
    page.booksVm()->setNoOfTopicBooksFilters(count);
}

} // namespace

class tst_TopicPageRules : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;

private slots:
    void initTestCase()
    {
        SettingsStore::standard().setFolder(m_settings.path());
        Console::setSink([](const QString &) {});
    }
    void init()
    {
        steps.clear();
        AppState::shared().setSelectedTopicLandingTab(std::nullopt);
        SettingsStore::standard().setValue(StoredKeys::baseUrl(),
                                           QStringLiteral("https://learn.fjordline.example"));
    }

    void aTabResetsTheOtherCounts_data()
    {
        QTest::addColumn<TopicLandingSelector>("tab");
        for (TopicLandingSelector tab : allCases(TopicLandingSelector::all))
            QTest::newRow(qPrintable(rawValue(tab))) << tab;
    }
    void aTabResetsTheOtherCounts()
    {
        QFETCH(TopicLandingSelector, tab);
        TopicLandingMainContentModel page;
        setAllCounts(page, 3);
        page.selectTab(rawValue(tab));
        page.tabAppeared();
        for (TopicLandingSelector kind : allCases(TopicLandingSelector::all)) {
            if (kind == TopicLandingSelector::all)
                continue;
            QCOMPARE(countOf(page, kind), kind == tab ? 3 : 0);
        }
    }

    // The course tab, then the event tab: the event count is kept, the others 0.
    void fromCoursesToEvents()
    {
        TopicLandingMainContentModel page;
        page.selectTab(QStringLiteral("course"));
        page.tabAppeared();
        setAllCounts(page, 2);
        page.selectTab(QStringLiteral("event"));
        page.tabAppeared();
        QCOMPARE(page.eventVm()->noOfTopicEventFilters(), 2);
        QCOMPARE(page.courseVm()->noOfTopicCourseFilters(), 0);
        QCOMPARE(page.snippetVm()->noOfTopicSnippetFilters(), 0);
    }

    // The strip and the summary's selection are one; a text that names no tab changes nothing.
    void theStripIsTheSelection()
    {
        TopicLandingMainContentModel page;
        QCOMPARE(page.selectedTab(), QStringLiteral("all"));
        QCOMPARE(page.tabKind(), int(ScreenKind::topicLandingAllMain));
        page.tabs()->select(5);
        QCOMPARE(page.selectedTab(), QStringLiteral("book"));
        QCOMPARE(page.tabKind(), int(ScreenKind::topicLandingBookMain));
        page.selectTab(QStringLiteral("Book"));
        QCOMPARE(page.selectedTab(), QStringLiteral("book"));
        page.topicLandingMainViewModel()->setTopicLandingSelector(TopicLandingSelector::event);
        QCOMPARE(page.tabs()->selectedIndex(), 2);
        const QVariantMap arguments = page.tabArguments();
        QCOMPARE(arguments.value(QStringLiteral("viewModel")).value<QObject *>(), page.eventVm());
        QVERIFY(arguments.contains(QStringLiteral("isEventPresent")));
    }

    // Back: the stored selections, then the topic counts, then the Browse counts, then the dismissal.
    void backInItsOrder()
    {
        RecordingFilters filters;
        SharedOverride<HostFilters> sharedFilters(filters);
        RecordingLists lists;
        SharedOverride<BrowseLists> sharedLists(lists);
        TopicLandingMainContentModel page;
        setAllCounts(page, 4);
        connect(page.booksVm(), &TopicLandingBooksViewModel::noOfTopicBooksFiltersChanged, this,
                [] { steps.append(QStringLiteral("topic counts")); });
        connect(&page, &TopicLandingMainContentModel::dismissRequested, this,
                [] { steps.append(QStringLiteral("dismissed")); });
        page.back();
        QCOMPARE(steps, (QStringList{"clearBrowseFilterData", "clearTopicLandingFilter", "topic counts",
                                     "resetFilterCounts", "dismissed"}));
        for (TopicLandingSelector kind : allCases(TopicLandingSelector::all))
            if (kind != TopicLandingSelector::all)
                QCOMPARE(countOf(page, kind), 0);
        QCOMPARE(
            lists.reset,
            (QStringList{rawName(BrowseCourseCategory::courses), rawName(BrowseCourseCategory::snippets),
                         rawName(BrowseCourseCategory::events), rawName(BrowseCourseCategory::learningPath),
                         rawName(BrowseCourseCategory::book)}));
    }

    void subscriptionReplies_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<std::optional<bool>>("subscribed");
        QTest::newRow("subscribed") << "Subscribed!" << std::optional(true);
        QTest::newRow("unsubscribed") << "Unsubscribed!" << std::optional(false);
        QTest::newRow("empty") << "" << std::optional<bool>();
        QTest::newRow("other case") << "subscribed!" << std::optional<bool>();
        QTest::newRow("other text") << "Done" << std::optional<bool>();
    }
    void subscriptionReplies()
    {
        QFETCH(QString, reply);
        QFETCH(std::optional<bool>, subscribed);
        QCOMPARE(TopicLandingMainContentModel::subscriptionFor(reply), subscribed);
    }

    // The summary's subscription and id seed the header.
    void theSummarySeedsTheHeader()
    {
        TopicLandingMainContentModel page;
        TopicLandingData summary;
        summary.id = 31;
        summary.isSubscribed = true;
        page.topicLandingMainViewModel()->handleResult(summary);
        QVERIFY(page.isSubscribed());
        QCOMPARE(page.tagId(), 31);
        QVERIFY(page.canSubscribe());
    }

    // Before the summary the topic has no id: subscribe sends nothing and the button waits.
    void subscribeWaitsForTheSummary()
    {
        TopicLandingMainContentModel page;
        QVERIFY(!page.canSubscribe());
        QSignalSpy toggling(page.topicLandingMainViewModel(), &TopicLandingMainViewModel::isTogglingChanged);
        page.subscribe();
        QCOMPARE(toggling.size(), 0);
        QCOMPARE(page.topicLandingMainViewModel()->tagId(), 0);
    }

    void assignEntry_data()
    {
        QTest::addColumn<bool>("isEvent");
        QTest::addColumn<bool>("isCourse");
        QTest::addColumn<bool>("isSnippet");
        QTest::addColumn<bool>("optionsStay");
        QTest::newRow("event") << true << false << false << false;
        QTest::newRow("course") << false << true << false << false;
        QTest::newRow("snippet") << false << false << true << false;
        QTest::newRow("event and course") << true << true << false << false;
        QTest::newRow("none") << false << false << false << true;
    }
    // Three checks, each on its own; with no kind the page's option flag stays.
    void assignEntry()
    {
        QFETCH(bool, isEvent);
        QFETCH(bool, isCourse);
        QFETCH(bool, isSnippet);
        QFETCH(bool, optionsStay);
        TopicLandingMainContentModel page;
        TopicOptionState &state = *page.optionState();
        state.writeOptions({{QStringLiteral("snipID"), 7},
                            {QStringLiteral("isEvent"), isEvent},
                            {QStringLiteral("isCourse"), isCourse},
                            {QStringLiteral("isSnippet"), isSnippet}});
        state.setShowOptions(true);
        page.assignTodoTapped();
        QCOMPARE(state.snippetID(), 7);
        QCOMPARE(state.showAssignEventView(), isEvent);
        QCOMPARE(state.showAssignCourseView(), isCourse);
        QCOMPARE(state.showAssignSnippetView(), isSnippet);
        QCOMPARE(state.showOptions(), optionsStay);
    }

    void reportAndPageTap()
    {
        TopicLandingMainContentModel page;
        TopicOptionState &state = *page.optionState();
        state.setShowOptions(true);
        page.reportTapped();
        QVERIFY(state.showReport());
        QVERIFY(!state.showOptions());
        state.setShowOptions(true);
        page.pageTapped();
        QVERIFY(!state.showReport());
        QVERIFY(!state.showOptions());
    }

    // A report that went through: the toast a second later, for two seconds; none after the page went.
    void reportedToastOnTheClock()
    {
        ManualClock clock;
        SharedOverride<Clock> sharedClock(clock);
        auto page = std::make_unique<TopicLandingMainContentModel>();
        TopicOptionState *state = page->optionState();
        emit page->snippetReviewViewModel()->dismissPage(false);
        clock.advance(1000);
        QVERIFY(!state->showReportToast());
        emit page->snippetReviewViewModel()->dismissPage(true);
        clock.advance(999);
        QVERIFY(!state->showReportToast());
        clock.advance(1);
        QVERIFY(state->showReportToast());
        clock.advance(1999);
        QVERIFY(state->showReportToast());
        clock.advance(1);
        QVERIFY(!state->showReportToast());

        emit page->snippetReviewViewModel()->dismissPage(true);
        page.reset();
        clock.advance(5000);
    }

    // A nested page makes view models of its own.
    void eachPageOwnsItsViewModels()
    {
        TopicLandingMainContentModel outer;
        TopicLandingMainContentModel nested;
        QVERIFY(outer.topicLandingMainViewModel() != nested.topicLandingMainViewModel());
        QVERIFY(outer.snippetVm() != nested.snippetVm());
        QVERIFY(outer.eventVm() != nested.eventVm());
        QVERIFY(outer.courseVm() != nested.courseVm());
        QVERIFY(outer.learningPathVm() != nested.learningPathVm());
        QVERIFY(outer.booksVm() != nested.booksVm());
        QVERIFY(outer.snippetReviewViewModel() != nested.snippetReviewViewModel());
        QVERIFY(outer.optionState() != nested.optionState());
        outer.courseVm()->setNoOfTopicCourseFilters(2);
        nested.back();
        QCOMPARE(outer.courseVm()->noOfTopicCourseFilters(), 2);
    }

    void copyLinks_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("link");
        const QString base = QStringLiteral("https://learn.fjordline.example");
        QTest::newRow("snippet") << "snippet" << base << base + "/home/learning-snippets/browse?snippet=42";
        QTest::newRow("event") << "event" << base << base + "/home/events/browse?event=42";
        QTest::newRow("course") << "course" << base
                                << base + "/home/courses/course-preview?preview=true&id=42";
        QTest::newRow("learningPath")
            << "learningPath" << base
            << base + "/home/learning-path/browse/learning-path-dashboard?preview=true&id=42";
        QTest::newRow("books") << "books" << base
                               << base + "/home/books/browse/books-preview?preview=true&id=42";
        QTest::newRow("iltCourse is not the page's") << "iltCourse" << base << "";
        QTest::newRow("unknown kind") << "Snippet" << base << "";
        QTest::newRow("no BaseUrl") << "snippet"
                                    << ""
                                    << "";
    }
    void copyLinks()
    {
        QFETCH(QString, type);
        QFETCH(QString, base);
        QFETCH(QString, link);
        if (base.isEmpty())
            SettingsStore::standard().remove(StoredKeys::baseUrl());
        else
            SettingsStore::standard().setValue(StoredKeys::baseUrl(), base);
        QCOMPARE(CopyLinkAction::linkFor(42, type, TopicLandingMainContentModel::copyLinkKinds()), link);
    }

    // A copy raises the toast (never lowers it) and gives it its whole time again; a refused copy shows
    // its refusal instead.
    void copiesRaiseTheToastRefusalsTellWhy()
    {
        ManualClock clock;
        SharedOverride<Clock> sharedClock(clock);
        TopicOptionState state;
        CopyLinkAction action;
        action.setKinds(TopicLandingMainContentModel::copyLinkKinds());
        FlagBinding flag(&state, QStringLiteral("showCopyToast"));
        action.setToastFlag(&flag);

        QCOMPARE(action.copyLinkTapped(42, QStringLiteral("snippet")), QString());
        action.showCopyToast();
        QVERIFY(state.showCopyToast());
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("https://learn.fjordline.example/home/learning-snippets/browse?snippet=42"));
        clock.advance(1500);
        QCOMPARE(action.copyLinkTapped(9, QStringLiteral("course")), QString());
        action.showCopyToast();
        QVERIFY(state.showCopyToast());
        clock.advance(1500);
        QVERIFY(state.showCopyToast());
        clock.advance(500);
        QVERIFY(!state.showCopyToast());

        QCOMPARE(action.copyLinkTapped(9, QStringLiteral("iltCourse")), qtTrId("copyLinkUnavailable"));
        action.showCopyToast();
        QVERIFY(!state.showCopyToast());
        QCOMPARE(action.copyRefusal(), qtTrId("copyLinkUnavailable"));
        clock.advance(2000);
        QCOMPARE(action.copyRefusal(), QString());
    }

    // The page's registration refuses an open with a value of another type.
    void aMistypedOpenIsRefused()
    {
        ScreenRegistry registry;
        TopicPages::registerTopicPage(registry);
        const ScreenOpen open = TopicRoutes::openTopic(QStringLiteral("design"), QStringLiteral("design"));
        QCOMPARE(open.kind, ScreenKind::topicLandingMainContent);
        QVERIFY(ScreenRegistry::faults(TopicPages::topicArguments(), open.arguments).isEmpty());
        QVERIFY(!ScreenRegistry::faults(
                     TopicPages::topicArguments(),
                     {{QStringLiteral("tagTitle"), 12}, {QStringLiteral("selectedTag"), QString()}})
                     .isEmpty());
        QVERIFY(!ScreenRegistry::faults(TopicPages::topicArguments(),
                                        {{QStringLiteral("selectedTag"), QString()}})
                     .isEmpty());
        QVERIFY(
            !ScreenRegistry::faults(TopicPages::topicArguments(), {{QStringLiteral("tagTitle"), QString()},
                                                                   {QStringLiteral("selectedTag"), QString()},
                                                                   {QStringLiteral("tag"), QString()}})
                 .isEmpty());
        for (TopicLandingSelector tab : allCases(TopicLandingSelector::all)) {
            TopicOptionState state;
            const ScreenOpen tabOpen = TopicRoutes::openTab(tab, &state, QStringLiteral("design"), &state);
            QVERIFY2(ScreenRegistry::faults(TopicPages::tabArguments(tab), tabOpen.arguments).isEmpty(),
                     qPrintable(rawValue(tab)));
        }
    }
};

VELMORA_TEST_MAIN(tst_TopicPageRules)
#include "tst_TopicPageRules.moc"
