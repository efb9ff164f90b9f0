#pragma once

#include "course/AssignmentRecords.h"
#include "course/CourseKinds.h"
#include "course/Material.h"
#include "course/Session.h"
#include "course/TestRecords.h"
#include "kit/JSONCoding.h"

#include <QList>
#include <QString>

#include <optional>

// The payload of a content learn item.
struct SecondaryContent {
    QString name;
    bool isCompleted = false;
    std::optional<bool> isOpen;
    QList<Material> materials;

    // Built once and shared: its completion flag is drawn at random then.
    static const SecondaryContent &sample();

    bool operator==(const SecondaryContent &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("name", &SecondaryContent::name),
                          JSONField("isCompleted", &SecondaryContent::isCompleted),
                          JSONField("isOpen", &SecondaryContent::isOpen),
                          JSONField("materials", &SecondaryContent::materials)};
    }
};
VELMORA_JSON_CODING_DECLARED(SecondaryContent);

// One learn item of a unit. Every payload that comes is kept, whatever `type` says; the item's own
// kind decides which one the player reads.
struct Secondary {
    qint64 structureSecondaryId = 0;
    qint64 order = 0;
    SecondaryType type = SecondaryType::content;
    std::optional<SecondaryContent> content;
    std::optional<SecondaryAssignment> assignment;
    std::optional<Test> test;
    std::optional<SecondarySession> section;

    static Secondary sample();

    bool operator==(const Secondary &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("structureSecondaryId", &Secondary::structureSecondaryId),
                          JSONField("order", &Secondary::order),
                          JSONField("type", &Secondary::type),
                          JSONField("content", &Secondary::content),
                          JSONField("assignment", &Secondary::assignment),
                          JSONField("test", &Secondary::test),
                          JSONField("section", &Secondary::section)};
    }
};
VELMORA_JSON_CODING_DECLARED(Secondary);

// One unit with its learn items, the reply of the unit route.
struct PrimaryDetail {
    bool isCourseCompleted = false;
    qint64 structurePrimaryId = 0;
    std::optional<QString> name;
    bool isAvailable = false;
    QList<Secondary> secondaries;

    static PrimaryDetail sample();

    bool operator==(const PrimaryDetail &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("isCourseCompleted", &PrimaryDetail::isCourseCompleted),
                          JSONField("structurePrimaryId", &PrimaryDetail::structurePrimaryId),
                          JSONField("name", &PrimaryDetail::name),
                          JSONField("isAvailable", &PrimaryDetail::isAvailable),
                          JSONField("secondaries", &PrimaryDetail::secondaries)};
    }
};
VELMORA_JSON_CODING_DECLARED(PrimaryDetail);

// The reply of a report whose payload is not read: any JSON value decodes.
struct SecondaryResult {
    bool operator==(const SecondaryResult &) const = default;
};

template <> struct JSONCoding<SecondaryResult> {
    static void decode(const JSONValue &, SecondaryResult &, JSONDecodingContext &) {}
    static void read(JSONCodingDetail::DirectReader &reader, SecondaryResult &, JSONDecodingContext &)
    {
        reader.skipValue();
    }
    static JSONValue encode(const SecondaryResult &, JSONEncodingContext &) { return QJsonObject(); }
};
