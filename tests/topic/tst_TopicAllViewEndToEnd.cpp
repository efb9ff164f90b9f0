// The "all" tab of a topic page against the demo server, on the page opened from a tag chip as its
// kind, in a host that stands in for the tab's container (which comes later): each section shows every
// row the summary holds, the view-all buttons appear from three rows and switch the page's tab from a
// click and from the keys; a topic with two rows of each kind shows no view-all; the empty topic shows
// "noDataaFount"; a pull hands the tag over and asks for the summary once; scrolling up hides the
// header and the top shows it again; the whole tab is guarded when the learner's setting asks.

#include "../shell/ShellScene.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "SimulatedCaptureGuard.h"
#include "TestMain.h"
#include "TopicPageFromChip.h"

#include "app/MainViewModel.h"
#include "auth/KeychainViewModel.h"
#include "base/SettingsStore.h"
#include "base/StoredProtection.h"
#include "kit/Console.h"
#include "media/WebEngineStart.h"
#include "shell/ScreenRegistry.h"
#include "topic/TopicLandingMainContentModel.h"
#include "topic/TopicPages.h"
#include "topic/TopicRoutes.h"

#include <QAccessible>
#include <QQuickItem>
#include <QtTest>

#include <TestPaths.h>
#include <memory>

namespace {

QUrl allTabData(const QString &file)
{
    return QUrl::fromLocalFile(VELMORA_TEST_DATA("/") + file);
}

const QString landingRoute = QStringLiteral("topicLandingsTags");

} // namespace

