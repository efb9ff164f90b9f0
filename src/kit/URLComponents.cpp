#include "kit/HTTPError.h"
#include "kit/RecentValues.h"
#include "kit/URLConvertible.h"
#include "kit/URLEncoding.h"

#include <QRegularExpression>

namespace {

// The characters a path may hold as they are (RFC 3986 pchar and "/"), beside the unreserved ones.
const QByteArray pathAllowed = QByteArrayLiteral("!$&'()*+,;=:@/");
// Characters a registered host name may hold, beside the unreserved ones.
const QByteArray hostAllowed = QByteArrayLiteral("!$&'()*+,;=");

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Percent-encodes what a path may not hold. An escape that is already there ("%2F" of a segment that
// must keep its slash) is kept, so a path can be built from segments encoded one by one.
QString encodePath(const QString &path)
{
    const QByteArray utf8 = path.toUtf8();
    QByteArray out;
    out.reserve(utf8.size());
    // The bytes between escapes are encoded a run at a time; the escapes are copied.
    qsizetype runStart = 0;
    const auto encodeRun = [&](qsizetype end) {
        if (end > runStart)
            out.append(utf8.mid(runStart, end - runStart).toPercentEncoding(pathAllowed));
    };
    for (qsizetype i = utf8.indexOf('%'); i >= 0; i = utf8.indexOf('%', i + 1)) {
        if (i + 2 < utf8.size() && isHexDigit(utf8.at(i + 1)) && isHexDigit(utf8.at(i + 2))) {
            encodeRun(i);
            out.append(utf8.constData() + i, 3);
            runStart = i + 3;
            i += 2;
        }
    }
    encodeRun(utf8.size());
    return QString::fromLatin1(out);
}

// Whether a host name holds only what it may hold as it is, so that encoding leaves it unchanged.
bool isPlainHost(QStringView host)
{
    for (const QChar c : host) {
        const char16_t u = c.unicode();
        const bool unreserved = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
                                u == '-' || u == '.' || u == '_' || u == '~';
        if (!unreserved && (u >= 0x80 || !hostAllowed.contains(char(u))))
            return false;
    }
    return true;
}

QString optionalText(const std::optional<QString> &text)
{
    return text ? *text : QStringLiteral("(null)");
}

// The URL of a formed text, strictly parsed; absent when it is not valid. The same few URLs are formed
// over and over (the permissions, the language list, a screen's own calls), so each thread keeps the
// last ones it parsed: a text maps to one URL, and a new text takes the oldest place.
std::optional<QUrl> parsedURL(const QString &text)
{
    thread_local RecentValues<QString, std::optional<QUrl>, 16> recent;
    if (const std::optional<QUrl> *parsed = recent.find(text))
        return *parsed;
    std::optional<QUrl> url = QUrl::fromEncoded(text.toUtf8(), QUrl::StrictMode);
    if (!url->isValid())
        url.reset();
    recent.keep(text, url);
    return url;
}
} // namespace

std::optional<URLComponents> URLComponents::fromURL(const QUrl &url)
{
    if (!url.isValid())
        return std::nullopt;
    // The generic syntax of RFC 3986, appendix B, applied to the encoded form keeps every part byte
    // for byte, an empty query ("?") included.
    static const QRegularExpression pattern(
        QStringLiteral("^(?:([^:/?#]+):)?(?://([^/?#]*))?([^?#]*)(?:\\?([^#]*))?(?:#(.*))?$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QString encoded = QString::fromLatin1(url.toEncoded());
    const auto match = pattern.match(encoded);
    if (!match.hasMatch())
        return std::nullopt;

    URLComponents components;
    if (match.capturedStart(1) >= 0)
        components.scheme = match.captured(1);
    if (match.capturedStart(2) >= 0) {
        QString authority = match.captured(2);
        const qsizetype at = authority.lastIndexOf(QLatin1Char('@'));
        if (at >= 0) {
            const QString userInfo = authority.left(at);
            authority = authority.mid(at + 1);
            const qsizetype colon = userInfo.indexOf(QLatin1Char(':'));
            components.percentEncodedUser = colon >= 0 ? userInfo.left(colon) : userInfo;
            if (colon >= 0)
                components.percentEncodedPassword = userInfo.mid(colon + 1);
        }
        QString hostText = authority;
        const qsizetype closing = authority.lastIndexOf(QLatin1Char(']'));
        const qsizetype colon = authority.lastIndexOf(QLatin1Char(':'));
        if (colon >= 0 && colon > closing) {
            hostText = authority.left(colon);
            bool ok = false;
            const int port = authority.mid(colon + 1).toInt(&ok);
            if (ok)
                components.port = port;
        }
        if (hostText.startsWith(QLatin1Char('[')) && hostText.endsWith(QLatin1Char(']')))
            hostText = hostText.mid(1, hostText.size() - 2);
        components.host = QUrl::fromPercentEncoding(hostText.toLatin1());
    }
    components.percentEncodedPath = match.captured(3);
    if (match.capturedStart(4) >= 0)
        components.percentEncodedQuery = match.captured(4);
    if (match.capturedStart(5) >= 0)
        components.percentEncodedFragment = match.captured(5);
    return components;
}

void URLComponents::setPath(const QString &path)
{
    percentEncodedPath = encodePath(path);
}

QString URLComponents::path() const
{
    return QUrl::fromPercentEncoding(percentEncodedPath.toLatin1());
}

void URLComponents::appendQueryItem(const URLQueryItem &item)
{
    QString text = URLEncoding::escape(item.name);
    if (item.value)
        text += QLatin1Char('=') + URLEncoding::escape(*item.value);
    // An empty query holds no items, so the first item needs no separator.
    if (percentEncodedQuery && !percentEncodedQuery->isEmpty())
        percentEncodedQuery = *percentEncodedQuery + QLatin1Char('&') + text;
    else
        percentEncodedQuery = text;
}

void URLComponents::setQueryItems(const QList<URLQueryItem> &items)
{
    percentEncodedQuery.reset();
    for (const URLQueryItem &item : items)
        appendQueryItem(item);
    // An empty list still gives a query part, like an empty list of items does on the platform.
    if (!percentEncodedQuery)
        percentEncodedQuery = QString();
}

std::optional<QUrl> URLComponents::url() const
{
    const bool hasAuthority = host || port || percentEncodedUser || percentEncodedPassword;
    if (hasAuthority && !percentEncodedPath.isEmpty() && !percentEncodedPath.startsWith(QLatin1Char('/')))
        return std::nullopt;
    // Without an authority a path starting "//" would be read back as one.
    if (!hasAuthority && percentEncodedPath.startsWith(QLatin1String("//")))
        return std::nullopt;

    QString text;
    text.reserve(64 + percentEncodedPath.size() + (percentEncodedQuery ? percentEncodedQuery->size() : 0));
    if (scheme)
        text += *scheme + QLatin1Char(':');
    if (hasAuthority) {
        text += QLatin1String("//");
        if (percentEncodedUser || percentEncodedPassword) {
            text += percentEncodedUser.value_or(QString());
            if (percentEncodedPassword)
                text += QLatin1Char(':') + *percentEncodedPassword;
            text += QLatin1Char('@');
        }
        const QString hostText = host.value_or(QString());
        if (hostText.contains(QLatin1Char(':')))
            text += QLatin1Char('[') + hostText + QLatin1Char(']');
        else if (isPlainHost(hostText))
            text += hostText;
        else
            text += QString::fromLatin1(hostText.toUtf8().toPercentEncoding(hostAllowed));
        if (port)
            text += QLatin1Char(':') + QString::number(*port);
    }
    text += percentEncodedPath;
    if (percentEncodedQuery)
        text += QLatin1Char('?') + *percentEncodedQuery;
    if (percentEncodedFragment)
        text += QLatin1Char('#') + *percentEncodedFragment;

    return parsedURL(text);
}

Result<QUrl, AnyError> URLComponents::asURL() const
{
    if (const auto formed = url())
        return Result<QUrl, AnyError>::success(*formed);
    return Result<QUrl, AnyError>::failure(HTTPError::invalidURL(clone()));
}

QString URLComponents::description() const
{
    return QStringLiteral(
               "{scheme = %1, user = %2, password = %3, host = %4, port = %5, path = %6, query = %7, "
               "fragment = %8}")
        .arg(optionalText(scheme), optionalText(percentEncodedUser), optionalText(percentEncodedPassword),
             optionalText(host), port ? QString::number(*port) : QStringLiteral("(null)"), percentEncodedPath,
             optionalText(percentEncodedQuery), optionalText(percentEncodedFragment));
}
