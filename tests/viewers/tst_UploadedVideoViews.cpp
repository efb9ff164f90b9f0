#include "../auth/ScreenHarness.h"
#include "../shell/ShellScene.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "base/Auth.h"
#include "base/Clock.h"
#include "base/LocalizationManager.h"
#include "base/MemorySecureStore.h"
#include "base/SecureStore.h"
#include "base/SettingsStore.h"
#include "base/TourRegistry.h"
#include "course/Material.h"
#include "media/FakeMediaPlayer.h"
#include "viewers/VideoPlayerCustomViewModel.h"

#include <QAccessible>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The uploaded-file player and the snippet's full-screen preview as screens, offscreen, over the fake
// player on a hand-moved clock: the panel and what its controls show and do, the black surface
// without a signed-in token, and the preview's back bar, its address rule and its panel that stays.
class TestUploadedVideoViews : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;
    std::unique_ptr<MemorySecureStore> m_secrets;
    std::unique_ptr<SharedOverride<SecureStore>> m_sharedSecrets;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<SharedOverride<Clock>> m_sharedClock;
    QPointer<FakeMediaPlayer> m_fake;

    static QString lessonUrl()
    {
        return QStringLiteral("https://learn.example/media/files/video/viewers-lesson.mp4");
    }

    static VideoPlayerCustomViewModel *modelOf(QQuickItem *view)
    {
        return view ? view->property("vm").value<VideoPlayerCustomViewModel *>() : nullptr;
    }

    // The uploaded lesson video of three minutes, watched up to `recent`.
    static Material uploadedVideo(const QString &recent)
    {
        Material material;
        material.type = MaterialType::video;
        material.name = QStringLiteral("Taking a call");
        material.url = lessonUrl();
        material.recentWatchedTime = recent;
        MaterialDetails details;
        details.source = VideoSource::upload;
        details.duration = Duration{0, 3, 0};
        material.details = details;
        return material;
    }
    // The full-screen page of `material`.
    static bool loadFullScreen(ScreenHarness &screen, const Material &material, QString *error)
    {
        return screen.load(QStringLiteral("VideoWrapper"),
                           {{QStringLiteral("material"), QVariant::fromValue(material)}}, error);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        SettingsStore::standard().setFolder(m_settings.path());
        // The catalogue: the texts asserted are the learner's.
        LocalizationManager::shared();
        MediaPlayer::setFactory([this] {
            auto fake = std::make_unique<FakeMediaPlayer>(180000);
            m_fake = fake.get();
            return fake;
        });
    }

    void cleanupTestCase() { MediaPlayer::setFactory({}); }

    void init()
    {
        m_secrets = std::make_unique<MemorySecureStore>();
        m_sharedSecrets = std::make_unique<SharedOverride<SecureStore>>(*m_secrets);
        m_clock = std::make_unique<ManualClock>();
        m_clock->setNow(QDateTime(QDate(2026, 12, 18), QTime(9, 0), Qt::UTC));
        m_sharedClock = std::make_unique<SharedOverride<Clock>>(*m_clock);
        User user;
        user.firstName = QStringLiteral("Ana");
        user.token = QStringLiteral("demo-token");
        Auth::setUser(user);
    }

    void cleanup()
    {
        Auth::setUser(std::nullopt);
        m_sharedClock.reset();
        m_clock.reset();
        m_sharedSecrets.reset();
        m_secrets.reset();
    }

    // Shown, it plays from `startAt` with the panel: times, pause symbol; play/pause and the rate
    // button work from the panel, a tap on the picture hides the panel, and the picture is drawn.
    void thePlayerWithItsPanel()
    {
        ScreenHarness screen;
        QString error;
        QVERIFY2(screen.load(QStringLiteral("VideoPlayerCustomView"),
                             {{QStringLiteral("url"), lessonUrl()},
                              {QStringLiteral("startAt"), 44},
                              {QStringLiteral("showControlsBar"), true}},
                             &error),
                 qPrintable(error));
        VideoPlayerCustomViewModel *vm = modelOf(screen.root());
        QVERIFY(vm && vm->player() && m_fake);
        QVERIFY(vm->isplaying());
        QCOMPARE(m_fake->position(), 44000);
        QVERIFY(screen.isShown(QStringLiteral("playPauseButton")));
        m_clock->advance(1000);
        QCOMPARE(screen.text(QStringLiteral("currentTimeLabel")), QStringLiteral("0:45"));
        QCOMPARE(screen.text(QStringLiteral("durationLabel")), QStringLiteral("3:00"));
        QCOMPARE(screen.item(QStringLiteral("playPauseButton"))->property("symbol").toString(),
                 QStringLiteral("pause.fill"));

        QVERIFY(screen.click(QStringLiteral("playPauseButton")));
        QVERIFY(!m_fake->isPlaying());
        QCOMPARE(screen.item(QStringLiteral("playPauseButton"))->property("symbol").toString(),
                 QStringLiteral("play.fill"));

        QVERIFY(screen.click(QStringLiteral("rateButton")));
        QTRY_VERIFY(screen.isShown(QStringLiteral("rateMenu")));
        const QImage picture = screen.view()->grabWindow();
        QVERIFY(!TourRegistry::isBlank(picture));

        // A tap on the picture, above the panel, hides the panel.
        QTest::mouseClick(screen.view(), Qt::LeftButton, Qt::NoModifier, QPoint(195, 200));
        QVERIFY(!vm->showcontrols());
        QTRY_VERIFY(!screen.isShown(QStringLiteral("playPauseButton")));
    }

    // On a locked video a skip past the furthest point stays where it was and the page says why: the
    // scrubbing explanation over the picture, which the close mark takes away (the card hears both).
    void aRefusedSkipShowsTheScrubbingExplanation()
    {
        Material material = uploadedVideo(QStringLiteral("0:01:35"));
        material.isScrubbingLocked = true;
        material.maxWatchedTime = QStringLiteral("0:01:40");
        ScreenHarness screen;
        QString error;
        QVERIFY2(loadFullScreen(screen, material, &error), qPrintable(error));
        QSignalSpy written(screen.root(), SIGNAL(showScrubbingAlertWritten(bool)));
        QVERIFY(m_fake);
        QCOMPARE(m_fake->position(), 95000);
        QVERIFY(!screen.isShown(QStringLiteral("message")));

        QVERIFY(screen.click(QStringLiteral("forwardButton")));
        QCOMPARE(m_fake->position(), 95000);
        QTRY_VERIFY(screen.isShown(QStringLiteral("message")));
        QCOMPARE(screen.text(QStringLiteral("message")),
                 QStringLiteral("You can move ahead in this video only as far as you have already watched."));
        QVERIFY(!TourRegistry::isBlank(screen.view()->grabWindow()));
        QCOMPARE(written.count(), 1);
        QCOMPARE(written.first().at(0).toBool(), true);

        QVERIFY(screen.click(QStringLiteral("closeButton")));
        QTRY_VERIFY(!screen.isShown(QStringLiteral("message")));
        QVERIFY(!screen.root()->property("showScrubbingAlert").toBool());
        QCOMPARE(written.count(), 2);
        // The next refusal says it again.
        auto *player = screen.root()->property("player").value<QQuickItem *>();
        QVERIFY(player);
        QVERIFY(!modelOf(player)->showScrubbingAlert());
        QVERIFY(screen.click(QStringLiteral("forwardButton")));
        QTRY_VERIFY(screen.isShown(QStringLiteral("message")));
    }

    // The full-screen page from the keyboard: Tab walks the top bar's back, the picture and every
    // control of the panel, each wearing its ring and read out by name; Space and Return press them.
    // Return on the rate button opens the rate menu with the keys on the chosen rate, Tab and the
    // arrow keys go round the menu only, a rate chosen with Return gives the keys back to the button.
    // Escape closes the menu first (also one opened by a tap), and then leaves the page.
    void thePageWorksFromTheKeyboard()
    {
        Material material = uploadedVideo(QStringLiteral("0:00:44"));
        material.isScrubbingLocked = false;
        ScreenHarness screen;
        QString error;
        QVERIFY2(loadFullScreen(screen, material, &error), qPrintable(error));
        QVERIFY(m_fake);
        QCOMPARE(m_fake->position(), 44000);
        QQuickView *view = screen.view();
        view->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(view));
        QSignalSpy left(screen.root(), SIGNAL(dismissRequested()));
        const auto nameOf = [](QQuickItem *item) {
            QAccessibleInterface *accessible = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
            return accessible ? accessible->text(QAccessible::Name) : QString();
        };
        const auto press = [view](Qt::Key key) {
            const QQuickItem *before = view->activeFocusItem();
            QTest::keyClick(view, key);
            static_cast<void>(QTest::qWaitFor([&] { return view->activeFocusItem() != before; }, 3000));
            return view->activeFocusItem();
        };

        QStringList stops;
        QQuickItem *first = nullptr;
        for (int count = 0; count < 30; ++count) {
            QQuickItem *at = press(Qt::Key_Tab);
            if (at == first)
                break;
            if (!first)
                first = at;
            QVERIFY2(at && ShellScene::holds(screen.root(), at), qPrintable(stops.join(QLatin1Char(' '))));
            QVERIFY2(ShellScene::ringShown(at), qPrintable(at->objectName()));
            QVERIFY2(!nameOf(at).isEmpty(), qPrintable(at->objectName()));
            stops.append(at->objectName() + QLatin1Char('=') + nameOf(at));
        }
        QCOMPARE(stops, (QStringList{QLatin1String("backButton=") + qtTrId("goBack"),
                                     QLatin1String("pictureKeys=") + qtTrId("videoHideControls"),
                                     QLatin1String("backButton=") + qtTrId("videoBackTenSeconds"),
                                     QLatin1String("playPauseButton=") + qtTrId("audioPause"),
                                     QLatin1String("forwardButton=") + qtTrId("videoForwardTenSeconds"),
                                     QLatin1String("progressBar=") + qtTrId("videoPosition"),
                                     QLatin1String("rateButton=") + qtTrId("videoPlaybackSpeed")}));

        // Space and Return press the buttons; the arrow keys move the slider, and playback with it.
        screen.item(QStringLiteral("playPauseButton"))->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(view, Qt::Key_Space);
        QVERIFY(!m_fake->isPlaying());
        QCOMPARE(nameOf(view->activeFocusItem()), qtTrId("audioPlay"));
        QTest::keyClick(view, Qt::Key_Return);
        QVERIFY(m_fake->isPlaying());
        screen.item(QStringLiteral("forwardButton"))->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(m_fake->position(), 54000);
        QQuickItem *slider = press(Qt::Key_Tab);
        QCOMPARE(slider->objectName(), QStringLiteral("progressBar"));
        // The slider follows playback at its next tick; a step is a tenth of the length (18 s).
        m_clock->advance(1000);
        QTest::keyClick(view, Qt::Key_Right);
        QTRY_COMPARE(m_fake->position(), 73000);

        // The rate menu from the keyboard takes the keys on the chosen rate, and keeps them to itself.
        QQuickItem *rateButton = press(Qt::Key_Tab);
        QCOMPARE(rateButton->objectName(), QStringLiteral("rateButton"));
        QQuickItem *menu = screen.item(QStringLiteral("rateMenu"));
        QTest::keyClick(view, Qt::Key_Return);
        QTRY_VERIFY(menu->isVisible());
        QTRY_VERIFY(ShellScene::holds(screen.item(QStringLiteral("rateRow3")), view->activeFocusItem()));
        QCOMPARE(nameOf(view->activeFocusItem()), qtTrId("playerNormal"));
        QVERIFY(ShellScene::ringShown(view->activeFocusItem()));
        QStringList inMenu;
        for (int count = 0; count < 10; ++count) {
            QQuickItem *at = press(count < 7 ? Qt::Key_Tab : Qt::Key_Backtab);
            QVERIFY2(at && ShellScene::holds(menu, at), qPrintable(at ? at->objectName() : QString()));
            QVERIFY2(ShellScene::ringShown(at), qPrintable(at->objectName()));
            inMenu.append(nameOf(at));
        }
        // Rows 4 to 7, cancel, rows 0 and 1, then back to 0, cancel and row 7.
        QCOMPARE(inMenu, (QStringList{QStringLiteral("1.25x"), QStringLiteral("1.5x"),
                                      QStringLiteral("1.75x"), QStringLiteral("2x"), qtTrId("cancelBtn"),
                                      QStringLiteral("0.25x"), QStringLiteral("0.5x"),
                                      QStringLiteral("0.25x"), qtTrId("cancelBtn"), QStringLiteral("2x")}));
        QCOMPARE(nameOf(press(Qt::Key_Up)), QStringLiteral("1.75x"));
        QCOMPARE(nameOf(press(Qt::Key_Up)), QStringLiteral("1.5x"));
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(m_fake->rate(), 1.5);
        QTRY_VERIFY(!menu->isVisible());
        QCOMPARE(view->activeFocusItem(), rateButton);
        QVERIFY(ShellScene::ringShown(rateButton));

        // Escape closes the menu, not the page: opened from the keys, and opened by a tap.
        QTest::keyClick(view, Qt::Key_Return);
        QTRY_VERIFY(ShellScene::holds(screen.item(QStringLiteral("rateRow5")), view->activeFocusItem()));
        QTest::keyClick(view, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        QCOMPARE(view->activeFocusItem(), rateButton);
        QVERIFY(screen.click(QStringLiteral("rateButton")));
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(view, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        QCOMPARE(left.count(), 0);
        QCOMPARE(m_fake->rate(), 1.5);

        // The picture's stop hides the panel and shows it again: the panel's controls go with it.
        QQuickItem *picture = screen.item(QStringLiteral("pictureKeys"));
        picture->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(view, Qt::Key_Space);
        QTRY_VERIFY(!screen.isShown(QStringLiteral("playPauseButton")));
        QCOMPARE(nameOf(picture), qtTrId("videoShowControls"));
        QVERIFY(!ShellScene::holds(screen.item(QStringLiteral("controlsPanel")), press(Qt::Key_Tab)));
        picture->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(view, Qt::Key_Return);
        QTRY_VERIFY(screen.isShown(QStringLiteral("playPauseButton")));

        // With nothing to close, Escape leaves.
        QTest::keyClick(view, Qt::Key_Escape);
        QTRY_COMPARE(left.count(), 1);
    }

    // Without a signed-in token the surface stays black: the labels read 00:00 and play does nothing.
    void withoutATokenTheSurfaceStaysEmpty()
    {
        Auth::setUser(std::nullopt);
        ScreenHarness screen;
        QString error;
        QVERIFY2(
            screen.load(QStringLiteral("VideoPlayerCustomView"),
                        {{QStringLiteral("url"), lessonUrl()}, {QStringLiteral("showControlsBar"), true}},
                        &error),
            qPrintable(error));
        QVERIFY(m_fake.isNull());
        QCOMPARE(screen.text(QStringLiteral("currentTimeLabel")), QStringLiteral("00:00"));
        QCOMPARE(screen.text(QStringLiteral("durationLabel")), QStringLiteral("00:00"));
        QVERIFY(screen.click(QStringLiteral("playPauseButton")));
        QVERIFY(!modelOf(screen.root())->isplaying());
    }

    // The preview: the player from the start under the black back bar; taps leave the panel shown,
    // the time played reaches the presenter, and back closes the preview keeping that time.
    void thePreviewPlaysUnderItsBackBar()
    {
        ScreenHarness screen;
        QString error;
        QVERIFY2(screen.load(QStringLiteral("SnippetVideoPreview"),
                             {{QStringLiteral("uurl"), lessonUrl()},
                              {QStringLiteral("elapsedVideoTime"), 12.0},
                              {QStringLiteral("navigateFromFeed"), true}},
                             &error),
                 qPrintable(error));
        QVERIFY(screen.isShown(QStringLiteral("backBar")));
        QVERIFY(!screen.text(QStringLiteral("backLabel")).isEmpty());
        QVERIFY(screen.isShown(QStringLiteral("previewPlayer")));
        VideoPlayerCustomViewModel *vm = modelOf(screen.item(QStringLiteral("previewPlayer")));
        QVERIFY(vm && m_fake);
        QCOMPARE(m_fake->position(), 0);
        QVERIFY(!vm->isScrubbingLocked());
        QVERIFY(screen.isShown(QStringLiteral("playPauseButton")));
        // The bar lies over the picture's top: below it, a tap on the picture leaves the panel.
        QTest::mouseClick(screen.view(), Qt::LeftButton, Qt::NoModifier, QPoint(195, 300));
        QVERIFY(vm->showcontrols());

        QSignalSpy closed(screen.root(), SIGNAL(navigateFromFeedWritten(bool)));
        m_clock->advance(20000);
        QCOMPARE(screen.root()->property("elapsedVideoTime").toDouble(), 20.0);
        QVERIFY(screen.click(QStringLiteral("previewBackButton")));
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.first().first().toBool(), false);
        QCOMPARE(screen.root()->property("navigateFromFeed").toBool(), false);
        QCOMPARE(screen.root()->property("elapsedVideoTime").toDouble(), 20.0);
        QVERIFY(!TourRegistry::isBlank(screen.view()->grabWindow()));
    }

    // Text that is no address shows only the bar: no player is made.
    void thePreviewWithoutAnAddress()
    {
        ScreenHarness screen;
        QString error;
        QVERIFY2(screen.load(QStringLiteral("SnippetVideoPreview"),
                             {{QStringLiteral("uurl"), QStringLiteral("not an address")}}, &error),
                 qPrintable(error));
        QVERIFY(screen.isShown(QStringLiteral("backBar")));
        QVERIFY(!screen.item(QStringLiteral("previewPlayer")));
        QVERIFY(m_fake.isNull());
    }
};

VELMORA_TEST_MAIN(TestUploadedVideoViews)
#include "tst_UploadedVideoViews.moc"
