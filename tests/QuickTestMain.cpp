#include "RefusedScreens.h"
#include "SimulatedCaptureGuard.h"
#include "api/ApiEndpoint.h"
#include "auth/AuthViewModel.h"
#include "auth/BrowserOpener.h"
#include "base/LocalizationManager.h"
#include "base/SettingsStore.h"
#include "media/WebEngineStart.h"
#include "ui/PopupWheelRouting.h"

#include <QEventLoop>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QTcpServer>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

// Renders an item on its own and reads its pixels. (TestCase.grabImage reads the window, which the
// offscreen software renderer leaves blank; an item grab draws the item itself.)
class ItemGrabber : public QObject {
    Q_OBJECT
public:
    // The item as drawn now, at its own size; a null image after 5 s without a frame.
    Q_INVOKABLE QImage grab(QQuickItem *item) const
    {
        if (!item)
            return {};
        const QSharedPointer<QQuickItemGrabResult> result = item->grabToImage();
        if (!result)
            return {};
        QEventLoop loop;
        QImage image;
        connect(result.data(), &QQuickItemGrabResult::ready, &loop, [&] {
            image = result->image();
            loop.quit();
        });
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
        return image.convertToFormat(QImage::Format_ARGB32);
    }
    Q_INVOKABLE QColor pixel(const QImage &image, int x, int y) const
    {
        return image.valid(x, y) ? image.pixelColor(x, y) : QColor();
    }
    Q_INVOKABLE int width(const QImage &image) const { return image.width(); }
    Q_INVOKABLE int height(const QImage &image) const { return image.height(); }
    Q_INVOKABLE bool save(const QImage &image, const QString &path) const { return image.save(path); }
};

// Writes the learner's settings the way the app's other parts would (the tests run with their own
// configuration folder).
class StoredDefaults : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void setBool(const QString &key, bool value) const
    {
        SettingsStore::standard().setValue(key, value);
    }
    Q_INVOKABLE void setText(const QString &key, const QString &value) const
    {
        SettingsStore::standard().setValue(key, value);
    }
    Q_INVOKABLE void remove(const QString &key) const { SettingsStore::standard().remove(key); }
};

// Makes the sign-in view model the root would make, for screens that are lent one (QML cannot make
// one itself). It lives as long as `owner`.
class SignInModels : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE AuthViewModel *make(QObject *owner) const { return new AuthViewModel(owner); }
};

// Stands in for the system browser: records what it was asked to open, so no test opens one.
class RecordingBrowser : public QObject, public BrowserOpener {
    Q_OBJECT
    Q_PROPERTY(QStringList opened READ opened NOTIFY openedChanged)
public:
    bool openUrl(const QUrl &url) override
    {
        m_opened.append(url.toString());
        emit openedChanged();
        return true;
    }
    QStringList opened() const { return m_opened; }
    Q_INVOKABLE void clear()
    {
        m_opened.clear();
        emit openedChanged();
    }
signals:
    void openedChanged();

private:
    QStringList m_opened;
};

// Makes the statically linked "Velmora" module visible to the QML tests.
class QuickTestSetup : public QObject {
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        // A screen opened wrongly fails the running test. QtTest takes the log over for each file
        // after this, so the check goes over it once the file's tests run.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!m_finished)
                    RefusedScreens::install();
            },
            Qt::QueuedConnection);
        // Wheels reach a popup over another popup, as in the app's window.
        PopupWheelRouting::install();
        // The learner's catalogue is in place before the first screen, as at the app's start.
        LocalizationManager::shared();
        // Screens that send a request (a report, a language change) send it to a loopback port that
        // nothing listens on, never to the build's default host.
        QTcpServer closed;
        if (closed.listen(QHostAddress::LocalHost)) {
            ApiEndpoint::shared().moveTo(QStringLiteral("127.0.0.1"), closed.serverPort());
            closed.close();
        }
        engine->rootContext()->setContextProperty(QStringLiteral("ItemGrabber"), &m_grabber);
        engine->rootContext()->setContextProperty(QStringLiteral("StoredDefaults"), &m_defaults);
        engine->rootContext()->setContextProperty(QStringLiteral("SignInModels"), &m_signInModels);
        // Protected screens see captures that the tests make happen.
        CaptureGuard::setShared(&m_capture);
        engine->rootContext()->setContextProperty(QStringLiteral("CaptureSimulator"), &m_capture);
        BrowserOpener::setShared(&m_browser);
        engine->rootContext()->setContextProperty(QStringLiteral("BrowserDouble"), &m_browser);
    }

    // The last test file has run: the log goes back to QtTest, which closes it.
    void cleanupTestCase()
    {
        m_finished = true;
        RefusedScreens::uninstall();
    }

private:
    bool m_finished = false;
    ItemGrabber m_grabber;
    StoredDefaults m_defaults;
    SignInModels m_signInModels;
    SimulatedCaptureGuard m_capture;
    RecordingBrowser m_browser;
};

// The body of every runner's main(): <name> is the test folder's name, <sourceDir> the folder.
int velmoraQuickTestMain(int argc, char **argv, const char *name, const char *sourceDir)
{
    QTEST_SET_MAIN_SOURCE_PATH
    // Screens under test may hold web views: QtWebEngine starts before the runner's application.
    WebEngineStart::beforeApplication();
    QuickTestSetup setup;
    return quick_test_main_with_setup(argc, argv, name, sourceDir, &setup);
}

#include "QuickTestMain.moc"
