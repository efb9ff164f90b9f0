#include "LinkHighlighter.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QRectF>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextLayout>

const QList<LinkRange> &LinkSyntaxHighlighter::rangesFor(const QString &text)
{
    if (!m_known || text != m_text) {
        m_text = text;
        m_ranges = linkRanges(text);
        m_known = true;
    }
    return m_ranges;
}

void LinkSyntaxHighlighter::highlightBlock(const QString &text)
{
    const int blockStart = currentBlock().position();
    const int blockEnd = blockStart + int(text.size());
    QTextCharFormat link;
    link.setForeground(linkColor);
    for (const LinkRange &range : rangesFor(document()->toPlainText())) {
        const int from = qMax(range.start, blockStart);
        const int to = qMin(range.start + range.length, blockEnd);
        if (from < to)
            setFormat(from - blockStart, to - from, link);
    }
}

LinkHighlighter::LinkHighlighter(QObject *parent) : QObject(parent) {}

void LinkHighlighter::setTextDocument(QQuickTextDocument *document)
{
    if (m_textDocument == document)
        return;
    if (m_textDocument && m_textDocument->textDocument()) {
        disconnect(m_textDocument->textDocument(), nullptr, this, nullptr);
        disconnect(m_textDocument->textDocument()->documentLayout(), nullptr, this, nullptr);
    }
    delete m_highlighter;
    m_highlighter = nullptr;
    m_textDocument = document;
    if (document && document->textDocument()) {
        m_highlighter = new LinkSyntaxHighlighter(document->textDocument());
        m_highlighter->linkColor = m_linkColor;
        connect(document->textDocument(), &QTextDocument::contentsChanged, this,
                &LinkHighlighter::documentChanged);
        // Every new layout (a new width, a new font, new text) moves the lines.
        connect(document->textDocument()->documentLayout(), &QAbstractTextDocumentLayout::update, this,
                &LinkHighlighter::placeUnderlines);
        connect(document->textDocument()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged,
                this, &LinkHighlighter::placeUnderlines);
        m_ranges = m_highlighter->rangesFor(document->textDocument()->toPlainText());
        // At once, not on the highlighter's next turn: the text area's first layout has the links.
        m_restyling = true;
        m_highlighter->rehighlight();
        m_restyling = false;
        emit rangesChanged();
    }
    placeUnderlines();
    emit textDocumentChanged();
}

void LinkHighlighter::setLinkColor(const QColor &color)
{
    if (m_linkColor == color)
        return;
    m_linkColor = color;
    if (m_highlighter) {
        m_highlighter->linkColor = color;
        m_restyling = true;
        m_highlighter->rehighlight();
        m_restyling = false;
    }
    emit linkColorChanged();
}

QVariantList LinkHighlighter::rangesVariant() const
{
    QVariantList list;
    for (const LinkRange &range : m_ranges)
        list.append(QVariant(QVariantList{range.start, range.length}));
    return list;
}

void LinkHighlighter::documentChanged()
{
    if (m_restyling || !m_highlighter || !m_textDocument)
        return;
    const QList<LinkRange> now = m_highlighter->rangesFor(m_textDocument->textDocument()->toPlainText());
    if (now == m_ranges)
        return;
    // The highlighter has restyled the blocks that changed; a range that moved to or from another
    // block (a first copy typed above a later one) needs the whole text restyled.
    m_ranges = now;
    m_restyling = true;
    m_highlighter->rehighlight();
    m_restyling = false;
    emit rangesChanged();
    placeUnderlines();
}

void LinkHighlighter::placeUnderlines()
{
    QVariantList lines;
    QTextDocument *document = m_textDocument ? m_textDocument->textDocument() : nullptr;
    if (document && m_highlighter) {
        QAbstractTextDocumentLayout *layout = document->documentLayout();
        for (const LinkRange &range : m_ranges) {
            const int end = range.start + range.length;
            for (QTextBlock block = document->findBlock(range.start);
                 block.isValid() && block.position() < end; block = block.next()) {
                const QTextLayout *text = block.layout();
                if (!text)
                    continue;
                const QPointF origin = layout->blockBoundingRect(block).topLeft();
                const QFontMetricsF metrics(document->defaultFont());
                const qreal thickness = qMax<qreal>(1, metrics.lineWidth());
                for (int i = 0; i < text->lineCount(); ++i) {
                    const QTextLine line = text->lineAt(i);
                    const int lineStart = block.position() + line.textStart();
                    const int from = qMax(range.start, lineStart);
                    const int to = qMin(end, lineStart + line.textLength());
                    if (from >= to)
                        continue;
                    const qreal left = line.cursorToX(from - block.position());
                    const qreal right = line.cursorToX(to - block.position());
                    const qreal y =
                        origin.y() + text->position().y() + line.y() + line.ascent() + metrics.underlinePos();
                    const QVariant piece = QRectF(origin.x() + text->position().x() + qMin(left, right), y,
                                                  qAbs(right - left), thickness);
                    // A later copy of an address has its first copy's range: one line for both.
                    if (!lines.contains(piece))
                        lines.append(piece);
                }
            }
        }
    }
    if (lines == m_underlines)
        return;
    m_underlines = lines;
    emit underlinesChanged();
}
