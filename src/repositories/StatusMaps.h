#pragma once
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace Orvik::Repository {

// Builds the per-character maps of read-only records; two records under one key fail.
class StatusMaps {
public:
    template <class Key, class Record, class KeyOf>
    static std::unordered_map<Key, Record> Index(std::vector<Record> records, KeyOf keyOf, const char* what) {
        std::unordered_map<Key, Record> map;
        for (auto& record : records) {
            Key key = keyOf(record);
            if (!map.emplace(key, std::move(record)).second) {
                throw std::invalid_argument(std::string(what) + " holds one key twice");
            }
        }
        return map;
    }
    // The member values of an object, in member order.
    template <class Record, class Map>
    static std::vector<Record> Values(Map map) {
        std::vector<Record> values;
        for (auto& [key, value] : map) values.push_back(std::move(value));
        return values;
    }
};

}  // namespace Orvik::Repository
