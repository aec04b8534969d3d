#pragma once
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/ui/Text.h"
#include "src/models/PortableItemModel.h"
#include "src/ui/AsyncSprite.h"
#include "src/ui/OrvikButton.h"

namespace Orvik {

// One entry of the portable item list: icon, uses left, selection frame and the "in use" text.
class BattleMatchMakingItemElement : public Platform::Core::Behaviour {
public:
    using Item = std::shared_ptr<const PortableItemModel>;

    // Authored.
    Platform::Core::Ref<UI::AsyncSprite> itemIcon;
    Platform::Core::Ref<Platform::UI::Text> equippedText;
    Platform::Core::Ref<Platform::UI::Text> remainingText;
    Platform::Core::Ref<Platform::Core::GameObject> selectFrame;
    Platform::Core::Ref<UI::OrvikButton> button;

    BattleMatchMakingItemElement() = default;
    BattleMatchMakingItemElement(const BattleMatchMakingItemElement& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    const Item& PortableItem() const { return portableItem; }
    // Remembers the item and shows it; the icon loads without being awaited (a weapon shows its
    // in-battle icon).
    void SetModel(Item item);
    void Select();
    void UnSelect();
    void SetText(const std::string& text);
    void SetInteractable(bool flag);
    bool Interactable() const;

    // The entry's item on each click.
    Platform::Reactive::Observable<Item> OnSelect() const { return onSelect; }
    // The entry's item on each long press.
    Platform::Reactive::Observable<Item> OnLongPressed() const { return onLongPressed; }

protected:
    void Awake() override;

private:
    Item portableItem;
    Platform::Reactive::Subject<Item> onSelect;
    Platform::Reactive::Subject<Item> onLongPressed;
};

}  // namespace Orvik
