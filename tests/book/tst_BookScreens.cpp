// The book screens offscreen, from a book given to the view model (no server): what the learner reads
// on the about page, a unit cover, an item's reading page (one view per material by the book's table),
// the bar on each kind of page, the units sheet (the introduction row, units that open and close, an
// item that is chosen by its key, the drag and Escape that close it) and the video card's page.

#include "../course/RecordFixture.h"
#include "../shell/ShellScene.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "base/Analytics.h"
#include "book/BookItemReader.h"
#include "book/BookPreviewViewModel.h"
#include "book/BooksDetailsData.h"
#include "media/WebEngineStart.h"
#include "shell/ScreenRegistry.h"
#include "viewers/MaterialsModel.h"
#include "viewers/VideoRules.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QtTest>

#include <TestPaths.h>
#include <memory>
#include <optional>

using namespace RecordFixture;

namespace {

QUrl data(const QString &file)
{
    return QUrl::fromLocalFile(VELMORA_TEST_DATA("/") + file);
}

BooksDetailsData givenBook(const QByteArray &json)
{
    Result<BooksDetailsData, AnyError> result = replyDecoder().decode<BooksDetailsData>(json);
    if (!result.isSuccess())
        qFatal("fixture does not decode");
    return result.value();
}

const QByteArray sampleBook = R"({"id": 9, "name": "Harbour handbook", "contributors": "Ana Lima",
  "image_url": "", "description": "<p>About the harbour.</p>",
  "category": {"name": "Care"}, "subcategory": {"name": "Onboarding"}, "book_level": {"name": "Beginner"},
  "tags": [{"tag": "ports"}, {"id": 2}, {"tag": "safety"}],
  "structure": [
    {"book_structure_primary_id": 12, "book_section": {"name": "First steps", "description": "<p>d</p>",
      "secondaries": [
        {"book_structure_secondary_id": 1012, "book_content": {"name": "Collides", "materials": [
          {"content_material_id": 1, "type": "document", "name": "Guide", "url": "/files/g.pdf"},
          {"content_material_id": 2, "type": "image", "name": "Dock", "url": ""},
          {"content_material_id": 3, "type": "text", "url": "<p>One</p>"},
          {"type": "text", "description": "<p>Two</p>"},
          {"content_material_id": 4, "type": "video", "name": "Mooring", "details":
              {"duration": {"hours": 2, "minutes": 0, "seconds": 5}, "source": "vimeo", "is_public": true}},
          {"content_material_id": 5, "type": "audio", "url": "/files/a.wav", "details": {"source": "upload"}},
          {"content_material_id": 6, "type": "audio", "url": "/files/b.wav"},
          {"content_material_id": 7, "type": "ppt", "url": "/files/d.pdf"},
          {"content_material_id": 8, "type": "url", "url": "/files/l"},
          {"content_material_id": 9, "type": "scorm", "url": "/files/s"},
          {"content_material_id": 10}]}},
        {"book_content": {"name": "No id"}}]}},
    {"book_section": {"name": "Second", "secondaries": [{"book_structure_secondary_id": 3}]}}]})";

} // namespace

class TestBookScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;
    std::unique_ptr<BookPreviewViewModel> m_book;

    QString textOf(const QString &name) const
    {
        QQuickItem *item = m_scene->find(name);
        return item ? item->property("text").toString() : QStringLiteral("<missing %1>").arg(name);
    }

    void click(const QString &name)
    {
        QQuickItem *item = m_scene->find(name);
        QVERIFY2(item && item->isVisible(), qPrintable(name));
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, centre.toPoint());
    }

    // The reader on the about page, or on the page of `startKey` as an opener asks.
    QQuickItem *reader(std::optional<double> startKey = std::nullopt)
    {
        m_book = std::make_unique<BookPreviewViewModel>();
        const BooksDetailsData data = givenBook(sampleBook);
        m_book->formatData(data);
        m_book->handleResult(data);
        m_scene = std::make_unique<ShellScene>();
        QVariantMap properties{{QStringLiteral("bookPreviewViewModel"), QVariant::fromValue(m_book.get())}};
        if (startKey)
            properties.insert(QStringLiteral("selectedTag"), *startKey);
        QQuickItem *view = m_scene->show(QStringLiteral("BooksDetailsView"), properties);
        if (view)
            view->setHeight(844);
        return view;
    }

