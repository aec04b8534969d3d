#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "src/ui/AsyncSprite.h"

namespace Platform::Assets {
class AssetReference;
}

namespace Orvik::Battle {

class IInGameItem;

// The layout's main button: the icon and label of what the current item does.
class InGameMainButton : public Platform::Core::Behaviour {
public:
    static constexpr const char* AttackLabel = "攻撃";
    static constexpr const char* HealSelfLabel = "自分を治療";

    // Authored.
    Platform::Core::Ref<UI::AsyncSprite> icon;
    Platform::Core::Ref<Platform::UI::Text> label;

    InGameMainButton() = default;
    InGameMainButton(const InGameMainButton& other) : Behaviour(other), icon(other.icon), label(other.label) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override {
        icon = map.Map(icon.get());
        label = map.Map(label.get());
    }

    // A weapon shows its attack, a medical kit its self-heal; nothing else changes the button.
    void SetCurrentItem(const std::shared_ptr<IInGameItem>& item);

private:
    void ShowIcon(const Platform::Assets::AssetReference& reference);
};

}  // namespace Orvik::Battle
