// The journal tab end to end against the demo server, in the real host view: it pages to its end with
// the repeated entry once and no request after the last page; the entry with scripts shows as text and
// runs nothing; read more opens and closes a card; a count opens the panel of linked to-dos, whose
// activity row opens its detail (marking it done reloads the panel and the count), whose course row
// opens the course, and whose removed entry shows the deleted page; pull to refresh and a tap on the
// selected tab start from page 1; a surviving 401 signs out; a dropped page offers its retry, which
// loads; and the keys go through a card and the panel.

#include "DemoAppFixture.h"
#include "ImportVelmoraPlugin.h"
#include "PageProbe.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "app/MainViewModel.h"
#include "app/SignedInHost.h"
#include "auth/AuthViewModel.h"
#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "base/LocalizationManager.h"
#include "course/Course.h"
#include "journal/JournalPages.h"
#include "journal/JournalViewmodel.h"
#include "kit/Console.h"
#include "media/WebEngineStart.h"
#include "shell/HostState.h"
#include "shell/LastCourseViewModel.h"
#include "shell/ScreenRegistry.h"
#include "todo/TodoDetailsViewModel.h"
#include "todo/TodoPages.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QUrlQuery>
#include <QtTest>

#include <TestPaths.h>
#include <functional>
#include <memory>

namespace journalEndToEnd {

const QString pageRoute = QStringLiteral("getJournals");
const QString todoRoute = QStringLiteral("getJournalTodo");

QQuickItem *findIn(QQuickItem *under, const QString &name)
{
    if (!under)
        return nullptr;
    if (under->objectName() == name)
        return under;
    for (QQuickItem *child : under->childItems())
        if (QQuickItem *found = findIn(child, name))
            return found;
    return nullptr;
}

QString pageOf(const LoggedRequest &request)
{
    return QUrlQuery(request.query).queryItemValue(QStringLiteral("page"));
}

} // namespace journalEndToEnd

using namespace journalEndToEnd;

