#include "kit/PropertyListWriter.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

QString PropertyListError::localizedDescription() const
{
    return QStringLiteral("Property list could not be written: %1").arg(m_detail);
}

namespace {

// A JSON number that is integral and fits 64 bits is a property-list integer; anything else is a real.
std::optional<qint64> integerValue(const QJsonValue &value)
{
    const qint64 a = value.toInteger(0);
    const qint64 b = value.toInteger(1);
    if (a != b)
        return std::nullopt;
    return a;
}

QStringList sortedKeys(const QJsonObject &object)
{
    QStringList keys = object.keys();
    std::sort(keys.begin(), keys.end());
    return keys;
}

QString realText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString xmlEscaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

const QString nullMessage = QStringLiteral("property lists cannot contain null");

// ---- XML -------------------------------------------------------------------------------------------

bool writeXml(const QJsonValue &value, int depth, QString &out, QString &error)
{
    const QString indent(depth, QLatin1Char('\t'));
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        error = nullMessage;
        return false;
    case QJsonValue::Bool:
        out += indent + (value.toBool() ? QLatin1String("<true/>\n") : QLatin1String("<false/>\n"));
        return true;
    case QJsonValue::Double:
        if (const auto integer = integerValue(value))
            out += indent + QLatin1String("<integer>") + QString::number(*integer) +
                   QLatin1String("</integer>\n");
        else
            out += indent + QLatin1String("<real>") + realText(value.toDouble()) + QLatin1String("</real>\n");
        return true;
    case QJsonValue::String:
        out +=
            indent + QLatin1String("<string>") + xmlEscaped(value.toString()) + QLatin1String("</string>\n");
        return true;
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        if (array.isEmpty()) {
            out += indent + QLatin1String("<array/>\n");
            return true;
        }
        out += indent + QLatin1String("<array>\n");
        for (const QJsonValue &element : array) {
            if (!writeXml(element, depth + 1, out, error))
                return false;
        }
        out += indent + QLatin1String("</array>\n");
        return true;
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        if (object.isEmpty()) {
            out += indent + QLatin1String("<dict/>\n");
            return true;
        }
        out += indent + QLatin1String("<dict>\n");
        const QString inner(depth + 1, QLatin1Char('\t'));
        for (const QString &key : sortedKeys(object)) {
            out += inner + QLatin1String("<key>") + xmlEscaped(key) + QLatin1String("</key>\n");
            if (!writeXml(object.value(key), depth + 1, out, error))
                return false;
        }
        out += indent + QLatin1String("</dict>\n");
        return true;
    }
    }
    return false;
}

Result<QByteArray, AnyError> xmlData(const QJsonValue &value)
{
    QString out = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                                 "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                                 "<plist version=\"1.0\">\n");
    QString error;
    if (!writeXml(value, 0, out, error))
        return Result<QByteArray, AnyError>::failure(PropertyListError(error));
    out += QLatin1String("</plist>\n");
    return Result<QByteArray, AnyError>::success(out.toUtf8());
}

// ---- Binary ----------------------------------------------------------------------------------------
//
// Layout: "bplist00", the objects, the offset table (one big-endian offset per object), then a
// 32-byte trailer: 6 zero bytes, offset size, object reference size, object count, top object index
// and offset-table position (each of the last three 8 bytes, big-endian).

struct BinaryObject {
    enum Kind { Boolean, Integer, Real, String, Array, Dictionary } kind = Boolean;
    bool boolean = false;
    qint64 integer = 0;
    double real = 0;
    QString string;
    QList<qsizetype> refs;    // array elements, or dictionary keys followed by values
    qsizetype entryCount = 0; // elements or key-value pairs
};

class BinaryWriter {
public:
    // Flattens the value into the object list; the value itself is object 0.
    bool flatten(const QJsonValue &value, QString &error) { return add(value, error).has_value(); }

