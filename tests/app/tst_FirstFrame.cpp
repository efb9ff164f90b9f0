#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "app/ContentViewModel.h"
#include "app/SceneDelegate.h"
#include "app/SplashPictureProvider.h"
#include "base/Clock.h"
#include "base/LocalizationManager.h"
#include "base/MemorySecureStore.h"
#include "base/SettingsStore.h"
#include "base/TourRegistry.h"
#include "kit/Console.h"
#include "state/AppState.h"
#include "ui/SplashPictures.h"
#include "ui/Theme.h"

#include <QAccessible>
#include <QFile>
#include <QGuiApplication>
#include <QPalette>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <TestPaths.h>
#include <ctime>
#include <memory>

namespace {

// Whether the process has loaded a library whose file name holds the text. Qt Quick Controls come in
// with the plugin that importing them loads; this is how a test sees that nothing imported them yet.
bool libraryLoaded(const QByteArray &name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

const QByteArray controlsPlugin = "libqtquickcontrols2plugin";

// Whether the process has mapped a font file or a font configuration cache (fontconfig maps both):
// a text drawn or laid out reads the configuration and opens its face.
bool fontsRead()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return true;
    const QByteArray mapped = maps.readAll();
    return mapped.contains(".ttf") || mapped.contains(".otf") || mapped.contains(".cache-");
}

// The splash's label picture under the name, shown at its picture's size in logical pixels.
void verifyLabelPicture(QQuickItem *splash, const char *name, const QSize &pictureSize)
{
    auto *label = splash->findChild<QQuickItem *>(QLatin1String(name));
    QVERIFY2(label, name);
    QCOMPARE(label->property("status").toInt(), 1); // Image.Ready
    QCOMPARE(label->property("sourceSize").toSize(), pictureSize);
    QCOMPARE(label->size(), QSizeF(pictureSize));
}

// What assistive technology reads of the splash's label under the name: the item over its picture
// that describes it, its role and its name; empty when nothing describes it.
QPair<QAccessible::Role, QString> describedLabel(QQuickItem *splash, const char *name)
{
    auto *label = splash->findChild<QQuickItem *>(QLatin1String(name));
    if (!label || label->childItems().size() != 1)
        return {QAccessible::NoRole, QString()};
    QQuickItem *description = label->childItems().constFirst();
    if (description->size() != label->size())
        return {QAccessible::NoRole, QString()};
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(description);
    return accessible ? qMakePair(accessible->role(), accessible->text(QAccessible::Name))
                      : qMakePair(QAccessible::NoRole, QString());
}

qint64 monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Whether two colours differ by at most a step or two per channel, as a gradient's ends drawn on a
// few hundred rows may.
bool near(QColor drawn, QColor meant)
{
    return qAbs(drawn.red() - meant.red()) <= 3 && qAbs(drawn.green() - meant.green()) <= 3 &&
           qAbs(drawn.blue() - meant.blue()) <= 3;
}

} // namespace

