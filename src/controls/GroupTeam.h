#pragma once

#include "kit/JSONCoding.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <array>
#include <optional>

// A group or team of the learner's organisation: an audience a post can be restricted to. One
// group is one `id`: two values with the same id are the same audience, whatever the names say.
struct GroupTeam {
    qint64 id = 0;
    QString name;
    QString nameWithParent;
    // As the server sent it ("group" or "team"); see TypeEnum for the known kinds.
    QString type;
    std::optional<bool> status;

    friend bool operator==(const GroupTeam &a, const GroupTeam &b) { return a.id == b.id; }

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &GroupTeam::id), JSONField("name", &GroupTeam::name),
                          JSONField("nameWithParent", &GroupTeam::nameWithParent),
                          JSONField("type", &GroupTeam::type), JSONField("status", &GroupTeam::status)};
    }
};

inline size_t qHash(const GroupTeam &value, size_t seed = 0) noexcept
{
    return qHash(value.id, seed);
}

// The kinds of audience.
enum class TypeEnum { group, team };

constexpr auto jsonRawValues(TypeEnum)
{
    return std::array{JSONRawValue{TypeEnum::group, "group"}, JSONRawValue{TypeEnum::team, "team"}};
}

// The kind named exactly (letter case counts) by a text; none for any other text.
inline std::optional<TypeEnum> typeEnum(QStringView rawValue)
{
    return jsonEnumValue<TypeEnum>(rawValue);
}

// The payload of the masters listing asked for "groupTeams".
struct GroupTeamsResult {
    QList<GroupTeam> groupTeams;

    bool operator==(const GroupTeamsResult &) const = default;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("groupTeams", &GroupTeamsResult::groupTeams)};
    }
};

// The whole masters listing reply written out as one record.
struct GroupTeamsModel {
    bool success = false;
    QString message;
    GroupTeamsResult result;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("success", &GroupTeamsModel::success),
                          JSONField("message", &GroupTeamsModel::message),
                          JSONField("result", &GroupTeamsModel::result)};
    }
};
