#include "FilterChipFlow.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleObject>
#include <QFontMetricsF>
#include <QJSValue>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QQuickWindow>
#include <QtMath>

#include <cmath>

// One band of the chips' drawing: a long collection draws in bands, so that no texture grows past
// what a graphics card takes.
class FilterChipTile : public QQuickPaintedItem {
public:
    static constexpr qreal bandHeight = 512;

    FilterChipTile(FilterChipFlow *flow, int band) : QQuickPaintedItem(flow), m_flow(flow)
    {
        setAntialiasing(true);
        setY(band * bandHeight);
    }
    void paint(QPainter *painter) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setRenderHint(QPainter::TextAntialiasing);
        painter->translate(0, -y());
        m_flow->paintChips(painter, QRectF(0, y(), width(), height()));
    }

private:
    FilterChipFlow *m_flow;
};

namespace {

constexpr int noChip = -1;

// A chip's accessible check box: its title as its name, checked while its tag is chosen, toggled or
// pressed by the chip's tap.
class ChipAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ChipAccessible(FilterChipFlow *flow, int index) : m_flow(flow), m_index(index) {}

    bool isValid() const override { return m_flow && m_index < m_flow->madeChips(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_flow ? m_flow->window() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_flow); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name && isValid() ? m_flow->chipTitle(m_index) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid() || !m_flow->window())
            return {};
        const QRectF scene = m_flow->mapRectToScene(m_flow->chipRect(m_index));
        return QRect(m_flow->window()->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
    }
    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        state.checkable = true;
        state.checked = m_flow->chipChosen(m_index);
        state.focused = m_flow->hasActiveFocus() && m_flow->focusedChip() == m_index;
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {toggleAction(), pressAction()}; }
    void doAction(const QString &name) override
    {
        if (isValid() && (name == toggleAction() || name == pressAction()))
            m_flow->tapChip(m_index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<FilterChipFlow> m_flow;
    int m_index;
};

// The collection: a list whose children are its laid-out chips.
class FlowAccessible : public QAccessibleObject {
public:
    explicit FlowAccessible(FilterChipFlow *flow) : QAccessibleObject(flow) {}
    ~FlowAccessible() override
    {
        for (QAccessible::Id id : std::as_const(m_childIds))
            QAccessible::deleteAccessibleInterface(id);
    }

    FilterChipFlow *flow() const { return static_cast<FilterChipFlow *>(object()); }
    QWindow *window() const override { return flow() ? flow()->window() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        if (!flow())
            return nullptr;
        for (QQuickItem *up = flow()->parentItem(); up; up = up->parentItem())
            if (QAccessibleInterface *found = QAccessible::queryAccessibleInterface(up))
                return found;
        return flow()->window() ? QAccessible::queryAccessibleInterface(flow()->window()) : nullptr;
    }
    int childCount() const override { return flow() ? flow()->madeChips() : 0; }
    QAccessibleInterface *child(int index) const override
    {
        if (!flow() || index < 0 || index >= flow()->madeChips())
            return nullptr;
        while (m_childIds.size() <= index) {
            auto *made = new ChipAccessible(flow(), int(m_childIds.size()));
            m_childIds.append(QAccessible::registerAccessibleInterface(made));
        }
        return QAccessible::accessibleInterface(m_childIds.at(index));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int index = 0; index < m_childIds.size(); ++index)
            if (QAccessible::accessibleInterface(m_childIds.at(index)) == child)
                return index;
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        if (!flow() || !flow()->window())
            return nullptr;
        const QPointF at = flow()->mapFromScene(flow()->window()->mapFromGlobal(QPoint(x, y)));
        return child(flow()->chipAt(at.x(), at.y()));
    }
    QAccessibleInterface *focusChild() const override
    {
        return flow() && flow()->hasActiveFocus() ? child(flow()->focusedChip()) : nullptr;
    }
    QString text(QAccessible::Text) const override { return {}; }
    QRect rect() const override
    {
        if (!flow() || !flow()->window())
            return {};
        const QRectF scene = flow()->mapRectToScene(QRectF(0, 0, flow()->width(), flow()->height()));
        return QRect(flow()->window()->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
    }
    QAccessible::Role role() const override { return QAccessible::List; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.focused = flow() && flow()->hasActiveFocus();
        return state;
    }

private:
    mutable QList<QAccessible::Id> m_childIds;
};

QAccessibleInterface *flowInterface(const QString &, QObject *object)
{
    if (auto *flow = qobject_cast<FilterChipFlow *>(object))
        return new FlowAccessible(flow);
    return nullptr;
}

} // namespace

