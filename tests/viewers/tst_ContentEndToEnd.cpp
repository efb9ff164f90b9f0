// The content page through the course player against the demo server: the item of every kind shows
// each material (texts measured, pictures loaded or broken, the animated picture playing), a picture
// opens full screen on the player's stack, and the SCORM page loads its package, whose new window
// reaches the browser opener and is told; a text material shows its words, alone in its item as among
// others. No page ends without a word: a slides page that cannot load, a link or a package's window
// that no browser opens each say so and try again.
#include "../shell/ShellScene.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "FetchRecord.h"
#include "ImportVelmoraPlugin.h"
#include "PlayerScreensFixture.h"
#include "RecordingBrowser.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "api/API.h"
#include "auth/BrowserOpener.h"
#include "auth/KeychainViewModel.h"
#include "base/Analytics.h"
#include "course/LearnDetailViewModel.h"
#include "media/WebEngineStart.h"
#include "player/ContainerViewModel.h"
#include "viewers/ContentPages.h"
#include "viewers/ContentsViewModel.h"
#include "viewers/MaterialPicture.h"
#include "viewers/MaterialsModel.h"
#include "viewers/SlidesPageModel.h"

#include <QGuiApplication>
#include <QJSValue>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

constexpr int contentReplyTimeoutMs = 30000;

} // namespace

class TestContentEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    PlayerScreensFixture m_screens;
    std::unique_ptr<Analytics> m_analytics;
    std::unique_ptr<SharedOverride<Analytics>> m_sharedAnalytics;
    std::unique_ptr<RecordingBrowser> m_browser;
    std::unique_ptr<SharedOverride<BrowserOpener>> m_sharedBrowser;
    std::unique_ptr<ContainerViewModel> m_vm;
    std::unique_ptr<ShellScene> m_scene;

    // The player on the demo course's item of every kind.
    QQuickItem *openEveryKind() { return openItem(7111); }

    // The player on one item of a demo course's first unit (the catalogue's first course by default).
    QQuickItem *openItem(qint64 itemId, qint64 course = 101)
    {
        const std::optional<CourseDetail> detail = fetchRecord<CourseDetail>(API::getCourseDetail(course));
        if (!detail)
            return nullptr;
        const std::optional<PrimaryDetail> unit =
            fetchRecord<PrimaryDetail>(API::getCoursePrimary(course, detail->structurePrimaryList.at(0).id));
        if (!unit)
            return nullptr;
        int index = -1;
        for (int i = 0; i < unit->secondaries.size(); ++i)
            if (unit->secondaries.at(i).structureSecondaryId == itemId)
                index = i;
        if (index < 0)
            return nullptr;
        m_vm = std::make_unique<ContainerViewModel>(unit, *detail, index, 0);
        m_vm->setTimeTrackerManager(m_screens.tracker());
        m_scene = std::make_unique<ShellScene>();
        return m_scene->show(QStringLiteral("ContainerView"),
                             {{QStringLiteral("vm"), QVariant::fromValue(m_vm.get())}});
    }

    QQuickItem *contentsPage() const
    {
        QQuickItem *page = m_scene->find(QStringLiteral("contentsView"));
        return page && page->isVisible() ? page : nullptr;
    }

    // The text a fragment page shows, read in the app's world (the page's own scripts never run).
    static QString shownText(QObject *webView)
    {
        static int round = 0;
        const QString marker = QStringLiteral("text%1:").arg(++round);
        const QString script = QStringLiteral("document.title = '%1' + document.body.innerText;").arg(marker);
        QMetaObject::invokeMethod(webView, "runJavaScript", Q_ARG(QString, script), Q_ARG(quint32, 1),
                                  Q_ARG(QJSValue, QJSValue()));
        if (!QTest::qWaitFor([&] { return webView->property("title").toString().startsWith(marker); },
                             contentReplyTimeoutMs))
            return QString();
        return webView->property("title").toString().mid(marker.size());
    }

    // The card of the material at `row` of the item of every kind, once the page shows it.
    QQuickItem *cardAt(int row)
    {
        QQuickItem *page = nullptr;
        if (!QTest::qWaitFor([&] { return (page = contentsPage()) != nullptr; }, contentReplyTimeoutMs))
            return nullptr;
        QQuickItem *entry = nullptr;
        if (!QTest::qWaitFor(
                [&] { return (entry = ShellScene::find(page, QStringLiteral("material_%1").arg(row))); }))
            return nullptr;
        return entry->property("page").value<QQuickItem *>();
    }
    static bool shown(QQuickItem *item)
    {
        for (QQuickItem *at = item; at; at = at->parentItem())
            if (!at->isVisible())
                return false;
        return item != nullptr;
    }
    int requestsTo(const QString &route) { return int(m_app.server.requestsTo(route).size()); }

    QStringList events(const QString &name) const
    {
        QStringList names;
        for (const Analytics::Event &event : m_analytics->events())
            if (event.name == name)
                names.append(name);
        return names;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.server.reset(&error), qPrintable(error));
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        KeychainViewModel::sharedInstance().setShowAlert(false);
        QVERIFY(m_app.signInLearner());
        m_screens.setUp();
        ContentPages::registerContentsPage(m_screens.registry());
        m_analytics = std::make_unique<Analytics>();
        m_sharedAnalytics = std::make_unique<SharedOverride<Analytics>>(*m_analytics);
        m_browser = std::make_unique<RecordingBrowser>();
        m_sharedBrowser = std::make_unique<SharedOverride<BrowserOpener>>(*m_browser);
    }

    void cleanup()
    {
        m_scene.reset();
        m_vm.reset();
        m_screens.tearDown();
        m_sharedBrowser.reset();
        m_browser.reset();
        m_sharedAnalytics.reset();
        m_analytics.reset();
        QVERIFY(waitUntilRequestsEnd());
        // A test that ended early leaves no broken route to the next.
        QVERIFY(m_app.server.clearFaults());
        m_app.endTest();
    }

    // Each material of the item shows by its page, in the order the server sent them.
    void everyMaterialShows()
    {
        QVERIFY(openEveryKind());
        QQuickItem *page = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((page = contentsPage()) != nullptr, contentReplyTimeoutMs);
        auto *contents = page->property("model").value<ContentsViewModel *>();
        QTRY_VERIFY(contents->showsMaterials());
        QCOMPARE(contents->heading(), QStringLiteral("Every kind of material"));
        MaterialsModel *materials = contents->materials();
        QStringList views;
        for (int row = 0; row < materials->rowCount(); ++row)
            views.append(materials->data(materials->index(row), MaterialsModel::ViewRole).toString());
        QCOMPARE(views,
                 (QStringList{QStringLiteral("MultipleWebview"), QStringLiteral("MultipleWebview"),
                              QStringLiteral("MaterialImageView"), QStringLiteral("MaterialImageView"),
                              QStringLiteral("MaterialImageView"), QStringLiteral("AudioPlayerMainView"),
                              QStringLiteral("AudioType"), QStringLiteral("UrlType"),
                              QStringLiteral("PPTContentView"), QStringLiteral("ScormContentView")}));
        // The first text came from its address, not from its description.
        QVERIFY(materials->data(materials->index(0), MaterialsModel::HtmlContentRole)
                    .toString()
                    .contains(QStringLiteral("Opening words")));

        // The audio file that is not uploaded is titled as the server names it, not by its file; the
        // uploaded one shows its length before it plays.
        QQuickItem *audio = cardAt(6);
        QVERIFY(audio);
        QCOMPARE(ShellScene::find(audio, QStringLiteral("audioFileName"))->property("text").toString(),
                 QStringLiteral("Lecture one"));
        QQuickItem *player = cardAt(5);
        QVERIFY(player);
        QCOMPARE(ShellScene::find(player, QStringLiteral("audioTitle"))->property("text").toString(),
                 QStringLiteral("Hold tone"));
        QCOMPARE(ShellScene::find(player, QStringLiteral("durationText"))->property("text").toString(),
                 QStringLiteral("0:01"));

        // Both texts are measured and take their heights.
        QTRY_COMPARE_WITH_TIMEOUT(materials->pendingTextHeights(), 0, contentReplyTimeoutMs);
        for (int row : {0, 1}) {
            QQuickItem *entry = ShellScene::find(page, QStringLiteral("material_%1").arg(row));
            QVERIFY(materials->textHeight(row) > 0);
            QTRY_COMPARE(entry->height(), materials->textHeight(row));
        }

        // The picture loads, the animated one plays its frames, the missing one shows the broken sign.
        const auto pictureOf = [page](int row) {
            QQuickItem *entry = ShellScene::find(page, QStringLiteral("material_%1").arg(row));
            QQuickItem *view = entry ? entry->property("page").value<QQuickItem *>() : nullptr;
            return view ? view->property("picture").value<MaterialPicture *>() : nullptr;
        };
        QVERIFY(pictureOf(2) && pictureOf(3) && pictureOf(4));
        QTRY_VERIFY_WITH_TIMEOUT(!pictureOf(2)->showShimmer(), contentReplyTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!pictureOf(3)->showShimmer(), contentReplyTimeoutMs);
        QCOMPARE(pictureOf(3)->frameCount(), 3);
        QVERIFY(pictureOf(3)->isPlaying());
        const int frame = pictureOf(3)->currentFrame();
        QTRY_VERIFY(pictureOf(3)->currentFrame() != frame);
        QTRY_VERIFY_WITH_TIMEOUT(pictureOf(4)->failed(), contentReplyTimeoutMs);
        QVERIFY(pictureOf(4)->showShimmer());

        // Each card logged its event once.
        QCOMPARE(events(QStringLiteral("CPICVIEW")).size(), 3);
        QCOMPARE(events(QStringLiteral("CAUDVIEW")).size(), 1);
        QCOMPARE(events(QStringLiteral("CSCORMVIEW")).size(), 1);
    }

    // A text material shows its words at the height its page measured, in an item of texts alone as
    // beside other kinds.
    void textMaterialShowsItsWords_data()
    {
        QTest::addColumn<qint64>("course");
        QTest::addColumn<qint64>("itemId");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("words");
        QTest::newRow("only a text") << qint64(104) << qint64(7012) << 0
                                     << QStringLiteral("Heavy first, fragile last.");
        QTest::newRow("among other kinds")
            << qint64(101) << qint64(7001) << 2 << QStringLiteral("Say your name, the company");
    }
    void textMaterialShowsItsWords()
    {
        QFETCH(qint64, course);
        QFETCH(qint64, itemId);
        QFETCH(int, row);
        QFETCH(QString, words);
        QVERIFY(openItem(itemId, course));
        QQuickItem *page = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((page = contentsPage()) != nullptr, contentReplyTimeoutMs);
        auto *contents = page->property("model").value<ContentsViewModel *>();
        QTRY_VERIFY(contents->showsMaterials());
        MaterialsModel *materials = contents->materials();
        QCOMPARE(materials->data(materials->index(row), MaterialsModel::ViewRole).toString(),
                 QStringLiteral("MultipleWebview"));
        QTRY_COMPARE_WITH_TIMEOUT(materials->pendingTextHeights(), 0, contentReplyTimeoutMs);
        QVERIFY2(materials->textHeight(row) > 0, "the text's row took no height");
        QQuickItem *entry = ShellScene::find(page, QStringLiteral("material_%1").arg(row));
        QVERIFY(entry);
        QTRY_COMPARE(entry->height(), materials->textHeight(row));
        QQuickItem *web = ShellScene::find(entry, QStringLiteral("textWebView"));
        QVERIFY(web);
        QVERIFY(web->isVisible());
        QCOMPARE(web->height(), materials->textHeight(row));
        const QString shown = shownText(web);
        QVERIFY2(shown.contains(words), qPrintable(QStringLiteral("shown: \"%1\"").arg(shown)));

        // With the keys on the text, its ring shows within the row, which clips what lies outside.
        web->forceActiveFocus(Qt::TabFocusReason);
        QQuickItem *ring = ShellScene::find(web, QStringLiteral("fragmentFocusRing"));
        QVERIFY(ring);
        QTRY_VERIFY(ring->isVisible());
        const QRectF box = ring->mapRectToItem(entry, QRectF(0, 0, ring->width(), ring->height()));
        QVERIFY2(QRectF(0, 0, entry->width(), entry->height()).contains(box),
                 qPrintable(QStringLiteral("ring at %1,%2 %3x%4 in a row of %5x%6")
                                .arg(box.x())
                                .arg(box.y())
                                .arg(box.width())
                                .arg(box.height())
                                .arg(entry->width())
                                .arg(entry->height())));
    }

    // The catalogue's first item, with a material of the kinds the other pages show (document, video)
    // beside the ones above: each gets its page, the framed ones in the frame.
    void firstItemShowsItsDocumentAndVideo()
    {
        QVERIFY(openItem(7001));
        QQuickItem *page = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((page = contentsPage()) != nullptr, contentReplyTimeoutMs);
        auto *contents = page->property("model").value<ContentsViewModel *>();
        QTRY_VERIFY(contents->showsMaterials());
        MaterialsModel *materials = contents->materials();
        const QStringList expected{
            QStringLiteral("MaterialDocumentView"), QStringLiteral("MaterialImageView"),
            QStringLiteral("MultipleWebview"),      QStringLiteral("VideoType"),
            QStringLiteral("AudioPlayerMainView"),  QStringLiteral("UrlType"),
            QStringLiteral("ScormContentView"),     QStringLiteral("PPTContentView")};
        QCOMPARE(materials->rowCount(), int(expected.size()));
        for (int row = 0; row < materials->rowCount(); ++row) {
            QCOMPARE(materials->data(materials->index(row), MaterialsModel::ViewRole).toString(),
                     expected.at(row));
            QQuickItem *entry = nullptr;
            QTRY_VERIFY((entry = ShellScene::find(page, QStringLiteral("material_%1").arg(row))) != nullptr);
            QTRY_VERIFY2(entry->property("page").value<QQuickItem *>() != nullptr,
                         qPrintable(expected.at(row)));
            const bool framed = row == 0 || row == 1 || row == 5;
            QCOMPARE(ShellScene::find(entry, QStringLiteral("cardFrame"))->isVisible(), framed);
        }
        QVERIFY(!events(QStringLiteral("CDOCVIEW")).isEmpty());
        QVERIFY(!events(QStringLiteral("CVIDVIEW")).isEmpty());
    }

    // A tap on a picture pushes the full-screen viewer onto the player's stack, at scale 1; its back
    // button comes back to the item.
    void pictureOpensFullScreen()
    {
        QVERIFY(openEveryKind());
        QQuickItem *page = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((page = contentsPage()) != nullptr, contentReplyTimeoutMs);
        QQuickItem *stack = m_scene->find(QStringLiteral("playerStack"));
        QCOMPARE(stack->property("depth").toInt(), 1);
        QQuickItem *entry = nullptr;
        QTRY_VERIFY((entry = ShellScene::find(page, QStringLiteral("material_2"))) != nullptr);
        QQuickItem *image = entry->property("page").value<QQuickItem *>();
        QVERIFY(image);
        image->setProperty("shouldnavigateToiamgeViewer", true);
        QTRY_COMPARE(stack->property("depth").toInt(), 2);
        QQuickItem *viewer = stack->property("currentItem").value<QQuickItem *>();
        QCOMPARE(viewer->objectName(), QStringLiteral("imageViewer"));
        QCOMPARE(viewer->property("openingScale").toDouble(), 1.0);
        QVERIFY(viewer->property("viewModel")
                    .value<QObject *>()
                    ->property("imageUrl")
                    .toUrl()
                    .path()
                    .endsWith(QStringLiteral("c5-harbour.png")));
        QMetaObject::invokeMethod(viewer, "dismiss");
        QTRY_COMPARE(stack->property("depth").toInt(), 1);
        QVERIFY(!image->property("shouldnavigateToiamgeViewer").toBool());
    }

    // The SCORM page loads the package, and the window the package opens goes to the browser opener;
    // the page says so.
    void scormPageOpensItsWindowOutside()
    {
        QVERIFY(openEveryKind());
        QQuickItem *page = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((page = contentsPage()) != nullptr, contentReplyTimeoutMs);
        QQuickItem *stack = m_scene->find(QStringLiteral("playerStack"));
        QQuickItem *entry = nullptr;
        QTRY_VERIFY((entry = ShellScene::find(page, QStringLiteral("material_9"))) != nullptr);
        QQuickItem *card = entry->property("page").value<QQuickItem *>();
        QVERIFY(card);
        card->setProperty("showWebView", true);
        QTRY_COMPARE(stack->property("depth").toInt(), 2);
        QQuickItem *scorm = stack->property("currentItem").value<QQuickItem *>();
        QCOMPARE(scorm->objectName(), QStringLiteral("scormDisplay"));
        QTRY_VERIFY_WITH_TIMEOUT(!m_browser->opened.isEmpty(), contentReplyTimeoutMs);
        QVERIFY2(m_browser->opened.first().path().endsWith(QStringLiteral("c5-scorm-reading.html")),
                 qPrintable(m_browser->opened.first().toString()));
        // The page says where the reading went, not only the package's own "Reading opened."
        QQuickItem *toast = ShellScene::find(scorm, QStringLiteral("openedToast"));
        QTRY_VERIFY(shown(toast));
        QCOMPARE(toast->property("text").toString(), qtTrId("openedInBrowser"));
        QVERIFY(!shown(ShellScene::find(scorm, QStringLiteral("outsideFailure"))));
        QMetaObject::invokeMethod(scorm, "dismissRequested");
        QTRY_COMPARE(stack->property("depth").toInt(), 1);
        QVERIFY(!card->property("showWebView").toBool());
        QCOMPARE(events(QStringLiteral("CSCORMVIEW")).size(), 2);
    }

    // The slides page that cannot load its viewer (the connection drops, or the viewer fails) says so
    // in place of a blank page, with a retry; once the viewer answers again, the retry asks it again
    // and the page shows it.
    void slidesPageThatCannotLoadSaysSoAndRetries_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("connection dropped") << QStringLiteral("drop");
        QTest::newRow("server error") << QStringLiteral("503");
    }
    void slidesPageThatCannotLoadSaysSoAndRetries()
    {
        QFETCH(QString, fault);
        SlidesPageModel::setOfficeViewerOrigin(m_app.server.baseUrl());
        const auto origin = qScopeGuard(
            [] { SlidesPageModel::setOfficeViewerOrigin(SlidesPageModel::defaultOfficeViewerOrigin()); });
        // Until the server is mended: the web engine itself asks again once when a reused connection
        // drops.
        const DemoFault broken = fault == QLatin1String("drop")
                                     ? DemoFault::droppedConnection(QStringLiteral("officeViewer"))
                                     : DemoFault::forcedStatus(QStringLiteral("officeViewer"), 503);
        QString error;
        QVERIFY2(m_app.server.addFault(broken, &error), qPrintable(error));
        QVERIFY(openEveryKind());
        QQuickItem *card = cardAt(8);
        QVERIFY(card);
        QQuickItem *stack = m_scene->find(QStringLiteral("playerStack"));
        card->setProperty("showPPT", true);
        QTRY_COMPARE(stack->property("depth").toInt(), 2);
        QQuickItem *slides = stack->property("currentItem").value<QQuickItem *>();
        QCOMPARE(slides->objectName(), QStringLiteral("pptDispaly"));
        QQuickItem *failure = ShellScene::find(slides, QStringLiteral("pageFailure"));
        QVERIFY(failure);
        QTRY_VERIFY_WITH_TIMEOUT(shown(failure), contentReplyTimeoutMs);
        QCOMPARE(ShellScene::find(failure, QStringLiteral("message"))->property("text").toString(),
                 qtTrId("webPageLoadFailed"));
        const int asked = requestsTo(QStringLiteral("officeViewer"));
        QVERIFY(asked >= 1);

        QVERIFY2(m_app.server.clearFaults(&error), qPrintable(error));
        QQuickItem *retry = ShellScene::find(failure, QStringLiteral("retryButton"));
        QVERIFY(shown(retry));
        QMetaObject::invokeMethod(retry, "action");
        QTRY_VERIFY_WITH_TIMEOUT(!shown(failure), contentReplyTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(requestsTo(QStringLiteral("officeViewer")) > asked, contentReplyTimeoutMs);
        QQuickItem *view = slides->property("landscapeView").value<QQuickItem *>();
        auto *load = view->property("controller").value<QObject *>()->property("load").value<QObject *>();
        QTRY_VERIFY_WITH_TIMEOUT(!load->property("isLoading").toBool(), contentReplyTimeoutMs);
        QVERIFY(!load->property("failed").toBool());
        QVERIFY(!shown(failure));
        QVERIFY(!shown(ShellScene::find(slides, QStringLiteral("pageLoading"))));
        const QString text = shownText(view->property("webView").value<QObject *>());
        QVERIFY2(text.contains(QStringLiteral("c5-deck.pptx")), qPrintable(text));
    }

    // A link material on a device without a browser says that none opened it, with a retry; once a
    // browser takes it, the card says it opened there.
    void linkWithoutABrowserSaysSoAndRetries()
    {
        m_browser->refuse = true;
        QVERIFY(openEveryKind());
        QQuickItem *card = cardAt(7);
        QVERIFY(card);
        QQuickItem *notice = ShellScene::find(card, QStringLiteral("linkNotice"));
        QVERIFY(notice);
        QVERIFY(!shown(notice));
        QObject *model = card->property("card").value<QObject *>();
        QMetaObject::invokeMethod(model, "tapLink", Q_ARG(LearnDetailViewModel *, nullptr));
        QCOMPARE(m_browser->refused, 1);
        QTRY_VERIFY(shown(ShellScene::find(notice, QStringLiteral("outsideFailure"))));
        QCOMPARE(ShellScene::find(notice, QStringLiteral("outsideMessage"))->property("text").toString(),
                 qtTrId("noBrowserOpened"));
        // The card grows to hold the notice, in its frame.
        QVERIFY(card->height() >= notice->y() + notice->height());

        m_browser->refuse = false;
        QQuickItem *retry = ShellScene::find(notice, QStringLiteral("outsideRetry"));
        QVERIFY(shown(retry));
        QMetaObject::invokeMethod(retry, "action");
        QCOMPARE(m_browser->opened.size(), 1);
        QVERIFY(m_browser->opened.first().path().endsWith(QStringLiteral("c5-link.html")));
        QTRY_VERIFY(!shown(ShellScene::find(notice, QStringLiteral("outsideFailure"))));
        QQuickItem *toast = ShellScene::find(notice, QStringLiteral("openedToast"));
        QTRY_VERIFY(shown(toast));
        QCOMPARE(toast->property("text").toString(), qtTrId("openedInBrowser"));
    }

    // The SCORM package's new window on a device without a browser: the page says that none could
    // open it, with a retry, which opens it in the browser once there is one.
    void scormWindowWithoutABrowserSaysSoAndRetries()
    {
        m_browser->refuse = true;
        QVERIFY(openEveryKind());
        QQuickItem *card = cardAt(9);
        QVERIFY(card);
        QQuickItem *stack = m_scene->find(QStringLiteral("playerStack"));
        card->setProperty("showWebView", true);
        QTRY_COMPARE(stack->property("depth").toInt(), 2);
        QQuickItem *scorm = stack->property("currentItem").value<QQuickItem *>();
        QQuickItem *failure = ShellScene::find(scorm, QStringLiteral("outsideFailure"));
        QVERIFY(failure);
        QTRY_VERIFY_WITH_TIMEOUT(shown(failure), contentReplyTimeoutMs);
        QCOMPARE(ShellScene::find(scorm, QStringLiteral("outsideMessage"))->property("text").toString(),
                 qtTrId("noBrowserOpened"));
        QVERIFY(m_browser->opened.isEmpty());
        m_browser->refuse = false;
        QMetaObject::invokeMethod(ShellScene::find(scorm, QStringLiteral("outsideRetry")), "action");
        QCOMPARE(m_browser->opened.size(), 1);
        QVERIFY2(m_browser->opened.first().path().endsWith(QStringLiteral("c5-scorm-reading.html")),
                 qPrintable(m_browser->opened.first().toString()));
        QTRY_VERIFY(!shown(failure));
        QTRY_VERIFY(shown(ShellScene::find(scorm, QStringLiteral("openedToast"))));
    }
};

VELMORA_TEST_WEB_MAIN(TestContentEndToEnd)

#include "tst_ContentEndToEnd.moc"