    QByteArray write() const
    {
        const int refSize = bytesFor(quint64(m_objects.size()), false);
        QByteArray out("bplist00");
        QList<quint64> offsets;
        offsets.reserve(m_objects.size());
        for (const BinaryObject &object : m_objects) {
            offsets.append(quint64(out.size()));
            writeObject(object, refSize, out);
        }
        const quint64 offsetTableOffset = quint64(out.size());
        const int offsetSize = bytesFor(offsets.isEmpty() ? 0 : offsets.last(), true);
        for (const quint64 offset : offsets)
            appendBigEndian(out, offset, offsetSize);
        out.append(6, '\0');
        out.append(char(offsetSize));
        out.append(char(refSize));
        appendBigEndian(out, quint64(m_objects.size()), 8);
        appendBigEndian(out, 0, 8);
        appendBigEndian(out, offsetTableOffset, 8);
        return out;
    }

private:
    std::optional<qsizetype> add(const QJsonValue &value, QString &error)
    {
        const qsizetype index = m_objects.size();
        m_objects.append(BinaryObject{});
        BinaryObject object;
        switch (value.type()) {
        case QJsonValue::Null:
        case QJsonValue::Undefined:
            error = nullMessage;
            return std::nullopt;
        case QJsonValue::Bool:
            object.kind = BinaryObject::Boolean;
            object.boolean = value.toBool();
            break;
        case QJsonValue::Double:
            if (const auto integer = integerValue(value)) {
                object.kind = BinaryObject::Integer;
                object.integer = *integer;
            } else {
                object.kind = BinaryObject::Real;
                object.real = value.toDouble();
            }
            break;
        case QJsonValue::String:
            object.kind = BinaryObject::String;
            object.string = value.toString();
            break;
        case QJsonValue::Array: {
            object.kind = BinaryObject::Array;
            const QJsonArray array = value.toArray();
            object.entryCount = array.size();
            for (const QJsonValue &element : array) {
                const auto ref = add(element, error);
                if (!ref)
                    return std::nullopt;
                object.refs.append(*ref);
            }
            break;
        }
        case QJsonValue::Object: {
            object.kind = BinaryObject::Dictionary;
            const QJsonObject dictionary = value.toObject();
            const QStringList keys = sortedKeys(dictionary);
            object.entryCount = keys.size();
            for (const QString &key : keys) {
                const auto ref = add(QJsonValue(key), error);
                if (!ref)
                    return std::nullopt;
                object.refs.append(*ref);
            }
            for (const QString &key : keys) {
                const auto ref = add(dictionary.value(key), error);
                if (!ref)
                    return std::nullopt;
                object.refs.append(*ref);
            }
            break;
        }
        }
        m_objects[index] = object;
        return index;
    }

    // The smallest of 1, 2, 4 (and 8 when allowed) bytes that holds the number.
    static int bytesFor(quint64 value, bool allowEight)
    {
        if (value <= 0xFF)
            return 1;
        if (value <= 0xFFFF)
            return 2;
        if (value <= 0xFFFFFFFFull || !allowEight)
            return 4;
        return 8;
    }

    static void appendBigEndian(QByteArray &out, quint64 value, int size)
    {
        for (int shift = (size - 1) * 8; shift >= 0; shift -= 8)
            out.append(char((value >> shift) & 0xFF));
    }

    // Non-negative values take the smallest width; negative ones are always 8 bytes.
    static void writeInteger(QByteArray &out, qint64 value)
    {
        if (value < 0) {
            out.append(char(0x13));
            appendBigEndian(out, quint64(value), 8);
            return;
        }
        const int size = bytesFor(quint64(value), true);
        const int exponent = size == 1 ? 0 : size == 2 ? 1 : size == 4 ? 2 : 3;
        out.append(char(0x10 | exponent));
        appendBigEndian(out, quint64(value), size);
    }

    static void writeMarker(QByteArray &out, int kind, qsizetype count)
    {
        if (count < 15) {
            out.append(char((kind << 4) | int(count)));
            return;
        }
        out.append(char((kind << 4) | 0x0F));
        writeInteger(out, count);
    }

    static void writeObject(const BinaryObject &object, int refSize, QByteArray &out)
    {
        switch (object.kind) {
        case BinaryObject::Boolean:
            out.append(char(object.boolean ? 0x09 : 0x08));
            return;
        case BinaryObject::Integer:
            writeInteger(out, object.integer);
            return;
        case BinaryObject::Real: {
            out.append(char(0x23));
            quint64 bits = 0;
            static_assert(sizeof(bits) == sizeof(object.real));
            std::memcpy(&bits, &object.real, sizeof(bits));
            appendBigEndian(out, bits, 8);
            return;
        }
        case BinaryObject::String: {
            const bool ascii = std::all_of(object.string.cbegin(), object.string.cend(),
                                           [](QChar c) { return c.unicode() < 0x80; });
            if (ascii) {
                writeMarker(out, 0x5, object.string.size());
                out.append(object.string.toLatin1());
            } else {
                writeMarker(out, 0x6, object.string.size());
                for (const QChar c : object.string)
                    appendBigEndian(out, c.unicode(), 2);
            }
            return;
        }
        case BinaryObject::Array:
        case BinaryObject::Dictionary:
            writeMarker(out, object.kind == BinaryObject::Array ? 0xA : 0xD, object.entryCount);
            for (const qsizetype ref : object.refs)
                appendBigEndian(out, quint64(ref), refSize);
            return;
        }
    }

    QList<BinaryObject> m_objects;
};

} // namespace

namespace PropertyListSerialization {

Result<QByteArray, AnyError> data(const QJsonValue &value, int format, int options)
{
    Q_UNUSED(options);
    switch (format) {
    case xml:
        return xmlData(value);
    case binary: {
        BinaryWriter writer;
        QString error;
        if (!writer.flatten(value, error))
            return Result<QByteArray, AnyError>::failure(PropertyListError(error));
        return Result<QByteArray, AnyError>::success(writer.write());
    }
    case openStep:
        return Result<QByteArray, AnyError>::failure(
            PropertyListError(QStringLiteral("the OpenStep format cannot be written")));
    default:
        return Result<QByteArray, AnyError>::failure(
            PropertyListError(QStringLiteral("unknown property list format %1").arg(format)));
    }
}

} // namespace PropertyListSerialization
