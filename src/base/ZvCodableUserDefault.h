#pragma once

#include "base/ZvUserDefault.h"
#include "kit/JSONCoding.h"

#include <optional>

// A value kept as JSON bytes under its key, through the coding layer with its default settings: the
// record's own keys, no key conversion. A text is therefore stored as the JSON text of the string,
// quotes included.
//
// Reading: no entry, an entry that is not bytes, or bytes that do not decode as Value read as absent,
// silently, and the entry stays as it is. Writing: a value is stored as its JSON bytes; absent, or a
// value that fails to encode, removes the key.
template <class Value> class ZvCodableUserDefault {
public:
    // Keeps the key; reads and writes nothing. A store given here replaces the process-wide one (tests).
    explicit ZvCodableUserDefault(QString forKey, SettingsStore *store = nullptr)
        : m_key(std::move(forKey)), m_store(store)
    {
    }

    std::optional<Value> wrappedValue() const
    {
        const QVariant stored = ZvStoredValueDetail::storeOf(m_store).value(m_key);
        if (stored.metaType().id() != QMetaType::QByteArray)
            return std::nullopt;
        Result<Value, AnyError> decoded = JSONDecoder().decode<Value>(stored.toByteArray());
        if (decoded.isFailure())
            return std::nullopt;
        return std::move(decoded.value());
    }

    void setWrappedValue(const std::optional<Value> &value)
    {
        SettingsStore &store = ZvStoredValueDetail::storeOf(m_store);
        if (!value) {
            store.remove(m_key);
            return;
        }
        const Result<QByteArray, AnyError> encoded = JSONEncoder().encode(*value);
        if (encoded.isFailure()) {
            // Keeping the old entry would let a stale value outlive the write.
            store.remove(m_key);
            return;
        }
        store.setValue(m_key, encoded.value());
    }

    // Reads once, lets `change` alter the copy (absent when nothing decodes), writes the copy back
    // once, also when the change ends early.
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
