#pragma once

#include "course/Secondary.h"
#include "kit/JSONCoding.h"

#include <QList>
#include <QString>

#include <optional>

// One unit of a course as the course detail lists it; its identity is `id`.
struct Primary {
    qint64 id = 0;
    qint64 order = 0;
    qint64 secondaryCount = 0;
    bool isAvailable = false;
    std::optional<bool> isExpanded;
    QString name;
    bool isCompleted = false;
    std::optional<QList<Secondary>> secondary;
    std::optional<QString> description;

    // Made in code, a unit is collapsed unless said; a decoded one has what the reply holds.
    static Primary make(qint64 id, qint64 order, qint64 secondaryCount, bool isAvailable, QString name,
                        bool isCompleted, std::optional<bool> isExpanded = false,
                        std::optional<QList<Secondary>> secondary = std::nullopt,
                        std::optional<QString> description = std::nullopt);

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &Primary::id),
                          JSONField("order", &Primary::order),
                          JSONField("secondaryCount", &Primary::secondaryCount),
                          JSONField("isAvailable", &Primary::isAvailable),
                          JSONField("isExpanded", &Primary::isExpanded),
                          JSONField("name", &Primary::name),
                          JSONField("isCompleted", &Primary::isCompleted),
                          JSONField("secondary", &Primary::secondary),
                          JSONField("description", &Primary::description)};
    }
};
VELMORA_JSON_CODING_DECLARED(Primary);
