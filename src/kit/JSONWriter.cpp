#include "kit/JSONCoding.h"

#include <QCborValue>

#include <algorithm>
#include <cmath>

namespace {

// Key order of the sortedKeys option: letter case ignored, digit runs compared by value, and the
// plain code-unit order where that leaves two keys equal.
bool keyLess(const QString &a, const QString &b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype endA = i;
            qsizetype endB = j;
            while (endA < a.size() && a[endA].isDigit())
                ++endA;
            while (endB < b.size() && b[endB].isDigit())
                ++endB;
            QStringView runA = QStringView(a).sliced(i, endA - i);
            QStringView runB = QStringView(b).sliced(j, endB - j);
            while (runA.size() > 1 && runA.front() == u'0')
                runA = runA.sliced(1);
            while (runB.size() > 1 && runB.front() == u'0')
                runB = runB.sliced(1);
            if (runA.size() != runB.size())
                return runA.size() < runB.size();
            if (const int order = runA.compare(runB); order != 0)
                return order < 0;
            i = endA;
            j = endB;
            continue;
        }
        const char16_t ca = a[i].toCaseFolded().unicode();
        const char16_t cb = b[j].toCaseFolded().unicode();
        if (ca != cb)
            return ca < cb;
        ++i;
        ++j;
    }
    if ((a.size() - i) != (b.size() - j))
        return (a.size() - i) < (b.size() - j);
    return a < b;
}

class Writer {
public:
    explicit Writer(int options)
        : m_pretty(options & JSONSerialization::prettyPrinted),
          m_sorted(options & JSONSerialization::sortedKeys),
          m_escapeSlashes(!(options & JSONSerialization::withoutEscapingSlashes))
    {
    }

    QByteArray out;
    QString error;

    bool write(const JSONValue &value)
    {
        switch (value.type()) {
        case QJsonValue::Null:
            out += "null";
            return true;
        case QJsonValue::Bool:
            out += value.toBool() ? "true" : "false";
            return true;
        case QJsonValue::Double:
            return writeNumber(value);
        case QJsonValue::String:
            writeString(value.toString());
            return true;
        case QJsonValue::Array:
            return writeArray(value.toArray());
        case QJsonValue::Object:
            return writeObject(value.toObject());
        case QJsonValue::Undefined:
            break;
        }
        error = QStringLiteral("Invalid object cannot be serialized");
        return false;
    }

private:
    bool writeNumber(const JSONValue &value)
    {
        const QCborValue number = QCborValue::fromJsonValue(value);
        if (number.isInteger()) {
            out += QByteArray::number(number.toInteger());
            return true;
        }
        const double d = value.toDouble();
        if (!std::isfinite(d)) {
            error = QStringLiteral("Invalid number value (%1) in JSON write").arg(jsonNumberText(d));
            return false;
        }
        out += jsonNumberText(d).toLatin1();
        return true;
    }

    void writeString(const QString &text)
    {
        static const char hex[] = "0123456789abcdef";
        const QByteArray utf8 = text.toUtf8();
        out += '"';
        for (const char c : utf8) {
            switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '/':
                out += m_escapeSlashes ? "\\/" : "/";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (uchar(c) < 0x20) {
                    out += "\\u00";
                    out += hex[uchar(c) >> 4];
                    out += hex[uchar(c) & 0xf];
                } else {
                    out += c;
                }
            }
        }
        out += '"';
    }

    bool writeArray(const QJsonArray &array)
    {
        out += '[';
        if (m_pretty) {
            out += '\n';
            m_indent += 2;
        }
        bool first = true;
        for (const QJsonValue item : array) {
            if (!first)
                out += m_pretty ? ",\n" : ",";
            first = false;
            if (m_pretty)
                writeIndent();
            if (!write(item))
                return false;
        }
        if (m_pretty) {
            out += '\n';
            m_indent -= 2;
            writeIndent();
        }
        out += ']';
        return true;
    }

    bool writeObject(const QJsonObject &object)
    {
        QStringList keys = object.keys();
        if (m_sorted)
            std::sort(keys.begin(), keys.end(), keyLess);
        out += '{';
        if (m_pretty) {
            out += '\n';
            m_indent += 2;
        }
        bool first = true;
        for (const QString &key : std::as_const(keys)) {
            if (!first)
                out += m_pretty ? ",\n" : ",";
            first = false;
            if (m_pretty)
                writeIndent();
            writeString(key);
            out += m_pretty ? " : " : ":";
            if (!write(object.value(key)))
                return false;
        }
        if (m_pretty) {
            out += '\n';
            m_indent -= 2;
            writeIndent();
        }
        out += '}';
        return true;
    }

    void writeIndent() { out.append(m_indent, ' '); }

    bool m_pretty;
    bool m_sorted;
    bool m_escapeSlashes;
    int m_indent = 0;
};

} // namespace

Result<QByteArray, AnyError> JSONSerialization::data(const JSONValue &value, int writingOptions)
{
    using R = Result<QByteArray, AnyError>;
    if (!(writingOptions & fragmentsAllowedWriting) && !value.isObject() && !value.isArray())
        return R::failure(
            JSONError(QStringLiteral("Invalid top-level type in JSON write"), JSONError::Operation::writing));
    Writer writer(writingOptions);
    if (!writer.write(value))
        return R::failure(JSONError(writer.error, JSONError::Operation::writing));
    return R::success(std::move(writer.out));
}
