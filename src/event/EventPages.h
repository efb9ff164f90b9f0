#pragma once

#include "event/EventRecords.h"
#include "home/HomeFeedRecords.h"
#include "shell/ScreenRegistry.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class EventViewmodel;

// The event screens this area builds for the screen registry (their openers are EventRoutes), and what
// the cards and the events page ask of them.
namespace EventPages {

// The arguments of the `eventPreview` kind: "eventId" and the optional "copyLinkHost".
ScreenArguments previewArguments();
// Registers the preview (`eventPreview`), the Browse events page (`eventMain`) and the feed's event
// card (`event`); a refused preview open shows the deleted-event page.
void registerEventScreens(ScreenRegistry &registry);

// The option sheet's values as the Browse card writes them: assign-as-to-do offered only when the
// event says so.
QVariantMap cardOptionValues(const std::optional<EventData> &event);
// The option sheet's values as the feed card writes them.
QVariantMap feedOptionValues(const FeedData &item);
// The feed card's heading key: the subscription first, then the kind; empty for the date line alone.
QString feedHeadingKey(const FeedData &item);
// The feed card's day and times on one line, leaving out what the event does not carry: a card
// whose event has no day or times shows no stray separators.
QString whenLine(const QString &day, const QString &start, const QString &end);

} // namespace EventPages

// The event screens' rules as the cards and the events page call them.
class EventScreens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit EventScreens(QObject *parent = nullptr) : QObject(parent) {}

    // EventMainRules over the page's list.
    Q_INVOKABLE static void mainAppeared(EventViewmodel *events);
    Q_INVOKABLE static void mainReTapped(EventViewmodel *events);
    // The card at `index` came into view: the next page when it is the last.
    Q_INVOKABLE static void cardAppeared(EventViewmodel *events, int index);
    // Pull to refresh: the list reloads as it is (filtered or not); refreshEnded(events) follows once
    // its first page is handled.
    Q_INVOKABLE void refresh(EventViewmodel *events);

    // The Browse card: its option sheet's values for the row's event, and the preview it opens.
    Q_INVOKABLE static QVariantMap cardOptions(const QVariant &event);
    Q_INVOKABLE static QVariantMap previewArguments(double eventId);
    // EventRoutes::openMain's and openFeedCard's arguments (`item` a FeedData).
    Q_INVOKABLE static QVariantMap eventsPage(EventViewmodel *events, QObject *hostState = nullptr,
                                              QObject *mainViewModel = nullptr);
    Q_INVOKABLE static QVariantMap feedCard(const QVariant &item);

    // The feed card over a FeedData: its heading (empty for the date line alone), whether it is the
    // subscription's, its lines, its picture, its options and what it opens: the preview's arguments,
    // or none without an event id (the deleted page).
    Q_INVOKABLE static QString feedHeading(const QVariant &item);
    Q_INVOKABLE static bool feedSubscribed(const QVariant &item);
    Q_INVOKABLE static QString feedDate(const QVariant &item);
    Q_INVOKABLE static QString feedName(const QVariant &item);
    Q_INVOKABLE static QString feedWhen(const QVariant &item);
    Q_INVOKABLE static QUrl feedImage(const QVariant &item);
    // The payload names a picture address that is empty: the placeholder shows.
    Q_INVOKABLE static bool feedImageEmpty(const QVariant &item);
    Q_INVOKABLE static QVariantMap feedOptions(const QVariant &item);
    Q_INVOKABLE static bool feedOpens(const QVariant &item);
    Q_INVOKABLE static QVariantMap feedArguments(const QVariant &item);

signals:
    void refreshEnded(EventViewmodel *events);
};
