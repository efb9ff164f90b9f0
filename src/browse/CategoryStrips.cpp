#include "browse/CategoryStrips.h"

#include "base/StoredKeys.h"
#include "base/User.h"
#include "base/ZvUserDefault.h"
#include "ui/TextStyle.h"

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

void CategoryStrips::tapped()
{
    ZvUserDefault<bool>(false, StoredKeys::disableCourseListReload()).setWrappedValue(false);
}

CategoryStrips::StripLook CategoryStrips::look(StripMember member)
{
    // Every member but my-course's scrolls and keeps its items' natural widths; the bar is as wide as
    // the item, "primary" under the selected one and "base0" (unseen) under the others.
    StripLook look;
    look.selectedColour = QStringLiteral("primary");
    look.barSelectedColour = QStringLiteral("primary");
    look.barOtherColour = QStringLiteral("base0");
    look.background = QStringLiteral("base0");
    switch (member) {
    case StripMember::learningPath:
        look.itemSpacing = 5;
        look.itemHorizontalPadding = 16;
        look.itemTopPadding = defaultTopPadding;
        look.titleFont = TextStyle::contentSemiBold16();
        look.otherColour = QStringLiteral("neutrals700");
        look.background.clear();
        break;
    case StripMember::todo:
        look.rowPadding = 14;
        look.itemSpacing = 15;
        look.itemHorizontalPadding = 5;
        look.itemTopPadding = 10;
        look.titleFont = TextStyle::contentSemiBold16();
        look.otherColour = QStringLiteral("neutrals700");
        look.tracesWidths = true;
        break;
    case StripMember::topic:
        look.rowSpacing = 15;
        look.rowPadding = 16;
        look.itemHorizontalPadding = 5;
        look.itemTopPadding = defaultTopPadding;
        look.titleFont = TextStyle::contentRegular16();
        look.otherColour = QStringLiteral("neutrals500");
        look.tracesWidths = true;
        look.revealsSelection = true;
        break;
    case StripMember::globalSearch:
        look.rowPadding = 16;
        look.itemHorizontalPadding = 5;
        look.itemTopPadding = defaultTopPadding;
        look.titleFont = TextStyle::contentRegular16();
        look.otherColour = QStringLiteral("neutrals500");
        look.tracesWidths = true;
        look.revealsSelection = true;
        break;
    case StripMember::myCourse:
        look.scrolls = false;
        look.rowPadding = 6;
        look.itemSpacing = 15;
        look.itemHorizontalPadding = 16;
        look.itemTopPadding = defaultTopPadding;
        look.titleFont = TextStyle::contentRegular16();
        look.selectedColour = QStringLiteral("textSelected");
        look.otherColour = QStringLiteral("unselectedColor");
        look.titleHorizontalPadding = 0;
        look.titleTopPadding = 5;
        look.barSelectedColour = QStringLiteral("textSelected");
        look.barOtherColour = QStringLiteral("feedColor");
        look.background = QStringLiteral("feedColor");
        break;
    }
    return look;
}
