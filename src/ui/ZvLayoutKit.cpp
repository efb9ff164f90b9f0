#include "ui/ZvLayoutKit.h"

#include <algorithm>
#include <limits>

ZvLayoutRelation normalisedRelation(ZvLayoutRelation relation)
{
    switch (relation) {
    case ZvLayoutRelation::lessThanOrEqual:
    case ZvLayoutRelation::greaterThanOrEqual:
        return relation;
    case ZvLayoutRelation::equal:
        break;
    }
    return ZvLayoutRelation::equal;
}

namespace ZvAttributes {
ZvAttributeSet allSides()
{
    return {ZvLayoutAttribute::top, ZvLayoutAttribute::leading, ZvLayoutAttribute::bottom,
            ZvLayoutAttribute::trailing};
}
ZvAttributeSet horizontal()
{
    return {ZvLayoutAttribute::leading, ZvLayoutAttribute::trailing};
}
ZvAttributeSet vertical()
{
    return {ZvLayoutAttribute::top, ZvLayoutAttribute::bottom};
}
ZvAttributeSet bothCenters()
{
    return {ZvLayoutAttribute::centerX, ZvLayoutAttribute::centerY};
}
ZvAttributeSet bothDimensions()
{
    return {ZvLayoutAttribute::width, ZvLayoutAttribute::height};
}
} // namespace ZvAttributes

ZvAxis ZvAnchor::axis() const
{
    switch (attribute) {
    case ZvLayoutAttribute::top:
    case ZvLayoutAttribute::bottom:
    case ZvLayoutAttribute::centerY:
    case ZvLayoutAttribute::firstBaseline:
    case ZvLayoutAttribute::lastBaseline:
        return ZvAxis::vertical;
    case ZvLayoutAttribute::width:
    case ZvLayoutAttribute::height:
        return ZvAxis::dimension;
    default:
        return ZvAxis::horizontal;
    }
}

bool sameAnchor(const ZvAnchor &a, const ZvAnchor &b)
{
    return a.item == b.item && a.attribute == b.attribute;
}

bool ZvConstraint::sameDefinition(const ZvConstraint &other) const
{
    const bool sameSecond =
        second.has_value() == other.second.has_value() && (!second || sameAnchor(*second, *other.second));
    return sameAnchor(first, other.first) && relation == other.relation && sameSecond &&
           qFuzzyCompare(1 + multiplier, 1 + other.multiplier) &&
           qFuzzyCompare(1 + constant, 1 + other.constant) && priority == other.priority;
}

std::optional<ZvAnchor> ZvAnchoring::explicitAnchor(ZvLayoutAttribute attribute) const
{
    switch (attribute) {
    case ZvLayoutAttribute::top:
        return top;
    case ZvLayoutAttribute::left:
        return left;
    case ZvLayoutAttribute::leading:
        return leading;
    case ZvLayoutAttribute::bottom:
        return bottom;
    case ZvLayoutAttribute::right:
        return right;
    case ZvLayoutAttribute::trailing:
        return trailing;
    case ZvLayoutAttribute::centerX:
        return centerX;
    case ZvLayoutAttribute::centerY:
        return centerY;
    case ZvLayoutAttribute::width:
        return width;
    case ZvLayoutAttribute::height:
        return height;
    default:
        return std::nullopt;
    }
}

ZvLayoutRelation ZvAnchoring::relation(ZvLayoutAttribute attribute) const
{
    switch (attribute) {
    case ZvLayoutAttribute::top:
        return topRelation;
    case ZvLayoutAttribute::left:
        return leftRelation;
    case ZvLayoutAttribute::leading:
        return leadingRelation;
    case ZvLayoutAttribute::bottom:
        return bottomRelation;
    case ZvLayoutAttribute::right:
        return rightRelation;
    case ZvLayoutAttribute::trailing:
        return trailingRelation;
    case ZvLayoutAttribute::centerX:
        return centerXRelation;
    case ZvLayoutAttribute::centerY:
        return centerYRelation;
    case ZvLayoutAttribute::width:
        return widthRelation;
    case ZvLayoutAttribute::height:
        return heightRelation;
    default:
        return ZvLayoutRelation::equal;
    }
}

QList<ZvConstraint> ZvLayout::constraintsOn(const ZvLayoutItem &item) const
{
    QList<ZvConstraint> on;
    for (const ZvConstraint &constraint : m_active)
        if (constraint.first.item == &item)
            on.append(constraint);
    return on;
}

