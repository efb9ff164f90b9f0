#include "ui/SafeTextDocument.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>

#include <functional>

SafeTextDocument::SafeTextDocument(QObject *parent) : QTextDocument(parent) {}

void SafeTextDocument::importHtml(const QString &html)
{
    setHtml(html);
    removePictures();
    removeBackgroundPictures();
    removeUnsafeLinks();
}

bool SafeTextDocument::isAllowedLink(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("https") || scheme == QLatin1String("http") ||
                             scheme == QLatin1String("mailto"));
}

QVariant SafeTextDocument::loadResource(int, const QUrl &name)
{
    m_refused.append(name);
    return QVariant();
}

void SafeTextDocument::removePictures()
{
    QList<QPair<int, int>> pictures;
    for (QTextBlock block = begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isImageFormat())
                pictures.append({fragment.position(), fragment.length()});
        }
    }
    QTextCursor cursor(this);
    for (auto it = pictures.crbegin(); it != pictures.crend(); ++it) {
        cursor.setPosition(it->first);
        cursor.setPosition(it->first + it->second, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
}

// A background picture (of the page, a table, a cell, a paragraph or a run) is kept as its address,
// which the label showing the exported HTML would fetch.
void SafeTextDocument::removeBackgroundPictures()
{
    const auto withoutPicture = [](auto format) {
        format.clearProperty(QTextFormat::BackgroundImageUrl);
        return format;
    };
    const std::function<void(QTextFrame *)> clearFrame = [&](QTextFrame *frame) {
        if (frame->frameFormat().hasProperty(QTextFormat::BackgroundImageUrl))
            frame->setFrameFormat(withoutPicture(frame->frameFormat()));
        if (auto *table = qobject_cast<QTextTable *>(frame)) {
            for (int row = 0; row < table->rows(); ++row) {
                for (int column = 0; column < table->columns(); ++column) {
                    QTextTableCell cell = table->cellAt(row, column);
                    if (cell.format().hasProperty(QTextFormat::BackgroundImageUrl))
                        cell.setFormat(withoutPicture(cell.format()));
                }
            }
        }
        for (QTextFrame *child : frame->childFrames())
            clearFrame(child);
    };
    clearFrame(rootFrame());
    QTextCursor cursor(this);
    for (QTextBlock block = begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().hasProperty(QTextFormat::BackgroundImageUrl)) {
            cursor.setPosition(block.position());
            cursor.setBlockFormat(withoutPicture(block.blockFormat()));
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().hasProperty(QTextFormat::BackgroundImageUrl))
                continue;
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(withoutPicture(fragment.charFormat()));
        }
    }
}

void SafeTextDocument::removeUnsafeLinks()
{
    QTextCursor cursor(this);
    for (QTextBlock block = begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            if (!format.isAnchor() || format.anchorHref().isEmpty() ||
                isAllowedLink(QUrl(format.anchorHref())))
                continue;
            format.setAnchor(false);
            format.setAnchorHref(QString());
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
}

CharacterSet whitespacesAndNewlines()
{
    return [](QChar c) {
        return c.isSpace() || c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QChar(0x85);
    };
}

void trimCharactersInSet(QTextDocument &document, const CharacterSet &charSet)
{
    QTextCursor cursor(&document);
    // characterCount() includes the document's final paragraph break, which cannot be deleted.
    while (document.characterCount() > 1 && charSet(document.characterAt(0))) {
        const int before = document.characterCount();
        cursor.setPosition(0);
        cursor.deleteChar();
        if (document.characterCount() >= before)
            break;
    }
    while (document.characterCount() > 1) {
        const int last = document.characterCount() - 2;
        if (!charSet(document.characterAt(last)))
            break;
        const int before = document.characterCount();
        cursor.setPosition(last);
        cursor.deleteChar();
        if (document.characterCount() >= before)
            break;
    }
}

QTextDocumentFragment attributedStringByTrimmingCharacterSet(const QTextDocumentFragment &text,
                                                             const CharacterSet &charSet)
{
    QTextDocument copy;
    QTextCursor(&copy).insertFragment(text);
    trimCharactersInSet(copy, charSet);
    return QTextDocumentFragment(&copy);
}

std::optional<QTextDocumentFragment> htmlAttributedString(const QString &html)
{
    SafeTextDocument document;
    document.importHtml(html);
    return QTextDocumentFragment(&document);
}

QTextDocumentFragment convertHtml(const QString &html)
{
    return *htmlAttributedString(html);
}

QString htmlPlainText(const QString &html)
{
    SafeTextDocument document;
    document.importHtml(html);
    return document.toPlainText().simplified();
}

std::optional<QTextDocumentFragment> convertToAttributedFromHTML(const QString &html)
{
    // The UTF-16 round trip of the original loses nothing that a QString holds.
    return htmlAttributedString(html);
}
