#include "TestMain.h"
#include "server/app/Database.h"
#include "server/app/PageRepeat.h"
#include "server/kit/JsonWriter.h"
#include "server/todo/TodoArea.h"
#include "server/todo/TodoRows.h"

#include <QtTest>

// The open to-do list writes each row as it reads it, its kind's stored keys spliced in among the
// row's own members: the bytes must be those of the row built as an object and encoded, whatever
// the kind's keys hold, and a kind's text the splice cannot take is read whole instead.
class TestDemoTodoRows : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    Database m_database;

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_database.open(m_folder.filePath(QStringLiteral("todo.sqlite")), &error),
                 qPrintable(error));
        QVERIFY(m_database.run(QStringLiteral("CREATE TABLE users (id INTEGER PRIMARY KEY, first_name TEXT "
                                              "NOT NULL, last_name TEXT NOT NULL)")));
        QVERIFY(m_database.run(QStringLiteral("INSERT INTO users VALUES (1, 'Ana', 'Lindqvist'), (2, 'Ravi', "
                                              "'Menon')")));
        PageRepeat repeat;
        const TodoArea area(m_database, repeat);
        for (const QString &statement : area.schema())
            QVERIFY2(m_database.run(statement), qPrintable(statement));
    }

    void aRowIsWrittenAsItsObjectEncodes_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<QVariant>("dueDate");
        QTest::addColumn<QVariant>("priority");
        QTest::addColumn<bool>("assigned");

        QTest::newRow("no kind keys")
            << QByteArray("{}") << QVariant(QStringLiteral("2030-01-02")) << QVariant(1) << true;
        QTest::newRow("keys before, between and after the row's own")
            << QByteArray(
                   "{\"a_first\":1,\"course_id\":101,\"course_type\":\"ilt\",\"is_b\":true,\"zz\":null}")
            << QVariant() << QVariant() << false;
        QTest::newRow("a kind key replaces the row's own")
            << QByteArray("{\"id\":\"kind's id\",\"title\":\"Kind's title\",\"type\":\"other\"}")
            << QVariant(QStringLiteral("2030-01-02")) << QVariant(2) << true;
        QTest::newRow("strings holding quotes, braces and commas")
            << QByteArray("{\"note\":\"a \\\"quoted\\\" } , ] value\",\"url\":\"/storage/x.pdf\"}")
            << QVariant() << QVariant(0) << true;
        QTest::newRow("nested objects and arrays")
            << QByteArray("{\"a\":1.5,\"details\":{\"b\":[1,2,{\"c\":\"}]\"}]},\"list\":[]}") << QVariant()
            << QVariant() << true;
        QTest::newRow("a value beyond ASCII") << QByteArray("{\"name\":\"Luc\xc3\xad"
                                                            "a \xe2\x9c\x93\"}")
                                              << QVariant() << QVariant() << true;
        QTest::newRow("a key beyond ASCII is read whole")
            << QByteArray("{\"na\xc3\xafve\":1,\"b\":2}") << QVariant() << QVariant() << true;
        QTest::newRow("an escaped key is read whole")
            << QByteArray("{\"a\\\"b\":1}") << QVariant() << QVariant() << true;
        QTest::newRow("text that is no object is read whole")
            << QByteArray("not json") << QVariant() << QVariant() << true;
        QTest::newRow("an object cut short is read whole")
            << QByteArray("{\"a\":[1,2") << QVariant() << QVariant() << true;
    }

    void aRowIsWrittenAsItsObjectEncodes()
    {
        QFETCH(QByteArray, fields);
        QFETCH(QVariant, dueDate);
        QFETCH(QVariant, priority);
        QFETCH(bool, assigned);

        QVERIFY(m_database.run(QStringLiteral("DELETE FROM todo_assigners")));
        QVERIFY(m_database.run(QStringLiteral("DELETE FROM todos")));
        QVERIFY(m_database.run(QStringLiteral("INSERT INTO todos (id, user_id, type, title, description, "
                                              "due_date, priority, is_mandatory, fields) VALUES (7, 1, "
                                              "'todo_course', 'Fire \"drill\"', 'Line one\nline two', ?, ?, "
                                              "1, ?)"),
                               {dueDate, priority, fields}));
        if (assigned)
            QVERIFY(m_database.run(QStringLiteral("INSERT INTO todo_assigners VALUES (7, 2, 0), (7, 1, 1)")));
        std::optional<Database::Rows> rows = m_database.run(TodoRows::rowColumns);
        QVERIFY(rows && rows->next());
        JsonWriter written;
        TodoRows::writeListRow(written, *rows);
        QCOMPARE(written.bytes(), JsonWriter::of(TodoRows::listRow(*rows)));
    }
};

VELMORA_TEST_GUILESS_MAIN(TestDemoTodoRows)
#include "tst_DemoTodoRows.moc"
