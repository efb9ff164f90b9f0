#include "SharedOverride.h"
#include "TestMain.h"

#include "app/AppDelegate.h"
#include "app/LocalObjectStore.h"
#include "assessment/DatabaseHandler.h"
#include "assessment/TestInfo.h"
#include "auth/AuthViewModel.h"
#include "base/Clock.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "kit/Console.h"
#include "player/LearningActivity.h"
#include "player/TimeTrackerManager.h"
#include "shell/HostChecks.h"
#include "state/AppState.h"

#include <QFile>
#include <QRandomGenerator>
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
        // A folder is not the file's fault: only a file that can never work counts as damaged.
        QTest::newRow("not a database (damaged)") << QByteArray("this is not SQLite, it is text") << false;
        QTest::newRow("a folder in its place (not damaged)") << QByteArray() << true;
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
        QCOMPARE(store.isDamaged(), !asFolder);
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

    // A file that can never work (not a database, or damaged inside) is moved aside under a dated name
    // with its log files, never deleted, and a fresh store takes its place, once: learning time and
    // answers written then are kept, across a reopen too, and the next start finds nothing to do.
    void aDamagedStoreIsSetAsideAndAFreshOneKeepsWhatIsWritten_data()
    {
        QTest::addColumn<bool>("damagedPage");
        QTest::newRow("random bytes") << false;
        QTest::newRow("a damaged page") << true;
    }

    void aDamagedStoreIsSetAsideAndAFreshOneKeepsWhatIsWritten()
    {
        QFETCH(bool, damagedPage);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Test.sqlite"));
        QRandomGenerator random(42);
        const auto randomBytes = [&random](int size) {
            QByteArray bytes(size, Qt::Uninitialized);
            for (char &byte : bytes)
                byte = char(random.bounded(256));
            return bytes;
        };
        if (damagedPage) {
            {
                LocalObjectStore earlier(path);
                QVERIFY(earlier.createTables(QStringLiteral("owner"), 1,
                                             {QStringLiteral("CREATE TABLE IF NOT EXISTS rows (v TEXT)")}));
                QVERIFY(earlier.performChanges([](QSqlDatabase &database) {
                    QSqlQuery insert(database);
                    insert.prepare(QStringLiteral("INSERT INTO rows (v) VALUES (?)"));
                    for (int i = 0; i < 2000; ++i) {
                        insert.addBindValue(QString(100, QLatin1Char('a' + i % 26)));
                        if (!insert.exec())
                            return false;
                    }
                    return true;
                }));
            }
            // Page 1 (the header) stays sound: only a read of the table's pages finds the damage.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.size() > 4 * 4096);
            file.seek(3 * 4096);
            file.write(randomBytes(4096));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(randomBytes(65536));
        }
        QFile wal(path + QStringLiteral("-wal"));
        QVERIFY(wal.open(QIODevice::WriteOnly));
        wal.write(randomBytes(512));
        wal.close();
        QByteArray damaged;
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            damaged = file.readAll();
        }

        DatabaseHandler answers;
        SharedOverride<DatabaseHandler> sharedAnswers(answers);
        TimeTrackerManager tracker;
        SharedOverride<TimeTrackerManager> sharedTracker(tracker);
        ManualClock clock;
        clock.setNow(QDateTime(QDate(2026, 12, 19), QTime(14, 15), Qt::UTC));
        SharedOverride<Clock> sharedClock(clock);
        const auto account = [] { return std::optional<QString>(QStringLiteral("ana@127.0.0.1:8443")); };
        {
            AppDelegate delegate(path);
            LocalObjectStore &store = delegate.persistentContainer();
            QVERIFY2(store.isOpen(), qPrintable(store.errorString()));
            QCOMPARE(store.filePath(), path);
            QCOMPARE(delegate.takeStoreRecovery(), AppDelegate::StoreRecovery::damagedFileSetAside);
            QCOMPARE(delegate.takeStoreRecovery(), AppDelegate::StoreRecovery::none);
            QVERIFY(m_console.join(QLatin1Char('\n'))
                        .contains(QStringLiteral("Test-damaged-20261219T141500Z.sqlite")));

            const QString aside = folder.filePath(QStringLiteral("Test-damaged-20261219T141500Z.sqlite"));
            QFile kept(aside);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), damaged);
            QVERIFY(QFileInfo::exists(aside + QStringLiteral("-wal")));

            answers.setAccountProvider(account);
            tracker.setAccountProvider(account);
            tracker.setClock(&clock);
            tracker.setSwitchProvider([] { return true; });
            TestInfo info;
            info.testId = 70001;
            info.attemptId = 555;
            info.questions = {
                TestInfoQuestion{1000,
                                 QStringLiteral("Q"),
                                 std::nullopt,
                                 {TestInfoOption{10000, QStringLiteral("O"), false, std::nullopt}}}};
            QVERIFY(answers.storeAttempt(info, false));
            QVERIFY(answers.selectOption(answers.firstQuestionSet()->row, 1000, 10000));
            QVERIFY(answers.setTimeSpent(answers.firstQuestionSet()->row, QStringLiteral("00:00:07"), 7));
            tracker.startTracking(1, 101);
            clock.advance(6000);
            tracker.stopTracking();
            QCOMPARE(tracker.storedSessions().size(), 1);
        }
        AppDelegate reopened(path);
        QVERIFY(reopened.persistentContainer().isOpen());
        QCOMPARE(reopened.takeStoreRecovery(), AppDelegate::StoreRecovery::none);
        answers.setAccountProvider(account);
        tracker.setAccountProvider(account);
        const std::optional<DBQuestionSet> set = answers.firstQuestionSet();
        QVERIFY(set);
        QCOMPARE(set->attemptId, std::optional<qint64>(555));
        QCOMPARE(set->timerSeconds, std::optional<qint64>(7));
        QCOMPARE(answers.questions(set->row).first().selectedOptionId(), std::optional<qint64>(10000));
        const QList<CourseTimeTracking> sessions = tracker.storedSessions();
        QCOMPARE(sessions.size(), 1);
        QCOMPARE(sessions.first().seconds, qint64(6));
        // Nothing else was set aside.
        QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("Test-damaged-*.sqlite")}, QDir::Files).size(),
                 1);
    }

    // A file whose tables a newer version made is left as that version wrote it, and the store is one
    // beside it, "Test-downgrade.sqlite", found again at the next start; the learner is told once.
    void aNewerStoreIsLeftAndOneBesideItServes_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::newRow("the answers' tables") << DatabaseHandler::tablesOwner();
        QTest::newRow("the learning time's") << TimeTrackerManager::tablesOwner();
    }

    void aNewerStoreIsLeftAndOneBesideItServes()
    {
        QFETCH(QString, owner);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Test.sqlite"));
        {
            LocalObjectStore newer(path);
            QVERIFY(
                newer.createTables(owner, 99, {QStringLiteral("CREATE TABLE IF NOT EXISTS later (v TEXT)")}));
        }
        const auto shape = [&path] {
            LocalObjectStore store(path);
            QSqlQuery query(*store.database());
            QStringList rows;
            query.exec(QStringLiteral("SELECT name FROM sqlite_master ORDER BY name"));
            while (query.next())
                rows.append(query.value(0).toString());
            query.exec(QStringLiteral("SELECT owner, version FROM schema_versions ORDER BY owner"));
            while (query.next())
                rows.append(query.value(0).toString() + QLatin1Char('=') + query.value(1).toString());
            return rows;
        };
        const QStringList before = shape();

        DatabaseHandler answers;
        SharedOverride<DatabaseHandler> sharedAnswers(answers);
        TimeTrackerManager tracker;
        SharedOverride<TimeTrackerManager> sharedTracker(tracker);
        const auto account = [] { return std::optional<QString>(QStringLiteral("ana@127.0.0.1:8443")); };
        const QString beside = folder.filePath(QStringLiteral("Test-downgrade.sqlite"));
        for (int start = 0; start < 2; ++start) {
            AppDelegate delegate(path);
            LocalObjectStore &store = delegate.persistentContainer();
            QVERIFY2(store.isOpen(), qPrintable(store.errorString()));
            QCOMPARE(store.filePath(), beside);
            QCOMPARE(delegate.takeStoreRecovery(), start == 0 ? AppDelegate::StoreRecovery::newerFileLeft
                                                              : AppDelegate::StoreRecovery::none);
            answers.setAccountProvider(account);
            if (start == 0) {
                TestInfo info;
                info.testId = 70001;
                info.attemptId = 556;
                QVERIFY(answers.storeAttempt(info, false));
                QVERIFY(
                    answers.setTimeSpent(answers.firstQuestionSet()->row, QStringLiteral("00:01:00"), 60));
            } else {
                QVERIFY(answers.firstQuestionSet());
                QCOMPARE(answers.firstQuestionSet()->attemptId, std::optional<qint64>(556));
                QCOMPARE(answers.firstQuestionSet()->timerSeconds, std::optional<qint64>(60));
            }
        }
        QCOMPARE(shape(), before);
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
