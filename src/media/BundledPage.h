#pragma once

#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

class BundledPage;

// What a bundled page itself reaches over its WebChannel, and nothing else: its arguments
// (read-only), postMessage for its reports, and the commands the app sends it. Nothing of the bridge
// behind it (its inputs, the navigation rule) is reachable from the page.
class BundledPageChannel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The bundled page makes its channel")
    Q_PROPERTY(QString arguments READ arguments NOTIFY argumentsChanged)

public:
    explicit BundledPageChannel(BundledPage *page);

    QString arguments() const;
    Q_INVOKABLE void postMessage(const QString &name, const QJsonValue &body);

signals:
    void argumentsChanged();
    // One command for the page, as JSON; a page that takes none does not listen.
    void command(const QString &json);

private:
    BundledPage *m_page;
};

// The app's side of a page it ships itself (a resource run in a web view with its script), which the
// bridges of the bundled pages (VimeoPageBridge, YTPageBridge) stand on:
// - the channel object, the one thing the view registers on the page's WebChannel (as "page");
// - the arguments, handed as one JSON text that the page parses, so values never become script text;
// - the navigation rule: the page itself stays as it is and frames inside it (an embedded player)
//   keep their navigations, while a top-level navigation anywhere else goes outside under the scheme
//   rule and the view stays;
// - new windows, which go outside under the same rule, never into a view of ours.
// The page's messages come out as messageReceived(), for the bridge to judge: nothing the page says
// is taken here.
class BundledPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A bundled page's bridge makes it")
    Q_PROPERTY(BundledPageChannel *channel READ channel CONSTANT)
    // The page the view shows: the address it loads, or the base URL its HTML is loaded under.
    Q_PROPERTY(QUrl pageUrl READ pageUrl NOTIFY pageUrlChanged)

public:
    // How the view loads the page, which decides what counts as the page itself.
    enum class Loading {
        // The view loads pageUrl (a resource): the page is that address exactly.
        ByAddress,
        // The view loads the page's HTML under pageUrl, so that an embed in it has an origin: the
        // page is that load (a data: address) or the base URL, fragments aside.
        HtmlUnderBase,
    };

    BundledPage(Loading loading, const QUrl &pageUrl, QObject *parent);

    BundledPageChannel *channel() const { return m_channel; }
    QUrl pageUrl() const { return m_pageUrl; }
    void setPageUrl(const QUrl &url);
    // Empty until the bridge hands them.
    QString arguments() const { return m_arguments; }
    // Hands the page its arguments; the page is told even when the text is the same.
    void handArguments(const QString &json);
    // Sends the page one command.
    void send(const QString &json);

    // A navigation of the view; true when the view lets it happen.
    Q_INVOKABLE bool navigationRequested(const QUrl &url, bool mainFrame) const;
    // A new window the page asks for: outside under the scheme rule, never one of ours.
    Q_INVOKABLE void newWindowRequested(const QUrl &url) const;

signals:
    void argumentsChanged();
    void pageUrlChanged();
    // A message of the page, as it came.
    void messageReceived(const QString &name, const QJsonValue &body);

private:
    bool isThePage(const QUrl &url) const;

    Loading m_loading;
    QUrl m_pageUrl;
    BundledPageChannel *m_channel;
    QString m_arguments;
};
