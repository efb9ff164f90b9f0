#pragma once

#include <QtGlobal>

// Small geometry values of the helper kits. A number stands for all its parts.

struct ZvEdgeInsets {
    qreal top = 0;
    qreal left = 0;
    qreal bottom = 0;
    qreal right = 0;

    constexpr ZvEdgeInsets() = default;
    constexpr ZvEdgeInsets(qreal v) : top(v), left(v), bottom(v), right(v) {}
    constexpr ZvEdgeInsets(qreal t, qreal l, qreal b, qreal r) : top(t), left(l), bottom(b), right(r) {}
    // Left and right h, top and bottom v.
    static constexpr ZvEdgeInsets hv(qreal h, qreal v) { return ZvEdgeInsets(v, h, v, h); }

    constexpr bool operator==(const ZvEdgeInsets &) const = default;
};

struct ZvOffset {
    qreal horizontal = 0;
    qreal vertical = 0;

    constexpr ZvOffset() = default;
    constexpr ZvOffset(qreal v) : horizontal(v), vertical(v) {}
    constexpr ZvOffset(qreal h, qreal v) : horizontal(h), vertical(v) {}

    constexpr bool operator==(const ZvOffset &) const = default;
};

struct ZvSize {
    qreal width = 0;
    qreal height = 0;

    constexpr ZvSize() = default;
    constexpr ZvSize(qreal v) : width(v), height(v) {}
    constexpr ZvSize(qreal w, qreal h) : width(w), height(h) {}

    constexpr bool operator==(const ZvSize &) const = default;
};

// Multipliers of width and height; one by default.
struct ZvMultiplier {
    qreal width = 1;
    qreal height = 1;

    constexpr ZvMultiplier() = default;
    constexpr ZvMultiplier(qreal v) : width(v), height(v) {}
    constexpr ZvMultiplier(qreal w, qreal h) : width(w), height(h) {}
    static constexpr ZvMultiplier one() { return ZvMultiplier(1, 1); }

    constexpr bool operator==(const ZvMultiplier &) const = default;
};
