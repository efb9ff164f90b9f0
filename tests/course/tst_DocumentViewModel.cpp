#include "DemoAppFixture.h"
#include "ScratchFolders.h"
#include "TestMain.h"

#include "base/Auth.h"
#include "base/LocalizationManager.h"
#include "base/SecureStore.h"
#include "course/DocumentViewModel.h"
#include "course/DownloadService.h"
#include "kit/Console.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(Document)

namespace {

const QString goodCode = QStringLiteral("demo-linkedin-ana");

} // namespace

// Files and certificates through DocumentViewModel against the demo server, and LinkedIn sharing with
// the token kept in the secure store.
class tst_DocumentViewModel : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;
    std::unique_ptr<ScratchFolders> m_folders;

    QString media(const QString &name) const
    {
        return m_server.baseUrl() + QStringLiteral("/storage/course-media/") + name;
    }

    // Shares certificate 17 and waits for the reply.
    QList<bool> share(DocumentViewModel &model, const QString &token)
    {
        QSignalSpy results(&model, &DocumentViewModel::isShareSuccess);
        model.shareToLinkedIn(token, 17);
        static_cast<void>(QTest::qWaitFor([&] { return results.count() >= 2; }, 20000));
        QList<bool> values;
        for (const QList<QVariant> &call : results)
            values.append(call.first().toBool());
        return values;
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        qRegisterMetaType<Document>();
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        m_folders = std::make_unique<ScratchFolders>();
        QVERIFY(m_app.signInLearner());
        QVERIFY(m_server.clearRequests());
    }

    void cleanup()
    {
        m_server.clearFaults();
        m_app.endTest();
        m_folders.reset();
    }

    // The second opening announces the stored file at once, without a request.
    void oneCertificateOpenedTwiceDownloadsOnce()
    {
        DocumentViewModel model;
        QSignalSpy documents(&model, &DocumentViewModel::document);
        model.displayFileFromUrl(media(QStringLiteral("picture-desk.png")),
                                 QStringLiteral("Course completion.png"));
        QVERIFY(model.isLoading());
        QVERIFY(documents.wait(20000));
        QVERIFY(!model.isLoading());
        model.displayFileFromUrl(media(QStringLiteral("picture-desk.png")),
                                 QStringLiteral("Course completion.png"));
        QVERIFY(documents.wait(20000));
        QCOMPARE(m_server.requestsTo(QStringLiteral("courseMedia")).size(), 1);
        const Document first = documents.at(0).first().value<Document>();
        const Document second = documents.at(1).first().value<Document>();
        QCOMPARE(first.url, second.url);
        QVERIFY(first.id != second.id);
        QCOMPARE(first.name, localized(QStringLiteral("certificate")));
        QVERIFY(first.fileSupported);
        QCOMPARE(first.url.toLocalFile(), QDir(DownloadService::folder(DownloadService::Target::documents))
                                              .filePath(QStringLiteral("Course completion.png")));
        QCOMPARE(model.activeSheet(), AlertSelectors::ActiveSheet::preview);
    }

    // Two certificates of one type whose screens choose the same name are two files.
    void twoAddressesWithOneNameGiveTwoFiles()
    {
        DocumentViewModel model;
        QSignalSpy documents(&model, &DocumentViewModel::document);
        model.displayFileFromUrl(media(QStringLiteral("picture-desk.png")),
                                 QStringLiteral("certificate.png"));
        QVERIFY(documents.wait(20000));
        model.displayFileFromUrl(media(QStringLiteral("picture-clip.png")),
                                 QStringLiteral("certificate.png"));
        QVERIFY(documents.wait(20000));
        const QUrl first = documents.at(0).first().value<Document>().url;
        const QUrl second = documents.at(1).first().value<Document>().url;
        QVERIFY(first != second);
        QFile a(first.toLocalFile());
        QFile b(second.toLocalFile());
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QVERIFY(a.readAll() != b.readAll());
    }

    void failedDownloadAnnouncesNothing()
    {
        DemoFault fault = DemoFault::forcedStatus(QStringLiteral("courseMedia"), 404);
        fault.body = QStringLiteral("html");
        fault.times = 1;
        QVERIFY(m_server.addFault(fault));
        DocumentViewModel model;
        QSignalSpy documents(&model, &DocumentViewModel::document);
        model.displayFileFromUrl(media(QStringLiteral("handbook.pdf")), QStringLiteral("handbook.pdf"));
        QTRY_VERIFY_WITH_TIMEOUT(!model.isLoading(), 20000);
        QCOMPARE(documents.count(), 0);
        QVERIFY(QDir(DownloadService::folder(DownloadService::Target::documents))
                    .entryList(QDir::Files)
                    .isEmpty());
        // The same file can be asked for again.
        model.displayFileFromUrl(media(QStringLiteral("handbook.pdf")), QStringLiteral("handbook.pdf"));
        QVERIFY(documents.wait(20000));
    }

    void malformedOrAbsentAddressClearsLoading_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("absent") << QString();
        QTest::newRow("malformed") << QStringLiteral("http://exa mple.com/%zz");
        QTest::newRow("no scheme") << QStringLiteral("storage/course-media/handbook.pdf");
    }
    void malformedOrAbsentAddressClearsLoading()
    {
        QFETCH(QString, address);
        DocumentViewModel model;
        QSignalSpy documents(&model, &DocumentViewModel::document);
        QSignalSpy loading(&model, &DocumentViewModel::isLoadingChanged);
        model.displayFileFromUrl(address, QStringLiteral("x.pdf"));
        QTest::qWait(50);
        QVERIFY(!model.isLoading());
        QCOMPARE(loading.count(), 0);
        QCOMPARE(documents.count(), 0);
    }

    void linkedInShareSucceeds()
    {
        DocumentViewModel model;
        model.setLinkedInAccessToken(goodCode);
        model.setCertificateName(QStringLiteral("Warehouse basics"));
        QCOMPARE(share(model, goodCode), (QList<bool>{false, true}));
        QVERIFY(!model.isLoading());
        QCOMPARE(model.shareAlert(), ProfileKinds::ShareAlert::success);
        QCOMPARE(model.linkedInAccessToken(), goodCode);

        const QList<LoggedRequest> requests = m_server.requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().path, QStringLiteral("/api/mobile/linkedin-share"));
        const QJsonObject body = QJsonDocument::fromJson(requests.first().body.toUtf8()).object();
        QCOMPARE(body.value(QStringLiteral("certificate")).toInt(), 17);
        QCOMPARE(body.value(QStringLiteral("access_type")).toString(), QStringLiteral("access_token"));
        QVERIFY(body.value(QStringLiteral("text")).toString().contains(QStringLiteral("Warehouse basics")));
        QVERIFY(body.contains(QStringLiteral("code")));
    }

    // An acknowledgement without payload is a share like any other.
    void shareWithoutPayloadCountsAsShared()
    {
        DocumentViewModel model;
        QCOMPARE(share(model, QStringLiteral("demo-linkedin-acknowledge")), (QList<bool>{false, true}));
        QCOMPARE(model.shareAlert(), ProfileKinds::ShareAlert::success);
    }

    // A refused token (400) is forgotten, so the next share asks the learner to sign in again.
    void refusedTokenIsForgotten()
    {
        DocumentViewModel model;
        model.setLinkedInAccessToken(QStringLiteral("stale-token"));
        QSignalSpy tokenChanged(&model, &DocumentViewModel::linkedInAccessTokenChanged);
        QCOMPARE(share(model, QStringLiteral("stale-token")), (QList<bool>{false, false}));
        QCOMPARE(model.shareAlert(), ProfileKinds::ShareAlert::failed);
        QVERIFY(!model.hasLinkedInAccessToken());
        QVERIFY(!SecureStore::shared().value(SecureStore::linkedInTokenAccount()).has_value());
        QCOMPARE(tokenChanged.count(), 1);
        QVERIFY(Auth::user().has_value());
    }

    // A server or network failure says the share failed and keeps the token for the next try.
    void failedShareKeepsTheToken_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("drop");
        QTest::newRow("500") << 500 << false;
        QTest::newRow("real 402") << 402 << false;
        QTest::newRow("connection dropped") << 0 << true;
    }
    void failedShareKeepsTheToken()
    {
        QFETCH(int, status);
        QFETCH(bool, drop);
        QVERIFY(m_server.addFault(drop ? DemoFault::droppedConnection(QStringLiteral("linkedInShare"))
                                       : DemoFault::forcedStatus(QStringLiteral("linkedInShare"), status)));
        DocumentViewModel model;
        model.setLinkedInAccessToken(goodCode);
        QCOMPARE(share(model, goodCode), (QList<bool>{false, false}));
        QVERIFY(!model.isLoading());
        QCOMPARE(model.shareAlert(), ProfileKinds::ShareAlert::failed);
        QCOMPARE(SecureStore::shared().value(SecureStore::linkedInTokenAccount()),
                 std::optional<QString>(goodCode));
        QVERIFY(Auth::user().has_value());
    }

    // Only a 401 that survives the token refresh ends the session; the share state is left alone.
    void surviving401SignsOut()
    {
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("linkedInShare"), 401)));
        DocumentViewModel model;
        model.setLinkedInAccessToken(goodCode);
        QSignalSpy results(&model, &DocumentViewModel::isShareSuccess);
        model.shareToLinkedIn(goodCode, 17);
        QTRY_VERIFY_WITH_TIMEOUT(!Auth::user().has_value(), 20000);
        QCOMPARE(model.shareAlert(), ProfileKinds::ShareAlert::success);
        QCOMPARE(results.count(), 1);
    }

    // The token lives in the secure store only: no settings file of this profile holds it.
    void tokenStaysOutOfTheSettings()
    {
        DocumentViewModel model;
        model.setLinkedInAccessToken(goodCode);
        QCOMPARE(share(model, goodCode).last(), true);
        QCOMPARE(m_app.secrets().value(SecureStore::linkedInTokenAccount()),
                 std::optional<QString>(goodCode));
        for (const QString &folder : {m_app.settingsFolder(), m_folders->path()}) {
            QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                QFile file(files.next());
                QVERIFY(file.open(QIODevice::ReadOnly));
                QVERIFY2(!file.readAll().contains(goodCode.toUtf8()), qPrintable(file.fileName()));
            }
        }
    }

    void instagramPictureIsHandedOver()
    {
        DocumentViewModel model;
        model.setCertificateName(QStringLiteral("Warehouse basics"));
        QCOMPARE(model.instagramFileName(),
                 localized(QStringLiteral("certificateOf")) + QStringLiteral("Warehouse basics.png"));
        QSignalSpy ready(&model, &DocumentViewModel::instagramFileReady);
        model.shareToInstagram(QUrl(media(QStringLiteral("picture-desk.png"))));
        QVERIFY(model.isLoading());
        QVERIFY(ready.wait(20000));
        QVERIFY(!model.isLoading());
        const QString file = ready.first().first().toUrl().toLocalFile();
        QVERIFY(file.startsWith(DownloadService::folder(DownloadService::Target::temporary)));
        QVERIFY(file.endsWith(QStringLiteral("Warehouse basics.png")));
        QVERIFY(QFile::exists(file));
        QFile::remove(file);
    }
};

VELMORA_TEST_MAIN(tst_DocumentViewModel)
#include "tst_DocumentViewModel.moc"
