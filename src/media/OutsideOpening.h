#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

// What became of the last address a page or a card sent outside the app (a link material, a page's new
// window, a navigation to another origin), so that the screen can say so: opened in the browser, no
// browser took it (with a retry), or an address that may not leave the app (no retry). The scheme rule
// is the web views' own (WebLinkPolicy): http, https and mailto go to the browser opener.
class OutsideOpening : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(State state READ state NOTIFY changed)
    Q_PROPERTY(QUrl url READ url NOTIFY changed)
    // What the screen tells the learner; empty while there is nothing to tell.
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(bool canRetry READ canRetry NOTIFY changed)

public:
    enum class State {
        // Nothing sent, or the notice was dismissed.
        none,
        opened,
        // No browser could be asked to open it: trying again may help.
        noBrowser,
        // Not an address that leaves the app (no address, javascript:, file:, a custom scheme).
        refused,
    };
    Q_ENUM(State)

    explicit OutsideOpening(QObject *parent = nullptr);

    State state() const { return m_state; }
    QUrl url() const { return m_url; }
    QString message() const;
    bool canRetry() const { return m_state == State::noBrowser; }

    // Sends `url` outside under the scheme rule; the outcome is the new state (also returned).
    Q_INVOKABLE OutsideOpening::State open(const QUrl &url);
    // The same for an address as the server wrote it: text that forms no address is refused.
    Q_INVOKABLE OutsideOpening::State openText(const QString &address);
    // Sends the last address again.
    Q_INVOKABLE void retry();
    // The notice went away.
    Q_INVOKABLE void dismiss();

signals:
    void changed();

private:
    void setState(State state, const QUrl &url);

    State m_state = State::none;
    QUrl m_url;
};
