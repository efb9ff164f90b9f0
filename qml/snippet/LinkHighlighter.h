#pragma once

#include "snippet/TextViewWrapperRules.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>
#include <QSyntaxHighlighter>
#include <QtQml/qqmlregistration.h>

// Formats a document's links by the note box's link rule (linkRanges), block by block: the colour only,
// no link anyone could follow. The ranges are worked out for the whole text, since the first copy of an
// address may stand in an earlier block.
class LinkSyntaxHighlighter : public QSyntaxHighlighter {
public:
    explicit LinkSyntaxHighlighter(QTextDocument *document) : QSyntaxHighlighter(document) {}

    QColor linkColor{Qt::blue};

    // The rule's ranges for a text, worked out once per text however many blocks ask.
    const QList<LinkRange> &rangesFor(const QString &text);

protected:
    void highlightBlock(const QString &text) override;

private:
    QString m_text;
    QList<LinkRange> m_ranges;
    bool m_known = false;
};

// The link highlighting of a text area (`textDocument` of a TextArea): it re-styles only the format,
// never the text, so the caret and the selection stay where the learner put them. The links are
// coloured through the format; their underlines are given as lines for the text area to draw
// (`underlines`), one per piece of a link on a line, where the laid-out text puts them. Qt 6.4's text
// area, given an underlined format, also drew a stray line in the link colour at strike-out height
// through the line of a wrapped address's unformatted copy.
class LinkHighlighter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QQuickTextDocument *textDocument READ textDocument WRITE setTextDocument NOTIFY textDocumentChanged)
    Q_PROPERTY(QColor linkColor READ linkColor WRITE setLinkColor NOTIFY linkColorChanged)
    // The ranges drawn last, for tests: pairs of start and length.
    Q_PROPERTY(QVariantList ranges READ rangesVariant NOTIFY rangesChanged)
    // The links' underlines in the document's coordinates: a rectangle for each piece of a link on a
    // line, below its text.
    Q_PROPERTY(QVariantList underlines READ underlines NOTIFY underlinesChanged)

public:
    explicit LinkHighlighter(QObject *parent = nullptr);

    QQuickTextDocument *textDocument() const { return m_textDocument; }
    void setTextDocument(QQuickTextDocument *document);
    QColor linkColor() const { return m_linkColor; }
    void setLinkColor(const QColor &color);
    const QList<LinkRange> &ranges() const { return m_ranges; }
    QVariantList rangesVariant() const;
    QVariantList underlines() const { return m_underlines; }

signals:
    void textDocumentChanged();
    void linkColorChanged();
    void rangesChanged();
    void underlinesChanged();

private:
    void documentChanged();
    // Works the underlines out again from the document's current layout.
    void placeUnderlines();

    QPointer<QQuickTextDocument> m_textDocument;
    QColor m_linkColor{Qt::blue};
    QList<LinkRange> m_ranges;
    QVariantList m_underlines;
    LinkSyntaxHighlighter *m_highlighter = nullptr;
    bool m_restyling = false;
};
