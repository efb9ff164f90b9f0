// The five topic lists against the demo server: paging to the last page and no further, tags whose
// names hold a blank, "/", "%", "+" or Hindi letters reaching the server as the same tag, a tag that
// carries nothing, a tag of the catalogue listing the areas' own rows, the event kinds stored in
// Spanish, and a book sent without its subcategory.

#include "DemoAppFixture.h"
#include "EventWait.h"
#include "TestMain.h"
#include "TopicLists.h"

#include "base/SettingsStore.h"
#include "base/ZvUserDefault.h"
#include "filter/FilterKeys.h"
#include "kit/Console.h"
#include "state/AppState.h"
#include "topic/TopicLandingViewModels.h"

#include <QFile>
#include <QUrlQuery>
#include <QtTest>

#include <TestPaths.h>
#include <memory>

namespace {

std::unique_ptr<TopicLandingListBase> plainList(const QString &member)
{
    if (member == QLatin1String("courses"))
        return std::make_unique<TopicLandingCourseViewModel>();
    if (member == QLatin1String("events"))
        return std::make_unique<TopicLandingEventViewModel>();
    if (member == QLatin1String("snippets"))
        return std::make_unique<TopicLandingSnippetViewModel>();
    if (member == QLatin1String("paths"))
        return std::make_unique<TopicLandingLearningPathViewModel>();
    return std::make_unique<TopicLandingBooksViewModel>();
}

int rowCount(TopicLandingListBase &list)
{
    const QMetaObject *meta = list.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (auto *model = property.read(&list).value<PagedListModel *>())
            return model->rowCount();
    }
    return -1;
}

} // namespace

class tst_TopicListsEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;

    QList<LoggedRequest> listRequests()
    {
        QList<LoggedRequest> sent;
        for (const LoggedRequest &request : m_app.server.requests())
            if (request.route.startsWith(QLatin1String("topicLanding")))
                sent.append(request);
        return sent;
    }
    static bool settled(const TopicLandingListBase &list)
    {
        return waitUntil(
            [&] {
                return !list.isLoading() && list.viewStateCase() != ViewStateCase::loading &&
                       list.viewStateCase() != ViewStateCase::loadingMore;
            },
            replyTimeoutMs);
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        Console::setSink([](const QString &) {});
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        QVERIFY(m_app.signInLearner());
        QVERIFY(m_app.server.clearRequests());
    }

    void cleanup() { m_app.endTest(); }

    void pagesToTheLastPage_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<bool>("standalone");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pages");
        for (const bool standalone : {true, false}) {
            const char *edition = standalone ? "standalone" : "partner";
            QTest::addRow("courses %s", edition) << "courses" << standalone << 41 << 3;
            QTest::addRow("events %s", edition) << "events" << standalone << 41 << 3;
            QTest::addRow("snippets %s", edition) << "snippets" << standalone << 4 << 1;
            QTest::addRow("paths %s", edition) << "paths" << standalone << 1 << 1;
            // One of the two books comes without its subcategory.
            QTest::addRow("books %s", edition) << "books" << standalone << 2 << 1;
        }
    }
    void pagesToTheLastPage()
    {
        QFETCH(QString, member);
        QFETCH(bool, standalone);
        QFETCH(int, rows);
        QFETCH(int, pages);
        AppState::shared().setIsBrantholmStandalone(standalone);
        const std::unique_ptr<TopicLandingListBase> list = plainList(member);
        list->setTagName(QStringLiteral("design"));
        list->refreshStraight();
        QVERIFY(settled(*list));
        for (int asked = 1; asked < pages + 1; ++asked) {
            QVERIFY(QMetaObject::invokeMethod(list.get(), moreOf(member).constData()));
            QVERIFY(settled(*list));
        }
        QCOMPARE(list->viewStateCase(), ViewStateCase::success);
        QCOMPARE(rowCount(*list), rows);
        QCOMPARE(list->total(), rows);
        QCOMPARE(listRequests().size(), pages);
        AppState::shared().setIsBrantholmStandalone(true);
    }

    void tagNamesReachTheServer_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("rows");
        QTest::newRow("blank") << "ux design" << 1;
        QTest::newRow("slash") << "a/b testing" << 1;
        QTest::newRow("percent") << "100% safety" << 1;
        // The topic seed's course and the catalogue's own course with that tag.
        QTest::newRow("plus") << "c++" << 2;
        QTest::newRow("hindi") << "डिज़ाइन" << 1;
    }
    void tagNamesReachTheServer()
    {
        QFETCH(QString, tag);
        QFETCH(int, rows);
        TopicLandingCourseViewModel courses;
        courses.setTagName(tag);
        courses.refreshStraight();
        QVERIFY(settled(courses));
        QCOMPARE(courses.viewStateCase(), ViewStateCase::success);
        QCOMPARE(courses.courseData().size(), rows);
    }

    // The catalogue's own courses, events, snippets and books under one of their tags decode as topic
    // rows: the whole page, never a failure.
    void aCatalogueTagListsEachAreasRows_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<int>("rows");
        QTest::newRow("courses") << "courses" << 7;
        QTest::newRow("events") << "events" << 5;
        QTest::newRow("snippets") << "snippets" << -1;
        QTest::newRow("books") << "books" << 6;
        // The learning paths, where the server has an area of them.
        if (QFile::exists(VELMORA_TEST_DATA("/../../../server/seed/learningpath.json")))
            QTest::newRow("paths") << "paths" << -1;
    }
    void aCatalogueTagListsEachAreasRows()
    {
        QFETCH(QString, member);
        QFETCH(int, rows);
        const std::unique_ptr<TopicLandingListBase> list = plainList(member);
        list->setTagName(QStringLiteral("customer care"));
        list->refreshStraight();
        QVERIFY(settled(*list));
        QCOMPARE(list->viewStateCase(), ViewStateCase::success);
        if (rows < 0)
            QVERIFY(rowCount(*list) > 0);
        else
            QCOMPARE(rowCount(*list), rows);
    }

    void tagWithNothingShowsTheKindsText()
    {
        TopicLandingBooksViewModel books;
        books.setTagName(QStringLiteral("quiet corner"));
        books.refreshStraight();
        QVERIFY(settled(books));
        QCOMPARE(books.viewStateCase(), ViewStateCase::noData);
        QCOMPARE(books.viewStateMessage(), QStringLiteral("No books data found"));
    }

    // Kinds stored by the filter sheet in Spanish filter the server's list by their codes.
    void storedSpanishKindsFilterTheEvents()
    {
        FilterSelections::storeTexts(FilterKeys::selectedTopicsLandingEventType(),
                                     {QStringLiteral("Presencial")});
        TopicLandingEventViewModel events;
        events.setTagName(QStringLiteral("design"));
        events.setIsfilter(true);
        events.setFromMainView(true);
        events.refreshStraight();
        QVERIFY(settled(events));
        QCOMPARE(events.viewStateCase(), ViewStateCase::success);
        QCOMPARE(events.filterTotalPage(), 20);
        for (const topic::Event &event : events.eventData())
            QCOMPARE(event.type, std::optional<QString>(QStringLiteral("offline")));
        QVERIFY(listRequests().at(0).query.contains(QStringLiteral("offline")));
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_TopicListsEndToEnd)
#include "tst_TopicListsEndToEnd.moc"
