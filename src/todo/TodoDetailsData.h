#pragma once

#include "course/CourseDetail.h"
#include "course/Material.h"
#include "kit/JSONCoding.h"
#include "todo/ReopenRecords.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// A to-do's priority, read from 0, 1 or 2; any other integer fails as corrupted data.
enum class ToDoPriority { zero, one, two };

template <> struct JSONCoding<ToDoPriority> {
    static void decode(const JSONValue &value, ToDoPriority &out, JSONDecodingContext &context);
    static JSONValue encode(ToDoPriority value, JSONEncodingContext &context);
};

std::optional<ToDoPriority> toDoPriority(qint64 value);
// The catalogue key: "Low", "Medium", "High".
QString priorityKey(ToDoPriority priority);
// The key in the learner's language.
QString priorities(ToDoPriority priority);
// The name of the priority's colour in the colour catalogue.
QString priorityColors(ToDoPriority priority);

// One text or several. Decoding never fails once the value is reached: a value that is neither a text
// nor a list of texts gives no values.
struct StringOrArray {
    QStringList values;

    bool operator==(const StringOrArray &) const = default;
    // Equal to a text only when it holds exactly that one text.
    friend bool operator==(const StringOrArray &a, const QString &b)
    {
        return a.values.size() == 1 && a.values.constFirst() == b;
    }
    friend bool operator==(const QString &a, const StringOrArray &b) { return b == a; }
};

template <> struct JSONCoding<StringOrArray> {
    static void decode(const JSONValue &value, StringOrArray &out, JSONDecodingContext &context);
    // One value as a text; none or several as a list.
    static JSONValue encode(const StringOrArray &value, JSONEncodingContext &context);
};

// The link between a to-do and one of its knowledge areas.
struct learningId {
    std::optional<qint64> learningActivityId;
    std::optional<qint64> knowledgeAreaId;

    bool operator==(const learningId &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("learningActivityId", &learningId::learningActivityId),
                          JSONField("knowledgeAreaId", &learningId::knowledgeAreaId)};
    }
};

// A knowledge area tagged on a to-do; every field is required.
struct knowledgeAreaData {
    qint64 id = 0;
    QString name;
    learningId pivot;

    bool operator==(const knowledgeAreaData &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &knowledgeAreaData::id),
                          JSONField("name", &knowledgeAreaData::name),
                          JSONField("pivot", &knowledgeAreaData::pivot)};
    }
};

// `learningPathTodoPrerequisite`, a learning path to finish before an item, is the course records' type.
size_t qHash(const learningPathTodoPrerequisite &prerequisite, size_t seed = 0);

struct ActivityCertificate {
    std::optional<qint64> id;
    std::optional<QString> name;

    bool operator==(const ActivityCertificate &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &ActivityCertificate::id),
                          JSONField("name", &ActivityCertificate::name)};
    }
};

// The learning path an activity belongs to.
struct ActivityLearningPathData {
    std::optional<qint64> id;
    std::optional<bool> isCompleted;
    std::optional<ActivityCertificate> certificate;
    std::optional<QString> name;

    bool operator==(const ActivityLearningPathData &) const = default;
    static constexpr auto jsonFields()
    {
        using T = ActivityLearningPathData;
        return std::tuple{JSONField("id", &T::id), JSONField("isCompleted", &T::isCompleted),
                          JSONField("certificate", &T::certificate), JSONField("name", &T::name)};
    }
};

// Everything about one opened to-do or learning-path item; every field may be absent.
struct TodoDetailsData {
    std::optional<qint64> id;
    // Any kind text is accepted here.
    std::optional<QString> type;
    // Only a key spelt exactly "userID" fills it: "user_id" converts to "userId".
    std::optional<qint64> userID;
    std::optional<StringOrArray> assignedBy;
    std::optional<qint64> snippetId;
    std::optional<qint64> courseId;
    std::optional<QString> title;
    std::optional<QString> description;
    std::optional<QString> dueDate;
    std::optional<bool> isMandatory;
    std::optional<bool> isCompleted;
    std::optional<bool> isDeadlineMandatory;
    std::optional<ToDoPriority> priority;
    std::optional<QList<knowledgeAreaData>> knowledgeArea;
    std::optional<bool> hasLearningPathPrerequisite;
    std::optional<QList<learningPathTodoPrerequisite>> learningPathPrerequisite;
    std::optional<ActivityLearningPathData> learningPath;
    std::optional<qint64> learningPathId;
    std::optional<qint64> itemId;
    std::optional<QString> name;
    std::optional<bool> isProofOfCompletionRequired;
    std::optional<bool> isAssignedByLoggedInUser;
    std::optional<bool> isReopened;
    std::optional<QList<Material>> materials;
    std::optional<QString> completedOn;
    std::optional<ReopenInfo> reopenInfo;
    std::optional<ActivityCan> can;

    // The record the add menu hands a new form: it stands for no to-do (ids 0, empty texts, false
    // flags, low priority, no areas, one sample material, reopening allowed).
    static TodoDetailsData addMenuPlaceholder();
    // The record a QML value holds (a screen's argument); nothing for any other value.
    static std::optional<TodoDetailsData> ofVariant(const QVariant &value);

    bool operator==(const TodoDetailsData &) const = default;
    static constexpr auto jsonFields()
    {
        using T = TodoDetailsData;
        return std::tuple{JSONField("id", &T::id),
                          JSONField("type", &T::type),
                          JSONField("userID", &T::userID),
                          JSONField("assignedBy", &T::assignedBy),
                          JSONField("snippetId", &T::snippetId),
                          JSONField("courseId", &T::courseId),
                          JSONField("title", &T::title),
                          JSONField("description", &T::description),
                          JSONField("dueDate", &T::dueDate),
                          JSONField("isMandatory", &T::isMandatory),
                          JSONField("isCompleted", &T::isCompleted),
                          JSONField("isDeadlineMandatory", &T::isDeadlineMandatory),
                          JSONField("priority", &T::priority),
                          JSONField("knowledgeArea", &T::knowledgeArea),
                          JSONField("hasLearningPathPrerequisite", &T::hasLearningPathPrerequisite),
                          JSONField("learningPathPrerequisite", &T::learningPathPrerequisite),
                          JSONField("learningPath", &T::learningPath),
                          JSONField("learningPathId", &T::learningPathId),
                          JSONField("itemId", &T::itemId),
                          JSONField("name", &T::name),
                          JSONField("isProofOfCompletionRequired", &T::isProofOfCompletionRequired),
                          JSONField("isAssignedByLoggedInUser", &T::isAssignedByLoggedInUser),
                          JSONField("isReopened", &T::isReopened),
                          JSONField("materials", &T::materials),
                          JSONField("completedOn", &T::completedOn),
                          JSONField("reopenInfo", &T::reopenInfo),
                          JSONField("can", &T::can)};
    }
};
VELMORA_JSON_CODING_DECLARED(TodoDetailsData);

// The details payload wrapped under "result".
struct TodoDetaislModel {
    std::optional<TodoDetailsData> result;

    bool operator==(const TodoDetaislModel &) const = default;
    static constexpr auto jsonFields() { return std::tuple{JSONField("result", &TodoDetaislModel::result)}; }
};
