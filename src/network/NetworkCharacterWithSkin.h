/*
 * Pairs a character's GUID with its skin's for replication and turns the pair back into typed ids.
 */
#pragma once
#include <tuple>

#include "src/data/CharacterWithSkin.h"
#include "src/data/Guid.h"
#include "src/network/NetworkGuid.h"

namespace Orvik::Network {

// A character and its skin as they travel: the two GUIDs, character first.
struct NetworkCharacterWithSkin {
    Guid CharacterGuid;
    Guid SkinGuid;

    static constexpr auto NetworkFields = std::make_tuple(&NetworkCharacterWithSkin::CharacterGuid,
                                                          &NetworkCharacterWithSkin::SkinGuid);

    NetworkCharacterWithSkin() = default;
    // Both parameters are plain Guids, so the compiler accepts them swapped; keep the character
    // first.
    NetworkCharacterWithSkin(const Guid& characterGuid, const Guid& skinGuid) : CharacterGuid(characterGuid), SkinGuid(skinGuid) {}

    Orvik::CharacterWithSkin ToCharacterWithSkin() const {
        return Orvik::CharacterWithSkin(CharacterId(CharacterGuid), CharacterSkinId(SkinGuid));
    }
    // Compares both members, so a change of skin alone already makes two pairs differ.
    friend bool operator==(const NetworkCharacterWithSkin&, const NetworkCharacterWithSkin&) = default;
};

}  // namespace Orvik::Network