private slots:
    void initTestCase() { Analytics::shared(); }

    void init()
    {
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        m_registry->registerKind(ScreenKind::videoWrapper, data(QStringLiteral("VideoPageDouble.qml")),
                                 QStringList{"material", "viewModel", "vm", "isBookVideoPlayer", "vimeoUrl",
                                             "webViewUrl", "timeTrackerManager", "closeNavigation",
                                             "isControllEnabled", "isScrubbingDisabled", "isFromTodoActivity",
                                             "showScrubbingAlert"});
        m_registry->registerKind(ScreenKind::topicLandingMainContent,
                                 data(QStringLiteral("TopicPageDouble.qml")),
                                 QStringList{"tagTitle", "selectedTag"});
    }

    void cleanup()
    {
        m_scene.reset();
        m_book.reset();
        m_sharedRegistry.reset();
        m_registry.reset();
    }

    void theAboutPageShowsTheBook()
    {
        QVERIFY(reader());
        QTRY_VERIFY(m_scene->shown(QStringLiteral("bookAboutView")));
        QCOMPARE(textOf(QStringLiteral("bookTitle")), QStringLiteral("Harbour handbook"));
        QCOMPARE(textOf(QStringLiteral("authors")), qtTrId("authors") + QStringLiteral(" Ana Lima"));
        // A tag without text is left out.
        QVERIFY(m_scene->find(QStringLiteral("tag1")));
        QCOMPARE(m_scene->find(QStringLiteral("tag1"))->property("tags").toString(),
                 QStringLiteral("safety"));
        QVERIFY(!m_scene->find(QStringLiteral("tag2")));
        QCOMPARE(m_scene->find(QStringLiteral("categoryLine"))->property("name").toString(),
                 QStringLiteral("Care > Onboarding"));
        QCOMPARE(m_scene->find(QStringLiteral("levelLine"))->property("name").toString(),
                 QStringLiteral("Beginner"));
        QCOMPARE(textOf(QStringLiteral("summaryHeading")), qtTrId("bookSummary"));
        // On the about page the bar offers next only.
        QVERIFY(!m_scene->shown(QStringLiteral("previousButton")));
        QVERIFY(m_scene->shown(QStringLiteral("nextButton")));
        QVERIFY(m_scene->shown(QStringLiteral("unitsButton")));
        QVERIFY(ShellScene::pastTheEdge(m_scene->find(QStringLiteral("bookBottomNavView")), 390).isEmpty());
    }

    // The tag opened last opens its topic page again once that page has closed.
    void aTagOpensItsTopicPageEveryTime()
    {
        QVERIFY(reader());
        QTRY_VERIFY(m_scene->shown(QStringLiteral("tag0")));
        for (int round = 0; round < 2; ++round) {
            // From the keyboard: the tag takes the focus and Space opens it.
            m_scene->find(QStringLiteral("tag0"))->forceActiveFocus();
            QTest::keyClick(&m_scene->window(), Qt::Key_Space);
            QTRY_VERIFY(m_scene->shown(QStringLiteral("topicPageDouble")));
            QQuickItem *topic = m_scene->find(QStringLiteral("topicPageDouble"));
            QCOMPARE(topic->property("tagTitle").toString(), QStringLiteral("ports"));
            QVERIFY(QMetaObject::invokeMethod(topic, "dismissRequested"));
            QTRY_VERIFY(!m_scene->shown(QStringLiteral("topicPageDouble")));
        }
    }

    // An opener that names a page gets that page once the pager has made its pages, not the about page.
    void theReaderOpensOnThePageItIsGiven_data()
    {
        QTest::addColumn<double>("key");
        QTest::addColumn<QString>("shownView");
        QTest::newRow("unit cover") << 0.0 << QStringLiteral("bookUnitCoverView");
        QTest::newRow("item") << 1.0 << QStringLiteral("itemName");
        QTest::newRow("last page") << 4.0 << QStringLiteral("itemName");
    }

    void theReaderOpensOnThePageItIsGiven()
    {
        QFETCH(double, key);
        QFETCH(QString, shownView);
        QQuickItem *view = reader(key);
        QVERIFY(view);
        QQuickItem *pager = m_scene->find(QStringLiteral("bookPager"));
        QVERIFY(pager);
        QTRY_VERIFY(pager->property("count").toInt() > 0);
        QTRY_COMPARE(pager->property("currentIndex").toInt(), m_book->pageIndexOf(key));
        QCOMPARE(view->property("selectedTag").toDouble(), key);
        // The page in sight is the one asked for: it stands at the pager's left edge.
        const QString pageName = QStringLiteral("page_%1").arg(m_book->pageIndexOf(key));
        QTRY_VERIFY(m_scene->find(pageName));
        QQuickItem *page = m_scene->find(pageName);
        QTRY_COMPARE(page->mapToItem(pager, QPointF(0, 0)).x(), 0.0);
        QTRY_VERIFY(ShellScene::find(page, shownView));
    }

    void nextWalksCoverThenItems()
    {
        QQuickItem *view = reader();
        QVERIFY(view);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("nextButton")));
        click(QStringLiteral("nextButton"));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("bookUnitCoverView")));
        QCOMPARE(view->property("selectedTag").toDouble(), 0.0);
        QCOMPARE(textOf(QStringLiteral("unitNumber")), qtTrId("unit") + QStringLiteral("-1"));
        QCOMPARE(textOf(QStringLiteral("unitName")), QStringLiteral("First steps"));
        QCOMPARE(textOf(QStringLiteral("itemCount")), QStringLiteral("2 ") + qtTrId("items"));
        QVERIFY(m_scene->shown(QStringLiteral("previousButton")));
        // The item whose id equals the unit's key is the next page.
        click(QStringLiteral("nextButton"));
        QTRY_COMPARE(view->property("selectedTag").toDouble(), 1.0);
        QTRY_COMPARE(textOf(QStringLiteral("itemName")), QStringLiteral("Collides"));
        // Right steps on, Left steps back, like the bar.
        QTest::keyClick(&m_scene->window(), Qt::Key_Right);
        QTRY_COMPARE(view->property("selectedTag").toDouble(), 2.0);
        QTest::keyClick(&m_scene->window(), Qt::Key_Left);
        QTRY_COMPARE(view->property("selectedTag").toDouble(), 1.0);
        // The second unit's cover counts one item; on the last page next hides.
        for (int i = 0; i < 2; ++i)
            QTest::keyClick(&m_scene->window(), Qt::Key_Right);
        QTRY_COMPARE(view->property("selectedTag").toDouble(), 3.0);
        QTRY_COMPARE(ShellScene::find(m_scene->find(QStringLiteral("page_4")), QStringLiteral("itemCount"))
                         ->property("text")
                         .toString(),
                     QStringLiteral("1 ") + qtTrId("item"));
        QTest::keyClick(&m_scene->window(), Qt::Key_Right);
        QTRY_COMPARE(view->property("selectedTag").toDouble(), 4.0);
        QTRY_VERIFY(!m_scene->shown(QStringLiteral("nextButton")));
        QVERIFY(m_book->isLast());
    }

    void theMaterialsFollowTheBooksTable()
    {
        BookItemReader reader;
        const QList<BooksDetailsDataEdited> rows = BooksDetailsDataEdited::rowsOf(givenBook(sampleBook));
        reader.setRow(QVariant::fromValue(rows.at(1)));
        QStringList views;
        QList<bool> framed;
        for (int row = 0; row < reader.materials()->rowCount(); ++row) {
            views.append(MaterialsModel::viewName(reader.materials()->entry(row).page));
            framed.append(reader.materials()->entry(row).framed);
            QVERIFY(reader.viewModelAt(row));
        }
        // url, scorm and a material without a type take no room; every video is the book's card.
        QCOMPARE(views, (QStringList{"MaterialDocumentView", "MaterialImageView", "MultipleWebview",
                                     "MultipleWebview", "BookVideoType", "AudioPlayerMainView", "AudioType",
                                     "PPTContentView"}));
        QCOMPARE(framed, (QList<bool>{true, true, false, false, true, false, true, false}));
        // Each material has a learn view model of its own.
        QVERIFY(reader.viewModelAt(0) != reader.viewModelAt(1));
        QCOMPARE(reader.viewModelAt(8), nullptr);
        // The text without an id keeps its height by position.
        QCOMPARE(reader.materials()->heightKey(2), QStringLiteral("3"));
        QCOMPARE(reader.materials()->heightKey(3), QStringLiteral("position-3"));
    }

    void theReadingPageShowsEveryMaterial()
    {
        QVERIFY(reader());
        m_book->selectionChanged(1);
        QVERIFY(QMetaObject::invokeMethod(m_scene->item(), "nextAction"));
        QVERIFY(QMetaObject::invokeMethod(m_scene->item(), "nextAction"));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("booksMaterialsView")));
        QTRY_VERIFY(m_scene->find(QStringLiteral("material_7")));
        QVERIFY(!m_scene->find(QStringLiteral("material_8")));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("bookVideoType")));
        // The video card: name and duration ("2h 5sec").
        QCOMPARE(textOf(QStringLiteral("nameLabel")), QStringLiteral("Mooring"));
        QCOMPARE(textOf(QStringLiteral("durationLabel")), VideoRules::durationLabel(Duration{2, 0, 5}));
    }

    // A public video of the service without a link still opens the video page, in book mode and
    // without the course player's view model.
    void theVideoCardOpensTheBookVideoPage()
    {
        QVERIFY(reader());
        QVERIFY(QMetaObject::invokeMethod(m_scene->item(), "nextAction"));
        QVERIFY(QMetaObject::invokeMethod(m_scene->item(), "nextAction"));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("thumbnail")));
        // From the keyboard: the thumbnail takes the focus and Enter opens the page.
        m_scene->find(QStringLiteral("thumbnail"))->forceActiveFocus();
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("videoPageDouble")));
        QQuickItem *page = m_scene->find(QStringLiteral("videoPageDouble"));
        QVERIFY(page->property("isBookVideoPlayer").toBool());
        QCOMPARE(page->property("vm").value<QObject *>(), nullptr);
        QVERIFY(page->property("viewModel").value<QObject *>() != nullptr);
        QVERIFY(QMetaObject::invokeMethod(page, "dismissRequested"));
        QTRY_VERIFY(!m_scene->shown(QStringLiteral("videoPageDouble")));
    }

    void theSheetChoosesAnItemAndCloses()
    {
        QQuickItem *view = reader();
        QVERIFY(view);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("unitsButton")));
        click(QStringLiteral("unitsButton"));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("booksUnitSheetView")));
        QCOMPARE(textOf(QStringLiteral("sheetTitle")), qtTrId("bookStructure"));
        QCOMPARE(m_scene->find(QStringLiteral("unitRow1"))
                     ->findChild<QQuickItem *>(QStringLiteral("caption"))
                     ->property("text")
                     .toString(),
                 qtTrId("unitTitle") + QStringLiteral(" 2"));
        // Units start collapsed; the header opens one.
        QVERIFY(!m_scene->find(QStringLiteral("sheetItem0")));
        click(QStringLiteral("unitHeader"));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("sheetItem1")));
        // The item without an id is chosen by its page key.
        // From the keyboard, so that the choice does not wait for the opened list's layout.
        m_scene->find(QStringLiteral("sheetItem1"))->forceActiveFocus();
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_VERIFY(!m_scene->shown(QStringLiteral("booksUnitSheetView")));
        QCOMPARE(view->property("selectedTag").toDouble(), 2.0);
        QCOMPARE(m_book->currentPage(), 2);
        QTRY_COMPARE(textOf(QStringLiteral("itemName")), QStringLiteral("No id"));
        // Reopened, the unit is collapsed again; the introduction row goes back to the about page.
        click(QStringLiteral("unitsButton"));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("bookSheetAboutItem")));
        QVERIFY(!m_scene->find(QStringLiteral("sheetItem0")));
        QCOMPARE(m_scene->find(QStringLiteral("bookSheetAboutItem"))
                     ->findChild<QQuickItem *>(QStringLiteral("title"))
                     ->property("text")
                     .toString(),
                 QStringLiteral("Harbour handbook"));
        click(QStringLiteral("bookSheetAboutItem"));
        QTRY_VERIFY(!m_scene->shown(QStringLiteral("booksUnitSheetView")));
        QCOMPARE(view->property("selectedTag").toDouble(), -1.0);
        QVERIFY(m_book->isFirst());
    }

    void theSheetClosesOnEscapeAndADownwardDrag()
    {
        QVERIFY(reader());
        QTRY_VERIFY(m_scene->shown(QStringLiteral("unitsButton")));
        click(QStringLiteral("unitsButton"));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("booksUnitSheetView")));
        // A tap on the backdrop leaves it open.
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, QPoint(195, 40));
        QVERIFY(m_scene->shown(QStringLiteral("booksUnitSheetView")));
        QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
        QTRY_VERIFY(!m_scene->shown(QStringLiteral("booksUnitSheetView")));

        click(QStringLiteral("unitsButton"));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("booksUnitSheetView")));
        // An upward drag leaves it open; a downward one closes it before the finger lifts.
        QTest::mousePress(&m_scene->window(), Qt::LeftButton, {}, QPoint(195, 300));
        for (int y = 300; y >= 260; y -= 5)
            QTest::mouseMove(&m_scene->window(), QPoint(195, y));
        QTest::mouseRelease(&m_scene->window(), Qt::LeftButton, {}, QPoint(195, 260));
        QVERIFY(m_scene->shown(QStringLiteral("booksUnitSheetView")));
        QTest::mousePress(&m_scene->window(), Qt::LeftButton, {}, QPoint(195, 300));
        for (int y = 300; y <= 330; y += 5)
            QTest::mouseMove(&m_scene->window(), QPoint(200, y));
        QTRY_VERIFY(!m_scene->shown(QStringLiteral("booksUnitSheetView")));
        QTest::mouseRelease(&m_scene->window(), Qt::LeftButton, {}, QPoint(200, 330));
    }

    void aBookWithoutRowsKeepsItsAboutPage()
    {
        m_book = std::make_unique<BookPreviewViewModel>();
        m_book->formatData(givenBook(R"({"name": "Empty"})"));
        m_book->handleResult(givenBook(R"({"name": "Empty"})"));
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *view =
            m_scene->show(QStringLiteral("BooksDetailsView"),
                          {{QStringLiteral("bookPreviewViewModel"), QVariant::fromValue(m_book.get())}});
        QVERIFY(view);
        view->setHeight(844);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("nextButton")));
        click(QStringLiteral("nextButton"));
        QCOMPARE(view->property("selectedTag").toDouble(), -1.0);
        QVERIFY(m_scene->shown(QStringLiteral("bookAboutView")));
        // Without authors or tags neither line shows.
        QVERIFY(!m_scene->shown(QStringLiteral("authors")));
        QVERIFY(!m_scene->shown(QStringLiteral("tags")));
    }
};

VELMORA_TEST_WEB_MAIN(TestBookScreens)
#include "tst_BookScreens.moc"
