#include "TodoCardInfoRow.h"

#include "base/LocalizationManager.h"
#include "todo/TodoCardModel.h"
#include "ui/TextStyle.h"

#include <QGlyphRun>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QTextBoundaryFinder>
#include <QTextLine>
#include <QTextOption>

namespace {

constexpr qreal pillTextX = 5;
constexpr qreal pillTextWidth = 66;

QTextOption captionOption(Qt::Alignment alignment = Qt::AlignLeft)
{
    // As a text item lays out its line: design metrics, no wrap.
    QTextOption option(alignment);
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::NoWrap);
    return option;
}

// The text cut at the right with "…" as a text item elides a line too wide for `width`: whole
// graphemes while their advance stays under the width less the ellipsis.
QString elided(const QString &text, const QFont &font, qreal width)
{
    QTextLayout whole(text, font);
    whole.setTextOption(captionOption());
    whole.beginLayout();
    QTextLine line = whole.createLine();
    whole.endLayout();
    if (!line.isValid() || line.naturalTextWidth() <= width)
        return text;
    const QString ellipsis(QChar(0x2026));
    QTextLayout mark(ellipsis, font);
    mark.setTextOption(captionOption());
    mark.beginLayout();
    const QTextLine markLine = mark.createLine();
    mark.endLayout();
    const qreal available = width - markLine.naturalTextWidth();
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    int pos = 0;
    int next = 0;
    qreal reached = 0;
    do {
        pos = next;
        next = int(graphemes.toNextBoundary());
        if (next < 0)
            break;
        reached = line.cursorToX(next) - line.cursorToX(0);
    } while (next < text.size() && reached < available);
    return text.left(pos) + ellipsis;
}

// Draws the row's marks with the software scene graph's own painter, where the scene draws its texts.
class SoftwareRowNode : public QSGRenderNode {
public:
    explicit SoftwareRowNode(QQuickWindow *window) : m_window(window) {}

    void render(const RenderState *) override
    {
        auto *painter = static_cast<QPainter *>(
            m_window->rendererInterface()->getResource(m_window, QSGRendererInterface::PainterResource));
        if (!painter)
            return;
        painter->save();
        painter->setTransform(matrix()->toTransform());
        painter->setOpacity(inheritedOpacity());
        TodoCardInfoRow::draw(painter, marks);
        painter->restore();
    }
    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return bounds; }

    QList<TodoCardInfoRow::Mark> marks;
    QRectF bounds;

private:
    QQuickWindow *m_window;
};

} // namespace

TodoCardInfoRow::TodoCardInfoRow(QQuickItem *parent)
    : QQuickItem(parent), m_font(TextStyle::captionRegular12())
{
    setFlag(ItemHasContents);
    connect(&LocalizationManager::shared(), &LocalizationManager::retranslate, this,
            &TodoCardInfoRow::refresh);
}

TodoCardInfoRow::~TodoCardInfoRow() = default;

void TodoCardInfoRow::setCard(TodoCardModel *card)
{
    if (m_card == card)
        return;
    disconnect(m_shown);
    m_card = card;
    if (card)
        m_shown = connect(card, &TodoCardModel::shownChanged, this, &TodoCardInfoRow::refresh);
    emit cardChanged();
    refresh();
}

#define TODO_CARD_INFO_ROW_SETTER(setter, member, type)                                                      \
    void TodoCardInfoRow::setter(type value)                                                                 \
    {                                                                                                        \
        if (member == value)                                                                                 \
            return;                                                                                          \
        member = value;                                                                                      \
        emit lookChanged();                                                                                  \
        layOut();                                                                                            \
    }

TODO_CARD_INFO_ROW_SETTER(setSpacing, m_spacing, qreal)
TODO_CARD_INFO_ROW_SETTER(setDueColor, m_dueColor, const QColor &)
TODO_CARD_INFO_ROW_SETTER(setBadgeColor, m_badgeColor, const QColor &)
TODO_CARD_INFO_ROW_SETTER(setSeparatorColor, m_separatorColor, const QColor &)
TODO_CARD_INFO_ROW_SETTER(setDividerColor, m_dividerColor, const QColor &)
TODO_CARD_INFO_ROW_SETTER(setPillTextColor, m_pillTextColor, const QColor &)

#undef TODO_CARD_INFO_ROW_SETTER

TodoCardInfoRow::Line TodoCardInfoRow::lineOf(const QString &text, const QFont &font, Qt::Alignment alignment,
                                              const QList<QTextLayout::FormatRange> &formats, qreal lineWidth)
{
    Line made;
    made.layout = std::make_unique<QTextLayout>(text, font);
    made.layout->setTextOption(captionOption(alignment));
    made.layout->setFormats(formats);
    made.layout->beginLayout();
    QTextLine line = made.layout->createLine();
    if (line.isValid()) {
        if (lineWidth > 0)
            line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0, 0));
    }
    made.layout->endLayout();
    if (line.isValid()) {
        made.width = lineWidth > 0 ? lineWidth : line.naturalTextWidth();
        made.height = line.height();
    }
    return made;
}

