#pragma once

#include "journal/JSONNull.h"
#include "kit/FreshUuid.h"
#include "kit/JSONCoding.h"
#include "todo/TodoData.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QUuid>

#include <optional>

// The learning journal's records as the server sends them: a page of entries, each with its author,
// tags and the counts of its linked to-dos, and the to-dos linked to one entry.

// The user's rights on the journal.
struct Can {
    bool add = false;

    bool operator==(const Can &) const = default;
    static constexpr auto jsonFields() { return std::tuple{JSONField("add", &Can::add)}; }
};

// The author of an entry.
struct CreatedUser {
    QString name;
    // The address of the author's picture.
    QString image;

    bool operator==(const CreatedUser &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("name", &CreatedUser::name), JSONField("image", &CreatedUser::image)};
    }
};

// The to-dos linked to an entry, and how many of them are done.
struct TodoCount {
    qint64 total = 0;
    qint64 completed = 0;

    bool operator==(const TodoCount &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("total", &TodoCount::total),
                          JSONField("completed", &TodoCount::completed)};
    }
};

// One tag of an entry. `id` is made fresh for every tag decoded or built and never read from the
// server, and equality covers it: two tags are never equal, even with the same server data. "typeID"
// holds an acronym, so the server's type_id (converted to typeId) never fills it.
struct JournalTag {
    QUuid id = freshUuid();
    std::optional<QString> type;
    std::optional<qint64> typeID;
    std::optional<QString> typeName;

    // Compiled on their own (JournalTag.cpp): GCC 12, inlining a list's growth, took a fresh tag's
    // disengaged texts for uninitialised.
    JournalTag();
    JournalTag(const JournalTag &other);
    JournalTag(JournalTag &&other) noexcept;
    JournalTag &operator=(const JournalTag &other);
    JournalTag &operator=(JournalTag &&other) noexcept;
    ~JournalTag();

    bool operator==(const JournalTag &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("type", &JournalTag::type), JSONField("typeID", &JournalTag::typeID),
                          JSONField("typeName", &JournalTag::typeName)};
    }
};

size_t qHash(const JournalTag &tag, size_t seed = 0) noexcept;

// The tag's local id goes out, upper case, with its server fields; it is never read back.
template <> struct JSONCoding<JournalTag> : JSONRecordCoding<JournalTag> {
    static JSONValue encode(const JournalTag &tag, JSONEncodingContext &context);
};

// One journal entry. The key list is the server's: "description" fills `textDescription`, and "userID"
// (an acronym) is filled only by a key spelled exactly so.
struct JournalData {
    qint64 id = 0;
    std::optional<qint64> userID;
    std::optional<QString> textDescription;
    std::optional<qint64> createdBy;
    // The last change, "yyyy-MM-dd'T'HH:mm:ss.SSS'Z'" in UTC.
    QString updatedAt;
    std::optional<CreatedUser> createdUser;
    std::optional<bool> isCreated;
    std::optional<bool> isDepartmentHead;
    std::optional<bool> isConfidential;
    std::optional<QList<JournalTag>> tags;
    std::optional<TodoCount> todo;
    // The performance review the entry belongs to; such entries are not listed.
    std::optional<qint64> performanceReviewId;

    // `updatedAt` as "dd MMM yyyy" in local time, in the app's language; empty when it does not read.
    QString updatedAtDate() const;

    bool operator==(const JournalData &) const = default;
    static constexpr auto jsonFields()
    {
        using J = JournalData;
        return std::tuple{JSONField("id", &J::id),
                          JSONField("userID", &J::userID),
                          JSONField("description", &J::textDescription),
                          JSONField("createdBy", &J::createdBy),
                          JSONField("updatedAt", &J::updatedAt),
                          JSONField("createdUser", &J::createdUser),
                          JSONField("isCreated", &J::isCreated),
                          JSONField("isDepartmentHead", &J::isDepartmentHead),
                          JSONField("tags", &J::tags),
                          JSONField("isConfidential", &J::isConfidential),
                          JSONField("todo", &J::todo),
                          JSONField("performanceReviewId", &J::performanceReviewId)};
    }
};

