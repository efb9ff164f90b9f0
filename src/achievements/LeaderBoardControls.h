#pragma once

#include "achievements/LeaderBoardRecords.h"

#include <QFont>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

// The rank badge's hexagon: a point at the top and at the bottom and upright sides, its height
// flattened to 0.866 of a regular hexagon's, drawn in a rectangle of `size` from its own corner.
// The corner radius, never below 0, does not change the outline.
namespace Hexagon {
inline constexpr double verticalFactor = 0.866;
inline constexpr double horizontalFactor = 0.8660254037844387;
// The six corners in drawing order: from the right upper corner clockwise (y grows downwards).
QList<QPointF> points(const QSizeF &size);
double cornerRadius(double requested);
// The closed outline as SVG path data ("M x y L … Z"), for a QML Shape.
QString svgPath(const QSizeF &size);
} // namespace Hexagon

// Which side of the picker's header its options open on.
class DropDownPickerState {
    Q_GADGET

public:
    enum State { top, bottom };
    Q_ENUM(State)
};

// The leaderboard's period picker: the chosen period's title in a small header; a tap (or Enter or
// Space) opens the periods above or below it, a tap on one (or Enter on the highlighted one) chooses
// it and closes the list; Up and Down move the highlight; Escape closes it unchanged. The picker only
// reports the choice (chosen()); its selection follows whoever owns the period. Every tap of the
// header raises the picker's drawing order by one, from 1000.
class DropDownPickerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // A LeaderboardFilter, as its number.
    Q_PROPERTY(int selection READ selection WRITE setSelection NOTIFY selectionChanged)
    Q_PROPERTY(QString selectionTitle READ selectionTitle NOTIFY selectionChanged)
    Q_PROPERTY(DropDownPickerState::State state READ state WRITE setState NOTIFY stateChanged)
    // The same as QML names it: "top" or "bottom".
    Q_PROPERTY(QString side READ side WRITE setSide NOTIFY stateChanged)
    // One map per period: "title", "apiKey", "selected".
    Q_PROPERTY(QVariantList options READ options NOTIFY optionsChanged)
    Q_PROPERTY(double maxWidth READ maxWidth WRITE setMaxWidth NOTIFY maxWidthChanged)
    Q_PROPERTY(bool showDropdown READ showDropdown NOTIFY showDropdownChanged)
    Q_PROPERTY(double zindex READ zindex NOTIFY zindexChanged)
    // The option the keys point at while the list is open; -1 when closed.
    Q_PROPERTY(int highlighted READ highlighted NOTIFY highlightedChanged)
    // "Period: This month" and the like.
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY selectionChanged)

public:
    explicit DropDownPickerModel(QObject *parent = nullptr);

    int selection() const { return int(m_selection); }
    void setSelection(int selection);
    QString selectionTitle() const;
    DropDownPickerState::State state() const { return m_state; }
    void setState(DropDownPickerState::State state);
    QString side() const
    {
        return m_state == DropDownPickerState::top ? QStringLiteral("top") : QStringLiteral("bottom");
    }
    void setSide(const QString &side)
    {
        setState(side == QLatin1String("top") ? DropDownPickerState::top : DropDownPickerState::bottom);
    }
    QVariantList options() const;
    const QList<LeaderboardFilter> &optionList() const { return m_options; }
    void setOptions(const QList<LeaderboardFilter> &options);
    double maxWidth() const { return m_maxWidth; }
    void setMaxWidth(double maxWidth);
    bool showDropdown() const { return m_showDropdown; }
    double zindex() const { return m_zindex; }
    int highlighted() const { return m_highlighted; }
    QString accessibleName() const;

    Q_INVOKABLE void headerTapped();
    Q_INVOKABLE void optionTapped(int index);
    // Keys: Enter and Space open a closed list or choose the highlighted option; Up and Down move;
    // Escape closes an open list unchanged. Each returns whether it used the key.
    Q_INVOKABLE bool activateKey();
    Q_INVOKABLE bool moveKey(int step);
    Q_INVOKABLE bool escapeKey();
    // The list closes without a choice (the screen goes).
    Q_INVOKABLE void close();

    // The width of the widest option's title in `font`.
    Q_INVOKABLE double widestTitle(const QFont &font) const;
    // An option's title for screen readers.
    Q_INVOKABLE QString optionAccessibleName(int index) const;

signals:
    void selectionChanged();
    void stateChanged();
    void optionsChanged();
    void maxWidthChanged();
    void showDropdownChanged();
    void zindexChanged();
    void highlightedChanged();
    // A period was chosen (it may be the one shown).
    void chosen(int selection);

private:
    void setShowDropdown(bool show);
    void setHighlighted(int index);

    LeaderboardFilter m_selection = LeaderboardFilter::lifetime;
    DropDownPickerState::State m_state = DropDownPickerState::bottom;
    QList<LeaderboardFilter> m_options;
    double m_maxWidth = 120;
    bool m_showDropdown = false;
    double m_zindex = 1000;
    int m_highlighted = -1;
};

// What the leaderboard's QML asks of C++ beyond its models.
class LeaderBoardKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit LeaderBoardKit(QObject *parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE static QString hexagonPath(double width, double height);
};
