// The topic page's courses and learning-paths tabs against the demo server, on the page opened from a
// tag chip, each tab as its registered kind: a stored filter (two categories, one level) reloads the
// tab filtered on every appearance, its badge counting the stored selection; a filter matching nothing
// shows the empty page with its filter row, whose button (from a click and from Enter) opens the course
// sheet for the tab through the registry; a list answering 500 shows the error page, and retry loads;
// the other kinds' saved selections go as the tab appears while its own stay; the reload signal loads
// again without removing any.

#include "../shell/ShellScene.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "TestMain.h"
#include "TopicPageFromChip.h"

#include "app/MainViewModel.h"
#include "auth/KeychainViewModel.h"
#include "base/SettingsStore.h"
#include "filter/FilterKeys.h"
#include "filter/FilterPages.h"
#include "kit/Console.h"
#include "media/WebEngineStart.h"
#include "shell/ScreenRegistry.h"
#include "topic/TopicLandingMainContentModel.h"
#include "topic/TopicPages.h"
#include "topic/TopicRoutes.h"

#include <QAccessible>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <TestPaths.h>
#include <memory>

namespace {

QUrl courseTabData(const QString &file)
{
    return QUrl::fromLocalFile(VELMORA_TEST_DATA("/") + file);
}

using CourseTabKeys = FilterKeys;

struct TabForm {
    QString raw;
    QString view;
    QString route;
    QString categoryKey;
    QString levelKey;
    QString flagKey;
    // The other kind's keys, which the tab removes.
    QString otherCategoryKey;
    QString otherLevelKey;
};

TabForm formOf(const QString &raw)
{
    if (raw == QLatin1String("course"))
        return {raw,
                QStringLiteral("topicLandingCourseMainView"),
                QStringLiteral("topicLandingCourses"),
                CourseTabKeys::selectedCourseCategoryForTopicsLanding(),
                CourseTabKeys::selectedCourselevelForTopicsLanding(),
                CourseTabKeys::isTopicLandingCourseFilterApplied(),
                CourseTabKeys::selectedLearningPathCategoryForTopicsLanding(),
                CourseTabKeys::selectedLearningPathlevelForTopicsLanding()};
    return {raw,
            QStringLiteral("topicLandingLearningPathMainView"),
            QStringLiteral("topicLandingLearningPaths"),
            CourseTabKeys::selectedLearningPathCategoryForTopicsLanding(),
            CourseTabKeys::selectedLearningPathlevelForTopicsLanding(),
            CourseTabKeys::isTopicLandingLearningPathFilterApplied(),
            CourseTabKeys::selectedCourseCategoryForTopicsLanding(),
            CourseTabKeys::selectedCourselevelForTopicsLanding()};
}

QVariantList ids(std::initializer_list<qint64> values)
{
    QVariantList list;
    for (const qint64 value : values)
        list.append(QVariant(value));
    return list;
}

} // namespace

class tst_TopicCourseTabsEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;
    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<MainViewModel> m_main;

    SettingsStore &store() { return SettingsStore::standard(); }

    void click(QQuickItem *item)
    {
        QVERIFY(item && item->isVisible());
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, centre.toPoint());
    }

    // The page of `tag` from its chip, switched to the tab `raw`, once the tab has settled; `beforeTab`
    // runs once the page shows (its summary tab, shown first, removes every saved selection).
    TopicLandingMainContentModel *openTab(const QString &tag, const QString &raw,
                                          const std::function<void()> &beforeTab = {})
    {
        QQuickItem *view = topicPageFromChip(m_scene, tag);
        if (!view)
            return nullptr;
        view->setProperty("mainViewModel", QVariant::fromValue(m_main.get()));
        auto *page = view->property("page").value<TopicLandingMainContentModel *>();
        if (beforeTab)
            beforeTab();
        page->selectTab(raw);
        if (!waitUntil([&] { return tab(raw) && tabPage(raw) != QLatin1String("loading"); }, replyTimeoutMs))
            return nullptr;
        return page;
    }
    QQuickItem *tab(const QString &raw) const { return m_scene->find(formOf(raw).view); }
    QString tabPage(const QString &raw) const
    {
        QObject *controller = tab(raw)->property("tab").value<QObject *>();
        return controller ? controller->property("page").toString() : QString();
    }
    QList<LoggedRequest> listRequests(const QString &raw) const
    {
        return m_server.requestsTo(formOf(raw).route);
    }

