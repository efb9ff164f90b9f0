// The to-do records as the server sends them: all-or-nothing decoding, the kinds from exact text, the
// value codecs of the details, the mark-as-done reply, the knowledge areas, the course to-do records
// and queries, and the display texts.

#include "../course/RecordFixture.h"
#include "TestMain.h"
#include "todo/MarkAsDoneData.h"
#include "todo/MyToDoTypeSelecter.h"
#include "todo/ReopenRecords.h"
#include "todo/TodoAddCourseQuery.h"
#include "todo/TodoAssignCourseQuery.h"
#include "todo/TodoCourseQuery.h"
#include "todo/TodoCourses.h"
#include "todo/TodoData.h"
#include "todo/TodoDetailsData.h"
#include "todo/TodoKnowledgeAreaTag.h"
#include "todo/TodoTexts.h"

#include "base/LocalizationManager.h"
#include "browse/Categorizable.h"

#include <QSet>
#include <QtTest>

#include <TestPaths.h>
#include <time.h>

using namespace RecordFixture;

namespace {

QByteArray fixture(const char *name)
{
    return read(VELMORA_TEST_DATA("/") + QLatin1String(name));
}

const DecodingError *decodingError(const AnyError &error)
{
    return error.as<DecodingError>();
}

QJsonObject encodedObject(const Encodable &value)
{
    return jsonObject(value, JSONEncoder()).value().toObject();
}

void useTimeZone(const QByteArray &zone)
{
    qputenv("TZ", zone);
    tzset();
}

static_assert(Categorizable<MyToDoTypeSelecter>);

} // namespace

Q_DECLARE_METATYPE(DecodingError::Kind)

