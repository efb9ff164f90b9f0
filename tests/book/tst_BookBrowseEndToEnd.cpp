// The Browse tab's books through the real QML against the demo server, opened as the registry's
// `browseBookMain` kind the way the Browse tab opens it: the strip offers books to a permitted learner;
// plain pages of 10 to the end and no request after; a page repeating rows shows them once and ends
// paging; a search and a stored filter reach the server in order, escaped, and find their books; the
// error page's retry with a filter applied keeps the filter; a page held past a pull to refresh is
// dropped; a dropped connection shows the translated failure page and retry loads; the other lists'
// saved choices are gone after the screen appears; a card opens the book screen and its options name the
// book; the keyboard opens a card; a reply without payload is the empty page and keeps the learner
// signed in; each failure of either request ends in one state.

#include "../shell/ShellScene.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "app/MainViewModel.h"
#include "app/PermissionsViewModel.h"
#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "book/BookPages.h"
#include "book/BrowseBookViewModel.h"
#include "browse/BrowseCourseCategory.h"
#include "browse/BrowseCourseCategorySelecterModel.h"
#include "filter/FilterKeys.h"
#include "kit/Console.h"
#include "media/WebEngineStart.h"
#include "shell/HostState.h"
#include "shell/LinkLanding.h"
#include "shell/ScreenRegistry.h"

#include <QQuickItem>
#include <QSet>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace BookBrowseEndToEndTest {

const QString browseRoute = QStringLiteral("browseBook");
// The seed's books (server/seed/book.json): six books and 25 catalogue books, all listed.
constexpr int seededBooks = 31;

QString queryValue(const LoggedRequest &request, const QString &name)
{
    return QUrlQuery(request.query).queryItemValue(name, QUrl::FullyDecoded);
}

// The names of a request's query items in the order they went out.
QStringList itemNames(const LoggedRequest &request)
{
    QStringList names;
    for (const auto &[name, value] : QUrlQuery(request.query).queryItems(QUrl::FullyDecoded))
        names.append(name);
    return names;
}

QList<qint64> idsOf(const QList<BrowseBookData> &rows)
{
    QList<qint64> ids;
    for (const BrowseBookData &row : rows)
        ids.append(row.id.value_or(0));
    return ids;
}

} // namespace BookBrowseEndToEndTest

using namespace BookBrowseEndToEndTest;

