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
