#include "CountingRebuilder.h"
#include "EventWait.h"
#include "RunApp.h"
#include "TestMain.h"
#include "api/AppSettings.h"
#include "app/AppIntake.h"
#include "app/LocalEntryPoint.h"
#include "app/ProcessOptions.h"
#include "base/RootRebuilder.h"
#include "base/SettingsStore.h"
#include "kit/Console.h"
#include "state/AppState.h"

#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

QByteArray frame(const QByteArray &body, quint32 declaredSize)
{
    QByteArray header(4, '\0');
    qToBigEndian<quint32>(declaredSize, header.data());
    return header + body;
}

} // namespace

// The app's entry point as another process reaches it: `velmora --push JSON` and `velmora URL` hand
// over to the app running here.
class tst_EntryPoint : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    QString m_runtime;
    QStringList m_log;
    CountingRebuilder m_rebuilder;
    std::unique_ptr<AppIntake> m_intake;

    // Runs the app binary with the arguments while this process keeps serving; its exit code.
    // Sends raw bytes as a client of the entry point; the one-byte answer, or empty on none.
    QByteArray sendRaw(const QByteArray &bytes)
    {
        QLocalSocket socket;
        socket.connectToServer(LocalEntryPoint::socketPath());
        if (!socket.waitForConnected(2000))
            return "no connection";
        socket.write(bytes);
        socket.flush();
        (void)waitUntil(
            [&] { return socket.bytesAvailable() > 0 || socket.state() != QLocalSocket::ConnectedState; },
            5000);
        return socket.readAll();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        m_runtime = m_folder.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkpath(m_runtime));
        QVERIFY(QFile::setPermissions(m_runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime));
        SettingsStore::standard().setFolder(m_folder.filePath(QStringLiteral("config")));
        AppSettings::shared().setHost(std::nullopt);
        // The signed-in account's server, on a port of its own as a test server would be.
        AppState::shared().setBaseURL(QStringLiteral("localhost"));
        AppState::shared().setApiPort(8443);
        RootRebuilder::setShared(&m_rebuilder);

        m_intake = std::make_unique<AppIntake>(m_folder.filePath(QStringLiteral("data")));
        m_intake->start(ProcessOptions{});
        QVERIFY(m_intake->entryPoint().isListening());
    }

    void cleanupTestCase()
    {
        m_intake.reset();
        RootRebuilder::setShared(nullptr);
    }

    void init()
    {
        m_log.clear();
        Console::setSink([this](const QString &line) { m_log.append(line); });
    }
    void cleanup() { Console::setSink({}); }

    void listensOnlyInAFolderOfThisUser()
    {
        QFileInfo info(LocalEntryPoint::socketPath());
        QCOMPARE(info.absolutePath(), QFileInfo(m_runtime).absoluteFilePath());
        QVERIFY(!(info.permissions() &
                  (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup)));

        const QString open = m_folder.filePath(QStringLiteral("open"));
        QVERIFY(QDir().mkpath(open));
        QVERIFY(QFile::setPermissions(open, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                QFile::ReadOther | QFile::ExeOther));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(open));
        QString problem;
        const QString path = LocalEntryPoint::socketPath(&problem);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime));
        QCOMPARE(path, QString());
        QVERIFY(problem.contains(QStringLiteral("other users")));
    }

    void aSecondAppDoesNotTakeTheSocket()
    {
        LocalEntryPoint second;
        QVERIFY(!second.listen());
        QCOMPARE(m_log.filter(QStringLiteral("another app listens")).size(), 1);
        QVERIFY(m_intake->entryPoint().isListening());
    }

    void decodesOnlyWellFormedMessages_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("decodes");

        QTest::newRow("link") << QByteArray("{\"url\": \"https://localhost:8443/book?id=1\"}") << true;
        QTest::newRow("push") << QByteArray("{\"push\": {\"notification_type\": \"no_learning\"}}") << true;
        QTest::newRow("push as text") << QByteArray("{\"push\": \"{}\"}") << false;
        QTest::newRow("link as number") << QByteArray("{\"url\": 7}") << false;
        QTest::newRow("empty link") << QByteArray("{\"url\": \"\"}") << false;
        QTest::newRow("both") << QByteArray("{\"url\": \"https://a\", \"push\": {}}") << false;
        QTest::newRow("neither") << QByteArray("{\"open\": \"x\"}") << false;
        QTest::newRow("array") << QByteArray("[{\"url\": \"https://a\"}]") << false;
        QTest::newRow("not JSON") << QByteArray("https://a") << false;
    }

    void decodesOnlyWellFormedMessages()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, decodes);
        QCOMPARE(LocalEntryPoint::decode(body).has_value(), decodes);
    }

    void refusesOversizedAndMalformedMessages()
    {
        QSignalSpy received(&m_intake->entryPoint(), &LocalEntryPoint::messageReceived);
        QCOMPARE(sendRaw(frame(QByteArray(), quint32(LocalEntryPoint::maxMessageBytes + 1))),
                 QByteArray("0"));
        QCOMPARE(sendRaw(frame("{not json", 9)), QByteArray("0"));
        const QByteArray link = "{\"url\": \"https://localhost:8443/book?id=1\"}";
        QCOMPARE(sendRaw(frame(link, quint32(link.size()))), QByteArray("1"));
        QCOMPARE(received.count(), 1);
        QCOMPARE(m_log.filter(QStringLiteral("message ignored")).size(), 2);
    }

    void handsAPushOverFromAnotherProcess()
    {
        const int rebuildsBefore = m_rebuilder.rebuilds;
        const QString push = QStringLiteral("{\"notification_type\": \"announcement_published\", "
                                            "\"announcement_id\": \"7\", \"domain\": \"localhost:8443\"}");
        QCOMPARE(runApp({QStringLiteral("--push"), push}), 0);
        QTRY_COMPARE(AppState::shared().fromPush(), std::optional<QString>("announcement_published"));
        QCOMPARE(AppState::shared().announcementId(), std::optional<qint64>(7));
        QCOMPARE(m_rebuilder.rebuilds, rebuildsBefore + 1);
    }

    void aHandedOverPushForAnotherServerChangesNothing()
    {
        const int rebuildsBefore = m_rebuilder.rebuilds;
        AppState::shared().setLearningPathId(std::nullopt);
        const QString push = QStringLiteral("{\"notification_type\": \"learning_path_assigned\", "
                                            "\"learning_path_id\": \"5\", \"domain\": \"localhost:9443\"}");
        QCOMPARE(runApp({QStringLiteral("--push"), push}), 0);
        QTRY_COMPARE(m_log.filter(QStringLiteral("push for localhost:9443 ignored")).size(), 1);
        QCOMPARE(AppState::shared().learningPathId(), std::optional<qint64>());
        QCOMPARE(m_rebuilder.rebuilds, rebuildsBefore);
        QCOMPARE(AppSettings::shared().host(), std::optional<QString>());
    }

    void handsALinkOverFromAnotherProcess()
    {
        AppState::shared().setFromCopyLink(false);
        QCOMPARE(runApp({"https://localhost:8443/home/events/browse?event=12"}), 0);
        QTRY_COMPARE(m_intake->linkNavigation().path(), QStringLiteral("/home/events/browse"));
        QCOMPARE(m_intake->linkNavigation().query(), QStringLiteral("event=12"));
        QCOMPARE(AppState::shared().fromCopyLink(), true);
    }

    void aMalformedPushIsRefusedToTheSender() { QCOMPARE(runApp({"--push", "[1, 2]"}), 1); }
};

VELMORA_TEST_GUILESS_MAIN(tst_EntryPoint)
#include "tst_EntryPoint.moc"