void ZvLayout::activate(ZvConstraint &constraint)
{
    if (constraint.isActive)
        return;
    constraint.isActive = true;
    m_active.append(constraint);
}

void ZvLayout::deactivate(ZvConstraint &constraint)
{
    constraint.isActive = false;
    m_active.removeIf([&](const ZvConstraint &active) { return active.id == constraint.id; });
}

namespace {

ZvConstraint make(ZvAnchor first, ZvLayoutRelation relation, std::optional<ZvAnchor> second, qreal multiplier,
                  qreal constant)
{
    ZvConstraint constraint;
    constraint.id = first.item->layout().nextId();
    constraint.first = first;
    constraint.relation = normalisedRelation(relation);
    constraint.second = second;
    constraint.multiplier = multiplier;
    constraint.constant = constant;
    return constraint;
}

ZvConstraint activated(ZvConstraint constraint)
{
    constraint.first.item->layout().activate(constraint);
    return constraint;
}

// a relation b × m + c for two dimensions; a relation b + c otherwise.
ZvConstraint compare(ZvAnchor a, ZvLayoutRelation relation, ZvModifiedAnchor b)
{
    const bool dimensions = a.isDimension() && b.anchor.isDimension();
    return make(a, relation, b.anchor, dimensions ? b.multiplier : 1, b.constant);
}

QList<ZvConstraint> comparePairs(ZvAnchorPair a, ZvLayoutRelation relation, ZvAnchorPair b, qreal c1 = 0,
                                 qreal c2 = 0)
{
    return {activated(make(a.first, relation, b.first, 1, c1)),
            activated(make(a.second, relation, b.second, 1, c2))};
}

QList<ZvConstraint> compareSize(ZvAnchorPair a, ZvLayoutRelation relation, ZvSize s)
{
    return {activated(make(a.first, relation, std::nullopt, 1, s.width)),
            activated(make(a.second, relation, std::nullopt, 1, s.height))};
}

QList<ZvConstraint> compareQuads(ZvAnchorQuad q, ZvLayoutRelation relation, ZvAnchorQuad r,
                                 ZvEdgeInsets i = {})
{
    return {activated(make(q.first.first, relation, r.first.first, 1, i.top)),
            activated(make(q.first.second, relation, r.first.second, 1, i.left)),
            activated(make(q.second.first, relation, r.second.first, 1, -i.bottom)),
            activated(make(q.second.second, relation, r.second.second, 1, -i.right))};
}

} // namespace

ZvLayoutItem::ZvLayoutItem(ZvLayout &layout, QString name, Kind kind)
    : m_layout(layout), m_name(std::move(name)), m_kind(kind)
{
}

void ZvLayoutItem::addSubview(ZvLayoutItem &view)
{
    if (view.m_superview)
        view.m_superview->m_subviews.removeOne(&view);
    view.m_superview = this;
    m_subviews.append(&view);
}

std::optional<ZvAnchor> ZvLayoutItem::anchorFor(ZvLayoutAttribute attribute)
{
    switch (attribute) {
    case ZvLayoutAttribute::firstBaseline:
    case ZvLayoutAttribute::lastBaseline:
    case ZvLayoutAttribute::notAnAttribute:
        return std::nullopt;
    default:
        return ZvAnchor{this, attribute};
    }
}

void ZvLayoutItem::anchor(ZvLayoutAttribute lhs, ZvLayoutRelation relation, std::optional<ZvAnchor> rhs,
                          qreal multiplier, qreal constant)
{
    const std::optional<ZvAnchor> own = anchorFor(lhs);
    if (!own)
        return;
    if (own->isDimension()) {
        if (rhs && rhs->isDimension())
            activated(make(*own, relation, rhs, multiplier, constant));
        else if (constant != 0)
            activated(make(*own, relation, std::nullopt, 1, constant));
        return;
    }
    if (!rhs)
        return;
    activated(make(*own, relation, rhs, 1, constant));
}

void ZvLayoutItem::anchor(ZvLayoutAttribute lhs, ZvLayoutRelation relation, qreal rhs)
{
    const std::optional<ZvAnchor> own = anchorFor(lhs);
    if (own && own->isDimension())
        activated(make(*own, relation, std::nullopt, 1, rhs));
}

