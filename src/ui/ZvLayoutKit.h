#pragma once

#include "ui/ZvGeometry.h"

#include <QHash>
#include <QList>
#include <QRectF>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

// Anchoring of layout items as data: constraints "first relation second × multiplier + constant",
// built by anchoring functions and operators, kept as the active set of a ZvLayout, and turned into
// geometry (solveLayout) or into Qt Quick anchors (quickAnchoring). Screens lay out with Qt Quick
// anchors; this model states the rules and checks them.

enum class ZvLayoutAttribute {
    left,
    right,
    top,
    bottom,
    leading,
    trailing,
    width,
    height,
    centerX,
    centerY,
    // Attributes without an anchor of the kit: anchoring them creates nothing.
    firstBaseline,
    lastBaseline,
    notAnAttribute,
};

// The platform's values; any other value acts as equal.
enum class ZvLayoutRelation : int { lessThanOrEqual = -1, equal = 0, greaterThanOrEqual = 1 };
ZvLayoutRelation normalisedRelation(ZvLayoutRelation relation);

enum class ZvAxis { horizontal, vertical, dimension };

// Sets of attributes.
using ZvAttributeSet = QSet<ZvLayoutAttribute>;
namespace ZvAttributes {
ZvAttributeSet allSides();
ZvAttributeSet horizontal();
ZvAttributeSet vertical();
ZvAttributeSet bothCenters();
ZvAttributeSet bothDimensions();
} // namespace ZvAttributes

class ZvLayout;
class ZvLayoutItem;

struct ZvAnchor {
    ZvLayoutItem *item = nullptr;
    ZvLayoutAttribute attribute = ZvLayoutAttribute::notAnAttribute;

    ZvAxis axis() const;
    bool isDimension() const { return axis() == ZvAxis::dimension; }
};
// Anchor identity (the comparison operators of anchors build constraints).
bool sameAnchor(const ZvAnchor &a, const ZvAnchor &b);

// An anchor with a multiplier and a constant: the right side of a comparison.
struct ZvModifiedAnchor {
    ZvAnchor anchor;
    qreal multiplier = 1;
    qreal constant = 0;
};

struct ZvConstraint {
    quint64 id = 0;
    ZvAnchor first;
    ZvLayoutRelation relation = ZvLayoutRelation::equal;
    // None for a constant size.
    std::optional<ZvAnchor> second;
    qreal multiplier = 1;
    qreal constant = 0;
    bool isActive = false;
    // Nothing sets a priority: every constraint is required.
    int priority = 1000;

    // Same definition, whatever the identity and activity.
    bool sameDefinition(const ZvConstraint &other) const;
};

struct ZvAnchorPair {
    ZvAnchor first;
    ZvAnchor second;
};
// Two anchors with the constants to add to each.
struct ZvPairWithConstants {
    ZvAnchorPair pair;
    qreal firstConstant = 0;
    qreal secondConstant = 0;
};
// Four anchors nested as ((1, 2), (3, 4)).
struct ZvAnchorQuad {
    ZvAnchorPair first;
    ZvAnchorPair second;
};
struct ZvInsetQuad {
    ZvAnchorQuad quad;
    ZvEdgeInsets insets;
};
struct ZvInsetItem {
    ZvLayoutItem *item = nullptr;
    ZvEdgeInsets insets;
};

// The parameters of the anchoring functions. Defaults: no explicit anchors, equal relations, zero
// inset, offset and size, multiplier one.
struct ZvAnchoring {
    ZvAttributeSet anchors;
    std::optional<ZvAnchor> top, left, leading, bottom, right, trailing, centerX, centerY, width, height;
    ZvLayoutRelation topRelation = ZvLayoutRelation::equal;
    ZvLayoutRelation leftRelation = ZvLayoutRelation::equal;
    ZvLayoutRelation leadingRelation = ZvLayoutRelation::equal;
    ZvLayoutRelation bottomRelation = ZvLayoutRelation::equal;
    ZvLayoutRelation rightRelation = ZvLayoutRelation::equal;
    ZvLayoutRelation trailingRelation = ZvLayoutRelation::equal;
    ZvLayoutRelation centerXRelation = ZvLayoutRelation::equal;
    ZvLayoutRelation centerYRelation = ZvLayoutRelation::equal;
    ZvLayoutRelation widthRelation = ZvLayoutRelation::equal;
    ZvLayoutRelation heightRelation = ZvLayoutRelation::equal;
    ZvEdgeInsets inset;
    ZvOffset offset;
    ZvMultiplier multiplier;
    ZvSize size;

