/*
 * Keeps values and expiry times in two maps under the same keys, which Set and Remove change
 * together. Reads compare the stored time with the clock and erase nothing.
 */
#pragma once
#include <chrono>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/core/SystemClock.h"

namespace Orvik::Utils {

// Thrown when a key is absent or its entry expired.
class KeyNotFoundException : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// A map whose entries expire `Duration` after they were set (wall-clock time). Expired entries stay
// until overwritten or removed.
template <class TKey, class TValue>
class ExpirableDictionary {
public:
    using Clock = Platform::Core::SystemClock;
    using Span = std::chrono::system_clock::duration;

    explicit ExpirableDictionary(Span duration) : Duration(duration) {}

    // Read at each Set, so a change applies to later sets only; stored entries keep their expiry.
    Span Duration;

    void Set(const TKey& key, TValue value) {
        values_[key] = std::move(value);
        expiry_[key] = Clock::UtcNow() + Duration;
    }

    // The reference points into the map: it stays valid until the key is removed, and a later Set
    // changes the value behind it.
    const TValue& Get(const TKey& key) const {
        auto it = values_.find(key);
        if (it == values_.end()) throw KeyNotFoundException("No value found for key:" + KeyText(key));
        if (Expired(key)) throw KeyNotFoundException("Expired for key:" + KeyText(key));
        return it->second;
    }

    bool Expired(const TKey& key) const {
        auto it = expiry_.find(key);
        // A key never set counts as expired, so ContainsKey needs no separate lookup. The
        // comparison is strict: an entry set at second 100 for 60 seconds is still valid at
        // exactly 160.
        return it == expiry_.end() || it->second < Clock::UtcNow();
    }

    bool ContainsKey(const TKey& key) const { return !Expired(key); }

    bool TryGetValue(const TKey& key, TValue& value) const {
        if (Expired(key)) {
            // A failed lookup overwrites the caller's value with the default.
            value = TValue{};
            return false;
        }
        value = values_.at(key);
        return true;
    }

    void Remove(const TKey& key) {
        values_.erase(key);
        expiry_.erase(key);
    }

private:
    static std::string KeyText(const TKey& key) {
        std::ostringstream out;
        out << key;
        return out.str();
    }
    std::map<TKey, TValue> values_;
    std::map<TKey, Clock::TimePoint> expiry_;
};

}  // namespace Orvik::Utils
