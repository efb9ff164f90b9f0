#include "snippet/ComposerLinks.h"

#include <QRegularExpression>
#include <QUrl>

namespace ComposerLinks {

namespace {

// A scheme address, a mail address, or a bare domain with an optional path. Letter case is ignored.
const QRegularExpression &linkPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(
            R"((?<![\w@.])(?:)"
            R"((?<scheme>[a-z][a-z0-9+.\-]*://[^\s<>"]+|mailto:[^\s<>"]+))"
            R"(|(?<mail>[a-z0-9._%+\-]+@(?:[a-z0-9\-]+\.)+[a-z]{2,24}))"
            R"(|(?<domain>(?:[a-z0-9](?:[a-z0-9\-]*[a-z0-9])?\.)+[a-z]{2,24}(?::\d{1,5})?(?:/[^\s<>"]*)?))"
            R"())"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

// Punctuation that closes a sentence rather than a link.
QString linkTrimmedEnd(QString link)
{
    static const QString closing = QStringLiteral(".,;:!?'\")]}");
    while (!link.isEmpty() && closing.contains(link.back())) {
        // A closing bracket that the link opened belongs to it.
        if (link.back() == QLatin1Char(')') && link.count(QLatin1Char('(')) >= link.count(QLatin1Char(')')))
            break;
        link.chop(1);
    }
    return link;
}

bool anchoredScheme(const QString &url)
{
    const QString scheme = QUrl(url).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("mailto");
}

QString withoutPrivateUse(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (const char32_t character : text.toUcs4())
        if (!isPrivateUse(character))
            kept.append(QString::fromUcs4(&character, 1));
    return kept;
}

// The stand-in of link `index`: one private-use character each, which escaping, line breaks and
// spaces leave alone.
QString linkToken(qsizetype index)
{
    const char32_t character = char32_t(0xE000 + index);
    return QString::fromUcs4(&character, 1);
}

// The tokens there is room for; links past it stay text.
constexpr qsizetype maxLinkTokens = 0xF8FF - 0xE000 + 1;

} // namespace

bool isPrivateUse(char32_t character)
{
    return (character >= 0xE000 && character <= 0xF8FF) || (character >= 0xF0000 && character <= 0x10FFFF);
}

QList<Link> findLinks(const QString &text)
{
    QList<Link> links;
    auto matches = linkPattern().globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        if (match.hasCaptured(QStringLiteral("scheme"))) {
            const QString written = linkTrimmedEnd(match.captured(QStringLiteral("scheme")));
            links.append({written, written});
        } else if (match.hasCaptured(QStringLiteral("mail"))) {
            const QString written = match.captured(QStringLiteral("mail"));
            links.append({written, QStringLiteral("mailto:") + written});
        } else {
            const QString written = linkTrimmedEnd(match.captured(QStringLiteral("domain")));
            links.append({written, QStringLiteral("http://") + written});
        }
    }
    return links;
}

QStringList removeDuplicateElements(const QStringList &arr)
{
    QStringList kept;
    for (const QString &element : arr)
        if (!kept.contains(element))
            kept.append(element);
    return kept;
}

QString escaped(const QString &text)
{
    // Qt's escape covers "&", "<", ">" and '"'; an attribute may also be quoted with "'".
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&#39;"));
}

QString extractLinks(const QString &text)
{
    QString working = withoutPrivateUse(text);
    working.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    working.replace(QLatin1Char('\r'), QLatin1Char('\n'));

    QStringList linkTexts;
    QStringList anchors;
    for (const Link &link : findLinks(working)) {
        linkTexts.append(link.text);
        anchors.append(
            anchoredScheme(link.url)
                ? QStringLiteral("<a href=\"%1\">%2</a>").arg(escaped(link.url), escaped(link.text))
                : escaped(link.text));
    }
    linkTexts = removeDuplicateElements(linkTexts);
    anchors = removeDuplicateElements(anchors);

    QList<std::pair<QString, QString>> pairs;
    for (qsizetype i = 0; i < linkTexts.size() && i < anchors.size() && i < maxLinkTokens; ++i) {
        pairs.append({linkToken(i), anchors.at(i)});
        working.replace(linkTexts.at(i), linkToken(i));
    }

    QString html = escaped(working);
    html.replace(QLatin1Char('\n'), QLatin1String("<br/>"));
    html.replace(QLatin1String("  "), QLatin1String("&nbsp;&nbsp;"));
    for (const auto &[stand, anchor] : pairs)
        html.replace(stand, anchor);
    return QStringLiteral("<p>") + html + QStringLiteral("</p>");
}

} // namespace ComposerLinks
