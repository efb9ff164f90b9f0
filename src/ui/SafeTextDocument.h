#pragma once

#include <QList>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>

#include <functional>
#include <optional>

// A rich-text document for HTML written by the server or by learners. It loads no resource at all
// (no image, no style sheet, neither remote nor local files), keeps links only when they are http,
// https or mailto, and drops pictures, background pictures included, so that what it hands to a label
// refers to nothing outside.
class SafeTextDocument : public QTextDocument {
    Q_OBJECT

public:
    explicit SafeTextDocument(QObject *parent = nullptr);

    // Imports the HTML, then removes pictures and unsafe links.
    void importHtml(const QString &html);

    // The addresses the document asked for and was refused.
    const QList<QUrl> &refusedResources() const { return m_refused; }

    static bool isAllowedLink(const QUrl &url);

protected:
    QVariant loadResource(int type, const QUrl &name) override;

private:
    void removePictures();
    void removeBackgroundPictures();
    void removeUnsafeLinks();

    QList<QUrl> m_refused;
};

// Which characters trimming removes.
using CharacterSet = std::function<bool(QChar)>;
// White space and line breaks (Unicode separators, tabs, line and paragraph breaks, NEL).
CharacterSet whitespacesAndNewlines();

// Removes characters of the set from both ends of the text, in place; inner characters and the
// attributes of the rest are kept.
void trimCharactersInSet(QTextDocument &document, const CharacterSet &charSet);
QTextDocumentFragment attributedStringByTrimmingCharacterSet(const QTextDocumentFragment &text,
                                                             const CharacterSet &charSet);

// HTML as styled text, imported through SafeTextDocument. The import itself cannot fail here, so the
// optional forms always hold a value.
std::optional<QTextDocumentFragment> htmlAttributedString(const QString &html);
QTextDocumentFragment convertHtml(const QString &html);
// The text of the HTML without its markup, its white space and line breaks run together into single
// spaces: for a one-line preview of a server's rich text.
QString htmlPlainText(const QString &html);
std::optional<QTextDocumentFragment> convertToAttributedFromHTML(const QString &html);
