#pragma once

#include "kit/JSONCoding.h"

#include <QString>

#include <optional>
#include <variant>

// The last reopening of a completed to-do.
struct ReopenInfo {
    // "yyyy-MM-dd".
    std::optional<QString> reopenedOn;
    std::optional<QString> reopenedBy;
    std::optional<QString> reason;

    bool operator==(const ReopenInfo &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("reopenedOn", &ReopenInfo::reopenedOn),
                          JSONField("reopenedBy", &ReopenInfo::reopenedBy),
                          JSONField("reason", &ReopenInfo::reason)};
    }
};

// Whether a to-do may be reopened (a flag), or the server's code for why not (a text such as
// "ERR_MANY_TODO").
class ReopenFlag {
public:
    // The flag false; a slot for decoding.
    ReopenFlag() = default;
    static ReopenFlag fromBool(bool value) { return ReopenFlag(value); }
    static ReopenFlag error(QString code) { return ReopenFlag(std::move(code)); }

    bool isBool() const { return std::holds_alternative<bool>(m_value); }
    std::optional<bool> boolValue() const;
    std::optional<QString> errorText() const;

    // Only the flag true.
    bool isTrue() const;
    // Only the text "ERR_MANY_TODO", letter case included.
    bool isManyTodoError() const;

    bool operator==(const ReopenFlag &) const = default;

private:
    explicit ReopenFlag(bool value) : m_value(value) {}
    explicit ReopenFlag(QString code) : m_value(std::move(code)) {}

    std::variant<bool, QString> m_value{false};
};

// A flag, else a text; anything else fails with "Expected Bool or String".
template <> struct JSONCoding<ReopenFlag> {
    static void decode(const JSONValue &value, ReopenFlag &out, JSONDecodingContext &context);
    static JSONValue encode(const ReopenFlag &value, JSONEncodingContext &context);
};

// What the learner may do with a to-do. `reopen` decodes to absent (missing or null) or a flag; the
// inner absent state exists only for encoding, where it is written as null.
struct ActivityCan {
    std::optional<std::optional<ReopenFlag>> reopen;

    bool operator==(const ActivityCan &) const = default;
    static constexpr auto jsonFields() { return std::tuple{JSONField("reopen", &ActivityCan::reopen)}; }
};

// A to-do's state in the reply to a reopen request.
struct ActivityReopenData {
    std::optional<bool> isCompleted;
    // "yyyy-MM-dd".
    std::optional<QString> dueDate;
    std::optional<bool> isReopened;
    std::optional<ReopenInfo> reopenInfo;
    std::optional<ActivityCan> can;

    // Not completed, not reopened, an empty due date, reopen information with empty texts.
    static const ActivityReopenData &sample();

    bool operator==(const ActivityReopenData &) const = default;
    static constexpr auto jsonFields()
    {
        using T = ActivityReopenData;
        return std::tuple{JSONField("isCompleted", &T::isCompleted), JSONField("dueDate", &T::dueDate),
                          JSONField("isReopened", &T::isReopened), JSONField("reopenInfo", &T::reopenInfo),
                          JSONField("can", &T::can)};
    }
};

// An empty reply record: any JSON value decodes, and it encodes as an empty object.
struct MarkAsDoneResponse {
    bool operator==(const MarkAsDoneResponse &) const = default;
};

template <> struct JSONCoding<MarkAsDoneResponse> {
    static void decode(const JSONValue &, MarkAsDoneResponse &, JSONDecodingContext &) {}
    static JSONValue encode(const MarkAsDoneResponse &, JSONEncodingContext &) { return QJsonObject(); }
};
