// The book catalogue's screens offscreen, from rows handed to the list (no server): the browse card's
// texts (plain text, the level as the server names it, the "new" tag, the placeholder cover), its
// options and open buttons from the mouse and the keyboard, the category's loading, empty, failure and
// card pages, the feed card's headline by kind with and without its shimmer, and the topic card's gate
// with its no-permission toast on the app's clock.

#include "../shell/ShellScene.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "app/MainViewModel.h"
#include "base/Clock.h"
#include "base/LocalizationManager.h"
#include "book/BookPages.h"
#include "book/BrowseBookViewModel.h"
#include "kit/JSONCoding.h"
#include "media/WebEngineStart.h"
#include "shell/HostState.h"
#include "shell/ScreenRegistry.h"
#include "state/AppState.h"
#include "topic/TopicRecords.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQuickItem>
#include <QtTest>

#include <memory>

namespace BookBrowseScreensTest {

using ScreenReply = BrowseBookViewModel::PageReply;
using ScreenPageResult = Result<BoookResult, ServiceError>;

template <class Record> Record recordOf(const QByteArray &json)
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    const Result<Record, AnyError> result = decoder.decode<Record>(json);
    if (!result.isSuccess())
        qFatal("fixture does not decode: %s", json.constData());
    return result.value();
}

const QByteArray newBook = R"j({"id": 12, "name": "Calm <b>calls</b>", "category_name": "Customer care",
  "new_status": true, "book_level": {"id": 2, "name": "Intermediate"}})j";

BoookResult pageOf(const QList<BrowseBookData> &rows, qint64 total)
{
    BoookResult result;
    result.data = rows;
    result.total = total;
    return result;
}

} // namespace BookBrowseScreensTest

using namespace BookBrowseScreensTest;

class tst_BookBrowseScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;
    std::unique_ptr<BrowseBookViewModel> m_list;
    std::unique_ptr<HostState> m_host;
    std::unique_ptr<MainViewModel> m_main;

    QString textOf(const QString &name) const
    {
        QQuickItem *item = m_scene->find(name);
        return item ? item->property("text").toString() : QStringLiteral("<missing %1>").arg(name);
    }

    void click(QQuickItem *item)
    {
        QVERIFY(item && item->isVisible());
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, centre.toPoint());
    }

    QQuickItem *showCard(const BrowseBookData &book)
    {
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *card =
            m_scene->show(QStringLiteral("BookBrowseCardView"),
                          {{QStringLiteral("bookData"), QVariant::fromValue(book)},
                           {QStringLiteral("name"), book.name.value_or(QString())},
                           {QStringLiteral("categoryName"), book.categoryName.value_or(QString())},
                           {QStringLiteral("levelName"), bookLevelText(book.bookLevel)},
                           {QStringLiteral("newStatus"), book.newStatus.value_or(false)},
                           {QStringLiteral("hostState"), QVariant::fromValue(m_host.get())},
                           {QStringLiteral("mainViewModel"), QVariant::fromValue(m_main.get())}});
        if (card)
            card->setWidth(390);
        return card;
    }

    // The category over a list that answers each page as `answer` says.
    QQuickItem *showMain(std::function<void(int, ScreenReply)> answer)
    {
        m_list = std::make_unique<BrowseBookViewModel>();
        m_list->setPageSource(
            [answer](bool, int number, ScreenReply reply) { answer(number, std::move(reply)); });
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *view =
            m_scene->show(QStringLiteral("BrowseBookMainView"),
                          {{QStringLiteral("browseBookVm"), QVariant::fromValue(m_list.get())}});
        if (view)
            view->setHeight(844);
        return view;
    }

