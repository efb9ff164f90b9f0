#include "announcement/AnnouncementRoutes.h"

ScreenOpen AnnouncementRoutes::openDetails(qint64 id)
{
    return {ScreenKind::announcementsDatailsMain, {{DetailsName::id, id}}};
}

ScreenOpen AnnouncementRoutes::openHomeCard(const FeedData &item)
{
    return {ScreenKind::announcementHomeCard, {{HomeCardName::announcementData, QVariant::fromValue(item)}}};
}

ScreenOpen AnnouncementRoutes::openMain(const std::optional<AnnouncementResult> &result, bool isFromerrorView)
{
    QVariantMap arguments;
    if (result)
        arguments.insert(MainName::result, QVariant::fromValue(*result));
    if (isFromerrorView)
        arguments.insert(MainName::isFromerrorView, true);
    return {ScreenKind::announcementsMain, arguments};
}
