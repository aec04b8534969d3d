#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "src/models/PortableItemModel.h"
#include "src/ui/AsyncSprite.h"

namespace Orvik {

// The detail box of the item selected in the pop-up.
class BattleMatchMakingItemDetailDialog : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<Platform::UI::Text> title;
    Platform::Core::Ref<Platform::UI::Text> remaining;
    Platform::Core::Ref<Platform::UI::Text> description;
    Platform::Core::Ref<UI::AsyncSprite> itemIcon;

    BattleMatchMakingItemDetailDialog() = default;
    BattleMatchMakingItemDetailDialog(const BattleMatchMakingItemDetailDialog& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Name, description, uses left and the item's own icon (loaded without being awaited).
    void SetModel(const std::shared_ptr<const PortableItemModel>& item);
    void SetActive(bool flag);
};

}  // namespace Orvik