void ZvLayoutItem::anchorEdges(ZvLayoutItem &view, const ZvAnchoring &anchoring)
{
    const struct {
        ZvLayoutAttribute attribute;
        qreal constant;
    } edges[] = {{ZvLayoutAttribute::top, anchoring.inset.top},
                 {ZvLayoutAttribute::left, anchoring.inset.left},
                 {ZvLayoutAttribute::leading, anchoring.inset.left},
                 {ZvLayoutAttribute::bottom, -anchoring.inset.bottom},
                 {ZvLayoutAttribute::right, -anchoring.inset.right},
                 {ZvLayoutAttribute::trailing, -anchoring.inset.right}};
    for (const auto &edge : edges) {
        const std::optional<ZvAnchor> explicitAnchor = anchoring.explicitAnchor(edge.attribute);
        if (!anchoring.anchors.contains(edge.attribute) && !explicitAnchor)
            continue;
        view.anchor(edge.attribute, anchoring.relation(edge.attribute),
                    explicitAnchor ? explicitAnchor : anchorFor(edge.attribute), 1, edge.constant);
    }
}

void ZvLayoutItem::anchorCenters(ZvLayoutItem &view, const ZvAnchoring &anchoring)
{
    const struct {
        ZvLayoutAttribute attribute;
        qreal constant;
    } centers[] = {{ZvLayoutAttribute::centerX, anchoring.offset.horizontal},
                   {ZvLayoutAttribute::centerY, anchoring.offset.vertical}};
    for (const auto &center : centers) {
        const std::optional<ZvAnchor> explicitAnchor = anchoring.explicitAnchor(center.attribute);
        if (!anchoring.anchors.contains(center.attribute) && !explicitAnchor)
            continue;
        view.anchor(center.attribute, anchoring.relation(center.attribute),
                    explicitAnchor ? explicitAnchor : anchorFor(center.attribute), 1, center.constant);
    }
}

void ZvLayoutItem::anchorSides(ZvLayoutItem &view, const ZvAnchoring &anchoring)
{
    const struct {
        ZvLayoutAttribute attribute;
        qreal multiplier;
        qreal size;
    } dimensions[] = {{ZvLayoutAttribute::width, anchoring.multiplier.width, anchoring.size.width},
                      {ZvLayoutAttribute::height, anchoring.multiplier.height, anchoring.size.height}};
    for (const auto &dimension : dimensions) {
        const std::optional<ZvAnchor> explicitAnchor = anchoring.explicitAnchor(dimension.attribute);
        const ZvLayoutRelation relation = anchoring.relation(dimension.attribute);
        if (anchoring.anchors.contains(dimension.attribute) || explicitAnchor)
            view.anchor(dimension.attribute, relation,
                        explicitAnchor ? explicitAnchor : anchorFor(dimension.attribute),
                        dimension.multiplier, dimension.size);
        else if (dimension.size != 0)
            view.anchor(dimension.attribute, relation, dimension.size);
    }
}

void ZvLayoutItem::anchorView(ZvLayoutItem &view, const ZvAnchoring &anchoring)
{
    anchorEdges(view, anchoring);
    anchorCenters(view, anchoring);
    anchorSides(view, anchoring);
}

void ZvLayoutItem::addSubview(ZvLayoutItem &view, const ZvAnchoring &anchoring)
{
    addSubview(view);
    view.setTamic(false);
    anchorView(view, anchoring);
}

void ZvLayoutItem::anchor(const ZvAnchoring &anchoring)
{
    if (!m_superview)
        return;
    setTamic(false);
    m_superview->anchorView(*this, anchoring);
}

void ZvLayoutItem::addSubview(ZvLayoutItem &view, const std::function<void()> &layout)
{
    addSubview(view);
    view.setTamic(false);
    if (layout)
        layout();
}

void ZvLayoutItem::addSubview(ZvLayoutItem &view, const std::function<void(ZvLayoutItem &)> &layout)
{
    addSubview(view);
    view.setTamic(false);
    if (layout)
        layout(view);
}

void ZvLayoutItem::addSubview(ZvLayoutItem &view,
                              const std::function<void(ZvLayoutItem &, ZvLayoutItem &)> &layout)
{
    addSubview(view);
    view.setTamic(false);
    if (layout)
        layout(view, *this);
}

