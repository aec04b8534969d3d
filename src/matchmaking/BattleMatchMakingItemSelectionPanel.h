#pragma once
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/matchmaking/BattleMatchMakingItemDetailDialog.h"
#include "src/matchmaking/BattleMatchMakingItemElement.h"
#include "src/models/PortableItemSelectionContext.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/OrvikButton.h"
#include "src/ui/Tab.h"

namespace Orvik {

// The pop-up in which the player picks the portable item of one slot. Only the role's items are
// offered, weapons and support items on their own tabs; the other slot's item is listed but
// locked, and a second weapon cannot be chosen while the other slot holds one.
class BattleMatchMakingItemSelectionPanel : public Platform::Core::Behaviour {
public:
    using Item = std::shared_ptr<const PortableItemModel>;
    using Items = std::shared_ptr<const std::vector<Item>>;

    static constexpr const char* WeaponTabId = "Weapon";
    static constexpr const char* SupportTabId = "Support";
    static constexpr const char* EquippedInOtherSlotText = "設定中";

    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<UI::OrvikButton> decideButton;
    Platform::Core::Ref<UI::OrvikButton> closeButton;
    Platform::Core::Ref<Platform::Core::Transform> weaponContentRoot;
    Platform::Core::Ref<Platform::Core::Transform> supportContentRoot;
    Platform::Core::Ref<Platform::Core::GameObject> weaponsView;
    Platform::Core::Ref<Platform::Core::GameObject> supportsView;
    Platform::Core::Ref<Platform::Core::GameObject> weaponsEmptyText;
    Platform::Core::Ref<Platform::Core::GameObject> supportsEmptyText;
    Platform::Core::Ref<Platform::Core::GameObject> onlyOneWeaponText;
    Platform::Core::Ref<BattleMatchMakingItemElement> itemElement;
    // An object with a button somewhere at or below it.
    Platform::Core::Ref<Platform::Core::GameObject> removeButtonTemplate;
    Platform::Core::Ref<BattleMatchMakingItemDetailDialog> itemDetailDialog;
    Platform::Core::Ref<UI::Tab> toggleTab;

    BattleMatchMakingItemSelectionPanel() = default;
    BattleMatchMakingItemSelectionPanel(const BattleMatchMakingItemSelectionPanel& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Kept, not copied: each opening reads the sequence again.
    void SetOwnedPortableItems(Items items);
    // Opens the pop-up for the context's slot; ignored while it is visible.
    Platform::Async::Task<> Show(PortableItemSelectionContext context);
    // The lists stay until the next opening rebuilds them.
    Platform::Async::Task<> Hide();
    bool Visible() const;

    // The slot being edited with the item last selected, on each decide click.
    Platform::Reactive::Observable<std::pair<PortableItemSlotIndex, Item>> OnDecide() const { return onDecide; }
    // The slot being edited, on each click of a remove entry.
    Platform::Reactive::Observable<PortableItemSlotIndex> OnRemove() const { return onRemove; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnClose() const;

    // The entries of the current opening, weapons first.
    const std::vector<Platform::Core::Ref<BattleMatchMakingItemElement>>& SpawnedItemElements() const { return spawnedItemElements; }
    const std::optional<PortableItemSelectionContext>& Context() const { return context; }

protected:
    void Awake() override;

private:
    void ResetView();
    void BuildLists();
    void FillList(Platform::Core::Transform* root, Platform::Core::GameObject* emptyText, const std::vector<Item>& items);
    void ApplySlotRules();
    void OnSelected(const Item& item);

    // Keeps the last selection across openings and hands it to each new subscriber.
    Platform::Reactive::ReplaySubject<Item> onSelect{1};
    Platform::Reactive::Subject<PortableItemSlotIndex> onRemove;
    Platform::Reactive::Subject<std::pair<PortableItemSlotIndex, Item>> onDecide;
    std::vector<Platform::Core::Ref<BattleMatchMakingItemElement>> spawnedItemElements;
    Items portableItems;
    std::optional<PortableItemSelectionContext> context;
    Item lastSelected;
};

}  // namespace Orvik