    std::optional<ZvAnchor> explicitAnchor(ZvLayoutAttribute attribute) const;
    ZvLayoutRelation relation(ZvLayoutAttribute attribute) const;
};

// The active constraints of one tree of items.
class ZvLayout {
public:
    const QList<ZvConstraint> &constraints() const { return m_active; }
    // The active constraints whose first anchor is on the item.
    QList<ZvConstraint> constraintsOn(const ZvLayoutItem &item) const;

    void activate(ZvConstraint &constraint);
    void deactivate(ZvConstraint &constraint);

    quint64 nextId() { return ++m_lastId; }

private:
    QList<ZvConstraint> m_active;
    quint64 m_lastId = 0;
};

// A view or a layout guide of a ZvLayout.
class ZvLayoutItem {
public:
    enum class Kind { view, layoutGuide };

    ZvLayoutItem(ZvLayout &layout, QString name, Kind kind = Kind::view);
    ZvLayoutItem(const ZvLayoutItem &) = delete;
    ZvLayoutItem &operator=(const ZvLayoutItem &) = delete;

    ZvLayout &layout() const { return m_layout; }
    const QString &name() const { return m_name; }
    Kind kind() const { return m_kind; }

    ZvLayoutItem *superview() const { return m_superview; }
    const QList<ZvLayoutItem *> &subviews() const { return m_subviews; }
    void addSubview(ZvLayoutItem &view);
    // translatesAutoresizingMaskIntoConstraints; true until the kit anchors the item.
    bool tamic() const { return m_tamic; }
    void setTamic(bool tamic) { m_tamic = tamic; }

    ZvAnchor top() { return {this, ZvLayoutAttribute::top}; }
    ZvAnchor left() { return {this, ZvLayoutAttribute::left}; }
    ZvAnchor leading() { return {this, ZvLayoutAttribute::leading}; }
    ZvAnchor bottom() { return {this, ZvLayoutAttribute::bottom}; }
    ZvAnchor right() { return {this, ZvLayoutAttribute::right}; }
    ZvAnchor trailing() { return {this, ZvLayoutAttribute::trailing}; }
    ZvAnchor width() { return {this, ZvLayoutAttribute::width}; }
    ZvAnchor height() { return {this, ZvLayoutAttribute::height}; }
    ZvAnchor centerX() { return {this, ZvLayoutAttribute::centerX}; }
    ZvAnchor centerY() { return {this, ZvLayoutAttribute::centerY}; }
    ZvAnchorPair size() { return {width(), height()}; }
    ZvAnchorPair centers() { return {centerX(), centerY()}; }
    ZvAnchorPair horizontal() { return {leading(), trailing()}; }
    ZvAnchorPair vertical() { return {top(), bottom()}; }
    ZvAnchorQuad sides() { return {{top(), leading()}, {bottom(), trailing()}}; }
    // None for attributes without an anchor.
    std::optional<ZvAnchor> anchorFor(ZvLayoutAttribute attribute);

    // One constraint on this item's attribute against `rhs`.
    void anchor(ZvLayoutAttribute lhs, ZvLayoutRelation relation, std::optional<ZvAnchor> rhs,
                qreal multiplier, qreal constant);
    // A constant size (dimensions only, 0 included).
    void anchor(ZvLayoutAttribute lhs, ZvLayoutRelation relation, qreal rhs);

