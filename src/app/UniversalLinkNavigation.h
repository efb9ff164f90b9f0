#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

// The last incoming web link, taken apart for the signed-in host: its path decides the kind of target
// and its query holds the target's id. A new link overwrites the last one; nothing clears it.
class UniversalLinkNavigation : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(QString queryItem READ queryItem WRITE setQueryItem NOTIFY queryItemChanged)

public:
    // What a link leads to: the path and decoded query of the link itself, or of the link it wraps in
    // an "rd-url=" parameter.
    struct Split {
        QUrl target;
        QString path;
        QString query;
        bool operator==(const Split &) const = default;
    };

    explicit UniversalLinkNavigation(QObject *parent = nullptr);

    QString path() const { return m_path; }
    void setPath(const QString &path);
    QString query() const { return m_query; }
    void setQuery(const QString &query);
    QString queryItem() const { return m_queryItem; }
    void setQueryItem(const QString &queryItem);

    // Takes a link apart; absent (with a log line where there is something to say) when it leads
    // nowhere: no path, no query at all, or a wrapped link that is not an http(s) link.
    static std::optional<Split> split(const QUrl &url);
    // Publishes the path, then the query.
    void apply(const Split &split);
    // Both in one; a link that leads nowhere leaves the holder as it is.
    void handleDeepLinking(const QUrl &url);

signals:
    void pathChanged();
    void queryChanged();
    void queryItemChanged();

private:
    QString m_path;
    QString m_query;
    QString m_queryItem;
};
