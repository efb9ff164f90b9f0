#include "server/kit/JsonWriter.h"

#include <QLocale>

#include <cmath>

namespace {

char hexDigit(unsigned digit)
{
    return char(digit < 10 ? '0' + digit : 'a' + digit - 10);
}

} // namespace

void JsonWriter::separate()
{
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (!m_filled.isEmpty()) {
        if (m_filled.last())
            put(',');
        m_filled.last() = true;
    }
}

JsonWriter &JsonWriter::beginObject()
{
    separate();
    put('{');
    m_filled.append(false);
    return *this;
}

JsonWriter &JsonWriter::endObject()
{
    m_filled.removeLast();
    put('}');
    return *this;
}

JsonWriter &JsonWriter::beginArray()
{
    separate();
    put('[');
    m_filled.append(false);
    return *this;
}

JsonWriter &JsonWriter::endArray()
{
    m_filled.removeLast();
    put(']');
    return *this;
}

JsonWriter &JsonWriter::encoded(QByteArrayView json)
{
    separate();
    put(json.data(), json.size());
    return *this;
}

JsonWriter &JsonWriter::key(QLatin1StringView name)
{
    separate();
    put('"');
    // Keys are the code's own words: nothing in them needs escaping.
    put(name.data(), name.size());
    put("\":", 2);
    m_afterKey = true;
    return *this;
}

void JsonWriter::escaped(QStringView text)
{
    // Room for the longest form first (an escape of six bytes for each unit), written through a
    // pointer, and cut to what was written: one growth of the buffer per string, not one per byte.
    char *const start = room(text.size() * 6);
    char *cursor = start;
    const char16_t *at = text.utf16();
    const char16_t *const end = at + text.size();
    while (at != end) {
        const char16_t unit = *at++;
        if (unit < 0x80) {
            if (unit >= 0x20 && unit != u'"' && unit != u'\\') {
                *cursor++ = char(unit);
                continue;
            }
            *cursor++ = '\\';
            switch (unit) {
            case u'"':
                *cursor++ = '"';
                break;
            case u'\\':
                *cursor++ = '\\';
                break;
            case u'\b':
                *cursor++ = 'b';
                break;
            case u'\f':
                *cursor++ = 'f';
                break;
            case u'\n':
                *cursor++ = 'n';
                break;
            case u'\r':
                *cursor++ = 'r';
                break;
            case u'\t':
                *cursor++ = 't';
                break;
            default:
                *cursor++ = 'u';
                *cursor++ = '0';
                *cursor++ = '0';
                *cursor++ = hexDigit(unit >> 4);
                *cursor++ = hexDigit(unit & 0xf);
            }
            continue;
        }
        char32_t code = unit;
        bool valid = true;
        if (QChar::isHighSurrogate(unit)) {
            valid = at != end && QChar::isLowSurrogate(*at);
            if (valid)
                code = QChar::surrogateToUcs4(unit, *at++);
        } else if (QChar::isLowSurrogate(unit)) {
            valid = false;
        }
        if (!valid) {
            // As Qt writes a lone surrogate: its own escape.
            *cursor++ = '\\';
            *cursor++ = 'u';
            for (int shift = 12; shift >= 0; shift -= 4)
                *cursor++ = hexDigit((unit >> shift) & 0xf);
        } else if (code < 0x800) {
            *cursor++ = char(0xc0 | (code >> 6));
            *cursor++ = char(0x80 | (code & 0x3f));
        } else if (code < 0x10000) {
            *cursor++ = char(0xe0 | (code >> 12));
            *cursor++ = char(0x80 | ((code >> 6) & 0x3f));
            *cursor++ = char(0x80 | (code & 0x3f));
        } else {
            *cursor++ = char(0xf0 | (code >> 18));
            *cursor++ = char(0x80 | ((code >> 12) & 0x3f));
            *cursor++ = char(0x80 | ((code >> 6) & 0x3f));
            *cursor++ = char(0x80 | (code & 0x3f));
        }
    }
    m_size += cursor - start;
}

JsonWriter &JsonWriter::string(QStringView text)
{
    separate();
    put('"');
    escaped(text);
    put('"');
    return *this;
}

JsonWriter &JsonWriter::integer(qint64 number)
{
    separate();
    char digits[24];
    char *cursor = digits + sizeof digits;
    // Through the unsigned form, so that the smallest qint64 has its digits too.
    quint64 magnitude = number < 0 ? 0 - quint64(number) : quint64(number);
    do {
        *--cursor = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (number < 0)
        *--cursor = '-';
    put(cursor, digits + sizeof digits - cursor);
    return *this;
}

JsonWriter &JsonWriter::boolean(bool value)
{
    separate();
    if (value)
        put("true", 4);
    else
        put("false", 5);
    return *this;
}

JsonWriter &JsonWriter::null()
{
    separate();
    put("null", 4);
    return *this;
}

JsonWriter &JsonWriter::value(const QJsonObject &object)
{
    beginObject();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        separate();
        put('"');
        escaped(it.key());
        put("\":", 2);
        m_afterKey = true;
        value(it.value());
    }
    return endObject();
}

JsonWriter &JsonWriter::value(const QJsonArray &array)
{
    beginArray();
    for (const QJsonValue &element : array)
        value(element);
    return endArray();
}

JsonWriter &JsonWriter::value(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return boolean(value.toBool());
    case QJsonValue::Double: {
        // A whole number is kept as one and written as one; a double in Qt's shortest form.
        const QVariant number = value.toVariant();
        if (number.typeId() == QMetaType::LongLong)
            return integer(number.toLongLong());
        const double d = value.toDouble();
        separate();
        if (std::isfinite(d)) {
            const QByteArray digits = QByteArray::number(d, 'g', QLocale::FloatingPointShortest);
            put(digits.constData(), digits.size());
        } else {
            put("null", 4);
        }
        return *this;
    }
    case QJsonValue::String:
        return string(value.toString());
    case QJsonValue::Array:
        return this->value(value.toArray());
    case QJsonValue::Object:
        return this->value(value.toObject());
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return null();
}

JsonWriter &JsonWriter::value(const QVariant &value)
{
    if (value.isNull())
        return null();
    switch (value.typeId()) {
    case QMetaType::QString:
        return string(value.toString());
    case QMetaType::LongLong:
    case QMetaType::Int:
        return integer(value.toLongLong());
    case QMetaType::Bool:
        return boolean(value.toBool());
    default:
        return this->value(QJsonValue::fromVariant(value));
    }
}