FilterChipFlow::FilterChipFlow(QQuickItem *parent) : QQuickItem(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(&flowInterface);
        return true;
    }();
    Q_UNUSED(installed)
    setAcceptedMouseButtons(Qt::LeftButton);
    setFlag(ItemIsFocusScope, false);
}

FilterChipFlow::~FilterChipFlow() = default;

void FilterChipFlow::setTags(const QVariantList &tags)
{
    m_tags = tags;
    relayout();
    emit tagsChanged();
}

void FilterChipFlow::setChipCount(int count)
{
    count = std::max(0, count);
    if (count == m_chipCount)
        return;
    m_chipCount = count;
    setActiveFocusOnTab(count > 0);
    relayout();
    emit chipCountChanged();
}

void FilterChipFlow::setSpacing(qreal spacing)
{
    if (qFuzzyCompare(spacing, m_spacing))
        return;
    m_spacing = spacing;
    relayout();
    emit lookChanged();
}

void FilterChipFlow::setFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    m_metrics = QFontMetricsF(font);
    relayout();
    emit lookChanged();
}

void FilterChipFlow::setFill(const QColor &color)
{
    setColour(m_fill, color);
}

void FilterChipFlow::setChosenFill(const QColor &color)
{
    setColour(m_chosenFill, color);
}

void FilterChipFlow::setTitleColor(const QColor &color)
{
    setColour(m_titleColor, color);
}

void FilterChipFlow::setChosenTitleColor(const QColor &color)
{
    setColour(m_chosenTitleColor, color);
}

void FilterChipFlow::setColour(QColor &field, const QColor &color)
{
    if (field == color)
        return;
    field = color;
    redraw();
    emit lookChanged();
}

QRectF FilterChipFlow::keyFocusRect() const
{
    if (m_focused >= 0 && m_focused < m_chips.size())
        return m_chips.at(m_focused).rect;
    return QRectF(0, 0, width(), height());
}

FilterChipFlow::Chip FilterChipFlow::makeChip(int index) const
{
    Chip chip;
    if (index < m_tags.size()) {
        const QVariant &held = m_tags.at(index);
        const QVariantMap entry = held.metaType() == QMetaType::fromType<QJSValue>()
                                      ? held.value<QJSValue>().toVariant().toMap()
                                      : held.toMap();
        const QVariant tag = entry.value(QStringLiteral("tag"));
        if (tag.isValid() && !tag.isNull())
            chip.title = tag.toString();
        // As ChipRules::isChosen reads the mark.
        chip.chosen = entry.value(QStringLiteral("isSelected")).toBool();
    }
    chip.rect.setSize(QSizeF(std::ceil(m_metrics.horizontalAdvance(chip.title)) + 2 * padX,
                             std::ceil(m_metrics.height()) + 2 * padY));
    return chip;
}

void FilterChipFlow::place(Chip &chip)
{
    const qreal available = width();
    if (m_nextX > 0 && m_nextX + chip.rect.width() > available) {
        m_rowY += m_rowHeight + m_spacing;
        m_nextX = 0;
        m_rowHeight = 0;
    }
    chip.rect.moveTopLeft(QPointF(m_nextX, m_rowY));
    m_nextX += chip.rect.width() + m_spacing;
    m_rowHeight = std::max(m_rowHeight, chip.rect.height());
    m_laidBottom = m_rowY + m_rowHeight;
}