ZvConstraint operator==(ZvAnchor a, ZvAnchor b)
{
    return activated(make(a, ZvLayoutRelation::equal, b, 1, 0));
}
ZvConstraint operator<=(ZvAnchor a, ZvAnchor b)
{
    return activated(make(a, ZvLayoutRelation::lessThanOrEqual, b, 1, 0));
}
ZvConstraint operator>=(ZvAnchor a, ZvAnchor b)
{
    return activated(make(a, ZvLayoutRelation::greaterThanOrEqual, b, 1, 0));
}
ZvConstraint operator!=(ZvAnchor a, ZvAnchor b)
{
    return make(a, ZvLayoutRelation::equal, b, 1, 0);
}

ZvModifiedAnchor operator+(ZvAnchor a, qreal c)
{
    return {a, 1, c};
}
ZvModifiedAnchor operator-(ZvAnchor a, qreal c)
{
    return {a, 1, -c};
}
ZvModifiedAnchor operator*(ZvAnchor d, qreal m)
{
    return {d, m, 0};
}
ZvModifiedAnchor operator/(ZvAnchor d, qreal m)
{
    return {d, 1 / m, 0};
}
ZvModifiedAnchor operator+(ZvModifiedAnchor a, qreal c)
{
    return {a.anchor, a.multiplier, c};
}
ZvModifiedAnchor operator-(ZvModifiedAnchor a, qreal c)
{
    return {a.anchor, a.multiplier, -c};
}

ZvConstraint operator==(ZvAnchor a, ZvModifiedAnchor b)
{
    return activated(compare(a, ZvLayoutRelation::equal, b));
}
ZvConstraint operator<=(ZvAnchor a, ZvModifiedAnchor b)
{
    return activated(compare(a, ZvLayoutRelation::lessThanOrEqual, b));
}
ZvConstraint operator>=(ZvAnchor a, ZvModifiedAnchor b)
{
    return activated(compare(a, ZvLayoutRelation::greaterThanOrEqual, b));
}
ZvConstraint operator!=(ZvAnchor a, ZvModifiedAnchor b)
{
    return compare(a, ZvLayoutRelation::equal, b);
}

ZvConstraint operator==(ZvAnchor d, qreal c)
{
    return activated(make(d, ZvLayoutRelation::equal, std::nullopt, 1, c));
}
ZvConstraint operator<=(ZvAnchor d, qreal c)
{
    return activated(make(d, ZvLayoutRelation::lessThanOrEqual, std::nullopt, 1, c));
}
ZvConstraint operator>=(ZvAnchor d, qreal c)
{
    return activated(make(d, ZvLayoutRelation::greaterThanOrEqual, std::nullopt, 1, c));
}
ZvConstraint operator!=(ZvAnchor d, qreal c)
{
    return make(d, ZvLayoutRelation::equal, std::nullopt, 1, c);
}

ZvConstraint inactive(ZvConstraint constraint)
{
    constraint.first.item->layout().deactivate(constraint);
    return constraint;
}

QList<ZvConstraint> inactive(QList<ZvConstraint> constraints)
{
    for (ZvConstraint &constraint : constraints)
        constraint = inactive(constraint);
    return constraints;
}

QList<ZvConstraint> operator==(ZvAnchorPair a, ZvAnchorPair b)
{
    return comparePairs(a, ZvLayoutRelation::equal, b);
}
QList<ZvConstraint> operator<=(ZvAnchorPair a, ZvAnchorPair b)
{
    return comparePairs(a, ZvLayoutRelation::lessThanOrEqual, b);
}
QList<ZvConstraint> operator>=(ZvAnchorPair a, ZvAnchorPair b)
{
    return comparePairs(a, ZvLayoutRelation::greaterThanOrEqual, b);
}
QList<ZvConstraint> operator==(ZvAnchorPair a, ZvSize s)
{
    return compareSize(a, ZvLayoutRelation::equal, s);
}
QList<ZvConstraint> operator<=(ZvAnchorPair a, ZvSize s)
{
    return compareSize(a, ZvLayoutRelation::lessThanOrEqual, s);
}
QList<ZvConstraint> operator>=(ZvAnchorPair a, ZvSize s)
{
    return compareSize(a, ZvLayoutRelation::greaterThanOrEqual, s);
}

ZvPairWithConstants operator+(ZvAnchorPair pair, ZvOffset o)
{
    return {pair, o.horizontal, o.vertical};
}

ZvPairWithConstants operator+(ZvAnchorPair pair, ZvEdgeInsets i)
{
    if (pair.first.axis() == ZvAxis::vertical)
        return {pair, i.top, -i.bottom};
    return {pair, i.left, -i.right};
}

