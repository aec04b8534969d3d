#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "platform/ui/Text.h"

namespace Orvik::UI {
class AsyncSprite;
}

namespace Orvik::Battle {

class IInGameItem;

// The button of the item in hand: its name, its uses left while they count, and its icon.
class InGameCurrentItemButtonView : public Platform::Core::Behaviour {
public:
    // Authored; each may be missing.
    Platform::Core::Ref<Platform::UI::Text> itemText;
    Platform::Core::Ref<Platform::UI::Text> amountText;
    Platform::Core::Ref<UI::AsyncSprite> icon;

    InGameCurrentItemButtonView() = default;
    InGameCurrentItemButtonView(const InGameCurrentItemButtonView& other)
        : Behaviour(other), itemText(other.itemText), amountText(other.amountText), icon(other.icon) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Follows the item's uses from now on; none keeps showing the previous item.
    void SetCurrentItem(const std::shared_ptr<IInGameItem>& currentItem);

protected:
    void OnDestroy() override;

private:
    void SetAmount(std::string text);

    Platform::Reactive::SerialDisposable disposable;
};

}  // namespace Orvik::Battle
