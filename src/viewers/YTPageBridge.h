#pragma once

#include "media/BundledPage.h"
#include "viewers/YTPlayerBridge.h"

#include <QHash>
#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

// The app's embedded YouTube player: a bundled page (a resource) that runs YouTube's IFrame player
// API in a web view, bridged by WebChannel, on the bundled page's base (`page`: the channel object
// the page reaches, its arguments, where it may navigate).
// - The view loads the page's HTML with an https base URL (a setting), so that the embed has an
//   origin. The page stays on it: a top-level navigation anywhere else, or a new window, goes
//   outside under the app's scheme rule; the embed's own frame keeps its navigations.
// - Once the page has loaded, the page is handed its arguments (the video id, the player variables,
//   the API script's address).
// - The page reports "connected", "ready", "playedTime" {seconds}, "duration" {id, seconds | error}
//   and "error" {code}. Times must be finite and not negative; a code is a YouTube error number or
//   one of the page's own words; anything else is dropped with a log line. The page runs YouTube's
//   script, so it is trusted no further than that: a played time is kept within the video's length,
//   the material's (`duration`) where it is known, else the one the page last answered.
// - The page sees only its channel, and only from a world of the app's own: the app's script (the
//   channel's and the page's, `pageScript()`) runs in the application world, where the view keeps its
//   channel, while YouTube's API script runs in the page's main world and reaches neither; the two
//   talk through window messages that carry times, durations, errors and commands only.
// - The page fails, and says so (`failed`), when the API script cannot load, or when the player is
//   not ready within `readyTimeoutMs` of the page load on the injectable clock (no internet, a
//   blocked host): no view hangs on a black page.
// - Commands for the page's player ({"op": "seek", "seconds", "allowSeekAhead"} or {"op": "duration",
//   "id"}) wait until the page's channel is connected.
class YTPageBridge : public YTPlayerBridge {
    Q_OBJECT
    QML_ELEMENT
    // The page's channel, arguments and navigation rule; its HTML is loaded under the page's pageUrl.
    Q_PROPERTY(BundledPage *page READ page CONSTANT)
    Q_PROPERTY(QString pageHtml READ pageHtml CONSTANT)
    Q_PROPERTY(bool isReady READ isReady NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
    // Seconds; the video's length from its material, 0 while not known.
    Q_PROPERTY(double duration READ duration WRITE setDuration NOTIFY durationChanged)

public:
    static constexpr int readyTimeoutMs = 30 * 1000;

    explicit YTPageBridge(QObject *parent = nullptr);

    void loadVideoById(const QString &videoId, const QList<YTPlayerVar> &playerVars) override;
    void requestDuration(QObject *context, DurationAnswer answer) override;
    void seekTo(float seconds, bool allowSeekAhead) override;

    BundledPage *page() const { return m_page; }
    QString pageHtml() const;
    bool isReady() const { return m_isReady; }
    bool failed() const { return m_failed; }
    double duration() const { return m_duration; }
    void setDuration(double seconds);

    // The JSON the page is handed: {"videoId", "playerVars", "apiUrl"}; empty before a load.
    QString argumentsJson() const;

    // The app's script for the page: the channel's client and the page's script with its start, run
    // by the view in the application world once the document is there.
    Q_INVOKABLE QString pageScript() const;
    // The view's page finished loading: its arguments go to it and the ready watchdog starts.
    Q_INVOKABLE void pageLoaded();
    // The view's page went (its player left the screen): the next view's page is loaded and handed
    // the same arguments; commands wait for its channel.
    Q_INVOKABLE void pageGone();
    // A message of the page.
    void postMessage(const QString &name, const QJsonValue &body);

signals:
    void stateChanged();
    void durationChanged();

private:
    void send(const QJsonObject &command);
    void fail(const QString &code);
    void answerDuration(const QJsonObject &body);

    struct Pending {
        QPointer<QObject> context;
        DurationAnswer answer;
    };
    BundledPage *m_page;
    QUrl m_apiUrl;
    QString m_videoId;
    QList<YTPlayerVar> m_playerVars;
    bool m_hasLoad = false;
    bool m_pageLoaded = false;
    bool m_connected = false;
    bool m_isReady = false;
    bool m_failed = false;
    QList<QString> m_queued;
    double m_duration = 0;
    // The length the page last answered, 0 before.
    double m_pageDuration = 0;
    int m_nextRequestId = 1;
    // Counts the pages loaded, so that a gone page's watchdog leaves the next page alone.
    int m_pageLoads = 0;
    QHash<int, Pending> m_durationRequests;
};