ZvPairWithConstants operator+(ZvAnchorPair pair, qreal value)
{
    if (pair.first.axis() != pair.second.axis())
        return pair + ZvOffset(value);
    return pair + ZvEdgeInsets(value);
}

QList<ZvConstraint> operator==(ZvAnchorPair a, ZvPairWithConstants b)
{
    return comparePairs(a, ZvLayoutRelation::equal, b.pair, b.firstConstant, b.secondConstant);
}
QList<ZvConstraint> operator<=(ZvAnchorPair a, ZvPairWithConstants b)
{
    return comparePairs(a, ZvLayoutRelation::lessThanOrEqual, b.pair, b.firstConstant, b.secondConstant);
}
QList<ZvConstraint> operator>=(ZvAnchorPair a, ZvPairWithConstants b)
{
    return comparePairs(a, ZvLayoutRelation::greaterThanOrEqual, b.pair, b.firstConstant, b.secondConstant);
}

QList<ZvConstraint> operator==(ZvAnchorQuad q, ZvAnchorQuad r)
{
    return compareQuads(q, ZvLayoutRelation::equal, r);
}
QList<ZvConstraint> operator<=(ZvAnchorQuad q, ZvAnchorQuad r)
{
    return compareQuads(q, ZvLayoutRelation::lessThanOrEqual, r);
}
QList<ZvConstraint> operator>=(ZvAnchorQuad q, ZvAnchorQuad r)
{
    return compareQuads(q, ZvLayoutRelation::greaterThanOrEqual, r);
}
ZvInsetQuad operator+(ZvAnchorQuad q, ZvEdgeInsets i)
{
    return {q, i};
}
ZvInsetQuad operator-(ZvAnchorQuad q, ZvEdgeInsets i)
{
    return {q, i};
}
QList<ZvConstraint> operator==(ZvAnchorQuad q, ZvInsetQuad r)
{
    return compareQuads(q, ZvLayoutRelation::equal, r.quad, r.insets);
}
QList<ZvConstraint> operator<=(ZvAnchorQuad q, ZvInsetQuad r)
{
    return compareQuads(q, ZvLayoutRelation::lessThanOrEqual, r.quad, r.insets);
}
QList<ZvConstraint> operator>=(ZvAnchorQuad q, ZvInsetQuad r)
{
    return compareQuads(q, ZvLayoutRelation::greaterThanOrEqual, r.quad, r.insets);
}

QList<ZvConstraint> operator==(ZvLayoutItem &u, ZvLayoutItem &w)
{
    return compareQuads(u.sides(), ZvLayoutRelation::equal, w.sides());
}
QList<ZvConstraint> operator<=(ZvLayoutItem &u, ZvLayoutItem &w)
{
    return compareQuads(u.sides(), ZvLayoutRelation::lessThanOrEqual, w.sides());
}
QList<ZvConstraint> operator>=(ZvLayoutItem &u, ZvLayoutItem &w)
{
    return compareQuads(u.sides(), ZvLayoutRelation::greaterThanOrEqual, w.sides());
}
ZvInsetItem operator+(ZvLayoutItem &u, ZvEdgeInsets i)
{
    return {&u, i};
}
ZvInsetItem operator-(ZvLayoutItem &u, ZvEdgeInsets i)
{
    return {&u, i};
}
QList<ZvConstraint> operator==(ZvLayoutItem &u, ZvInsetItem w)
{
    return compareQuads(u.sides(), ZvLayoutRelation::equal, w.item->sides(), w.insets);
}
QList<ZvConstraint> operator<=(ZvLayoutItem &u, ZvInsetItem w)
{
    return compareQuads(u.sides(), ZvLayoutRelation::lessThanOrEqual, w.item->sides(), w.insets);
}
QList<ZvConstraint> operator>=(ZvLayoutItem &u, ZvInsetItem w)
{
    return compareQuads(u.sides(), ZvLayoutRelation::greaterThanOrEqual, w.item->sides(), w.insets);
}

