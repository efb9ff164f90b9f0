#include "browse/CategoryStrips.h"

#include "base/User.h"

QStringList CategoryStrips::offered(const QStringList &categories, const QStringList &everyCase,
                                    const std::optional<QStringList> &permissions)
{
    if (!categories.isEmpty())
        return categories;
    if (!Permission::names(permissions, QStringLiteral("browse_events"), true) && permissions) {
        QStringList kept;
        for (const QString &raw : everyCase) {
            if (raw.toLower() == QStringLiteral("courses"))
                kept.append(raw);
        }
        if (!kept.isEmpty())
            return kept;
    }
    return everyCase;
}

bool CategoryStrips::showsUnreadBadge(bool isAnnouncementView, bool isUnreadCategory, int unreadCount)
{
    return isAnnouncementView && isUnreadCategory && unreadCount != 0;
}

qreal CategoryStrips::titlePadding(bool isAnnouncementView, bool isUnreadCategory)
{
    return isAnnouncementView && isUnreadCategory ? 0 : 10;
}

qreal CategoryStrips::badgeLeadingPadding(bool badgeShown)
{
    return badgeShown ? 10 : 0;
}

QString CategoryStrips::widthTrace(const QList<qreal> &widths)
{
    QStringList texts;
    for (const qreal width : widths)
        texts.append(QString::number(width));
    return QStringLiteral("Text widths: [") + texts.join(QStringLiteral(", ")) + QLatin1Char(']');
}
