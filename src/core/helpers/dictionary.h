#pragma once

#include <nlohmann/ordered_map.hpp>

namespace lantern {

// A small map that keeps insertion order. Look-ups are linear, and inserting may move the other entries.
template <class Key, class Value>
using Dictionary = nlohmann::ordered_map<Key, Value>;

// A dictionary of dictionaries. Indexing by a new key stores an empty inner dictionary; ContainsKey never does.
template <class T1, class T2, class T3>
class MultiKeyDictionary : public Dictionary<T1, Dictionary<T2, T3>> {
public:
    bool ContainsKey(const T1& key1, const T2& key2) const {
        const auto inner = this->find(key1);
        return inner != this->end() && inner->second.count(key2) > 0;
    }
};

}  // namespace lantern
