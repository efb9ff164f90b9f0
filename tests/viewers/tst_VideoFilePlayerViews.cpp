#include "../auth/ScreenHarness.h"
#include "../shell/ShellScene.h"
#include "ImportVelmoraPlugin.h"
#include "TestMain.h"

#include "base/Clock.h"
#include "media/FakeMediaPlayer.h"
#include "viewers/VMVideoPlayerViewModel.h"

#include <QColor>

#include <QtTest>
#include <cmath>

namespace {
const QString playerViewsAddress = QStringLiteral("https://127.0.0.1:1/media/files/video/lesson.mp4");
} // namespace

// The video-service file player's screens offscreen, on a ten-minute player that plays on a
// hand-moved clock: the start with the panel, taps on the picture and the panel, the time labels,
// the slider under the lock, and the rate menu.
class TestVideoFilePlayerViews : public QObject {
    Q_OBJECT

    ManualClock m_clock;

    // The player view resumed at 1:35 of a material watched to 2:00.
    static bool open(ScreenHarness &screen, bool locked)
    {
        QString error;
        const bool loaded = screen.load(
            QStringLiteral("VMVideoPlayerView"),
            {{QStringLiteral("url"), playerViewsAddress},
             {QStringLiteral("startAt"), 95},
             {QStringLiteral("material"), QVariantMap{{QStringLiteral("isScrubbingLocked"), locked}}},
             {QStringLiteral("elapsedVideoTime"), 120.0},
             {QStringLiteral("recentWatchedTime"), 95.0},
             {QStringLiteral("showControlsBar"), true}},
            &error);
        if (!loaded)
            qWarning() << error;
        return loaded;
    }

    static VMVideoPlayerViewModel *vmOf(const ScreenHarness &screen)
    {
        return screen.root()->property("vm").value<VMVideoPlayerViewModel *>();
    }

    static QString symbolOf(const ScreenHarness &screen, const QString &button)
    {
        const QQuickItem *item = screen.item(button);
        return item ? item->property("symbol").toString() : QString();
    }