void FilterChipFlow::layOutTo(qreal bottom)
{
    const int before = int(m_chips.size());
    m_wantedBottom = std::max(m_wantedBottom, bottom);
    if (width() <= 0)
        return;
    while (m_chips.size() < m_chipCount && (m_chips.isEmpty() || m_laidBottom < bottom)) {
        Chip chip = makeChip(int(m_chips.size()));
        place(chip);
        m_chips.append(std::move(chip));
    }
    finishLayout(before);
}

void FilterChipFlow::layOutAll()
{
    layOutTo(std::numeric_limits<qreal>::infinity());
}

void FilterChipFlow::relayout()
{
    const int keep = std::min(int(m_chips.size()), m_chipCount);
    m_chips.clear();
    m_nextX = 0;
    m_rowY = 0;
    m_rowHeight = 0;
    m_laidBottom = 0;
    if (width() > 0) {
        while (m_chips.size() < m_chipCount &&
               (m_chips.size() < keep || m_chips.isEmpty() || m_laidBottom < m_wantedBottom)) {
            Chip chip = makeChip(int(m_chips.size()));
            place(chip);
            m_chips.append(std::move(chip));
        }
    }
    if (m_focused >= m_chips.size())
        setFocused(m_chips.isEmpty() ? noChip : int(m_chips.size()) - 1);
    finishLayout(-1);
}

void FilterChipFlow::finishLayout(int before)
{
    if (before == m_chips.size())
        return;
    qreal right = 0;
    for (const Chip &chip : std::as_const(m_chips))
        right = std::max(right, chip.rect.right());
    setImplicitSize(right, m_laidBottom);
    // The drawing bands the laid-out chips need.
    const int bands = m_laidBottom > 0 ? int(std::ceil(m_laidBottom / FilterChipTile::bandHeight)) : 0;
    while (m_tiles.size() < bands)
        m_tiles.append(new FilterChipTile(this, int(m_tiles.size())));
    while (m_tiles.size() > bands)
        delete m_tiles.takeLast();
    redraw();
    emit layoutChanged();
    emit keyFocusRectChanged();
}

void FilterChipFlow::redraw()
{
    for (int band = 0; band < m_tiles.size(); ++band) {
        FilterChipTile *tile = m_tiles.at(band);
        tile->setWidth(width());
        tile->setHeight(
            std::min(FilterChipTile::bandHeight, m_laidBottom - band * FilterChipTile::bandHeight));
        tile->update();
    }
}

void FilterChipFlow::paintChips(QPainter *painter, const QRectF &area) const
{
    painter->setFont(m_font);
    for (const Chip &chip : m_chips) {
        if (!chip.rect.intersects(area))
            continue;
        painter->setPen(Qt::NoPen);
        painter->setBrush(chip.chosen ? m_chosenFill : m_fill);
        painter->drawRoundedRect(chip.rect, radius, radius);
        painter->setPen(chip.chosen ? m_chosenTitleColor : m_titleColor);
        painter->drawText(QPointF(chip.rect.x() + padX, chip.rect.y() + padY + m_metrics.ascent()),
                          chip.title);
    }
}

QRectF FilterChipFlow::chipRect(int index) const
{
    return index >= 0 && index < m_chips.size() ? m_chips.at(index).rect : QRectF();
}

QString FilterChipFlow::chipTitle(int index) const
{
    return index >= 0 && index < m_chips.size() ? m_chips.at(index).title : QString();
}

bool FilterChipFlow::chipChosen(int index) const
{
    return index >= 0 && index < m_chips.size() && m_chips.at(index).chosen;
}

int FilterChipFlow::chipAt(qreal x, qreal y) const
{
    for (int index = 0; index < m_chips.size(); ++index)
        if (m_chips.at(index).rect.contains(QPointF(x, y)))
            return index;
    return noChip;
}

