#pragma once

#include "shell/ScreenRegistry.h"

#include <QObject>
#include <QVariant>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

struct AnnouncementResult;

// The announcement screens this area registers (their openers are AnnouncementRoutes, with the same
// argument names).
namespace AnnouncementPages {
ScreenArguments mainArguments();
ScreenArguments detailsArguments();
ScreenArguments homeCardArguments();
// `announcementsMain`, `announcementsDatailsMain` and the feed card `announcementHomeCard`.
void registerAnnouncementScreens(ScreenRegistry &registry);
} // namespace AnnouncementPages

// The announcement screens' rules and openers as QML calls them.
class AnnouncementScreens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit AnnouncementScreens(QObject *parent = nullptr) : QObject(parent) {}

    // The tab the list opens on (0 All, 1 Unread) for the opener's reply (an AnnouncementResult),
    // else for the shared unseen count.
    Q_INVOKABLE static int openingTab(const QVariant &result);
    static int openingTab(const std::optional<AnnouncementResult> &result, std::optional<qint64> sharedCount);
    // Where the page of tab `item` lies against the selected tab: -1, 0 or 1 page widths.
    Q_INVOKABLE static int offsetMultiplier(int item, int selected);
    // The registry's arguments of the details of `id`.
    Q_INVOKABLE static QVariantMap details(qint64 id);
    // The details' texts of an announcement (a PreviewResult): createdBy, createdUserImageUrl, date,
    // name, description (HTML), media ("image", "video" or ""), materialUrl, fileName.
    Q_INVOKABLE static QVariantMap detailsTexts(const QVariant &announcement);
    // The home card's texts of a feed item (a FeedData): createdUserName, createdUserImageUrl, date
    // (its update time in local time), name, description (HTML), styledDescription (its styled text for
    // the two-line label; empty without one), id (0 without one).
    Q_INVOKABLE static QVariantMap homeCardTexts(const QVariant &item);
    // The details' back: "disableCourseListReload"; after an announcement push the targets cleared
    // and the root rebuilt (when there is one). The caller closes the screen.
    Q_INVOKABLE static void goBack();
    // The list's back after the deleted-announcement page: the root rebuilt; false (and a log line)
    // when there is no root to rebuild, and the caller closes the list instead.
    Q_INVOKABLE static bool rebuildRoot();
    // "CPICVIEW", each time an announcement's picture comes on screen.
    Q_INVOKABLE static void pictureShown();
};
