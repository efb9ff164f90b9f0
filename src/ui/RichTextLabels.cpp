#include "ui/RichTextLabels.h"

#include "base/StoredProtection.h"
#include "kit/Console.h"
#include "ui/FontBook.h"
#include "ui/SafeTextDocument.h"

#include <QDesktopServices>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

namespace RichTextLabels {

namespace {

std::function<void(const QUrl &)> &linkOpener()
{
    static std::function<void(const QUrl &)> opener = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    return opener;
}

QFont systemFont(int size)
{
    QFont font;
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(size);
    return font;
}

// Lato regular at 16, or the system font at `fallbackSize` when no Lato is installed.
QFont regularFont(int fallbackSize)
{
    const QFont lato = FontBook::font(QStringLiteral("Lato-Regular"), 16);
    if (QFontDatabase::hasFamily(QStringLiteral("Lato")))
        return lato;
    return systemFont(fallbackSize);
}

// Every run takes the one font and colour; headings lose their own size and weight. Links keep
// their target.
void applyToWhole(QTextDocument &document, const QFont &font, const QColor &textColor)
{
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            format.clearProperty(QTextFormat::FontSizeAdjustment);
            format.setFont(font, QTextCharFormat::FontPropertiesAll);
            format.setFontWeight(QFont::Normal);
            format.setFontItalic(false);
            format.setForeground(textColor);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
}

void applyBlocks(QTextDocument &document, const std::function<void(QTextBlockFormat &)> &change)
{
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        format.setHeadingLevel(0);
        change(format);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
}

void colourLinks(QTextDocument &document, const QColor &linkColor)
{
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isAnchor())
                continue;
            QTextCharFormat format;
            format.setForeground(linkColor);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(format);
        }
    }
}

// The lines of the whole document, laid out at its text width.
int lineCount(QTextDocument &document)
{
    document.size(); // lays the document out
    int lines = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        lines += block.layout() ? block.layout()->lineCount() : 0;
    return lines;
}

// The position just past the text of line `number` (1-based) of the document; -1 when there are
// fewer lines.
int endOfLine(QTextDocument &document, int number)
{
    int seen = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        if (!layout)
            continue;
        for (int index = 0; index < layout->lineCount(); ++index) {
            if (++seen == number) {
                const QTextLine line = layout->lineAt(index);
                return block.position() + line.textStart() + line.textLength();
            }
        }
    }
    return -1;
}

const QChar ellipsis(0x2026);

// Removes the white space just before `cursor`'s position.
void removeSpaceBefore(QTextCursor cursor)
{
    QTextDocument *document = cursor.document();
    while (cursor.position() > 0 && document->characterAt(cursor.position() - 1).isSpace())
        cursor.deletePreviousChar();
}

} // namespace

QString safeHtml(const QString &html)
{
    SafeTextDocument document;
    document.importHtml(html);
    // A fragment carries no font or colour of a document of its own: the item's apply.
    return QTextDocumentFragment(&document).toHtml();
}

QString elided(const QString &html, qreal width, int maxLines, const QFont &font)
{
    if (maxLines <= 0 || width <= 0)
        return html;
    SafeTextDocument document;
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    document.setUseDesignMetrics(true);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
    document.importHtml(html);
    document.setTextWidth(width);
    if (lineCount(document) <= maxLines)
        return html;

    // Everything after the last line that may stay goes, with the space that ended it.
    QTextCursor cursor(&document);
    cursor.setPosition(endOfLine(document, maxLines));
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    removeSpaceBefore(cursor);

    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format = cursor.charFormat();
    format.setAnchor(false);
    format.setAnchorHref(QString());
    format.setAnchorNames({});
    format.clearProperty(QTextFormat::IsAnchor);
    cursor.insertText(QString(ellipsis), format);

    // The ellipsis may not fit after the last word: whole characters (clusters) go before it until
    // it does.
    while (lineCount(document) > maxLines) {
        QTextCursor before(&document);
        before.movePosition(QTextCursor::End);
        before.movePosition(QTextCursor::PreviousCharacter);
        if (before.atStart())
            break;
        before.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
        before.removeSelectedText();
        removeSpaceBefore(before);
    }
    return document.toHtml();
}

QString attributedLabel(const QString &html, const QColor &textColor, const QColor &linkColor)
{
    SafeTextDocument document;
    document.importHtml(html);
    applyToWhole(document, regularFont(14), textColor);
    applyBlocks(document, [](QTextBlockFormat &format) {
        format.setLineHeight(23, QTextBlockFormat::FixedHeight);
        format.setAlignment(Qt::AlignLeft);
    });
    colourLinks(document, linkColor);
    return document.toHtml();
}

QString attributedLabelGlobal(const QString &html, const QString &searchText, const QColor &textColor,
                              const QColor &linkColor)
{
    SafeTextDocument document;
    document.importHtml(html);
    applyToWhole(document, regularFont(16), textColor);
    applyBlocks(document, [](QTextBlockFormat &format) {
        format.setLineHeight(5, QTextBlockFormat::LineDistanceHeight);
    });
    boldSearchWords(document, searchText);
    colourLinks(document, linkColor);
    return document.toHtml();
}