class tst_JournalEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;

    struct Shown {
        std::unique_ptr<MainViewModel> main = std::make_unique<MainViewModel>();
        std::unique_ptr<AuthViewModel> auth = std::make_unique<AuthViewModel>();
        std::unique_ptr<LastCourseViewModel> lastCourse = std::make_unique<LastCourseViewModel>();
        std::unique_ptr<JournalViewmodel> rootJournal = std::make_unique<JournalViewmodel>();
        std::unique_ptr<SignedInHost> host;
        std::unique_ptr<QQmlEngine> engine = std::make_unique<QQmlEngine>();
        std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();
        std::unique_ptr<QObject> view;

        QQuickItem *root() const { return qobject_cast<QQuickItem *>(view.get()); }
        QQuickItem *find(const QString &name) const { return findIn(window->contentItem(), name); }
        bool shown(const QString &name) const
        {
            QQuickItem *item = find(name);
            return item && item->isVisible();
        }
        QQuickItem *tab() const { return find(QStringLiteral("journalMain")); }
        JournalViewmodel *journal() const
        {
            return tab() ? tab()->property("journalVm").value<JournalViewmodel *>() : nullptr;
        }
        QQuickItem *listView() const { return find(QStringLiteral("journalTimeline")); }
        // The block of the entry `id`, once made.
        QQuickItem *block(qint64 id) const
        {
            QQuickItem *list = listView();
            QQuickItem *content = list ? list->property("contentItem").value<QQuickItem *>() : nullptr;
            if (!content)
                return nullptr;
            std::function<QQuickItem *(QQuickItem *)> walk = [&](QQuickItem *at) -> QQuickItem * {
                for (QQuickItem *child : at->childItems()) {
                    if (child->objectName() == QLatin1String("journalBlock") &&
                        child->property("model").value<QObject *>() &&
                        child->property("model").value<QObject *>()->property("journalId").toLongLong() == id)
                        return child;
                    if (QQuickItem *found = walk(child))
                        return found;
                }
                return nullptr;
            };
            return walk(content);
        }
        // Scrolls until the block of `id` is made and inside the window.
        QQuickItem *reveal(qint64 id) const
        {
            QQuickItem *list = listView();
            if (!list)
                return nullptr;
            list->setProperty("contentY", list->property("originY").toReal() - 16);
            for (int step = 0; step < 80; ++step) {
                QCoreApplication::processEvents();
                QQuickItem *found = block(id);
                if (found && found->isVisible()) {
                    const qreal top = found->mapToScene(QPointF(0, 0)).y();
                    if (top > 90 && top + std::min(found->height(), 300.0) < 760)
                        return found;
                }
                list->setProperty("contentY", list->property("contentY").toReal() + 80);
                QTest::qWait(15);
            }
            return nullptr;
        }
        void click(QQuickItem *item) const
        {
            const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre.toPoint());
        }
        // The rows of the linked to-dos panel.
        QList<QQuickItem *> panelRows() const
        {
            QList<QQuickItem *> rows;
            std::function<void(QQuickItem *)> collect = [&](QQuickItem *at) {
                for (QQuickItem *child : at->childItems()) {
                    if (child->objectName() == QLatin1String("journalTodoItem") && child->isVisible())
                        rows.append(child);
                    collect(child);
                }
            };
            if (QQuickItem *area = find(QStringLiteral("journalTodoRows")))
                collect(area);
            return rows;
        }
    };

    std::unique_ptr<Shown> showJournalTab()
    {
        auto shown = std::make_unique<Shown>();
        shown->host = std::make_unique<SignedInHost>(*shown->main, *shown->auth);
        shown->host->setHostChecks(nullptr, shown->lastCourse.get());
        shown->host->setJournalViewModel(shown->rootJournal.get());
        shown->engine->addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(shown->engine.get(),
                                QUrl(QStringLiteral("qrc:/Velmora/SignedInHostView.qml")));
        shown->view.reset(component.createWithInitialProperties(
            {{QStringLiteral("host"), QVariant::fromValue(shown->host.get())},
             {QStringLiteral("runsStartUp"), false}}));
        QQuickItem *item = shown->root();
        if (!item) {
            qWarning() << component.errorString();
            return shown;
        }
        shown->window->resize(390, 844);
        item->setParentItem(shown->window->contentItem());
        item->setSize(QSizeF(390, 844));
        shown->window->show();
        shown->main->setSelectedMainTabBarItem(MainTabBarItem::myJournal);
        return shown;
    }

    static bool listShown(const Shown &shown)
    {
        return shown.journal() && shown.journal()->viewStateCase() == ViewStateCase::success &&
               shown.block(101);
    }

    QStringList pagesAsked()
    {
        QStringList pages;
        for (const LoggedRequest &request : m_app.server.requestsTo(pageRoute))
            pages.append(pageOf(request));
        return pages;
    }

    // Opens the panel of the entry `id` through its footer.
    static bool openPanel(const Shown &shown, qint64 id)
    {
        QQuickItem *found = shown.reveal(id);
        QQuickItem *footer = found ? findIn(found, QStringLiteral("todoFooter")) : nullptr;
        if (!footer || !footer->isVisible())
            return false;
        shown.click(footer);
        return QTest::qWaitFor([&] { return shown.shown(QStringLiteral("journalTodoListingMain")); }, 10000);
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.server.reset(&error), qPrintable(error));
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        KeychainViewModel::sharedInstance().setShowAlert(false);
        QVERIFY(m_app.signInLearner());
        QVERIFY(m_app.server.clearRequests());
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        JournalPages::registerJournalScreens(*m_registry);
        TodoPages::registerActivityDetail(*m_registry);
        m_registry->registerKind(ScreenKind::selfPacedMain,
                                 QUrl::fromLocalFile(VELMORA_TEST_DATA("/SelfPacedMainDouble.qml")),
                                 {QStringLiteral("selfPacedCourse"), QStringLiteral("isFromFeedBack")});
    }
    void cleanup()
    {
        m_sharedRegistry.reset();
        m_registry.reset();
        m_app.endTest();
    }

    void tabPagesToItsEndWithTheRepeatedEntryOnce()
    {
        const std::unique_ptr<Shown> shown = showJournalTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        QQuickItem *list = shown->listView();
        for (int step = 0; step < 60 && shown->journal()->rowsModel()->hasMore(0); ++step) {
            QMetaObject::invokeMethod(list, "positionViewAtEnd");
            QTest::qWait(60);
        }
        QTRY_VERIFY(!shown->journal()->isLoading());
        QCOMPARE(pagesAsked(), (QStringList{"1", "2", "3", "4"}));
        QList<qint64> ids;
        for (const JournalData &entry : shown->journal()->journalEntries())
            ids.append(entry.id);
        QCOMPARE(ids.size(), 16);
        QCOMPARE(QSet<qint64>(ids.cbegin(), ids.cend()).size(), 16);
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        QTest::qWait(200);
        QCOMPARE(pagesAsked().size(), 4);
    }

    void scriptEntryShowsAsTextAndRunsNothing()
    {
        const std::unique_ptr<Shown> shown = showJournalTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        QQuickItem *found = nullptr;
        QTRY_VERIFY((found = shown->reveal(103)) != nullptr);
        QQuickItem *web = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((web = findIn(found, QStringLiteral("entryWebView"))) != nullptr, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(
            evaluateInPage(web, QStringLiteral("document.body.innerText.indexOf('Tap here') >= 0"),
                           appScriptWorld)
                .toBool(),
            20000);
        evaluateInPage(web,
                       QStringLiteral("(document.querySelector('p[onclick]').click(), "
                                      "document.querySelector('a[href^=\"javascript\"]').click(), 0)"),
                       appScriptWorld);
        QCOMPARE(
            evaluateInPage(web, QStringLiteral("document.body.getAttribute('data-ran')"), appScriptWorld),
            QJsonValue(QJsonValue::Null));
    }

    void readMoreOpensAndClosesALongCard()
    {
        const std::unique_ptr<Shown> shown = showJournalTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        QQuickItem *found = nullptr;
        QTRY_VERIFY((found = shown->reveal(109)) != nullptr);
        QQuickItem *text = findIn(found, QStringLiteral("entryText"));
        QQuickItem *readMore = findIn(found, QStringLiteral("readMoreButton"));
        QTRY_VERIFY_WITH_TIMEOUT(readMore->isVisible() && text->height() == 130, 20000);
        readMore->forceActiveFocus();
        QTest::keyClick(shown->window.get(), Qt::Key_Return);
        QTRY_VERIFY(text->height() > 130);
        QVERIFY(findIn(found, QStringLiteral("tagsExpanded"))->isVisible());
        QTest::keyClick(shown->window.get(), Qt::Key_Space);
        QTRY_COMPARE(text->height(), 130.0);
    }

    // Entry 101 links five to-dos, two done. Its activity row opens the detail; marking it done there
    // reloads the panel and page 1, and the count says three.
    void countOpensThePanelAndItsActivityRowItsDetail()
    {
        const std::unique_ptr<Shown> shown = showJournalTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        QCOMPARE(findIn(shown->block(101), QStringLiteral("footerLabel"))->property("text").toString(),
                 QStringLiteral("Linked to-dos (2/5)"));
        QVERIFY(openPanel(*shown, 101));
        QCOMPARE(shown->host->state()->journalId(), 101);
        QCOMPARE(shown->rootJournal->selectedJournalData()->id, 101);
        QTRY_COMPARE_WITH_TIMEOUT(shown->panelRows().size(), 5, 15000);
        QCOMPARE(m_app.server.requestsTo(todoRoute).size(), 1);
        shown->click(shown->panelRows().at(0));
        QQuickItem *detail = nullptr;
        QTRY_VERIFY((detail = shown->find(QStringLiteral("journalTodoDetail"))) != nullptr);
        QCOMPARE(detail->property("kind").toInt(), int(ScreenKind::todoActivityDetailMain));
        QQuickItem *page = nullptr;
        QTRY_VERIFY((page = detail->property("screen").value<QQuickItem *>()) != nullptr);
        QCOMPARE(page->property("todoActivityId").toLongLong(), 1001);
        const int pagesBefore = m_app.server.requestsTo(pageRoute).size();
        shown->host->todoActivityDetailVm()->markAsCompleteTodo(1001, true);
        QTRY_COMPARE_WITH_TIMEOUT(m_app.server.requestsTo(todoRoute).size(), 2, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(m_app.server.requestsTo(pageRoute).size() > pagesBefore, 15000);
        QCOMPARE(pageOf(m_app.server.requestsTo(pageRoute).constLast()), QStringLiteral("1"));
        QTRY_COMPARE_WITH_TIMEOUT(
            findIn(shown->block(101), QStringLiteral("footerLabel"))->property("text").toString(),
            QStringLiteral("Linked to-dos (3/5)"), 15000);
        QVERIFY(QMetaObject::invokeMethod(page, "dismissRequested"));
        QTRY_VERIFY(!shown->find(QStringLiteral("journalTodoDetail")));
        QVERIFY(shown->shown(QStringLiteral("journalTodoListingMain")));
    }

    void courseRowOpensTheCourse()
    {
        const std::unique_ptr<Shown> shown = showJournalTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        QVERIFY(openPanel(*shown, 101));
        QTRY_COMPARE_WITH_TIMEOUT(shown->panelRows().size(), 5, 15000);
        // The row of the course to-do 1004, of course 102.
        QQuickItem *courseRow = nullptr;
        for (QQuickItem *row : shown->panelRows())
            if (row->property("row").toMap().value(QStringLiteral("todoId")).toLongLong() == 1004)
                courseRow = row;
        QVERIFY(courseRow);
        QVERIFY(QMetaObject::invokeMethod(courseRow, "openRequested"));
        QQuickItem *detail = nullptr;
        QTRY_VERIFY((detail = shown->find(QStringLiteral("journalTodoDetail"))) != nullptr);
        QCOMPARE(detail->property("kind").toInt(), int(ScreenKind::selfPacedMain));
        QQuickItem *page = nullptr;
        QTRY_VERIFY((page = detail->property("screen").value<QQuickItem *>()) != nullptr);
        QCOMPARE(page->property("selfPacedCourse").value<Course>().id, 102);
    }

    void removedEntryShowsTheDeletedPage()
    {
        const std::unique_ptr<Shown> shown = showJournalTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        for (int step = 0; step < 30 && !shown->block(107); ++step) {
            QMetaObject::invokeMethod(shown->listView(), "positionViewAtEnd");
            QTest::qWait(60);
        }
        QVERIFY(openPanel(*shown, 107));
        QTRY_VERIFY_WITH_TIMEOUT(shown->shown(QStringLiteral("journalTodoDeleted")), 15000);
    }

    void pullAndReTapStartFromPageOne()
    {
        const std::unique_ptr<Shown> shown = showJournalTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        QMetaObject::invokeMethod(shown->listView(), "positionViewAtEnd");
        QTRY_VERIFY_WITH_TIMEOUT(pagesAsked().size() >= 2, 15000);
        QTRY_VERIFY(!shown->journal()->isLoading());
        QVERIFY(m_app.server.clearRequests());
        QQuickItem *pagedView = shown->listView()->parentItem();
        QVERIFY(QMetaObject::invokeMethod(pagedView, "refreshRequested"));
        QTRY_COMPARE_WITH_TIMEOUT(pagesAsked(), QStringList{"1"}, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        QCOMPARE(shown->journal()->journalEntries().size(), 5);
        QVERIFY(m_app.server.clearRequests());
        shown->main->setSameMenuClickedFlag(true);
        QTRY_COMPARE_WITH_TIMEOUT(pagesAsked(), QStringList{"1"}, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
    }

    void survivingUnauthorisedSignsOut()
    {
        QVERIFY(m_app.server.addFault(DemoFault::forcedStatus(pageRoute, 401)));
        const std::unique_ptr<Shown> shown = showJournalTab();
        QTRY_VERIFY_WITH_TIMEOUT(!Auth::user() && KeychainViewModel::sharedInstance().showAlert(), 15000);
        QVERIFY(m_app.server.clearFaults());
    }

    void droppedPageOffersItsRetry()
    {
        DemoFault dropped = DemoFault::droppedConnection(pageRoute);
        dropped.query = QStringLiteral("page=2");
        QVERIFY(m_app.server.addFault(dropped));
        const std::unique_ptr<Shown> shown = showJournalTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        for (int step = 0; step < 60 && !shown->shown(QStringLiteral("pageRetry")); ++step) {
            QMetaObject::invokeMethod(shown->listView(), "positionViewAtEnd");
            QTest::qWait(60);
        }
        QTRY_VERIFY_WITH_TIMEOUT(shown->shown(QStringLiteral("pageRetry")), 15000);
        QCOMPARE(shown->journal()->journalEntries().size(), 5);
        QVERIFY(shown->journal()->pageFailed());
        QVERIFY(m_app.server.clearFaults());
        // The retry of the page (found again: the row's footer is made anew as the state changes).
        QQuickItem *retry = shown->find(QStringLiteral("pageRetry"));
        QVERIFY(retry);
        QVERIFY(QMetaObject::invokeMethod(retry, "action"));
        QTRY_VERIFY_WITH_TIMEOUT(shown->journal()->journalEntries().size() > 5, 15000);
    }

    // Enter on a card's footer opens the panel, Tab reaches its first row, Enter opens it, Escape
    // closes the panel.
    void keysThroughACardAndThePanel()
    {
        const std::unique_ptr<Shown> shown = showJournalTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        QQuickItem *found = shown->reveal(101);
        QVERIFY(found);
        QQuickItem *footer = findIn(found, QStringLiteral("todoFooter"));
        footer->forceActiveFocus();
        QTRY_VERIFY(footer->hasActiveFocus());
        QTest::keyClick(shown->window.get(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(shown->shown(QStringLiteral("journalTodoListingMain")), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(shown->panelRows().size(), 5, 15000);
        QTRY_VERIFY(shown->find(QStringLiteral("journalTodoListingMain"))->hasActiveFocus());
        QTest::keyClick(shown->window.get(), Qt::Key_Tab);
        QTRY_VERIFY(shown->panelRows().at(0)->hasActiveFocus());
        QTest::keyClick(shown->window.get(), Qt::Key_Escape);
        QTRY_VERIFY(!shown->host->state()->showJournalSheet());
    }
};

VELMORA_TEST_WEB_MAIN(tst_JournalEndToEnd)
#include "tst_JournalEndToEnd.moc"