class tst_BookBrowseEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;
    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<BrowseBookViewModel> m_list;
    std::unique_ptr<MainViewModel> m_main;
    std::unique_ptr<HostState> m_host;

    QQuickItem *openBrowse()
    {
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *loader =
            m_scene->show(QStringLiteral("ScreenLoader"),
                          {{QStringLiteral("kind"), int(ScreenKind::browseBookMain)},
                           {QStringLiteral("arguments"),
                            BookScreens::browseBooks(m_list.get(), m_host.get(), m_main.get())}});
        if (!loader || !loader->property("registered").toBool())
            return nullptr;
        loader->setHeight(844);
        return loader;
    }

    bool listSettled()
    {
        return waitUntil(
            [&] {
                return !m_list->isLoading() && m_list->viewStateCase() != ViewStateCase::loading &&
                       m_list->viewStateCase() != ViewStateCase::loadingMore;
            },
            replyTimeoutMs);
    }

    // Scrolls to the last card until the list has `count` books or stops growing.
    void scrollToTheEnd(int count)
    {
        QQuickItem *list = m_scene->find(QStringLiteral("bookRows"));
        QVERIFY(list);
        for (int round = 0; round < 10 && m_list->browseBookData().size() < count; ++round) {
            QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtEnd"));
            QVERIFY(listSettled());
        }
    }

    void click(QQuickItem *item)
    {
        QVERIFY(item && item->isVisible());
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, centre.toPoint());
    }

    QList<LoggedRequest> pages() { return m_server.requestsTo(browseRoute); }

    bool signedOut() const { return !Auth::user() && KeychainViewModel::sharedInstance().showAlert(); }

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
        QVERIFY(m_app.signInLearner());
        QVERIFY(m_server.clearRequests());
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        BookPages::registerBookScreen(*m_registry);
        m_list = std::make_unique<BrowseBookViewModel>();
        m_main = std::make_unique<MainViewModel>();
        m_host = std::make_unique<HostState>(844);
    }

    void cleanup()
    {
        m_scene.reset();
        m_host.reset();
        m_main.reset();
        m_list.reset();
        m_sharedRegistry.reset();
        m_registry.reset();
        for (const QString &key : {FilterKeys::isBookFilterApplied(), FilterKeys::selectedBookCategory(),
                                   FilterKeys::selectedBooklevel(), FilterKeys::selectedBookTags()})
            SettingsStore::standard().remove(key);
        m_server.clearFaults();
        m_server.clearRepeatRows();
        m_app.endTest();
    }

    // The signed-in learner's permissions grant books: the strip offers them.
    void theBrowseTabOffersBooks()
    {
        // The permissions as the host fetches them on its first appearance.
        PermissionsViewModel permissions;
        QSignalSpy stored(&permissions, &PermissionsViewModel::permissionsStored);
        permissions.getPermissions();
        QTRY_COMPARE_WITH_TIMEOUT(stored.size(), 1, replyTimeoutMs);
        QVERIFY(Permission::allowViewBooks());
        BrowseCourseCategorySelecterModel strip;
        bool offered = false;
        for (const auto &entry : strip.categories()->entries())
            offered = offered || entry.id.toString() == rawName(BrowseCourseCategory::book);
        QVERIFY(offered);
        QVERIFY(BrowseCourseCategorySelecterModel::listed().contains(BrowseCourseCategory::book));
    }

    void plainPagesGoToTheEndAndStop()
    {
        QVERIFY(openBrowse());
        QVERIFY(listSettled());
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("bookCard0")), replyTimeoutMs);
        scrollToTheEnd(seededBooks);
        QCOMPARE(int(m_list->browseBookData().size()), seededBooks);
        QQuickItem *list = m_scene->find(QStringLiteral("bookRows"));
        QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtEnd"));
        QTest::qWait(0);
        QVERIFY(listSettled());
        const QList<LoggedRequest> sent = pages();
        QCOMPARE(sent.size(), 4);
        for (int page = 1; page <= 4; ++page) {
            QCOMPARE(queryValue(sent.at(page - 1), QStringLiteral("page")), QString::number(page));
            QCOMPARE(queryValue(sent.at(page - 1), QStringLiteral("pageSize")), QStringLiteral("10"));
            QVERIFY(QUrlQuery(sent.at(page - 1).query).hasQueryItem(QStringLiteral("search")));
        }
        const QList<qint64> ids = idsOf(m_list->browseBookData());
        QCOMPARE(QSet<qint64>(ids.cbegin(), ids.cend()).size(), seededBooks);
    }

    // A server whose list moved between two pages: the repeated rows show once, and paging ends at the
    // first page that brings nothing new.
    void aPageRepeatingRowsShowsThemOnce()
    {
        QVERIFY(m_server.repeatRows(browseRoute, 10));
        QVERIFY(openBrowse());
        QVERIFY(listSettled());
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("bookCard0")), replyTimeoutMs);
        QVERIFY(listSettled());
        scrollToTheEnd(seededBooks);
        QCOMPARE(int(m_list->browseBookData().size()), 10);
        QCOMPARE(pages().size(), 2);
        m_list->fetchMoreData();
        QVERIFY(!m_list->isLoading());
        QCOMPARE(pages().size(), 2);
    }

    // The search goes to the plain road from page 1; a stored filter to the filtered road, its items in
    // order and escaped, and the server finds exactly its books.
    void aSearchAndAStoredFilterReachTheServer()
    {
        QVERIFY(openBrowse());
        QVERIFY(listSettled());
        QVERIFY(m_server.clearRequests());
        m_list->setSearchText(QStringLiteral("calls"));
        m_list->searchBook();
        QVERIFY(listSettled());
        QCOMPARE(pages().size(), 1);
        QCOMPARE(queryValue(pages().at(0), QStringLiteral("search")), QStringLiteral("calls"));
        QCOMPARE(idsOf(m_list->browseBookData()), QList<qint64>{10});

        m_scene.reset();
        m_list->setSearchText(QStringLiteral("e"));
        SettingsStore::standard().setValue(FilterKeys::isBookFilterApplied(), true);
        FilterSelections::storeIds(FilterKeys::selectedBookCategory(), {3, 5});
        FilterSelections::storeIds(FilterKeys::selectedBooklevel(), {1, 2});
        FilterSelections::storeTexts(FilterKeys::selectedBookTags(), {QStringLiteral("c++/ci + qt")});
        QVERIFY(m_server.clearRequests());
        QVERIFY(openBrowse());
        // The first page goes out on the turn after the screen appears.
        QTRY_COMPARE_WITH_TIMEOUT(pages().size(), 1, replyTimeoutMs);
        QVERIFY(listSettled());
        QVERIFY(m_list->isfilter());
        const QList<LoggedRequest> sent = pages();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(itemNames(sent.at(0)),
                 (QStringList{"search", "page", "pageSize", "filters[category][0]", "filters[category][1]",
                              "filters[level][0]", "filters[level][1]", "filters[topic][0]"}));
        QCOMPARE(queryValue(sent.at(0), QStringLiteral("pageSize")), QStringLiteral("16"));
        // Escaped on the wire: no literal "+" (a space to a form reader), "/" or space in the topic.
        const QString raw = sent.at(0).query;
        QVERIFY2(!raw.contains(QLatin1Char('+')) && !raw.contains(QLatin1Char(' ')), qPrintable(raw));
        QCOMPARE(queryValue(sent.at(0), QStringLiteral("filters%5Btopic%5D%5B0%5D")),
                 QStringLiteral("c++/ci + qt"));
        // Books 16 (Warehouse, Beginner) and 17 (Leadership, Intermediate) carry the topic; both have an "e".
        QCOMPARE(idsOf(m_list->browseBookData()), (QList<qint64>{16, 17}));
    }

    // The error page's retry reloads the list of the current mode: the filter stays applied.
    void retryWithAFilterKeepsTheFilter()
    {
        SettingsStore::standard().setValue(FilterKeys::isBookFilterApplied(), true);
        FilterSelections::storeIds(FilterKeys::selectedBookCategory(), {1});
        QVERIFY(m_server.addFault(DemoFault::droppedConnection(browseRoute)));
        QVERIFY(openBrowse());
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("booksError")), replyTimeoutMs);
        QVERIFY(m_list->viewStateCase() == ViewStateCase::failure);
        // The failure page speaks the learner's language, not the transport's.
        QCOMPARE(m_list->viewStateMessage(), qtTrId("noNetwork"));
        QVERIFY(m_server.clearFaults());
        QVERIFY(m_server.clearRequests());
        m_list->retry();
        QVERIFY(listSettled());
        QCOMPARE(pages().size(), 1);
        QCOMPARE(queryValue(pages().at(0), QStringLiteral("filters%5Bcategory%5D%5B0%5D")),
                 QStringLiteral("1"));
        QVERIFY(m_list->isfilter());
        for (const BrowseBookData &row : m_list->browseBookData())
            QCOMPARE(row.categoryName, QStringLiteral("Customer care"));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("bookCard0")));
    }

    // A page held by the server past a pull to refresh is dropped when it comes.
    void aPageAnsweredAfterARefreshIsDropped()
    {
        QVERIFY(openBrowse());
        QVERIFY(listSettled());
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("bookCard0")), replyTimeoutMs);
        QVERIFY(listSettled());
        const int before = int(m_list->browseBookData().size());
        QVERIFY(m_server.addFault(DemoFault::holdUntilCount(browseRoute, 2)));
        m_list->fetchMoreData();
        QTRY_COMPARE_WITH_TIMEOUT(m_server.heldReplies(), 1, replyTimeoutMs);
        QQuickItem *main = m_scene->find(QStringLiteral("browseBookMain"));
        QVERIFY(main);
        QObject *rules = main->property("rules").value<QObject *>();
        QVERIFY(QMetaObject::invokeMethod(rules, "refresh"));
        QVERIFY(listSettled());
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(m_list->viewStateCase(), ViewStateCase::success);
        QCOMPARE(int(m_list->browseBookData().size()), 10);
        QCOMPARE(idsOf(m_list->browseBookData()).at(0), 1);
        QCOMPARE(m_list->page(), 2);
        QVERIFY(before >= 10);
        QTRY_VERIFY(!rules->property("refreshing").toBool());
    }

    // The other lists' saved choices are gone once the screen appears; the book filter's keys stay.
    void theOtherListsKeysAreGoneAfterTheScreenAppears()
    {
        for (const QString &key : BookMainRules::otherListKeys())
            SettingsStore::standard().setValue(key, QVariantList{1});
        FilterSelections::storeIds(FilterKeys::selectedBookCategory(), {1});
        FilterSelections::storeTexts(FilterKeys::selectedBookTags(), {QStringLiteral("writing")});
        QVERIFY(openBrowse());
        QVERIFY(listSettled());
        for (const QString &key : BookMainRules::otherListKeys())
            QVERIFY2(!SettingsStore::standard().contains(key), qPrintable(key));
        QVERIFY(SettingsStore::standard().contains(FilterKeys::selectedBookCategory()));
        QVERIFY(SettingsStore::standard().contains(FilterKeys::selectedBookTags()));
        // Without the applied flag the plain list loads.
        QVERIFY(!m_list->isfilter());
        QCOMPARE(int(m_list->browseBookData().size()), 10);
    }

    // A card opens the book screen on its id; its options name the book for the copy-link sheet.
    void aCardOpensTheBookAndItsOptionsNameIt()
    {
        QVERIFY(openBrowse());
        QVERIFY(listSettled());
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("bookCard0")), replyTimeoutMs);
        QQuickItem *first = m_scene->find(QStringLiteral("bookCard0"));
        click(first->findChild<QQuickItem *>(QStringLiteral("optionsButton")));
        QVERIFY(m_main->showOptions());
        QCOMPARE(m_host->type(), QStringLiteral("books"));
        QCOMPARE(m_host->snipID(), int(m_list->browseBookData().at(0).id.value_or(-1)));
        QVERIFY(m_host->hideReport());
        // The sheet's copy link for those values is the book's preview link.
        const QVariant storedBase = SettingsStore::standard().value(StoredKeys::baseUrl());
        SettingsStore::standard().setValue(StoredKeys::baseUrl(),
                                           QStringLiteral("https://learn.fjordline.example"));
        const QString link = LinkLanding::copyLinkBaseUrl(m_host->snipID(), m_host->type());
        SettingsStore::standard().setValue(StoredKeys::baseUrl(), storedBase);
        QVERIFY2(
            link.endsWith(
                QStringLiteral("/home/books/browse/books-preview?preview=true&id=%1").arg(m_host->snipID())),
            qPrintable(link));
        QVERIFY(!m_scene->find(QStringLiteral("bookScreen")));
        click(first->findChild<QQuickItem *>(QStringLiteral("bookName")));
        QQuickItem *opened = nullptr;
        QTRY_VERIFY((opened = m_scene->find(QStringLiteral("bookScreen"))) != nullptr);
        QCOMPARE(opened->property("kind").toInt(), int(ScreenKind::booksDetailsMain));
        QCOMPARE(opened->property("arguments").toMap().value(QStringLiteral("bookId")).toLongLong(),
                 m_list->browseBookData().at(0).id.value_or(0));
        QVERIFY(opened->property("registered").toBool());
    }

    // Tab reaches the first card, Enter opens its book.
    void theKeyboardOpensACard()
    {
        QVERIFY(openBrowse());
        QVERIFY(listSettled());
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("bookCard0")), replyTimeoutMs);
        QQuickItem *first = m_scene->find(QStringLiteral("bookCard0"));
        for (int tab = 0; tab < 12 && m_scene->window().activeFocusItem() != first; ++tab)
            QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
        QCOMPARE(m_scene->window().activeFocusItem(), first);
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QQuickItem *opened = nullptr;
        QTRY_VERIFY((opened = m_scene->find(QStringLiteral("bookScreen"))) != nullptr);
        QCOMPARE(opened->property("kind").toInt(), int(ScreenKind::booksDetailsMain));
    }

    // Each failure of either request ends in one state; only a surviving 401 signs the learner out, and
    // the failure page's retry loads.
    void everyFailureEndsInOneState_data()
    {
        QTest::addColumn<bool>("filtered");
        QTest::addColumn<DemoFault>("fault");
        // The state as its number: the folder declares the state type for its columns in one file only.
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("signsOut");
        for (const bool filtered : {false, true}) {
            const char *road = filtered ? "filtered" : "plain";
            DemoFault noPayload = DemoFault::brokenBody(browseRoute, QStringLiteral("custom"));
            noPayload.customBody = R"({"success": true, "message": "nothing"})";
            noPayload.contentType = "application/json";
            QTest::addRow("%s: no payload", road)
                << filtered << noPayload << int(ViewStateCase::noData) << false;
            QTest::addRow("%s: a real 402", road) << filtered << DemoFault::forcedStatus(browseRoute, 402)
                                                  << int(ViewStateCase::failure) << false;
            QTest::addRow("%s: 500", road) << filtered << DemoFault::forcedStatus(browseRoute, 500)
                                           << int(ViewStateCase::failure) << false;
            DemoFault unknownLevel = DemoFault::brokenBody(browseRoute, QStringLiteral("custom"));
            unknownLevel.customBody = R"({"success": true, "message": "ok", "result": {"total": 1,
                "data": [{"id": 1, "book_level": {"id": 4, "name": "Expert"}}]}})";
            unknownLevel.contentType = "application/json";
            QTest::addRow("%s: a page that does not decode", road)
                << filtered << unknownLevel << int(ViewStateCase::failure) << false;
            QTest::addRow("%s: a dropped connection", road)
                << filtered << DemoFault::droppedConnection(browseRoute) << int(ViewStateCase::failure)
                << false;
            QTest::addRow("%s: a 401 that survives the refresh", road)
                << filtered << DemoFault::forcedStatus(browseRoute, 401) << int(ViewStateCase::loading)
                << true;
        }
    }
    void everyFailureEndsInOneState()
    {
        QFETCH(bool, filtered);
        QFETCH(DemoFault, fault);
        QFETCH(int, state);
        QFETCH(bool, signsOut);
        QVERIFY(m_server.addFault(fault));
        if (filtered)
            SettingsStore::standard().setValue(FilterKeys::isBookFilterApplied(), true);
        QVERIFY(openBrowse());
        QVERIFY(waitUntil([&] { return m_list->viewStateCase() != ViewStateCase::loading || signedOut(); },
                          replyTimeoutMs));
        QVERIFY(waitUntil([&] { return !m_list->isLoading(); }, replyTimeoutMs));
        QCOMPARE(m_list->isfilter(), filtered);
        QCOMPARE(int(m_list->viewStateCase()), state);
        QCOMPARE(signedOut(), signsOut);
        if (signsOut) {
            QCOMPARE(KeychainViewModel::sharedInstance().activeAlert(), ActiveAlert::userNotAuthorized);
            return;
        }
        if (state == int(ViewStateCase::noData)) {
            QTRY_VERIFY(m_scene->shown(QStringLiteral("booksEmpty")));
            QCOMPARE(m_scene->find(QStringLiteral("booksEmpty"))->property("heading").toString(),
                     qtTrId("noBooksAdded"));
            return;
        }
        QTRY_VERIFY(m_scene->shown(QStringLiteral("booksError")));
        QVERIFY(m_server.clearFaults());
        m_list->retry();
        QVERIFY(listSettled());
        QCOMPARE(m_list->viewStateCase(), ViewStateCase::success);
        QCOMPARE(m_list->isfilter(), filtered);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("bookCard0")));
    }
};

VELMORA_TEST_WEB_MAIN(tst_BookBrowseEndToEnd)
#include "tst_BookBrowseEndToEnd.moc"