    // This item is the reference; `view` is placed.
    void anchorEdges(ZvLayoutItem &view, const ZvAnchoring &anchoring);
    void anchorCenters(ZvLayoutItem &view, const ZvAnchoring &anchoring);
    void anchorSides(ZvLayoutItem &view, const ZvAnchoring &anchoring);
    void anchorView(ZvLayoutItem &view, const ZvAnchoring &anchoring);

    // Adds the view, switches off its autoresizing translation and anchors it to this item.
    void addSubview(ZvLayoutItem &view, const ZvAnchoring &anchoring);
    // Anchors this item to its superview; without a superview, nothing at all.
    void anchor(const ZvAnchoring &anchoring);
    // Adds the view, switches off its autoresizing translation, then lays out.
    void addSubview(ZvLayoutItem &view, const std::function<void()> &layout);
    void addSubview(ZvLayoutItem &view, const std::function<void(ZvLayoutItem &)> &layout);
    void addSubview(ZvLayoutItem &view, const std::function<void(ZvLayoutItem &, ZvLayoutItem &)> &layout);

private:
    ZvLayout &m_layout;
    QString m_name;
    Kind m_kind;
    ZvLayoutItem *m_superview = nullptr;
    QList<ZvLayoutItem *> m_subviews;
    bool m_tamic = true;
};

// Operators. "a == b" and its kin build and activate; "a != b" builds the same constraint inactive,
// and inactive(...) turns any result inactive (the kit's "!<=" and "!>=": inactive(a <= b)). The
// kit's "===" on items is "==".
ZvConstraint operator==(ZvAnchor a, ZvAnchor b);
ZvConstraint operator<=(ZvAnchor a, ZvAnchor b);
ZvConstraint operator>=(ZvAnchor a, ZvAnchor b);
ZvConstraint operator!=(ZvAnchor a, ZvAnchor b);

ZvModifiedAnchor operator+(ZvAnchor a, qreal c);
ZvModifiedAnchor operator-(ZvAnchor a, qreal c);
ZvModifiedAnchor operator*(ZvAnchor d, qreal m);
ZvModifiedAnchor operator/(ZvAnchor d, qreal m);
// Replaces the constant; it does not add to it.
ZvModifiedAnchor operator+(ZvModifiedAnchor a, qreal c);
ZvModifiedAnchor operator-(ZvModifiedAnchor a, qreal c);

ZvConstraint operator==(ZvAnchor a, ZvModifiedAnchor b);
ZvConstraint operator<=(ZvAnchor a, ZvModifiedAnchor b);
ZvConstraint operator>=(ZvAnchor a, ZvModifiedAnchor b);
ZvConstraint operator!=(ZvAnchor a, ZvModifiedAnchor b);

ZvConstraint operator==(ZvAnchor d, qreal c);
ZvConstraint operator<=(ZvAnchor d, qreal c);
ZvConstraint operator>=(ZvAnchor d, qreal c);
ZvConstraint operator!=(ZvAnchor d, qreal c);

ZvConstraint inactive(ZvConstraint constraint);
QList<ZvConstraint> inactive(QList<ZvConstraint> constraints);

QList<ZvConstraint> operator==(ZvAnchorPair a, ZvAnchorPair b);
QList<ZvConstraint> operator<=(ZvAnchorPair a, ZvAnchorPair b);
QList<ZvConstraint> operator>=(ZvAnchorPair a, ZvAnchorPair b);
QList<ZvConstraint> operator==(ZvAnchorPair a, ZvSize s);
QList<ZvConstraint> operator<=(ZvAnchorPair a, ZvSize s);
QList<ZvConstraint> operator>=(ZvAnchorPair a, ZvSize s);

// (horizontal, vertical) + offset.
ZvPairWithConstants operator+(ZvAnchorPair pair, ZvOffset o);
// A pair of one axis + insets: (left, −right) or (top, −bottom).
ZvPairWithConstants operator+(ZvAnchorPair pair, ZvEdgeInsets i);
// A number: an offset for a mixed pair, insets for a pair of one axis.
ZvPairWithConstants operator+(ZvAnchorPair pair, qreal value);