qreal anchorValue(const QRectF &frame, ZvLayoutAttribute attribute, bool rightToLeft)
{
    switch (attribute) {
    case ZvLayoutAttribute::left:
        return frame.left();
    case ZvLayoutAttribute::right:
        return frame.left() + frame.width();
    case ZvLayoutAttribute::leading:
        return rightToLeft ? frame.left() + frame.width() : frame.left();
    case ZvLayoutAttribute::trailing:
        return rightToLeft ? frame.left() : frame.left() + frame.width();
    case ZvLayoutAttribute::top:
        return frame.top();
    case ZvLayoutAttribute::bottom:
        return frame.top() + frame.height();
    case ZvLayoutAttribute::centerX:
        return frame.left() + frame.width() / 2;
    case ZvLayoutAttribute::centerY:
        return frame.top() + frame.height() / 2;
    case ZvLayoutAttribute::width:
        return frame.width();
    case ZvLayoutAttribute::height:
        return frame.height();
    default:
        return 0;
    }
}

namespace {

// Known values of one axis: start, end, centre, length.
struct AxisValues {
    std::optional<qreal> start, end, center, length;
    qreal minLength = -std::numeric_limits<qreal>::infinity();
    qreal maxLength = std::numeric_limits<qreal>::infinity();
    qreal minStart = -std::numeric_limits<qreal>::infinity();
    qreal maxStart = std::numeric_limits<qreal>::infinity();
};

// Which slot of its axis an attribute fills.
enum class Slot { start, end, center, length };

std::optional<std::pair<bool, Slot>> slotOf(ZvLayoutAttribute attribute, bool rightToLeft)
{
    switch (attribute) {
    case ZvLayoutAttribute::left:
        return std::pair{true, Slot::start};
    case ZvLayoutAttribute::right:
        return std::pair{true, Slot::end};
    case ZvLayoutAttribute::leading:
        return std::pair{true, rightToLeft ? Slot::end : Slot::start};
    case ZvLayoutAttribute::trailing:
        return std::pair{true, rightToLeft ? Slot::start : Slot::end};
    case ZvLayoutAttribute::centerX:
        return std::pair{true, Slot::center};
    case ZvLayoutAttribute::width:
        return std::pair{true, Slot::length};
    case ZvLayoutAttribute::top:
        return std::pair{false, Slot::start};
    case ZvLayoutAttribute::bottom:
        return std::pair{false, Slot::end};
    case ZvLayoutAttribute::centerY:
        return std::pair{false, Slot::center};
    case ZvLayoutAttribute::height:
        return std::pair{false, Slot::length};
    default:
        return std::nullopt;
    }
}

// One axis from its known values; what stays open keeps the fallback.
std::pair<qreal, qreal> resolveAxis(const AxisValues &v, qreal fallbackStart, qreal fallbackLength)
{
    qreal length = fallbackLength;
    if (v.length)
        length = *v.length;
    else if (v.start && v.end)
        length = *v.end - *v.start;
    else if (v.start && v.center)
        length = 2 * (*v.center - *v.start);
    else if (v.end && v.center)
        length = 2 * (*v.end - *v.center);
    length = std::clamp(length, std::min(v.minLength, v.maxLength), v.maxLength);

    qreal start = fallbackStart;
    if (v.start)
        start = *v.start;
    else if (v.end)
        start = *v.end - length;
    else if (v.center)
        start = *v.center - length / 2;
    start = std::clamp(start, std::min(v.minStart, v.maxStart), v.maxStart);
    return {start, length};
}

} // namespace

