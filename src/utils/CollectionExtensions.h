/*
 * Provides stateless helpers that join and sample vectors and turn containers into readable text,
 * plus a small value type holding a description. The text helpers format their elements through
 * one shared stream function, so the element, key and value types need an operator<<.
 */
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/math/Random.h"

namespace Orvik::Utils {

namespace Detail {
// Uses a fresh stream with default formatting, so true gives 1 and 0.5 gives 0.5.
template <class T>
std::string Text(const T& v) {
    std::ostringstream out;
    out << v;
    return out.str();
}
}  // namespace Detail

struct EnumerableExtension {
    // For each outer element in order, the result for it and its first matching inner element
    // (null when none matches).
    template <class TOuter, class TInner, class OuterKey, class InnerKey, class ResultSelector>
    static auto LeftOuterJoin(const std::vector<TOuter>& outer, const std::vector<TInner>& inner,
                              OuterKey outerKeySelector, InnerKey innerKeySelector, ResultSelector resultSelector) {
        using R = decltype(resultSelector(outer.front(), static_cast<const TInner*>(nullptr)));
        // The result type comes from decltype, which evaluates nothing, so front() is not called
        // and an empty outer vector simply gives an empty result.
        std::vector<R> out;
        out.reserve(outer.size());
        for (const auto& o : outer) {
            const TInner* match = nullptr;
            auto key = outerKeySelector(o);
            // Scans inner from its start and stops at the first equal key: outer keys 1, 2 against
            // inner keys 2, 2 give null, then the first 2. The cost grows with the product of both
            // sizes.
            for (const auto& i : inner) {
                if (innerKeySelector(i) == key) {
                    // Points into the caller's vector, so a selector that keeps the pointer ties
                    // its result to that vector's lifetime.
                    match = &i;
                    break;
                }
            }
            out.push_back(resultSelector(o, match));
        }
        return out;
    }

    // A uniformly chosen element, or the default value for an empty sequence.
    template <class T>
    static T RandomAt(const std::vector<T>& items) {
        // Must come before the draw, since an empty vector has no valid index; T therefore needs a
        // default constructor.
        if (items.empty()) return T{};
        // Relies on an exclusive upper bound: three items ask for Range(0, 3) and may index only 0
        // to 2.
        return items[static_cast<size_t>(Platform::Math::Random::Range(0, static_cast<int>(items.size())))];
    }
};

struct DictionaryExtension {
    template <class K, class V, class C>
    static std::string PrettyInspect(const std::map<K, V, C>& dictionary) {
        std::string out;
        bool first = true;
        for (const auto& [k, v] : dictionary) {
            // The separator goes before every entry but the first, so there is no trailing line
            // break and an empty map gives an empty string.
            if (!first) out += "\n";
            first = false;
            out += Detail::Text(k) + " => " + Detail::Text(v);
        }
        return out;
    }
};

struct DebugUtils {
    template <class T>
    static std::string ToString(const std::vector<T>* array) {
        // Null and empty stay distinguishable: a null pointer gives null, an empty vector {}, and
        // the elements 1, 2 give {1, 2}.
        if (!array) return "null";
        std::string out = "{";
        for (size_t i = 0; i < array->size(); ++i) {
            if (i) out += ", ";
            out += Detail::Text((*array)[i]);
        }
        return out + "}";
    }
    template <class K, class V, class C>
    static std::string ToString(const std::map<K, V, C>* dictionary) {
        if (!dictionary) return "null";
        std::string out = "{";
        bool first = true;
        // Entries come out in the map's key order, for example {1:a, 2:b}.
        for (const auto& [k, v] : *dictionary) {
            if (!first) out += ", ";
            first = false;
            out += Detail::Text(k) + ":" + Detail::Text(v);
        }
        return out + "}";
    }
};

// An annotation carrying a description text.
class DescriptionAttribute {
public:
    DescriptionAttribute() = default;
    explicit DescriptionAttribute(std::string description) : DescriptionValue(std::move(description)) {}

    static const DescriptionAttribute Default;
    const std::string& Description() const { return DescriptionValue; }
    std::string DescriptionValue;

    bool operator==(const DescriptionAttribute& other) const { return DescriptionValue == other.DescriptionValue; }
    // Hashes the same string that operator== compares, so equal attributes have equal hashes.
    size_t GetHashCode() const { return std::hash<std::string>{}(DescriptionValue); }
};

// Defined after the class because the type is incomplete inside its own body; inline lets several
// source files include this header.
inline const DescriptionAttribute DescriptionAttribute::Default{};

}  // namespace Orvik::Utils
