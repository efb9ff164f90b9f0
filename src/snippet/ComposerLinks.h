#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A post's text as the small HTML fragment the server keeps and other learners' apps render: the
// learner's text escaped, line breaks as "<br/>", two spaces as "&nbsp;&nbsp;", every web or mail link
// an anchor, all in "<p>…</p>".
namespace ComposerLinks {

// One link found in a text: the text as written and the full address it stands for.
struct Link {
    QString text;
    QString url;

    bool operator==(const Link &) const = default;
};

// The links of a text, in text order: addresses with a scheme ("https://…", "ftp://…", "mailto:…"),
// e-mail addresses (as "mailto:") and bare domains ("vimeo.com/1", as "http://vimeo.com/1"). Closing
// punctuation after a link is not part of it.
QList<Link> findLinks(const QString &text);

// The strings in order, each kept once (the first; exact comparison).
QStringList removeDuplicateElements(const QStringList &arr);

// Characters the text may not hold, as they stand in for links while the text is converted: the
// Unicode private-use areas.
bool isPrivateUse(char32_t character);

// The HTML fragment of a text. Only "http", "https" and "mailto" links become anchors; any other link
// stays as (escaped) text.
QString extractLinks(const QString &text);

// "&", "<", ">", '"' and "'" as entities.
QString escaped(const QString &text);

} // namespace ComposerLinks