ZvFrames solveLayout(const QList<ZvConstraint> &constraints, const ZvFrames &fixed, const ZvFrames &fallback,
                     bool rightToLeft)
{
    QSet<const ZvLayoutItem *> placed;
    for (const ZvConstraint &constraint : constraints)
        if (constraint.isActive && !fixed.contains(constraint.first.item))
            placed.insert(constraint.first.item);

    ZvFrames frames = fixed;
    for (const ZvLayoutItem *item : placed)
        frames.insert(item, fallback.value(item));

    // Each pass uses the frames of the pass before; a chain of n items settles within n passes.
    for (qsizetype pass = 0; pass <= placed.size(); ++pass) {
        ZvFrames next = frames;
        for (const ZvLayoutItem *item : placed) {
            AxisValues horizontal;
            AxisValues vertical;
            for (const ZvConstraint &constraint : constraints) {
                if (!constraint.isActive || constraint.first.item != item)
                    continue;
                const auto slot = slotOf(constraint.first.attribute, rightToLeft);
                if (!slot)
                    continue;
                // Leading and trailing constants point towards the reading direction's end.
                const bool mirrored =
                    rightToLeft && (constraint.first.attribute == ZvLayoutAttribute::leading ||
                                    constraint.first.attribute == ZvLayoutAttribute::trailing);
                qreal value = mirrored ? -constraint.constant : constraint.constant;
                if (constraint.second) {
                    if (!frames.contains(constraint.second->item))
                        continue;
                    value += constraint.multiplier * anchorValue(frames.value(constraint.second->item),
                                                                 constraint.second->attribute, rightToLeft);
                }
                AxisValues &axis = slot->first ? horizontal : vertical;
                if (constraint.relation == ZvLayoutRelation::equal) {
                    switch (slot->second) {
                    case Slot::start:
                        axis.start = value;
                        break;
                    case Slot::end:
                        axis.end = value;
                        break;
                    case Slot::center:
                        axis.center = value;
                        break;
                    case Slot::length:
                        axis.length = value;
                        break;
                    }
                } else if (slot->second == Slot::length) {
                    (constraint.relation == ZvLayoutRelation::lessThanOrEqual ? axis.maxLength
                                                                              : axis.minLength) = value;
                } else if (slot->second == Slot::start) {
                    (constraint.relation == ZvLayoutRelation::lessThanOrEqual ? axis.maxStart
                                                                              : axis.minStart) = value;
                }
            }
            const QRectF current = fallback.value(item);
            const auto [x, width] = resolveAxis(horizontal, current.x(), current.width());
            const auto [y, height] = resolveAxis(vertical, current.y(), current.height());
            next.insert(item, QRectF(x, y, width, height));
        }
        if (next == frames)
            break;
        frames = next;
    }
    for (auto it = fixed.begin(); it != fixed.end(); ++it)
        frames.remove(it.key());
    return frames;
}

namespace {

std::optional<QString> quickLine(ZvLayoutAttribute attribute)
{
    switch (attribute) {
    case ZvLayoutAttribute::left:
    case ZvLayoutAttribute::leading:
        return QStringLiteral("left");
    case ZvLayoutAttribute::right:
    case ZvLayoutAttribute::trailing:
        return QStringLiteral("right");
    case ZvLayoutAttribute::top:
        return QStringLiteral("top");
    case ZvLayoutAttribute::bottom:
        return QStringLiteral("bottom");
    case ZvLayoutAttribute::centerX:
        return QStringLiteral("horizontalCenter");
    case ZvLayoutAttribute::centerY:
        return QStringLiteral("verticalCenter");
    default:
        return std::nullopt;
    }
}

} // namespace

QuickAnchoring quickAnchoring(const ZvLayoutItem &item, const QList<ZvConstraint> &constraints)
{
    QuickAnchoring result;
    for (const ZvConstraint &constraint : constraints) {
        if (!constraint.isActive || constraint.first.item != &item)
            continue;
        if (constraint.relation != ZvLayoutRelation::equal) {
            result.unsupported.append(constraint);
            continue;
        }
        if (constraint.first.isDimension()) {
            const QString property = constraint.first.attribute == ZvLayoutAttribute::width
                                         ? QStringLiteral("width")
                                         : QStringLiteral("height");
            QuickSize size{property, nullptr, QString(), constraint.multiplier, constraint.constant};
            if (constraint.second) {
                size.target = constraint.second->item;
                size.targetProperty = constraint.second->attribute == ZvLayoutAttribute::width
                                          ? QStringLiteral("width")
                                          : QStringLiteral("height");
            }
            result.sizes.append(size);
            continue;
        }
        const std::optional<QString> line = quickLine(constraint.first.attribute);
        const std::optional<QString> targetLine =
            constraint.second ? quickLine(constraint.second->attribute) : std::nullopt;
        if (!line || !targetLine || !qFuzzyCompare(constraint.multiplier, 1)) {
            result.unsupported.append(constraint);
            continue;
        }
        // Qt Quick margins point inwards: a right or bottom edge moved left or up has a positive margin.
        const bool center = constraint.first.attribute == ZvLayoutAttribute::centerX ||
                            constraint.first.attribute == ZvLayoutAttribute::centerY;
        const bool farEdge = *line == QLatin1String("right") || *line == QLatin1String("bottom");
        result.anchors.append({*line, constraint.second->item, *targetLine,
                               *line + (center ? QStringLiteral("Offset") : QStringLiteral("Margin")),
                               farEdge ? -constraint.constant : constraint.constant});
    }
    return result;
}
