#include "search/GlobalSearchRecords.h"

#include "course/RecordTexts.h"

namespace {

const QString shownDay = QStringLiteral("dd MMM yyyy");

// A present-or-missing mark, then the value when present.
template <class T> size_t hashOptional(const std::optional<T> &value, size_t seed)
{
    seed = qHash(value.has_value(), seed);
    return value ? qHash(*value, seed) : seed;
}

} // namespace

size_t qHash(const TopicData &topic, size_t seed)
{
    return qHash(topic.tag, qHash(topic.id, seed));
}

size_t qHash(const EventDatas &event, size_t seed)
{
    seed = hashOptional(event.id, seed);
    seed = hashOptional(event.startTime, seed);
    seed = hashOptional(event.endTime, seed);
    seed = hashOptional(event.description, seed);
    seed = hashOptional(event.name, seed);
    return hashOptional(event.date, seed);
}

QString EventDatas::startTimeUpdated() const
{
    return RecordTexts::clockTime(startTime);
}

QString EventDatas::endTimeUpdated() const
{
    return RecordTexts::clockTime(endTime);
}

QString EventDatas::formattedDate() const
{
    return RecordTexts::localTimestamp(date, shownDay);
}

QString SnippetDatas::updatedAtDate() const
{
    return RecordTexts::localTimestamp(updatedAt, shownDay);
}

VELMORA_JSON_CODING_DEFINED(SnippetDatas)
VELMORA_JSON_CODING_DEFINED(GlobalSearchResult)
