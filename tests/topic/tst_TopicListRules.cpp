// The topic lists' table of what differs between them, the load-more guard by state, the header rule
// over the scroll position (written only on change, at once or a turn later), the filter label's badge
// and spacing, the sections' view-all button and tab, the summary's rows per section and the "all"
// tab's empty rule.

#include "EventWait.h"
#include "TestMain.h"

#include "topic/TopicLandingMainContentModel.h"
#include "topic/TopicListScreens.h"

#include <QtTest>

using namespace TopicListRules;

Q_DECLARE_METATYPE(TopicListRules::FilterSheet)

class tst_TopicListRules : public QObject {
    Q_OBJECT

private slots:
    void theMemberTable_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("loadMore");
        QTest::addColumn<QString>("card");
        QTest::addColumn<FilterSheet>("sheet");
        QTest::addColumn<bool>("guarded");
        QTest::addColumn<bool>("queued");
        QTest::addRow("snippets") << "snippets"
                                  << "snippetData"
                                  << "noOfTopicSnippetFilters"
                                  << "fetchMoreSnippets"
                                  << "TopicLandingSnippetCardView" << FilterSheet::snippet << true << false;
        QTest::addRow("courses") << "courses"
                                 << "courseData"
                                 << "noOfTopicCourseFilters"
                                 << "fetchMoreCourses"
                                 << "TopicLandingCourseCardView" << FilterSheet::course << false << true;
        QTest::addRow("paths") << "learningPaths"
                               << "learningPathData"
                               << "noOfTopicLearningPathFilters"
                               << "fetchMoreCourses"
                               << "TopicLandingLearningPathCardView" << FilterSheet::learningPathCourse
                               << false << true;
        QTest::addRow("books") << "books"
                               << "bookdata"
                               << "noOfTopicBooksFilters"
                               << "fetchMoreCourses"
                               << "TopicLandingBooksCardView" << FilterSheet::bookCourse << false << true;
        QTest::addRow("events") << "events"
                                << "eventData"
                                << "noOfTopicEventFilters"
                                << "fetchMoreEvents"
                                << "TopicLandingEventCardView" << FilterSheet::event << false << false;
    }
    void theMemberTable()
    {
        QFETCH(QString, member);
        const std::optional<MemberEntry> entry = memberNamed(member);
        QVERIFY(entry);
        QTEST(QString::fromLatin1(entry->rowsProperty), "rows");
        QTEST(QString::fromLatin1(entry->countProperty), "count");
        QTEST(QString::fromLatin1(entry->loadMore), "loadMore");
        QTEST(QString::fromLatin1(entry->card), "card");
        QTEST(entry->sheet, "sheet");
        QTEST(entry->guarded, "guarded");
        QTEST(entry->headerQueued, "queued");
        QVERIFY(!memberNamed(QStringLiteral("all")));
        QVERIFY(!memberNamed(QStringLiteral("book")));
    }

    // Every named property and operation exists on the member's view model.
    void theTableNamesWhatTheViewModelsHave()
    {
        TopicLandingSnippetViewModel snippets;
        TopicLandingCourseViewModel courses;
        TopicLandingLearningPathViewModel paths;
        TopicLandingBooksViewModel books;
        TopicLandingEventViewModel events;
        const QList<QObject *> lists{&snippets, &courses, &paths, &books, &events};
        QCOMPARE(members().size(), lists.size());
        for (int i = 0; i < members().size(); ++i) {
            const MemberEntry &entry = members().at(i);
            const QMetaObject *meta = lists.at(i)->metaObject();
            QVERIFY2(meta->indexOfProperty(entry.rowsProperty) >= 0, entry.name);
            QVERIFY2(meta->indexOfProperty(entry.countProperty) >= 0, entry.name);
            QVERIFY2(meta->indexOfMethod(QByteArray(entry.loadMore) + "()") >= 0, entry.name);
        }
    }

    void theLoadMoreGuard_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("inFlight");
        QTest::addColumn<bool>("asks");
        QTest::addRow("last, success") << 15 << 16 << int(ViewStateCase::success) << false << true;
        QTest::addRow("last, noData") << 15 << 16 << int(ViewStateCase::noData) << false << true;
        QTest::addRow("last, loading") << 15 << 16 << int(ViewStateCase::loading) << false << false;
        QTest::addRow("last, loadingMore") << 15 << 16 << int(ViewStateCase::loadingMore) << false << false;
        QTest::addRow("last, in flight") << 15 << 16 << int(ViewStateCase::success) << true << false;
        QTest::addRow("not the last") << 14 << 16 << int(ViewStateCase::success) << false << false;
        QTest::addRow("the only card") << 0 << 1 << int(ViewStateCase::success) << false << true;
        QTest::addRow("no rows") << 0 << 0 << int(ViewStateCase::success) << false << false;
    }
    void theLoadMoreGuard()
    {
        QFETCH(int, index);
        QFETCH(int, count);
        QFETCH(int, state);
        QFETCH(bool, inFlight);
        QTEST(mayLoadMore(index, count, ViewStateCase::Case(state), inFlight), "asks");
    }

    void theHeaderRule_data()
    {
        QTest::addColumn<qreal>("contentY");
        QTest::addColumn<qreal>("start");
        QTest::addColumn<bool>("hidden");
        QTest::addRow("at the start") << -16.0 << -16.0 << false;
        QTest::addRow("scrolled up") << 120.0 << -16.0 << true;
        QTest::addRow("one point up") << -15.0 << -16.0 << true;
        QTest::addRow("pulled past the top") << -90.0 << -16.0 << false;
        QTest::addRow("a page appended while scrolled up") << 900.0 << -16.0 << true;
    }
    void theHeaderRule()
    {
        QFETCH(qreal, contentY);
        QFETCH(qreal, start);
        QTEST(headerHidden(contentY, start), "hidden");
    }

    // The flag is written only when it changes; queued, it changes one turn later, the last position of
    // that turn counting; a hiding object that goes takes its queued write with it.
    void theHeaderIsWrittenOnlyOnChange_data()
    {
        QTest::addColumn<bool>("queued");
        QTest::addRow("at once") << false;
        QTest::addRow("a turn later") << true;
    }
    void theHeaderIsWrittenOnlyOnChange()
    {
        QFETCH(bool, queued);
        TopicLandingMainContentModel page;
        TopicHeaderHiding hiding;
        hiding.setPage(&page);
        hiding.setQueued(queued);
        for (qreal y = 0; y < 400; y += 10)
            hiding.scrolled(y, 0);
        if (queued) {
            QVERIFY(!page.ishide());
            QTRY_VERIFY(page.ishide());
        }
        QVERIFY(page.ishide());
        QCOMPARE(hiding.writes(), 1);
        hiding.scrolled(0, 0);
        QTRY_VERIFY(!page.ishide());
        QCOMPARE(hiding.writes(), 2);

        auto gone = std::make_unique<TopicHeaderHiding>();
        gone->setPage(&page);
        gone->setQueued(true);
        gone->scrolled(50, 0);
        gone.reset();
        QCoreApplication::processEvents();
        QVERIFY(!page.ishide());
    }

    void theBadgeAndSpacing_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<int>("spacing");
        for (const char *member : {"snippets", "courses", "learningPaths", "books", "events"}) {
            const bool closeLabel = QByteArray(member) == "snippets" || QByteArray(member) == "events";
            QTest::addRow("%s 0", member) << member << 0 << "" << (closeLabel ? 0 : 5);
            QTest::addRow("%s 1", member) << member << 1 << "1" << 5;
            QTest::addRow("%s 12", member) << member << 12 << "12" << 5;
        }
    }
    void theBadgeAndSpacing()
    {
        QFETCH(QString, member);
        QFETCH(int, count);
        QTEST(TopicListScreens::badgeText(count), "badge");
        QTEST(TopicListScreens::labelSpacing(member, count), "spacing");
    }

    void theViewAllButton_data()
    {
        QTest::addColumn<int>("books");
        QTest::addColumn<bool>("shown");
        QTest::addRow("none") << 0 << false;
        QTest::addRow("2") << 2 << false;
        QTest::addRow("3") << 3 << true;
        QTest::addRow("20") << 20 << true;
    }
    void theViewAllButton()
    {
        QFETCH(int, books);
        QTEST(TopicListScreens::showsViewAll(books), "shown");
    }

    // The all tab's cards: one more is made while those made end above the view's bottom; a section
    // may make what is left of the tab's count after the sections above it.
    void theAllTabMakesTheCardsInSight_data()
    {
        QTest::addColumn<qreal>("madeHeight");
        QTest::addColumn<qreal>("viewBottom");
        QTest::addColumn<bool>("more");
        QTest::addRow("none made") << 0.0 << 700.0 << true;
        QTest::addRow("short of the bottom") << 699.0 << 700.0 << true;
        QTest::addRow("at the bottom") << 700.0 << 700.0 << false;
        QTest::addRow("past it") << 858.0 << 700.0 << false;
        QTest::addRow("scrolled further") << 858.0 << 1200.0 << true;
        QTest::addRow("no view yet") << 0.0 << 0.0 << false;
    }
    void theAllTabMakesTheCardsInSight()
    {
        QFETCH(qreal, madeHeight);
        QFETCH(qreal, viewBottom);
        QTEST(TopicListScreens::moreCardsInSight(madeHeight, viewBottom), "more");
    }
    void aSectionsCardLimit_data()
    {
        QTest::addColumn<int>("made");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("limit");
        QTest::addRow("the first section") << 6 << 0 << 6;
        QTest::addRow("a section after four cards") << 6 << 4 << 2;
        QTest::addRow("a section after every made card") << 6 << 6 << 0;
        QTest::addRow("a section further down") << 6 << 16 << 0;
        QTest::addRow("nothing made yet") << 0 << 0 << 0;
    }
    void aSectionsCardLimit()
    {
        QFETCH(int, made);
        QFETCH(int, before);
        QTEST(TopicListScreens::sectionCardLimit(made, before), "limit");
    }

    void theViewAllTab_data()
    {
        QTest::addColumn<QString>("isFrom");
        QTest::addColumn<QString>("tab");
        QTest::addRow("books") << "books"
                               << "book";
        QTest::addRow("snippet") << "snippet"
                                 << "snippet";
        QTest::addRow("event") << "event"
                               << "event";
        QTest::addRow("course") << "course"
                                << "course";
        QTest::addRow("learningPath") << "learningPath"
                                      << "learningPath";
        QTest::addRow("book") << "book"
                              << "";
        QTest::addRow("other") << "Books"
                               << "";
        QTest::addRow("empty") << ""
                               << "";
    }
    void theViewAllTab()
    {
        QFETCH(QString, isFrom);
        QTEST(TopicListScreens::viewAllTab(isFrom), "tab");
    }

    // The summary's books, in order, an equal id twice giving two; none without a summary or books.
    void theSummaryBooks()
    {
        QCOMPARE(TopicListScreens::summaryBooks(QVariant()).size(), 0);
        TopicLandingData summary;
        QCOMPARE(TopicListScreens::summaryBooks(QVariant::fromValue(summary)).size(), 0);
        TopicBookData first;
        first.id = 7;
        TopicBookData second;
        second.id = 7;
        summary.books = QList<TopicBookData>{first, second};
        const QVariantList books = TopicListScreens::summaryBooks(QVariant::fromValue(summary));
        QCOMPARE(books.size(), 2);
        QCOMPARE(books.at(1).value<TopicBookData>().id, std::optional<qint64>(7));
    }

    // Every row of each of the summary's lists, in order and untrimmed (twelve of twelve), each as its
    // card takes it; a kind the summary leaves out gives none, and the others are unaffected.
    void theSummaryRowsOfEachSection()
    {
        TopicLandingData summary;
        QList<CourseLanding> courses;
        QList<topic::Event> events;
        QList<std::shared_ptr<topic::Snippet>> snippets;
        for (int i = 1; i <= 12; ++i) {
            CourseLanding course;
            course.id = 100 + i;
            courses.append(course);
            topic::Event event;
            event.id = 200 + i;
            events.append(event);
        }
        auto post = std::make_shared<topic::Snippet>();
        post->id = 301;
        snippets.append(post);
        summary.courses = courses;
        summary.events = events;
        summary.snippets = snippets;
        summary.snippetCount = 40;
        summary.learningPaths = QList<topic::LearningPath>{};
        const QVariant value = QVariant::fromValue(summary);

        const QVariantList courseRows = TopicListScreens::summaryRows(value, QStringLiteral("courses"));
        QCOMPARE(courseRows.size(), 12);
        QCOMPARE(courseRows.first().value<CourseLanding>().id, std::optional<qint64>(101));
        QCOMPARE(courseRows.last().value<CourseLanding>().id, std::optional<qint64>(112));
        QCOMPARE(
            TopicListScreens::summaryRows(value, QStringLiteral("events")).at(3).value<topic::Event>().id,
            std::optional<qint64>(204));
        const QVariantList snippetRows = TopicListScreens::summaryRows(value, QStringLiteral("snippets"));
        QCOMPARE(snippetRows.size(), 1);
        QCOMPARE(snippetRows.first().value<std::shared_ptr<topic::Snippet>>().get(), post.get());
        QCOMPARE(TopicListScreens::summaryRows(value, QStringLiteral("learningPaths")).size(), 0);
        QCOMPARE(TopicListScreens::summaryRows(value, QStringLiteral("books")).size(), 0);
        QCOMPARE(TopicListScreens::summaryRows(value, QStringLiteral("all")).size(), 0);
        QCOMPARE(TopicListScreens::summaryRows(QVariant(), QStringLiteral("courses")).size(), 0);
    }

    // The empty state only when the summary is there with all five lists present and empty, whatever
    // the counts say; any one list missing, or one row anywhere, shows the sections.
    void theAllTabEmptyRule_data()
    {
        QTest::addColumn<bool>("hasSummary");
        QTest::addColumn<QString>("absent");
        QTest::addColumn<QString>("withARow");
        QTest::addColumn<bool>("empty");
        QTest::addRow("no summary") << false << ""
                                    << "" << false;
        QTest::addRow("all five present and empty") << true << ""
                                                    << "" << true;
        for (const char *list : {"courses", "events", "snippets", "learningPaths", "books"}) {
            QTest::addRow("%s absent, the rest empty", list) << true << list << "" << false;
            QTest::addRow("one row of %s", list) << true << "" << list << false;
        }
    }
    void theAllTabEmptyRule()
    {
        QFETCH(bool, hasSummary);
        QFETCH(QString, absent);
        QFETCH(QString, withARow);
        if (!hasSummary) {
            QTEST(allTabEmpty(std::nullopt), "empty");
            QTEST(TopicListScreens::allTabEmpty(QVariant()), "empty");
            return;
        }
        TopicLandingData summary;
        summary.courseCount = 40;
        summary.eventCount = 40;
        const auto fill = [&](const QString &name, auto &list) {
            using List = typename std::decay_t<decltype(list)>::value_type;
            if (name == absent)
                return;
            list = List{};
            if (name == withARow)
                list->append(typename List::value_type{});
        };
        fill(QStringLiteral("courses"), summary.courses);
        fill(QStringLiteral("events"), summary.events);
        fill(QStringLiteral("snippets"), summary.snippets);
        fill(QStringLiteral("learningPaths"), summary.learningPaths);
        fill(QStringLiteral("books"), summary.books);
        QTEST(allTabEmpty(summary), "empty");
        QTEST(TopicListScreens::allTabEmpty(QVariant::fromValue(summary)), "empty");
    }
};

VELMORA_TEST_MAIN(tst_TopicListRules)
#include "tst_TopicListRules.moc"
