#include "journal/JournalRecords.h"

#include "course/RecordTexts.h"

#include <QHashFunctions>

size_t qHash(const JournalTag &tag, size_t seed) noexcept
{
    // The local id, then each optional field as a presence flag and its value.
    QtPrivate::QHashCombine combine;
    seed = combine(seed, tag.id);
    seed = combine(seed, tag.type.has_value());
    seed = combine(seed, tag.type.value_or(QString()));
    seed = combine(seed, tag.typeID.has_value());
    seed = combine(seed, tag.typeID.value_or(0));
    seed = combine(seed, tag.typeName.has_value());
    seed = combine(seed, tag.typeName.value_or(QString()));
    return seed;
}

// The codings of the records named in the header as compiled once, here.
VELMORA_JSON_CODING_DEFINED(JournalData)
VELMORA_JSON_CODING_DEFINED(JournalResult)
VELMORA_JSON_CODING_DEFINED(JournalTodoData)

JSONValue JSONCoding<JournalTag>::encode(const JournalTag &tag, JSONEncodingContext &context)
{
    QJsonObject object = JSONRecordCoding<JournalTag>::encode(tag, context).toObject();
    object.insert(QStringLiteral("id"), tag.id.toString(QUuid::WithoutBraces).toUpper());
    return object;
}

QString JournalData::updatedAtDate() const
{
    return RecordTexts::localTimestamp(updatedAt, QStringLiteral("dd MMM yyyy"));
}

QString journalToDoTypeText(JournalToDoTypes kind)
{
    for (const auto &raw : jsonRawValues(kind))
        if (raw.value == kind)
            return QString::fromLatin1(raw.rawValue);
    return QString();
}
