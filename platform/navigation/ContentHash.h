#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

namespace Platform::Navigation {

// A 64-bit FNV-1a digest over a stream of values: names cache files and checks their payloads.
// Not a defence against forgery, only against stale and damaged files.
class ContentHash {
public:
    void Add(std::span<const unsigned char> bytes) {
        for (unsigned char b : bytes) {
            value_ ^= b;
            value_ *= 0x100000001b3ull;
        }
    }
    template <class T>
        requires std::is_trivially_copyable_v<T>
    void AddValue(const T& v) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &v, sizeof(T));
        Add(bytes);
    }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325ull;
};

}  // namespace Platform::Navigation