VELMORA_JSON_CODING_DECLARED(JournalData);

// One page of journal entries. The list reads `data` and `total`; the rest is carried.
struct JournalResult {
    std::optional<qint64> currentPage;
    QList<JournalData> data;
    std::optional<qint64> from;
    std::optional<QString> path;
    std::optional<qint64> perPage;
    std::optional<qint64> to;
    std::optional<qint64> total;
    std::optional<Can> can;

    bool operator==(const JournalResult &) const = default;
    static constexpr auto jsonFields()
    {
        using R = JournalResult;
        return std::tuple{JSONField("currentPage", &R::currentPage),
                          JSONField("data", &R::data),
                          JSONField("from", &R::from),
                          JSONField("path", &R::path),
                          JSONField("perPage", &R::perPage),
                          JSONField("to", &R::to),
                          JSONField("total", &R::total),
                          JSONField("can", &R::can)};
    }
};

VELMORA_JSON_CODING_DECLARED(JournalResult);

// The journal reply as a record (the list reads it through the shared envelope instead).
struct Journal {
    bool success = false;
    QString message;
    std::optional<JournalResult> result;

    bool operator==(const Journal &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("success", &Journal::success), JSONField("message", &Journal::message),
                          JSONField("result", &Journal::result)};
    }
};

// The raw value of a linked to-do's kind.
QString journalToDoTypeText(JournalToDoTypes kind);

// One to-do linked to a journal entry; every field may be missing. A kind other than activity and
// course fails the whole reply, as a value of the wrong type does.
struct JournalTodoData {
    std::optional<qint64> id;
    std::optional<JournalToDoTypes> type;
    // A calendar day, "yyyy-MM-dd".
    std::optional<QString> dueDate;
    // 0 low, 1 medium, 2 high.
    std::optional<qint64> priority;
    std::optional<QString> assignedBy;
    std::optional<qint64> assignedUserId;
    // HTML.
    std::optional<QString> title;
    // For a course to-do, the course's id.
    std::optional<qint64> typeId;
    std::optional<bool> isMandatory;
    std::optional<bool> isCompleted;
    std::optional<bool> isOverdue;
    std::optional<qint64> lastVisitedStructureSecondaryId;
    std::optional<qint64> lastVisitedStructurePrimaryId;
    std::optional<bool> isDeadlineMandatory;
    // 0 to 100.
    std::optional<qint64> courseProgress;

    bool operator==(const JournalTodoData &) const = default;
    static constexpr auto jsonFields()
    {
        using T = JournalTodoData;
        return std::tuple{JSONField("id", &T::id),
                          JSONField("type", &T::type),
                          JSONField("dueDate", &T::dueDate),
                          JSONField("priority", &T::priority),
                          JSONField("assignedBy", &T::assignedBy),
                          JSONField("assignedUserId", &T::assignedUserId),
                          JSONField("title", &T::title),
                          JSONField("typeId", &T::typeId),
                          JSONField("isMandatory", &T::isMandatory),
                          JSONField("isCompleted", &T::isCompleted),
                          JSONField("isOverdue", &T::isOverdue),
                          JSONField("lastVisitedStructureSecondaryId", &T::lastVisitedStructureSecondaryId),
                          JSONField("lastVisitedStructurePrimaryId", &T::lastVisitedStructurePrimaryId),
                          JSONField("isDeadlineMandatory", &T::isDeadlineMandatory),
                          JSONField("courseProgress", &T::courseProgress)};
    }
};

VELMORA_JSON_CODING_DECLARED(JournalTodoData);

// The linked to-dos reply as a record (the panel reads it through the shared envelope instead).
struct JournalTodo {
    std::optional<bool> success;
    std::optional<QString> message;
    std::optional<QList<JournalTodoData>> result;

    bool operator==(const JournalTodo &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("success", &JournalTodo::success),
                          JSONField("message", &JournalTodo::message),
                          JSONField("result", &JournalTodo::result)};
    }
};

Q_DECLARE_METATYPE(JournalData)
Q_DECLARE_METATYPE(JournalTodoData)