class tst_TopicAllViewEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;
    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<MainViewModel> m_main;

    void click(QQuickItem *item)
    {
        QVERIFY(item && item->isVisible());
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, centre.toPoint());
    }

    // The page of `tag` opened from its chip, on the "all" tab, once the tab shows the summary.
    TopicLandingMainContentModel *openAll(const QString &tag)
    {
        QQuickItem *page = topicPageFromChip(m_scene, tag);
        if (!page)
            return nullptr;
        page->setProperty("mainViewModel", QVariant::fromValue(m_main.get()));
        if (!waitUntil([&] { return allView() != nullptr; }, replyTimeoutMs))
            return nullptr;
        return page->property("page").value<TopicLandingMainContentModel *>();
    }
    QQuickItem *allView() const { return m_scene->find(QStringLiteral("topicLandingAllView")); }
    QQuickItem *flickable() const
    {
        QQuickItem *scroll = m_scene->find(QStringLiteral("topicAllScroll"));
        return scroll ? scroll->property("flickable").value<QQuickItem *>() : nullptr;
    }
    // Brings `item` into the column's view.
    void reveal(QQuickItem *item)
    {
        QQuickItem *flick = flickable();
        // The cards below the first screen are made after it, a few a frame; the column lays its
        // sections out on the next frame.
        QTRY_VERIFY(allView()->property("everyCardMade").toBool());
        QTRY_VERIFY(flick->property("contentHeight").toReal() > flick->height());
        const qreal top =
            item->mapToItem(flick->property("contentItem").value<QQuickItem *>(), QPointF()).y();
        flick->setProperty("contentY", std::max(0.0, top - 100));
    }
    int cardsIn(const QString &section) const
    {
        QQuickItem *cards = m_scene->find(section + QStringLiteral("Cards"));
        if (!cards)
            return -1;
        int count = 0;
        for (QQuickItem *child : cards->childItems())
            count += child->objectName().startsWith(QLatin1String("all")) ? 1 : 0;
        return count;
    }
    bool sectionShown(const QString &section) const
    {
        QQuickItem *cards = m_scene->find(section + QStringLiteral("Cards"));
        return cards && cards->parentItem() && cards->parentItem()->parentItem()->isVisible();
    }
    bool viewAllShown(const QString &section) const
    {
        QQuickItem *button = m_scene->find(section + QStringLiteral("ViewAll"));
        return button && button->isVisible();
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        KeychainViewModel::sharedInstance().setShowAlert(false);
        QVERIFY(m_app.signInByLogin());
        QVERIFY(m_server.clearRequests());
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        TopicPages::registerTopicPage(*m_registry);
        for (TopicLandingSelector tab : allCases(TopicLandingSelector::all))
            m_registry->registerKind(TopicRoutes::tabKind(tab),
                                     allTabData(tab == TopicLandingSelector::all
                                                    ? QStringLiteral("TopicAllTabHost.qml")
                                                    : QStringLiteral("TopicTabDouble.qml")),
                                     TopicPages::tabArguments(tab));
        m_main = std::make_unique<MainViewModel>();
    }

    void cleanup()
    {
        m_scene.reset();
        m_main.reset();
        m_sharedRegistry.reset();
        m_registry.reset();
        m_server.clearFaults();
        m_app.endTest();
    }

    // Every row the summary holds is a card of its section, in the Part's order; the view-all button
    // from three rows; at two rows the sections without it.
    void eachSectionShowsEveryRow_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QList<int>>("cards");
        QTest::addColumn<bool>("viewAll");
        // Snippets, events, courses, learning paths, books (the server sends the first five of each).
        QTest::newRow("three or more") << "cold storage" << QList<int>{3, 5, 4, 3, 5} << true;
        QTest::newRow("exactly two") << "reefer checks" << QList<int>{2, 2, 2, 2, 2} << false;
    }
    void eachSectionShowsEveryRow()
    {
        QFETCH(QString, tag);
        QFETCH(QList<int>, cards);
        QFETCH(bool, viewAll);
        QVERIFY(openAll(tag));
        const QStringList sections{QStringLiteral("snippets"), QStringLiteral("events"),
                                   QStringLiteral("courses"), QStringLiteral("learningPaths"),
                                   QStringLiteral("books")};
        qreal above = -1;
        for (int i = 0; i < sections.size(); ++i) {
            QTRY_COMPARE(cardsIn(sections.at(i)), cards.at(i));
            QVERIFY2(sectionShown(sections.at(i)), qPrintable(sections.at(i)));
            QCOMPARE(viewAllShown(sections.at(i)), viewAll);
            QQuickItem *title = m_scene->find(sections.at(i) + QStringLiteral("Title"));
            QVERIFY(title);
            QTRY_VERIFY2(title->mapToScene(QPointF()).y() > above, qPrintable(sections.at(i)));
            above = title->mapToScene(QPointF()).y();
        }
        QCOMPARE(m_scene->find(QStringLiteral("coursesTitle"))->property("text").toString(),
                 qtTrId("course"));
        QCOMPARE(m_scene->find(QStringLiteral("learningPathsTitle"))->property("text").toString(),
                 qtTrId("learningPath"));
        QVERIFY(!m_scene->find(QStringLiteral("topicAllEmpty"))->isVisible());
        // The snippet cards style their text and take helpful marks, as the snippets tab's do.
        QQuickItem *snippet = m_scene->find(QStringLiteral("allSnippetCard0"));
        QVERIFY(snippet);
        QTRY_VERIFY(ShellScene::find(snippet, QStringLiteral("snippetText"))->isVisible());
        QVERIFY(snippet->property("snippetVm").value<QObject *>() != nullptr);
    }

    // The courses section's view-all from a click shows the courses tab; the books section's from the
    // keys (Tab reaches it with its ring and name; Enter) shows the books tab.
    void aViewAllSwitchesTheTab()
    {
        TopicLandingMainContentModel *page = openAll(QStringLiteral("cold storage"));
        QVERIFY(page);
        QTRY_VERIFY(viewAllShown(QStringLiteral("courses")));
        QQuickItem *courses = m_scene->find(QStringLiteral("coursesViewAll"));
        reveal(courses);
        QQuickItem *button = ShellScene::find(courses, QStringLiteral("viewAllKeys"));
        // The scroll hides the page's header, which moves the column up: the button is clicked where it
        // ends.
        QTRY_VERIFY(page->ishide());
        QTRY_VERIFY(m_scene->find(QStringLiteral("topicBarCompact")));
        QCoreApplication::processEvents();
        click(button);
        QTRY_COMPARE(page->selectedTab(), QStringLiteral("course"));
        QTRY_VERIFY(m_scene->find(QStringLiteral("topicTabDouble")));

        page->selectTab(QStringLiteral("all"));
        QTRY_VERIFY(allView());
        QTRY_VERIFY(viewAllShown(QStringLiteral("books")));
        QQuickItem *books =
            ShellScene::find(m_scene->find(QStringLiteral("booksViewAll")), QStringLiteral("viewAllKeys"));
        reveal(books);
        books->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(books->activeFocusOnTab());
        QVERIFY(ShellScene::ringShown(books));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(books);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), qtTrId("viewwAll"));
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_COMPARE(page->selectedTab(), QStringLiteral("book"));
    }

    // A topic whose five lists are all there and empty: the empty state's "noDataaFount".
    void theEmptyTopicShowsNoData()
    {
        QVERIFY(openAll(QStringLiteral("quiet corner")));
        QQuickItem *empty = m_scene->find(QStringLiteral("topicAllEmpty"));
        QTRY_VERIFY(empty && empty->isVisible());
        QCOMPARE(ShellScene::find(empty, QStringLiteral("heading"))->property("text").toString(),
                 qtTrId("noDataaFount"));
        QVERIFY(!m_scene->find(QStringLiteral("topicAllSections"))->isVisible());
    }

    // A pull past 50 points: the tag goes to the summary and one summary request goes out; the tab
    // comes back fresh.
    void aPullReloadsTheSummaryOnce()
    {
        TopicLandingMainContentModel *page = openAll(QStringLiteral("cold storage"));
        QVERIFY(page);
        QVERIFY(waitUntilRequestsEnd());
        QVERIFY(m_server.clearRequests());
        page->topicLandingMainViewModel()->setTagName(QString());
        QPointer<QQuickItem> before(allView());
        QQuickItem *scroll = m_scene->find(QStringLiteral("topicAllScroll"));
        QObject *controller = scroll->property("controller").value<QObject *>();
        QVERIFY(controller);
        // The content pulled 80 points below the view's top, then back.
        QMetaObject::invokeMethod(controller, "reportPositions", Q_ARG(qreal, 80), Q_ARG(qreal, 0));
        QMetaObject::invokeMethod(controller, "reportPositions", Q_ARG(qreal, 10), Q_ARG(qreal, 0));
        QTRY_COMPARE(page->topicLandingMainViewModel()->tagName(), QStringLiteral("cold storage"));
        QTRY_VERIFY(before.isNull());
        QTRY_VERIFY_WITH_TIMEOUT(allView() != nullptr, replyTimeoutMs);
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(m_server.requestsTo(landingRoute).size(), 1);
    }

    // Scrolling the column up hides the page's header; back at the top, and pulled past it, it shows.
    void scrollingUpHidesTheHeader()
    {
        TopicLandingMainContentModel *page = openAll(QStringLiteral("cold storage"));
        QVERIFY(page);
        QQuickItem *flick = flickable();
        QTRY_VERIFY(flick->property("contentHeight").toReal() > flick->height());
        QVERIFY(!page->ishide());
        flick->setProperty("contentY", 1.0);
        QTRY_VERIFY(page->ishide());
        flick->setProperty("contentY", 300.0);
        QTRY_VERIFY(page->ishide());
        flick->setProperty("contentY", 0.0);
        QTRY_VERIFY(!page->ishide());
        flick->setProperty("contentY", -40.0);
        QTest::qWait(0);
        QVERIFY(!page->ishide());
        // Scrolled up, then another tab's list at its start: the header shows again.
        flick->setProperty("contentY", 300.0);
        QTRY_VERIFY(page->ishide());
        QVERIFY(m_scene->find(QStringLiteral("topicLandingAllView")));
        m_registry->registerKind(ScreenKind::topicLandingBookMain,
                                 QUrl(QStringLiteral("qrc:/Velmora/TopicLandingBookMainView.qml")),
                                 TopicPages::tabArguments(TopicLandingSelector::book));
        page->selectTab(QStringLiteral("book"));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->find(QStringLiteral("topicLandingBooksScrollView")),
                                 replyTimeoutMs);
        QTRY_VERIFY(!page->ishide());
    }

    void theTabIsGuardedByTheSetting_data()
    {
        QTest::addColumn<bool>("setting");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void theTabIsGuardedByTheSetting()
    {
        QFETCH(bool, setting);
        SimulatedCaptureGuard guard;
        SharedOverride<CaptureGuard> installed(guard);
        SettingsStore::standard().setValue(StoredProtection::preventScreenshotScreenrecordKey(), setting);
        QVERIFY(openAll(QStringLiteral("reefer checks")));
        QQuickItem *wrapper = m_scene->find(QStringLiteral("topicAllGuard"));
        QVERIFY(wrapper);
        QCOMPARE(wrapper->property("monitor").value<QObject *>() != nullptr, setting);
        QVERIFY(ShellScene::holds(wrapper, m_scene->find(QStringLiteral("topicAllSections"))));
        m_scene.reset();
        SettingsStore::standard().setValue(StoredProtection::preventScreenshotScreenrecordKey(), false);
    }
};

VELMORA_TEST_WEB_MAIN(tst_TopicAllViewEndToEnd)
#include "tst_TopicAllViewEndToEnd.moc"
