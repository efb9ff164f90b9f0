// The journal's records as the server sends them: acronym keys that snake case never fills, the
// entry text under "description", optional lists and counts, tags that are never equal, the null
// placeholder, all-or-nothing pages and linked to-do lists, and the days an entry and a linked to-do
// show in time zones west and east of UTC.

#include "TestMain.h"

#include "base/LocalizationManager.h"
#include "journal/JSONNull.h"
#include "journal/JournalRecords.h"
#include "journal/JournalRules.h"
#include "kit/JSONCoding.h"

#include <QSet>
#include <QtTest>

#include <ctime>

namespace recordsHelpers {

template <class T> Result<T, AnyError> decodeSnake(const QByteArray &json)
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    return decoder.decode<T>(json);
}

// Sets the process's time zone for the duration of a test.
class TimeZone {
public:
    explicit TimeZone(const char *zone) : m_before(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~TimeZone()
    {
        if (m_before.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_before);
        tzset();
    }

private:
    QByteArray m_before;
};

} // namespace recordsHelpers

using namespace recordsHelpers;

class tst_JournalRecords : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { LocalizationManager::shared().setLanguage(SelectedLanguage::english); }

    void entryKeys_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("userIdFilled");
        QTest::addColumn<bool>("textFilled");
        QTest::addColumn<bool>("hasTags");
        QTest::addColumn<bool>("hasCount");
        const QByteArray head = R"({"id": 7, "updated_at": "2026-03-05T09:30:00.000Z")";
        QTest::newRow("snake user_id leaves userID empty")
            << QByteArray(head + R"(, "user_id": 4, "description": "<p>x</p>"})") << false << true << false
            << false;
        QTest::newRow("userID as spelled fills it")
            << QByteArray(head + R"(, "userID": 4})") << true << false << false << false;
        QTest::newRow("textDescription is no key")
            << QByteArray(head + R"(, "textDescription": "<p>x</p>"})") << false << false << false << false;
        QTest::newRow("tags null, todo null")
            << QByteArray(head + R"(, "tags": null, "todo": null})") << false << false << false << false;
        QTest::newRow("empty tags, a count")
            << QByteArray(head + R"(, "tags": [], "todo": {"total": 5, "completed": 2}})") << false << false
            << true << true;
    }
    void entryKeys()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, userIdFilled);
        QFETCH(bool, textFilled);
        QFETCH(bool, hasTags);
        QFETCH(bool, hasCount);
        const Result<JournalData, AnyError> entry = decodeSnake<JournalData>(json);
        QVERIFY2(entry.isSuccess(), qPrintable(entry.isSuccess() ? QString() : entry.error().description()));
        QCOMPARE(entry.value().id, 7);
        QCOMPARE(entry.value().userID.has_value(), userIdFilled);
        QCOMPARE(entry.value().textDescription.has_value(), textFilled);
        QCOMPARE(entry.value().tags.has_value(), hasTags);
        QCOMPARE(entry.value().todo.has_value(), hasCount);
    }

    void tagKeysAndIdentity()
    {
        const QByteArray json = R"({"type": "course", "type_id": 102, "type_name": "Handling complaints"})";
        const Result<JournalTag, AnyError> first = decodeSnake<JournalTag>(json);
        const Result<JournalTag, AnyError> second = decodeSnake<JournalTag>(json);
        QVERIFY(first.isSuccess() && second.isSuccess());
        QVERIFY(!first.value().typeID.has_value());
        QCOMPARE(first.value().typeName, QStringLiteral("Handling complaints"));
        QVERIFY(first.value().id != second.value().id);
        QVERIFY(!(first.value() == second.value()));
        QVERIFY(first.value() == first.value());
        QSet<JournalTag> set{first.value(), second.value()};
        QCOMPARE(set.size(), 2);
        const Result<JournalTag, AnyError> spelled = decodeSnake<JournalTag>(R"({"typeID": 102})");
        QCOMPARE(spelled.value().typeID, 102);
        // The local id goes out, upper case, with the server's fields.
        const QByteArray encoded = JSONEncoder().encode(first.value()).value();
        QVERIFY(encoded.contains(first.value().id.toString(QUuid::WithoutBraces).toUpper().toLatin1()));
        QVERIFY(encoded.contains("\"typeName\""));
    }

    void pageFailsWhole_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("no total") << QByteArray(R"({"data": [{"id": 1, "updated_at": "x"}]})") << true;
        QTest::newRow("no data") << QByteArray(R"({"total": 3})") << false;
        QTest::newRow("null data") << QByteArray(R"({"data": null})") << false;
        QTest::newRow("entry without id") << QByteArray(R"({"data": [{"updated_at": "x"}]})") << false;
        QTest::newRow("entry without updatedAt") << QByteArray(R"({"data": [{"id": 1}]})") << false;
        QTest::newRow("author without image")
            << QByteArray(R"({"data": [{"id": 1, "updated_at": "x", "created_user": {"name": "A"}}]})")
            << false;
        QTest::newRow("count without completed")
            << QByteArray(R"({"data": [{"id": 1, "updated_at": "x", "todo": {"total": 1}}]})") << false;
        QTest::newRow("can without add") << QByteArray(R"({"data": [], "can": {}})") << false;
        QTest::newRow("id as text") << QByteArray(R"({"data": [{"id": "1", "updated_at": "x"}]})") << false;
    }
    void pageFailsWhole()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, decodes);
        const Result<JournalResult, AnyError> page = decodeSnake<JournalResult>(json);
        QCOMPARE(page.isSuccess(), decodes);
        if (decodes)
            QVERIFY(!page.value().total.has_value());
    }

    void placeholder_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("null") << QByteArray("null") << true;
        QTest::newRow("zero") << QByteArray("0") << false;
        QTest::newRow("empty text") << QByteArray("\"\"") << false;
        QTest::newRow("false") << QByteArray("false") << false;
    }
    void placeholder()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, decodes);
        JSONDecoder decoder;
        const Result<JSONNull, AnyError> value = decoder.decode<JSONNull>(json);
        QCOMPARE(value.isSuccess(), decodes);
        if (!decodes)
            QVERIFY(value.error().description().contains(QStringLiteral("Wrong type for JSONNull")));
        QCOMPARE(JSONEncoder().encode(JSONNull{}).value(), QByteArray("null"));
        QVERIFY(JSONNull{} == JSONNull{});
        QCOMPARE(qHash(JSONNull{}), size_t(0));
    }

    void linkedTodo_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("course row")
            << QByteArray(R"([{"id": 7, "type": "todo_course", "type_id": 12, "course_progress": 40}])")
            << true;
        QTest::newRow("null type") << QByteArray(R"([{"id": 7, "type": null}])") << true;
        QTest::newRow("missing type") << QByteArray(R"([{"id": 7}])") << true;
        QTest::newRow("event kind fails the list")
            << QByteArray(R"([{"id": 7, "type": "todo_course"}, {"id": 8, "type": "todo_event"}])") << false;
        QTest::newRow("priority as text") << QByteArray(R"([{"id": 7, "priority": "2"}])") << false;
        QTest::newRow("empty list") << QByteArray("[]") << true;
    }
    void linkedTodo()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, decodes);
        const Result<QList<JournalTodoData>, AnyError> rows = decodeSnake<QList<JournalTodoData>>(json);
        QCOMPARE(rows.isSuccess(), decodes);
        if (!decodes || rows.value().isEmpty())
            return;
        const JournalTodoData &row = rows.value().constFirst();
        QCOMPARE(row.id, 7);
        if (QByteArray(QTest::currentDataTag()) == "course row") {
            QCOMPARE(row.type, JournalToDoTypes::course);
            QCOMPARE(row.typeId, 12);
            QCOMPARE(row.courseProgress, 40);
            QVERIFY(!row.dueDate && !row.priority && !row.title && !row.isCompleted && !row.isMandatory);
        } else {
            QVERIFY(!row.type.has_value());
        }
    }

    void dueDateKeys()
    {
        for (const QByteArray &json :
             {QByteArray(R"({"due_date": "2024-03-05"})"), QByteArray(R"({"dueDate": "2024-03-05"})")}) {
            const Result<JournalTodoData, AnyError> row = decodeSnake<JournalTodoData>(json);
            QVERIFY(row.isSuccess());
            QCOMPARE(row.value().dueDate, QStringLiteral("2024-03-05"));
        }
        const Result<JournalTodoData, AnyError> high = decodeSnake<JournalTodoData>(R"({"priority": 2})");
        QCOMPARE(JournalTodoRow::ringColor(high.value().priority), QStringLiteral("priorityHigh"));
        QCOMPARE(journalToDoTypeText(JournalToDoTypes::course), QStringLiteral("todo_course"));
        QVERIFY(decodeSnake<JournalTodoData>(R"({"type": ""})").isFailure());
        QVERIFY(decodeSnake<JournalTodoData>(R"({"type": "todo_snippet"})").isFailure());
    }

    // The entry's day is its UTC time in the device's zone; a linked to-do's due date is a calendar
    // day, the same in every zone.
    void daysInTimeZones_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("entryDay");
        QTest::addColumn<QString>("dueDay");
        QTest::newRow("UTC") << QByteArray("UTC0") << "05 Mar 2024"
                             << "05 Mar 2024";
        QTest::newRow("UTC-8") << QByteArray("PST8") << "05 Mar 2024"
                               << "05 Mar 2024";
        QTest::newRow("UTC+13") << QByteArray("NZDT-13") << "06 Mar 2024"
                                << "05 Mar 2024";
    }
    void daysInTimeZones()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, entryDay);
        QFETCH(QString, dueDay);
        const TimeZone inZone(zone.constData());
        JournalData entry;
        entry.updatedAt = QStringLiteral("2024-03-05T23:30:00.000Z");
        // 23:30 UTC is the next day from one hour east on.
        QCOMPARE(entry.updatedAtDate(), entryDay);
        JournalTodoData linked;
        linked.dueDate = QStringLiteral("2024-03-05");
        QCOMPARE(JournalTodoRow::dueDate(linked), dueDay);
        // Only the day form counts as a due date.
        linked.dueDate = QStringLiteral("2024-03-05T00:00:00.000Z");
        QCOMPARE(JournalTodoRow::dueDate(linked), QString());
        entry.updatedAt = QStringLiteral("yesterday");
        QCOMPARE(entry.updatedAtDate(), QString());
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_JournalRecords)
#include "tst_JournalRecords.moc"
