#pragma once

#include <QList>
#include <QObject>

#include <functional>

namespace ZvRefreshKit {
Q_NAMESPACE

// Where a pull to refresh stands.
enum class ZvRefreshState { waiting, primed, loading };
Q_ENUM_NS(ZvRefreshState)

// A marker fixed to the scroll view's frame, or one moving with the scrolled content.
enum class ZvPositionType { fixed, moving };
Q_ENUM_NS(ZvPositionType)
} // namespace ZvRefreshKit

using ZvRefreshKit::ZvPositionType;
using ZvRefreshKit::ZvRefreshState;

// One position report: the top edge of a marker in global coordinates.
struct ZvPosition {
    ZvPositionType type = ZvPositionType::fixed;
    qreal y = 0;
    bool operator==(const ZvPosition &) const = default;
};

// The pull-to-refresh state machine of the refreshable scroll view. The view reports where its two
// markers are; a pull beyond `offset` primes, coming back below it starts a refresh, and the refresh
// ends only when its done callback runs. A pull of exactly `offset` changes nothing.
class ZvRefreshController : public QObject {
    Q_OBJECT
    Q_PROPERTY(qreal offset READ offset WRITE setOffset NOTIFY offsetChanged)
    Q_PROPERTY(ZvRefreshKit::ZvRefreshState state READ state NOTIFY stateChanged)
    // The spinner turns while loading and shows (standing still) while primed.
    Q_PROPERTY(bool isAnimating READ isAnimating NOTIFY stateChanged)
    Q_PROPERTY(bool hidesWhenStopped READ hidesWhenStopped NOTIFY stateChanged)
    // How far the content sits lower: `offset` while loading, else 0.
    Q_PROPERTY(qreal contentOffset READ contentOffset NOTIFY stateChanged)
    // Where the spinner band sits: in view while loading, else `offset` above the content.
    Q_PROPERTY(qreal bandOffset READ bandOffset NOTIFY stateChanged)

public:
    // Receives the done callback, which must run once, on the main thread, when refreshing is over.
    using OnRefresh = std::function<void(std::function<void()> done)>;

    explicit ZvRefreshController(qreal offset = 50, OnRefresh onRefresh = {}, QObject *parent = nullptr);

    qreal offset() const { return m_offset; }
    void setOffset(qreal offset);
    ZvRefreshState state() const { return m_state; }
    bool isAnimating() const { return m_state == ZvRefreshState::loading; }
    bool hidesWhenStopped() const { return m_state != ZvRefreshState::primed; }
    qreal contentOffset() const { return m_state == ZvRefreshState::loading ? m_offset : 0; }
    qreal bandOffset() const { return m_state == ZvRefreshState::loading ? 0 : -m_offset; }

    void setOnRefresh(OnRefresh onRefresh) { m_onRefresh = std::move(onRefresh); }

    // The joined reports of the markers. Ignored while loading; otherwise handled on the main thread
    // after the current turn, in order, each against the state it finds then.
    void reportPositions(const QList<ZvPosition> &positions);
    // The same for a view with one moving and one fixed marker.
    Q_INVOKABLE void reportPositions(qreal movingY, qreal fixedY);
    // Ends the running refresh (for screens that answer the refresh signal rather than a callback).
    Q_INVOKABLE void done();

    // The pull distance of a set of reports: first moving marker's y minus first fixed marker's y.
    static qreal pullDistance(const QList<ZvPosition> &positions);

signals:
    void offsetChanged();
    void stateChanged();
    // A refresh started; it runs until done() or the callback's done.
    void refresh();

private:
    void handle(const QList<ZvPosition> &positions);
    void setState(ZvRefreshState state);
    void finish(quint64 generation);

    qreal m_offset;
    OnRefresh m_onRefresh;
    ZvRefreshState m_state = ZvRefreshState::waiting;
    // Which refresh a done callback belongs to: a late one must not end a later refresh.
    quint64 m_generation = 0;
};
