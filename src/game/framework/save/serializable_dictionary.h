#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace Tarnwick {

/// A small dictionary that keeps its order of insertion, and is stored as two parallel lists.
template <class Key, class Value>
class SerializableDictionary {
public:
    using Entry = std::pair<Key, Value>;

    const Value* Find(const Key& key) const {
        const auto found = std::ranges::find(entries, key, &Entry::first);
        return found == entries.end() ? nullptr : &found->second;
    }

    /// Removes any entry of the key and appends the new one.
    void Replace(const Key& key, Value value) {
        std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; });
        entries.emplace_back(key, std::move(value));
    }

    const std::vector<Entry>& Entries() const { return entries; }

    /// Rebuilds the dictionary from its stored lists. Throws if a key has no value or occurs twice.
    void Assign(const std::vector<Key>& keys, const std::vector<Value>& values) {
        entries.clear();
        if (keys.size() != values.size()) {
            Log::Error(
                "Tried to deserialize a SerializableDictionary, but the amount of keys ({})"
                "does not match the number of values ({}) which indicates that something went wrong...",
                keys.size(), values.size());
        }
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (i >= values.size()) throw std::runtime_error("A key of a dictionary has no value.");
            if (Find(keys[i])) throw std::runtime_error("A key of a dictionary occurs twice.");
            entries.emplace_back(keys[i], values[i]);
        }
    }

    bool operator==(const SerializableDictionary&) const = default;

private:
    std::vector<Entry> entries;
};

}  // namespace Tarnwick
