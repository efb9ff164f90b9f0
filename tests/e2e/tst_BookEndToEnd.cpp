#include "../shell/ShellScene.h"
#include "CountingRebuilder.h"
#include "DemoAppFixture.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "app/ContentUnavailablePage.h"
#include "base/RootRebuilder.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "book/BookPages.h"
#include "book/BookPreviewViewModel.h"
#include "book/BookRoutes.h"
#include "shell/LinkLanding.h"
#include "shell/ScreenRegistry.h"
#include "state/AppState.h"
#include "viewers/MaterialDocumentModel.h"

#include "media/WebEngineStart.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QtTest>

#include <TestPaths.h>
#include <memory>

namespace {

QUrl bookDoubles(const QString &file)
{
    return QUrl::fromLocalFile(VELMORA_TEST_DATA("/") + file);
}

const QString previewRoute = QStringLiteral("getBookDetails");
// Seeded books (server/seed/book.json).
constexpr qint64 handbook = 1;
// The handbook's pages: the about page, then 15 rows; the item whose id (1012) equals the second
// unit's key is row 6, right after that unit's row.
constexpr int handbookRows = 15;

} // namespace

// The book screen end to end against the demo server, through the real QML, opened as the registry's
// `booksDetailsMain` kind as cards, search and links open it: the reader's pages by swipe, bar, keys
// and sheet; the materials (a document downloaded once, the video page in book mode, the topic page of
// a tag); back after a copy link; the status pages; a dropped connection and its retry.
class TestBookEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;
    std::unique_ptr<ShellScene> m_scene;

    QQuickItem *open(qint64 bookId)
    {
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *loader =
            m_scene->show(QStringLiteral("ScreenLoader"),
                          {{QStringLiteral("kind"), int(ScreenKind::booksDetailsMain)},
                           {QStringLiteral("identifier"), QString::number(bookId)},
                           {QStringLiteral("arguments"), BookRoutes::openBook(bookId).arguments}});
        if (loader)
            loader->setHeight(844);
        return loader;
    }

    BookPreviewViewModel *book() const
    {
        return m_scene->item() ? m_scene->item()->findChild<BookPreviewViewModel *>() : nullptr;
    }
    QQuickItem *reader() const { return m_scene->find(QStringLiteral("booksDetailsView")); }
    double selectedTag() const { return reader() ? reader()->property("selectedTag").toDouble() : -99; }

    void click(const QString &name)
    {
        QQuickItem *item = m_scene->find(name);
        QVERIFY2(item && item->isVisible(), qPrintable(name));
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, centre.toPoint());
    }

    // Opens the handbook and waits for its about page.
    void openHandbook()
    {
        QVERIFY(open(handbook));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("bookAboutView")), replyTimeoutMs);
    }

    // Goes to page `key` the way the sheet does.
    void choose(double key) { QVERIFY(reader()->setProperty("selectedTag", key)); }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        QVERIFY(m_app.signInLearner());
        QVERIFY(m_app.server.clearRequests());
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        BookPages::registerBookScreen(*m_registry);
        m_registry->registerKind(ScreenKind::topicLandingMainContent,
                                 bookDoubles(QStringLiteral("TopicPageDouble.qml")),
                                 {QStringLiteral("tagTitle")});
        m_registry->registerKind(
            ScreenKind::videoWrapper, bookDoubles(QStringLiteral("BookVideoPageDouble.qml")),
            QStringList{"material", "viewModel", "vm", "isBookVideoPlayer", "vimeoUrl", "webViewUrl",
                        "timeTrackerManager", "closeNavigation", "isControllEnabled", "isScrubbingDisabled",
                        "isFromTodoActivity", "showScrubbingAlert"});
        AppState::shared().setCourse(std::nullopt);
        AppState::shared().setFromPush(std::nullopt);
        AppState::shared().setFromCopyLink(false);
    }

    void cleanup()
    {
        m_scene.reset();
        m_sharedRegistry.reset();
        m_registry.reset();
        AppState::shared().setFromCopyLink(false);
        m_app.endTest();
    }

    // The about page, a swipe to the first cover (previous shows), then next to the last page.
    void theReaderWalksEveryPage()
    {
        openHandbook();
        QCOMPARE(m_app.server.requestsTo(previewRoute).size(), 1);
        QVERIFY(!m_scene->shown(QStringLiteral("previousButton")));
        // A swipe to the left.
        QQuickItem *pager = m_scene->find(QStringLiteral("bookPager"));
        const QPoint start = pager->mapToScene(QPointF(pager->width() - 20, 300)).toPoint();
        QTest::mousePress(&m_scene->window(), Qt::LeftButton, {}, start);
        for (int x = start.x(); x >= 20; x -= 20)
            QTest::mouseMove(&m_scene->window(), QPoint(x, start.y()), 5);
        QTest::mouseRelease(&m_scene->window(), Qt::LeftButton, {}, QPoint(20, start.y()), 5);
        QTRY_COMPARE_WITH_TIMEOUT(selectedTag(), 0.0, replyTimeoutMs);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("bookUnitCoverView")));
        QVERIFY(m_scene->shown(QStringLiteral("previousButton")));
        QCOMPARE(book()->currentPage(), 0);
        for (int key = 1; key < handbookRows; ++key) {
            QTRY_VERIFY(m_scene->shown(QStringLiteral("nextButton")));
            click(QStringLiteral("nextButton"));
            QTRY_COMPARE(selectedTag(), double(key));
        }
        QTRY_VERIFY(!m_scene->shown(QStringLiteral("nextButton")));
        QVERIFY(book()->isLast());
        // Left and Right step like the bar.
        QTest::keyClick(&m_scene->window(), Qt::Key_Left);
        QTRY_COMPARE(selectedTag(), double(handbookRows - 2));
        QTest::keyClick(&m_scene->window(), Qt::Key_Right);
        QTRY_COMPARE(selectedTag(), double(handbookRows - 1));
    }

    // The sheet picks an item of another unit: the item whose id equals a unit's key, then an item
    // without an id; Escape closes it.
    void theSheetReachesEveryItem()
    {
        openHandbook();
        click(QStringLiteral("unitsButton"));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("booksUnitSheetView")));
        QQuickItem *secondUnit = m_scene->find(QStringLiteral("unitRow1"));
        QVERIFY(secondUnit);
        QQuickItem *header = secondUnit->findChild<QQuickItem *>(QStringLiteral("unitHeader"));
        header->forceActiveFocus();
        QTest::keyClick(&m_scene->window(), Qt::Key_Space);
        QTRY_VERIFY(ShellScene::find(secondUnit, QStringLiteral("sheetItem0")));
        QQuickItem *colliding = ShellScene::find(secondUnit, QStringLiteral("sheetItem0"));
        QTRY_VERIFY(colliding->isVisible());
        colliding->forceActiveFocus();
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_VERIFY(!m_scene->shown(QStringLiteral("booksUnitSheetView")));
        QCOMPARE(selectedTag(), 6.0);
        QCOMPARE(book()->currentPage(), 6);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("booksMaterialsView")));
        QTRY_COMPARE(m_scene->find(QStringLiteral("page_7"))
                         ->findChild<QQuickItem *>(QStringLiteral("itemName"))
                         ->property("text")
                         .toString(),
                     QStringLiteral("Same number as a unit"));
        // Escape closes a sheet opened again.
        click(QStringLiteral("unitsButton"));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("booksUnitSheetView")));
        QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
        QTRY_VERIFY(!m_scene->shown(QStringLiteral("booksUnitSheetView")));
        QCOMPARE(selectedTag(), 6.0);
    }

    // The document of the first item opens after one download; opened again it is not fetched again.
    void aDocumentOpensAfterOneDownload()
    {
        openHandbook();
        choose(1);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("booksMaterialsView")));
        MaterialDocumentModel *document = nullptr;
        QTRY_VERIFY(ShellScene::find(m_scene->find(QStringLiteral("page_2")), QStringLiteral("material_0")));
        QTRY_VERIFY((
            document = ShellScene::find(m_scene->find(QStringLiteral("page_2")), QStringLiteral("material_0"))
                           ->findChild<MaterialDocumentModel *>()));
        QVERIFY(m_app.server.clearRequests());
        QVERIFY(QMetaObject::invokeMethod(document, "open"));
        QTRY_VERIFY_WITH_TIMEOUT(document->hasDocument(), replyTimeoutMs);
        QVERIFY(QMetaObject::invokeMethod(document, "closeDocument"));
        QVERIFY(QMetaObject::invokeMethod(document, "open"));
        QTRY_VERIFY_WITH_TIMEOUT(document->hasDocument(), replyTimeoutMs);
        int fetched = 0;
        for (const LoggedRequest &request : m_app.server.requests())
            if (request.path.endsWith(QLatin1String("handbook.pdf")))
                ++fetched;
        QCOMPARE(fetched, 1);
    }

    // The video card opens the video page in book mode, with nothing for the course player.
    void theVideoCardOpensTheBookVideoPage()
    {
        openHandbook();
        choose(3);
        QTRY_VERIFY(m_scene->find(QStringLiteral("page_4")));
        QQuickItem *card = nullptr;
        QTRY_VERIFY(
            (card = ShellScene::find(m_scene->find(QStringLiteral("page_4")), QStringLiteral("thumbnail"))));
        card->forceActiveFocus();
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("bookVideoPageDouble")));
        QQuickItem *page = m_scene->find(QStringLiteral("bookVideoPageDouble"));
        QVERIFY(page->property("isBookVideoPlayer").toBool());
        QCOMPARE(page->property("vm").value<QObject *>(), nullptr);
        QCOMPARE(page->property("timeTrackerManager").value<QObject *>(), nullptr);
        QVERIFY(QMetaObject::invokeMethod(page, "dismissRequested"));
        QTRY_VERIFY(!m_scene->shown(QStringLiteral("bookVideoPageDouble")));
    }

    // A tag opens the topic page; after it closed, the same tag opens it again.
    void aTagOpensTheTopicPageTwice()
    {
        openHandbook();
        for (int round = 0; round < 2; ++round) {
            m_scene->find(QStringLiteral("tag1"))->forceActiveFocus();
            QTest::keyClick(&m_scene->window(), Qt::Key_Space);
            QTRY_VERIFY(m_scene->shown(QStringLiteral("topicPageDouble")));
            QQuickItem *topic = m_scene->find(QStringLiteral("topicPageDouble"));
            QCOMPARE(topic->property("tagTitle").toString(), QStringLiteral("complaints"));
            QVERIFY(QMetaObject::invokeMethod(topic, "dismissRequested"));
            QTRY_VERIFY(!m_scene->shown(QStringLiteral("topicPageDouble")));
        }
    }

    // Back after a copy link rebuilds the root before the screen is dismissed; otherwise it only closes.
    void backAfterACopyLinkRebuildsTheRoot_data()
    {
        QTest::addColumn<bool>("fromCopyLink");
        QTest::addColumn<int>("rebuilds");
        QTest::newRow("from a card") << false << 0;
        QTest::newRow("from a copy link") << true << 1;
    }

    void backAfterACopyLinkRebuildsTheRoot()
    {
        QFETCH(bool, fromCopyLink);
        QFETCH(int, rebuilds);
        InstalledCountingRebuilder rebuilder;
        AppState::shared().setFromCopyLink(fromCopyLink);
        openHandbook();
        QSignalSpy dismissed(m_scene->item(), SIGNAL(dismissRequested()));
        QQuickItem *bar = m_scene->find(QStringLiteral("bookTopBar"));
        QVERIFY(QMetaObject::invokeMethod(bar, "leftButton"));
        QCOMPARE(dismissed.size(), 1);
        QCOMPARE(rebuilder.rebuilds, rebuilds);
        QVERIFY(!AppState::shared().fromCopyLink());
    }

    // A link of the learner's own platform opens the book with the landing's arguments; one from
    // another platform ends on the landing's deleted page and sends nothing.
    void aLinkOpensTheBookAndAForeignOneSendsNothing()
    {
        const QString site = QStringLiteral("https://learn.fjordline.example");
        SettingsStore::standard().setValue(StoredKeys::baseUrl(), site);
        const QString path = QStringLiteral("/home/books/browse/books-preview");
        const std::optional<LinkLanding::Destination> foreign = LinkLanding::destination(
            path, QStringLiteral("preview=true&id=1"), QStringLiteral("https://learn.other.example"));
        QVERIFY(foreign);
        QCOMPARE(foreign->unavailablePage, int(ContentUnavailablePage::ErrorDeletedBook));
        const std::optional<LinkLanding::Destination> own =
            LinkLanding::destination(path, QStringLiteral("preview=true&id=1"), site);
        QVERIFY(own);
        QCOMPARE(own->unavailablePage, -1);
        QCOMPARE(own->kind, ScreenKind::booksDetailsMain);
        QVERIFY(m_app.server.requestsTo(previewRoute).isEmpty());
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *loader = m_scene->show(QStringLiteral("ScreenLoader"),
                                           {{QStringLiteral("kind"), int(own->kind)},
                                            {QStringLiteral("identifier"), QStringLiteral("1")},
                                            {QStringLiteral("arguments"), own->arguments}});
        QVERIFY(loader);
        loader->setHeight(844);
        QVERIFY(!loader->property("refused").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("bookAboutView")), replyTimeoutMs);
        QCOMPARE(m_app.server.requestsTo(previewRoute).size(), 1);
    }

    void theStatusPages_data()
    {
        QTest::addColumn<qint64>("bookId");
        QTest::addColumn<QString>("page");
        QTest::newRow("archived") << qint64(3) << "bookArchived";
        QTest::newRow("restricted") << qint64(4) << "bookRestricted";
        QTest::newRow("deleted") << qint64(5) << "bookDeleted";
    }

    void theStatusPages()
    {
        QFETCH(qint64, bookId);
        QFETCH(QString, page);
        QVERIFY(open(bookId));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(page), replyTimeoutMs);
        QSignalSpy dismissed(m_scene->item(), SIGNAL(dismissRequested()));
        QVERIFY(QMetaObject::invokeMethod(m_scene->find(page), "dismiss"));
        QCOMPARE(dismissed.size(), 1);
    }

    // A dropped connection shows the failure page; its retry loads the book, and a double retry shows
    // each row once.
    void aDroppedConnectionRetries()
    {
        QVERIFY(m_app.server.addFault(DemoFault::droppedConnection(previewRoute)));
        QVERIFY(open(handbook));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("bookFailure")), replyTimeoutMs);
        QVERIFY(m_scene->shown(QStringLiteral("bookBackButton")));
        QVERIFY(m_app.server.clearFaults());
        QVERIFY(m_app.server.clearRequests());
        QVERIFY(m_app.server.addFault(DemoFault::delay(previewRoute, 300)));
        QQuickItem *failure = m_scene->find(QStringLiteral("bookFailure"));
        QVERIFY(QMetaObject::invokeMethod(failure, "action"));
        QVERIFY(QMetaObject::invokeMethod(failure, "action"));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("bookLoading")));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("bookAboutView")), replyTimeoutMs);
        QCOMPARE(book()->EditedBooksDate().size(), handbookRows);
        QCOMPARE(book()->rows()->count(), handbookRows);
        QCOMPARE(m_app.server.requestsTo(previewRoute).size(), 1);
    }
};

VELMORA_TEST_WEB_MAIN(TestBookEndToEnd)
#include "tst_BookEndToEnd.moc"
