#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

// The last incoming web link, taken apart for the signed-in host: its path decides the kind of target
// and its query holds the target's id; its base (scheme, host and port) says which platform it came
// from. A new link overwrites the last one; the landing clears a link that leads to no kind.
class UniversalLinkNavigation : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(QString queryItem READ queryItem WRITE setQueryItem NOTIFY queryItemChanged)
    // "https://host:port" of the link that counted (the inner one of an "rd-url=" link); empty while
    // no link is pending or when the link was set by path and query alone.
    Q_PROPERTY(QString base READ base WRITE setBase NOTIFY baseChanged)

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
    QString base() const { return m_base; }
    void setBase(const QString &base);

    // Scheme, host and port of a link, without user, path, query or fragment.
    static QString baseOf(const QUrl &url);

    // Takes a link apart; absent (with a log line where there is something to say) when it leads
    // nowhere: no path, no query at all, or a wrapped link that is not an http(s) link.
    static std::optional<Split> split(const QUrl &url);
    // Publishes the base, the path, then the query.
    void apply(const Split &split);
    // No link pending any more: base, path and query empty.
    Q_INVOKABLE void clear();
    // Both in one; a link that leads nowhere leaves the holder as it is.
    void handleDeepLinking(const QUrl &url);

signals:
    void pathChanged();
    void queryChanged();
    void queryItemChanged();
    void baseChanged();

private:
    void replace(const QString &base, const QString &path, const QString &query);

    QString m_path;
    QString m_query;
    QString m_queryItem;
    QString m_base;
};
