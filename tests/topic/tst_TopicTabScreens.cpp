// The topic page's "all" tab, its sections, the book and event lists and the older section views
// offscreen over summaries and lists of the test's: a section shows every row (twelve of twelve) with
// its title, nothing without rows, the view-all from three rows and none at two, the learning paths'
// title 10 points above the cards and the others' 16; the tab's empty state only for five present and
// empty lists; the tab's cards in sight made with it and the others after; the book and event lists'
// filter rows (badge, spacing) over their cards; the older views (events and courses draw nothing per
// row, snippets their cards) and their header rule, a turn later for events and courses.

#include "../shell/ShellScene.h"
#include "ImportVelmoraPlugin.h"
#include "TestMain.h"
#include "TopicLists.h"

#include "base/SettingsStore.h"
#include "kit/Console.h"
#include "media/WebEngineStart.h"
#include "topic/TopicLandingMainContentModel.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

CourseLanding courseRow(int id)
{
    return topicRow<CourseLanding>(
        QStringLiteral(R"({"id": %1, "name": "Cold room course %1", "course_category": "Logistics"})")
            .arg(id)
            .toUtf8());
}

topic::Event eventRow(int id)
{
    return topicRow<topic::Event>(
        QStringLiteral(
            R"({"id": %1, "name": "Cold room session %1", "date": "2026-03-05", "start_time": "09:00",
            "end_time": "10:00", "type": "online"})")
            .arg(id)
            .toUtf8());
}

std::shared_ptr<topic::Snippet> snippetRow(int id)
{
    return std::make_shared<topic::Snippet>(topicRow<topic::Snippet>(
        QStringLiteral(R"({"id": %1, "created_user_name": "Priya Raman", "created_at": "2024-03-05 09:30:00",
            "description": "<p>Cold room note %1.</p>", "likes_count": 1, "tags": ["cold storage"]})")
            .arg(id)
            .toUtf8()));
}

topic::LearningPath pathRow(int id)
{
    return topicRow<topic::LearningPath>(
        QStringLiteral(R"({"id": %1, "name": "Cold room path %1", "is_available": true,
            "items_count": {"course": 2, "activity": 1}})")
            .arg(id)
            .toUtf8());
}

TopicBookData bookRow(int id)
{
    return topicRow<TopicBookData>(
        QStringLiteral(R"({"id": %1, "name": "Cold room book %1", "is_available": true})").arg(id).toUtf8());
}

// A summary with `rows` of each kind (the five lists present).
TopicLandingData summaryOf(int rows)
{
    TopicLandingData summary;
    summary.id = 96300;
    summary.tag = QStringLiteral("cold storage");
    summary.courses = QList<CourseLanding>{};
    summary.events = QList<topic::Event>{};
    summary.snippets = QList<std::shared_ptr<topic::Snippet>>{};
    summary.learningPaths = QList<topic::LearningPath>{};
    summary.books = QList<TopicBookData>{};
    for (int i = 1; i <= rows; ++i) {
        summary.courses->append(courseRow(i));
        summary.events->append(eventRow(100 + i));
        summary.snippets->append(snippetRow(200 + i));
        summary.learningPaths->append(pathRow(300 + i));
        summary.books->append(bookRow(400 + i));
    }
    return summary;
}

int cardsUnder(QQuickItem *column)
{
    int count = 0;
    for (QQuickItem *child : column->childItems())
        count += child->objectName().startsWith(QLatin1String("all")) ||
                         child->objectName().startsWith(QLatin1String("older"))
                     ? 1
                     : 0;
    return count;
}

} // namespace

class tst_TopicTabScreens : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;
    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<TopicLandingMainContentModel> m_page;

    QQuickItem *show(const QString &component, const QVariantMap &extra)
    {
        m_page = std::make_unique<TopicLandingMainContentModel>();
        // The page holds the summary the view is given, as it would.
        const QVariant summary = extra.value(QStringLiteral("topicLandingData"));
        if (summary.canConvert<TopicLandingData>())
            m_page->topicLandingMainViewModel()->handleResult(summary.value<TopicLandingData>());
        QVariantMap properties{{QStringLiteral("topicPage"), QVariant::fromValue(m_page.get())}};
        properties.insert(extra);
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *root = m_scene->show(component, properties);
        if (root && root->height() <= 0)
            root->setHeight(700);
        return root;
    }

