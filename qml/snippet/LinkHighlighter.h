#pragma once

#include "snippet/TextViewWrapperRules.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>
#include <QSyntaxHighlighter>
#include <QtQml/qqmlregistration.h>

// Formats a document's links by the note box's link rule (linkRanges), block by block: the colour and
// the underline only, no link anyone could follow. The ranges are worked out for the whole text, since
// the first copy of an address may stand in an earlier block.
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
// never the text, so the caret and the selection stay where the learner put them.
class LinkHighlighter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QQuickTextDocument *textDocument READ textDocument WRITE setTextDocument NOTIFY textDocumentChanged)
    Q_PROPERTY(QColor linkColor READ linkColor WRITE setLinkColor NOTIFY linkColorChanged)
    // The ranges drawn last, for tests: pairs of start and length.
    Q_PROPERTY(QVariantList ranges READ rangesVariant NOTIFY rangesChanged)

public:
    explicit LinkHighlighter(QObject *parent = nullptr);

    QQuickTextDocument *textDocument() const { return m_textDocument; }
    void setTextDocument(QQuickTextDocument *document);
    QColor linkColor() const { return m_linkColor; }
    void setLinkColor(const QColor &color);
    const QList<LinkRange> &ranges() const { return m_ranges; }
    QVariantList rangesVariant() const;

signals:
    void textDocumentChanged();
    void linkColorChanged();
    void rangesChanged();

private:
    void documentChanged();

    QPointer<QQuickTextDocument> m_textDocument;
    QColor m_linkColor{Qt::blue};
    QList<LinkRange> m_ranges;
    LinkSyntaxHighlighter *m_highlighter = nullptr;
    bool m_restyling = false;
};
