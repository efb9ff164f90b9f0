#include "announcement/AnnouncementRecords.h"

#include "course/RecordTexts.h"

QString AnnouncementData::announcementDate() const
{
    return RecordTexts::calendarDay(publishedDate.value_or(QString()));
}

qint64 AnnouncementMaterialDetails::totalSeconds() const
{
    if (!duration)
        return 0;
    return duration->hours.value_or(0) * 3600 + duration->minutes.value_or(0) * 60 +
           duration->seconds.value_or(0);
}

std::optional<QString> PreviewResult::announcementDate() const
{
    return RecordTexts::calendarDay(publishedOn.value_or(QString()));
}

// The codings of the records named in the header, compiled once here.
VELMORA_JSON_CODING_DEFINED(AnnouncementData)
VELMORA_JSON_CODING_DEFINED(Announcement)
VELMORA_JSON_CODING_DEFINED(AnnouncementResult)
VELMORA_JSON_CODING_DEFINED(PreviewResult)
