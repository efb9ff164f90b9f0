#include "ui/TextHelpers.h"

#include "base/LocalizationManager.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>

namespace {

// Foundation's capitalisation: the first letter of each white-space separated word upper case, all
// others lower case.

std::optional<QUrl> urlFrom(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

QStringList pathComponents(const QUrl &url)
{
    return url.path(QUrl::FullyDecoded).split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

QString lastPathComponent(const QUrl &url)
{
    const QStringList components = pathComponents(url);
    if (!components.isEmpty())
        return components.last();
    return url.path().startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
}

// Percent-decoding that refuses a malformed escape or bytes that are no UTF-8.
std::optional<QString> removingPercentEncoding(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) != '%')
            continue;
        if (i + 2 >= bytes.size() || !isxdigit(uchar(bytes.at(i + 1))) || !isxdigit(uchar(bytes.at(i + 2))))
            return std::nullopt;
        i += 2;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = decoder.decode(QByteArray::fromPercentEncoding(bytes));
    if (decoder.hasError())
        return std::nullopt;
    return decoded;
}

} // namespace

QString removeTags(const QString &text)
{
    static const QRegularExpression tags(QStringLiteral("<[^>]+>"));
    static const QRegularExpression references(QStringLiteral("&[^;]+;"));
    QString result = text;
    result.remove(tags);
    result.remove(references);
    return result;
}

QString fileName(const QString &text)
{
    const std::optional<QUrl> url = urlFrom(text);
    if (!url)
        return QStringLiteral("default.mp3");
    return lastPathComponent(*url);
}

QString extractNameFromUrl(const QString &text)
{
    const std::optional<QUrl> url = urlFrom(text);
    if (!url)
        return localized(QStringLiteral("untitledAudio"));
    QString last = lastPathComponent(*url);
    const qsizetype dot = last.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        last.truncate(dot);
    return last;
}

QHash<QString, QString> parseQueryParameters(const QString &text)
{
    QHash<QString, QString> parameters;
    for (const QString &piece : text.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        const QStringList parts = piece.split(QLatin1Char('='), Qt::SkipEmptyParts);
        if (parts.size() != 2)
            continue;
        const std::optional<QString> key = removingPercentEncoding(parts.at(0));
        const std::optional<QString> value = removingPercentEncoding(parts.at(1));
        if (!key || !value)
            continue;
        parameters.insert(*key, *value);
    }
    return parameters;
}

bool parsesAsUrl(const QString &text)
{
    return urlFrom(text).has_value();
}

QString categoryPath(const QString &category, const QString &subcategory)
{
    QStringList parts;
    for (const QString &part : {category, subcategory}) {
        if (!part.trimmed().isEmpty())
            parts.append(part);
    }
    return parts.join(QStringLiteral(" > "));
}
