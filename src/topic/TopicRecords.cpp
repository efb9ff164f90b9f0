#include "topic/TopicRecords.h"

#include "base/LocalizationManager.h"
#include "course/RecordTexts.h"

#include <QDateTime>
#include <QTime>

namespace {

// An "HH:mm" time of day as "hh:mm AM" in the learner's locale; no zone applies to it.
QString clockTime(const std::optional<QString> &time)
{
    if (!time || time->size() != 5)
        return QString();
    const QTime clock = QTime::fromString(*time, QStringLiteral("HH:mm"));
    return clock.isValid()
               ? LocalizationManager::shared().locale().toString(clock, QStringLiteral("hh:mm AP"))
               : QString();
}

} // namespace

float CourseLanding::convertCreditScoreToFloat() const
{
    return RecordTexts::creditScoreValue(creditScore);
}

namespace topic {

QString Event::updatedAtDate() const
{
    return RecordTexts::calendarDay(date.value_or(QString()));
}

QString Event::eventStartTimeUpdated() const
{
    return clockTime(startTime);
}

QString Event::eventEndTimeUpdated() const
{
    return clockTime(endTime);
}

QString Snippet::updatedAtDate() const
{
    if (!createdAt || createdAt->size() != 19)
        return QString();
    // Read as UTC fields, so no local clock change can swallow the time.
    const QDate day = QDate::fromString(createdAt->left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(createdAt->mid(11), QStringLiteral("HH:mm:ss"));
    if (!day.isValid() || !time.isValid() || createdAt->at(10) != u' ')
        return QString();
    return LocalizationManager::shared().locale().toString(QDateTime(day, time, Qt::UTC).toLocalTime(),
                                                           QStringLiteral("dd MMM yyyy"));
}

} // namespace topic

qint64 TopicLandingSnippetMaterial::totalSeconds() const
{
    if (!duration)
        return 0;
    return duration->hours.value_or(0) * 3600 + duration->minutes.value_or(0) * 60 +
           duration->seconds.value_or(0);
}

// The codings of the records named in their headers as compiled once, here.
VELMORA_JSON_CODING_DEFINED(CourseLanding)
VELMORA_JSON_CODING_DEFINED(TopicBookData)
VELMORA_JSON_CODING_DEFINED(TopicLandingData)
