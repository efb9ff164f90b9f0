// The videoMaterial card and the videoMaterial page on screen (offscreen): what the card shows, the badge,
// the free-seek rule as the card comes on screen, the push and pop of the page around it, each way out of the
// page storing and reporting once, the player each source gets and the capture guard.
#include "../shell/ShellScene.h"
#include "ImportVelmoraPlugin.h"
#include "TestMain.h"
#include "base/Analytics.h"
#include "base/LocalizationManager.h"
#include "viewers/VideoCardModel.h"
#include "viewers/VideoWrapperModel.h"

#include "SharedOverride.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

Material videoMaterial(VideoSource source, const char *maximum = "0:00:20", const char *recent = "0:00:12")
{
    Material material;
    material.type = MaterialType::video;
    material.contentMaterialId = 5201;
    material.name = QStringLiteral("Taking a call");
    material.description = QStringLiteral("The whole call, step by step.");
    material.url = QStringLiteral("https://127.0.0.1:9/media/files/video/lesson.ogv");
    material.maxWatchedTime = QString::fromLatin1(maximum);
    material.recentWatchedTime = QString::fromLatin1(recent);
    material.isScrubbingLocked = true;
    MaterialDetails details;
    details.source = source;
    details.duration = Duration{0, 3, 0};
    material.details = details;
    return material;
}

int eventCount(const QString &name)
{
    int count = 0;
    for (const Analytics::Event &event : Analytics::shared().events())
        count += event.name == name ? 1 : 0;
    return count;
}

} // namespace

class VideoScreensTest : public QObject {
    Q_OBJECT

    // `qml` in a window of its own; its root item fills the window.
    std::unique_ptr<QQuickWindow> show(const QByteArray &qml, const QVariantMap &properties = {})
    {
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nimport QtQuick.Controls\nimport Velmora\n" + qml, QUrl());
        QObject *object = component.createWithInitialProperties(properties);
        if (!object) {
            qWarning() << component.errors();
            return nullptr;
        }
        auto window = std::make_unique<QQuickWindow>();
        window->resize(390, 844);
        auto *item = qobject_cast<QQuickItem *>(object);
        item->setParentItem(window->contentItem());
        item->setSize(window->size());
        QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
        item->setParent(window.get());
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
        return window;
    }

    template <typename T = QQuickItem> static T *find(QQuickWindow &window, const QString &name)
    {
        return window.findChild<T *>(name);
    }

    static void tap(QQuickWindow &window, QQuickItem *item)
    {
        QVERIFY(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
    }

    // The card inside a stack, as the content page places it.
    std::unique_ptr<QQuickWindow> cardInStack(const Material &material)
    {
        return show("StackView { id: stack; objectName: 'stack'; property var material;"
                    " function popPage() { pop() }\n"
                    "  initialItem: Flickable { VideoType { objectName: 'card'; width: 358; "
                    "material: stack.material } } }",
                    {{QStringLiteral("material"), QVariant::fromValue(material)}});
    }

private slots:
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        // The English catalogue in place, as the app has it before its first screen.
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }
    void init() { Analytics::shared().clear(); }

    // What the card shows: the duration label with its units, the badge only when locked, the
    // description only when there is one.
    void cardShowsItsMaterial()
    {
        Material locked = videoMaterial(VideoSource::upload);
        const std::unique_ptr<QQuickWindow> window =
            show("VideoType { width: 358 }", {{QStringLiteral("material"), QVariant::fromValue(locked)}});
        QVERIFY(window);
        QCOMPARE(find(*window, QStringLiteral("durationLabel"))->property("text").toString(),
                 QStringLiteral("3min 0sec"));
        QVERIFY(find(*window, QStringLiteral("durationLabel"))->isVisible());
        QCOMPARE(find(*window, QStringLiteral("nameLabel"))->property("text").toString(), *locked.name);
        QVERIFY(find(*window, QStringLiteral("videoScrubbingAlert"))->isVisible());
        QVERIFY(find(*window, QStringLiteral("descriptionLabel"))->isVisible());
        QVERIFY(find(*window, QStringLiteral("playMark"))->isVisible());

        Material plain = locked;
        plain.isScrubbingLocked.reset();
        plain.description.reset();
        plain.details->duration.reset();
        window->contentItem()->childItems().first()->setProperty("material", QVariant::fromValue(plain));
        QVERIFY(!find(*window, QStringLiteral("durationLabel"))->isVisible());
        QVERIFY(!find(*window, QStringLiteral("videoScrubbingAlert"))->isVisible());
        QVERIFY(!find(*window, QStringLiteral("descriptionLabel"))->isVisible());
    }

