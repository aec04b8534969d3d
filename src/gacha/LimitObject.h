/*
 * Declares a display component whose parts are authored references, each of which may be unset.
 */
#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "src/masterdata/Rarity.h"
#include "src/ui/RarityIcon.h"

namespace Orvik {

// One mark of the guarantee display: a draw count and one or two rarities.
class LimitObject : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::Text> limitText;
    // The icon for a single rarity, and the first of two.
    Platform::Core::Ref<Icon::RarityIcon> leftRarity;
    Platform::Core::Ref<Icon::RarityIcon> rightRarity;
    // Shown only by the two-rarity overload, between the icons.
    Platform::Core::Ref<Platform::Core::GameObject> orObject;

    LimitObject() = default;
    // Copies the references as they are, so the copy names the source's objects until
    // RemapReferences passes them through the map.
    LimitObject(const LimitObject& other)
        : Behaviour(other), limitText(other.limitText), leftRarity(other.leftRarity), rightRarity(other.rightRarity), orObject(other.orObject) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void SetLimit(int limit);
    void SetRarity(MasterData::Rarity rarity);
    void SetRarity(MasterData::Rarity left, MasterData::Rarity right);

protected:
    void Awake() override;
};

}  // namespace Orvik
