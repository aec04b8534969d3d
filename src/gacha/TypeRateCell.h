#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "src/masterdata/Rarity.h"
#include "src/ui/RarityIcon.h"

namespace Orvik {

// One kind row of the line-up dialog: the kind's label (or its rarity's icon) and its summed rate.
class TypeRateCell : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::Text> nameText;
    Platform::Core::Ref<Platform::UI::Text> rateText;
    Platform::Core::Ref<Icon::RarityIcon> rarityIcon;

    TypeRateCell() = default;
    TypeRateCell(const TypeRateCell& other) : Behaviour(other), nameText(other.nameText), rateText(other.rateText), rarityIcon(other.rarityIcon) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void SetData(const std::string& displayName, const std::string& rate);
    // Hides the name and shows the rarity's icon, loaded without waiting.
    void SetRarity(MasterData::Rarity rarity);
};

}  // namespace Orvik
