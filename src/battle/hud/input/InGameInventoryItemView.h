#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/reactive/Observable.h"
#include "platform/ui/Text.h"

namespace Orvik::UI {
class AsyncSprite;
class DraggableButton;
}  // namespace Orvik::UI

namespace Orvik::Battle {

class IInGameItem;

// One cell of the inventory grid: the item's icon and count (or name), its selection mark, and a
// button that can be clicked to pick the item or dragged to drop it.
class InGameInventoryItemView : public Platform::Core::Behaviour {
public:
    using ItemPtr = std::shared_ptr<IInGameItem>;

    // Authored; each may be missing.
    Platform::Core::Ref<Platform::UI::Text> itemText;
    Platform::Core::Ref<UI::DraggableButton> button;
    Platform::Core::Ref<UI::AsyncSprite> icon;
    Platform::Core::Ref<Platform::Core::GameObject> selectIcon;

    InGameInventoryItemView() = default;
    // The authored fields only: a copy shows no item.
    InGameInventoryItemView(const InGameInventoryItemView& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // The shown item, once per click of the button; nothing without a button.
    Platform::Reactive::Observable<ItemPtr> OnSelect();
    // The screen position of each drop of the button; nothing without a button.
    Platform::Reactive::Observable<Platform::Math::Vector2> OnDrop() const;

    // A weapon shows its icon and, when its bullets count, their number; a medical kit its icon and
    // uses; anything else its name, leaving the icon as it was.
    void SetItem(ItemPtr value);
    const ItemPtr& Item() const { return item; }
    void Select(bool isSelect);
    // Tints the button's image.
    void SetColor(const Platform::Math::Color& color);

private:
    void SetText(std::string text);

    ItemPtr item;
};

}  // namespace Orvik::Battle
