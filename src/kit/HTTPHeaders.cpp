#include "kit/HTTPHeaders.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSysInfo>

#include <algorithm>

namespace {

// Names compare by their lower-case forms; normalising first makes canonically equivalent spellings
// of a non-ASCII name match as well.
QString nameKey(const QString &name)
{
    return name.normalized(QString::NormalizationForm_C).toLower();
}

// The shortest text that reads back as the same double, always with a fractional part ("1.0").
QString weightText(double weight)
{
    QString text = QString::number(weight, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}

} // namespace

// HTTPHeader

QString HTTPHeader::description() const
{
    return name + QStringLiteral(": ") + value;
}

HTTPHeader HTTPHeader::accept(const QString &value)
{
    return HTTPHeader(QStringLiteral("Accept"), value);
}

HTTPHeader HTTPHeader::acceptCharset(const QString &value)
{
    return HTTPHeader(QStringLiteral("Accept-Charset"), value);
}

HTTPHeader HTTPHeader::acceptLanguage(const QString &value)
{
    return HTTPHeader(QStringLiteral("Accept-Language"), value);
}

HTTPHeader HTTPHeader::acceptEncoding(const QString &value)
{
    return HTTPHeader(QStringLiteral("Accept-Encoding"), value);
}

HTTPHeader HTTPHeader::authorization(const QString &value)
{
    return HTTPHeader(QStringLiteral("Authorization"), value);
}

HTTPHeader HTTPHeader::authorization(const QString &username, const QString &password)
{
    const QByteArray credential = (username + QLatin1Char(':') + password).toUtf8().toBase64();
    return authorization(QStringLiteral("Basic ") + QString::fromLatin1(credential));
}

HTTPHeader HTTPHeader::authorizationBearer(const QString &bearerToken)
{
    return authorization(QStringLiteral("Bearer ") + bearerToken);
}

HTTPHeader HTTPHeader::contentDisposition(const QString &value)
{
    return HTTPHeader(QStringLiteral("Content-Disposition"), value);
}

HTTPHeader HTTPHeader::contentType(const QString &value)
{
    return HTTPHeader(QStringLiteral("Content-Type"), value);
}

HTTPHeader HTTPHeader::userAgent(const QString &value)
{
    return HTTPHeader(QStringLiteral("User-Agent"), value);
}

const HTTPHeader &HTTPHeader::defaultAcceptEncoding()
{
    static const HTTPHeader header = acceptEncoding(
        qualityEncoded({QStringLiteral("br"), QStringLiteral("gzip"), QStringLiteral("deflate")}));
    return header;
}

const HTTPHeader &HTTPHeader::defaultAcceptLanguage()
{
    static const HTTPHeader header = acceptLanguage(makeAcceptLanguage(QLocale::system().uiLanguages()));
    return header;
}

const HTTPHeader &HTTPHeader::defaultUserAgent()
{
    static const HTTPHeader header = userAgent(makeUserAgent(UserAgentSources::current()));
    return header;
}

size_t qHash(const HTTPHeader &header, size_t seed)
{
    return qHashMulti(seed, header.name, header.value);
}

// HTTPHeaders

HTTPHeaders::HTTPHeaders(std::initializer_list<HTTPHeader> headers)
{
    for (const HTTPHeader &header : headers)
        update(header);
}

HTTPHeaders::HTTPHeaders(const QList<HTTPHeader> &headers)
{
    for (const HTTPHeader &header : headers)
        update(header);
}

HTTPHeaders HTTPHeaders::fromDictionary(const QMap<QString, QString> &dictionary)
{
    HTTPHeaders headers;
    for (auto it = dictionary.cbegin(); it != dictionary.cend(); ++it)
        headers.update(it.key(), it.value());
    return headers;
}

void HTTPHeaders::update(const QString &name, const QString &value)
{
    update(HTTPHeader(name, value));
}

void HTTPHeaders::update(const HTTPHeader &header)
{
    if (const auto position = indexOfHeader(m_headers, header.name))
        m_headers[*position] = header;
    else
        m_headers.append(header);
}

void HTTPHeaders::remove(const QString &name)
{
    if (const auto position = indexOfHeader(m_headers, name))
        m_headers.removeAt(*position);
}

void HTTPHeaders::sort()
{
    std::stable_sort(m_headers.begin(), m_headers.end(), [](const HTTPHeader &a, const HTTPHeader &b) {
        return nameKey(a.name) < nameKey(b.name);
    });
}

HTTPHeaders HTTPHeaders::sorted() const
{
    HTTPHeaders copy = *this;
    copy.sort();
    return copy;
}

std::optional<QString> HTTPHeaders::value(const QString &name) const
{
    if (const auto position = indexOfHeader(m_headers, name))
        return m_headers.at(*position).value;
    return std::nullopt;
}

void HTTPHeaders::set(const QString &name, const std::optional<QString> &value)
{
    if (value)
        update(name, *value);
    else
        remove(name);
}

QMap<QString, QString> HTTPHeaders::dictionary() const
{
    QMap<QString, QString> map;
    for (const HTTPHeader &header : m_headers)
        map.insert(header.name, header.value);
    return map;
}

QString HTTPHeaders::description() const
{
    QStringList lines;
    lines.reserve(m_headers.size());
    for (const HTTPHeader &header : m_headers)
        lines.append(header.description());
    return lines.join(QLatin1Char('\n'));
}

const HTTPHeaders &HTTPHeaders::default_()
{
    // A braced list is evaluated left to right, so the three values are first computed in this order.
    static const HTTPHeaders headers{HTTPHeader::defaultAcceptEncoding(), HTTPHeader::defaultAcceptLanguage(),
                                     HTTPHeader::defaultUserAgent()};
    return headers;
}

bool isAsciiText(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

bool asciiEqualIgnoringCase(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    const auto folded = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (folded(a[i].unicode()) != folded(b[i].unicode()))
            return false;
    }
    return true;
}

std::optional<qsizetype> indexOfHeader(const QList<HTTPHeader> &headers, const QString &name)
{
    // Two ASCII names compare letter by letter without regard to case, which is what their lower-case
    // forms do; any other pair goes through the normalised forms.
    const bool asciiName = isAsciiText(name);
    std::optional<QString> wanted;
    for (qsizetype i = 0; i < headers.size(); ++i) {
        const QString &candidate = headers.at(i).name;
        if (asciiName && isAsciiText(candidate)) {
            if (asciiEqualIgnoringCase(candidate, name))
                return i;
            continue;
        }
        if (!wanted)
            wanted = nameKey(name);
        if (nameKey(candidate) == *wanted)
            return i;
    }
    return std::nullopt;
}

QString qualityEncoded(const QStringList &values)
{
    QStringList items;
    items.reserve(values.size());
    for (qsizetype i = 0; i < values.size(); ++i) {
        // Product and sum are each rounded to double; past the sixth item this shows in the digits.
        const double product = double(i) * -0.1;
        const double weight = 1.0 + product;
        items.append(values.at(i) + QStringLiteral(";q=") + weightText(weight));
    }
    return items.join(QStringLiteral(", "));
}

UserAgentSources UserAgentSources::current()
{
    UserAgentSources sources;
    const QString applicationName = QCoreApplication::applicationName();
    if (!applicationName.isEmpty())
        sources.executable = applicationName;
    sources.version = QStringLiteral(VELMORA_VERSION);
    const QString domain = QCoreApplication::organizationDomain();
    if (!domain.isEmpty() && !applicationName.isEmpty()) {
        QStringList labels = domain.split(QLatin1Char('.'), Qt::SkipEmptyParts);
        std::reverse(labels.begin(), labels.end());
        sources.identifier = labels.join(QLatin1Char('.')) + QLatin1Char('.') + applicationName;
    }
    sources.build = QStringLiteral(VELMORA_BUILD_NUMBER);
    if (QCoreApplication::instance())
        sources.arguments = QCoreApplication::arguments();
    sources.system = QSysInfo::productType() + QLatin1Char(' ') + QSysInfo::productVersion();
    return sources;
}

QString makeUserAgent(const UserAgentSources &sources)
{
    const QString unknown = QStringLiteral("Unknown");
    QString executable = unknown;
    if (sources.executable) {
        executable = *sources.executable;
    } else if (!sources.arguments.isEmpty()) {
        const QStringList pieces = sources.arguments.first().split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (!pieces.isEmpty())
            executable = pieces.last();
    }
    return executable + QLatin1Char('/') + sources.version.value_or(unknown) + QStringLiteral(" (") +
           sources.identifier.value_or(unknown) + QStringLiteral("; build:") +
           sources.build.value_or(unknown) + QStringLiteral("; ") + sources.system +
           QStringLiteral(") ZvServiceKit/1.2.0");
}

QString makeAcceptLanguage(const QStringList &preferredLanguages)
{
    return qualityEncoded(preferredLanguages.mid(0, 6));
}
