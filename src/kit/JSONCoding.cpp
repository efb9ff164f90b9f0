#include "kit/JSONCoding.h"

#include <QCborValue>
#include <QJsonDocument>
#include <QJsonParseError>

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

const QString readFailureText =
    QStringLiteral("The data couldn’t be read because it isn’t in the correct format.");
const QString missingText = QStringLiteral("The data couldn’t be read because it is missing.");
const QString writeFailureText =
    QStringLiteral("The data couldn’t be written because it isn’t in the correct format.");

quint32 keyHash(QStringView key)
{
    quint32 hash = 2166136261u;
    for (const QChar c : key)
        hash = (hash ^ c.unicode()) * 16777619u;
    return hash;
}

QChar asciiOrUnicodeLower(QChar c)
{
    if (c.unicode() < 0x80)
        return (c >= u'A' && c <= u'Z') ? QChar(c.unicode() + 32) : c;
    return c.toLower();
}

QChar asciiOrUnicodeUpper(QChar c)
{
    if (c.unicode() < 0x80)
        return (c >= u'a' && c <= u'z') ? QChar(c.unicode() - 32) : c;
    return c.toUpper();
}

// The camel-case form of a snake-case key, written into `out`; false when the key stays as it is
// (empty, only underscores, or no underscore between the leading and trailing runs).
template <class Buffer> bool convertFromSnakeCaseInto(QStringView key, Buffer &out)
{
    qsizetype begin = 0;
    qsizetype end = key.size();
    while (begin < end && key[begin] == u'_')
        ++begin;
    if (begin == end)
        return false;
    while (key[end - 1] == u'_')
        --end;
    const QStringView middle = key.sliced(begin, end - begin);
    if (std::find(middle.begin(), middle.end(), u'_') == middle.end())
        return false;

    out.clear();
    out.append(key.data(), begin);
    bool firstPiece = true;
    bool pieceStart = true;
    for (const QChar c : middle) {
        if (c == u'_') {
            pieceStart = true;
            continue;
        }
        if (pieceStart && !firstPiece)
            out.append(asciiOrUnicodeUpper(c));
        else
            out.append(asciiOrUnicodeLower(c));
        if (pieceStart)
            firstPiece = false;
        pieceStart = false;
    }
    out.append(key.data() + end, key.size() - end);
    return true;
}

QString typeDescription(const JSONValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return QStringLiteral("bool");
    case QJsonValue::Double:
        return QStringLiteral("a number");
    case QJsonValue::String:
        return QStringLiteral("a string");
    case QJsonValue::Array:
        return QStringLiteral("an array");
    case QJsonValue::Object:
        return QStringLiteral("a dictionary");
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("null");
}

[[noreturn]] void raise(DecodingError error)
{
    throw JSONCodingDetail::DecodingFailure{std::move(error)};
}

QString parseErrorDetail(const QJsonParseError &error, qsizetype offsetShift)
{
    return QStringLiteral("%1 at offset %2.")
        .arg(error.errorString())
        .arg(qMax<qsizetype>(0, error.offset - offsetShift));
}

bool isJSONSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

QString codingPathText(const QList<CodingKey> &path)
{
    QStringList keys;
    for (const CodingKey &key : path)
        keys << key.description();
    return u'[' + keys.join(QStringLiteral(", ")) + u']';
}

QString contextText(const CodingErrorContext &context)
{
    return QStringLiteral("Context(codingPath: %1, debugDescription: \"%2\", underlyingError: %3)")
        .arg(codingPathText(context.codingPath), context.debugDescription,
             context.underlyingError
                 ? QStringLiteral("Optional(%1)").arg(context.underlyingError.description())
                 : QStringLiteral("nil"));
}

