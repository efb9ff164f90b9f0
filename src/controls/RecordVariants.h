#pragma once

#include "kit/Console.h"
#include "kit/JSONCoding.h"

#include <QJsonValue>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// Records handed to and taken from the screens as JSON-shaped maps, through the JSON coding layer with
// the records' own key names.
namespace RecordVariants {

template <class T> QVariantMap toVariant(const T &record)
{
    const auto json = Encodable::of(record).toJSON(KeyEncodingStrategy::useDefaultKeys);
    return json.isSuccess() ? json.value().toObject().toVariantMap() : QVariantMap();
}

template <class T> QVariantList toVariantList(const QList<T> &records)
{
    QVariantList list;
    for (const T &record : records)
        list.append(toVariant(record));
    return list;
}

// A list with a record that does not decode is refused whole (and logged under `what`).
template <class T> std::optional<QList<T>> fromVariantList(const QVariantList &records, const char *what)
{
    const auto decoded = JSONDecoder().decode<QList<T>>(QJsonValue::fromVariant(QVariant(records)));
    if (!decoded.isSuccess()) {
        Console::print(
            lcControls,
            QStringLiteral("%1 refused: %2").arg(QLatin1String(what), decoded.error().description()));
        return std::nullopt;
    }
    return decoded.value();
}

} // namespace RecordVariants
