#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

class QTextDocument;

// How the rich-text labels restyle server text before they show it. The input is the HTML of a
// HTMLViewModel; it is imported again without loading anything, keeping only web and mail links, and
// comes back as HTML that refers to nothing outside itself.
namespace RichTextLabels {

// The general label: Lato regular 16 (the system font at 14 when Lato is missing), one colour, lines
// 23 points high, left aligned; links in the link colour.
QString attributedLabel(const QString &html, const QColor &textColor, const QColor &linkColor);
// The search-result label: Lato regular 16, 5 points between lines, the words of the search text bold.
QString attributedLabelGlobal(const QString &html, const QString &searchText, const QColor &textColor,
                              const QColor &linkColor);
// The to-do label: one colour, every run in the system font at 16 points.
QString attributedLabelForTodo(const QString &html, const QColor &textColor, const QColor &linkColor);
// What the to-do label shows, as a Text's styled text (Text.StyledText) to draw in the label's font and
// colour: the text of the HTML (imported as the labels import it, so nothing loaded and no picture)
// with its links in the link colour, its paragraphs and line breaks as "<br>", every other format
// dropped as the to-do label drops it. A Text lays it out once and can elide it, where a rich text
// edit needs a rich document laid out to cut and again to show.
QString todoTitleStyled(const QString &html, const QColor &linkColor);

// Server HTML for a text item that draws it as rich text in its own font and colour: imported as the
// labels import it (nothing loaded, no picture, only web and mail links) and handed back as an HTML
// fragment that refers to nothing outside itself.
QString safeHtml(const QString &html);

// The restyled HTML cut to at most `maxLines` lines at `width`, laid out as the labels lay it out
// (`font` as the default font, no margin, design metrics, wrapping at word boundaries or anywhere).
// A text that fits comes back unchanged; a cut one ends with "…" (U+2026) in the format of the text
// it follows (outside any link), never through a character, and stays well-formed HTML with the
// formats and links of what is kept. A width or line limit of 0 or less cuts nothing.
QString elided(const QString &html, qreal width, int maxLines, const QFont &font);

// Where the words of the search text occur: each word (split at white space) at every position where
// all its characters match, compared lower-cased; also inside longer words and overlapping. Positions
// and lengths are in UTF-16 units.
QList<QPair<int, int>> searchWordRanges(const QString &text, const QString &searchText);
// Bolds those ranges in the document, keeping every other attribute.
void boldSearchWords(QTextDocument &document, const QString &searchText);

// Opens a link tapped in a label, when it is http, https or mailto; any other link does nothing.
// Returns whether it was opened.
bool openLink(const QUrl &url);
// Where links go (the desktop's browser or mail program unless a test puts its own).
void setLinkOpener(std::function<void(const QUrl &)> opener);

} // namespace RichTextLabels

// The labels' rules for QML.
class RichTextStyler : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit RichTextStyler(QObject *parent = nullptr);

    Q_INVOKABLE QString attributedLabel(const QString &html, const QColor &textColor,
                                        const QColor &linkColor) const;
    Q_INVOKABLE QString attributedLabelGlobal(const QString &html, const QString &searchText,
                                              const QColor &textColor, const QColor &linkColor) const;
    Q_INVOKABLE QString attributedLabelForTodo(const QString &html, const QColor &textColor,
                                               const QColor &linkColor) const;
    Q_INVOKABLE QString todoTitleStyled(const QString &html, const QColor &linkColor) const;
    Q_INVOKABLE QString elided(const QString &html, qreal width, int maxLines, const QFont &font) const;
    Q_INVOKABLE QString safeHtml(const QString &html) const;
    Q_INVOKABLE bool openLink(const QString &url) const;
    // The stored "preventCopyPaste" (StoredProtection::preventCopyPaste()); labels read it once, when
    // they are made.
    Q_INVOKABLE bool copyPrevented() const;
    // Asks `label` to report its height once the events already waiting have run (after the layout of
    // this turn), as a call posted to the label itself: a label a list lets go meanwhile takes the call
    // with it (a call left through Qt.callLater met a label already gone, and Qt 6.4 crashed there).
    Q_INVOKABLE void reportHeightLater(QObject *label) const;
};
