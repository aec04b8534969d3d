#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Platform::Realtime {

// The identity of a network object within its session, the same on every peer. 0 is no object.
// Objects placed in scenes get ids from SceneObjectBase on, in registration order; spawned objects
// count up from 1.
struct NetworkId {
    std::uint32_t Raw = 0;

    static constexpr std::uint32_t SceneObjectBase = 0x40000000u;

    constexpr bool IsValid() const { return Raw != 0; }
    constexpr bool IsSceneObject() const { return Raw >= SceneObjectBase; }

    friend constexpr bool operator==(NetworkId, NetworkId) = default;
    friend constexpr auto operator<=>(NetworkId, NetworkId) = default;

    std::string ToString() const { return "[Id:" + std::to_string(Raw) + "]"; }
};

}  // namespace Platform::Realtime

template <>
struct std::hash<Platform::Realtime::NetworkId> {
    std::size_t operator()(Platform::Realtime::NetworkId id) const noexcept { return std::hash<std::uint32_t>()(id.Raw); }
};
