#pragma once

#include <QHashFunctions>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <utility>

// One header field. Name and value are kept exactly as given.
struct HTTPHeader {
    QString name;
    QString value;

    HTTPHeader() = default;
    HTTPHeader(QString n, QString v) : name(std::move(n)), value(std::move(v)) {}

    bool operator==(const HTTPHeader &) const = default;
    // "name: value"
    QString description() const;

    static HTTPHeader accept(const QString &value);
    static HTTPHeader acceptCharset(const QString &value);
    static HTTPHeader acceptLanguage(const QString &value);
    static HTTPHeader acceptEncoding(const QString &value);
    static HTTPHeader authorization(const QString &value);
    static HTTPHeader authorization(const QString &username, const QString &password);
    static HTTPHeader authorizationBearer(const QString &bearerToken);
    static HTTPHeader contentDisposition(const QString &value);
    static HTTPHeader contentType(const QString &value);
    static HTTPHeader userAgent(const QString &value);

    // Computed once per process, on first read.
    static const HTTPHeader &defaultAcceptEncoding();
    static const HTTPHeader &defaultAcceptLanguage();
    static const HTTPHeader &defaultUserAgent();
};

size_t qHash(const HTTPHeader &header, size_t seed = 0);

// An ordered list of header fields in which a name occurs at most once, whatever its letter case.
// Updating a field keeps its position and takes the new letter case.
class HTTPHeaders {
public:
    HTTPHeaders() = default;
    HTTPHeaders(std::initializer_list<HTTPHeader> headers);
    explicit HTTPHeaders(const QList<HTTPHeader> &headers);
    // Pairs applied in the order given (a name-to-value literal). A template, so that a braced literal
    // such as {{"Accept", "text/html"}} is not ambiguous: it takes the header-list form, which has the
    // same effect.
    template <class Name, class Value> HTTPHeaders(std::initializer_list<std::pair<Name, Value>> pairs)
    {
        for (const auto &pair : pairs)
            update(QString(pair.first), QString(pair.second));
    }
    // A name-to-value map, applied in the map's own order.
    static HTTPHeaders fromDictionary(const QMap<QString, QString> &dictionary);

    void add(const QString &name, const QString &value) { update(name, value); }
    void add(const HTTPHeader &header) { update(header); }
    void update(const QString &name, const QString &value);
    void update(const HTTPHeader &header);
    void remove(const QString &name);
    void sort();
    HTTPHeaders sorted() const;

    std::optional<QString> value(const QString &name) const;
    std::optional<QString> operator[](const QString &name) const { return value(name); }
    // Writes a value (update) or, with nothing, removes the field.
    void set(const QString &name, const std::optional<QString> &value);

    const HTTPHeader &at(qsizetype position) const { return m_headers.at(position); }
    qsizetype count() const { return m_headers.size(); }
    // Room for this many fields, for a caller that knows how many it adds.
    void reserve(qsizetype count) { m_headers.reserve(count); }
    bool isEmpty() const { return m_headers.isEmpty(); }
    QList<HTTPHeader>::const_iterator begin() const { return m_headers.cbegin(); }
    QList<HTTPHeader>::const_iterator end() const { return m_headers.cend(); }
    const QList<HTTPHeader> &list() const { return m_headers; }

    // The stored names (letter case kept) to their values.
    QMap<QString, QString> dictionary() const;
    // Every field as "name: value", one per line, no line end after the last.
    QString description() const;

    bool operator==(const HTTPHeaders &) const = default;

    // Accept-Encoding, Accept-Language and User-Agent, in this order; computed once per process.
    static const HTTPHeaders &default_();

private:
    QList<HTTPHeader> m_headers;
};

// Whether every character of the text is ASCII.
bool isAsciiText(QStringView text);

// Whether two texts are equal when ASCII letters are compared without regard to case (any other
// character must be the same); for texts already known to be ASCII.
bool asciiEqualIgnoringCase(QStringView a, QStringView b);

// Position of the first field whose name matches, compared without regard to letter case.
std::optional<qsizetype> indexOfHeader(const QList<HTTPHeader> &headers, const QString &name);

// The quality-weighted list "a;q=1.0, b;q=0.9, ..." of the given texts.
QString qualityEncoded(const QStringList &values);

// The sources of the default User-Agent, replaceable by tests. Missing values fall back as the
// header rules say.
struct UserAgentSources {
    std::optional<QString> executable;
    std::optional<QString> version;
    std::optional<QString> identifier;
    std::optional<QString> build;
    QStringList arguments;
    // The running system: QSysInfo::productType() + " " + QSysInfo::productVersion().
    QString system;

    static UserAgentSources current();
};
QString makeUserAgent(const UserAgentSources &sources);

// The Accept-Language value for a preferred-language list: the first six, quality-weighted.
QString makeAcceptLanguage(const QStringList &preferredLanguages);