private slots:
    // A list shorter than a page: its last card is in view at once and there is nothing more to ask
    // for; the card shows (the list once asked again on every announcement until the stack ran out).
    void aListOfOneCourseShowsItsCard()
    {
        QVERIFY(openTab(QStringLiteral("cold chain"), QStringLiteral("course")));
        QCOMPARE(tabPage(QStringLiteral("course")), QStringLiteral("list"));
        QTRY_VERIFY(m_scene->find(QStringLiteral("topicListCard0")));
    }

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
        // The page with its registered tabs; all but the courses and learning paths stood in for (the
        // summary tab's appearance would remove the stored selections before the tab is reached).
        TopicPages::registerTopicPage(*m_registry);
        for (TopicLandingSelector tab : allCases(TopicLandingSelector::all))
            if (tab != TopicLandingSelector::course && tab != TopicLandingSelector::learningPath)
                m_registry->registerKind(TopicRoutes::tabKind(tab),
                                         courseTabData(QStringLiteral("TopicTabDouble.qml")),
                                         TopicPages::tabArguments(tab));
        FilterPages::registerCourseFilter(*m_registry);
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

    // The stored filter (categories 3 and 4, level 1) with its flag: the first request of the tab is
    // filtered by it, only matching rows show, and the badge counts the three stored choices on a new
    // page; the keys it reads stay.
    void aStoredFilterReloadsTheTabFiltered_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<int>("rows");
        QTest::newRow("courses") << "course" << 2;
        QTest::newRow("learning paths") << "learningPath" << 2;
    }
    void aStoredFilterReloadsTheTabFiltered()
    {
        QFETCH(QString, raw);
        QFETCH(int, rows);
        const TabForm form = formOf(raw);
        TopicLandingMainContentModel *page = openTab(QStringLiteral("cold storage"), raw, [&] {
            store().setValue(form.categoryKey, ids({3, 4}));
            store().setValue(form.levelKey, ids({1}));
            store().setValue(form.flagKey, true);
        });
        QVERIFY(page);
        QCOMPARE(tabPage(raw), QStringLiteral("list"));
        QVERIFY(waitUntilRequestsEnd());
        const QList<LoggedRequest> sent = listRequests(raw);
        QCOMPARE(sent.size(), 1);
        const QString query = QUrl::fromPercentEncoding(sent.first().query.toUtf8());
        QVERIFY2(query.contains(QStringLiteral("filters[category][0]=3")), qPrintable(query));
        QVERIFY(query.contains(QStringLiteral("filters[category][1]=4")));
        QVERIFY(query.contains(QStringLiteral("filters[level][0]=1")));
        auto *list = qobject_cast<TopicLandingListBase *>(
            raw == QLatin1String("course") ? static_cast<QObject *>(page->courseVm())
                                           : static_cast<QObject *>(page->learningPathVm()));
        QCOMPARE(list->rowsModel()->rowCount(), rows);
        // The list shows its cards.
        QTRY_VERIFY(m_scene->find(QStringLiteral("topicListCard%1").arg(rows - 1)));
        QQuickItem *badge = m_scene->find(QStringLiteral("filterBadgeText"));
        QVERIFY(badge);
        QTRY_COMPARE(badge->property("text").toString(), QStringLiteral("3"));
        QCOMPARE(store().value(form.categoryKey).toList().size(), 2);
        QVERIFY(store().value(form.flagKey).toBool());
    }

    // A stored filter that matches nothing: the empty page with its heading and filter row; the filter
    // button (a Tab stop with its ring and a name that carries the count) opens the course sheet for
    // this tab and tag through the registry, from Enter and from a click.
    void theEmptyPagesFilterOpensTheSheet_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<bool>("pathFlag");
        QTest::newRow("courses") << "course"
                                 << "noCoursessFount" << false;
        QTest::newRow("learning paths") << "learningPath"
                                        << "noLearningPathsFound" << true;
    }
    void theEmptyPagesFilterOpensTheSheet()
    {
        QFETCH(QString, raw);
        QFETCH(QString, heading);
        QFETCH(bool, pathFlag);
        const TabForm form = formOf(raw);
        QVERIFY(openTab(QStringLiteral("cold storage"), raw, [&] {
            store().setValue(form.categoryKey, ids({5}));
            store().setValue(form.levelKey, ids({2}));
            store().setValue(form.flagKey, true);
        }));
        QTRY_COMPARE(tabPage(raw), QStringLiteral("empty"));
        QCOMPARE(
            ShellScene::find(m_scene->find(QStringLiteral("topicTabEmptyData")), QStringLiteral("heading"))
                ->property("text")
                .toString(),
            qtTrId(heading.toUtf8()));
        QSignalSpy asked(tab(raw), SIGNAL(filterRequested(int, QVariant)));
        QQuickItem *button = m_scene->find(QStringLiteral("topicTabFilterButton"));
        QVERIFY(button);
        button->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(ShellScene::ringShown(button));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
        QCOMPARE(accessible->text(QAccessible::Name), qtTrId("browseFilterApplied").arg(2));
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.at(0).at(0).toInt(), int(ScreenKind::courseFilter));
        const QVariantMap arguments = asked.at(0).at(1).toMap();
        QCOMPARE(arguments.value(FilterPages::Name::isFromTopicsLanding).toBool(), true);
        QCOMPARE(arguments.value(FilterPages::Name::isFromTopicLandingLearningPath).toBool(), pathFlag);
        QCOMPARE(arguments.value(FilterPages::Name::tagName).toString(), QStringLiteral("cold storage"));
        // The registry builds the real sheet in the cover.
        QTRY_VERIFY(tab(raw)->property("sheetShown").toBool());
        QQuickItem *screen = nullptr;
        QTRY_VERIFY((screen = m_scene->find(QStringLiteral("topicCardScreen"))));
        QCOMPARE(screen->property("kind").toInt(), int(ScreenKind::courseFilter));
        QVERIFY(screen->property("registered").toBool());
        QTRY_VERIFY(ShellScene::find(screen, QStringLiteral("courseFilterView")));
        QObject *cover = tab(raw)->findChild<QObject *>(QStringLiteral("topicCardCover"));
        QVERIFY(cover);
        QMetaObject::invokeMethod(cover, "dismiss");
        QTRY_VERIFY(!tab(raw)->property("sheetShown").toBool());
        click(button);
        QTRY_COMPARE(asked.size(), 2);
        QCOMPARE(asked.at(1).at(0).toInt(), int(ScreenKind::courseFilter));
    }

    // A list answering 500: the error page; its retry asks for the page again and the list shows.
    void aFailedListShowsTheErrorAndRetryLoads_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::newRow("courses") << "course";
        QTest::newRow("learning paths") << "learningPath";
    }
    void aFailedListShowsTheErrorAndRetryLoads()
    {
        QFETCH(QString, raw);
        DemoFault fault = DemoFault::forcedStatus(formOf(raw).route, 500);
        fault.times = 1;
        QVERIFY(m_server.addFault(fault).has_value());
        QVERIFY(openTab(QStringLiteral("cold storage"), raw));
        QTRY_COMPARE(tabPage(raw), QStringLiteral("failure"));
        QQuickItem *failure = m_scene->find(QStringLiteral("topicTabFailure"));
        QVERIFY(failure && failure->isVisible());
        QMetaObject::invokeMethod(failure, "action");
        QTRY_COMPARE_WITH_TIMEOUT(tabPage(raw), QStringLiteral("list"), replyTimeoutMs);
        QTRY_VERIFY(m_scene->find(QStringLiteral("topicListCard0")));
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(listRequests(raw).size(), 2);
    }

    // The appearance removes the other kinds' saved selections and keeps the tab's own and every flag;
    // the reload signal loads again (one request) and removes nothing.
    void theAppearanceRemovesTheOtherKindsKeys_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::newRow("courses") << "course";
        QTest::newRow("learning paths") << "learningPath";
    }
    void theAppearanceRemovesTheOtherKindsKeys()
    {
        QFETCH(QString, raw);
        const TabForm form = formOf(raw);
        QVERIFY(openTab(QStringLiteral("cold storage"), raw, [&] {
            store().setValue(form.categoryKey, ids({3}));
            store().setValue(form.otherCategoryKey, ids({3}));
            store().setValue(form.otherLevelKey, ids({1}));
            store().setValue(CourseTabKeys::selectedBooksCategoryForTopicsLanding(), ids({3}));
            store().setValue(CourseTabKeys::selectedTopicsLandingEventType(),
                             QVariantList{QStringLiteral("online")});
            store().setValue(CourseTabKeys::isTopicLandingBookFilterApplied(), true);
        }));
        QVERIFY(store().contains(form.categoryKey));
        QVERIFY(!store().contains(form.otherCategoryKey));
        QVERIFY(!store().contains(form.otherLevelKey));
        QVERIFY(!store().contains(CourseTabKeys::selectedBooksCategoryForTopicsLanding()));
        QVERIFY(!store().contains(CourseTabKeys::selectedTopicsLandingEventType()));
        QVERIFY(store().value(CourseTabKeys::isTopicLandingBookFilterApplied()).toBool());

        QVERIFY(waitUntilRequestsEnd());
        QVERIFY(m_server.clearRequests());
        store().setValue(form.otherCategoryKey, ids({4}));
        m_main->setSameMenuClickedFlag(true);
        QTRY_COMPARE_WITH_TIMEOUT(tabPage(raw), QStringLiteral("list"), replyTimeoutMs);
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(listRequests(raw).size(), 1);
        QVERIFY(store().contains(form.otherCategoryKey));
    }
};

VELMORA_TEST_WEB_MAIN(tst_TopicCourseTabsEndToEnd)
#include "tst_TopicCourseTabsEndToEnd.moc"
