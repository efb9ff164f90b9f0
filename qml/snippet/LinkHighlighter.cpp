#include "LinkHighlighter.h"

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>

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
    link.setFontUnderline(true);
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
    if (m_textDocument && m_textDocument->textDocument())
        disconnect(m_textDocument->textDocument(), nullptr, this, nullptr);
    delete m_highlighter;
    m_highlighter = nullptr;
    m_textDocument = document;
    if (document && document->textDocument()) {
        m_highlighter = new LinkSyntaxHighlighter(document->textDocument());
        m_highlighter->linkColor = m_linkColor;
        connect(document->textDocument(), &QTextDocument::contentsChanged, this,
                &LinkHighlighter::documentChanged);
        m_ranges = m_highlighter->rangesFor(document->textDocument()->toPlainText());
        // At once, not on the highlighter's next turn: the text area's first layout has the links.
        m_restyling = true;
        m_highlighter->rehighlight();
        m_restyling = false;
        emit rangesChanged();
    }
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
}