    // A tap on the badge inverts the host's flag, and the host hears each write.
    void badgeInvertsTheHostsFlag()
    {
        const std::unique_ptr<QQuickWindow> window =
            show("VideoType { width: 358 }",
                 {{QStringLiteral("material"), QVariant::fromValue(videoMaterial(VideoSource::upload))}});
        QVERIFY(window);
        QQuickItem *card = window->contentItem()->childItems().first();
        QSignalSpy written(card, SIGNAL(showScrubbingAlertWritten(bool)));
        tap(*window, find(*window, QStringLiteral("videoScrubbingAlert")));
        QCOMPARE(written.count(), 1);
        QCOMPARE(written.last().at(0).toBool(), true);
        tap(*window, find(*window, QStringLiteral("videoScrubbingAlert")));
        QCOMPARE(written.last().at(0).toBool(), false);
        QCOMPARE(card->property("showScrubbingAlert").toBool(), false);
    }

    // As the card comes on screen it logs "CVIDVIEW" and frees seeking once the stored maximum covers
    // the duration.
    void cardFreesSeekingWhenWatched_data()
    {
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<bool>("hasDuration");
        QTest::addColumn<bool>("free");
        QTest::newRow("0:10:00 over 10 min") << "0:10:00" << true << true;
        QTest::newRow("0:09:59 over 10 min") << "0:09:59" << true << false;
        QTest::newRow("no duration") << "0:10:00" << false << false;
    }
    void cardFreesSeekingWhenWatched()
    {
        QFETCH(QString, maximum);
        QFETCH(bool, hasDuration);
        QFETCH(bool, free);
        Material material = videoMaterial(VideoSource::upload);
        material.maxWatchedTime = maximum;
        material.details->duration = Duration{0, 10, 0};
        if (!hasDuration)
            material.details->duration.reset();
        const std::unique_ptr<QQuickWindow> window =
            show("VideoType { width: 358 }", {{QStringLiteral("material"), QVariant::fromValue(material)}});
        QVERIFY(window);
        QCOMPARE(window->contentItem()->childItems().first()->property("isControllEnabled").toBool(), free);
        QCOMPARE(eventCount(QStringLiteral("CVIDVIEW")), 1);
    }

