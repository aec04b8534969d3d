#pragma once
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/realtime/NetworkId.h"
#include "platform/realtime/NetworkReader.h"
#include "platform/realtime/NetworkString.h"
#include "platform/realtime/NetworkWriter.h"
#include "platform/realtime/PlayerRef.h"
#include "platform/realtime/Utf8.h"

namespace Platform::Realtime {

class NetworkRunner;

// What decoding needs beyond the bytes: the runner that resolves object and behaviour references.
struct DecodeContext {
    const NetworkRunner* runner = nullptr;
};

// How a value travels. Each codec has Write, Read, MinSize (the fewest bytes a value takes, which
// bounds announced counts), FixedWords (every value takes the same whole number of 4-byte words,
// so a change can travel as word differences), Same (equality of what travels: floats compare as
// their wire integers) and Canonical (the value as the other side reads it back).
template <class T, class Enable = void>
struct NetworkCodec;

// An enumeration that specialises this with Min and Max refuses other numbers on the wire.
template <class E>
struct NetworkEnumBounds {
    static constexpr bool Bounded = false;
};

// A float as a signed 32-bit integer: value x 999.99994 rounded half away from zero (clamped to the
// integer range, NaN as 0), read back x 0.001. Every float travels with an accuracy of 0.001.
class FixedPoint {
public:
    static std::int32_t Encode(float value) {
        if (std::isnan(value)) return 0;
        double scaled = static_cast<double>(value) * static_cast<double>(999.99994f);
        double rounded = scaled < 0 ? -std::floor(-scaled + 0.5) : std::floor(scaled + 0.5);
        if (rounded >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
            return std::numeric_limits<std::int32_t>::max();
        if (rounded <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
            return std::numeric_limits<std::int32_t>::min();
        return static_cast<std::int32_t>(rounded);
    }
    static float Decode(std::int32_t raw) { return static_cast<float>(raw) * 0.001f; }
};

namespace Detail {
template <class T, class = void>
struct HasNetworkFields : std::false_type {};
template <class T>
struct HasNetworkFields<T, std::void_t<decltype(T::NetworkFields)>> : std::true_type {};
}  // namespace Detail

template <>
struct NetworkCodec<std::int32_t> {
    static constexpr std::size_t MinSize = 4;
    static constexpr bool FixedWords = true;
    static void Write(NetworkWriter& w, std::int32_t v) { w.WriteI32(v); }
    static std::int32_t Read(NetworkReader& r, const DecodeContext&) { return r.ReadI32(); }
    static bool Same(std::int32_t a, std::int32_t b) { return a == b; }
    static std::int32_t Canonical(std::int32_t v) { return v; }
};

template <>
struct NetworkCodec<bool> {
    static constexpr std::size_t MinSize = 4;
    static constexpr bool FixedWords = true;
    static void Write(NetworkWriter& w, bool v) { w.WriteU32(v ? 1u : 0u); }
    static bool Read(NetworkReader& r, const DecodeContext&) {
        auto raw = r.ReadU32();
        if (raw > 1) throw MalformedMessageException("a flag is neither 0 nor 1");
        return raw == 1;
    }
    static bool Same(bool a, bool b) { return a == b; }
    static bool Canonical(bool v) { return v; }
};

template <class E>
struct NetworkCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr std::size_t MinSize = 4;
    static constexpr bool FixedWords = true;
    static void Write(NetworkWriter& w, E v) { w.WriteI32(static_cast<std::int32_t>(v)); }
    static E Read(NetworkReader& r, const DecodeContext&) {
        auto raw = r.ReadI32();
        if constexpr (NetworkEnumBounds<E>::Bounded) {
            if (raw < NetworkEnumBounds<E>::Min || raw > NetworkEnumBounds<E>::Max)
                throw MalformedMessageException("an enumeration value is out of range");
        }
        return static_cast<E>(raw);
    }
    static bool Same(E a, E b) { return a == b; }
    static E Canonical(E v) { return v; }
};

template <>
struct NetworkCodec<float> {
    static constexpr std::size_t MinSize = 4;
    static constexpr bool FixedWords = true;
    static void Write(NetworkWriter& w, float v) { w.WriteI32(FixedPoint::Encode(v)); }
    static float Read(NetworkReader& r, const DecodeContext&) { return FixedPoint::Decode(r.ReadI32()); }
    static bool Same(float a, float b) { return FixedPoint::Encode(a) == FixedPoint::Encode(b); }
    static float Canonical(float v) { return FixedPoint::Decode(FixedPoint::Encode(v)); }
};

template <>
struct NetworkCodec<Platform::Math::Vector2> {
    using V = Platform::Math::Vector2;
    using F = NetworkCodec<float>;
    static constexpr std::size_t MinSize = 8;
    static constexpr bool FixedWords = true;
    static void Write(NetworkWriter& w, const V& v) { F::Write(w, v.x), F::Write(w, v.y); }
    static V Read(NetworkReader& r, const DecodeContext& c) {
        float x = F::Read(r, c);
        return V(x, F::Read(r, c));
    }
    static bool Same(const V& a, const V& b) { return F::Same(a.x, b.x) && F::Same(a.y, b.y); }
    static V Canonical(const V& v) { return V(F::Canonical(v.x), F::Canonical(v.y)); }
};

template <>
struct NetworkCodec<Platform::Math::Vector3> {
    using V = Platform::Math::Vector3;
    using F = NetworkCodec<float>;
    static constexpr std::size_t MinSize = 12;
    static constexpr bool FixedWords = true;
    static void Write(NetworkWriter& w, const V& v) { F::Write(w, v.x), F::Write(w, v.y), F::Write(w, v.z); }
    static V Read(NetworkReader& r, const DecodeContext& c) {
        float x = F::Read(r, c);
        float y = F::Read(r, c);
        return V(x, y, F::Read(r, c));
    }
    static bool Same(const V& a, const V& b) { return F::Same(a.x, b.x) && F::Same(a.y, b.y) && F::Same(a.z, b.z); }
    static V Canonical(const V& v) { return V(F::Canonical(v.x), F::Canonical(v.y), F::Canonical(v.z)); }
};

// x, y, z, w; not renormalised after the trip.
template <>
struct NetworkCodec<Platform::Math::Quaternion> {
    using Q = Platform::Math::Quaternion;
    using F = NetworkCodec<float>;
    static constexpr std::size_t MinSize = 16;
    static constexpr bool FixedWords = true;
    static void Write(NetworkWriter& w, const Q& q) {
        F::Write(w, q.x), F::Write(w, q.y), F::Write(w, q.z), F::Write(w, q.w);
    }
    static Q Read(NetworkReader& r, const DecodeContext& c) {
        float x = F::Read(r, c);
        float y = F::Read(r, c);
        float z = F::Read(r, c);
        return Q(x, y, z, F::Read(r, c));
    }
    static bool Same(const Q& a, const Q& b) {
        return F::Same(a.x, b.x) && F::Same(a.y, b.y) && F::Same(a.z, b.z) && F::Same(a.w, b.w);
    }
    static Q Canonical(const Q& q) {
        return Q(F::Canonical(q.x), F::Canonical(q.y), F::Canonical(q.z), F::Canonical(q.w));
    }
};

// Raw index; a player no session can hold is refused.
template <>
struct NetworkCodec<PlayerRef> {
    static constexpr std::int32_t MaxRawIndex = 1 << 16;
    static constexpr std::size_t MinSize = 4;
    static constexpr bool FixedWords = true;
    static void Write(NetworkWriter& w, PlayerRef p) { w.WriteI32(p.RawIndex); }
    static PlayerRef Read(NetworkReader& r, const DecodeContext&) {
        auto raw = r.ReadI32();
        if (raw < 0 || raw > MaxRawIndex) throw MalformedMessageException("a player reference is out of range");
        return PlayerRef{raw};
    }
    static bool Same(PlayerRef a, PlayerRef b) { return a == b; }
    static PlayerRef Canonical(PlayerRef p) { return p; }
};

template <>
struct NetworkCodec<NetworkId> {
    static constexpr std::size_t MinSize = 4;
    static constexpr bool FixedWords = true;
    static void Write(NetworkWriter& w, NetworkId id) { w.WriteU32(id.Raw); }
    static NetworkId Read(NetworkReader& r, const DecodeContext&) { return NetworkId{r.ReadU32()}; }
    static bool Same(NetworkId a, NetworkId b) { return a == b; }
    static NetworkId Canonical(NetworkId id) { return id; }
};

// Fixed bytes (a GUID is 16 of them).
template <std::size_t N>
struct NetworkCodec<std::array<std::uint8_t, N>> {
    using A = std::array<std::uint8_t, N>;
    static constexpr std::size_t MinSize = N;
    static constexpr bool FixedWords = N % 4 == 0;
    static void Write(NetworkWriter& w, const A& a) { w.WriteBytes(std::span<const std::uint8_t>(a)); }
    static A Read(NetworkReader& r, const DecodeContext&) {
        A a{};
        auto bytes = r.ReadBytes(N);
        std::copy(bytes.begin(), bytes.end(), a.begin());
        return a;
    }
    static bool Same(const A& a, const A& b) { return a == b; }
    static A Canonical(const A& a) { return a; }
};

// 4-byte length in characters, then N characters of 4 bytes each (the unused ones zero).
template <std::size_t N>
struct NetworkCodec<NetworkString<N>> {
    using S = NetworkString<N>;
    static constexpr std::size_t MinSize = 4 + 4 * N;
    static constexpr bool FixedWords = true;
    static void Write(NetworkWriter& w, const S& s) {
        const auto& chars = s.CodePoints();
        w.WriteU32(static_cast<std::uint32_t>(chars.size()));
        for (std::size_t i = 0; i < N; ++i) w.WriteU32(i < chars.size() ? static_cast<std::uint32_t>(chars[i]) : 0u);
    }
    static S Read(NetworkReader& r, const DecodeContext&) {
        auto length = r.ReadU32();
        if (length > N) throw MalformedMessageException("a network string is longer than its capacity");
        std::u32string chars;
        chars.reserve(length);
        for (std::size_t i = 0; i < N; ++i) {
            auto c = static_cast<char32_t>(r.ReadU32());
            if (i < length) {
                if (!Utf8::IsScalarValue(c)) throw MalformedMessageException("a network string holds no character");
                chars.push_back(c);
            }
        }
        return S::FromCodePoints(std::move(chars));
    }
    static bool Same(const S& a, const S& b) { return a == b; }
    static S Canonical(const S& s) { return s; }
};

// UTF-8 text: 4-byte byte count n, the n bytes, zeros up to a multiple of 4.
template <>
struct NetworkCodec<std::string> {
    static constexpr std::size_t MinSize = 4;
    static constexpr bool FixedWords = false;
    static void Write(NetworkWriter& w, const std::string& s) {
        w.WriteU32(static_cast<std::uint32_t>(s.size()));
        w.WriteBytes(s);
        for (std::size_t i = s.size(); i % 4 != 0; ++i) w.WriteU8(0);
    }
    static std::string Read(NetworkReader& r, const DecodeContext&) {
        auto n = r.CheckCount(r.ReadU32(), 1);
        auto bytes = r.ReadBytes(n);
        std::string s(bytes.begin(), bytes.end());
        if (!Utf8::IsValid(s)) throw MalformedMessageException("a text is not UTF-8");
        for (std::size_t i = n; i % 4 != 0; ++i) {
            if (r.ReadU8() != 0) throw MalformedMessageException("padding is not zero");
        }
        return s;
    }
    static bool Same(const std::string& a, const std::string& b) { return a == b; }
    static std::string Canonical(const std::string& s) { return s; }
};

// 4-byte count, then the entries.
template <class T>
struct NetworkCodec<std::vector<T>> {
    using E = NetworkCodec<T>;
    static constexpr std::size_t MinSize = 4;
    static constexpr bool FixedWords = false;
    static void Write(NetworkWriter& w, const std::vector<T>& v) {
        w.WriteU32(static_cast<std::uint32_t>(v.size()));
        for (const auto& e : v) E::Write(w, e);
    }
    static std::vector<T> Read(NetworkReader& r, const DecodeContext& c) {
        auto n = r.CheckCount(r.ReadU32(), E::MinSize > 0 ? E::MinSize : 1);
        std::vector<T> out;
        out.reserve(n);
        for (std::size_t i = 0; i < n; ++i) out.push_back(E::Read(r, c));
        return out;
    }
    static bool Same(const std::vector<T>& a, const std::vector<T>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!E::Same(a[i], b[i])) return false;
        return true;
    }
    static std::vector<T> Canonical(const std::vector<T>& v) {
        std::vector<T> out;
        out.reserve(v.size());
        for (const auto& e : v) out.push_back(E::Canonical(e));
        return out;
    }
};

// A struct that lists its members, in wire order, as `static constexpr auto NetworkFields =
// std::make_tuple(&T::first, &T::second, ...)` travels as those members one after the other.
template <class T>
struct NetworkCodec<T, std::enable_if_t<Detail::HasNetworkFields<T>::value>> {
    template <class M>
    using MemberType = std::remove_cvref_t<decltype(std::declval<T&>().*std::declval<M>())>;

