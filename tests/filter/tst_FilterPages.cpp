// The filter sheets' openers: each open carries what its kind declares, and one without its list is
// refused by the registry.

#include "TestMain.h"

#include "event/EventViewmodel.h"
#include "filter/FilterPages.h"
#include "shell/ScreenRegistry.h"
#include "snippet/SnippetViewModel.h"
#include "topic/TopicLandingViewModels.h"

#include <QtTest>

namespace {

QStringList faultsOf(const ScreenArguments &declared, const QVariantMap &given)
{
    return ScreenRegistry::faults(declared, given);
}

} // namespace

class tst_FilterPages : public QObject {
    Q_OBJECT

private slots:
    void theOpenersCarryWhatTheKindsDeclare()
    {
        QObject list;
        using FilterPages::CourseSheetSource;
        for (CourseSheetSource source : {CourseSheetSource::courses, CourseSheetSource::instructorLed,
                                         CourseSheetSource::learningPaths, CourseSheetSource::books}) {
            const ScreenOpen open = FilterPages::openCourseFilterMain(&list, source);
            QCOMPARE(open.kind, ScreenKind::courseFilterMain);
            QCOMPARE(faultsOf(FilterPages::courseFilterMainArguments(), open.arguments), QStringList());
        }
        const ScreenOpen snippets = FilterPages::openSnippetFilterMain(&list);
        QCOMPARE(snippets.kind, ScreenKind::snippetFilterMain);
        QCOMPARE(faultsOf(FilterPages::snippetFilterMainArguments(), snippets.arguments), QStringList());
        const ScreenOpen events = FilterPages::openEventFilterMain(&list);
        QCOMPARE(events.kind, ScreenKind::eventFilterMain);
        QCOMPARE(faultsOf(FilterPages::eventFilterMainArguments(), events.arguments), QStringList());
        QCOMPARE(events.arguments.value(FilterPages::Name::listViewModel).value<QObject *>(), &list);
    }

    void anOpenWithoutItsListIsRefused()
    {
        QCOMPARE(
            faultsOf(
                FilterPages::courseFilterMainArguments(),
                FilterPages::openCourseFilterMain(nullptr, FilterPages::CourseSheetSource::books).arguments),
            QStringList{QStringLiteral("missing argument listViewModel")});
        QVERIFY(!faultsOf(FilterPages::snippetFilterMainArguments(),
                          FilterPages::openSnippetFilterMain(nullptr).arguments)
                     .isEmpty());
        QVERIFY(!faultsOf(FilterPages::eventFilterMainArguments(),
                          FilterPages::openEventFilterMain(nullptr).arguments)
                     .isEmpty());
    }

    // The event and snippet sheets: their lists pass, a missing list or another object is refused, and
    // a topic page's sheet carries no tags.
    void theEventAndSnippetSheets()
    {
        EventViewmodel events;
        TopicLandingEventViewModel topicEvents;
        SnippetViewModel snippets;
        TopicLandingSnippetViewModel topicSnippets;
        const QVariantList tags{
            QVariantMap{{QStringLiteral("id"), 1}, {QStringLiteral("tag"), QStringLiteral("a")}}};
        const ScreenOpen browseEvents = FilterPages::openEventFilter(&events, false, tags);
        QCOMPARE(browseEvents.kind, ScreenKind::eventFilter);
        QCOMPARE(faultsOf(FilterPages::eventFilterArguments(), browseEvents.arguments), QStringList());
        QCOMPARE(browseEvents.arguments.value(FilterPages::Name::eventTags).toList(), tags);
        const ScreenOpen topicEventsOpen = FilterPages::openEventFilter(&topicEvents, true, tags);
        QCOMPARE(faultsOf(FilterPages::eventFilterArguments(), topicEventsOpen.arguments), QStringList());
        QVERIFY(!topicEventsOpen.arguments.contains(FilterPages::Name::eventTags));
        const QVariantMap browseSnippets = FilterScreens::snippetFilter(&snippets, tags);
        QCOMPARE(browseSnippets.value(QStringLiteral("kind")).toInt(), int(ScreenKind::snippetFilter));
        QCOMPARE(faultsOf(FilterPages::snippetFilterArguments(),
                          browseSnippets.value(QStringLiteral("arguments")).toMap()),
                 QStringList());
        const QVariantMap topicSnippetsOpen = FilterScreens::topicSnippetFilter(&topicSnippets);
        QCOMPARE(faultsOf(FilterPages::snippetFilterArguments(),
                          topicSnippetsOpen.value(QStringLiteral("arguments")).toMap()),
                 QStringList());
        QVERIFY(!faultsOf(FilterPages::eventFilterArguments(),
                          FilterPages::openEventFilter(nullptr, false).arguments)
                     .isEmpty());
        // An events list is no snippets list, and the other way round.
        QVERIFY(!faultsOf(FilterPages::snippetFilterArguments(),
                          FilterPages::openSnippetFilter(&events, false).arguments)
                     .isEmpty());
        QVERIFY(!faultsOf(FilterPages::eventFilterArguments(),
                          FilterPages::openEventFilter(&topicSnippets, true).arguments)
                     .isEmpty());
    }

    // The screens' opener: the three flags as the header hands them, tested learning paths first.
    void theCourseSheetFlags_data()
    {
        QTest::addColumn<bool>("learningPath");
        QTest::addColumn<bool>("books");
        QTest::addColumn<bool>("ilt");
        QTest::addColumn<QList<bool>>("expected");
        QTest::newRow("courses") << false << false << false << QList<bool>{false, false, false};
        QTest::newRow("learning paths") << true << false << false << QList<bool>{true, false, false};
        QTest::newRow("books") << false << true << false << QList<bool>{false, true, false};
        QTest::newRow("instructor-led") << false << false << true << QList<bool>{false, false, true};
        QTest::newRow("learning paths win") << true << true << true << QList<bool>{true, false, false};
        QTest::newRow("books before instructor-led")
            << false << true << true << QList<bool>{false, true, false};
    }
    void theCourseSheetFlags()
    {
        QFETCH(bool, learningPath);
        QFETCH(bool, books);
        QFETCH(bool, ilt);
        QFETCH(QList<bool>, expected);
        QObject list;
        const QVariantMap open = FilterScreens::courseFilterMain(&list, learningPath, books, ilt);
        QCOMPARE(open.value(QStringLiteral("kind")).toInt(), int(ScreenKind::courseFilterMain));
        const QVariantMap arguments = open.value(QStringLiteral("arguments")).toMap();
        namespace Name = FilterPages::Name;
        QCOMPARE((QList<bool>{arguments.value(Name::isFromLearningPath).toBool(),
                              arguments.value(Name::isFromBooks).toBool(),
                              arguments.value(Name::isFromILT).toBool()}),
                 expected);
    }
};

VELMORA_TEST_MAIN(tst_FilterPages)
#include "tst_FilterPages.moc"
