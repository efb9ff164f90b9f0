#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QStringView>
#include <QVariant>

// Compact JSON written straight into one buffer, byte for byte as QJsonDocument::toJson(Compact)
// writes the same document: keys as given (a caller writing an object's keys itself gives them in
// the sorted order a QJsonObject keeps), strings escaped as Qt escapes them, numbers in Qt's forms.
// A reply then needs no tree of QJsonObjects built only to be encoded.
class JsonWriter {
public:
    JsonWriter() { m_out.reserve(4096); }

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

    const QByteArray &bytes() const { return m_out; }
    QByteArray take() { return std::move(m_out); }

    static QByteArray of(const QJsonObject &object) { return JsonWriter().value(object).take(); }
    static QByteArray of(const QJsonArray &array) { return JsonWriter().value(array).take(); }

private:
    // A comma before every value but the first of its object or array; none after a key.
    void separate();
    void escaped(QStringView text);

    QByteArray m_out;
    // Per open object or array: whether it holds a value yet.
    QList<bool> m_filled;
    bool m_afterKey = false;
};