class tst_TodoReplyRecords : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { useTimeZone("UTC"); }

    void listPageDecodesAsSent()
    {
        const auto decoded = decodeBothWays<TodoResult>(fixture("todo_page.json"));
        QVERIFY(decoded.isSuccess());
        const TodoResult &page = decoded.value();
        QCOMPARE(page.data->size(), 2);
        QCOMPARE(page.currentPage, std::optional<qint64>(2));
        QCOMPARE(page.perPage, std::optional<qint64>(10));
        QCOMPARE(page.total, std::optional<qint64>(12));
        // Snake-case paging keys never reach the fields named with "URL".
        QVERIFY(!page.nextPageURL && !page.prevPageURL);
        QVERIFY(!page.overdue && !page.upcoming && !page.completed);

        const TodoData &first = page.data->at(0);
        QCOMPARE(first.id, std::optional<qint64>(41));
        QCOMPARE(first.type, ToDoTypes::activity);
        QCOMPARE(first.dueDate, std::optional<QString>(QStringLiteral("2024-05-01")));
        QCOMPARE(first.priority, std::optional<qint64>(2));
        QCOMPARE(first.assignedUserId, std::optional<qint64>(2));
        QCOMPARE(first.isMandatory, std::optional<bool>(true));
        QCOMPARE(first.learningPathName, std::optional<QString>(QStringLiteral("Onboarding")));
        QCOMPARE(first.learningActivityId, std::optional<qint64>(12));
        QVERIFY(!first.courseId);

        // Only "type" given: every other field absent.
        TodoData onlyKind;
        onlyKind.type = ToDoTypes::event;
        onlyKind.eventId = 9;
        QCOMPARE(page.data->at(1), onlyKind);

        // A key spelt exactly as the field fills it.
        const auto exact = decodeBothWays<TodoResult>("{\"nextPageURL\": \"https://x.example/p2\"}");
        QCOMPARE(exact.value().nextPageURL, std::optional<QString>(QStringLiteral("https://x.example/p2")));
        const auto empty = decodeBothWays<TodoResult>("{}");
        QVERIFY(empty.isSuccess());
        QCOMPARE(empty.value(), TodoResult{});
    }

    void oneFaultyToDoFailsTheWholePage_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("decodes");

        QTest::newRow("kind outside the wire values")
            << "data/1/type" << QByteArray(R"("todo_webinar")") << false;
        QTest::newRow("kind missing") << "data/1/type" << absent << false;
        QTest::newRow("kind null") << "data/1/type" << QByteArray("null") << false;
        QTest::newRow("kind in other letter case")
            << "data/1/type" << QByteArray(R"("Todo_Course")") << false;
        QTest::newRow("kind with a leading blank")
            << "data/1/type" << QByteArray(R"(" todo_course")") << false;
        QTest::newRow("tab raw value as kind") << "data/1/type" << QByteArray(R"("assignement")") << false;
        QTest::newRow("kind as a number") << "data/1/type" << QByteArray("4") << false;
        QTest::newRow("all as kind") << "data/1/type" << QByteArray(R"("all")") << true;
        QTest::newRow("flag as the number 1") << "data/0/is_mandatory" << QByteArray("1") << false;
        QTest::newRow("id as text") << "data/0/id" << QByteArray(R"("41")") << false;
        QTest::newRow("priority null") << "data/0/priority" << QByteArray("null") << true;
        QTest::newRow("overdue data not a list")
            << "overdue" << QByteArray(R"({"count": 1, "data": {}})") << false;
        QTest::newRow("overdue with a bad row")
            << "overdue" << QByteArray(R"({"count": 1, "data": [{}]})") << false;
        QTest::newRow("upcoming with a good row")
            << "upcoming" << QByteArray(R"([{"type": "todo_snippet"}])") << true;
        QTest::newRow("unknown key") << "extra_key" << QByteArray("[1, 2]") << true;
    }

    void oneFaultyToDoFailsTheWholePage()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, value);
        QFETCH(bool, decodes);
        const auto decoded = decodeBothWays<TodoResult>(withChange(fixture("todo_page.json"), path, value));
        QCOMPARE(decoded.isSuccess(), decodes);
        if (!decodes)
            QVERIFY(decodingError(decoded.error()));
    }

    void kindsAndTabs()
    {
        const QList<QPair<ToDoTypes, QString>> wire{
            {ToDoTypes::all, "all"},
            {ToDoTypes::activity, "todo_learning_activity"},
            {ToDoTypes::course, "todo_course"},
            {ToDoTypes::snippet, "todo_snippet"},
            {ToDoTypes::event, "todo_event"},
            {ToDoTypes::session, "structure_secondary_session"},
            {ToDoTypes::assignement, "structure_secondary_assignment"}};
        for (const auto &[kind, text] : wire) {
            QCOMPARE(jsonRawValue(kind), text);
            QCOMPARE(toDoTypeFromWire(text), std::optional<ToDoTypes>(kind));
            // The filter text is the wire value, except for all.
            QCOMPARE(typeText(kind), kind == ToDoTypes::all ? QString() : text);
        }
        QCOMPARE(placeHolderString(ToDoTypes::all), QStringLiteral("todos"));
        QCOMPARE(placeHolderString(ToDoTypes::assignement), QStringLiteral("assignment"));
        QVERIFY(!toDoTypeFromWire(QStringLiteral("course")));

        const QList<MyToDoTypeSelecter> tabs = allCases(MyToDoTypeSelecter::all);
        QCOMPARE(tabs.size(), 7);
        QCOMPARE(tabs.constFirst(), MyToDoTypeSelecter::all);
        QCOMPARE(tabs.constLast(), MyToDoTypeSelecter::assignement);
        for (const MyToDoTypeSelecter tab : tabs) {
            // Each tab lists the kind of its own name.
            QCOMPARE(toDoType(tab), wire.at(tabs.indexOf(tab)).first);
            QCOMPARE(myToDoTypeFromRaw(id(tab)), std::optional<MyToDoTypeSelecter>(tab));
            // The raw value is the title's catalogue key.
            QCOMPARE(title(tab), localized(id(tab)));
            QVERIFY(!shouldShow(tab));
        }
        QCOMPARE(title(MyToDoTypeSelecter::assignement), QStringLiteral("Assignment"));
        QVERIFY(!myToDoTypeFromRaw(QStringLiteral("assignment")));
        QCOMPARE(jsonEnumValue<JournalToDoTypes>(u"todo_course"), std::optional(JournalToDoTypes::course));
        QVERIFY(!jsonEnumValue<JournalToDoTypes>(u"todo_event"));
    }

    void toDoIdentityEqualityAndHashing()
    {
        const TodoData first = decodeBothWays<TodoResult>(fixture("todo_page.json")).value().data->at(0);
        TodoData other = first;
        other.description = QStringLiteral("Something else");
        // The same identity, yet different records.
        QCOMPARE(other.id, first.id);
        QVERIFY(other != first);
        TodoData same = first;
        QCOMPARE(same, first);
        QCOMPARE(qHash(same), qHash(first));
        QSet<TodoData> set{first, same, other};
        QCOMPARE(set.size(), 2);
        // The kind takes part too.
        TodoData otherKind = first;
        otherKind.type = ToDoTypes::course;
        QVERIFY(otherKind != first);
    }

    void displayTextsShowTheDaySent_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("UTC") << QByteArray("UTC");
        QTest::newRow("west of UTC") << QByteArray("America/Los_Angeles");
        QTest::newRow("east of UTC") << QByteArray("Asia/Kolkata");
    }

    void displayTextsShowTheDaySent()
    {
        QFETCH(QByteArray, zone);
        useTimeZone(zone);
        TodoData todo;
        todo.dueDate = QStringLiteral("2024-05-01");
        todo.startTime = QStringLiteral("14:05:00");
        todo.endTime = QStringLiteral("2:05 PM");
        QCOMPARE(TodoTexts::formattedDate(todo), QStringLiteral("01 May 2024"));
        QCOMPARE(TodoTexts::todoStartTimeUpdated(todo), QStringLiteral("02:05 PM"));
        // A time in the twelve-hour form is not the pattern.
        QCOMPARE(TodoTexts::todoEndTimeUpdated(todo), QString());
        todo.dueDate = QStringLiteral("01/05/2024");
        QCOMPARE(TodoTexts::formattedDate(todo), QString());
        QCOMPARE(TodoTexts::formattedDate(TodoData{}), QString());

        ReopenInfo info;
        QCOMPARE(TodoTexts::formattedReopenedOn(info), QStringLiteral("N/A"));
        info.reopenedOn = QStringLiteral("2024-03-10");
        QCOMPARE(TodoTexts::formattedReopenedOn(info), QStringLiteral("10 Mar 2024"));
        info.reopenedOn = QStringLiteral("10/03/2024");
        QCOMPARE(TodoTexts::formattedReopenedOn(info), QStringLiteral("10/03/2024"));

        MarkAsDoneData done;
        done.completedOn = QStringLiteral("2024-05-03");
        QCOMPARE(TodoTexts::completedOnDate(done), QStringLiteral("03 May 2024"));
        done.completedOn = QStringLiteral("2024-05-03T10:00:00Z");
        QCOMPARE(TodoTexts::completedOnDate(done), QString());
        QCOMPARE(TodoTexts::completedOnDate(MarkAsDoneData{}), QString());

        const TodoDetailsData details = decodeBothWays<TodoDetailsData>(fixture("todo_details.json")).value();
        QCOMPARE(TodoTexts::updatedDueDate(details), QStringLiteral("01 May 2024"));
        QCOMPARE(TodoTexts::completedOnDate(details), QStringLiteral("03 May 2024"));
        QCOMPARE(TodoTexts::updatedDueDate(TodoDetailsData{}), QString());
        QCOMPARE(TodoTexts::updatedDueDate(ActivityReopenData{}), QString());
    }

    void detailsDecodeAsSent()
    {
        const auto decoded = decodeBothWays<TodoDetailsData>(fixture("todo_details.json"));
        QVERIFY(decoded.isSuccess());
        const TodoDetailsData &details = decoded.value();
        QCOMPARE(details.id, std::optional<qint64>(41));
        QCOMPARE(details.type, std::optional<QString>(QStringLiteral("todo_learning_activity")));
        // "user_id" converts to "userId", which is not the field's name.
        QVERIFY(!details.userID);
        QCOMPARE(details.assignedBy->values, QStringList({"Ravi Menon", "Lucía Ortega"}));
        QCOMPARE(details.priority, std::optional(ToDoPriority::one));
        QCOMPARE(details.knowledgeArea->size(), 2);
        QCOMPARE(details.knowledgeArea->at(0).pivot.knowledgeAreaId, std::optional<qint64>(3));
        QCOMPARE(details.knowledgeArea->at(1).pivot, learningId{});
        QCOMPARE(details.learningPathPrerequisite->at(0).learningPathName,
                 std::optional<QString>(QStringLiteral("Onboarding")));
        QCOMPARE(details.learningPath->certificate->name,
                 std::optional<QString>(QStringLiteral("Onboarded")));
        QCOMPARE(details.reopenInfo->reopenedBy, std::optional<QString>(QStringLiteral("Ravi Menon")));
        QVERIFY(details.can->reopen && *details.can->reopen);
        QVERIFY((**details.can->reopen).isManyTodoError());
        QVERIFY(!(**details.can->reopen).isTrue());

        const auto exact = decodeBothWays<TodoDetailsData>(R"({"userID": 5})");
        QCOMPARE(exact.value().userID, std::optional<qint64>(5));
        const auto onlyId = decodeBothWays<TodoDetailsData>(R"({"id": 3})");
        TodoDetailsData expected;
        expected.id = 3;
        QCOMPARE(onlyId.value(), expected);

        QVERIFY(!decodeBothWays<TodoDetaislModel>(R"({"result": null})").value().result);
        QVERIFY(!decodeBothWays<TodoDetaislModel>("{}").value().result);
        QCOMPARE(decodeBothWays<TodoDetaislModel>(R"({"result": {"id": 3}})").value().result, expected);
    }

    void detailsValueCodecs_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<DecodingError::Kind>("kind");

        const auto ok = DecodingError::Kind::typeMismatch; // not read when the record decodes
        QTest::newRow("priority 0") << "priority" << QByteArray("0") << true << ok;
        QTest::newRow("priority 2") << "priority" << QByteArray("2") << true << ok;
        QTest::newRow("priority 3") << "priority" << QByteArray("3") << false
                                    << DecodingError::Kind::dataCorrupted;
        QTest::newRow("priority -1") << "priority" << QByteArray("-1") << false
                                     << DecodingError::Kind::dataCorrupted;
        QTest::newRow("priority as text")
            << "priority" << QByteArray(R"("1")") << false << DecodingError::Kind::typeMismatch;
        QTest::newRow("priority null") << "priority" << QByteArray("null") << true << ok;
        QTest::newRow("reopen true") << "can/reopen" << QByteArray("true") << true << ok;
        QTest::newRow("reopen 1") << "can/reopen" << QByteArray("1") << false
                                  << DecodingError::Kind::typeMismatch;
        QTest::newRow("reopen an object")
            << "can/reopen" << QByteArray("{}") << false << DecodingError::Kind::typeMismatch;
        QTest::newRow("reopen null") << "can/reopen" << QByteArray("null") << true << ok;
        QTest::newRow("can without reopen") << "can" << QByteArray("{}") << true << ok;
        QTest::newRow("knowledge area without pivot")
            << "knowledge_area/1/pivot" << absent << false << DecodingError::Kind::keyNotFound;
        QTest::newRow("knowledge area without name")
            << "knowledge_area/0/name" << absent << false << DecodingError::Kind::keyNotFound;
        QTest::newRow("knowledge area with a null id")
            << "knowledge_area/0/id" << QByteArray("null") << false << DecodingError::Kind::valueNotFound;
        QTest::newRow("a material the decoder rejects")
            << "materials" << QByteArray(R"([{"type": "hologram"}])") << false
            << DecodingError::Kind::dataCorrupted;
        QTest::newRow("assigned by a number") << "assigned_by" << QByteArray("7") << true << ok;
        QTest::newRow("assigned by an object") << "assigned_by" << QByteArray("{}") << true << ok;
        QTest::newRow("assigned by a list with a number")
            << "assigned_by" << QByteArray(R"(["a", 1])") << true << ok;
        QTest::newRow("reopened on a number") << "reopen_info/reopened_on" << QByteArray("20240310") << false
                                              << DecodingError::Kind::typeMismatch;
        QTest::newRow("completed as text")
            << "is_completed" << QByteArray(R"("true")") << false << DecodingError::Kind::typeMismatch;
    }

    void detailsValueCodecs()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, value);
        QFETCH(bool, decodes);
        QFETCH(DecodingError::Kind, kind);
        const auto decoded =
            decodeBothWays<TodoDetailsData>(withChange(fixture("todo_details.json"), path, value));
        QCOMPARE(decoded.isSuccess(), decodes);
        if (!decodes) {
            const DecodingError *error = decodingError(decoded.error());
            QVERIFY(error);
            QCOMPARE(error->kind(), kind);
            if (path == QLatin1String("can/reopen"))
                QCOMPARE(error->debugDescription(), QStringLiteral("Expected Bool or String"));
        }
    }

    void reopenFlagAndStringOrArray()
    {
        const auto flag = [](const QByteArray &json) {
            return decodeBothWays<ActivityCan>("{\"reopen\": " + json + "}").value().reopen.value().value();
        };
        QVERIFY(flag("true").isTrue());
        QVERIFY(!flag("true").isManyTodoError());
        QVERIFY(!flag("false").isTrue() && !flag("false").isManyTodoError());
        QVERIFY(flag(R"("ERR_MANY_TODO")").isManyTodoError());
        QVERIFY(!flag(R"("err_many_todo")").isManyTodoError() && !flag(R"("err_many_todo")").isTrue());

        // Encoding: the outer absent state is left out, the inner one written as null.
        QCOMPARE(encodedObject(Encodable::of(ActivityCan{})), QJsonObject());
        QCOMPARE(encodedObject(Encodable::of(ActivityCan{std::optional<ReopenFlag>()})),
                 QJsonObject({{"reopen", QJsonValue::Null}}));
        QCOMPARE(encodedObject(Encodable::of(ActivityCan{ReopenFlag::error("ERR_MANY_TODO")})),
                 QJsonObject({{"reopen", "ERR_MANY_TODO"}}));

        const StringOrArray one{{"x"}};
        const StringOrArray two{{"x", "y"}};
        QVERIFY(one == QStringLiteral("x") && QStringLiteral("x") == one);
        QVERIFY(!(two == QStringLiteral("x")) && !(QStringLiteral("y") == two));
        QVERIFY(!(StringOrArray{} == QString()));
        QCOMPARE(JSONEncoder().encode(one).value(), QByteArray(R"("x")"));
        QCOMPARE(JSONEncoder().encode(StringOrArray{}).value(), QByteArray("[]"));
        QCOMPARE(JSONEncoder().encode(two).value(), QByteArray(R"(["x","y"])"));

        QCOMPARE(priorityKey(ToDoPriority::zero), QStringLiteral("Low"));
        QCOMPARE(priorityKey(ToDoPriority::two), QStringLiteral("High"));
        QCOMPARE(priorityColors(ToDoPriority::one), QStringLiteral("priorityMedium"));
        QVERIFY(!toDoPriority(3));

        // An empty reopen payload: every field absent.
        QCOMPARE(decodeBothWays<ActivityReopenData>("{}").value(), ActivityReopenData{});
        const ActivityReopenData &sample = ActivityReopenData::sample();
        QCOMPARE(sample.isCompleted, std::optional(false));
        QCOMPARE(sample.isReopened, std::optional(false));
        QCOMPARE(sample.dueDate, std::optional(QString()));
        QCOMPARE(sample.reopenInfo, std::optional(ReopenInfo{QString(), QString(), QString()}));

        // The empty reply record takes anything.
        QVERIFY(decodeBothWays<MarkAsDoneResponse>(R"({"a": [1]})").isSuccess());
        QVERIFY(replyDecoder().decode<MarkAsDoneResponse>(QByteArray("12")).isSuccess());
    }

    void markAsDoneReply_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<bool>("hasCertificate");

        QTest::newRow("as sent") << QString() << QByteArray() << true << true;
        QTest::newRow("certificate null") << "certificate" << QByteArray("null") << true << false;
        QTest::newRow("certificate without earned on") << "certificate/earned_on" << absent << false << false;
        QTest::newRow("certificate id as text")
            << "certificate/certificate_id" << QByteArray(R"("1")") << false << false;
        QTest::newRow("certificate url null")
            << "certificate/certificate_url" << QByteArray("null") << false << false;
    }

    void markAsDoneReply()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, value);
        QFETCH(bool, decodes);
        QFETCH(bool, hasCertificate);
        const auto decoded =
            decodeBothWays<MarkAsDoneData>(withChange(fixture("mark_as_done.json"), path, value));
        QCOMPARE(decoded.isSuccess(), decodes);
        if (!decodes)
            return;
        QCOMPARE(decoded.value().certificate.has_value(), hasCertificate);
        QCOMPARE(decoded.value().completedOn, std::optional<QString>(QStringLiteral("2024-05-03")));
        if (hasCertificate) {
            QCOMPARE(decoded.value().certificate->certificateId, 1);
            QCOMPARE(decoded.value().certificate->earnedOn, QStringLiteral("2024-05-03"));
        }
        MarkAsDoneData onlyId;
        onlyId.id = 5;
        QCOMPARE(encodedObject(Encodable::of(onlyId)), QJsonObject({{"id", 5}}));
    }

    void knowledgeAreaTags()
    {
        const auto tags = decodeBothWays<QList<TodoKnowledgeAreaTag>>(R"([{"id": 1, "name": "Safety"}])");
        QCOMPARE(tags.value(), QList<TodoKnowledgeAreaTag>({{1, "Safety"}}));
        QVERIFY(!decodeBothWays<QList<TodoKnowledgeAreaTag>>(R"([{"id": 1, "name": "A"}, {"id": 2}])")
                     .isSuccess());
        QVERIFY(!decodeBothWays<TodoKnowledgeAreaTag>(R"({"id": 1, "name": null})").isSuccess());
        QVERIFY(!decodeBothWays<TodoKnowledgeAreaTag>(R"({"id": "1", "name": "A"})").isSuccess());
        QVERIFY(!decodeBothWays<TodoKnowledgeArea>(R"({"success": true, "result": []})").isSuccess());
        QVERIFY(decodeBothWays<TodoKnowledgeArea>(R"({"success": true, "message": "", "result": []})")
                    .isSuccess());

        const QSet<TodoKnowledgeAreaTag> set{{1, "Safety"}, {1, "safety"}, {1, "Safety"}};
        QCOMPARE(set.size(), 2);
        QCOMPARE(TodoKnowledgeAreaTag::sample(), TodoKnowledgeAreaTag({0, QString()}));
    }

    void courseToDoRecordsAndQueries()
    {
        const auto picker =
            decodeBothWays<QList<TodoCourses>>(R"([{"id": 3, "name": "Forklift", "access_right": "open"}])");
        QCOMPARE(picker.value().at(0).accessRight, std::optional<QString>(QStringLiteral("open")));
        QVERIFY(!picker.value().at(0).imageUrl);
        QVERIFY(!decodeBothWays<QList<TodoCourses>>(R"([{"id": 3}, {"name": "No id"}])").isSuccess());

        const QByteArray typed = R"({"id": 1, "name": "A", "image": "a.png", "access_right": "%1",
                                     "imageURL": "u", "imageURLSmall": "s"})";
        QVERIFY(
            decodeBothWays<TodoAddCourseResult>(QByteArray(typed).replace("%1", "restricted")).isSuccess());
        QVERIFY(decodeBothWays<TodoAddCourseResult>(QByteArray(typed).replace("%1", "accessRightOpen"))
                    .isSuccess());
        QVERIFY(!decodeBothWays<TodoAddCourseResult>(QByteArray(typed).replace("%1", "open")).isSuccess());
        // Snake-case URL keys never reach the fields spelt with "URL".
        QVERIFY(!decodeBothWays<TodoAddCourseResult>(
                     R"({"id": 1, "name": "A", "image": "a", "access_right": "restricted",
                         "image_url": "u", "image_url_small": "s"})")
                     .isSuccess());
        QCOMPARE(jsonRawValue(TodoCourseAccessRight::accessRightOpen), QStringLiteral("accessRightOpen"));

        TodoAssignCourseQuery assign;
        assign.course_id = 12;
        assign.due_date = QStringLiteral("2024-06-01");
        assign.is_mandatory = true;
        assign.type = QStringLiteral("todo_course");
        assign.assign_to = QList<qint64>{3, 7};
        const QJsonObject written = encodedObject(Encodable::of(assign));
        QCOMPARE(written.keys(), QStringList({"assign_to", "course_id", "due_date", "is_mandatory", "type"}));
        QCOMPARE(written.value("assign_to").toArray(), QJsonArray({3, 7}));
        QCOMPARE(encodedObject(Encodable::of(TodoAssignCourseQuery{})), QJsonObject());
        QCOMPARE(encodedObject(Encodable::of(TodoAddCourseQuery{})), QJsonObject());
        QVERIFY(!decodeBothWays<TodoCourseModel>(R"({"success": true, "result": []})").isSuccess());
        QCOMPARE(decodeBothWays<TodoCoursesResult>(R"({"result": null})").value(), TodoCoursesResult{});
        QCOMPARE(encodedObject(Encodable::of(TodoCourseQuery{QString()})), QJsonObject({{"search", ""}}));
        QCOMPARE(encodedObject(Encodable::of(TodoCourseQuery{})), QJsonObject());

        QVERIFY(!decodeBothWays<DeleteModel>(R"({"success": true})").isSuccess());
        QCOMPARE(decodeBothWays<DeleteModel>(R"({"success": "yes", "data": null})").value(),
                 DeleteModel({QStringLiteral("yes"), std::nullopt}));
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_TodoReplyRecords)
#include "tst_TodoReplyRecords.moc"