    // A tap pushes the page on the stack around the card; the page's back control stores the times
    // into the card's material, and the card pops the page and comes on screen again.
    void tapPushesThePageAndBackPopsIt()
    {
        const std::unique_ptr<QQuickWindow> window = cardInStack(videoMaterial(VideoSource::upload));
        QVERIFY(window);
        QQuickItem *stack = find(*window, QStringLiteral("stack"));
        QQuickItem *card = find(*window, QStringLiteral("card"));
        QCOMPARE(eventCount(QStringLiteral("CVIDVIEW")), 1);

        tap(*window, find(*window, QStringLiteral("thumbnail")));
        QTRY_COMPARE(stack->property("depth").toInt(), 2);
        QVERIFY(card->property("isVimeoNavigation").toBool());
        QTRY_COMPARE(stack->property("busy").toBool(), false);
        auto *page = stack->property("currentItem").value<QQuickItem *>();
        QCOMPARE(page->objectName(), QStringLiteral("videoWrapper"));
        auto *model = page->property("model").value<VideoWrapperModel *>();
        QCOMPARE(model->elapsedVideoTime(), 20.0);
        QCOMPARE(model->recentWatchTime(), 12.0);
        QSignalSpy reported(model, &VideoWrapperModel::reported);
        model->setElapsedVideoTime(95.5);
        model->setRecentWatchTime(95.5);

        tap(*window, page->findChild<QQuickItem *>(QStringLiteral("backButton")));
        QTRY_COMPARE(stack->property("depth").toInt(), 1);
        QCOMPARE(reported.count(), 1);
        QVERIFY(!card->property("isVimeoNavigation").toBool());
        const Material kept = card->property("card").value<VideoCardModel *>()->materialValue().value();
        QCOMPARE(kept.maxWatchedTime, std::optional<QString>(QStringLiteral("0:01:36")));
        QCOMPARE(kept.recentWatchedTime, std::optional<QString>(QStringLiteral("0:01:35")));
        QTRY_COMPARE(eventCount(QStringLiteral("CVIDVIEW")), 2);
    }

