// The content page and its material cards and pages, rendered offscreen with the real screens: what
// each shows, the frame, the text heights, the locked layout, the events on each appearance and the
// pages the cards push onto the navigation stack they sit in.
#include "../shell/ShellScene.h"
#include "DemoServerProcess.h"
#include "ImportVelmoraPlugin.h"
#include "RecordingBrowser.h"
#include "SharedOverride.h"
#include "ShownView.h"
#include "TestMain.h"

#include "app/OrientationController.h"
#include "auth/BrowserOpener.h"
#include "base/Analytics.h"
#include "course/LearnDetailViewModel.h"
#include "media/FragmentHeights.h"
#include "media/WebEngineStart.h"
#include "player/ContainerViewModel.h"
#include "viewers/ContentSamples.h"
#include "viewers/ContentsViewModel.h"
#include "viewers/MaterialPicture.h"
#include "viewers/MaterialsModel.h"
#include "viewers/SlidesPageModel.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QtTest>

#include <TestPaths.h>
#include <memory>

namespace {

QQuickItem *find(QQuickItem *under, const QString &name)
{
    if (!under)
        return nullptr;
    if (under->objectName() == name)
        return under;
    const QList<QQuickItem *> children = under->childItems();
    for (QQuickItem *child : children)
        if (QQuickItem *found = find(child, name))
            return found;
    return nullptr;
}

bool isShown(QQuickItem *item)
{
    return item && item->isVisible() && item->opacity() > 0;
}

} // namespace

class TestContentViews : public QObject {
    Q_OBJECT

    QQmlEngine m_engine;
    DemoServerProcess m_server;
    std::unique_ptr<Analytics> m_analytics;
    std::unique_ptr<SharedOverride<Analytics>> m_analyticsOverride;
    std::unique_ptr<RecordingBrowser> m_browser;
    std::unique_ptr<SharedOverride<BrowserOpener>> m_browserOverride;
    std::unique_ptr<OrientationController> m_orientation;
    std::unique_ptr<SharedOverride<OrientationController>> m_orientationOverride;
    std::unique_ptr<QObject> m_owner;

    // One screen of the module on a navigation stack of its own, in a window.
    std::unique_ptr<QQuickView> show(const QString &component, const QVariantMap &properties)
    {
        return shownView(
            m_engine, QUrl::fromLocalFile(VELMORA_TEST_DATA("/StackHost.qml")),
            {{QStringLiteral("component"), component}, {QStringLiteral("properties"), properties}},
            QSize(390, 844), false);
    }
    // The contents page of the item with every kind of material, open or locked, with `properties`
    // besides its player and item.
    std::unique_ptr<QQuickView> showEveryKind(bool open, QVariantMap properties = {})
    {
        const Secondary item = ContentSamples::everyKind(origin());
        ContainerViewModel *player = ContentSamples::player(m_owner.get(), item, open);
        properties.insert(QStringLiteral("vm"), QVariant::fromValue(player));
        properties.insert(QStringLiteral("secondary"), player->secondaryValue());
        return show(QStringLiteral("ContentsView"), properties);
    }
    static QQuickItem *screenOf(const QQuickView &view)
    {
        return view.rootObject()->property("screen").value<QQuickItem *>();
    }
    static QQuickItem *topOf(const QQuickView &view)
    {
        return view.rootObject()->property("currentItem").value<QQuickItem *>();
    }
    static int depthOf(const QQuickView &view) { return view.rootObject()->property("depth").toInt(); }

    QString origin() const { return m_server.baseUrl(); }

    QVariant sample(qint64 id) const
    {
        const Secondary item = ContentSamples::everyKind(origin());
        for (const Material &material : item.content->materials)
            if (material.contentMaterialId == id)
                return QVariant::fromValue(material);
        return {};
    }

    QStringList events() const
    {
        QStringList names;
        for (const Analytics::Event &event : m_analytics->events())
            names.append(event.name);
        return names;
    }

