// Server names that look like markup, offscreen on the cards that show a server's names (the tour's
// hostile-names screen): each shows as written, drawn as plain text, and the screen fetches nothing for
// it. The engine's network access records every request it is asked for and sends none; beyond that,
// the tests' network guard refuses any connection outside loopback.
#include "ImportVelmoraPlugin.h"
#include "ShownView.h"
#include "TestMain.h"
#include "app/HostileNames.h"
#include "base/LocalizationManager.h"
#include "base/SettingsStore.h"
#include "media/WebEngineStart.h"

#include <QMutex>
#include <QNetworkAccessManager>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The addresses the screen's engine was asked to fetch, from any thread (pictures load on their own).
class RequestRecord {
public:
    void add(const QUrl &url)
    {
        const QMutexLocker lock(&m_mutex);
        m_urls.append(url);
    }
    QList<QUrl> urls() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_urls;
    }

private:
    mutable QMutex m_mutex;
    QList<QUrl> m_urls;
};

// Records a request and sends nothing: the reply is the error of a request without an address.
class RecordingAccess : public QNetworkAccessManager {
public:
    RecordingAccess(RequestRecord &record, QObject *parent) : QNetworkAccessManager(parent), m_record(record)
    {
    }

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request,
                                 QIODevice *data) override
    {
        m_record.add(request.url());
        return QNetworkAccessManager::createRequest(operation, QNetworkRequest(QUrl()), data);
    }

private:
    RequestRecord &m_record;
};

class RecordingAccessFactory : public QQmlNetworkAccessManagerFactory {
public:
    explicit RecordingAccessFactory(RequestRecord &record) : m_record(record) {}
    QNetworkAccessManager *create(QObject *parent) override { return new RecordingAccess(m_record, parent); }

private:
    RequestRecord &m_record;
};

// Text items of Qt Quick: Text (Label too) and TextEdit (the rich-text labels draw in one).
bool isTextItem(const QQuickItem *item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextEdit");
}

} // namespace

class TestHostileNames : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        SettingsStore::standard().setFolder(m_settings.path());
        LocalizationManager::shared();
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        m_engine.setNetworkAccessManagerFactory(&m_factory);
    }

    // Every text that holds one of the names draws it as plain text, so its tags show as written; each
    // card's name is there; and nothing was fetched once the screen has been drawn.
    void namesShowAsWrittenAndFetchNothing()
    {
        const std::unique_ptr<QQuickView> view =
            shownView(m_engine, QUrl(QStringLiteral("qrc:/Velmora/HostileNamesPreview.qml")),
                      HostileNames::sceneProperties(), QSize(390, 2400));
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        // Two frames: the texts are laid out and drawn, with whatever they would load.
        QSignalSpy frames(view.get(), &QQuickWindow::frameSwapped);
        view->rootObject()->update();
        QTRY_VERIFY(frames.count() >= 1);
        view->rootObject()->update();
        QTRY_VERIFY(frames.count() >= 2);

        int showingPicture = 0;
        int showingFont = 0;
        const QList<QQuickItem *> items = view->rootObject()->findChildren<QQuickItem *>();
        for (const QQuickItem *item : items) {
            if (!isTextItem(item))
                continue;
            const QString text = item->property("text").toString();
            const bool picture = text.contains(QLatin1String("203.0.113.9"));
            const bool font = text.contains(QLatin1String("<font size=7>"));
            if (!picture && !font)
                continue;
            const QString where = item->objectName().isEmpty()
                                      ? QString::fromLatin1(item->metaObject()->className())
                                      : item->objectName();
            QVERIFY2(item->property("textFormat").toInt() == Qt::PlainText,
                     qPrintable(QStringLiteral("%1 draws \"%2\" as markup").arg(where, text)));
            if (item->isVisible()) {
                showingPicture += picture && (text.contains(HostileNames::picture()) ||
                                              text.contains(HostileNames::unquotedPicture()))
                                      ? 1
                                      : 0;
                showingFont += font && text.contains(HostileNames::font()) ? 1 : 0;
            }
        }
        // The feed course, the catalogue course, the feed event, the class, its instructor and the
        // session show a picture name; the categories, the events-list row, the class's venue and the
        // session's venue the font name.
        QVERIFY2(showingPicture >= 5, qPrintable(QString::number(showingPicture)));
        QVERIFY2(showingFont >= 3, qPrintable(QString::number(showingFont)));

        const QList<QUrl> requested = m_record.urls();
        QVERIFY2(requested.isEmpty(), qPrintable(QStringLiteral("fetched: ") +
                                                 QUrl::toStringList(requested).join(QLatin1String(", "))));
    }

private:
    QTemporaryDir m_settings;
    RequestRecord m_record;
    RecordingAccessFactory m_factory{m_record};
    QQmlEngine m_engine;
};

VELMORA_TEST_WEB_MAIN(TestHostileNames)

#include "tst_HostileNames.moc"