    // A tap at a point of an item, in its own coordinates.
    static void tapAt(ScreenHarness &screen, const QString &objectName, QPointF point)
    {
        QQuickItem *item = screen.item(objectName);
        QVERIFY(item);
        QTest::mouseClick(screen.view(), Qt::LeftButton, Qt::NoModifier, item->mapToScene(point).toPoint());
    }

private slots:
    void initTestCase()
    {
        m_clock.setNow(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        Clock::setShared(&m_clock);
        MediaPlayer::setFactory([] { return std::make_unique<FakeMediaPlayer>(600000); });
    }
    void cleanupTestCase()
    {
        MediaPlayer::setFactory({});
        Clock::setShared(nullptr);
    }

    // Shown, it plays from `startAt` with the panel up and the rate menu closed; the surface shows the
    // player's pictures.
    void itStartsPlayingWithItsPanel()
    {
        ScreenHarness screen;
        QVERIFY(open(screen, true));
        VMVideoPlayerViewModel *vm = vmOf(screen);
        QVERIFY(vm && vm->player());
        QVERIFY(vm->player()->isPlaying());
        QCOMPARE(vm->player()->position(), 95000);
        QCOMPARE(qobject_cast<FakeMediaPlayer *>(vm->player())->attachedVideoOutput(),
                 screen.item(QStringLiteral("videoOutput")));
        QVERIFY(screen.isShown(QStringLiteral("playPauseButton")));
        QCOMPARE(symbolOf(screen, QStringLiteral("playPauseButton")), QStringLiteral("pause.fill"));
        QCOMPARE(screen.text(QStringLiteral("currentTimeLabel")), QStringLiteral("1:35"));
        QCOMPARE(screen.text(QStringLiteral("durationLabel")), QStringLiteral("10:00"));
        QCOMPARE(screen.item(QStringLiteral("durationLabel"))->width(), 45.0);
        QVERIFY(!screen.isShown(QStringLiteral("rateMenu")));

        m_clock.advance(1000);
        QCOMPARE(screen.text(QStringLiteral("currentTimeLabel")), QStringLiteral("1:36"));
    }

    // A tap on the picture hides the panel and another shows it; a tap on the panel outside its
    // buttons hides it. The top bar's value follows.
    void tapsShowAndHideThePanel()
    {
        ScreenHarness screen;
        QVERIFY(open(screen, false));
        VMVideoPlayerViewModel *vm = vmOf(screen);
        tapAt(screen, QStringLiteral("pictureTapArea"), QPointF(195, 200));
        QVERIFY(!screen.root()->property("showControlsBar").toBool());
        QTRY_VERIFY(!screen.isShown(QStringLiteral("playPauseButton")));
        QCOMPARE(vm->sliderObserverCount(), 0);

        tapAt(screen, QStringLiteral("pictureTapArea"), QPointF(195, 200));
        QTRY_VERIFY(screen.isShown(QStringLiteral("playPauseButton")));
        QCOMPARE(vm->sliderObserverCount(), 1);

        QQuickItem *panel = screen.item(QStringLiteral("panelTapArea"));
        QVERIFY(panel);
        tapAt(screen, QStringLiteral("panelTapArea"), QPointF(4, panel->height() - 4));
        QVERIFY(!vm->showcontrols());
        // Hidden at once, without a fade.
        QVERIFY(!screen.isShown(QStringLiteral("playPauseButton")));
    }

    // The buttons: play/pause swaps its symbol, forward on a locked material stops at the furthest
    // point.
    void theButtonsActThroughTheModel()
    {
        ScreenHarness screen;
        QVERIFY(open(screen, true));
        VMVideoPlayerViewModel *vm = vmOf(screen);
        QVERIFY(screen.click(QStringLiteral("playPauseButton")));
        QVERIFY(!vm->player()->isPlaying());
        QCOMPARE(symbolOf(screen, QStringLiteral("playPauseButton")), QStringLiteral("play.fill"));
        QVERIFY(screen.click(QStringLiteral("forwardButton")));
        QCOMPARE(vm->player()->position(), 105000);
        QVERIFY(screen.click(QStringLiteral("forwardButton")));
        QCOMPARE(vm->player()->position(), 115000);
        // 125 would pass the furthest point: back to the last observed position.
        QVERIFY(screen.click(QStringLiteral("forwardButton")));
        QCOMPARE(vm->player()->position(), 115000);
    }

    // A click far along the slider of a locked material leaves playback where it was; on a free one
    // it goes to the whole second the slider was let go at.
    void theSliderSeeksUnderTheLock_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::newRow("locked") << true;
        QTest::newRow("free") << false;
    }
    void theSliderSeeksUnderTheLock()
    {
        QFETCH(bool, locked);
        ScreenHarness screen;
        QVERIFY(open(screen, locked));
        VMVideoPlayerViewModel *vm = vmOf(screen);
        auto *slider = screen.item(QStringLiteral("progressBar"));
        QVERIFY(slider);
        const qreal left = slider->property("leftPadding").toReal();
        const qreal span = slider->property("availableWidth").toReal();
        const QPoint at = slider->mapToScene(QPointF(left + span * 0.8, slider->height() / 2)).toPoint();
        QTest::mousePress(screen.view(), Qt::LeftButton, Qt::NoModifier, at);
        // While the finger is down the picture is paused.
        QVERIFY(!vm->player()->isPlaying());
        const double released = slider->property("value").toDouble();
        QTest::mouseRelease(screen.view(), Qt::LeftButton, Qt::NoModifier, at);
        QVERIFY2(released > 0.7 && released < 0.9, qPrintable(QString::number(released)));
        QVERIFY(vm->player()->isPlaying());
        const qint64 expected = locked ? 95000 : std::llround(released * 600) * 1000;
        QCOMPARE(vm->player()->position(), expected);
    }

