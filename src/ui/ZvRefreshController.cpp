#include "ui/ZvRefreshController.h"

#include <QPointer>

ZvRefreshController::ZvRefreshController(qreal offset, OnRefresh onRefresh, QObject *parent)
    : QObject(parent), m_offset(offset), m_onRefresh(std::move(onRefresh))
{
}

void ZvRefreshController::setOffset(qreal offset)
{
    if (qFuzzyCompare(m_offset, offset))
        return;
    m_offset = offset;
    emit offsetChanged();
    emit stateChanged();
}

qreal ZvRefreshController::pullDistance(const QList<ZvPosition> &positions)
{
    const auto firstOf = [&positions](ZvPositionType type) -> qreal {
        for (const ZvPosition &position : positions)
            if (position.type == type)
                return position.y;
        return 0;
    };
    return firstOf(ZvPositionType::moving) - firstOf(ZvPositionType::fixed);
}

void ZvRefreshController::reportPositions(const QList<ZvPosition> &positions)
{
    if (m_state == ZvRefreshState::loading)
        return;
    QMetaObject::invokeMethod(
        this, [this, positions] { handle(positions); }, Qt::QueuedConnection);
}

void ZvRefreshController::reportPositions(qreal movingY, qreal fixedY)
{
    reportPositions({{ZvPositionType::moving, movingY}, {ZvPositionType::fixed, fixedY}});
}

void ZvRefreshController::handle(const QList<ZvPosition> &positions)
{
    const qreal distance = pullDistance(positions);
    if (distance > m_offset && m_state == ZvRefreshState::waiting) {
        setState(ZvRefreshState::primed);
    } else if (distance < m_offset && m_state == ZvRefreshState::primed) {
        const quint64 generation = ++m_generation;
        setState(ZvRefreshState::loading);
        emit refresh();
        if (m_onRefresh) {
            const QPointer<ZvRefreshController> self(this);
            m_onRefresh([self, generation] {
                if (self)
                    self->finish(generation);
            });
        }
    }
}

void ZvRefreshController::done()
{
    finish(m_generation);
}

void ZvRefreshController::finish(quint64 generation)
{
    if (generation != m_generation || m_state != ZvRefreshState::loading)
        return;
    setState(ZvRefreshState::waiting);
}

void ZvRefreshController::setState(ZvRefreshState state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}