// Text of a string inside a collection's description: bare when it is a plain word, else quoted with
// the old property-list escapes.
QString describedString(const QString &text)
{
    static const auto plain = [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
               QStringView(u"_$+/:.-").contains(c);
    };
    if (!text.isEmpty() && std::all_of(text.begin(), text.end(), plain))
        return text;
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\') {
            out += u'\\';
            out += c;
        } else if (c == u'\n') {
            out += QStringLiteral("\\n");
        } else if (c == u'\t') {
            out += QStringLiteral("\\t");
        } else if (c.unicode() < 0x20 || c.unicode() > 0x7e) {
            out += QStringLiteral("\\U%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    return out + u'"';
}

QString numberText(const JSONValue &value)
{
    const QCborValue number = QCborValue::fromJsonValue(value);
    if (number.isInteger())
        return QString::number(number.toInteger());
    return jsonNumberText(value.toDouble());
}

QString describe(const JSONValue &value, int level)
{
    const QString indent(4 * level, u' ');
    const QString inner(4 * (level + 1), u' ');
    switch (value.type()) {
    case QJsonValue::String:
        return describedString(value.toString());
    case QJsonValue::Double:
        return numberText(value);
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QJsonValue::Array: {
        QStringList items;
        for (const QJsonValue item : value.toArray())
            items << inner + describe(item, level + 1);
        if (items.isEmpty())
            return QStringLiteral("(\n") + indent + u')';
        return QStringLiteral("(\n") + items.join(QStringLiteral(",\n")) + u'\n' + indent + u')';
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        QString out = QStringLiteral("{\n");
        for (auto it = object.begin(); it != object.end(); ++it)
            out += inner + describedString(it.key()) + QStringLiteral(" = ") +
                   describe(it.value(), level + 1) + QStringLiteral(";\n");
        return out + indent + u'}';
    }
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("<null>");
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Key conversion

QString convertToSnakeCase(const QString &key)
{
    QString out;
    out.reserve(key.size() + 4);
    for (const QChar c : key) {
        if (c.isUpper()) {
            if (!out.isEmpty())
                out += u'_';
            out += c.toLower();
        } else {
            out += c;
        }
    }
    return out;
}

QString convertFromSnakeCase(const QString &key)
{
    QString out;
    if (!convertFromSnakeCaseInto(key, out))
        return key;
    return out;
}

JSONCodingDetail::KeyTable::KeyTable(const QLatin1StringView *keys, qsizetype count)
    : m_keys(keys), m_count(count)
{
    m_hashes.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        m_hashes << keyHash(QString(keys[i]));
        for (const char c : keys[i])
            m_asciiKeys = m_asciiKeys && uchar(c) < 0x80;
    }
    if (!m_asciiKeys)
        return;
    m_snakeCaseForms.reserve(2 * count);
    for (qsizetype i = 0; i < count; ++i) {
        const QString key(keys[i]);
        if (convertFromSnakeCase(key) == key)
            m_snakeCaseForms.append({key.toLatin1(), i});
        const QString snakeCase = convertToSnakeCase(key);
        if (snakeCase != key && convertFromSnakeCase(snakeCase) == key)
            m_snakeCaseForms.append({snakeCase.toLatin1(), i});
    }
}

qsizetype JSONCodingDetail::KeyTable::findConverted(const char *key, qsizetype size) const
{
    for (qsizetype i = 0; i < m_count; ++i) {
        if (m_keys[i].size() == size && std::memcmp(m_keys[i].data(), key, size_t(size)) == 0)
            return i;
    }
    return -1;
}

qsizetype JSONCodingDetail::KeyTable::find(QByteArrayView utf8Key, KeyDecodingStrategy strategy) const
{
    const qsizetype size = utf8Key.size();
    const char *key = utf8Key.data();
    if (m_asciiKeys) {
        // The usual reply key is spelled as the field's key or its snake-case form: no conversion.
        if (strategy != KeyDecodingStrategy::convertFromSnakeCase)
            return findConverted(key, size);
        for (const WireForm &form : m_snakeCaseForms) {
            if (form.text.size() == size && std::memcmp(form.text.constData(), key, size_t(size)) == 0)
                return form.field;
        }
    }
    constexpr qsizetype bufferSize = 128;
    bool ascii = m_asciiKeys && size <= bufferSize;
    for (qsizetype i = 0; ascii && i < size; ++i)
        ascii = uchar(key[i]) < 0x80;
    if (!ascii)
        return find(QStringView(QString::fromUtf8(utf8Key)), strategy);

    // Only the snake-case conversion is left (any other strategy compared above):
    // convertFromSnakeCaseInto for ASCII text, written into a buffer on the stack.
    qsizetype begin = 0;
    qsizetype end = size;
    while (begin < end && key[begin] == '_')
        ++begin;
    if (begin == end)
        return findConverted(key, size);
    while (key[end - 1] == '_')
        --end;
    if (std::memchr(key + begin, '_', size_t(end - begin)) == nullptr)
        return findConverted(key, size);
    char converted[bufferSize];
    qsizetype length = begin;
    std::memcpy(converted, key, size_t(begin));
    bool firstPiece = true;
    bool pieceStart = true;
    for (qsizetype i = begin; i < end; ++i) {
        char c = key[i];
        if (c == '_') {
            pieceStart = true;
            continue;
        }
        if (pieceStart && !firstPiece) {
            if (c >= 'a' && c <= 'z')
                c = char(c - 32);
        } else if (c >= 'A' && c <= 'Z') {
            c = char(c + 32);
        }
        converted[length++] = c;
        if (pieceStart)
            firstPiece = false;
        pieceStart = false;
    }
    std::memcpy(converted + length, key + end, size_t(size - end));
    length += size - end;
    return findConverted(converted, length);
}

qsizetype JSONCodingDetail::KeyTable::find(QStringView key, KeyDecodingStrategy strategy) const
{
    QVarLengthArray<QChar, 64> converted;
    QStringView name = key;
    if (strategy == KeyDecodingStrategy::convertFromSnakeCase && convertFromSnakeCaseInto(key, converted))
        name = QStringView(converted.data(), converted.size());
    for (qsizetype i = 0; i < m_count; ++i) {
        if (name == m_keys[i])
            return i;
    }
    return -1;
}

void JSONCodingDetail::KeyTable::match(const QJsonObject &object, qsizetype *positions,
                                       KeyDecodingStrategy strategy) const
{
    std::fill(positions, positions + m_count, qsizetype(-1));
    if (m_count == 0)
        return;
    // One pass over the object: a keyed lookup per field costs more than reading every key once.
    const bool convert = strategy == KeyDecodingStrategy::convertFromSnakeCase;
    QVarLengthArray<QChar, 64> converted;
    qsizetype position = 0;
    for (auto it = object.constBegin(), end = object.constEnd(); it != end; ++it, ++position) {
        const QString key = it.key();
        QStringView name = key;
        if (convert && convertFromSnakeCaseInto(name, converted))
            name = QStringView(converted.data(), converted.size());
        const quint32 hash = keyHash(name);
        for (qsizetype i = 0; i < m_count; ++i) {
            if (m_hashes[i] == hash && positions[i] < 0 && name == m_keys[i]) {
                positions[i] = position;
                break;
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Errors

QString CodingKey::description() const
{
    if (intValue)
        return QStringLiteral("_JSONKey(stringValue: \"%1\", intValue: %2)").arg(stringValue).arg(*intValue);
    return QStringLiteral("CodingKeys(stringValue: \"%1\", intValue: nil)").arg(stringValue);
}

DecodingError DecodingError::typeMismatch(QString type, CodingErrorContext context)
{
    return DecodingError(Kind::typeMismatch, std::move(type), std::nullopt, std::move(context));
}

DecodingError DecodingError::valueNotFound(QString type, CodingErrorContext context)
{
    return DecodingError(Kind::valueNotFound, std::move(type), std::nullopt, std::move(context));
}

DecodingError DecodingError::keyNotFound(CodingKey key, CodingErrorContext context)
{
    return DecodingError(Kind::keyNotFound, QString(), std::move(key), std::move(context));
}

DecodingError DecodingError::dataCorrupted(CodingErrorContext context)
{
    return DecodingError(Kind::dataCorrupted, QString(), std::nullopt, std::move(context));
}

QString DecodingError::codingPathDescription() const
{
    QString out;
    for (const CodingKey &key : m_context.codingPath) {
        if (key.intValue) {
            out += QStringLiteral("[%1]").arg(*key.intValue);
        } else {
            if (!out.isEmpty())
                out += u'.';
            out += key.stringValue;
        }
    }
    return out;
}

QString DecodingError::contextDescription() const
{
    const QString path = codingPathDescription();
    if (path.isEmpty())
        return m_context.debugDescription;
    return path + QStringLiteral(": ") + m_context.debugDescription;
}

QStringList DecodingError::consoleLines() const
{
    if (m_kind == Kind::dataCorrupted)
        return {localizedDescription()};
    QStringList lines{QStringLiteral("Decoding Error:-")};
    for (const CodingKey &key : m_context.codingPath)
        lines << QStringLiteral("\tKey:\t\t\"%1\"").arg(key.stringValue);
    lines << QStringLiteral("\tDescription: ") + m_context.debugDescription;
    return lines;
}

QString DecodingError::localizedDescription() const
{
    switch (m_kind) {
    case Kind::keyNotFound:
    case Kind::valueNotFound:
        return missingText;
    case Kind::typeMismatch:
    case Kind::dataCorrupted:
        break;
    }
    return readFailureText;
}

QString DecodingError::description() const
{
    switch (m_kind) {
    case Kind::typeMismatch:
        return QStringLiteral("typeMismatch(%1, %2)").arg(m_type, contextText(m_context));
    case Kind::valueNotFound:
        return QStringLiteral("valueNotFound(%1, %2)").arg(m_type, contextText(m_context));
    case Kind::keyNotFound:
        return QStringLiteral("keyNotFound(%1, %2)").arg(m_key->description(), contextText(m_context));
    case Kind::dataCorrupted:
        break;
    }
    return QStringLiteral("dataCorrupted(%1)").arg(contextText(m_context));
}

EncodingError EncodingError::invalidValue(QString value, CodingErrorContext context)
{
    return EncodingError(std::move(value), std::move(context));
}

QString EncodingError::localizedDescription() const
{
    return writeFailureText;
}

QString EncodingError::description() const
{
    return QStringLiteral("invalidValue(%1, %2)").arg(m_value, contextText(m_context));
}

QString JSONError::localizedDescription() const
{
    return m_operation == Operation::reading ? readFailureText : writeFailureText;
}

QString JSONError::description() const
{
    return QStringLiteral("Error Domain=NSCocoaErrorDomain Code=3840 \"%1\" UserInfo={NSDebugDescription=%2}")
        .arg(localizedDescription(), m_detail);
}

// ---------------------------------------------------------------------------------------------
// Decoding

QList<CodingKey> JSONCodingDetail::codingPath(const Path &path)
{
    QList<CodingKey> keys;
    keys.reserve(path.size());
    for (const PathStep &step : path)
        keys << (step.index >= 0 ? CodingKey::index(int(step.index)) : CodingKey::key(QString(step.key)));
    return keys;
}

void JSONDecodingContext::failExpected(const char *type, const JSONValue &found) const
{
    const QString typeName = QString::fromLatin1(type);
    if (found.isNull() || found.isUndefined())
        raise(DecodingError::valueNotFound(
            typeName,
            {codingPath(), QStringLiteral("Expected %1 value but found null instead.").arg(typeName), {}}));
    raise(DecodingError::typeMismatch(
        typeName,
        {codingPath(),
         QStringLiteral("Expected to decode %1 but found %2 instead.").arg(typeName, typeDescription(found)),
         {}}));
}

void JSONDecodingContext::failExpectedContainer(bool keyed, const JSONValue &found) const
{
    const QString typeName = keyed ? QStringLiteral("Dictionary<String, Any>") : QStringLiteral("Array<Any>");
    if (found.isNull() || found.isUndefined())
        raise(DecodingError::valueNotFound(
            typeName, {codingPath(),
                       QStringLiteral("Cannot get %1 decoding container -- found null value instead.")
                           .arg(keyed ? QStringLiteral("keyed") : QStringLiteral("unkeyed")),
                       {}}));
    raise(DecodingError::typeMismatch(
        typeName,
        {codingPath(),
         QStringLiteral("Expected to decode %1 but found %2 instead.").arg(typeName, typeDescription(found)),
         {}}));
}

void JSONDecodingContext::failKeyNotFound(QLatin1StringView key) const
{
    const CodingKey codingKey = CodingKey::key(QString(key));
    QString keyText = QStringLiteral("%1 (\"%2\")").arg(codingKey.description(), codingKey.stringValue);
    if (m_strategy == KeyDecodingStrategy::convertFromSnakeCase) {
        // Says which reply key would have matched, as the platform's decoder does.
        const QString converted = convertToSnakeCase(codingKey.stringValue);
        const QString roundTrip = convertFromSnakeCase(converted);
        if (converted != codingKey.stringValue) {
            if (roundTrip == codingKey.stringValue)
                keyText += QStringLiteral(", converted to %1").arg(converted);
            else
                keyText += QStringLiteral(", with divergent representation %1, converted to %2")
                               .arg(roundTrip, converted);
        }
    }
    raise(DecodingError::keyNotFound(
        codingKey, {codingPath(), QStringLiteral("No value associated with key %1.").arg(keyText), {}}));
}

void JSONDecodingContext::failDataCorrupted(const QString &debugDescription) const
{
    raise(DecodingError::dataCorrupted({codingPath(), debugDescription, {}}));
}

void JSONCodingDetail::failNumberDoesNotFit(const JSONDecodingContext &context, const JSONValue &number,
                                            const char *type)
{
    context.failDataCorrupted(QStringLiteral("Parsed JSON number <%1> does not fit in %2.")
                                  .arg(numberText(number), QLatin1StringView(type)));
}

QString JSONCodingDetail::unqualifiedTypeName(const char *prettyFunction)
{
    // "... typeName() [with T = Ns::CourseStatus; ...]" (GCC) or "... [T = Ns::CourseStatus]" (Clang).
    const QString text = QString::fromLatin1(prettyFunction);
    qsizetype start = text.indexOf(QLatin1StringView("T = "));
    if (start < 0)
        return text;
    start += 4;
    qsizetype end = start;
    int depth = 0;
    while (end < text.size()) {
        const QChar c = text[end];
        if (c == u'<')
            ++depth;
        else if (c == u'>')
            --depth;
        else if (depth == 0 && (c == u';' || c == u']'))
            break;
        ++end;
    }
    QString name = text.mid(start, end - start);
    const qsizetype templateStart = name.indexOf(u'<');
    const qsizetype lastScope =
        name.lastIndexOf(QLatin1StringView("::"), templateStart < 0 ? -1 : templateStart);
    if (lastScope >= 0)
        name = name.mid(lastScope + 2);
    return name;
}

void JSONCoding<QUrl>::decode(const JSONValue &value, QUrl &out, JSONDecodingContext &context)
{
    if (!value.isString())
        context.failExpected("String", value);
    if (!JSONCodingDetail::urlFromText(value.toString(), out))
        context.failDataCorrupted(QStringLiteral("Invalid URL string."));
}

void JSONCoding<QUrl>::read(JSONCodingDetail::DirectReader &reader, QUrl &out, JSONDecodingContext &)
{
    if (reader.peek() != JSONCodingDetail::DirectReader::Token::string ||
        !JSONCodingDetail::urlFromText(reader.readString(), out))
        JSONCodingDetail::DirectReader::leave();
}

void JSONCoding<std::optional<QUrl>>::decode(const JSONValue &value, std::optional<QUrl> &out,
                                             JSONDecodingContext &context)
{
    out.reset();
    if (value.isNull() || value.isUndefined())
        return;
    if (!value.isString())
        context.failExpected("String", value);
    QUrl url;
    if (JSONCodingDetail::urlFromText(value.toString(), url))
        out = std::move(url);
}

void JSONCoding<std::optional<QUrl>>::read(JSONCodingDetail::DirectReader &reader, std::optional<QUrl> &out,
                                           JSONDecodingContext &)
{
    out.reset();
    if (reader.readNull())
        return;
    if (reader.peek() != JSONCodingDetail::DirectReader::Token::string)
        JSONCodingDetail::DirectReader::leave();
    QUrl url;
    if (JSONCodingDetail::urlFromText(reader.readString(), url))
        out = std::move(url);
}

namespace {

bool isHostCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.';
}

bool isPlainPathCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' ||
           c == u'.' || c == u'_' || c == u'~' || c == u'/';
}

// A parsed "scheme://host" and whether it may stand as the base of plain URLs.
struct URLBase {
    QString text;
    QUrl url;
    bool usable = false;
};

// The URL of a plain http(s) text (lower-case host of letters, digits, '-' and '.', no port or user,
// a path of unreserved characters and '/' without query or fragment): the host's parsed base with the
// path set, which is the URL the full parse makes of such a text, without parsing the host again.
bool plainURL(const QString &text, QUrl &out)
{
    qsizetype schemeEnd;
    if (text.startsWith(QLatin1StringView("https://")))
        schemeEnd = 8;
    else if (text.startsWith(QLatin1StringView("http://")))
        schemeEnd = 7;
    else
        return false;
    const qsizetype pathStart = text.indexOf(u'/', schemeEnd);
    if (pathStart <= schemeEnd || pathStart + 1 >= text.size() || text[pathStart + 1] == u'/')
        return false;
    const QStringView host = QStringView(text).sliced(schemeEnd, pathStart - schemeEnd);
    const QStringView path = QStringView(text).sliced(pathStart);
    if (!std::all_of(host.begin(), host.end(), isHostCharacter) ||
        !std::all_of(path.begin(), path.end(), isPlainPathCharacter))
        return false;

    // A few bases per thread: replies name few hosts.
    thread_local std::array<URLBase, 4> bases;
    thread_local std::size_t nextBase = 0;
    const QStringView baseText = QStringView(text).first(pathStart);
    URLBase *base = nullptr;
    for (URLBase &candidate : bases) {
        if (candidate.text == baseText) {
            base = &candidate;
            break;
        }
    }
    if (!base) {
        base = &bases[nextBase];
        nextBase = (nextBase + 1) % bases.size();
        base->text = baseText.toString();
        base->url = QUrl(base->text, QUrl::StrictMode);
        base->usable = base->url.isValid() && base->url.path().isEmpty() && base->url.host() == host &&
                       base->url.port() == -1 && base->url.userInfo().isEmpty();
    }
    if (!base->usable)
        return false;
    QUrl url = base->url;
    url.setPath(path.toString(), QUrl::StrictMode);
    if (!url.isValid())
        return false;
    out = std::move(url);
    return true;
}

} // namespace

bool JSONCodingDetail::urlFromText(const QString &text, QUrl &out)
{
    if (plainURL(text, out))
        return true;
    QUrl url(text, QUrl::StrictMode);
    if (text.isEmpty() || !url.isValid())
        return false;
    out = std::move(url);
    return true;
}

KeyedDecodingContainer::KeyedDecodingContainer(const JSONValue &value, JSONDecodingContext &context)
    : m_context(context)
{
    if (!value.isObject())
        context.failExpectedContainer(true, value);
    m_object = value.toObject();
}

std::optional<JSONValue> KeyedDecodingContainer::find(QLatin1StringView key) const
{
    qsizetype position = -1;
    JSONCodingDetail::KeyTable(&key, 1).match(m_object, &position, m_context.keyDecodingStrategy());
    if (position < 0)
        return std::nullopt;
    return JSONValue((m_object.constBegin() + position).value());
}

// ---------------------------------------------------------------------------------------------
// Direct reading

namespace {

constexpr int directReadDepthLimit = 500;

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The length of the valid UTF-8 sequence (2 to 4 bytes) at `at`, or 0: no overlong forms, no
// surrogates, nothing above U+10FFFF.
qsizetype utf8SequenceLength(const uchar *at, const uchar *end)
{
    const uchar lead = at[0];
    const auto continuation = [&](qsizetype i, uchar low = 0x80, uchar high = 0xBF) {
        return at + i < end && at[i] >= low && at[i] <= high;
    };
    if (lead >= 0xC2 && lead <= 0xDF)
        return continuation(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const uchar low = lead == 0xE0 ? 0xA0 : 0x80;
        const uchar high = lead == 0xED ? 0x9F : 0xBF;
        return continuation(1, low, high) && continuation(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const uchar low = lead == 0xF0 ? 0x90 : 0x80;
        const uchar high = lead == 0xF4 ? 0x8F : 0xBF;
        return continuation(1, low, high) && continuation(2) && continuation(3) ? 4 : 0;
    }
    return 0;
}

// The UTF-16 unit of the four hexadecimal digits at `at`, or -1 when one is no digit.
int escapedUnit(const char *at)
{
    int value = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = hexDigit(at[i]);
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

// The character of a checked escape sequence after its backslash; `length` is set to the bytes read.
char16_t escapedCharacter(const char *at, qsizetype &length)
{
    length = 1;
    switch (*at) {
    case '"':
        return u'"';
    case '\\':
        return u'\\';
    case '/':
        return u'/';
    case 'b':
        return u'\b';
    case 'f':
        return u'\f';
    case 'n':
        return u'\n';
    case 'r':
        return u'\r';
    case 't':
        return u'\t';
    default:
        break;
    }
    length = 5;
    char16_t value = 0;
    for (int i = 1; i <= 4; ++i)
        value = char16_t(value * 16 + hexDigit(at[i]));
    return value;
}

} // namespace

bool JSONCodingDetail::DirectReader::startsDocument()
{
    // A byte order mark is passed over, as the platform reader passes over it.
    if (m_end - m_at > 3 && std::memcmp(m_at, "\xEF\xBB\xBF", 3) == 0)
        m_at += 3;
    skipSpace();
    return m_at != m_end && (*m_at == '{' || *m_at == '[');
}

void JSONCodingDetail::DirectReader::finish()
{
    skipSpace();
    if (m_at != m_end)
        leave();
}

void JSONCodingDetail::DirectReader::beginObject()
{
    if (peek() != Token::object || ++m_depth > directReadDepthLimit)
        leave();
    ++m_at;
}

bool JSONCodingDetail::DirectReader::nextKey(bool &first, Key &key)
{
    skipSpace();
    if (m_at == m_end)
        leave();
    if (*m_at == '}') {
        ++m_at;
        --m_depth;
        return false;
    }
    if (!first) {
        if (*m_at != ',')
            leave();
        ++m_at;
        skipSpace();
    }
    first = false;
    if (m_at == m_end || *m_at != '"')
        leave();
    key.raw = scanString(key.plain);
    skipSpace();
    if (m_at == m_end || *m_at != ':')
        leave();
    ++m_at;
    return true;
}

void JSONCodingDetail::DirectReader::beginArray()
{
    if (peek() != Token::array || ++m_depth > directReadDepthLimit)
        leave();
    ++m_at;
}

bool JSONCodingDetail::DirectReader::nextElement(bool &first)
{
    skipSpace();
    if (m_at == m_end)
        leave();
    if (*m_at == ']') {
        ++m_at;
        --m_depth;
        return false;
    }
    if (!first) {
        if (*m_at != ',')
            leave();
        ++m_at;
    }
    first = false;
    return true;
}

namespace {

// The bytes a string's common run holds as they are: printable ASCII but the quote and the backslash.
constexpr std::array<bool, 256> plainStringBytes = [] {
    std::array<bool, 256> table{};
    for (int c = 0x20; c < 0x80; ++c)
        table[std::size_t(c)] = c != '"' && c != '\\';
    return table;
}();

// Whether any of the eight bytes at `at` is outside the common run: a control byte, a quote, a
// backslash or a byte of a multi-byte sequence. Never false when one is (the word tests below can
// only err towards true).
bool holdsSpecialStringByte(const char *at)
{
    constexpr quint64 ones = 0x0101010101010101ULL;
    constexpr quint64 highBits = 0x8080808080808080ULL;
    quint64 word;
    std::memcpy(&word, at, sizeof word);
    const auto holdsZeroByte = [](quint64 x) { return (x - ones) & ~x & highBits; };
    const quint64 nonASCII = word & highBits;
    const quint64 control = (word - ones * 0x20) & ~word & highBits;
    const quint64 quote = holdsZeroByte(word ^ (ones * quint64('"')));
    const quint64 backslash = holdsZeroByte(word ^ (ones * quint64('\\')));
    return (nonASCII | control | quote | backslash) != 0;
}

} // namespace

QByteArrayView JSONCodingDetail::DirectReader::scanString(bool &plain)
{
    const char *start = ++m_at;
    plain = true;
    while (true) {
        // The common run: printable ASCII without escapes, eight bytes at a time while none of them
        // is anything else, then byte by byte.
        while (m_end - m_at >= 8 && !holdsSpecialStringByte(m_at))
            m_at += 8;
        while (m_at != m_end && plainStringBytes[uchar(*m_at)])
            ++m_at;
        if (m_at == m_end)
            leave();
        const uchar c = uchar(*m_at);
        if (c == '"')
            break;
        if (c < 0x20)
            leave();
        plain = false;
        if (c == '\\') {
            if (m_end - m_at < 2)
                leave();
            const char kind = m_at[1];
            if (kind == 'u') {
                if (m_end - m_at < 6)
                    leave();
                const int value = escapedUnit(m_at + 2);
                // NUL escapes and lone surrogates are left to the platform reader; a high surrogate
                // escape followed at once by a low one is the pair's character, read here.
                if (value <= 0 || (value >= 0xDC00 && value <= 0xDFFF))
                    leave();
                if (value >= 0xD800 && value <= 0xDBFF) {
                    if (m_end - m_at < 12 || m_at[6] != '\\' || m_at[7] != 'u')
                        leave();
                    const int low = escapedUnit(m_at + 8);
                    if (low < 0xDC00 || low > 0xDFFF)
                        leave();
                    m_at += 6;
                }
                m_at += 6;
            } else if (std::strchr("\"\\/bfnrt", kind) && kind != '\0') {
                m_at += 2;
            } else {
                leave();
            }
            continue;
        }
        const qsizetype length =
            utf8SequenceLength(reinterpret_cast<const uchar *>(m_at), reinterpret_cast<const uchar *>(m_end));
        if (length == 0)
            leave();
        m_at += length;
    }
    const QByteArrayView text(start, m_at - start);
    ++m_at;
    return text;
}

namespace {

// The text of a checked string's bytes.
QString stringText(QByteArrayView raw, bool plain)
{
    if (plain)
        return raw.isEmpty() ? QString(QLatin1StringView("")) : QString::fromLatin1(raw);
    if (!raw.contains('\\'))
        return QString::fromUtf8(raw);
    QString out;
    out.reserve(raw.size());
    const char *at = raw.data();
    const char *end = at + raw.size();
    const char *run = at;
    while (at != end) {
        if (*at != '\\') {
            ++at;
            continue;
        }
        out.append(QString::fromUtf8(run, at - run));
        qsizetype length = 0;
        out.append(QChar(escapedCharacter(at + 1, length)));
        at += 1 + length;
        run = at;
    }
    out.append(QString::fromUtf8(run, at - run));
    return out;
}

} // namespace

QString JSONCodingDetail::DirectReader::readString()
{
    bool plain = true;
    const QByteArrayView raw = scanString(plain);
    return stringText(raw, plain);
}

QString JSONCodingDetail::DirectReader::keyText(const Key &key) const
{
    return stringText(key.raw, key.plain);
}

bool JSONCodingDetail::DirectReader::readNull()
{
    skipSpace();
    if (m_at == m_end || *m_at != 'n')
        return false;
    expectLiteral("null", 4);
    return true;
}

void JSONCodingDetail::DirectReader::expectLiteral(const char *literal, qsizetype size)
{
    if (m_end - m_at < size || std::memcmp(m_at, literal, size_t(size)) != 0)
        leave();
    m_at += size;
}

// A number by the RFC's grammar; `integral` when it has neither fraction nor exponent.
void JSONCodingDetail::DirectReader::scanNumber(const char *&start, bool &integral)
{
    const auto digit = [this] { return m_at != m_end && *m_at >= '0' && *m_at <= '9'; };
    start = m_at;
    integral = true;
    if (*m_at == '-')
        ++m_at;
    if (!digit())
        leave();
    if (*m_at == '0') {
        ++m_at;
    } else {
        while (digit())
            ++m_at;
    }
    if (m_at != m_end && *m_at == '.') {
        integral = false;
        ++m_at;
        if (!digit())
            leave();
        while (digit())
            ++m_at;
    }
    if (m_at != m_end && (*m_at == 'e' || *m_at == 'E')) {
        integral = false;
        ++m_at;
        if (m_at != m_end && (*m_at == '+' || *m_at == '-'))
            ++m_at;
        if (!digit())
            leave();
        while (digit())
            ++m_at;
    }
    // The platform reader needs a byte after a number.
    if (m_at == m_end)
        leave();
}

JSONValue JSONCodingDetail::DirectReader::readScalar()
{
    switch (peek()) {
    case Token::number: {
        const char *start = nullptr;
        bool integral = true;
        scanNumber(start, integral);
        // As the platform reader: an integer when it has no fraction or exponent and fits in 64 bits,
        // else a double that must read back finite and not below the normal range.
        if (integral) {
            qint64 integer = 0;
            const auto [end, error] = std::from_chars(start, m_at, integer);
            if (error == std::errc() && end == m_at)
                return JSONValue(integer);
        }
        double number = 0;
        const auto [end, error] = std::from_chars(start, m_at, number);
        if (error != std::errc() || end != m_at || !std::isfinite(number) ||
            (number != 0 && !std::isnormal(number)))
            leave();
        if (number == 0) {
            // Only a written zero reads as zero; anything else underflowed.
            for (const char *at = start; at != m_at && *at != 'e' && *at != 'E'; ++at)
                if (*at >= '1' && *at <= '9')
                    leave();
        }
        return JSONValue(number);
    }
    case Token::literal:
        if (*m_at == 't') {
            expectLiteral("true", 4);
            return JSONValue(true);
        }
        if (*m_at == 'f') {
            expectLiteral("false", 5);
            return JSONValue(false);
        }
        expectLiteral("null", 4);
        return JSONValue(QJsonValue::Null);
    case Token::object:
    case Token::array:
    case Token::string:
        break;
    }
    leave();
}

void JSONCodingDetail::DirectReader::skipValue()
{
    switch (peek()) {
    case Token::object: {
        beginObject();
        bool first = true;
        Key key;
        while (nextKey(first, key))
            skipValue();
        return;
    }
    case Token::array: {
        beginArray();
        bool first = true;
        while (nextElement(first))
            skipValue();
        return;
    }
    case Token::string: {
        bool plain = true;
        scanString(plain);
        return;
    }
    case Token::number:
    case Token::literal:
        readScalar();
        return;
    }
}

JSONValue JSONCodingDetail::DirectReader::readAnyValue()
{
    peek();
    const char *start = m_at;
    skipValue();
    QJsonParseError error;
    if (*start == '{' || *start == '[') {
        const QJsonDocument document =
            QJsonDocument::fromJson(QByteArray::fromRawData(start, m_at - start), &error);
        if (error.error != QJsonParseError::NoError)
            leave();
        return document.isObject() ? JSONValue(document.object()) : JSONValue(document.array());
    }
    QByteArray wrapped;
    wrapped.reserve(m_at - start + 2);
    wrapped.append('[').append(start, m_at - start).append(']');
    const QJsonDocument document = QJsonDocument::fromJson(wrapped, &error);
    if (error.error != QJsonParseError::NoError || document.array().size() != 1)
        leave();
    return document.array().at(0);
}

JSONValue JSONCodingDetail::DirectReader::readValueLoosely()
{
    peek();
    const char *start = m_at;
    const char *at = m_at;
    const bool container = *at == '{' || *at == '[';
    if (container || *at == '"') {
        int depth = 0;
        do {
            if (at == m_end)
                leave();
            switch (*at) {
            case '"':
                for (++at;; ++at) {
                    if (at == m_end)
                        leave();
                    if (*at == '\\') {
                        if (++at == m_end)
                            leave();
                    } else if (*at == '"') {
                        break;
                    }
                }
                break;
            case '{':
            case '[':
                if (m_depth + ++depth > directReadDepthLimit)
                    leave();
                break;
            case '}':
            case ']':
                if (--depth < 0)
                    leave();
                break;
            default:
                break;
            }
            ++at;
        } while (depth > 0);
    } else {
        while (at != m_end && !std::strchr(",]} \t\r\n", *at))
            ++at;
    }
    m_at = at;
    QJsonParseError error;
    if (container) {
        const QJsonDocument document =
            QJsonDocument::fromJson(QByteArray::fromRawData(start, at - start), &error);
        if (error.error != QJsonParseError::NoError)
            leave();
        return document.isObject() ? JSONValue(document.object()) : JSONValue(document.array());
    }
    QByteArray wrapped;
    wrapped.reserve(at - start + 2);
    wrapped.append('[').append(start, at - start).append(']');
    const QJsonDocument document = QJsonDocument::fromJson(wrapped, &error);
    if (error.error != QJsonParseError::NoError || document.array().size() != 1)
        leave();
    return document.array().at(0);
}

Result<JSONValue, AnyError> JSONCodingDetail::readForDecoding(const QByteArray &data)
{
    Result<JSONValue, AnyError> read =
        JSONSerialization::jsonObject(data, JSONSerialization::fragmentsAllowed);
    if (read.isFailure())
        return Result<JSONValue, AnyError>::failure(DecodingError::dataCorrupted(
            {{}, QStringLiteral("The given data was not valid JSON."), read.error()}));
    return read;
}

// ---------------------------------------------------------------------------------------------
// Encoding

QString JSONEncodingContext::key(QLatin1StringView key) const
{
    return m_strategy == KeyEncodingStrategy::convertToSnakeCase ? convertToSnakeCase(QString(key))
                                                                 : QString(key);
}

void JSONEncodingContext::failInvalidValue(const QString &value, const QString &debugDescription) const
{
    throw JSONCodingDetail::EncodingFailure{
        EncodingError::invalidValue(value, {JSONCodingDetail::codingPath(m_path), debugDescription, {}})};
}

Result<JSONValue, AnyError> Encodable::toJSON(KeyEncodingStrategy strategy) const
{
    if (!m_encode)
        return Result<JSONValue, AnyError>::failure(EncodingError::invalidValue(
            QStringLiteral("nil"), {{}, QStringLiteral("No value to encode."), {}}));
    return m_encode(strategy);
}

Result<QByteArray, AnyError> JSONEncoder::encode(const Encodable &value) const
{
    const Result<JSONValue, AnyError> json = value.toJSON(keyEncodingStrategy);
    if (json.isFailure())
        return Result<QByteArray, AnyError>::failure(json.error());
    return JSONSerialization::data(json.value(),
                                   outputFormatting | JSONSerialization::fragmentsAllowedWriting);
}

Result<JSONValue, AnyError> jsonObject(const Encodable &value, const AnyEncoder &encoder)
{
    const Result<QByteArray, AnyError> bytes = encoder.encode(value);
    if (bytes.isFailure())
        return Result<JSONValue, AnyError>::failure(bytes.error());
    return JSONSerialization::jsonObject(bytes.value(), JSONSerialization::mutableLeaves);
}

Result<QByteArray, AnyError> encoded(const Encodable &value, const AnyEncoder &encoder)
{
    return encoder.encode(value);
}

// ---------------------------------------------------------------------------------------------
// Reading and text forms

Result<JSONValue, AnyError> JSONSerialization::jsonObject(const QByteArray &data, int readingOptions)
{
    using R = Result<JSONValue, AnyError>;
    if (data.isEmpty())
        return R::failure(JSONError(QStringLiteral("Unable to parse empty data.")));
    qsizetype first = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const qsizetype textStart = first;
    while (first < data.size() && isJSONSpace(data[first]))
        ++first;

    QJsonParseError error;
    if (first < data.size() && (data[first] == '{' || data[first] == '[')) {
        const QJsonDocument document = QJsonDocument::fromJson(data, &error);
        if (error.error != QJsonParseError::NoError)
            return R::failure(JSONError(parseErrorDetail(error, 0)));
        if (document.isObject())
            return R::success(document.object());
        return R::success(document.array());
    }

    // A bare scalar: the document reader only takes containers, so read it as the one element of an
    // array (whitespace alone or a second value leaves no single element).
    QByteArray wrapped;
    wrapped.reserve(data.size() - textStart + 2);
    wrapped.append('[').append(QByteArrayView(data).sliced(textStart)).append(']');
    const QJsonDocument document = QJsonDocument::fromJson(wrapped, &error);
    if (error.error != QJsonParseError::NoError)
        return R::failure(JSONError(parseErrorDetail(error, 1 - textStart)));
    const QJsonArray array = document.array();
    if (array.size() != 1)
        return R::failure(
            JSONError(array.isEmpty() ? QStringLiteral("No value.") : QStringLiteral("Garbage at end.")));
    if (!(readingOptions & fragmentsAllowed))
        return R::failure(JSONError(QStringLiteral(
            "JSON text did not start with array or object and option to allow fragments not set.")));
    return R::success(array.at(0));
}

QString prettyPrintedString(const QByteArray &data)
{
    const Result<JSONValue, AnyError> value =
        JSONSerialization::jsonObject(data, JSONSerialization::mutableLeaves);
    if (value.isSuccess()) {
        const Result<QByteArray, AnyError> written =
            JSONSerialization::data(value.value(), JSONSerialization::prettyPrinted);
        if (written.isSuccess())
            return QString::fromUtf8(written.value());
    }
    return QString::fromUtf8(data);
}

QString jsonTextForm(const JSONValue &value)
{
    if (value.isString())
        return value.toString();
    return describe(value, 0);
}

QString jsonNumberText(double number)
{
    if (std::isnan(number))
        return QStringLiteral("nan");
    if (std::isinf(number))
        return number < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    if (number == 0)
        return std::signbit(number) ? QStringLiteral("-0") : QStringLiteral("0");

    // Shortest round-trip digits, then laid out as the platform prints doubles: plain decimals for
    // exponents -4 to 15, scientific notation beyond.
    const QString scientific = QString::number(number, 'e', QLocale::FloatingPointShortest);
    const qsizetype e = scientific.indexOf(u'e');
    const bool negative = scientific.startsWith(u'-');
    QString digits = scientific.left(e).remove(u'-').remove(u'.');
    const int exponent = scientific.mid(e + 1).toInt();
    QString out = negative ? QStringLiteral("-") : QString();
    if (exponent < -4 || exponent >= 16) {
        out += digits.left(1);
        if (digits.size() > 1)
            out += u'.' + digits.mid(1);
        out += exponent < 0 ? QStringLiteral("e-") : QStringLiteral("e+");
        out += QStringLiteral("%1").arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
        return out;
    }
    if (exponent < 0)
        return out + QStringLiteral("0.") + QString(-exponent - 1, u'0') + digits;
    if (digits.size() <= exponent + 1)
        return out + digits + QString(exponent + 1 - digits.size(), u'0');
    return out + digits.left(exponent + 1) + u'.' + digits.mid(exponent + 1);
}