    static bool tap(QQuickView &view, QQuickItem *item)
    {
        if (!item)
            return false;
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        return true;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_server.start(&error), qPrintable(error));
        QVERIFY2(m_server.useForApp(&error), qPrintable(error));
        m_engine.addImportPath(QStringLiteral("qrc:/"));
    }
    void init()
    {
        m_analytics = std::make_unique<Analytics>();
        m_analyticsOverride = std::make_unique<SharedOverride<Analytics>>(*m_analytics);
        m_browser = std::make_unique<RecordingBrowser>();
        m_browserOverride = std::make_unique<SharedOverride<BrowserOpener>>(*m_browser);
        m_orientation = std::make_unique<OrientationController>();
        m_orientationOverride = std::make_unique<SharedOverride<OrientationController>>(*m_orientation);
        m_owner = std::make_unique<QObject>();
    }
    void cleanup()
    {
        m_owner.reset();
        m_orientationOverride.reset();
        m_orientation.reset();
        m_browserOverride.reset();
        m_browser.reset();
        m_analyticsOverride.reset();
        m_analytics.reset();
    }

    // An open item: its name, then each material in the order received; documents, pictures,
    // links and linked audio in the frame; texts 0 high until their height arrives, then exactly it.
    void openItemShowsEveryMaterial()
    {
        const std::unique_ptr<QQuickView> view = showEveryKind(true);
        QVERIFY(view);
        QQuickItem *page = screenOf(*view);
        QVERIFY(page);
        QVERIFY(isShown(find(page, QStringLiteral("contentsList"))));
        QVERIFY(!isShown(find(page, QStringLiteral("contentsLocked"))));
        QCOMPARE(find(page, QStringLiteral("contentsHeading"))->property("text").toString(),
                 QStringLiteral("Every kind of material"));
        QVERIFY(!isShown(find(page, QStringLiteral("contentsLoading"))));

        auto *contents = page->property("model").value<ContentsViewModel *>();
        QVERIFY(contents);
        MaterialsModel *materials = contents->materials();
        QCOMPARE(materials->rowCount(), 10);
        const QList<bool> framed{false, false, true, true, true, false, true, true, false, false};
        for (int row = 0; row < 10; ++row) {
            QQuickItem *entry = find(page, QStringLiteral("material_%1").arg(row));
            QVERIFY2(entry, qPrintable(QString::number(row)));
            QCOMPARE(isShown(find(entry, QStringLiteral("cardFrame"))), framed.at(row));
        }
        // The texts are 0 high until their pages report their heights, then exactly those.
        QQuickItem *firstText = find(page, QStringLiteral("material_0"));
        QQuickItem *secondText = find(page, QStringLiteral("material_1"));
        if (materials->pendingTextHeights() == 2) {
            QCOMPARE(firstText->height(), 0.0);
            QCOMPARE(secondText->height(), 0.0);
        }
        QTRY_COMPARE_WITH_TIMEOUT(materials->pendingTextHeights(), 0, 30000);
        QVERIFY(materials->textHeight(0) > 0);
        QTRY_COMPARE(firstText->height(), materials->textHeight(0));
        QTRY_COMPARE(secondText->height(), materials->textHeight(1));
    }

    // The content page from the keyboard: Tab walks every material that takes a tap, and the audio
    // player's own controls; each stop wears its focus ring and is scrolled into sight. Return on the
    // link opens it, Space on the linked audio opens its page.
    void materialsWorkFromTheKeyboard()
    {
        const std::unique_ptr<QQuickView> view = showEveryKind(true);
        QVERIFY(view);
        view->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
        QQuickItem *page = screenOf(*view);
        QQuickItem *list = find(page, QStringLiteral("contentsList"));
        QTRY_COMPARE_WITH_TIMEOUT(
            page->property("model").value<ContentsViewModel *>()->materials()->pendingTextHeights(), 0,
            30000);
        const auto ringShown = [](QQuickItem *control) { return ShellScene::ringShown(control); };
        const auto inside = [](const QQuickItem *control, const QQuickItem *under) {
            return ShellScene::holds(under, control);
        };
        QStringList stops;
        QQuickItem *first = nullptr;
        for (int press = 0; press < 40; ++press) {
            QQuickItem *before = view->activeFocusItem();
            QTest::keyClick(view.get(), Qt::Key_Tab);
            static_cast<void>(QTest::qWaitFor([&] { return view->activeFocusItem() != before; }, 3000));
            QQuickItem *at = view->activeFocusItem();
            if (at == first)
                break;
            if (!first)
                first = at;
            QVERIFY2(at && inside(at, page), qPrintable(stops.join(QLatin1Char(' '))));
            if (QByteArray(at->metaObject()->className()).contains("RenderWidgetHostView"))
                continue; // a text's page, which wears its own view's ring
            QVERIFY2(ringShown(at), qPrintable(at->objectName()));
            // In sight: the list has scrolled to it.
            QTRY_VERIFY2(at->mapRectToItem(list, QRectF(0, 0, at->width(), at->height()))
                             .intersects(QRectF(0, 0, list->width(), list->height())),
                         qPrintable(at->objectName()));
            stops.append(at->objectName());
        }
        for (const QString &name :
             {QStringLiteral("imageKeys"), QStringLiteral("playPauseButton"), QStringLiteral("audioKeys"),
              QStringLiteral("linkKeys"), QStringLiteral("startLearningButton")})
            QVERIFY2(stops.contains(name),
                     qPrintable(name + QLatin1String(" in ") + stops.join(QLatin1Char(' '))));

        // Return on the link opens it, as a tap does.
        QQuickItem *link = find(find(page, QStringLiteral("material_7")), QStringLiteral("linkKeys"));
        QVERIFY(link);
        link->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(view.get(), Qt::Key_Return);
        QTRY_COMPARE(m_browser->opened.size(), 1);
        // Space on the linked audio opens its page.
        QQuickItem *audio = find(find(page, QStringLiteral("material_6")), QStringLiteral("audioKeys"));
        QVERIFY(audio);
        audio->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(view.get(), Qt::Key_Space);
        QTRY_COMPARE(depthOf(*view), 2);
    }

    // A locked item shows its name over the drip lock; from an instructor-led course its materials.
    void lockedItemShowsTheDripLock_data()
    {
        QTest::addColumn<bool>("isFromILT");
        QTest::newRow("self-paced") << false;
        QTest::newRow("instructor-led") << true;
    }
    void lockedItemShowsTheDripLock()
    {
        QFETCH(bool, isFromILT);
        const std::unique_ptr<QQuickView> view =
            showEveryKind(false, {{QStringLiteral("isFromILT"), isFromILT}});
        QVERIFY(view);
        QQuickItem *page = screenOf(*view);
        QCOMPARE(isShown(find(page, QStringLiteral("contentsList"))), isFromILT);
        QCOMPARE(isShown(find(page, QStringLiteral("drippingLock"))), !isFromILT);
        if (!isFromILT)
            QCOMPARE(find(page, QStringLiteral("lockedHeading"))->property("text").toString(),
                     QStringLiteral("Every kind of material"));
    }

    // The list clears the page's link state each time it comes on screen.
    void listAppearingClearsTheLinkState()
    {
        const std::unique_ptr<QQuickView> view = showEveryKind(true);
        QVERIFY(view);
        QQuickItem *page = screenOf(*view);
        LearnDetailViewModel *viewModel = page->property("model").value<ContentsViewModel *>()->viewModel();
        // The link card sits below the fold: it is tapped through its model.
        QQuickItem *link = find(page, QStringLiteral("material_7"));
        QVERIFY(link);
        QObject *card =
            find(link, QStringLiteral("linkText"))->parentItem()->property("card").value<QObject *>();
        QVERIFY(card);
        QMetaObject::invokeMethod(card, "tapLink", Q_ARG(LearnDetailViewModel *, viewModel));
        QVERIFY(viewModel->showDetail());
        QVERIFY(viewModel->detailUrl().endsWith(QStringLiteral("c5-link.html")));
        QCOMPARE(m_browser->opened.size(), 1);
        page->setVisible(false);
        page->setVisible(true);
        QVERIFY(!viewModel->showDetail());
        QVERIFY(viewModel->detailUrl().isEmpty());
    }

    // The audio card: the material's title, not its file's name; "CAUDVIEW" on showing and again on
    // coming back from its page, which is titled the same and plays the address in the web view.
    void audioCardAndPage()
    {
        const std::unique_ptr<QQuickView> view =
            show(QStringLiteral("AudioType"), {{QStringLiteral("material"), sample(5307)}});
        QVERIFY(view);
        QQuickItem *card = screenOf(*view);
        QCOMPARE(find(card, QStringLiteral("audioFileName"))->property("text").toString(),
                 QStringLiteral("Lecture one"));
        QCOMPARE(events(), QStringList{QStringLiteral("CAUDVIEW")});

        QVERIFY(tap(*view, find(card, QStringLiteral("audioCard"))));
        QTRY_COMPARE(depthOf(*view), 2);
        QQuickItem *page = topOf(*view);
        QCOMPARE(page->objectName(), QStringLiteral("audioWrapper"));
        QCOMPARE(find(page, QStringLiteral("audioNavigationBar"))->property("title").toString(),
                 QStringLiteral("Lecture one"));
        QVERIFY(page->property("webView").value<QQuickItem *>()->property("url").toString().endsWith(
            QStringLiteral("c5-lecture-01.wav")));
        QMetaObject::invokeMethod(page, "dismissRequested");
        QTRY_COMPARE(depthOf(*view), 1);
        QCOMPARE(events(), (QStringList{QStringLiteral("CAUDVIEW"), QStringLiteral("CAUDVIEW")}));
    }

    // The audio card's alert is the app's own: its answer, drawn in the app's type, has the keys, and
    // Return closes it and clears the view model's flag.
    void audioCardAlertIsTheAppsAlert()
    {
        const std::unique_ptr<QQuickView> view =
            show(QStringLiteral("AudioType"), {{QStringLiteral("material"), sample(5307)}});
        QVERIFY(view);
        view->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
        QQuickItem *card = screenOf(*view);
        auto *model = card->property("viewModel").value<LearnDetailViewModel *>();
        QVERIFY(model);
        model->setIsAlertPresented(true);
        QQuickItem *ok = nullptr;
        QTRY_VERIFY((ok = find(view->contentItem(), QStringLiteral("audioAlertYes"))) && ok->isVisible());
        QVERIFY(QByteArray(ok->metaObject()->className()).startsWith("AlertButton"));
        QCOMPARE(ok->property("text").toString(), qtTrId("okayy"));
        QTRY_COMPARE(view->activeFocusItem(), ok);
        QTest::keyClick(view.get(), Qt::Key_Return);
        QTRY_VERIFY(!model->isAlertPresented());
        QTRY_VERIFY(!ok->isVisible());
    }

    // The link: the address in Poppins 17 (drawn with Lato) on one line, a long one shortened in the
    // middle rather than broken mid-word; a tap records the whole address.
    void linkShowsItsAddress()
    {
        auto *viewModel = new LearnDetailViewModel(std::nullopt, std::nullopt, m_owner.get());
        Material link;
        link.type = MaterialType::url;
        link.url = QStringLiteral("https://guide.test/a/very/long/address/that/does/not/fit/on/one/line/of/a/"
                                  "phone/screen/at/all?with=query&and=more");
        const std::unique_ptr<QQuickView> view =
            show(QStringLiteral("UrlType"), {{QStringLiteral("viewModel"), QVariant::fromValue(viewModel)},
                                             {QStringLiteral("material"), QVariant::fromValue(link)}});
        QVERIFY(view);
        QQuickItem *text = find(screenOf(*view), QStringLiteral("linkText"));
        QCOMPARE(text->property("text").toString(), *link.url);
        QCOMPARE(text->property("font").value<QFont>().pixelSize(), 17);
        QCOMPARE(text->property("lineCount").toInt(), 1);
        QCOMPARE(text->property("elide").toInt(), int(Qt::ElideMiddle));
        QVERIFY(text->property("truncated").toBool());
        QVERIFY(text->property("contentWidth").toReal() <= text->width());
        QVERIFY(text->mapToScene(QPointF(text->width(), 0)).x() <= view->width());
        QVERIFY(tap(*view, text));
        QTRY_COMPARE(viewModel->detailUrl(), *link.url);
        QVERIFY(viewModel->showDetail());
        QVERIFY(events().isEmpty());
    }

    // The picture: a 16:9 shimmer until it loads, the picture after; a missing picture shows the
    // broken sign. A tap pushes the full-screen viewer at scale 1; coming back logs "CPICVIEW" again
    // and keeps the picture.
    void imageMaterial()
    {
        const std::unique_ptr<QQuickView> view =
            show(QStringLiteral("MaterialImageView"), {{QStringLiteral("material"), sample(5303)}});
        QVERIFY(view);
        QQuickItem *image = screenOf(*view);
        auto *picture = image->property("picture").value<MaterialPicture *>();
        QVERIFY(picture);
        if (picture->showShimmer()) {
            QVERIFY(isShown(find(image, QStringLiteral("imageShimmer"))));
            QCOMPARE(qRound(image->implicitHeight()), qRound(image->width() * 9 / 16));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!picture->showShimmer(), 20000);
        QVERIFY(!isShown(find(image, QStringLiteral("imageShimmer"))));
        QVERIFY(isShown(find(image, QStringLiteral("materialPicture"))));
        QCOMPARE(qRound(image->implicitHeight()), qRound(image->width() * 180 / 320));
        QCOMPARE(events(), QStringList{QStringLiteral("CPICVIEW")});

        QVERIFY(tap(*view, image));
        QTRY_COMPARE(depthOf(*view), 2);
        QQuickItem *viewer = topOf(*view);
        QCOMPARE(viewer->objectName(), QStringLiteral("imageViewer"));
        QCOMPARE(viewer->property("openingScale").toDouble(), 1.0);
        QMetaObject::invokeMethod(viewer, "dismiss");
        QTRY_COMPARE(depthOf(*view), 1);
        QCOMPARE(events(), (QStringList{QStringLiteral("CPICVIEW"), QStringLiteral("CPICVIEW")}));
        QVERIFY(!picture->showShimmer());
    }

    void missingImageShowsTheBrokenSign()
    {
        const std::unique_ptr<QQuickView> view =
            show(QStringLiteral("MaterialImageView"), {{QStringLiteral("material"), sample(5305)}});
        QVERIFY(view);
        QQuickItem *image = screenOf(*view);
        QTRY_VERIFY_WITH_TIMEOUT(isShown(find(image, QStringLiteral("brokenImage"))), 20000);
        QVERIFY(image->property("picture").value<MaterialPicture *>()->showShimmer());
        // The viewer still opens.
        QVERIFY(tap(*view, image));
        QTRY_COMPARE(depthOf(*view), 2);
    }

    // The slides card shows its file's name; its start button pushes the slides page, which shows
    // the office viewer for the file in landscape, and whose corner shield shows the toast.
    void slidesCardAndPage()
    {
        SlidesPageModel::setOfficeViewerOrigin(origin());
        const std::unique_ptr<QQuickView> view =
            show(QStringLiteral("PPTContentView"), {{QStringLiteral("material"), sample(5309)}});
        QVERIFY(view);
        QQuickItem *card = screenOf(*view);
        QVERIFY(isShown(find(card, QStringLiteral("pptImage"))));
        QCOMPARE(find(card, QStringLiteral("pptFileName"))->property("text").toString(),
                 QStringLiteral("escalation-deck.pptx"));
        QVERIFY(events().isEmpty());

        QVERIFY(tap(*view, find(card, QStringLiteral("startLearningButton"))));
        QTRY_COMPARE(depthOf(*view), 2);
        // The page has slid in.
        QTRY_VERIFY(!view->rootObject()->property("busy").toBool());
        QQuickItem *page = topOf(*view);
        QCOMPARE(page->objectName(), QStringLiteral("pptDispaly"));
        QCOMPARE(m_orientation->deviceOrientation(), OrientationController::landscapeRightDeviceOrientation);
        const QString address =
            page->property("landscapeView").value<QQuickItem *>()->property("urlString").toString();
        QVERIFY2(address.startsWith(origin() + QStringLiteral("/op/embed.aspx?src=")), qPrintable(address));
        QVERIFY2(address.contains(QStringLiteral("c5-deck.pptx%3Fversion%3D2%26lang%3Den")),
                 qPrintable(address));

        QQuickItem *shield = find(page, QStringLiteral("tapShield"));
        QCOMPARE(shield->width(), 170.0);
        QCOMPARE(shield->height(), 20.0);
        QQuickItem *toast = find(page, QStringLiteral("restrictedToast"));
        QVERIFY(tap(*view, shield));
        QTRY_VERIFY(page->property("showToast").toBool());
        QTRY_VERIFY(isShown(toast));
        QCOMPARE(toast->property("duration").toInt(), 2000);
        QVERIFY(tap(*view, shield));
        QTRY_VERIFY(!page->property("showToast").toBool());

        QMetaObject::invokeMethod(page, "dismissRequested");
        QTRY_COMPARE(depthOf(*view), 1);
        QTRY_COMPARE(m_orientation->deviceOrientation(), OrientationController::portraitDeviceOrientation);
        SlidesPageModel::setOfficeViewerOrigin(SlidesPageModel::defaultOfficeViewerOrigin());
    }

    // The SCORM card: name and description; "CSCORMVIEW" on showing and on coming back; the start
    // button pushes the SCORM page on the launch address.
    void scormCardAndPage()
    {
        const std::unique_ptr<QQuickView> view =
            show(QStringLiteral("ScormContentView"), {{QStringLiteral("material"), sample(5310)}});
        QVERIFY(view);
        QQuickItem *card = screenOf(*view);
        QCOMPARE(find(card, QStringLiteral("scormName"))->property("text").toString(),
                 QStringLiteral("Calm under pressure"));
        QVERIFY(isShown(find(card, QStringLiteral("scormDescription"))));
        QVERIFY(isShown(find(card, QStringLiteral("scromImage"))));
        QCOMPARE(events(), QStringList{QStringLiteral("CSCORMVIEW")});

        QVERIFY(tap(*view, find(card, QStringLiteral("startLearningButton"))));
        QTRY_COMPARE(depthOf(*view), 2);
        QQuickItem *page = topOf(*view);
        QCOMPARE(page->objectName(), QStringLiteral("scormDisplay"));
        QVERIFY(page->property("viewModel")
                    .value<QObject *>()
                    ->property("url")
                    .toString()
                    .endsWith(QStringLiteral("c5-scorm-index.html")));
        QMetaObject::invokeMethod(page, "dismissRequested");
        QTRY_COMPARE(depthOf(*view), 1);
        QCOMPARE(events(), (QStringList{QStringLiteral("CSCORMVIEW"), QStringLiteral("CSCORMVIEW")}));
    }
};

VELMORA_TEST_WEB_MAIN(TestContentViews)

#include "tst_ContentViews.moc"
