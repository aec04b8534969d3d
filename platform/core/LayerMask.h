#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace Platform::Core {

// A set of object layers as bits (layer n is bit n). The layer names are fixed for the game: the
// engine's built-in ones and the user layers from 8 on.
struct LayerMask {
    static constexpr int Default = 0;
    static constexpr int TransparentFX = 1;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int Water = 4;
    static constexpr int UI = 5;
    static constexpr int Character = 8;
    static constexpr int FlyingCharacter = 9;
    static constexpr int CharacterHit = 10;
    static constexpr int Silhouette = 11;
    static constexpr int XRay = 12;
    static constexpr int LayerCount = 32;

    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : value(bits) {}  // NOLINT: a mask stands for its bits
    constexpr operator int() const { return value; }

    // -1 for a name that is no layer.
    static int NameToLayer(std::string_view name);
    // Empty for a layer without a name (or outside 0..31).
    static std::string LayerToName(int layer);
    // The mask of the named layers; names that are no layer add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
};

}  // namespace Platform::Core
