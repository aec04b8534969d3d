#pragma once
#include <string>

#include "src/data/PlayerRole.h"
#include "src/models/PortableItemSelectionContext.h"

namespace Orvik::Repository {

// The portable item equipped per slot and role, in stored preferences ("FirstKillerPortableItemId" …).
class EquippedPortableItemIdRepository {
public:
    static std::string CreateKey(PortableItemSlotIndex index, SharedModels::PlayerRole role);
    // Empty when nothing is stored.
    static std::string Get(PortableItemSlotIndex index, SharedModels::PlayerRole role);
    static void Set(const std::string& value, PortableItemSlotIndex index, SharedModels::PlayerRole role);
    static void Clear();
};

}  // namespace Orvik::Repository
