#pragma once

// Stored defaults: a property bound to one key of the settings store. A wrapper keeps no copy: every
// read goes to the store and every write goes straight to it, so all wrappers on one key see the same
// value, and the value outlives the process. Creating a wrapper neither reads nor writes the store.
//
// A value is read back only in the type it was written in: an integer key that holds text reads as
// the default (or as absent), and the text stays in place.

#include "base/SettingsStore.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>

// How a value type is kept in the settings store. Supported: QString, bool, integers, double, float,
// QDateTime, QByteArray, QStringList, QList<qint64>, QVariantList and QVariantMap.
template <class T> struct ZvStoredValue;

namespace ZvStoredValueDetail {
template <class T> std::optional<T> ifType(const QVariant &stored, QMetaType::Type type)
{
    if (stored.metaType().id() != type)
        return std::nullopt;
    return stored.value<T>();
}
} // namespace ZvStoredValueDetail

template <> struct ZvStoredValue<QString> {
    static QVariant toStored(const QString &value) { return value; }
    static std::optional<QString> fromStored(const QVariant &stored)
    {
        return ZvStoredValueDetail::ifType<QString>(stored, QMetaType::QString);
    }
};

template <> struct ZvStoredValue<bool> {
    static QVariant toStored(bool value) { return value; }
    static std::optional<bool> fromStored(const QVariant &stored)
    {
        return ZvStoredValueDetail::ifType<bool>(stored, QMetaType::Bool);
    }
};

template <std::integral I>
requires(!std::is_same_v<I, bool>) struct ZvStoredValue<I> {
    static QVariant toStored(I value)
    {
        if constexpr (std::is_unsigned_v<I> && sizeof(I) >= sizeof(qint64))
            return QVariant(quint64(value));
        else
            return QVariant(qint64(value));
    }
    static std::optional<I> fromStored(const QVariant &stored)
    {
        if (stored.metaType().id() != QMetaType::LongLong)
            return std::nullopt;
        const qint64 number = stored.toLongLong();
        if (!std::in_range<I>(number))
            return std::nullopt;
        return I(number);
    }
};

template <std::floating_point F> struct ZvStoredValue<F> {
    static QVariant toStored(F value) { return QVariant(double(value)); }
    static std::optional<F> fromStored(const QVariant &stored)
    {
        if (stored.metaType().id() != QMetaType::Double)
            return std::nullopt;
        return F(stored.toDouble());
    }
};

template <> struct ZvStoredValue<QDateTime> {
    static QVariant toStored(const QDateTime &value) { return value; }
    static std::optional<QDateTime> fromStored(const QVariant &stored)
    {
        return ZvStoredValueDetail::ifType<QDateTime>(stored, QMetaType::QDateTime);
    }
};

template <> struct ZvStoredValue<QByteArray> {
    static QVariant toStored(const QByteArray &value) { return value; }
    static std::optional<QByteArray> fromStored(const QVariant &stored)
    {
        return ZvStoredValueDetail::ifType<QByteArray>(stored, QMetaType::QByteArray);
    }
};

template <> struct ZvStoredValue<QVariantList> {
    static QVariant toStored(const QVariantList &value) { return value; }
    static std::optional<QVariantList> fromStored(const QVariant &stored)
    {
        return ZvStoredValueDetail::ifType<QVariantList>(stored, QMetaType::QVariantList);
    }
};

template <> struct ZvStoredValue<QVariantMap> {
    static QVariant toStored(const QVariantMap &value) { return value; }
    static std::optional<QVariantMap> fromStored(const QVariant &stored)
    {
        return ZvStoredValueDetail::ifType<QVariantMap>(stored, QMetaType::QVariantMap);
    }
};

// A list of texts: a stored list whose every element is text.
template <> struct ZvStoredValue<QStringList> {
    static QVariant toStored(const QStringList &value) { return value; }
    static std::optional<QStringList> fromStored(const QVariant &stored)
    {
        if (stored.metaType().id() != QMetaType::QVariantList)
            return std::nullopt;
        QStringList texts;
        for (const QVariant &element : stored.toList()) {
            if (element.metaType().id() != QMetaType::QString)
                return std::nullopt;
            texts.append(element.toString());
        }
        return texts;
    }
};

