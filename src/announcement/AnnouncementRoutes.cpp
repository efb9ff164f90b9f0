#include "announcement/AnnouncementRoutes.h"

ScreenOpen AnnouncementRoutes::openDetails(qint64 id)
{
    return {ScreenKind::announcementsDatailsMain, {{DetailsName::id, id}}};
}
