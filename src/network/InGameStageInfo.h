/*
 * Holds a stage choice behind read-only accessors and lets it be used as a tuple and as a key. The
 * member get and the tuple specializations below support structured bindings, such as `const auto&
 * [id, variation] = info`, and the equality and hash support unordered containers.
 */
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace Orvik::Network {

// The stage the host chose: a stage master-data id and the index of one of its stage scenes.
// Compared by value.
class InGameStageInfo {
public:
    InGameStageInfo(std::string stageId, std::int32_t variation) : stageId_(std::move(stageId)), variation_(variation) {}

    const std::string& StageId() const { return stageId_; }
    std::int32_t Variation() const { return variation_; }

    friend bool operator==(const InGameStageInfo&, const InGameStageInfo&) = default;

    template <std::size_t I>
    const auto& get() const {
        static_assert(I < 2);
        // A compile-time choice, so that each instantiation has a single return type.
        if constexpr (I == 0) {
            return stageId_;
        } else {
            return variation_;
        }
    }

private:
    std::string stageId_;
    std::int32_t variation_;
};

}  // namespace Orvik::Network

// The element types are const to agree with get, which hands out const references.
template <>
struct std::tuple_size<Orvik::Network::InGameStageInfo> : std::integral_constant<std::size_t, 2> {};
template <>
struct std::tuple_element<0, Orvik::Network::InGameStageInfo> {
    using type = const std::string;
};
template <>
struct std::tuple_element<1, Orvik::Network::InGameStageInfo> {
    using type = const std::int32_t;
};
template <>
struct std::hash<Orvik::Network::InGameStageInfo> {
    std::size_t operator()(const Orvik::Network::InGameStageInfo& info) const noexcept {
        // Hashes the same two members that equality compares, so equal values hash alike.
        return std::hash<std::string>{}(info.StageId()) * 31 + std::hash<std::int32_t>{}(info.Variation());
    }
};
