#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QStringView>
#include <QVariant>

#include <algorithm>
#include <cstring>

// Compact JSON written straight into one buffer, byte for byte as QJsonDocument::toJson(Compact)
// writes the same document: keys as given (a caller writing an object's keys itself gives them in
// the sorted order a QJsonObject keeps), strings escaped as Qt escapes them, numbers in Qt's forms.
// A reply then needs no tree of QJsonObjects built only to be encoded.
class JsonWriter {
public:
    JsonWriter() : JsonWriter(4096) {}
    // With room for this many bytes before the buffer first grows.
    explicit JsonWriter(qsizetype capacity) { m_out.resize(std::max<qsizetype>(capacity, 64)); }

    JsonWriter &beginObject();
    JsonWriter &endObject();
    JsonWriter &beginArray();
    JsonWriter &endArray();
    // The next member's key; its value follows.
    JsonWriter &key(QLatin1StringView name);

    JsonWriter &string(QStringView text);
    JsonWriter &integer(qint64 number);
    JsonWriter &boolean(bool value);
    JsonWriter &null();
    // A value of any kind (objects in their kept key order).
    JsonWriter &value(const QJsonValue &value);
    JsonWriter &value(const QJsonObject &object);
    JsonWriter &value(const QJsonArray &array);
    // A table's value as orNull() makes it: null for NULL, otherwise as QJsonValue::fromVariant.
    JsonWriter &value(const QVariant &value);
    // A value already written in this form (kept from an earlier reply, or stored so): its bytes as
    // they stand.
    JsonWriter &encoded(QByteArrayView json);

    const QByteArray &bytes() const
    {
        m_out.truncate(m_size);
        return m_out;
    }
    QByteArray take()
    {
        m_out.truncate(m_size);
        m_size = 0;
        return std::move(m_out);
    }

    static QByteArray of(const QJsonObject &object) { return JsonWriter().value(object).take(); }
    static QByteArray of(const QJsonArray &array) { return JsonWriter().value(array).take(); }

private:
    // A comma before every value but the first of its object or array; none after a key.
    void separate();
    void escaped(QStringView text);
    // Room for `count` more bytes after what is written; where they go. The buffer is kept larger
    // than what it holds and grows by doubling, so that writing a byte is a store, not a call into
    // QByteArray.
    char *room(qsizetype count)
    {
        if (m_size + count > m_out.size())
            m_out.resize(std::max<qsizetype>(m_out.size() * 2, m_size + count));
        return m_out.data() + m_size;
    }
    void put(char byte)
    {
        *room(1) = byte;
        ++m_size;
    }
    void put(const char *bytes, qsizetype count)
    {
        if (count <= 0)
            return;
        std::memcpy(room(count), bytes, size_t(count));
        m_size += count;
    }

    // The bytes written are the first m_size; past them is room.
    mutable QByteArray m_out;
    qsizetype m_size = 0;
    // Per open object or array: whether it holds a value yet.
    QList<bool> m_filled;
    bool m_afterKey = false;
};
