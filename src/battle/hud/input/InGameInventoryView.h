#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector2.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "src/behaviour/UniqueBehaviour.h"

namespace Orvik::UI {
class FadeBehaviour;
}

namespace Orvik::Battle {

class CharacterBehaviour;
class IInGameItem;
class InGameInputButtonsView;
class InGameInventory;
class InGameInventoryItemView;

// The battle's inventory panel: a grid of the local character's items with a cursor over them.
// It reports the player's choices (select, deselect, drop) as streams and, while shown, lends its
// own buttons (close, cursor moves) to the input view.
class InGameInventoryView : public UniqueBehaviour<InGameInventoryView> {
public:
    using Unit = Platform::Reactive::Unit;
    using ItemPtr = std::shared_ptr<IInGameItem>;
    template <class T>
    using Observable = Platform::Reactive::Observable<T>;

    // Authored. The grid lays out the item views three to a row; the template is an inactive
    // item view, which survives every rebuild of the list.
    Platform::Core::Ref<Platform::Core::Transform> gridLayoutGroup;
    Platform::Core::Ref<Platform::Core::GameObject> itemTemplate;
    Platform::Core::Ref<UI::FadeBehaviour> fadeRoot;
    Platform::Core::Ref<Platform::UI::Button> deselectButton;
    Platform::Core::Ref<InGameInputButtonsView> inGameInputButtonsView;

    InGameInventoryView() = default;
    // The authored fields only: a copy is attached to nothing.
    InGameInventoryView(const InGameInventoryView& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Item ids as the player picks or drops them, and deselections.
    Observable<std::string> OnSelectItem() const { return onSelect; }
    Observable<Unit> OnDeselect() const { return onDeselect; }
    Observable<std::string> OnDropItem() const { return onDropItem; }

    // Follows the inventory (none attaches nothing) on behalf of its owner, dropping whatever the
    // view followed before.
    void Attach(InGameInventory* inventory, CharacterBehaviour* owner);
    void Detach();
    void Show();
    void Hide();
    void Deselect();

    // 0 for nothing, else the position (from 1) of the selected item.
    std::int32_t Selection() const { return selection; }
    std::int32_t ItemCount() const { return itemCount; }
    const std::vector<ItemPtr>& CurrentInventory() const { return currentInventory; }
    std::vector<InGameInventoryItemView*> ItemViews() const;
    CharacterBehaviour* Owner() const;

    // Moves the cursor over the ring "nothing, item 1 … item n" (see the docs), then selects or
    // deselects what it lands on.
    void CursorMove(std::int32_t movement);

protected:
    void OnDestroy() override;

private:
    void UpdateList(InGameInventory* inventory);
    void UpdateSelection();
    bool OwnerBusy() const;
    bool OutsideOwnRectangle(Platform::Math::Vector2 screenPosition) const;

    Platform::Reactive::Subject<std::string> onSelect;
    Platform::Reactive::Subject<Unit> onDeselect;
    Platform::Reactive::Subject<std::string> onDropItem;
    Platform::Reactive::CompositeDisposable disposable;
    std::int32_t selection = 0;
    std::int32_t itemCount = 0;
    std::vector<ItemPtr> currentInventory;
    std::vector<Platform::Core::Ref<InGameInventoryItemView>> itemViews;
    Platform::Core::Ref<CharacterBehaviour> owner;
};

}  // namespace Orvik::Battle
