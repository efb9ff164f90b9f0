#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace ViewHelpers {
Q_NAMESPACE

// How a full-screen overlay comes and goes.
enum class ModalAnimationStyle { none, slide, fade };
Q_ENUM_NS(ModalAnimationStyle)
} // namespace ViewHelpers

using ViewHelpers::ModalAnimationStyle;

// The full-screen overlay's placement: slid just below the visible area (safe areas included) while
// a sliding overlay is not presented, transparent while a fading one is not.
struct FullModal {
    // What a presentation uses unless it says otherwise.
    static constexpr ModalAnimationStyle defaultStyle = ModalAnimationStyle::slide;

    static qreal offset(ModalAnimationStyle style, bool isPresented, qreal height, qreal topInset,
                        qreal bottomInset);
    static qreal opacity(ModalAnimationStyle style, bool isPresented);
    // Whether flipping the flag animates (ease in and out).
    static bool animates(ModalAnimationStyle style) { return style != ModalAnimationStyle::none; }
};

// How a hidden view lays out: shown, or hidden but keeping its space, or gone with its space.
struct HiddenLayout {
    bool visible = true;
    bool takesSpace = true;
    bool operator==(const HiddenLayout &) const = default;
};
HiddenLayout isHidden(bool hidden, bool remove = false);

// The tag grid: four tags a row, the last row filled up with empty cells.
QList<QList<std::optional<QString>>> gridRows(const QStringList &tags);
