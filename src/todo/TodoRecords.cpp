#include "base/LocalizationManager.h"
#include "todo/MarkAsDoneData.h"
#include "todo/MyToDoTypeSelecter.h"
#include "todo/PriorityLevel.h"
#include "todo/ReopenRecords.h"
#include "todo/TodoCourses.h"
#include "todo/TodoData.h"
#include "todo/TodoDetailsData.h"
#include "todo/TodoKnowledgeAreaTag.h"

#include <QHashFunctions>

namespace {

size_t hashOptional(size_t seed, const auto &value)
{
    seed = qHashMulti(seed, value.has_value());
    return value ? qHashMulti(seed, *value) : seed;
}

[[noreturn]] void failTypeMismatch(const char *type, const QString &description, JSONDecodingContext &context)
{
    throw JSONCodingDetail::DecodingFailure{
        DecodingError::typeMismatch(QString::fromLatin1(type), {context.codingPath(), description, {}})};
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Kinds

QString typeText(ToDoTypes kind)
{
    return kind == ToDoTypes::all ? QString() : jsonRawValue(kind);
}

QString placeHolderString(ToDoTypes kind)
{
    switch (kind) {
    case ToDoTypes::all:
        return QStringLiteral("todos");
    case ToDoTypes::activity:
        return QStringLiteral("activitySearch");
    case ToDoTypes::course:
        return QStringLiteral("searchCourses");
    case ToDoTypes::snippet:
        return QStringLiteral("searchSnippets");
    case ToDoTypes::event:
        return QStringLiteral("searchEvents");
    case ToDoTypes::session:
        return QStringLiteral("sessionSearch");
    case ToDoTypes::assignement:
        return QStringLiteral("assignment");
    }
    return QString();
}

std::optional<ToDoTypes> toDoTypeFromWire(const QString &wireValue)
{
    return jsonEnumValue<ToDoTypes>(wireValue);
}

QString title(MyToDoTypeSelecter tab)
{
    return localized(jsonRawValue(tab));
}

QString id(MyToDoTypeSelecter tab)
{
    return jsonRawValue(tab);
}

QList<MyToDoTypeSelecter> allCases(MyToDoTypeSelecter)
{
    QList<MyToDoTypeSelecter> cases;
    for (const auto &entry : jsonRawValues(MyToDoTypeSelecter{}))
        cases.append(entry.value);
    return cases;
}

std::optional<MyToDoTypeSelecter> myToDoTypeFromRaw(const QString &rawValue)
{
    return jsonEnumValue<MyToDoTypeSelecter>(rawValue);
}

ToDoTypes toDoType(MyToDoTypeSelecter tab)
{
    switch (tab) {
    case MyToDoTypeSelecter::all:
        return ToDoTypes::all;
    case MyToDoTypeSelecter::activity:
        return ToDoTypes::activity;
    case MyToDoTypeSelecter::course:
        return ToDoTypes::course;
    case MyToDoTypeSelecter::snippet:
        return ToDoTypes::snippet;
    case MyToDoTypeSelecter::event:
        return ToDoTypes::event;
    case MyToDoTypeSelecter::session:
        return ToDoTypes::session;
    case MyToDoTypeSelecter::assignement:
        return ToDoTypes::assignement;
    }
    return ToDoTypes::all;
}

// ---------------------------------------------------------------------------------------------
// To-do record

size_t qHash(const TodoData &todo, size_t seed)
{
    seed = hashOptional(seed, todo.id);
    seed = qHashMulti(seed, jsonRawValue(todo.type));
    seed = hashOptional(seed, todo.dueDate);
    seed = hashOptional(seed, todo.priority);
    seed = hashOptional(seed, todo.assignedBy);
    seed = hashOptional(seed, todo.assignedUserId);
    seed = hashOptional(seed, todo.isAssignedByLoggedInUser);
    seed = hashOptional(seed, todo.isMandatory);
    seed = hashOptional(seed, todo.learningPathId);
    seed = hashOptional(seed, todo.learningPathName);
    seed = hashOptional(seed, todo.title);
    seed = hashOptional(seed, todo.typeId);
    seed = hashOptional(seed, todo.courseId);
    seed = hashOptional(seed, todo.lastVisitedStructureSecondaryId);
    seed = hashOptional(seed, todo.lastVisitedStructurePrimaryId);
    seed = hashOptional(seed, todo.isDeadlineMandatory);
    seed = hashOptional(seed, todo.courseProgress);
    seed = hashOptional(seed, todo.primaryId);
    seed = hashOptional(seed, todo.secondaryId);
    seed = hashOptional(seed, todo.description);
    seed = hashOptional(seed, todo.eventId);
    seed = hashOptional(seed, todo.startTime);
    seed = hashOptional(seed, todo.endTime);
    seed = hashOptional(seed, todo.learningActivityId);
    seed = hashOptional(seed, todo.snippetId);
    seed = hashOptional(seed, todo.courseType);
    return seed;
}

// ---------------------------------------------------------------------------------------------
// Reopen state

std::optional<bool> ReopenFlag::boolValue() const
{
    if (const bool *value = std::get_if<bool>(&m_value))
        return *value;
    return std::nullopt;
}

std::optional<QString> ReopenFlag::errorText() const
{
    if (const QString *code = std::get_if<QString>(&m_value))
        return *code;
    return std::nullopt;
}

bool ReopenFlag::isTrue() const
{
    return boolValue() == true;
}

bool ReopenFlag::isManyTodoError() const
{
    return errorText() == QStringLiteral("ERR_MANY_TODO");
}

void JSONCoding<ReopenFlag>::decode(const JSONValue &value, ReopenFlag &out, JSONDecodingContext &context)
{
    if (value.isBool())
        out = ReopenFlag::fromBool(value.toBool());
    else if (value.isString())
        out = ReopenFlag::error(value.toString());
    else
        failTypeMismatch("ReopenFlag", QStringLiteral("Expected Bool or String"), context);
}

JSONValue JSONCoding<ReopenFlag>::encode(const ReopenFlag &value, JSONEncodingContext &)
{
    if (const std::optional<bool> flag = value.boolValue())
        return *flag;
    return value.errorText().value_or(QString());
}

const ActivityReopenData &ActivityReopenData::sample()
{
    static const ActivityReopenData data{false, QString(), false, ReopenInfo{QString(), QString(), QString()},
                                         std::nullopt};
    return data;
}

// ---------------------------------------------------------------------------------------------
// Details

std::optional<ToDoPriority> toDoPriority(qint64 value)
{
    switch (value) {
    case 0:
        return ToDoPriority::zero;
    case 1:
        return ToDoPriority::one;
    case 2:
        return ToDoPriority::two;
    default:
        return std::nullopt;
    }
}

void JSONCoding<ToDoPriority>::decode(const JSONValue &value, ToDoPriority &out, JSONDecodingContext &context)
{
    qint64 number = 0;
    JSONCoding<qint64>::decode(value, number, context);
    const std::optional<ToDoPriority> priority = toDoPriority(number);
    if (!priority)
        context.failDataCorrupted(
            QStringLiteral("Cannot initialize ToDoPriority from invalid Int value %1").arg(number));
    out = *priority;
}

JSONValue JSONCoding<ToDoPriority>::encode(ToDoPriority value, JSONEncodingContext &)
{
    return qint64(value);
}

QString priorityKey(ToDoPriority priority)
{
    // The priority number is the level's id in the app's one table.
    for (PriorityLevel level : PriorityLevels::allCases)
        if (PriorityLevels::id(level) == int(priority))
            return PriorityLevels::rawValue(level);
    return QString();
}

QString priorities(ToDoPriority priority)
{
    return localized(priorityKey(priority));
}

QString priorityColors(ToDoPriority priority)
{
    switch (priority) {
    case ToDoPriority::zero:
        return QStringLiteral("priorityLow");
    case ToDoPriority::one:
        return QStringLiteral("priorityMedium");
    case ToDoPriority::two:
        return QStringLiteral("priorityHigh");
    }
    return QString();
}

void JSONCoding<StringOrArray>::decode(const JSONValue &value, StringOrArray &out, JSONDecodingContext &)
{
    out.values.clear();
    if (value.isString()) {
        out.values.append(value.toString());
        return;
    }
    if (!value.isArray())
        return;
    QStringList texts;
    for (const QJsonValue &element : value.toArray()) {
        // A list holding anything but texts is no list of texts: no values at all.
        if (!element.isString())
            return;
        texts.append(element.toString());
    }
    out.values = texts;
}

JSONValue JSONCoding<StringOrArray>::encode(const StringOrArray &value, JSONEncodingContext &)
{
    if (value.values.size() == 1)
        return value.values.constFirst();
    return QJsonArray::fromStringList(value.values);
}

size_t qHash(const learningPathTodoPrerequisite &prerequisite, size_t seed)
{
    seed = hashOptional(seed, prerequisite.learningPathId);
    return hashOptional(seed, prerequisite.learningPathName);
}

// ---------------------------------------------------------------------------------------------
// Knowledge areas

const TodoKnowledgeAreaTag &TodoKnowledgeAreaTag::sample()
{
    static const TodoKnowledgeAreaTag tag{0, QString()};
    return tag;
}

size_t qHash(const TodoKnowledgeAreaTag &tag, size_t seed)
{
    return qHashMulti(seed, tag.id, tag.name);
}

// The codings of the records named in their headers as compiled once, here.
VELMORA_JSON_CODING_DEFINED(TodoDetailsData)

std::optional<TodoDetailsData> TodoDetailsData::ofVariant(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<TodoDetailsData>())
        return value.value<TodoDetailsData>();
    return std::nullopt;
}

TodoDetailsData TodoDetailsData::addMenuPlaceholder()
{
    TodoDetailsData record;
    record.id = 0;
    record.userID = 0;
    record.snippetId = 0;
    record.courseId = 0;
    record.learningPathId = 0;
    record.itemId = 0;
    for (std::optional<QString> *text : {&record.type, &record.title, &record.description, &record.dueDate,
                                         &record.name, &record.completedOn})
        *text = QString();
    for (std::optional<bool> *flag :
         {&record.isMandatory, &record.isCompleted, &record.isDeadlineMandatory,
          &record.hasLearningPathPrerequisite, &record.isProofOfCompletionRequired,
          &record.isAssignedByLoggedInUser, &record.isReopened})
        *flag = false;
    record.priority = ToDoPriority::zero;
    record.knowledgeArea = QList<knowledgeAreaData>();
    record.learningPathPrerequisite = QList<learningPathTodoPrerequisite>();
    record.assignedBy = StringOrArray{{QStringLiteral("-")}};
    record.learningPath = ActivityLearningPathData{0, false, ActivityCertificate{0, QString()}, QString()};
    record.materials = QList<Material>{Material::sample()};
    record.reopenInfo = ReopenInfo{QString(), QString(), QString()};
    record.can = ActivityCan{std::optional<ReopenFlag>(ReopenFlag::fromBool(true))};
    return record;
}
VELMORA_JSON_CODING_DEFINED(TodoData)
VELMORA_JSON_CODING_DEFINED(TodoResult)
VELMORA_JSON_CODING_DEFINED(TodoCourses)
VELMORA_JSON_CODING_DEFINED(TodoKnowledgeAreaTag)

QString priorityRingColor(const std::optional<qint64> &priority)
{
    switch (priority.value_or(-1)) {
    case 2:
        return QStringLiteral("priorityHigh");
    case 1:
        return QStringLiteral("priorityMedium");
    case 0:
        return QStringLiteral("priorityLow");
    default:
        return QStringLiteral("neutrals100");
    }
}