// The app's first frame: the window with the splash alone, before the secrets, the local database, the
// intake and the root's view models; the root that takes its place, whose splash lasts while the screens
// it leads to load in the background; and `velmora --screenshot`, which takes its picture of the splash
// as soon as that is on screen.
class TestFirstFrame : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_settings;
    std::unique_ptr<MemorySecureStore> m_secrets;
    std::unique_ptr<SharedOverride<SecureStore>> m_sharedSecrets;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<SharedOverride<Clock>> m_sharedClock;

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        // The interface's catalogue is in place before the first frame, as the app puts it.
        LocalizationManager::shared();
        // Calls a root might make go nowhere: nothing listens on this port.
        AppState::shared().setBaseURL(QStringLiteral("127.0.0.1"));
        AppState::shared().setApiPort(9);
    }

    void init()
    {
        m_settings = std::make_unique<QTemporaryDir>();
        SettingsStore::standard().setFolder(m_settings->path());
        m_secrets = std::make_unique<MemorySecureStore>();
        m_sharedSecrets = std::make_unique<SharedOverride<SecureStore>>(*m_secrets);
        m_secrets->load();
        m_clock = std::make_unique<ManualClock>();
        m_sharedClock = std::make_unique<SharedOverride<Clock>>(*m_clock);
    }

    void cleanup()
    {
        m_sharedClock.reset();
        m_sharedSecrets.reset();
    }

    // First in this process: which libraries are loaded tells what the first frame imported only while
    // nothing else has imported anything yet.
    void theSplashComesFirstWithoutTheControls()
    {
        QVERIFY(!libraryLoaded(controlsPlugin));
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        SceneDelegate scene(engine);
        QString error;
        QVERIFY2(scene.showSplash(&error), qPrintable(error));
        QCOMPARE(describedLabel(scene.splashItem(), "brandLabel").first, QAccessible::NoRole);
        QSignalSpy swapped(scene.window(), &QQuickWindow::frameSwapped);
        QVERIFY(swapped.wait(10000));

        QVERIFY(!libraryLoaded(controlsPlugin));
        // Nor Qt Multimedia or QtPdf, which the core reaches through libraries loaded on first use.
        QVERIFY(!libraryLoaded("libQt6Multimedia"));
        QVERIFY(!libraryLoaded("libQt6Pdf"));
        // Nor the app's own module: none of its types is registered before the root comes.
        QCOMPARE(qmlTypeId("Velmora", 1, 0, "Theme"), -1);
        QVERIFY(!scene.root());
        QCOMPARE(scene.rootCount(), 0);
        QVERIFY(scene.splashItem() && scene.splashItem()->isVisible());
        QCOMPARE(scene.splashItem()->size(), QSizeF(390, 844));
        QQuickItem *version = scene.splashItem()->findChild<QQuickItem *>(QStringLiteral("versionLabel"));
        QVERIFY(version);
        QCOMPARE(version->property("text").toString(),
                 qtTrId("version") + QStringLiteral(VELMORA_VERSION "." VELMORA_BUILD_NUMBER));
        // Nor any font: both labels are the pictures the build drew, at the offscreen screen's scale.
        QVERIFY(!fontsRead());
        const QString versionText = ContentViewModel::splashVersionText();
        QVERIFY(SplashPictureProvider::drawnAtBuild(SplashPictureProvider::Label::version, versionText, 1));
        verifyLabelPicture(scene.splashItem(), "brandLabel",
                           SplashPictureProvider::picture(SplashPictureProvider::Label::brand,
                                                          SplashPictures::brandName(), 1)
                               .size());
        verifyLabelPicture(
            scene.splashItem(), "versionLabel",
            SplashPictureProvider::picture(SplashPictureProvider::Label::version, versionText, 1).size());
        QVERIFY(!fontsRead());
        // Described to assistive technology once on screen (not in the first frame, which describing
        // would delay): each label as the text it shows.
        QTRY_COMPARE(describedLabel(scene.splashItem(), "brandLabel"),
                     qMakePair(QAccessible::StaticText, QStringLiteral("Velmora")));
        QCOMPARE(describedLabel(scene.splashItem(), "versionLabel"),
                 qMakePair(QAccessible::StaticText, versionText));

        // The root takes the splash's place; the sign-in screens it leads to load while its own splash
        // shows, and none of them shows before the splash ends.
        QVERIFY2(scene.sceneWillConnect(&error), qPrintable(error));
        QVERIFY(qmlTypeId("Velmora", 1, 0, "Theme") != -1);
        QVERIFY(!scene.splashItem());
        QCOMPARE(scene.window()->contentItem()->childItems(), QList<QQuickItem *>{scene.rootItem()});
        QCOMPARE(scene.preloadedScreens().size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(scene.preloadedScreens().constFirst()->isReady(), 20000);
        QCOMPARE(scene.root()->content(), ContentViewModel::Content::Splash);
        QVERIFY(!scene.rootItem()->findChild<QQuickItem *>(QStringLiteral("loginView")));

        m_clock->advance(ContentViewModel::splashMilliseconds);
        QQuickItem *signIn = scene.rootItem()->findChild<QQuickItem *>(QStringLiteral("loginView"));
        QVERIFY(signIn && signIn->isVisible());
        QSignalSpy drawn(scene.window(), &QQuickWindow::frameSwapped);
        QVERIFY(drawn.wait(10000));
        // The sign-in screen on screen has loaded neither Qt Quick Controls with their styles (the
        // signed-in host's), nor the Lottie player of the waiting animation, nor Qt Multimedia.
        QVERIFY(!libraryLoaded(controlsPlugin));
        QVERIFY(!libraryLoaded("libqtquickcontrols2basicstyleplugin"));
        QVERIFY(!libraryLoaded("libqtquickcontrols2fusionstyleplugin"));
        QVERIFY(!libraryLoaded("liblottieqtplugin"));
        QVERIFY(!libraryLoaded("libQt6Multimedia"));
    }

    // The window's splash is built before the theme and the type scale are there to bind to; the root's
    // splash binds to them. Both draw the same picture, and from the root on the window's colour is
    // the theme's.
    void theRootsSplashLooksLikeTheWindowsSplash()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        SceneDelegate scene(engine);
        QVERIFY(scene.showSplash());
        QQuickWindow *window = scene.window();
        QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
        QVERIFY(swapped.wait(10000));
        const QImage windowsSplash = window->grabWindow();
        QVERIFY(!TourRegistry::isBlank(windowsSplash));
        QCOMPARE(window->color(), Theme().neutralsBase0());

        QVERIFY(scene.sceneWillConnect());
        QCOMPARE(scene.root()->content(), ContentViewModel::Content::Splash);
        QCOMPARE(window->grabWindow(), windowsSplash);
        // The root's splash is described from the start.
        auto *rootsSplash = scene.rootItem()->findChild<QQuickItem *>(QStringLiteral("BrantholmSplash"));
        QVERIFY(rootsSplash);
        QCOMPARE(describedLabel(rootsSplash, "brandLabel"),
                 qMakePair(QAccessible::StaticText, QStringLiteral("Velmora")));
        QCOMPARE(describedLabel(rootsSplash, "versionLabel"),
                 qMakePair(QAccessible::StaticText, ContentViewModel::splashVersionText()));
        auto *theme = engine.singletonInstance<Theme *>(qmlTypeId("Velmora", 1, 0, "Theme"));
        QVERIFY(theme);
        QCOMPARE(window->color(), theme->neutralsBase0());
    }

    void aRootWithoutTheWindowsSplashLandsAsBefore()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        SceneDelegate scene(engine);
        QVERIFY(scene.sceneWillConnect());
        QVERIFY(!scene.splashItem());
        QCOMPARE(scene.window()->contentItem()->childItems().size(), 1);
        // The landing does not wait for the background loads: it finishes them at once.
        m_clock->advance(ContentViewModel::splashMilliseconds);
        QQuickItem *signIn = scene.rootItem()->findChild<QQuickItem *>(QStringLiteral("loginView"));
        QVERIFY(signIn && signIn->isVisible());
    }

    // `velmora --screenshot FILE` saves the splash as soon as it is on screen, and says when that was
    // when asked to (the start-up bench reads it).
    void theScreenshotPicturesTheSplash()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString picturePath = folder.filePath(QStringLiteral("first.png"));
        const QString record = folder.filePath(QStringLiteral("first-frame"));

        QProcess app;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VELMORA_FIRST_FRAME_RECORD"), record);
        app.setProcessEnvironment(environment);
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const qint64 started = monotonicNanoseconds();
        app.start(velmoraAppBinary(), {QStringLiteral("--screenshot"), picturePath});
        QVERIFY2(app.waitForStarted(10000), qPrintable(app.errorString()));
        if (!app.waitForFinished(60000)) {
            app.kill();
            QFAIL("the screenshot took longer than a minute");
        }
        const qint64 ended = monotonicNanoseconds();
        const QString output = QString::fromUtf8(app.readAllStandardOutput());
        QVERIFY2(app.exitStatus() == QProcess::NormalExit && app.exitCode() == 0, qPrintable(output));
        QVERIFY2(output.contains(QDir::toNativeSeparators(picturePath)), qPrintable(output));

        const QImage picture(picturePath);
        QCOMPARE(picture.size(), QSize(390, 844));
        QVERIFY(!TourRegistry::isBlank(picture));
        // The splash's gradient from end to end, the brand in the middle.
        const Theme theme;
        QVERIFY(near(picture.pixelColor(4, 0), theme.loginStart()));
        QVERIFY(near(picture.pixelColor(4, 843), theme.loginEnd()));

        QFile recorded(record);
        QVERIFY(recorded.open(QIODevice::ReadOnly));
        bool isNumber = false;
        const qint64 firstFrame = recorded.readAll().trimmed().toLongLong(&isNumber);
        QVERIFY(isNumber);
        QVERIFY(firstFrame > started && firstFrame < ended);
    }
};

VELMORA_TEST_MAIN(TestFirstFrame)
#include "tst_FirstFrame.moc"