void TodoCardInfoRow::refresh()
{
    QString badge;
    QString date;
    QString mandatory;
    bool divider = false;
    bool showsDate = false;
    int separatorAt = -1;
    if (m_card) {
        const TodoCardModel &card = *m_card;
        const QString kind = card.badge();
        if (kind == QLatin1String("progress"))
            badge = QString::number(card.progress()) + qtTrId("progress");
        else if (kind == QLatin1String("status"))
            badge = qtTrId(card.statusKey().toUtf8().constData());
        divider = card.showsDivider();
        showsDate = card.showsDatePart();
        if (showsDate && card.dateSeparated()) {
            separatorAt = int(card.dueText().size());
            date = card.dueText() + QStringLiteral(", ") + card.timeRange();
        } else if (showsDate) {
            date = card.dateLine();
        }
        if (card.showsMandatory())
            mandatory = qtTrId("mandatory");
    }
    const bool moved = badge != m_badgeText || date != m_dateText || mandatory != m_mandatoryText ||
                       divider != m_showsDivider || showsDate != m_showsDate || separatorAt != m_separatorAt;
    if (!moved)
        return;
    m_badgeText = badge;
    m_dateText = date;
    m_mandatoryText = mandatory;
    m_showsDivider = divider;
    m_showsDate = showsDate;
    m_separatorAt = separatorAt;
    m_badge = lineOf(badge, m_font);
    // A separator in a colour of its own makes the line a styled text: laid out with that format.
    QList<QTextLayout::FormatRange> separator;
    if (separatorAt >= 0) {
        separator.append({separatorAt, 2, {}});
        separator.first().format.setForeground(m_separatorColor);
    }
    m_date = lineOf(date, m_font, Qt::AlignLeft, separator);
    m_pill = mandatory.isEmpty() ? Line()
                                 : lineOf(elided(mandatory, m_font, pillTextWidth), m_font, Qt::AlignHCenter,
                                          {}, pillTextWidth);
    emit shownChanged();
    layOut();
}

void TodoCardInfoRow::layOut()
{
    // A row: each shown mark after the last, `spacing` apart; the row as high as its highest mark.
    qreal x = 0;
    qreal height = 0;
    bool first = true;
    const auto place = [&](bool shown, qreal width, qreal markHeight, qreal &at) {
        if (!shown)
            return;
        if (!first)
            x += m_spacing;
        first = false;
        at = x;
        x += width;
        height = std::max(height, markHeight);
    };
    place(!m_badgeText.isEmpty(), m_badge.width, m_badge.height, m_badgeX);
    place(m_showsDivider, dividerWidth, dividerHeight, m_dividerX);
    place(m_showsDate, m_date.width, m_date.height, m_dateX);
    place(!m_mandatoryText.isEmpty(), pillWidth, pillHeight, m_pillX);
    setImplicitSize(x, height);
    emit placesChanged();

    // Each mark centred on the row as an anchored item is: on a whole pixel.
    const auto centred = [height](qreal markHeight) { return qreal(qRound((height - markHeight) / 2)); };
    QList<Mark> marks;
    const auto addRuns = [&marks](const QTextLayout &layout, QPointF at, int from, int length,
                                  const QColor &color) {
        for (const QGlyphRun &run : layout.glyphRuns(from, length))
            marks.append({at, run, QRectF(), color});
    };
    if (!m_badgeText.isEmpty() && m_badge.layout)
        addRuns(*m_badge.layout, QPointF(m_badgeX, centred(m_badge.height)), -1, -1, m_badgeColor);
    if (m_showsDivider)
        marks.append({QPointF(), QGlyphRun(),
                      QRectF(m_dividerX, centred(dividerHeight), dividerWidth, dividerHeight),
                      m_dividerColor});
    if (m_showsDate && m_date.layout) {
        const QPointF at(m_dateX, centred(m_date.height));
        if (m_separatorAt < 0) {
            addRuns(*m_date.layout, at, -1, -1, m_dueColor);
        } else {
            addRuns(*m_date.layout, at, 0, m_separatorAt, m_dueColor);
            addRuns(*m_date.layout, at, m_separatorAt, 2, m_separatorColor);
            addRuns(*m_date.layout, at, m_separatorAt + 2, -1, m_dueColor);
        }
    }
    // The pill's fill is the rectangle beneath (pillX); its text is drawn here.
    if (!m_mandatoryText.isEmpty() && m_pill.layout)
        addRuns(*m_pill.layout,
                QPointF(m_pillX + pillTextX, centred(pillHeight) + (pillHeight - m_pill.height) / 2), -1, -1,
                m_pillTextColor);
    m_marks = marks;
    update();
}

void TodoCardInfoRow::draw(QPainter *painter, const QList<Mark> &marks)
{
    for (const Mark &mark : marks) {
        if (mark.run.isEmpty()) {
            // As the scene fills a plain rectangle: whole pixels, no antialiasing.
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->fillRect(mark.fill, mark.color);
            continue;
        }
        painter->setPen(mark.color);
        painter->drawGlyphRun(mark.at, mark.run);
    }
}

QSGNode *TodoCardInfoRow::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    const QRectF bounds(0, 0, width(), height());
    if (m_marks.isEmpty() || bounds.isEmpty()) {
        delete old;
        return nullptr;
    }
    QQuickWindow *scene = window();
    if (scene->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        auto *node = static_cast<SoftwareRowNode *>(old);
        if (!node)
            node = new SoftwareRowNode(scene);
        node->marks = m_marks;
        node->bounds = bounds;
        node->markDirty(QSGNode::DirtyMaterial);
        return node;
    }
    auto *node = static_cast<QSGImageNode *>(old);
    const qreal ratio = scene->effectiveDevicePixelRatio();
    QImage image((bounds.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        draw(&painter, m_marks);
    }
    if (!node) {
        node = scene->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Nearest);
    }
    node->setTexture(scene->createTextureFromImage(image));
    node->setSourceRect(QRectF(QPointF(0, 0), image.size()));
    node->setRect(bounds);
    return node;
}