int FilterChipFlow::indexOfChip(const QString &title) const
{
    for (int index = 0; index < m_chips.size(); ++index)
        if (m_chips.at(index).title == title)
            return index;
    return noChip;
}

void FilterChipFlow::focusChip(int index)
{
    if (index < 0 || index >= m_chipCount)
        return;
    while (m_chips.size() <= index && m_chips.size() < m_chipCount)
        layOutTo(m_laidBottom + 1);
    forceActiveFocus(Qt::OtherFocusReason);
    setFocused(index);
}

QVariantMap FilterChipFlow::chipAccessible(int index) const
{
    QAccessibleInterface *flow = QAccessible::queryAccessibleInterface(const_cast<FilterChipFlow *>(this));
    QAccessibleInterface *chip = flow ? flow->child(index) : nullptr;
    if (!chip)
        return {};
    return {{QStringLiteral("role"), int(chip->role())},
            {QStringLiteral("name"), chip->text(QAccessible::Name)},
            {QStringLiteral("checkable"), bool(chip->state().checkable)},
            {QStringLiteral("checked"), bool(chip->state().checked)},
            {QStringLiteral("focused"), bool(chip->state().focused)}};
}

void FilterChipFlow::tapChip(int index)
{
    if (index >= 0 && index < m_chips.size())
        emit chipTapped(index);
}

void FilterChipFlow::setFocused(int index)
{
    if (index == m_focused)
        return;
    m_focused = index;
    emit focusedChipChanged();
    emit keyFocusRectChanged();
    if (index >= 0 && hasActiveFocus() && QAccessible::isActive()) {
        if (QAccessibleInterface *flow = QAccessible::queryAccessibleInterface(this)) {
            QAccessibleEvent event(flow->child(index), QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        }
    }
}

void FilterChipFlow::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (!qFuzzyCompare(newGeometry.width(), oldGeometry.width()))
        relayout();
}

void FilterChipFlow::keyPressEvent(QKeyEvent *event)
{
    const bool control = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    const bool back = event->key() == Qt::Key_Backtab ||
                      (event->key() == Qt::Key_Tab && (event->modifiers() & Qt::ShiftModifier));
    if (!control && back) {
        if (m_focused > 0) {
            setFocused(m_focused - 1);
            return event->accept();
        }
    } else if (!control && event->key() == Qt::Key_Tab) {
        if (m_focused + 1 < m_chipCount) {
            if (m_focused + 1 >= m_chips.size())
                layOutTo(m_laidBottom + 1);
            setFocused(m_focused + 1);
            return event->accept();
        }
    } else if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
               event->key() == Qt::Key_Enter) {
        if (m_focused >= 0 && !event->isAutoRepeat()) {
            tapChip(m_focused);
            return event->accept();
        }
    }
    // The ends of the collection: the keys move on past it.
    event->ignore();
}

void FilterChipFlow::focusInEvent(QFocusEvent *event)
{
    QQuickItem::focusInEvent(event);
    if (event->reason() == Qt::BacktabFocusReason) {
        layOutAll();
        setFocused(int(m_chips.size()) - 1);
    } else if (event->reason() == Qt::TabFocusReason || m_focused < 0) {
        if (m_chips.isEmpty())
            layOutTo(0);
        setFocused(m_chips.isEmpty() ? noChip : 0);
    }
    emit keyFocusRectChanged();
}

void FilterChipFlow::focusOutEvent(QFocusEvent *event)
{
    QQuickItem::focusOutEvent(event);
    emit keyFocusRectChanged();
}

void FilterChipFlow::mousePressEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    m_pressed = chipAt(at.x(), at.y());
    if (m_pressed < 0)
        return event->ignore();
    event->accept();
}

void FilterChipFlow::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    const int pressed = std::exchange(m_pressed, noChip);
    if (pressed >= 0 && chipAt(at.x(), at.y()) == pressed)
        tapChip(pressed);
    event->accept();
}

void FilterChipFlow::mouseUngrabEvent()
{
    m_pressed = noChip;
}
