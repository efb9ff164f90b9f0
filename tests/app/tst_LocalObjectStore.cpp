#include "SharedOverride.h"
#include "TestMain.h"

#include "app/AppDelegate.h"
#include "app/LocalObjectStore.h"
#include "auth/AuthViewModel.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "kit/Console.h"
#include "player/LearningActivity.h"
#include "player/TimeTrackerManager.h"
#include "shell/HostChecks.h"
#include "state/AppState.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

// The object store "Test" opens once, keeps what its owners write, and refuses every write when it
// did not open; the launch steps of the application delegate.
class TestLocalObjectStore : public QObject {
    Q_OBJECT

    QStringList m_console;

private slots:
    void initTestCase()
    {
        Console::setSink([this](const QString &line) { m_console.append(line); });
    }

    void init() { m_console.clear(); }

    void opensAndKeepsWhatIsSaved()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("nested/Test.sqlite"));
        {
            LocalObjectStore store(path);
            QVERIFY2(store.isOpen(), qPrintable(store.errorString()));
            QVERIFY(!store.hasChanges());
            QVERIFY(store.saveContext());

            QSqlDatabase database = *store.database();
            QVERIFY(QSqlQuery(database).exec(QStringLiteral("CREATE TABLE probe (value TEXT)")));
            QVERIFY(store.beginChanges());
            QSqlQuery insert(database);
            insert.prepare(QStringLiteral("INSERT INTO probe (value) VALUES (?)"));
            insert.addBindValue(QStringLiteral("kept"));
            QVERIFY(insert.exec());
            QVERIFY(store.hasChanges());
            QVERIFY(store.saveContext());
            QVERIFY(!store.hasChanges());
        }
        LocalObjectStore reopened(path);
        QVERIFY(reopened.isOpen());
        QSqlQuery read(*reopened.database());
        QVERIFY(read.exec(QStringLiteral("SELECT value FROM probe")));
        QVERIFY(read.next());
        QCOMPARE(read.value(0).toString(), QStringLiteral("kept"));
        QVERIFY(m_console.isEmpty());
    }

    void aStoreThatDidNotOpenIsNeverWritten_data()
    {
        QTest::addColumn<QByteArray>("existing");
        QTest::addColumn<bool>("asFolder");
        QTest::newRow("not a database") << QByteArray("this is not SQLite, it is text") << false;
        QTest::newRow("a folder in its place") << QByteArray() << true;
    }

    void aStoreThatDidNotOpenIsNeverWritten()
    {
        QFETCH(QByteArray, existing);
        QFETCH(bool, asFolder);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Test.sqlite"));
        if (asFolder) {
            QVERIFY(QDir().mkpath(path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(existing);
        }

        LocalObjectStore store(path);
        QVERIFY(!store.isOpen());
        QVERIFY(!store.errorString().isEmpty());
        QVERIFY(!store.database());
        QVERIFY(!store.beginChanges());
        QVERIFY(!store.saveContext());
        QCOMPARE(m_console.size(), 1);
        QVERIFY(m_console.first().startsWith(QStringLiteral("Unresolved error ")));
        if (!asFolder) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), existing);
        }
    }

    void everyConnectionIsDurable()
    {
        QTemporaryDir folder;
        LocalObjectStore store(folder.filePath(QStringLiteral("Test.sqlite")));
        QVERIFY(store.isOpen());
        QSqlQuery query(*store.database());
        const auto pragma = [&](const char *name) {
            return query.exec(QLatin1String("PRAGMA ") + QLatin1String(name)) && query.next()
                       ? query.value(0).toString().toLower()
                       : QString();
        };
        QCOMPARE(pragma("journal_mode"), QStringLiteral("wal"));
        // 2 is FULL.
        QCOMPARE(pragma("synchronous"), QStringLiteral("2"));
        QCOMPARE(pragma("foreign_keys"), QStringLiteral("1"));
    }

    void tablesAreMadeOnceAndWhole()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Test.sqlite"));
        {
            LocalObjectStore store(path);
            QVERIFY2(store.isOpen(), qPrintable(store.errorString()));
            QVERIFY(!store.schemaVersion(QStringLiteral("owner")));
            // A schema whose second statement fails leaves neither the first table nor a version.
            QVERIFY(!store.createTables(QStringLiteral("owner"), 1,
                                        {QStringLiteral("CREATE TABLE IF NOT EXISTS kept (v TEXT)"),
                                         QStringLiteral("CREATE TABLE broken (")}));
            QVERIFY(!store.schemaVersion(QStringLiteral("owner")));
            QSqlQuery query(*store.database());
            QVERIFY(!query.exec(QStringLiteral("SELECT * FROM kept")));

            QVERIFY(store.createTables(QStringLiteral("owner"), 1,
                                       {QStringLiteral("CREATE TABLE IF NOT EXISTS kept (v TEXT)")}));
            QCOMPARE(store.schemaVersion(QStringLiteral("owner")), std::optional<int>(1));
        }
        LocalObjectStore reopened(path);
        // At the same version nothing runs again, not even a statement that would now fail.
        QVERIFY(reopened.createTables(QStringLiteral("owner"), 1,
                                      {QStringLiteral("CREATE TABLE kept (v TEXT)")}));
        QVERIFY(reopened.createTables(QStringLiteral("owner"), 2,
                                      {QStringLiteral("CREATE TABLE IF NOT EXISTS added (v TEXT)")}));
        QCOMPARE(reopened.schemaVersion(QStringLiteral("owner")), std::optional<int>(2));
        QVERIFY(!reopened.schemaVersion(QStringLiteral("other")));
    }

    void aChangeIsCommittedWholeOrNotAtAll()
    {
        QTemporaryDir folder;
        LocalObjectStore store(folder.filePath(QStringLiteral("Test.sqlite")));
        QVERIFY2(store.isOpen(), qPrintable(store.errorString()));
        QVERIFY(store.createTables(QStringLiteral("owner"), 1,
                                   {QStringLiteral("CREATE TABLE IF NOT EXISTS rows (v INTEGER)")}));
        const auto insert = [](QSqlDatabase &database, int value) {
            QSqlQuery query(database);
            query.prepare(QStringLiteral("INSERT INTO rows (v) VALUES (?)"));
            query.addBindValue(value);
            return query.exec();
        };
        QVERIFY(store.performChanges([&](QSqlDatabase &database) { return insert(database, 1); }));
        // A change that gives up after writing leaves nothing.
        QVERIFY(!store.performChanges([&](QSqlDatabase &database) { return insert(database, 2) && false; }));
        // Changes begun the old way are saved first, and survive a later change that fails.
        QVERIFY(store.beginChanges());
        QSqlDatabase database = *store.database();
        QVERIFY(insert(database, 3));
        QVERIFY(!store.performChanges([&](QSqlDatabase &db) { return insert(db, 4) && false; }));
        QVERIFY(!store.hasChanges());
        QSqlQuery read(database);
        QVERIFY(read.exec(QStringLiteral("SELECT group_concat(v) FROM (SELECT v FROM rows ORDER BY v)")));
        QVERIFY(read.next());
        QCOMPARE(read.value(0).toString(), QStringLiteral("1,3"));
    }

    void launchStepsAndOneStorePerDelegate()
    {
        QTemporaryDir folder;
        SettingsStore::standard().setFolder(folder.path());
        SettingsStore::standard().setValue(StoredKeys::rozuDerivu(), true);
        AppState state;
        SharedOverride<AppState> sharedState(state);
        AppDelegate delegate(folder.filePath(QStringLiteral("Test.sqlite")));
        QVERIFY(delegate.didFinishLaunching());
        QVERIFY(state.appLaunched());
        QVERIFY(!SettingsStore::standard().contains(StoredKeys::rozuDerivu()));
        // The delegate's own sign-in view model, for account switches from a push.
        QVERIFY(!delegate.authViewModel().isUserLoggedIn());

        LocalObjectStore &store = delegate.persistentContainer();
        QVERIFY(store.isOpen());
        QCOMPARE(&delegate.persistentContainer(), &store);
        QVERIFY(delegate.saveContext());
    }

    // The learning-time tracker joins the store the delegate opens and becomes the host's uploader and
    // the players' activity sink, for as long as the delegate lives.
    void theTrackerJoinsTheStoreForTheDelegatesLife()
    {
        QTemporaryDir folder;
        SettingsStore::standard().setFolder(folder.path());
        TimeTrackerManager tracker;
        SharedOverride<TimeTrackerManager> sharedTracker(tracker);
        {
            AppDelegate delegate(folder.filePath(QStringLiteral("Test.sqlite")));
            LocalObjectStore &store = delegate.persistentContainer();
            QCOMPARE(tracker.store(), &store);
            QCOMPARE(store.schemaVersion(QStringLiteral("learningTime")), std::optional<int>(1));
            QCOMPARE(&LearningTimeUploader::shared(), static_cast<LearningTimeUploader *>(&tracker));
            QCOMPARE(&LearningActivity::shared(), static_cast<LearningActivity *>(&tracker));
        }
        QVERIFY(!tracker.store());
        QVERIFY(&LearningTimeUploader::shared() != static_cast<LearningTimeUploader *>(&tracker));
        QVERIFY(&LearningActivity::shared() != static_cast<LearningActivity *>(&tracker));
    }
};

VELMORA_TEST_GUILESS_MAIN(TestLocalObjectStore)
#include "tst_LocalObjectStore.moc"
