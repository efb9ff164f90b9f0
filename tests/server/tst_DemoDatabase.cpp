#include "TestMain.h"
#include "server/app/Database.h"

#include <QtTest>

// The demo server's database keeps its prepared statements; these are the ways that could go wrong.
class TestDemoDatabase : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    Database m_database;

    QString file() const { return m_folder.filePath(QStringLiteral("store.sqlite")); }

private slots:
    void init()
    {
        QString error;
        QFile::remove(file());
        QFile::remove(file() + QStringLiteral("-wal"));
        QFile::remove(file() + QStringLiteral("-shm"));
        QVERIFY2(m_database.open(file(), &error), qPrintable(error));
        QVERIFY(m_database.run(QStringLiteral("CREATE TABLE items (id INTEGER PRIMARY KEY, name TEXT)")));
        for (int id = 1; id <= 3; ++id)
            QVERIFY(m_database.run(QStringLiteral("INSERT INTO items (id, name) VALUES (?, ?)"),
                                   {id, QStringLiteral("item %1").arg(id)}));
    }

    void cleanup() { m_database.close(); }

    void usesTheWriteAheadLog()
    {
        QCOMPARE(m_database.scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    }

    // The same statement again, with other values, while the first is still being read: each reads
    // its own rows.
    void aStatementRunsAgainWhileItsRowsAreRead()
    {
        const QString sql = QStringLiteral("SELECT name FROM items WHERE id >= ? ORDER BY id");
        auto first = m_database.run(sql, {1});
        QVERIFY(first && first->next());
        QCOMPARE(first->value(0).toString(), QStringLiteral("item 1"));
        auto second = m_database.run(sql, {3});
        QVERIFY(second && second->next());
        QCOMPARE(second->value(0).toString(), QStringLiteral("item 3"));
        QVERIFY(!second->next());
        QVERIFY(first->next());
        QCOMPARE(first->value(0).toString(), QStringLiteral("item 2"));
    }

    // Values are bound afresh each time; a failed run is an error, and the next run works again.
    void valuesAreBoundAfreshAndFailuresPass()
    {
        const QString sql = QStringLiteral("SELECT name FROM items WHERE id = ?");
        for (int id : {2, 3, 1})
            QCOMPARE(m_database.scalar(sql, {id}).toString(), QStringLiteral("item %1").arg(id));
        QString error;
        QVERIFY(!m_database.run(QStringLiteral("INSERT INTO items (id, name) VALUES (?, ?)"), {1, "again"},
                                &error));
        QVERIFY(!error.isEmpty());
        auto inserted =
            m_database.run(QStringLiteral("INSERT INTO items (id, name) VALUES (?, ?)"), {4, "four"});
        QVERIFY(inserted);
        QCOMPARE(inserted->lastInsertId().toLongLong(), 4);
        QCOMPARE(m_database.scalar(sql, {4}).toString(), QStringLiteral("four"));
    }

    // A query read only in part does not keep a read open past the turn of the event loop that ran
    // it: the log can then be folded into the database file completely (a reader still open would
    // keep it from that).
    void aPartlyReadQueryEndsWithItsTurn()
    {
        auto reading = m_database.run(QStringLiteral("SELECT name FROM items ORDER BY id"));
        QVERIFY(reading && reading->next());
        QVERIFY(m_database.run(QStringLiteral("INSERT INTO items (id, name) VALUES (?, ?)"), {9, "nine"}));
        reading.reset();
        QCoreApplication::processEvents();

        Database other;
        QString error;
        QVERIFY2(other.open(file(), &error), qPrintable(error));
        auto folded = other.run(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        QVERIFY(folded && folded->next());
        // Not kept from finishing by a reader.
        QCOMPARE(folded->value(0).toInt(), 0);
        QCOMPARE(other.scalar(QStringLiteral("SELECT COUNT(*) FROM items")).toInt(), 4);
    }

    // Opening again (a rebuilt database) starts from nothing kept.
    void openingAgainStartsAfresh()
    {
        const quint64 before = m_database.generation();
        QString error;
        m_database.close();
        QFile::remove(file());
        QFile::remove(file() + QStringLiteral("-wal"));
        QFile::remove(file() + QStringLiteral("-shm"));
        QVERIFY2(m_database.open(file(), &error), qPrintable(error));
        QVERIFY(m_database.generation() != before);
        QVERIFY(!m_database.run(QStringLiteral("SELECT name FROM items WHERE id = ?"), {1}));
        QVERIFY(m_database.run(QStringLiteral("CREATE TABLE items (id INTEGER PRIMARY KEY, name TEXT)")));
        QVERIFY(m_database.run(QStringLiteral("INSERT INTO items (id, name) VALUES (?, ?)"), {1, "fresh"}));
        QCOMPARE(m_database.scalar(QStringLiteral("SELECT name FROM items WHERE id = ?"), {1}).toString(),
                 QStringLiteral("fresh"));
    }

    // A value made from the rows is made once and kept while the data stays as it was; any way the
    // data can change makes it again, from the rows as they are then.
    void aCachedValueFollowsTheRows_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("expected");
        QTest::newRow("update") << QStringLiteral("UPDATE items SET name = 'renamed' WHERE id = 1")
                                << QStringLiteral("renamed,item 2,item 3");
        QTest::newRow("insert") << QStringLiteral("INSERT INTO items (id, name) VALUES (0, 'zero')")
                                << QStringLiteral("zero,item 1,item 2,item 3");
        QTest::newRow("delete") << QStringLiteral("DELETE FROM items WHERE id = 2")
                                << QStringLiteral("item 1,item 3");
        QTest::newRow("statement starting with WITH")
            << QStringLiteral(
                   "WITH gone AS (SELECT 3 AS id) DELETE FROM items WHERE id IN (SELECT id FROM gone)")
            << QStringLiteral("item 1,item 2");
        QTest::newRow("opened again") << QString() << QStringLiteral("item 1,item 2,item 3");
    }

    void aCachedValueFollowsTheRows()
    {
        QFETCH(QString, change);
        QFETCH(QString, expected);
        CachedFromRows<QString> names(m_database);
        int made = 0;
        const auto make = [this, &made]() -> std::optional<QString> {
            ++made;
            auto rows = m_database.run(QStringLiteral("SELECT name FROM items ORDER BY id"));
            if (!rows)
                return std::nullopt;
            QStringList list;
            while (rows->next())
                list.append(rows->value(0).toString());
            return list.join(QLatin1Char(','));
        };
        QCOMPARE(names.get(make), QStringLiteral("item 1,item 2,item 3"));
        // Reads change nothing: the value is kept.
        QCOMPARE(m_database.scalar(QStringLiteral("SELECT COUNT(*) FROM items")).toInt(), 3);
        QCOMPARE(names.get(make), QStringLiteral("item 1,item 2,item 3"));
        QCOMPARE(made, 1);

        if (change.isEmpty()) {
            QString error;
            m_database.close();
            QVERIFY2(m_database.open(file(), &error), qPrintable(error));
        } else {
            QVERIFY(m_database.run(change));
        }
        QCOMPARE(names.get(make), expected);
        QCOMPARE(made, 2);
    }

    // A value read inside a transaction that is then rolled back is not kept past the rollback.
    void aCachedValueReadBeforeARollbackIsMadeAgain()
    {
        CachedFromRows<QString> name(m_database);
        const auto make = [this]() -> std::optional<QString> {
            const QVariant value = m_database.scalar(QStringLiteral("SELECT name FROM items WHERE id = 1"));
            return value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt;
        };
        QVERIFY(m_database.transaction());
        QVERIFY(m_database.run(QStringLiteral("UPDATE items SET name = 'draft' WHERE id = 1")));
        QCOMPARE(name.get(make), QStringLiteral("draft"));
        m_database.rollback();
        QCOMPARE(name.get(make), QStringLiteral("item 1"));
    }

    // A failed read is not kept: the next call reads again.
    void aFailedReadIsNotKept()
    {
        CachedFromRows<int> count(m_database);
        int made = 0;
        const auto make = [this, &made]() -> std::optional<int> {
            ++made;
            const QVariant value = m_database.scalar(QStringLiteral("SELECT COUNT(*) FROM later"));
            return value.isValid() ? std::optional<int>(value.toInt()) : std::nullopt;
        };
        QVERIFY(!count.get(make));
        QVERIFY(!count.get(make));
        QCOMPARE(made, 2);
        // Once the read succeeds, its value is kept.
        QVERIFY(m_database.run(QStringLiteral("CREATE TABLE later (id INTEGER)")));
        QCOMPARE(count.get(make), 0);
        QCOMPARE(count.get(make), 0);
        QCOMPARE(made, 3);
    }

    // Replies kept by request: each key its own value, all of them made again once anything is
    // written, and none kept that a write overtook while it was being made, or that `keep` refuses.
    void keyedValuesFollowTheRows()
    {
        KeyedFromRows<QString> names(m_database);
        int made = 0;
        const auto nameOf = [this, &made](int id) {
            return [this, &made, id] {
                ++made;
                return m_database.scalar(QStringLiteral("SELECT name FROM items WHERE id = ?"), {id})
                    .toString();
            };
        };
        const auto always = [](const QString &) { return true; };
        QCOMPARE(names.get("1", nameOf(1), always), QStringLiteral("item 1"));
        QCOMPARE(names.get("2", nameOf(2), always), QStringLiteral("item 2"));
        QCOMPARE(names.get("1", nameOf(1), always), QStringLiteral("item 1"));
        QCOMPARE(made, 2);

        QVERIFY(m_database.run(QStringLiteral("UPDATE items SET name = 'renamed' WHERE id = 2")));
        QCOMPARE(names.get("2", nameOf(2), always), QStringLiteral("renamed"));
        QCOMPARE(names.get("1", nameOf(1), always), QStringLiteral("item 1"));
        QCOMPARE(made, 4);

        // A write while the value is made: what was read may be from before it.
        const auto overtaken = [this, &made] {
            ++made;
            const QString name =
                m_database.scalar(QStringLiteral("SELECT name FROM items WHERE id = 3")).toString();
            m_database.run(QStringLiteral("UPDATE items SET name = 'later' WHERE id = 3"));
            return name;
        };
        QCOMPARE(names.get("3", overtaken, always), QStringLiteral("item 3"));
        QCOMPARE(names.get("3", nameOf(3), always), QStringLiteral("later"));
        QCOMPARE(made, 6);

        // A value `keep` refuses (a failed reply) is made again on the next call.
        const auto never = [](const QString &) { return false; };
        QCOMPARE(names.get("4", nameOf(1), never), QStringLiteral("item 1"));
        QCOMPARE(names.get("4", nameOf(1), always), QStringLiteral("item 1"));
        QCOMPARE(made, 8);
    }
};

VELMORA_TEST_GUILESS_MAIN(TestDemoDatabase)
#include "tst_DemoDatabase.moc"