    // From the keyboard: Return on the card's thumbnail pushes the page, which has the keys: Tab walks
    // the page's controls only, each with its ring, never the card beneath. Escape pops the page and
    // gives the keys back to the thumbnail.
    void theKeysGoWithThePage()
    {
        const std::unique_ptr<QQuickWindow> window = cardInStack(videoMaterial(VideoSource::upload));
        QVERIFY(window);
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QQuickItem *stack = find(*window, QStringLiteral("stack"));
        QQuickItem *thumbnail = find(*window, QStringLiteral("thumbnailKeys"));
        QVERIFY(thumbnail);
        thumbnail->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window.get(), Qt::Key_Return);
        QTRY_COMPARE(stack->property("depth").toInt(), 2);
        QTRY_COMPARE(stack->property("busy").toBool(), false);
        auto *page = stack->property("currentItem").value<QQuickItem *>();
        QTRY_VERIFY(ShellScene::holds(page, window->activeFocusItem()));
        QStringList stops;
        for (int press = 0; press < 10; ++press) {
            const QQuickItem *before = window->activeFocusItem();
            QTest::keyClick(window.get(), Qt::Key_Tab);
            QVERIFY(QTest::qWaitFor([&] { return window->activeFocusItem() != before; }, 3000));
            QQuickItem *at = window->activeFocusItem();
            QVERIFY2(ShellScene::holds(page, at), qPrintable(stops.join(QLatin1Char(' '))));
            QVERIFY2(ShellScene::ringShown(at), qPrintable(at->objectName()));
            stops.append(at->objectName());
        }
        QVERIFY2(stops.contains(QStringLiteral("rateButton")), qPrintable(stops.join(QLatin1Char(' '))));
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QTRY_COMPARE(stack->property("depth").toInt(), 1);
        QTRY_COMPARE(window->activeFocusItem(), thumbnail);
        QVERIFY(ShellScene::ringShown(thumbnail));
    }

    // Each way out of the page stores and reports once, also when the host takes the page away.
    void everyWayOutReportsOnce_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("back control") << "back";
        QTest::newRow("escape") << "escape";
        QTest::newRow("host pops") << "pop";
        QTest::newRow("host goes away") << "destroy";
        QTest::newRow("escape, then the host pops") << "escape+pop";
    }
    void everyWayOutReportsOnce()
    {
        QFETCH(QString, way);
        std::unique_ptr<QQuickWindow> window = cardInStack(videoMaterial(VideoSource::upload));
        QVERIFY(window);
        QQuickItem *stack = find(*window, QStringLiteral("stack"));
        tap(*window, find(*window, QStringLiteral("thumbnail")));
        QTRY_COMPARE(stack->property("depth").toInt(), 2);
        QTRY_COMPARE(stack->property("busy").toBool(), false);
        auto *page = stack->property("currentItem").value<QQuickItem *>();
        auto *model = page->property("model").value<VideoWrapperModel *>();
        QSignalSpy reported(model, &VideoWrapperModel::reported);
        model->setRecentWatchTime(33);

        if (way == QLatin1String("back")) {
            tap(*window, page->findChild<QQuickItem *>(QStringLiteral("backButton")));
        } else if (way.startsWith(QLatin1String("escape"))) {
            page->forceActiveFocus();
            QTest::keyClick(window.get(), Qt::Key_Escape);
        }
        if (way.endsWith(QLatin1String("pop")))
            QMetaObject::invokeMethod(stack, "popPage");
        if (way == QLatin1String("destroy")) {
            window.reset();
            QCOMPARE(reported.count(), 1);
            return;
        }
        QTRY_COMPARE(stack->property("depth").toInt(), 1);
        QTRY_COMPARE(reported.count(), 1);
        QCOMPARE(reported.first().at(2).toDouble(), 33.0);
        // Nothing more comes once the page is gone.
        QTRY_VERIFY(!stack->findChild<QQuickItem *>(QStringLiteral("videoWrapper")));
        QCOMPARE(reported.count(), 1);
    }

    // The page shows the player its source gets; a videoMaterial of the service without links shows the
    // message, with the top bar to leave by.
    void pageShowsThePlayerOfItsSource_data()
    {
        QTest::addColumn<Material>("material");
        QTest::addColumn<QString>("webViewUrl");
        QTest::addColumn<QString>("shown"); // the player's objectName, or empty for none
        Material vimeo = videoMaterial(VideoSource::vimeo);
        vimeo.url.reset();
        QTest::newRow("vimeo without links") << vimeo << ""
                                             << "cannotPlayMessage";
        QTest::newRow("upload without url") <<
            [] {
                Material m = videoMaterial(VideoSource::upload);
                m.url.reset();
                return m;
            }() << ""
                                            << "cannotPlayMessage";
        QTest::newRow("source url") << videoMaterial(VideoSource::url) << ""
                                    << "";
    }
    void pageShowsThePlayerOfItsSource()
    {
        QFETCH(Material, material);
        QFETCH(QString, webViewUrl);
        QFETCH(QString, shown);
        const std::unique_ptr<QQuickWindow> window =
            show("VideoWrapper {}", {{QStringLiteral("material"), QVariant::fromValue(material)},
                                     {QStringLiteral("webViewUrl"), webViewUrl}});
        QVERIFY(window);
        QVERIFY(find(*window, QStringLiteral("videoTopBar"))->isVisible());
        auto *player = find(*window, QStringLiteral("playerLoader"))->property("item").value<QQuickItem *>();
        QCOMPARE(player ? player->objectName() : QString(), shown);
    }

    // The top bar shows only while the player lets it; the loading layer only while loading.
    void topBarAndLoadingLayer()
    {
        const std::unique_ptr<QQuickWindow> window =
            show("VideoWrapper {}",
                 {{QStringLiteral("material"), QVariant::fromValue(videoMaterial(VideoSource::url))}});
        QVERIFY(window);
        QQuickItem *page = window->contentItem()->childItems().first();
        QVERIFY(!find(*window, QStringLiteral("loadingLayer"))->property("active").toBool());
        page->setProperty("showControlsBar", false);
        page->setProperty("isLoading", true);
        QVERIFY(!find(*window, QStringLiteral("videoTopBar"))->isVisible());
        QVERIFY(find(*window, QStringLiteral("loadingLayer"))->property("active").toBool());
        QCOMPARE(page->property("startTime").toDouble(), 2.0);
    }

private:
    QQmlEngine m_engine;
};

VELMORA_TEST_MAIN(VideoScreensTest)
#include "tst_VideoScreens.moc"
