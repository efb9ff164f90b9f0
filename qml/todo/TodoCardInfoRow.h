#pragma once

#include "todo/TodoCardModel.h"

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <QTextLayout>
#include <QtQml/qqmlregistration.h>

#include <memory>

// A to-do card's info row as one item: the course's badge (status or progress), the divider, the due
// day (with the time range, its ", " in a colour of its own) and the mandatory pill, placed as a row of
// those marks `spacing` apart, each centred on the row's height. It draws them itself, in the caption
// font, from what the card model works out; it takes no press (a tap reaches the card beneath). The
// texts it draws are its properties, so that a reader finds what the row says. With the software
// scene graph it draws straight onto the scene's painter, as the scene's own texts are drawn (so the
// same pixels); elsewhere from an image it paints.
class TodoCardInfoRow : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TodoCardModel *card READ card WRITE setCard NOTIFY cardChanged)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY lookChanged)
    Q_PROPERTY(QColor dueColor READ dueColor WRITE setDueColor NOTIFY lookChanged)
    Q_PROPERTY(QColor badgeColor READ badgeColor WRITE setBadgeColor NOTIFY lookChanged)
    Q_PROPERTY(QColor separatorColor READ separatorColor WRITE setSeparatorColor NOTIFY lookChanged)
    Q_PROPERTY(QColor dividerColor READ dividerColor WRITE setDividerColor NOTIFY lookChanged)
    Q_PROPERTY(QColor pillTextColor READ pillTextColor WRITE setPillTextColor NOTIFY lookChanged)
    // What the row shows: the badge's text (empty: no badge), the due line as read, the pill's text
    // (empty: no pill), whether the divider shows.
    Q_PROPERTY(QString badgeText READ badgeText NOTIFY shownChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY shownChanged)
    Q_PROPERTY(QString mandatoryText READ mandatoryText NOTIFY shownChanged)
    Q_PROPERTY(bool showsDivider READ showsDivider NOTIFY shownChanged)
    // Where the mandatory pill stands in the row: its fill is a rectangle of the card's, beneath the
    // row, drawn as every rounded rectangle is.
    Q_PROPERTY(qreal pillX READ pillX NOTIFY placesChanged)
    Q_PROPERTY(qreal pillY READ pillY NOTIFY placesChanged)

public:
    static constexpr qreal dividerWidth = 1;
    static constexpr qreal dividerHeight = 18;
    static constexpr qreal pillWidth = 76;
    static constexpr qreal pillHeight = 20;

    explicit TodoCardInfoRow(QQuickItem *parent = nullptr);
    ~TodoCardInfoRow() override;

    TodoCardModel *card() const { return m_card; }
    void setCard(TodoCardModel *card);
    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);
    QColor dueColor() const { return m_dueColor; }
    void setDueColor(const QColor &color);
    QColor badgeColor() const { return m_badgeColor; }
    void setBadgeColor(const QColor &color);
    QColor separatorColor() const { return m_separatorColor; }
    void setSeparatorColor(const QColor &color);
    QColor dividerColor() const { return m_dividerColor; }
    void setDividerColor(const QColor &color);
    QColor pillTextColor() const { return m_pillTextColor; }
    void setPillTextColor(const QColor &color);

    QString badgeText() const { return m_badgeText; }
    QString dateText() const { return m_dateText; }
    QString mandatoryText() const { return m_mandatoryText; }
    bool showsDivider() const { return m_showsDivider; }
    qreal pillX() const { return m_pillX; }
    qreal pillY() const { return qRound((implicitHeight() - pillHeight) / 2); }

    // A mark of the row as it is drawn: a glyph run in its colour at its place, or a filled rectangle
    // (no run).
    struct Mark {
        QPointF at;
        QGlyphRun run;
        QRectF fill;
        QColor color;
    };
    static void draw(QPainter *painter, const QList<Mark> &marks);

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;

signals:
    void cardChanged();
    void lookChanged();
    void shownChanged();
    void placesChanged();

private:
    // One line of caption text as a text item lays it out (design metrics, no wrap).
    struct Line {
        std::unique_ptr<QTextLayout> layout;
        qreal width = 0;
        qreal height = 0;
    };
    // `lineWidth` > 0: the line that wide (its text aligned in it), else as wide as its text.
    static Line lineOf(const QString &text, const QFont &font, Qt::Alignment alignment = Qt::AlignLeft,
                       const QList<QTextLayout::FormatRange> &formats = {}, qreal lineWidth = 0);
    // Reads the card model's values and lays the row out again.
    void refresh();
    void layOut();

    QPointer<TodoCardModel> m_card;
    QMetaObject::Connection m_shown;
    QFont m_font;
    qreal m_spacing = 10;
    QColor m_dueColor;
    QColor m_badgeColor;
    QColor m_separatorColor;
    QColor m_dividerColor;
    QColor m_pillTextColor;

    QString m_badgeText;
    QString m_dateText;
    QString m_mandatoryText;
    bool m_showsDivider = false;
    bool m_showsDate = false;
    // Where the due day ends and the time range starts in the due line (-1: one colour).
    int m_separatorAt = -1;

    Line m_badge;
    Line m_date;
    Line m_pill;
    QList<Mark> m_marks;
    qreal m_badgeX = 0;
    qreal m_dividerX = 0;
    qreal m_dateX = 0;
    qreal m_pillX = 0;
};