private slots:
    void initTestCase() { LocalizationManager::shared().setLanguage(SelectedLanguage::english); }

    void init()
    {
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        // The book screen stands in as a plain page: these tests look at what opens it.
        m_registry->registerKind(ScreenKind::booksDetailsMain,
                                 QUrl(QStringLiteral("qrc:/Velmora/ErrorView.qml")),
                                 BookPages::booksDetailsArguments());
        m_host = std::make_unique<HostState>(844);
        m_main = std::make_unique<MainViewModel>();
    }

    void cleanup()
    {
        m_scene.reset();
        m_list.reset();
        m_main.reset();
        m_host.reset();
        m_sharedRegistry.reset();
        m_registry.reset();
    }

    void theCardShowsItsBook()
    {
        QVERIFY(showCard(recordOf<BrowseBookData>(newBook)));
        // The server's texts stay plain text; the level is the server's name, not a translation.
        QCOMPARE(textOf(QStringLiteral("bookName")), QStringLiteral("Calm <b>calls</b>"));
        QCOMPARE(m_scene->find(QStringLiteral("bookName"))->property("textFormat").toInt(),
                 int(Qt::PlainText));
        QCOMPARE(textOf(QStringLiteral("bookCategory")), QStringLiteral("Customer care"));
        QCOMPARE(textOf(QStringLiteral("levelChip")), QStringLiteral("Intermediate"));
        QVERIFY(m_scene->shown(QStringLiteral("newLearningTag")));
        QVERIFY(m_scene->shown(QStringLiteral("coverPlaceholder")));
        QCOMPARE(m_scene->find(QStringLiteral("coverPlaceholder"))->width(), 115.0);
        QCOMPARE(m_scene->find(QStringLiteral("coverPlaceholder"))->height(), 55.0);
    }

    void aCardWithoutABookShowsEmptyTexts()
    {
        QVERIFY(showCard(BrowseBookData()));
        QCOMPARE(textOf(QStringLiteral("bookName")), QString());
        QCOMPARE(textOf(QStringLiteral("levelChip")), QString());
        // No level: no level mark standing alone.
        QVERIFY(!m_scene->shown(QStringLiteral("levelChip")));
        QVERIFY(!m_scene->shown(QStringLiteral("newLearningTag")));
    }

    // The options write "books" and the id to the host and raise the sheet; they open nothing.
    void theOptionsRaiseTheSheetForTheBook_data()
    {
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("mouse") << false;
        QTest::newRow("Tab and Enter") << true;
    }
    void theOptionsRaiseTheSheetForTheBook()
    {
        QFETCH(bool, keyboard);
        QQuickItem *card = showCard(recordOf<BrowseBookData>(newBook));
        QVERIFY(card);
        QQuickItem *options = m_scene->find(QStringLiteral("optionsButton"));
        QSignalSpy opened(card, SIGNAL(openRequested(QVariant)));
        if (keyboard) {
            for (int tab = 0; tab < 6 && m_scene->window().activeFocusItem() != options; ++tab)
                QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
            QCOMPARE(m_scene->window().activeFocusItem(), options);
            QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        } else {
            click(options);
        }
        QVERIFY(m_main->showOptions());
        QCOMPARE(m_host->property("type").toString(), QStringLiteral("books"));
        QCOMPARE(m_host->property("snipID").toLongLong(), 12);
        QCOMPARE(m_host->property("hideReport").toBool(), true);
        QCOMPARE(m_host->property("hideAssignAsTodo").toBool(), true);
        QCOMPARE(opened.count(), 0);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(options);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Book options"));
    }

    // The card body, its arrow and Enter on the focused card open the book by id.
    void theCardAndItsArrowOpenTheBook_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("card") << "card";
        QTest::newRow("arrow") << "arrow";
        QTest::newRow("Tab and Enter") << "keyboard";
    }
    void theCardAndItsArrowOpenTheBook()
    {
        QFETCH(QString, how);
        QQuickItem *card = showCard(recordOf<BrowseBookData>(newBook));
        QVERIFY(card);
        QSignalSpy opened(card, SIGNAL(openRequested(QVariant)));
        if (how == QLatin1String("card")) {
            click(m_scene->find(QStringLiteral("bookCategory")));
        } else if (how == QLatin1String("arrow")) {
            click(m_scene->find(QStringLiteral("openButton")));
        } else {
            for (int tab = 0; tab < 6 && m_scene->window().activeFocusItem() != card; ++tab)
                QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
            QCOMPARE(m_scene->window().activeFocusItem(), card);
            QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        }
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.at(0).at(0).toMap().value(QStringLiteral("bookId")).toLongLong(), 12);
        QVERIFY(!m_main->showOptions());
    }

    void theCategoryShowsEachPage_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("shown");
        QTest::newRow("loading") << 0 << "booksLoading";
        QTest::newRow("empty") << 1 << "booksEmpty";
        QTest::newRow("failure") << 2 << "booksError";
        QTest::newRow("cards") << 3 << "bookCard0";
    }
    void theCategoryShowsEachPage()
    {
        QFETCH(int, answer);
        QFETCH(QString, shown);
        QVERIFY(showMain([answer](int, ScreenReply reply) {
            switch (answer) {
            case 1:
                reply(ScreenPageResult::success(pageOf({}, 0)), 200);
                return;
            case 2:
                reply(ScreenPageResult::failure(ServiceError::noInternetConnection(AnyError(), QString())),
                      std::nullopt);
                return;
            case 3:
                reply(ScreenPageResult::success(pageOf({recordOf<BrowseBookData>(newBook)}, 1)), 200);
                return;
            default:
                return;
            }
        }));
        QTRY_VERIFY(m_scene->shown(shown));
        if (answer == 1)
            QCOMPARE(m_scene->find(shown)->property("heading").toString(), qtTrId("noBooksAdded"));
        if (answer == 3) {
            QCOMPARE(textOf(QStringLiteral("bookName")), QStringLiteral("Calm <b>calls</b>"));
            // A single card is also the last: its appearance asks for more, and there is none.
            QCOMPARE(m_list->viewStateCase(), ViewStateCase::success);
        }
    }

    void theFeedCardShowsByKind_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("subscribed");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<bool>("newTag");
        QTest::addColumn<bool>("shimmer");
        QTest::newRow("new book, loading")
            << QByteArray(R"j({"type": "new_book_publish", "updated_at": "2024-03-05T23:30:00.000Z",
                "data": {"book_id": 10, "book_name": "Calm calls", "book_category": "Customer care",
                "book_level": "Intermediate", "book_description": "<p>hidden</p>"}})j")
            << false << "We have a new book for you" << true << true;
        QTest::newRow("subscribed, loaded")
            << QByteArray(R"j({"type": "new_book_publish", "is_subscribed": true,
                "data": {"book_id": 11, "book_name": "Writing clear e-mails", "book_category": "Warehouse"}})j")
            << true << "New book in a topic you follow" << true << false;
        QTest::newRow("another kind")
            << QByteArray(R"j({"type": "new_course_publish", "data": {"book_name": "Odd"}})j") << false << ""
            << false << true;
    }
    void theFeedCardShowsByKind()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, subscribed);
        QFETCH(QString, headline);
        QFETCH(bool, newTag);
        QFETCH(bool, shimmer);
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *card =
            m_scene->show(QStringLiteral("BooksFeedCardView"),
                          {{QStringLiteral("bookData"), QVariant::fromValue(recordOf<FeedData>(json))},
                           {QStringLiteral("showShimmer"), shimmer},
                           {QStringLiteral("hostState"), QVariant::fromValue(m_host.get())},
                           {QStringLiteral("mainViewModel"), QVariant::fromValue(m_main.get())}});
        QVERIFY(card);
        card->setWidth(390);
        QCOMPARE(m_scene->shown(QStringLiteral("hashTag")), subscribed);
        QCOMPARE(m_scene->shown(QStringLiteral("subscriptionHeadline")), subscribed);
        QCOMPARE(m_scene->shown(QStringLiteral("feedHeadline")), !subscribed && !headline.isEmpty());
        if (!subscribed && !headline.isEmpty())
            QCOMPARE(textOf(QStringLiteral("feedHeadline")), headline);
        QCOMPARE(m_scene->shown(QStringLiteral("newTag")), newTag);
        QCOMPARE(m_scene->shown(QStringLiteral("coverShimmer")), shimmer);
        QVERIFY(m_scene->shown(QStringLiteral("bookMark")));
        // The level shows where the book has one; no mark stands alone without.
        QCOMPARE(m_scene->shown(QStringLiteral("footerLevel")),
                 !textOf(QStringLiteral("footerLevel")).isEmpty());
        if (json.contains("2024-03-05"))
            QVERIFY(!textOf(QStringLiteral("feedDate")).isEmpty());
        // The options write the book and raise the sheet; a tap elsewhere opens the book.
        click(m_scene->find(QStringLiteral("optionsButton")));
        QVERIFY(m_main->showOptions());
        QCOMPARE(m_host->property("type").toString(), QStringLiteral("books"));
        QVERIFY(!m_scene->find(QStringLiteral("bookScreen")));
        click(m_scene->find(QStringLiteral("bookName")));
        QQuickItem *opened = nullptr;
        QTRY_VERIFY((opened = m_scene->find(QStringLiteral("bookScreen"))) != nullptr);
        QCOMPARE(opened->property("kind").toInt(), int(ScreenKind::booksDetailsMain));
    }

    // An unavailable book answers every tap with the no-permission toast for 2 s on the app's clock,
    // and writes nothing of the options; an available one opens from the body and writes its options.
    void theTopicCardsGate_data()
    {
        QTest::addColumn<bool>("available");
        QTest::addColumn<QString>("tapped");
        QTest::newRow("unavailable: card") << false << "bookName";
        QTest::newRow("unavailable: arrow") << false << "openButton";
        QTest::newRow("unavailable: options") << false << "optionsButton";
        QTest::newRow("available: card") << true << "bookName";
        QTest::newRow("available: options") << true << "optionsButton";
    }
    void theTopicCardsGate()
    {
        QFETCH(bool, available);
        QFETCH(QString, tapped);
        ManualClock clock;
        SharedOverride<Clock> sharedClock(clock);
        const TopicBookData book = recordOf<TopicBookData>(
            available ? R"j({"id": 10, "name": "Calm calls", "is_available": true, "is_archived": true,
                           "book_level": {"id": 3, "name": "Advanced"}})j"
                      : R"j({"id": 14, "name": "Returns", "is_available": false})j");
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *card = m_scene->show(QStringLiteral("BooksTopicLandingCardView"),
                                         {{QStringLiteral("bookData"), QVariant::fromValue(book)}});
        QVERIFY(card);
        card->setWidth(390);
        QCOMPARE(m_scene->shown(QStringLiteral("archivedMark")), available);
        if (available)
            QCOMPARE(textOf(QStringLiteral("levelChip")), QStringLiteral("Advanced"));
        click(m_scene->find(tapped));
        if (!available) {
            QVERIFY(card->property("showAlert").toBool());
            QTRY_VERIFY(m_scene->shown(QStringLiteral("noPermissionToast")));
            QVERIFY(!card->property("showOptions").toBool());
            QCOMPARE(card->property("type").toString(), QString());
            QVERIFY(!m_scene->find(QStringLiteral("bookScreen")));
            clock.advance(1999);
            QVERIFY(card->property("showAlert").toBool());
            clock.advance(1);
            QTRY_VERIFY(!card->property("showAlert").toBool());
            return;
        }
        if (tapped == QLatin1String("optionsButton")) {
            QVERIFY(card->property("showOptions").toBool());
            QCOMPARE(card->property("type").toString(), QStringLiteral("books"));
            QCOMPARE(card->property("snippetID").toInt(), 10);
            QVERIFY(card->property("hideReport").toBool());
            QVERIFY(card->property("hideAssignAsTodo").toBool());
            QVERIFY(!m_scene->find(QStringLiteral("bookScreen")));
        } else {
            QQuickItem *opened = nullptr;
            QTRY_VERIFY((opened = m_scene->find(QStringLiteral("bookScreen"))) != nullptr);
            QCOMPARE(opened->property("arguments").toMap().value(QStringLiteral("bookId")).toLongLong(), 10);
        }
        QVERIFY(!card->property("showAlert").toBool());
    }
};

VELMORA_TEST_WEB_MAIN(tst_BookBrowseScreens)
#include "tst_BookBrowseScreens.moc"
