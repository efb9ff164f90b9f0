#pragma once

#include "kit/URLConvertible.h"
#include "kit/URLRequest.h"
#include "ui/ListMachine.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

// The tag as one path segment: every byte but the unreserved ones percent-encoded, so that a "/", "%"
// or "+" in a topic's name never changes which endpoint the request goes to. Nothing for a name that
// cannot be a segment (empty, "." or "..").
std::optional<QString> topicTagSegment(const QString &tagName);

// What the five topic lists share and the screens bind to beside the list machine's face: the tag the
// lists are of, and the topic page's names of the machine's operations.
class TopicLandingListBase : public PagedListBase {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString tagName READ tagName WRITE setTagName NOTIFY tagNameChanged)

public:
    static constexpr int pageSize = 16;

    const QString &tagName() const { return m_tagName; }
    void setTagName(const QString &tagName);

    // The error screen's action: the page that failed, asked for again in the current mode.
    Q_INVOKABLE void retry() { retryPage(); }
    // A restart of the current mode: page 1, no rows, loading, one request.
    Q_INVOKABLE void fetchDatas() { reload(); }
    // The tab's load: the same restart (one request).
    Q_INVOKABLE void refreshStraight() { reload(); }

    // The query items of a page request in the current mode, in the order they go out.
    virtual QList<URLQueryItem> queryItems(int page) const = 0;
    // The request for this page as it goes out; nothing when the tag or the address cannot be formed.
    virtual std::optional<URLRequest> pageRequest(int page) const = 0;

signals:
    void tagNameChanged();

protected:
    explicit TopicLandingListBase(SettingsStore *store, QObject *parent) : PagedListBase(store, parent) {}

    // The request for `path` (from "/tags/"): under the edition's prefix, or for the lists the
    // standalone edition serves outside it, from "/api" at the server's root.
    static std::optional<URLRequest> requestFor(const QString &path, const QList<URLQueryItem> &items,
                                                bool outsidePrefixWhenStandalone);

    QString m_tagName;
};

// A topic list on the list machine, over a kind descriptor that adds to the machine's the path ending
// after "/tags/<tag>" (path()) and outsidePrefixWhenStandalone. A tag that cannot be a path segment
// sends nothing and ends the list at once as not found.
template <class Kind> class TopicLandingList : public ListMachine<Kind, TopicLandingListBase> {
    using Machine = ListMachine<Kind, TopicLandingListBase>;

public:
    using typename Machine::ListViewState;

    QList<URLQueryItem> queryItems(int page) const override
    {
        return this->pageQueryItems(this->m_isfilter, page);
    }
    std::optional<URLRequest> pageRequest(int page) const override { return requestWith(queryItems(page)); }

    // The current mode's page: the first after a restart; nothing while one is on its way.
    void getLanding() { this->loadCurrent(); }

protected:
    explicit TopicLandingList(SettingsStore *store, QObject *parent) : Machine(store, parent) {}

    std::optional<URLRequest> requestWith(const QList<URLQueryItem> &items) const override
    {
        const std::optional<QString> segment = topicTagSegment(this->m_tagName);
        if (!segment)
            return std::nullopt;
        return TopicLandingListBase::requestFor(QStringLiteral("/tags/") + *segment + Kind::path(), items,
                                                Kind::outsidePrefixWhenStandalone);
    }

    ListViewState unformedRequestState() const override
    {
        if (!topicTagSegment(this->m_tagName))
            return ListViewState::failureWithStatusCode(404);
        return Machine::unformedRequestState();
    }
};