QList<ZvConstraint> operator==(ZvAnchorPair a, ZvPairWithConstants b);
QList<ZvConstraint> operator<=(ZvAnchorPair a, ZvPairWithConstants b);
QList<ZvConstraint> operator>=(ZvAnchorPair a, ZvPairWithConstants b);

QList<ZvConstraint> operator==(ZvAnchorQuad q, ZvAnchorQuad r);
QList<ZvConstraint> operator<=(ZvAnchorQuad q, ZvAnchorQuad r);
QList<ZvConstraint> operator>=(ZvAnchorQuad q, ZvAnchorQuad r);
// The minus form gives the same pair as the plus form.
ZvInsetQuad operator+(ZvAnchorQuad q, ZvEdgeInsets i);
ZvInsetQuad operator-(ZvAnchorQuad q, ZvEdgeInsets i);
QList<ZvConstraint> operator==(ZvAnchorQuad q, ZvInsetQuad r);
QList<ZvConstraint> operator<=(ZvAnchorQuad q, ZvInsetQuad r);
QList<ZvConstraint> operator>=(ZvAnchorQuad q, ZvInsetQuad r);

// Items: their sides [top, leading, bottom, trailing] position by position.
QList<ZvConstraint> operator==(ZvLayoutItem &u, ZvLayoutItem &w);
QList<ZvConstraint> operator<=(ZvLayoutItem &u, ZvLayoutItem &w);
QList<ZvConstraint> operator>=(ZvLayoutItem &u, ZvLayoutItem &w);
ZvInsetItem operator+(ZvLayoutItem &u, ZvEdgeInsets i);
ZvInsetItem operator-(ZvLayoutItem &u, ZvEdgeInsets i);
QList<ZvConstraint> operator==(ZvLayoutItem &u, ZvInsetItem w);
QList<ZvConstraint> operator<=(ZvLayoutItem &u, ZvInsetItem w);
QList<ZvConstraint> operator>=(ZvLayoutItem &u, ZvInsetItem w);

// Geometry: the frames of the items that are not fixed, from their equal constraints, all in one
// coordinate space; inequalities on a width, a height or a start edge then clamp it. Leading is left
// and trailing right unless `rightToLeft` (which also mirrors leading and trailing constants). An item
// keeps its `fallback` frame for what its constraints leave open.
using ZvFrames = QHash<const ZvLayoutItem *, QRectF>;
ZvFrames solveLayout(const QList<ZvConstraint> &constraints, const ZvFrames &fixed,
                     const ZvFrames &fallback = {}, bool rightToLeft = false);
qreal anchorValue(const QRectF &frame, ZvLayoutAttribute attribute, bool rightToLeft = false);

// Qt Quick: what a QML item sets for the constraints on it. Equal edge and centre constraints become
// anchors with margins ("anchors.top: target.bottom", "anchors.topMargin: 8"); size constraints become
// width and height bindings; what anchors cannot say (inequalities, multiplied positions) is listed.
struct QuickAnchor {
    QString line; // "top", "left", "horizontalCenter", ...
    const ZvLayoutItem *target = nullptr;
    QString targetLine;     // the target's line
    QString marginProperty; // "topMargin", "horizontalCenterOffset", ...
    qreal margin = 0;
};
struct QuickSize {
    QString property;                     // "width" or "height"
    const ZvLayoutItem *target = nullptr; // none for a constant
    QString targetProperty;
    qreal multiplier = 1;
    qreal constant = 0;
};
struct QuickAnchoring {
    QList<QuickAnchor> anchors;
    QList<QuickSize> sizes;
    QList<ZvConstraint> unsupported;
};
QuickAnchoring quickAnchoring(const ZvLayoutItem &item, const QList<ZvConstraint> &constraints);