    // The rate menu: the labels, the highlight, a choice that plays at that rate and closes the menu
    // at once, and cancel that slides it away.
    void theRateMenu()
    {
        ScreenHarness screen;
        QVERIFY(open(screen, false));
        VMVideoPlayerViewModel *vm = vmOf(screen);
        QVERIFY(screen.click(QStringLiteral("rateButton")));
        QVERIFY(screen.isShown(QStringLiteral("rateMenu")));
        QStringList labels;
        for (int row = 0; row < 8; ++row)
            labels.append(
                screen.text(QStringLiteral("rateLabel"), screen.item(QStringLiteral("rateRow%1").arg(row))));
        QCOMPARE(labels,
                 (QStringList{QStringLiteral("0.25x"), QStringLiteral("0.5x"), QStringLiteral("0.75x"),
                              qtTrId("playerNormal"), QStringLiteral("1.25x"), QStringLiteral("1.5x"),
                              QStringLiteral("1.75x"), QStringLiteral("2x")}));
        const auto rowColour = [&](int row) {
            return screen.item(QStringLiteral("rateRow%1").arg(row))->property("color").value<QColor>();
        };
        QVERIFY(rowColour(3).alpha() > 0);
        QCOMPARE(rowColour(5).alpha(), 0);
        QCOMPARE(screen.text(QStringLiteral("rateCancel")), qtTrId("cancelBtn"));

        QVERIFY(screen.click(QStringLiteral("rateRow5")));
        QVERIFY(!screen.isShown(QStringLiteral("rateMenu")));
        QCOMPARE(vm->player()->rate(), 1.5);

        QVERIFY(screen.click(QStringLiteral("rateButton")));
        QVERIFY(rowColour(5).alpha() > 0);
        QCOMPARE(rowColour(3).alpha(), 0);
        QVERIFY(screen.click(QStringLiteral("rateCancel")));
        QVERIFY(!vm->showRateOptions());
        QTRY_VERIFY(!screen.isShown(QStringLiteral("rateMenu")));
        QCOMPARE(vm->player()->rate(), 1.5);
    }

    // From the keyboard: Tab walks the picture and the panel's controls, each with its ring; Return
    // on the rate button opens the menu with the keys on the chosen rate, and the page's Escape closes
    // the menu (once: then there is nothing for it to close).
    void thePanelWorksFromTheKeyboard()
    {
        ScreenHarness screen;
        QVERIFY(open(screen, false));
        QQuickView *view = screen.view();
        view->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(view));
        QStringList stops;
        for (int press = 0; press < 6; ++press) {
            const QQuickItem *before = view->activeFocusItem();
            QTest::keyClick(view, Qt::Key_Tab);
            QVERIFY(QTest::qWaitFor([&] { return view->activeFocusItem() != before; }, 3000));
            QQuickItem *at = view->activeFocusItem();
            QVERIFY2(ShellScene::ringShown(at), qPrintable(at->objectName()));
            stops.append(at->objectName());
        }
        QCOMPARE(stops, (QStringList{QStringLiteral("pictureKeys"), QStringLiteral("backButton"),
                                     QStringLiteral("playPauseButton"), QStringLiteral("forwardButton"),
                                     QStringLiteral("progressBar"), QStringLiteral("rateButton")}));
        QTest::keyClick(view, Qt::Key_Return);
        QTRY_VERIFY(screen.isShown(QStringLiteral("rateMenu")));
        QTRY_VERIFY(ShellScene::holds(screen.item(QStringLiteral("rateRow3")), view->activeFocusItem()));
        bool closed = false;
        QVERIFY(QMetaObject::invokeMethod(screen.root(), "closeRateList", Q_RETURN_ARG(bool, closed)));
        QVERIFY(closed);
        QVERIFY(!vmOf(screen)->showRateOptions());
        QVERIFY(QMetaObject::invokeMethod(screen.root(), "closeRateList", Q_RETURN_ARG(bool, closed)));
        QVERIFY(!closed);
    }

    // A rate chosen while paused plays, and the button shows the pause symbol.
    void aRateChosenWhilePausedShowsPause()
    {
        ScreenHarness screen;
        QVERIFY(open(screen, false));
        VMVideoPlayerViewModel *vm = vmOf(screen);
        QVERIFY(screen.click(QStringLiteral("playPauseButton")));
        QCOMPARE(symbolOf(screen, QStringLiteral("playPauseButton")), QStringLiteral("play.fill"));
        QVERIFY(screen.click(QStringLiteral("rateButton")));
        QVERIFY(screen.click(QStringLiteral("rateRow6")));
        QVERIFY(vm->player()->isPlaying());
        QCOMPARE(vm->player()->rate(), 1.75);
        QCOMPARE(symbolOf(screen, QStringLiteral("playPauseButton")), QStringLiteral("pause.fill"));
    }
};

VELMORA_TEST_MAIN(TestVideoFilePlayerViews)
#include "tst_VideoFilePlayerViews.moc"
