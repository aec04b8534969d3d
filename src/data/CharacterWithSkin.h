#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <tuple>

#include "src/data/CharacterId.h"
#include "src/data/CharacterSkinId.h"

namespace Orvik {

// A character together with the skin chosen for it.
class CharacterWithSkin {
public:
    // A new empty pair each time.
    static CharacterWithSkin Empty() { return CharacterWithSkin(); }

    CharacterWithSkin() = default;
    CharacterWithSkin(const ::Orvik::CharacterId& characterId, const CharacterSkinId& skinId)
        : characterId_(characterId), skinId_(skinId) {}

    const ::Orvik::CharacterId& CharacterId() const { return characterId_; }
    const CharacterSkinId& SkinId() const { return skinId_; }
    // Only the character decides: a real skin on an empty character is still empty.
    bool IsEmpty() const { return characterId_.IsEmpty(); }
    // "CharacterWithSkin { CharacterId = ..., SkinId = ..., IsEmpty = False }"
    std::string ToString() const;

    friend bool operator==(const CharacterWithSkin&, const CharacterWithSkin&) = default;

    template <std::size_t I>
    const auto& get() const {
        static_assert(I < 2);
        if constexpr (I == 0) {
            return characterId_;
        } else {
            return skinId_;
        }
    }

private:
    ::Orvik::CharacterId characterId_;
    CharacterSkinId skinId_;
};

}  // namespace Orvik

template <>
struct std::tuple_size<Orvik::CharacterWithSkin> : std::integral_constant<std::size_t, 2> {};
template <>
struct std::tuple_element<0, Orvik::CharacterWithSkin> {
    using type = const Orvik::CharacterId;
};
template <>
struct std::tuple_element<1, Orvik::CharacterWithSkin> {
    using type = const Orvik::CharacterSkinId;
};
template <>
struct std::hash<Orvik::CharacterWithSkin> {
    std::size_t operator()(const Orvik::CharacterWithSkin& value) const noexcept {
        return value.CharacterId().Guid().Hash() * 31 + value.SkinId().Guid().Hash();
    }
};
