// The topic cards on a topic page against the demo server, its tabs stood in for by a list of the real
// cards: a helpful tap reaches the server once and stays after the card is scrolled away and back; a
// refused tap and a cut connection put the mark back and the card says so; a tag chip opens that tag's
// own page and back returns to the card; a course of each type, an event, a path and a book open their
// screens; an unavailable book shows the toast; a book's copy link after a course's options copies the
// book's link and offers no assignment; a "javascript:" link opens nothing; the cards from the keys.

#include "../shell/ShellScene.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "app/MainViewModel.h"
#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "kit/Console.h"
#include "media/WebEngineStart.h"
#include "shell/ScreenRegistry.h"
#include "topic/TopicCards.h"
#include "topic/TopicLandingMainContentModel.h"
#include "topic/TopicPages.h"
#include "topic/TopicRoutes.h"
#include "ui/RichTextLabels.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QtTest>

#include <TestPaths.h>
#include <memory>

namespace {

const QString helpfulRoute = QStringLiteral("reviewSnippet");

QUrl testData(const QString &file)
{
    return QUrl::fromLocalFile(VELMORA_TEST_DATA("/") + file);
}

} // namespace

class tst_TopicCardsEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;
    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<MainViewModel> m_main;

    void click(QQuickItem *item)
    {
        QVERIFY(item);
        reveal(item);
        QTRY_VERIFY(item->isVisible() && item->width() > 0);
        QTRY_VERIFY(item->mapToScene(QPointF(0, item->height())).y() <= m_scene->window().height());
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, centre.toPoint());
    }

    // The page of `tag` from a chip, on the tab `tab`, once its list has cards.
    TopicLandingMainContentModel *openTab(const QString &tag, const QString &tab)
    {
        m_scene = std::make_unique<ShellScene>();
        if (!m_scene->show(QStringLiteral("EventTagView"),
                           {{QStringLiteral("eventTagDatas"), QStringList{tag}}}))
            return nullptr;
        QQuickItem *chip = m_scene->find(QStringLiteral("tag0"));
        if (!waitUntil([&] { return chip->width() > 0; }, 5000))
            return nullptr;
        click(chip);
        QQuickItem *view = nullptr;
        if (!waitUntil([&] { return (view = m_scene->find(QStringLiteral("topicLandingMainContentView"))); },
                       replyTimeoutMs))
            return nullptr;
        view->setProperty("mainViewModel", QVariant::fromValue(m_main.get()));
        auto *page = view->property("page").value<TopicLandingMainContentModel *>();
        page->selectTab(tab);
        if (!waitUntil(
                [&] {
                    QQuickItem *list = m_scene->find(QStringLiteral("topicCardsTab"));
                    return list && list->property("count").toInt() > 0 &&
                           list->property("kindName") != "summary";
                },
                replyTimeoutMs))
            return nullptr;
        return page;
    }
    QQuickItem *list() const { return m_scene->find(QStringLiteral("topicCardsTab")); }
    // A control of a card scrolled up into the list's view when its bottom lies below it (a card with
    // pictures and players is taller than the view).
    void reveal(QQuickItem *item)
    {
        QQuickItem *view = list();
        if (!view || !ShellScene::holds(view, item))
            return;
        const qreal bottom = item->mapToItem(view, QPointF(0, item->height())).y();
        if (bottom > view->height())
            view->setProperty("contentY", view->property("contentY").toReal() + bottom - view->height() + 8);
    }

    // The card of the list's row named `name` (or of the first row), scrolled into view.
    QQuickItem *cardNamed(const QString &cardKind, const QString &name = QString())
    {
        QQuickItem *view = list();
        const int rows = view->property("count").toInt();
        for (int row = 0; row < rows; ++row) {
            QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 0));
            QQuickItem *card = nullptr;
            waitUntil([&] { return (card = visibleCard(cardKind, row)); }, 2000);
            if (!card)
                continue;
            if (name.isEmpty() || card->property("card").value<QObject *>()->property("name") == name ||
                card->property("card").value<QObject *>()->property("author") == name)
                return card;
        }
        return nullptr;
    }
    QQuickItem *visibleCard(const QString &cardKind, int row) const
    {
        QQuickItem *view = list();
        QQuickItem *content = view->property("contentItem").value<QQuickItem *>();
        for (QQuickItem *slot : content->childItems()) {
            if (slot->property("index").toInt() != row)
                continue;
            QQuickItem *card = slot->property("item").value<QQuickItem *>();
            if (card && card->objectName() == cardKind)
                return card;
        }
        return nullptr;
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
                                     testData(QStringLiteral("TopicCardsTabDouble.qml")),
                                     TopicPages::tabArguments(tab));
        for (ScreenKind kind : {ScreenKind::eventPreview, ScreenKind::selfPacedMain, ScreenKind::iltMain,
                                ScreenKind::learningPathData, ScreenKind::booksDetailsMain})
            m_registry->registerKind(kind, testData(QStringLiteral("CardDestinationDouble.qml")));
        m_main = std::make_unique<MainViewModel>();
    }

    void cleanup()
    {
        m_scene.reset();
        m_main.reset();
        m_sharedRegistry.reset();
        m_registry.reset();
        RichTextLabels::setLinkOpener({});
        m_server.clearFaults();
        m_app.endTest();
    }

    // One tap, one mark on the server; the count and the filled thumb stay after the card is scrolled
    // away (its delegate gone) and back.
    void aHelpfulTapReachesTheServerOnceAndStays()
    {
        QVERIFY(openTab(QStringLiteral("field notes"), QStringLiteral("snippet")));
        QQuickItem *card = cardNamed(QStringLiteral("topicLandingSnippetCardView"));
        QVERIFY(card);
        const QString before =
            ShellScene::find(card, QStringLiteral("helpfulCount"))->property("text").toString();
        const int count = before.section(QLatin1Char(' '), 0, 0).toInt();
        const QString author = card->property("card").value<QObject *>()->property("author").toString();
        click(ShellScene::find(card, QStringLiteral("helpfulButton")));
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requestsTo(helpfulRoute).size(), 1, replyTimeoutMs);
        QVERIFY(m_server.requestsTo(helpfulRoute).at(0).body.contains(QStringLiteral("\"is_liked\":true")));
        QTRY_VERIFY(ShellScene::find(card, QStringLiteral("likedThumb")));
        const QPointer<QQuickItem> first(card);
        QMetaObject::invokeMethod(list(), "positionViewAtEnd");
        QTRY_VERIFY(first.isNull());
        QMetaObject::invokeMethod(list(), "positionViewAtBeginning");
        QTRY_VERIFY((card = visibleCard(QStringLiteral("topicLandingSnippetCardView"), 0)));
        QCOMPARE(card->property("card").value<QObject *>()->property("author").toString(), author);
        QCOMPARE(ShellScene::find(card, QStringLiteral("helpfulCount"))->property("text").toString(),
                 QStringLiteral("%1 helpful").arg(count + 1));
        QVERIFY(ShellScene::find(card, QStringLiteral("likedThumb")));
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(m_server.requestsTo(helpfulRoute).size(), 1);
    }

    // A refusal and a cut connection: the mark and count go back and the card tells the learner.
    void aFailedTapIsPutBackAndTold_data()
    {
        QTest::addColumn<DemoFault>("fault");
        QTest::newRow("refused") << DemoFault::forcedStatus(helpfulRoute, 500);
        QTest::newRow("cut connection") << DemoFault::droppedConnection(helpfulRoute);
    }
    void aFailedTapIsPutBackAndTold()
    {
        QFETCH(DemoFault, fault);
        QVERIFY(m_server.addFault(fault).has_value());
        QVERIFY(openTab(QStringLiteral("field notes"), QStringLiteral("snippet")));
        QQuickItem *card = cardNamed(QStringLiteral("topicLandingSnippetCardView"));
        QVERIFY(card);
        const QString before =
            ShellScene::find(card, QStringLiteral("helpfulCount"))->property("text").toString();
        click(ShellScene::find(card, QStringLiteral("helpfulButton")));
        QQuickItem *toast = ShellScene::find(card, QStringLiteral("helpfulFailedToast"));
        QTRY_VERIFY_WITH_TIMEOUT(toast->property("shown").toBool(), replyTimeoutMs);
        QCOMPARE(toast->property("text").toString(), qtTrId("somethingWentWrong"));
        QCOMPARE(ShellScene::find(card, QStringLiteral("helpfulCount"))->property("text").toString(), before);
        QVERIFY(ShellScene::find(card, QStringLiteral("thumb")));
    }

    // A chip opens its tag's page with view models of its own; back returns to the card, whose chip
    // opens the page again.
    void aTagChipOpensThatTagsPage()
    {
        TopicLandingMainContentModel *page =
            openTab(QStringLiteral("field notes"), QStringLiteral("snippet"));
        QVERIFY(page);
        QQuickItem *card = cardNamed(QStringLiteral("topicLandingSnippetCardView"));
        QVERIFY(card);
        // The page's own tag opens nothing.
        click(ShellScene::find(card, QStringLiteral("tag-field notes")));
        QTest::qWait(100);
        QVERIFY(!ShellScene::find(card, QStringLiteral("topicCardScreen")));
        for (int round = 0; round < 2; ++round) {
            click(ShellScene::find(card, QStringLiteral("tag-loading bay")));
            QQuickItem *screen = nullptr;
            QTRY_VERIFY((screen = m_scene->find(QStringLiteral("topicCardScreen"))));
            QQuickItem *nested = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT(
                (nested = ShellScene::find(screen, QStringLiteral("topicLandingMainContentView"))),
                replyTimeoutMs);
            auto *nestedPage = nested->property("page").value<TopicLandingMainContentModel *>();
            QCOMPARE(nestedPage->tagTitle(), QStringLiteral("loading bay"));
            QVERIFY(nestedPage != page);
            QVERIFY(nestedPage->snippetVm() != page->snippetVm());
            QMetaObject::invokeMethod(nestedPage, "back");
            QTRY_VERIFY(!m_scene->find(QStringLiteral("topicCardScreen")));
            QVERIFY(card->isVisible());
        }
    }

    // Each card opens its item's screen: by the course's type, the event's preview, the path's and the
    // book's screens.
    void eachCardOpensItsScreen_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("cardKind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("screen");
        QTest::newRow("self-paced") << "course"
                                    << "topicLandingCourseCardView"
                                    << "Welcome to Fjordline customer care" << int(ScreenKind::selfPacedMain);
        QTest::newRow("instructor-led") << "course"
                                        << "topicLandingCourseCardView"
                                        << "Forklift certification, classroom" << int(ScreenKind::iltMain);
        QTest::newRow("event") << "event"
                               << "topicLandingEventCardView"
                               << "Welcome to Velmora webinar" << int(ScreenKind::eventPreview);
        QTest::newRow("path") << "learningPath"
                              << "topicLandingLearningPathCardView"
                              << "New starter path" << int(ScreenKind::learningPathData);
        QTest::newRow("book") << "book"
                              << "topicLandingBooksCardView"
                              << "The customer care handbook" << int(ScreenKind::booksDetailsMain);
    }
    void eachCardOpensItsScreen()
    {
        QFETCH(QString, tab);
        QFETCH(QString, cardKind);
        QFETCH(QString, name);
        QFETCH(int, screen);
        QVERIFY(openTab(QStringLiteral("field notes"), tab));
        QQuickItem *card = cardNamed(cardKind, name);
        QVERIFY(card);
        click(ShellScene::find(card, QStringLiteral("cardBody")));
        QQuickItem *opened = nullptr;
        QTRY_VERIFY((opened = m_scene->find(QStringLiteral("topicCardScreen"))));
        QCOMPARE(opened->property("kind").toInt(), screen);
        QTRY_VERIFY(ShellScene::find(opened, QStringLiteral("cardDestinationDouble")));
        QVERIFY(card->property("card").value<QObject *>()->property("isDetailActive").toBool());
    }

    // A book the learner may not open shows the toast, which a second tap hides.
    void anUnavailableBookShowsTheToast()
    {
        QVERIFY(openTab(QStringLiteral("field notes"), QStringLiteral("book")));
        QQuickItem *card = cardNamed(QStringLiteral("topicLandingBooksCardView"),
                                     QStringLiteral("A book still being written"));
        QVERIFY(card);
        QQuickItem *toast = ShellScene::find(card, QStringLiteral("noPermissionToast"));
        click(ShellScene::find(card, QStringLiteral("openButton")));
        QTRY_VERIFY(toast->property("shown").toBool());
        QVERIFY(!m_scene->find(QStringLiteral("topicCardScreen")) ||
                !m_scene->find(QStringLiteral("topicCardScreen"))->isVisible());
        click(ShellScene::find(card, QStringLiteral("openButton")));
        QTRY_VERIFY(!toast->property("shown").toBool());
    }

    // After a course's options (assignment offered), a book's options offer none and copy the book's
    // own link.
    void aBooksLinkAfterACoursesOptions()
    {
        QVERIFY(Auth::user()->webUrl.has_value());
        const QString base = *Auth::user()->webUrl;
        SettingsStore::standard().setValue(StoredKeys::baseUrl(), base);
        TopicLandingMainContentModel *page = openTab(QStringLiteral("field notes"), QStringLiteral("course"));
        QVERIFY(page);
        QQuickItem *course = cardNamed(QStringLiteral("topicLandingCourseCardView"));
        QVERIFY(course);
        click(ShellScene::find(course, QStringLiteral("optionsButton")));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("row_copyLink")));
        // The course offers its assignment (the sheet shows it to learners who may assign).
        QVERIFY(!page->optionState()->hideAssignAsTodo());
        QVERIFY(page->optionState()->isCourse());
        page->pageTapped();
        m_main->setShowOptions(false);
        QTRY_VERIFY(!m_scene->shown(QStringLiteral("row_copyLink")));
        page->selectTab(QStringLiteral("book"));
        QTRY_VERIFY(list() && list()->property("kindName") == "book" &&
                    list()->property("count").toInt() > 0);
        QQuickItem *book = cardNamed(QStringLiteral("topicLandingBooksCardView"),
                                     QStringLiteral("A book still being written"));
        QVERIFY(book);
        click(ShellScene::find(book, QStringLiteral("optionsButton")));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("row_copyLink")));
        QVERIFY(!m_scene->shown(QStringLiteral("row_assignTodo")));
        QVERIFY(page->optionState()->hideAssignAsTodo());
        QVERIFY(!page->optionState()->isCourse());
        QCOMPARE(page->optionState()->courseName(), QString());
        click(m_scene->find(QStringLiteral("row_copyLink")));
        QTRY_COMPARE(QGuiApplication::clipboard()->text(),
                     base + QStringLiteral("/home/books/browse/books-preview?preview=true&id=2"));
    }

    // The learner's text keeps its web link and drops the "javascript:" and custom-scheme ones: a tap
    // on either opens nothing.
    void aScriptLinkOpensNothing()
    {
        QList<QUrl> opened;
        RichTextLabels::setLinkOpener([&](const QUrl &url) { opened.append(url); });
        QVERIFY(openTab(QStringLiteral("field notes"), QStringLiteral("snippet")));
        QQuickItem *card =
            cardNamed(QStringLiteral("topicLandingSnippetCardView"), QStringLiteral("Priya Raman"));
        QVERIFY(card);
        QQuickItem *label =
            ShellScene::find(ShellScene::find(card, QStringLiteral("snippetText")), QStringLiteral("label"));
        QVERIFY(label);
        const QString shown = label->property("text").toString();
        QVERIFY(shown.contains(QStringLiteral("https://example.org/guide")));
        QVERIFY(!shown.contains(QStringLiteral("javascript:")));
        QVERIFY(!shown.contains(QStringLiteral("tracker.example")));
        for (const char *link : {"javascript:alert(1)", "velmora-internal://open"})
            QMetaObject::invokeMethod(label, "linkActivated", Q_ARG(QString, QString::fromLatin1(link)));
        QVERIFY(opened.isEmpty());
        QMetaObject::invokeMethod(label, "linkActivated",
                                  Q_ARG(QString, QStringLiteral("https://example.org/guide")));
        QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/guide"))});
    }

    // From the keys: Enter on a book card opens it; Tab to its options and Enter raises the sheet.
    void theCardsFromTheKeys()
    {
        QVERIFY(openTab(QStringLiteral("field notes"), QStringLiteral("book")));
        QQuickItem *card = cardNamed(QStringLiteral("topicLandingBooksCardView"),
                                     QStringLiteral("The customer care handbook"));
        QVERIFY(card);
        card->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QQuickItem *opened = nullptr;
        QTRY_VERIFY((opened = m_scene->find(QStringLiteral("topicCardScreen"))));
        QCOMPARE(opened->property("kind").toInt(), int(ScreenKind::booksDetailsMain));
        QMetaObject::invokeMethod(ShellScene::find(opened, QStringLiteral("cardDestinationDouble")),
                                  "dismissRequested");
        QTRY_VERIFY(!m_scene->find(QStringLiteral("topicCardScreen")));
        card->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
        QVERIFY(ShellScene::find(card, QStringLiteral("optionsButton"))->hasActiveFocus());
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("row_copyLink")));
    }
};

VELMORA_TEST_WEB_MAIN(tst_TopicCardsEndToEnd)
#include "tst_TopicCardsEndToEnd.moc"
