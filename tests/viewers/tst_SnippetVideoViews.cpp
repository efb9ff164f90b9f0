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
#include "media/FakeMediaPlayer.h"
#include "media/WebEngineStart.h"
#include "viewers/FakeYTPlayer.h"
#include "viewers/HomeVideoPlayerCustomViewModel.h"

#include <QAccessible>
#include <QJsonObject>
#include <QPointer>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
QVariantMap snippetItem(const QString &source, const QString &url, const QJsonObject &details = {})
{
    QJsonObject material{{QStringLiteral("material_type"), QStringLiteral("video")}};
    if (!url.isEmpty())
        material.insert(QStringLiteral("material_url"), url);
    QJsonObject withSource = details;
    withSource.insert(QStringLiteral("source"), source);
    material.insert(QStringLiteral("material_details"), withSource);
    return material.toVariantMap();
}

QString snippetLessonUrl()
{
    return QStringLiteral("https://learn.example/media/files/video/viewers-lesson.mp4");
}
} // namespace

// The snippet video player and the snippet's file player as screens, offscreen, over the fake players
// on a hand-moved clock: the area each source gets, always 210 high; the message on black; the file
// player's bar (its times, play and pause, the taps that hide and show it, expand and the preview,
// which Escape closes) and its keys; a failing source's message and its retry.
class TestSnippetVideoViews : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;
    std::unique_ptr<MemorySecureStore> m_secrets;
    std::unique_ptr<SharedOverride<SecureStore>> m_sharedSecrets;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<SharedOverride<Clock>> m_sharedClock;
    QList<QPointer<FakeMediaPlayer>> m_fakes;
    int m_durationMs = 3599000;
    bool m_streamsFail = false;

    static HomeVideoPlayerCustomViewModel *modelOf(QQuickItem *view)
    {
        return view ? view->property("vm").value<HomeVideoPlayerCustomViewModel *>() : nullptr;
    }

    static QQuickItem *inWindow(ScreenHarness &screen, const QString &name)
    {
        return ScreenHarness::findItem(screen.view()->contentItem(), name);
    }

    static QString nameOf(QQuickItem *item)
    {
        QAccessibleInterface *accessible = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        return accessible ? accessible->text(QAccessible::Name) : QString();
    }

    bool loadFilePlayer(ScreenHarness &screen, int startAt, int totalDuration, bool bar, QString *error)
    {
        return screen.load(QStringLiteral("HomeVideoPlayerCustomView"),
                           {{QStringLiteral("url"), snippetLessonUrl()},
                            {QStringLiteral("videoURL"), snippetLessonUrl()},
                            {QStringLiteral("startAt"), startAt},
                            {QStringLiteral("totalDuration"), totalDuration},
                            {QStringLiteral("showControlsBar"), bar}},
                           error);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        SettingsStore::standard().setFolder(m_settings.path());
        LocalizationManager::shared();
        MediaPlayer::setFactory([this] {
            auto fake = std::make_unique<FakeMediaPlayer>(m_durationMs);
            fake->setStreamsFail(m_streamsFail);
            m_fakes.append(fake.get());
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
        m_fakes.clear();
        m_durationMs = 3599000;
        m_streamsFail = false;
    }

    void cleanup()
    {
        Auth::setUser(std::nullopt);
        m_sharedClock.reset();
        m_clock.reset();
        m_sharedSecrets.reset();
        m_secrets.reset();
    }

    // Each source gets its player (the YouTube player on its double), the message or nothing, always
    // in an area 210 high.
    void theAreaOfEachSource_data()
    {
        QTest::addColumn<QVariantMap>("material");
        QTest::addColumn<QString>("shown");
        QTest::newRow("youtube") << snippetItem(QStringLiteral("youtube"),
                                                QStringLiteral("https://www.youtube.com/watch?v=dQw4w9WgXcQ"))
                                 << "snippetYouTubePlayer";
        QTest::newRow("vimeo file link")
            << snippetItem(QStringLiteral("vimeo"), QString(),
                           {{QStringLiteral("vimeo_file_link"), snippetLessonUrl()}})
            << "snippetFilePlayer";
        QTest::newRow("upload") << snippetItem(QStringLiteral("upload"), snippetLessonUrl())
                                << "snippetFilePlayer";
        QTest::newRow("vimeo without a link")
            << snippetItem(QStringLiteral("vimeo"), QString()) << "snippetVideoError";
        QTest::newRow("upload without a link")
            << snippetItem(QStringLiteral("upload"), QString()) << "snippetVideoError";
        QTest::newRow("the source url") << snippetItem(QStringLiteral("url"), snippetLessonUrl()) << "";
        QTest::newRow("no item") << QVariantMap() << "";
    }

    void theAreaOfEachSource()
    {
        QFETCH(QVariantMap, material);
        QFETCH(QString, shown);
        auto *youTube = new FakeYTPlayer(this);
        ScreenHarness screen;
        screen.view()->setResizeMode(QQuickView::SizeViewToRootObject);
        QString error;
        QVERIFY2(screen.load(QStringLiteral("SnippetVideoPlayerView"),
                             {{QStringLiteral("material"), material},
                              {QStringLiteral("youTubePlayer"), QVariant::fromValue(youTube)}},
                             &error),
                 qPrintable(error));
        QCOMPARE(screen.root()->height(), 210.0);
        auto *player = qobject_cast<QQuickItem *>(screen.root()->property("player").value<QObject *>());
        if (shown.isEmpty()) {
            QVERIFY(!player);
        } else {
            QVERIFY(player);
            QCOMPARE(player->objectName(), shown);
            QCOMPARE(player->height(), 210.0);
        }
        if (shown == QLatin1String("snippetVideoError")) {
            QCOMPARE(screen.text(QStringLiteral("message")), qtTrId("sorryThisVideoCannotBePlayed"));
            const QImage picture = screen.view()->grabWindow();
            QCOMPARE(picture.pixelColor(4, 4), QColor(Qt::black));
        }
        if (shown == QLatin1String("snippetFilePlayer")) {
            // Nothing plays until the learner presses play.
            QVERIFY(!m_fakes.isEmpty() && m_fakes.last());
            QVERIFY(!m_fakes.last()->isPlaying());
        }
    }

    // The bar at 0:59 of 59:59 and of 1:00:00: its times, play and pause, and the picture drawn.
    void theBarsTimesAndPlayPause_data()
    {
        QTest::addColumn<int>("totalDuration");
        QTest::addColumn<QString>("elapsed");
        QTest::addColumn<QString>("total");
        QTest::newRow("59:59") << 3599 << "0:59"
                               << "59:59";
        QTest::newRow("1:00:00") << 3600 << "0:00:59"
                                 << "1:00:00";
    }

    void theBarsTimesAndPlayPause()
    {
        QFETCH(int, totalDuration);
        QFETCH(QString, elapsed);
        QFETCH(QString, total);
        m_durationMs = totalDuration * 1000;
        ScreenHarness screen;
        QString error;
        QVERIFY2(loadFilePlayer(screen, 59, totalDuration, true, &error), qPrintable(error));
        HomeVideoPlayerCustomViewModel *vm = modelOf(screen.root());
        QVERIFY(vm && vm->player());
        QVERIFY(!vm->isplaying());
        QCOMPARE(screen.text(QStringLiteral("elapsedTimeLabel")), elapsed);
        QCOMPARE(screen.text(QStringLiteral("totalTimeLabel")), total);
        QCOMPARE(screen.item(QStringLiteral("barPlayPauseButton"))->property("symbol").toString(),
                 QStringLiteral("SnippetVideoPlay"));
        QVERIFY(screen.click(QStringLiteral("barPlayPauseButton")));
        QVERIFY(vm->isplaying());
        QCOMPARE(screen.item(QStringLiteral("barPlayPauseButton"))->property("symbol").toString(),
                 QStringLiteral("snippetVideoPause"));
        QVERIFY(!TourRegistry::isBlank(screen.view()->grabWindow()));
    }

    // A tap on the bar's background hides it at once; a tap on the picture shows it again and, once
    // more, hides it with a fade. The card hears each change.
    void theTapsThatHideAndShowTheBar()
    {
        ScreenHarness screen;
        QString error;
        QVERIFY2(loadFilePlayer(screen, 0, 3599, true, &error), qPrintable(error));
        QSignalSpy written(screen.root(), SIGNAL(showControlsBarWritten(bool)));
        QQuickItem *bar = screen.item(QStringLiteral("barTapArea"));
        QVERIFY(bar);
        // Between the play button's group and expand: the bar's own background.
        const QPointF onBar = bar->mapToScene(QPointF(bar->width() / 2, bar->height() - 20));
        QTest::mouseClick(screen.view(), Qt::LeftButton, Qt::NoModifier, onBar.toPoint());
        QVERIFY(!screen.item(QStringLiteral("barTapArea")));
        QCOMPARE(written.count(), 1);
        QCOMPARE(written.last().at(0).toBool(), false);

        QTest::mouseClick(screen.view(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 40));
        QTRY_VERIFY(screen.isShown(QStringLiteral("barTapArea")));
        QCOMPARE(written.last().at(0).toBool(), true);
        QTest::mouseClick(screen.view(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 40));
        QCOMPARE(written.last().at(0).toBool(), false);
        QTRY_VERIFY(!screen.item(QStringLiteral("barTapArea")));
    }

    // From the keyboard: Tab reaches the picture, the slider, play and expand, each wearing its ring and
    // read out by name; Space plays; expand opens the preview on the video's address, and Escape
    // closes it.
    void theBarWorksFromTheKeyboard()
    {
        ScreenHarness screen;
        QString error;
        QVERIFY2(loadFilePlayer(screen, 0, 3599, true, &error), qPrintable(error));
        HomeVideoPlayerCustomViewModel *vm = modelOf(screen.root());
        QQuickView *view = screen.view();
        view->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(view));
        const auto press = [view](Qt::Key key) {
            const QQuickItem *before = view->activeFocusItem();
            QTest::keyClick(view, key);
            static_cast<void>(QTest::qWaitFor([&] { return view->activeFocusItem() != before; }, 3000));
            return view->activeFocusItem();
        };
        QStringList stops;
        QQuickItem *first = nullptr;
        for (int count = 0; count < 10; ++count) {
            QQuickItem *at = press(Qt::Key_Tab);
            if (at == first)
                break;
            if (!first)
                first = at;
            QVERIFY(at && ShellScene::holds(screen.root(), at));
            QVERIFY2(ShellScene::ringShown(at), qPrintable(at->objectName()));
            stops.append(at->objectName() + QLatin1Char('=') + nameOf(at));
        }
        QCOMPARE(stops, (QStringList{QLatin1String("pictureKeys=") + qtTrId("videoHideControls"),
                                     QLatin1String("barSlider=") + qtTrId("videoPosition"),
                                     QLatin1String("barPlayPauseButton=") + qtTrId("audioPlay"),
                                     QLatin1String("expandButton=") + qtTrId("videoFullScreen")}));

        screen.item(QStringLiteral("barPlayPauseButton"))->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(view, Qt::Key_Space);
        QVERIFY(vm->isplaying());
        QVERIFY(m_fakes.first()->isPlaying());

        // The arrow keys move the slider a step; the player seeks there and goes on playing.
        screen.item(QStringLiteral("barSlider"))->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(view, Qt::Key_Right);
        QTRY_VERIFY(m_fakes.first()->position() >= 300000);
        QVERIFY(m_fakes.first()->isPlaying());

        screen.item(QStringLiteral("expandButton"))->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(view, Qt::Key_Return);
        QVERIFY(vm->navigateFromFeed());
        QVERIFY(!m_fakes.first()->isPlaying());
        QTRY_VERIFY(inWindow(screen, QStringLiteral("snippetVideoPreview")));
        QQuickItem *preview = inWindow(screen, QStringLiteral("snippetVideoPreview"));
        QCOMPARE(preview->property("uurl").toString(), snippetLessonUrl());
        QTest::keyClick(view, Qt::Key_Escape);
        QTRY_VERIFY(!vm->navigateFromFeed());
        QTRY_VERIFY(!inWindow(screen, QStringLiteral("snippetVideoPreview")));
    }

    // A source that cannot be played shows the message on black; a tap tries again.
    void aFailingSourceShowsTheMessageAndATapRetries()
    {
        m_streamsFail = true;
        ScreenHarness screen;
        QString error;
        QVERIFY2(loadFilePlayer(screen, 0, 180, true, &error), qPrintable(error));
        HomeVideoPlayerCustomViewModel *vm = modelOf(screen.root());
        QVERIFY(vm->loadFailed());
        QVERIFY(screen.isShown(QStringLiteral("loadFailure")));
        QCOMPARE(screen.text(QStringLiteral("message")), qtTrId("sorryThisVideoCannotBePlayed"));
        m_fakes.first()->setStreamsFail(false);
        QTest::mouseClick(screen.view(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 60));
        QTRY_VERIFY(!vm->loadFailed());
        QVERIFY(!screen.isShown(QStringLiteral("loadFailure")));
    }
};

VELMORA_TEST_WEB_MAIN(TestSnippetVideoViews)
#include "tst_SnippetVideoViews.moc"