QString attributedLabelForTodo(const QString &html, const QColor &textColor, const QColor &linkColor)
{
    SafeTextDocument document;
    document.importHtml(html);
    // The caption text style at 16, in the app's own face.
    applyToWhole(document, FontBook::textStyleFont(16), textColor);
    colourLinks(document, linkColor);
    return document.toHtml();
}

QString todoTitleStyled(const QString &html, const QColor &linkColor)
{
    SafeTextDocument document;
    document.importHtml(html);
    const QString linkOpen = QStringLiteral("<font color=\"%1\">").arg(linkColor.name(QColor::HexRgb));
    QString styled;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin())
            styled += QStringLiteral("<br>");
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QString text;
            for (const QChar character : fragment.text()) {
                if (character == QChar::ObjectReplacementCharacter)
                    continue;
                if (character == QChar::LineSeparator)
                    text += QStringLiteral("<br>");
                else
                    text += QString(character).toHtmlEscaped();
            }
            if (text.isEmpty())
                continue;
            styled += fragment.charFormat().isAnchor() ? linkOpen + text + QStringLiteral("</font>") : text;
        }
    }
    return styled;
}

QList<QPair<int, int>> searchWordRanges(const QString &text, const QString &searchText)
{
    QList<QPair<int, int>> ranges;
    const QStringList words =
        searchText.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    // Lower-cased character by character, so that positions stay those of the text.
    const auto lowered = [](const QString &source) {
        QString result = source;
        for (QChar &character : result)
            character = character.toLower();
        return result;
    };
    const QString lowerText = lowered(text);
    for (const QString &word : words) {
        const QString lowerWord = lowered(word);
        for (int position = 0; position < lowerText.size(); ++position) {
            if (lowerText.at(position) != lowerWord.at(0))
                continue;
            int matched = 0;
            while (matched < lowerWord.size() && position + matched < lowerText.size() &&
                   lowerText.at(position + matched) == lowerWord.at(matched))
                ++matched;
            if (matched == lowerWord.size())
                ranges.append({position, int(word.size())});
        }
    }
    return ranges;
}

void boldSearchWords(QTextDocument &document, const QString &searchText)
{
    // Positions of the document's plain text, paragraph breaks included, are cursor positions.
    QString text;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        text += block.text();
        if (block.next().isValid())
            text += QChar::ParagraphSeparator;
    }
    QTextCursor cursor(&document);
    for (const auto &[position, length] : searchWordRanges(text, searchText)) {
        cursor.setPosition(position);
        cursor.setPosition(position + length, QTextCursor::KeepAnchor);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        cursor.mergeCharFormat(bold);
    }
}

bool openLink(const QUrl &url)
{
    if (!SafeTextDocument::isAllowedLink(url)) {
        // Only web and mail links leave the app; the scheme alone is logged, never the address.
        Console::print(lcUi,
                       QStringLiteral("Ignored a tapped link with the scheme \"%1\"").arg(url.scheme()));
        return false;
    }
    linkOpener()(url);
    return true;
}

void setLinkOpener(std::function<void(const QUrl &)> opener)
{
    linkOpener() = opener ? std::move(opener) : [](const QUrl &url) { QDesktopServices::openUrl(url); };
}

} // namespace RichTextLabels

RichTextStyler::RichTextStyler(QObject *parent) : QObject(parent) {}

QString RichTextStyler::attributedLabel(const QString &html, const QColor &textColor,
                                        const QColor &linkColor) const
{
    return RichTextLabels::attributedLabel(html, textColor, linkColor);
}

QString RichTextStyler::attributedLabelGlobal(const QString &html, const QString &searchText,
                                              const QColor &textColor, const QColor &linkColor) const
{
    return RichTextLabels::attributedLabelGlobal(html, searchText, textColor, linkColor);
}

QString RichTextStyler::attributedLabelForTodo(const QString &html, const QColor &textColor,
                                               const QColor &linkColor) const
{
    return RichTextLabels::attributedLabelForTodo(html, textColor, linkColor);
}

QString RichTextStyler::todoTitleStyled(const QString &html, const QColor &linkColor) const
{
    return RichTextLabels::todoTitleStyled(html, linkColor);
}

QString RichTextStyler::safeHtml(const QString &html) const
{
    return RichTextLabels::safeHtml(html);
}

QString RichTextStyler::elided(const QString &html, qreal width, int maxLines, const QFont &font) const
{
    return RichTextLabels::elided(html, width, maxLines, font);
}

bool RichTextStyler::openLink(const QString &url) const
{
    return RichTextLabels::openLink(QUrl(url));
}

bool RichTextStyler::copyPrevented() const
{
    return StoredProtection::preventCopyPaste();
}

void RichTextStyler::reportHeightLater(QObject *label) const
{
    if (label)
        QMetaObject::invokeMethod(label, "reportHeight", Qt::QueuedConnection);
}