    static constexpr std::size_t MinSize = std::apply(
        [](auto... m) { return (std::size_t{0} + ... + NetworkCodec<MemberType<decltype(m)>>::MinSize); },
        T::NetworkFields);
    static constexpr bool FixedWords = std::apply(
        [](auto... m) { return (true && ... && NetworkCodec<MemberType<decltype(m)>>::FixedWords); }, T::NetworkFields);

    static void Write(NetworkWriter& w, const T& v) {
        std::apply([&](auto... m) { (NetworkCodec<MemberType<decltype(m)>>::Write(w, v.*m), ...); }, T::NetworkFields);
    }
    static T Read(NetworkReader& r, const DecodeContext& c) {
        T v{};
        std::apply([&](auto... m) { ((v.*m = NetworkCodec<MemberType<decltype(m)>>::Read(r, c)), ...); },
                   T::NetworkFields);
        return v;
    }
    static bool Same(const T& a, const T& b) {
        return std::apply([&](auto... m) { return (true && ... && NetworkCodec<MemberType<decltype(m)>>::Same(a.*m, b.*m)); },
                          T::NetworkFields);
    }
    static T Canonical(const T& v) {
        T out = v;
        std::apply([&](auto... m) { ((out.*m = NetworkCodec<MemberType<decltype(m)>>::Canonical(v.*m)), ...); },
                   T::NetworkFields);
        return out;
    }
};

// The bytes of one value, for sizes and tests.
template <class T>
std::vector<std::uint8_t> EncodeValue(const T& value) {
    NetworkWriter w;
    NetworkCodec<T>::Write(w, value);
    return w.Take();
}

namespace Detail {
// The same value bit for bit (or, for types that are not plain bytes, the same on the wire). A
// replicated value set to what it holds keeps the bytes it travels as: above 8192 neighbouring
// fixed-point integers can read back as one float, and encoding that float again would move the
// value by a step.
template <class T>
bool Identical(const T& a, const T& b) {
    if constexpr (std::is_trivially_copyable_v<T>)
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    else
        return NetworkCodec<T>::Same(a, b);
}

// Reads one value and the bytes it came as.
template <class T>
T ReadWithBytes(NetworkReader& r, const DecodeContext& context, std::vector<std::uint8_t>& bytes) {
    NetworkReader start = r;
    T value = NetworkCodec<T>::Read(r, context);
    auto read = start.ReadBytes(r.Position() - start.Position());
    bytes.assign(read.begin(), read.end());
    return value;
}
}  // namespace Detail

}  // namespace Platform::Realtime
