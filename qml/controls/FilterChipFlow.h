#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class FilterChipTile;

// The tag chips of a filter sheet as one item: it lays the chips out in rows (left to right, `spacing`
// apart, a chip that would pass the right edge starting the next row) and draws them itself, each its
// title on a rounded fill. Only the chips up to a given bottom are laid out (`layOutTo`): a sheet lays
// out those in sight and more as it scrolls. The item takes the keys for its chips (Tab and Shift+Tab
// move between them and leave at the ends, Space, Return and Enter tap the chip with the keys), takes
// taps, and gives each chip an accessible check box of its own.
class FilterChipFlow : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // The tags' records ({tag, isSelected, ...}) as the sheet holds them.
    Q_PROPERTY(QVariantList tags READ tags WRITE setTags NOTIFY tagsChanged)
    Q_PROPERTY(int tagCount READ tagCount NOTIFY tagsChanged)
    // How many of the tags show as chips (the first of them).
    Q_PROPERTY(int chipCount READ chipCount WRITE setChipCount NOTIFY chipCountChanged)
    Q_PROPERTY(int madeChips READ madeChips NOTIFY layoutChanged)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY lookChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY lookChanged)
    Q_PROPERTY(QColor fill READ fill WRITE setFill NOTIFY lookChanged)
    Q_PROPERTY(QColor chosenFill READ chosenFill WRITE setChosenFill NOTIFY lookChanged)
    Q_PROPERTY(QColor titleColor READ titleColor WRITE setTitleColor NOTIFY lookChanged)
    Q_PROPERTY(QColor chosenTitleColor READ chosenTitleColor WRITE setChosenTitleColor NOTIFY lookChanged)
    // The chip with the keys (-1: none), and its place in the item.
    Q_PROPERTY(int focusedChip READ focusedChip NOTIFY focusedChipChanged)
    Q_PROPERTY(QRectF keyFocusRect READ keyFocusRect NOTIFY keyFocusRectChanged)

public:
    static constexpr qreal padX = 10;
    static constexpr qreal padY = 6;
    static constexpr qreal radius = 6;

    explicit FilterChipFlow(QQuickItem *parent = nullptr);
    ~FilterChipFlow() override;

    QVariantList tags() const { return m_tags; }
    void setTags(const QVariantList &tags);
    int tagCount() const { return int(m_tags.size()); }
    int chipCount() const { return m_chipCount; }
    void setChipCount(int count);
    int madeChips() const { return int(m_chips.size()); }
    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    QColor fill() const { return m_fill; }
    void setFill(const QColor &color);
    QColor chosenFill() const { return m_chosenFill; }
    void setChosenFill(const QColor &color);
    QColor titleColor() const { return m_titleColor; }
    void setTitleColor(const QColor &color);
    QColor chosenTitleColor() const { return m_chosenTitleColor; }
    void setChosenTitleColor(const QColor &color);
    int focusedChip() const { return m_focused; }
    QRectF keyFocusRect() const;

    // Lays chips out until the last one laid out reaches `bottom` (in the item's coordinates) or every
    // chip is laid out. The chips stay laid out that far as their tags, count or width change.
    Q_INVOKABLE void layOutTo(qreal bottom);
    Q_INVOKABLE void layOutAll();

    // A laid-out chip: its place in the item, title and whether its tag is chosen.
    Q_INVOKABLE QRectF chipRect(int index) const;
    Q_INVOKABLE QString chipTitle(int index) const;
    Q_INVOKABLE bool chipChosen(int index) const;
    // The laid-out chip under a point of the item, or with a title; -1 when there is none.
    Q_INVOKABLE int chipAt(qreal x, qreal y) const;
    Q_INVOKABLE int indexOfChip(const QString &title) const;
    // Gives the keys to a chip (laying it out first).
    Q_INVOKABLE void focusChip(int index);
    // What the chip's accessible interface says: role, name, checkable, checked.
    Q_INVOKABLE QVariantMap chipAccessible(int index) const;
    // Taps a chip as a click, a key or an accessibility action does.
    Q_INVOKABLE void tapChip(int index);

    // For the drawing tiles and the accessible interfaces.
    struct Chip {
        QRectF rect;
        QString title;
        bool chosen = false;
    };
    const QList<Chip> &chips() const { return m_chips; }
    void paintChips(class QPainter *painter, const QRectF &area) const;

signals:
    void tagsChanged();
    void chipCountChanged();
    void layoutChanged();
    void lookChanged();
    void focusedChipChanged();
    void keyFocusRectChanged();
    void chipTapped(int index);

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;

private:
    // Reads the chips laid out so far again (titles, marks, widths) and lays them out anew.
    void relayout();
    Chip makeChip(int index) const;
    void place(Chip &chip);
    void finishLayout(int before);
    void setFocused(int index);
    void setColour(QColor &field, const QColor &color);
    void redraw();

    QVariantList m_tags;
    int m_chipCount = 0;
    qreal m_spacing = 10;
    QFont m_font;
    // The font's metrics, read once per font.
    QFontMetricsF m_metrics{QFont()};
    QColor m_fill;
    QColor m_chosenFill;
    QColor m_titleColor;
    QColor m_chosenTitleColor;
    QList<Chip> m_chips;
    // Where the next chip goes.
    qreal m_nextX = 0;
    qreal m_rowY = 0;
    qreal m_rowHeight = 0;
    qreal m_laidBottom = 0;
    // The furthest bottom asked for.
    qreal m_wantedBottom = 0;
    int m_focused = -1;
    int m_pressed = -1;
    QList<FilterChipTile *> m_tiles;
};
