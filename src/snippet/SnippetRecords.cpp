#include "snippet/SnippetRecords.h"

#include "course/RecordTexts.h"

namespace {

const QString shownDay = QStringLiteral("dd MMM yyyy");

} // namespace

QString SnippetData::updatedAtDate() const
{
    return RecordTexts::localTimestamp(createdAt, shownDay);
}

QString UniversalSnippetData::updatedAtDate() const
{
    return RecordTexts::localTimestamp(createdAt, shownDay);
}

// The codings of the records named in their headers as compiled once, here.
VELMORA_JSON_CODING_DEFINED(UniversalSnippetData)
VELMORA_JSON_CODING_DEFINED(SnippetResult)

qint64 UniversalSnippetMaterial::totalSeconds() const
{
    if (!duration)
        return 0;
    return duration->hours.value_or(0) * 3600 + duration->minutes.value_or(0) * 60 +
           duration->seconds.value_or(0);
}
