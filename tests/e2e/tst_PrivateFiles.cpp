#include "DemoAppFixture.h"
#include "TestMain.h"

#include "app/LocalObjectStore.h"
#include "base/AppGroupStore.h"
#include "base/Auth.h"
#include "base/SecureStore.h"
#include "base/SettingsStore.h"
#include "kit/Console.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QtTest>

#include <sys/stat.h>

namespace {

// The permission bits of a file or folder; -1 when there is none.
int modeOf(const QString &path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    return int(status.st_mode & 07777);
}

QString octal(int mode)
{
    return mode < 0 ? QStringLiteral("missing") : QString::number(mode, 8);
}

bool writeFile(const QString &path, const QByteArray &data, int mode)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(data);
    file.close();
    return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

} // namespace

// The learner's files are the learner's alone: after a full sign-in against the demo server the
// settings, the local database with its -wal and -shm files and the app's folders are user-only,
// whatever the umask, and the LinkedIn client secret is in the secure store, not in the settings.
class TestPrivateFiles : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    mode_t m_umask = 0;
    std::unique_ptr<QTemporaryDir> m_profile;

    QString configFolder() const { return m_profile->filePath(QStringLiteral("config/velmora")); }
    QString dataFolder() const { return m_profile->filePath(QStringLiteral("data/velmora")); }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        // A permissive umask, so that only the app's own care can make the files user-only.
        m_umask = ::umask(022);
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void cleanupTestCase() { ::umask(m_umask); }

    void init()
    {
        QString error;
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        m_profile = std::make_unique<QTemporaryDir>();
        QVERIFY(m_profile->isValid());
        // The profile folder itself is the desktop's (as ~/.config is); the app's folders go in it.
        QVERIFY(QFile::setPermissions(m_profile->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                             QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                             QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                             QFileDevice::ExeOther));
    }

    void cleanup()
    {
        Auth::setUser(std::nullopt);
        m_app.endTest();
    }

    void aSignedInLearnersFilesAreUserOnly()
    {
        SettingsStore::standard().setFolder(configFolder());
        QVERIFY(m_app.signInByLogin());
        LocalObjectStore store(QDir(dataFolder()).filePath(LocalObjectStore::name() + ".sqlite"));
        QVERIFY2(store.isOpen(), qPrintable(store.errorString()));
        {
            QSqlQuery query(*store.database());
            QVERIFY(query.exec(QStringLiteral("PRAGMA journal_mode=WAL")) && query.next());
            QCOMPARE(query.value(0).toString(), QStringLiteral("wal"));
            query.finish();
            QVERIFY(store.beginChanges());
            QVERIFY(query.exec(
                QStringLiteral("CREATE TABLE progress (id INTEGER PRIMARY KEY, seconds INTEGER)")));
            QVERIFY(query.exec(QStringLiteral("INSERT INTO progress (seconds) VALUES (42)")));
            QVERIFY(store.saveContext());
        }
        AppGroupStore share(QStringLiteral("velmoraRelease"), m_profile->filePath(QStringLiteral("data")));
        QVERIFY(share.setValue(QStringLiteral("sharedText"), QStringLiteral("A link to keep")));

        const QString database = store.filePath();
        const QList<QPair<QString, int>> expected{
            {configFolder(), 0700},    {SettingsStore::standard().filePath(), 0600},
            {dataFolder(), 0700},      {database, 0600},
            {database + "-wal", 0600}, {database + "-shm", 0600},
            {share.folder(), 0700},    {QDir(share.folder()).filePath("sharedText"), 0600},
        };
        for (const auto &[path, mode] : expected)
            QVERIFY2(modeOf(path) == mode, qPrintable(path + QStringLiteral(": ") + octal(modeOf(path))));
        // Folders above the app's own are the desktop's, left as they were.
        QCOMPARE(octal(modeOf(m_profile->path())), QStringLiteral("755"));

        // The LinkedIn client secret the server sent is in the secure store, not in the settings file.
        const std::optional<User> user = Auth::user();
        QVERIFY(user && user->linkedinCredentials);
        const QString secret = user->linkedinCredentials->clientSecret;
        QVERIFY(!secret.isEmpty());
        QCOMPARE(SecureStore::shared().value(SecureStore::linkedInClientSecretAccount()),
                 std::optional<QString>(secret));
        // The stored record (the settings file keeps it as typed bytes) has the rest, not the secrets.
        SettingsStore::standard().reload();
        const QByteArray record = SettingsStore::standard().value(Auth::userKey()).toByteArray();
        QVERIFY(record.contains("\"clientId\""));
        QVERIFY(record.contains("\"clientSecret\""));
        QVERIFY(!record.contains(secret.toUtf8()));
        QVERIFY(!record.contains(user->token->toUtf8()));
        QFile settings(SettingsStore::standard().filePath());
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(!settings.readAll().contains(secret.toUtf8()));
    }

    // Files and folders an earlier build left readable to others are narrowed when they are opened at
    // start.
    void widerFilesAreNarrowedAtStart_data()
    {
        QTest::addColumn<int>("fileMode");
        QTest::addColumn<int>("folderMode");
        QTest::newRow("world-readable") << 0644 << 0755;
        QTest::newRow("world-writable") << 0666 << 0777;
        QTest::newRow("group-readable") << 0640 << 0750;
        QTest::newRow("already private") << 0600 << 0700;
    }

    void widerFilesAreNarrowedAtStart()
    {
        QFETCH(int, fileMode);
        QFETCH(int, folderMode);

        const QString database = QDir(dataFolder()).filePath(LocalObjectStore::name() + ".sqlite");
        const QString settingsFile = QDir(configFolder()).filePath("settings.json");
        QVERIFY(QDir().mkpath(configFolder()));
        QVERIFY(QDir().mkpath(dataFolder()));
        {
            // An earlier build's database, left with a journal beside it.
            LocalObjectStore earlier(database);
            QVERIFY(earlier.isOpen());
            QSqlQuery query(*earlier.database());
            QVERIFY(query.exec(QStringLiteral("CREATE TABLE t (x INTEGER)")));
        }
        QVERIFY(
            writeFile(settingsFile, R"({"format":"velmora-settings","version":1,"values":{}})", fileMode));
        QVERIFY(::chmod(QFile::encodeName(database).constData(), mode_t(fileMode)) == 0);
        for (const char *suffix : {"-wal", "-shm"})
            QVERIFY(writeFile(database + suffix, QByteArray(), fileMode));
        for (const QString &folder : {configFolder(), dataFolder()})
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), mode_t(folderMode)) == 0);

        SettingsStore::standard().setFolder(configFolder());
        LocalObjectStore store(database);
        QVERIFY(store.isOpen());

        for (const QString &file : {settingsFile, database, database + "-wal", database + "-shm"})
            QVERIFY2(modeOf(file) == 0600, qPrintable(file + QStringLiteral(": ") + octal(modeOf(file))));
        for (const QString &folder : {configFolder(), dataFolder()})
            QVERIFY2(modeOf(folder) == 0700,
                     qPrintable(folder + QStringLiteral(": ") + octal(modeOf(folder))));
    }
};

VELMORA_TEST_MAIN(TestPrivateFiles)
#include "tst_PrivateFiles.moc"
