#pragma once

#include "viewers/YTPlayerBridge.h"

#include <QHash>
#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

class YTPageBridge;

// What the bundled page reaches over its WebChannel, and nothing else: its arguments (read-only), the
// commands for its player, and postMessage for its reports.
class YTPageChannel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The bridge makes its channel")
    Q_PROPERTY(QString arguments READ arguments NOTIFY argumentsChanged)

public:
    explicit YTPageChannel(YTPageBridge *bridge);

    QString arguments() const;
    Q_INVOKABLE void postMessage(const QString &name, const QJsonValue &body);

signals:
    void argumentsChanged();
    // One command for the page's player, as JSON: {"op": "seek", "seconds", "allowSeekAhead"} or
    // {"op": "duration", "id"}.
    void command(const QString &json);

private:
    YTPageBridge *m_bridge;
};

// The app's embedded YouTube player: a bundled page (a resource) that runs YouTube's IFrame player
// API in a web view, bridged by WebChannel.
// - The view loads the page's HTML with an https base URL (a setting), so that the embed has an
//   origin. The page stays on it: a top-level navigation anywhere else, or a new window, goes
//   outside under the app's scheme rule; the embed's own frame keeps its navigations.
// - Once the page has loaded, the page is handed its arguments as one JSON text (the video id, the
//   player variables, the API script's address): values never become script text.
// - The page reports "connected", "ready", "playedTime" {seconds}, "duration" {id, seconds | error}
//   and "error" {code}. Times must be finite and not negative; a code is a YouTube error number or
//   one of the page's own words; anything else is dropped with a log line.
// - The page fails, and says so (`failed`), when the API script cannot load, or when the player is
//   not ready within `readyTimeoutMs` of the page load on the injectable clock (no internet, a
//   blocked host): no view hangs on a black page.
// - Commands wait until the page's channel is connected.
class YTPageBridge : public YTPlayerBridge {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(YTPageChannel *channel READ channel CONSTANT)
    Q_PROPERTY(QString arguments READ arguments NOTIFY argumentsChanged)
    // The page's HTML and the base URL it is loaded with.
    Q_PROPERTY(QString pageHtml READ pageHtml CONSTANT)
    Q_PROPERTY(QUrl pageUrl READ pageUrl CONSTANT)
    Q_PROPERTY(bool isReady READ isReady NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)

public:
    static constexpr int readyTimeoutMs = 30 * 1000;

    explicit YTPageBridge(QObject *parent = nullptr);

    void loadVideoById(const QString &videoId, const QList<YTPlayerVar> &playerVars) override;
    void requestDuration(QObject *context, DurationAnswer answer) override;
    void seekTo(float seconds, bool allowSeekAhead) override;

    YTPageChannel *channel() const { return m_channel; }
    QString arguments() const { return m_arguments; }
    QString pageHtml() const;
    QUrl pageUrl() const { return m_pageUrl; }
    bool isReady() const { return m_isReady; }
    bool failed() const { return m_failed; }

    // The JSON the page is handed: {"videoId", "playerVars", "apiUrl"}; empty before a load.
    QString argumentsJson() const;

    // The view's page finished loading: its arguments go to it and the ready watchdog starts.
    Q_INVOKABLE void pageLoaded();
    // A message of the page.
    Q_INVOKABLE void postMessage(const QString &name, const QJsonValue &body);
    // A navigation of the view; true when the view lets it happen.
    Q_INVOKABLE bool navigationRequested(const QUrl &url, bool mainFrame) const;
    // A new window the page asks for: outside under the scheme rule, never one of ours.
    Q_INVOKABLE void newWindowRequested(const QUrl &url) const;

signals:
    void argumentsChanged();
    void stateChanged();

private:
    void send(const QJsonObject &command);
    void fail(const QString &code);
    void answerDuration(const QJsonObject &body);

    struct Pending {
        QPointer<QObject> context;
        DurationAnswer answer;
    };
    YTPageChannel *m_channel;
    QUrl m_pageUrl;
    QUrl m_apiUrl;
    QString m_videoId;
    QList<YTPlayerVar> m_playerVars;
    bool m_hasLoad = false;
    bool m_pageLoaded = false;
    QString m_arguments;
    bool m_connected = false;
    bool m_isReady = false;
    bool m_failed = false;
    QList<QString> m_queued;
    int m_nextRequestId = 1;
    QHash<int, Pending> m_durationRequests;
};