// A list of whole numbers: a stored list whose every element is an integer.
template <> struct ZvStoredValue<QList<qint64>> {
    static QVariant toStored(const QList<qint64> &value)
    {
        QVariantList stored;
        stored.reserve(value.size());
        for (const qint64 number : value)
            stored.append(QVariant(number));
        return stored;
    }
    static std::optional<QList<qint64>> fromStored(const QVariant &stored)
    {
        if (stored.metaType().id() != QMetaType::QVariantList)
            return std::nullopt;
        QList<qint64> numbers;
        for (const QVariant &element : stored.toList()) {
            if (element.metaType().id() != QMetaType::LongLong)
                return std::nullopt;
            numbers.append(element.toLongLong());
        }
        return numbers;
    }
};

namespace ZvStoredValueDetail {
inline SettingsStore &storeOf(SettingsStore *store)
{
    return store ? *store : SettingsStore::standard();
}

// Writes the copy back when the change ends, also when it ends early.
template <class Write> class WriteBack {
public:
    explicit WriteBack(Write write) : m_write(std::move(write)) {}
    ~WriteBack() { m_write(); }
    WriteBack(const WriteBack &) = delete;
    WriteBack &operator=(const WriteBack &) = delete;

private:
    Write m_write;
};
} // namespace ZvStoredValueDetail

// A value with a default that stands in when the key holds nothing usable. It cannot remove its key.
template <class Value> class ZvUserDefault {
public:
    // Keeps both; writes nothing. A store given here replaces the process-wide one (tests).
    ZvUserDefault(Value setValue, QString forKey, SettingsStore *store = nullptr)
        : m_value(std::move(setValue)), m_key(std::move(forKey)), m_store(store)
    {
    }

    // The stored value if it has this type; otherwise the default.
    Value wrappedValue() const
    {
        const QVariant stored = ZvStoredValueDetail::storeOf(m_store).value(m_key);
        if (std::optional<Value> value = ZvStoredValue<Value>::fromStored(stored))
            return std::move(*value);
        return m_value;
    }
    void setWrappedValue(const Value &value)
    {
        ZvStoredValueDetail::storeOf(m_store).setValue(m_key, ZvStoredValue<Value>::toStored(value));
    }
    // Reads once, lets `change` alter the copy, writes the copy back once.
    template <class Change> void modify(Change &&change)
    {
        Value copy = wrappedValue();
        ZvStoredValueDetail::WriteBack writeBack([&] { setWrappedValue(copy); });
        std::forward<Change>(change)(copy);
    }

    const QString &key() const { return m_key; }
    // The default.
    const Value &value() const { return m_value; }

private:
    Value m_value;
    QString m_key;
    SettingsStore *m_store = nullptr;
};

// An optional value: absent when the key holds nothing of this type; assigning absent removes the key.
template <class Value> class ZvOptionalUserDefault {
public:
    explicit ZvOptionalUserDefault(QString forKey, SettingsStore *store = nullptr)
        : m_key(std::move(forKey)), m_store(store)
    {
    }

    std::optional<Value> wrappedValue() const
    {
        return ZvStoredValue<Value>::fromStored(ZvStoredValueDetail::storeOf(m_store).value(m_key));
    }
    void setWrappedValue(const std::optional<Value> &value)
    {
        SettingsStore &store = ZvStoredValueDetail::storeOf(m_store);
        if (value)
            store.setValue(m_key, ZvStoredValue<Value>::toStored(*value));
        else
            store.remove(m_key);
    }
    template <class Change> void modify(Change &&change)
    {
        std::optional<Value> copy = wrappedValue();
        ZvStoredValueDetail::WriteBack writeBack([&] { setWrappedValue(copy); });
        std::forward<Change>(change)(copy);
    }

    const QString &key() const { return m_key; }

private:
    QString m_key;
    SettingsStore *m_store = nullptr;
};