private slots:
    void initTestCase()
    {
        SettingsStore::standard().setFolder(m_settings.path());
        Console::setSink([](const QString &) {});
    }
    void cleanup()
    {
        m_scene.reset();
        m_page.reset();
    }

    // Every row as its card (no trim), the section's title, the view-all from three rows.
    void aSectionShowsEveryRow_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("titleKey");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("viewAll");
        const QList<std::tuple<const char *, const char *, const char *>> sections{
            {"AllLandingSnippetBodyView", "snippets", "snippet"},
            {"AllLandingEventBodyView", "events", "events"},
            {"AllLandingCourseBodyView", "courses", "course"},
            {"AllLandingLearningPathBodyView", "learningPaths", "learningPath"},
            {"AllLandingBookBodyView", "books", "book"}};
        for (const auto &[component, member, key] : sections) {
            QTest::addRow("%s, 1", member) << component << member << key << 1 << false;
            QTest::addRow("%s, 2", member) << component << member << key << 2 << false;
            QTest::addRow("%s, 3", member) << component << member << key << 3 << true;
            QTest::addRow("%s, 12", member) << component << member << key << 12 << true;
        }
    }
    void aSectionShowsEveryRow()
    {
        QFETCH(QString, component);
        QFETCH(QString, member);
        QFETCH(QString, titleKey);
        QFETCH(int, rows);
        QFETCH(bool, viewAll);
        TopicLandingData summary = summaryOf(rows);
        // The counts are not read.
        summary.snippetCount = 40;
        summary.courseCount = 40;
        QQuickItem *section =
            show(component, {{QStringLiteral("topicLandingData"), QVariant::fromValue(summary)}});
        QVERIFY(section);
        QVERIFY(section->isVisible());
        QQuickItem *cards = m_scene->find(member + QStringLiteral("Cards"));
        QVERIFY(cards);
        QTRY_COMPARE(cardsUnder(cards), rows);
        QCOMPARE(m_scene->find(member + QStringLiteral("Title"))->property("text").toString(),
                 qtTrId(titleKey.toUtf8()));
        QQuickItem *button = m_scene->find(member + QStringLiteral("ViewAll"));
        QCOMPARE(button->isVisible(), viewAll);
        if (viewAll)
            QCOMPARE(ShellScene::find(button, QStringLiteral("title"))->property("text").toString(),
                     qtTrId("viewwAll"));
        // The title row: 10 points above the title; below it 16, or 10 for learning paths.
        QQuickItem *title = m_scene->find(member + QStringLiteral("Title"));
        const qreal titleBottom =
            title->parentItem()->mapToItem(section, QPointF(0, title->parentItem()->height())).y();
        const qreal cardsTop = cards->mapToItem(section, QPointF()).y();
        QCOMPARE(cardsTop - titleBottom, member == QLatin1String("learningPaths") ? 10.0 : 16.0);
    }

    // Before the summary, or with the kind's list absent or empty, a section shows nothing.
    void aSectionWithoutRowsShowsNothing_data()
    {
        QTest::addColumn<int>("form");
        QTest::newRow("no summary") << 0;
        QTest::newRow("list absent") << 1;
        QTest::newRow("list empty") << 2;
    }
    void aSectionWithoutRowsShowsNothing()
    {
        QFETCH(int, form);
        QVariantMap properties;
        if (form > 0) {
            TopicLandingData summary = summaryOf(form == 1 ? 3 : 0);
            if (form == 1)
                summary.events.reset();
            properties.insert(QStringLiteral("topicLandingData"), QVariant::fromValue(summary));
        }
        QQuickItem *section = show(QStringLiteral("AllLandingEventBodyView"), properties);
        QVERIFY(section);
        QVERIFY(!section->isVisible());
        QCOMPARE(cardsUnder(m_scene->find(QStringLiteral("eventsCards"))), 0);
    }

    // The view-all of an origin outside the table changes nothing.
    void aViewAllOutsideTheTableDoesNothing()
    {
        QQuickItem *button =
            show(QStringLiteral("ViewAllButtonView"), {{QStringLiteral("isFrom"), QStringLiteral("book")}});
        QVERIFY(button);
        m_page->selectTab(QStringLiteral("event"));
        QMetaObject::invokeMethod(button, "activate");
        QCOMPARE(m_page->selectedTab(), QStringLiteral("event"));
        button->setProperty("isFrom", QString());
        QMetaObject::invokeMethod(button, "activate");
        QCOMPARE(m_page->selectedTab(), QStringLiteral("event"));
        button->setProperty("isFrom", QStringLiteral("learningPath"));
        QMetaObject::invokeMethod(button, "activate");
        QCOMPARE(m_page->selectedTab(), QStringLiteral("learningPath"));
    }

    // The tab's empty state for five present and empty lists; the sections for a missing list or none.
    void theAllTabEmptyState_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<bool>("empty");
        QTest::newRow("five empty lists") << 0 << true;
        QTest::newRow("books absent") << 1 << false;
        QTest::newRow("no summary") << 2 << false;
        QTest::newRow("one event") << 3 << false;
    }
    void theAllTabEmptyState()
    {
        QFETCH(int, form);
        QFETCH(bool, empty);
        m_page = std::make_unique<TopicLandingMainContentModel>();
        TopicLandingData summary = summaryOf(0);
        if (form == 1)
            summary.books.reset();
        if (form == 3)
            summary.events->append(eventRow(1));
        if (form != 2)
            m_page->topicLandingMainViewModel()->handleResult(summary);
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *tab = m_scene->show(
            QStringLiteral("TopicLandingAllView"),
            {{QStringLiteral("viewModel"), QVariant::fromValue(m_page->topicLandingMainViewModel())},
             {QStringLiteral("topicPage"), QVariant::fromValue(m_page.get())},
             {QStringLiteral("tagName"), QStringLiteral("cold storage")}});
        QVERIFY(tab);
        tab->setHeight(700);
        QCOMPARE(m_scene->find(QStringLiteral("topicAllEmpty"))->isVisible(), empty);
        QCOMPARE(m_scene->find(QStringLiteral("topicAllSections"))->isVisible(), !empty);
        if (empty)
            QCOMPARE(
                ShellScene::find(m_scene->find(QStringLiteral("topicAllEmpty")), QStringLiteral("heading"))
                    ->property("text")
                    .toString(),
                qtTrId("noDataaFount"));
        if (form == 3)
            QTRY_COMPARE(cardsUnder(m_scene->find(QStringLiteral("eventsCards"))), 1);
        QVERIFY(ShellScene::pastTheEdge(tab, 390).isEmpty());
    }

    // Sixteen rows of each kind: the tab is made with the cards in sight alone (those made reach past
    // its bottom, one fewer would not), the first screen as it stays; the others follow in order, a few
    // at a time, until every section has all its cards in place; scrolled ahead, what comes into sight
    // is made at once.
    void theAllTabMakesTheCardsInSightFirst_data()
    {
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("left to its steps") << false;
        QTest::newRow("scrolled ahead") << true;
    }
    void theAllTabMakesTheCardsInSightFirst()
    {
        QFETCH(bool, scrolls);
        m_page = std::make_unique<TopicLandingMainContentModel>();
        m_page->topicLandingMainViewModel()->handleResult(summaryOf(16));
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *tab = m_scene->show(
            QStringLiteral("TopicLandingAllView"),
            {{QStringLiteral("viewModel"), QVariant::fromValue(m_page->topicLandingMainViewModel())},
             {QStringLiteral("topicPage"), QVariant::fromValue(m_page.get())},
             {QStringLiteral("tagName"), QStringLiteral("cold storage")},
             {QStringLiteral("height"), 700}});
        QVERIFY(tab);
        QQuickItem *snippets = m_scene->find(QStringLiteral("snippetsCards"));
        const int made = cardsUnder(snippets);
        QVERIFY2(made > 1 && made < 16, qPrintable(QString::number(made)));
        QCOMPARE(cardsUnder(m_scene->find(QStringLiteral("eventsCards"))), 0);
        qreal height = 0;
        for (int i = 0; i < made; ++i)
            height += m_scene->find(QStringLiteral("allSnippetCard%1").arg(i))->height() + 5;
        QVERIFY(height >= 700);
        QVERIFY(height - m_scene->find(QStringLiteral("allSnippetCard%1").arg(made - 1))->height() - 5 < 700);
        QVERIFY(!tab->property("everyCardMade").toBool());
        // The first screen is drawn as it is once every card is made.
        QVERIFY(QTest::qWaitForWindowExposed(&m_scene->window()));
        QQuickItem *lastInSight = m_scene->find(QStringLiteral("allSnippetCard%1").arg(made - 1));
        QTRY_VERIFY(lastInSight->mapToItem(tab, QPointF()).y() > 0);
        const qreal lastTop = lastInSight->mapToItem(tab, QPointF()).y();

        if (scrolls) {
            // Scrolled well ahead of the steps: the cards down to the new bottom are there at once.
            QQuickItem *flick =
                m_scene->find(QStringLiteral("topicAllScroll"))->property("flickable").value<QQuickItem *>();
            flick->setProperty("contentY", 2000.0);
            const int nowMade = cardsUnder(snippets);
            qreal below = 0;
            for (int i = 0; i < nowMade; ++i)
                below += m_scene->find(QStringLiteral("allSnippetCard%1").arg(i))->height() + 5;
            QVERIFY(nowMade == 16 || below >= 2700);
            flick->setProperty("contentY", 0.0);
        }
        QTRY_VERIFY(tab->property("everyCardMade").toBool());
        for (const char *member : {"snippets", "events", "courses", "learningPaths", "books"}) {
            QQuickItem *cards = m_scene->find(QString::fromLatin1(member) + QStringLiteral("Cards"));
            QCOMPARE(cardsUnder(cards), 16);
            // In the rows' order.
            qreal above = -1;
            for (QQuickItem *card : cards->childItems()) {
                if (!card->objectName().startsWith(QLatin1String("all")))
                    continue;
                QTRY_VERIFY(card->y() > above);
                above = card->y();
            }
        }
        QCOMPARE(lastInSight->mapToItem(tab, QPointF()).y(), lastTop);
    }

    // The book and event lists: the filter row over the cards, the badge from a count, the label's gap.
    void theBookAndEventLists_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("spacing");
        QTest::newRow("books, none") << "TopicLandingBooksScrollView" << 0 << 5;
        QTest::newRow("books, 3") << "TopicLandingBooksScrollView" << 3 << 5;
        QTest::newRow("events, none") << "TopicLandingEventScrollview" << 0 << 0;
        QTest::newRow("events, 3") << "TopicLandingEventScrollview" << 3 << 5;
    }
    void theBookAndEventLists()
    {
        QFETCH(QString, component);
        QFETCH(int, count);
        QFETCH(int, spacing);
        m_page = std::make_unique<TopicLandingMainContentModel>();
        const bool books = component.contains(QLatin1String("Books"));
        TopicLandingListBase *list = nullptr;
        if (books) {
            m_page->booksVm()->setPageSource([](bool, int, TopicLandingBooksViewModel::PageReply reply) {
                TopicLandingBook page;
                page.data = QList<TopicBookData>{bookRow(1), bookRow(2), bookRow(3)};
                page.total = 3;
                reply(Result<TopicLandingBook, ServiceError>::success(page), 200);
            });
            m_page->booksVm()->setNoOfTopicBooksFilters(count);
            list = m_page->booksVm();
        } else {
            m_page->eventVm()->setPageSource([](bool, int, TopicLandingEventViewModel::PageReply reply) {
                EventLandingData page;
                page.data = QList<topic::Event>{eventRow(1), eventRow(2), eventRow(3)};
                page.total = 3;
                reply(Result<EventLandingData, ServiceError>::success(page), 200);
            });
            m_page->eventVm()->setNoOfTopicEventFilters(count);
            list = m_page->eventVm();
        }
        list->setTagName(QStringLiteral("cold storage"));
        list->refreshStraight();
        // The tab before left the header hidden; a list that comes at its start shows it.
        m_page->setIshide(true);
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *view = m_scene->show(
            component, {{books ? QStringLiteral("topicLandingBookVm") : QStringLiteral("eventVm"),
                         QVariant::fromValue(list)},
                        {QStringLiteral("tagName"), QStringLiteral("cold storage")},
                        {QStringLiteral("topicPage"), QVariant::fromValue(m_page.get())},
                        {QStringLiteral("optionState"), QVariant::fromValue(m_page->optionState())}});
        QVERIFY(view);
        view->setHeight(700);
        QTRY_VERIFY(m_scene->find(QStringLiteral("topicListCard2")));
        QTRY_VERIFY(!m_page->ishide());
        QCOMPARE(m_scene->find(QStringLiteral("topicListCard0"))->objectName(),
                 QStringLiteral("topicListCard0"));
        QCOMPARE(m_scene->find(QStringLiteral("filterBadge"))->isVisible(), count > 0);
        QCOMPARE(m_scene->find(QStringLiteral("topicFilterLabel"))->property("spacing").toInt(), spacing);
        QCOMPARE(m_scene->find(QStringLiteral("topicFilterText"))->property("text").toString(),
                 qtTrId("filter"));
        QVERIFY(ShellScene::pastTheEdge(view, 390).isEmpty());
    }

    // The older views: a row per element (drawing nothing for events and courses), the header hidden
    // while scrolled up, a turn later for events and courses.
    void theOlderSections_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("member");
        QTest::addColumn<bool>("drawsCards");
        QTest::addColumn<bool>("queued");
        QTest::newRow("events") << "TopicLandingEventView"
                                << "events" << false << true;
        QTest::newRow("courses") << "TopicLandingCoursesView"
                                 << "courses" << false << true;
        QTest::newRow("snippets") << "TopicLandingSnippetView"
                                  << "snippets" << true << false;
    }
    void theOlderSections()
    {
        QFETCH(QString, component);
        QFETCH(QString, member);
        QFETCH(bool, drawsCards);
        QFETCH(bool, queued);
        QQuickItem *view =
            show(component, {{QStringLiteral("topicLandingData"), QVariant::fromValue(summaryOf(3))}});
        QVERIFY(view);
        QQuickItem *rows = m_scene->find(member + QStringLiteral("OlderRows"));
        QVERIFY(rows);
        QTRY_COMPARE(rows->childItems().size(), 4); // three rows and the repeater
        QCOMPARE(cardsUnder(rows), drawsCards ? 3 : 0);
        QCOMPARE(rows->height() > 0, drawsCards);
        QCOMPARE(view->property("headerHiding").value<QObject *>()->property("queued").toBool(), queued);
        if (!drawsCards)
            return;
        view->setProperty("contentY", view->property("contentY").toReal() + 1);
        QTRY_VERIFY(m_page->ishide());
        view->setProperty("contentY", -view->property("topMargin").toReal());
        QTRY_VERIFY(!m_page->ishide());
    }

    // Without a summary the older view is an empty column; the header rule still holds.
    void anOlderSectionWithoutASummary()
    {
        QQuickItem *view = show(QStringLiteral("TopicLandingCoursesView"), {});
        QVERIFY(view);
        QCOMPARE(m_scene->find(QStringLiteral("coursesOlderRows"))->height(), 0.0);
        QObject *hiding = view->property("headerHiding").value<QObject *>();
        QMetaObject::invokeMethod(hiding, "scrolled", Q_ARG(qreal, 5), Q_ARG(qreal, -16));
        QVERIFY(!m_page->ishide());
        QTRY_VERIFY(m_page->ishide());
    }
};

VELMORA_TEST_WEB_MAIN(tst_TopicTabScreens)
#include "tst_TopicTabScreens.moc"
