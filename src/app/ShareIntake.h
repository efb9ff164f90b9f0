#pragma once

#include "app/SharedItems.h"
#include "base/AppGroupStore.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

class ShareExtensionResponse;

// Takes over what another program shared into this edition's share store: a link, images or text,
// whichever comes first in that order, published through the share response; then empties the store
// so that an item is taken over once. The store's folder is watched while the intake lives.
class ShareIntake : public QObject {
    Q_OBJECT

public:
    ShareIntake(ShareExtensionResponse &response, AppGroupStore store, ShareLimits limits = {},
                QObject *parent = nullptr);

    // Runs the intake 0.3 s after the store's folder changes (a burst of changes runs it once).
    void startWatching();
    bool isWatching() const { return !m_watcher.directories().isEmpty(); }

    // The intake itself.
    void shareSnippetData();

    // Whether the text holds a YouTube link, or is exactly a Vimeo video link (the snippet area's
    // link check, whole-text for Vimeo).
    static bool isValidURL(const QString &text);
    // The links that end a line (or an encoded line break, "%0A").
    static int countUrls(const QString &text);

    static constexpr int settleMilliseconds = 300;

private:
    std::optional<QString> readText(const QString &key) const;
    bool hasItems() const;
    void empty();
    void publish(const std::optional<QUrl> &url, const std::optional<QList<QImage>> &images,
                 const QString &text);

    ShareExtensionResponse &m_response;
    AppGroupStore m_store;
    ShareLimits m_limits;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
};
