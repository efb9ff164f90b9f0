#pragma once

#include <array>
#include <optional>
#include <utility>

// The last few values a pure function gave, by the arguments that gave them: a key maps to one value,
// and a new key takes the oldest place. For one thread's use (a thread_local instance).
template <class Key, class Value, int Count> class RecentValues {
public:
    const Value *find(const Key &key) const
    {
        for (const auto &entry : m_entries) {
            if (entry && entry->first == key)
                return &entry->second;
        }
        return nullptr;
    }

    void keep(Key key, Value value)
    {
        m_entries[m_next].emplace(std::move(key), std::move(value));
        m_next = (m_next + 1) % Count;
    }

private:
    std::array<std::optional<std::pair<Key, Value>>, Count> m_entries;
    int m_next = 0;
};
