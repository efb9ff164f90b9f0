#include "announcement/AnnouncementRoutes.h"

ScreenOpen AnnouncementRoutes::openDetails(qint64 id)
{
    return {ScreenKind::announcementsDatailsMain, {{DetailsName::id, id}}};
}

ScreenOpen AnnouncementRoutes::openHomeCard(const FeedData &item)
{
    return {ScreenKind::announcementHomeCard, {{HomeCardName::announcementData, QVariant::fromValue(item)}}};
}
