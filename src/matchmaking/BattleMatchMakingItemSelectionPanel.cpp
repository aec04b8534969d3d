/*
 * Runs the pop-up that picks an item for one slot. Show stores the context, clears the last
 * opening and builds both lists. Entry clicks and the slot's current item both go through onSelect
 * to OnSelected, which marks the entry, enables the decide button and fills the detail box. The
 * decide and remove buttons only report the slot, with the chosen item for decide; storing the
 * choice and closing the pop-up are left to the subscribers.
 */
#include "src/matchmaking/BattleMatchMakingItemSelectionPanel.h"

#include "platform/reactive/Disposables.h"
#include "platform/ui/Button.h"
#include "src/behaviour/TransformExtensions.h"
#include "src/masterdata/AbstractPortableItemMasterData.h"
#include "src/matchmaking/PanelGrid.h"
#include "src/ui/DialogParts.h"

namespace Orvik {

using Platform::Async::Task;
using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

// Copies the authored references only; the item list, context, spawned entries, last selection and
// subjects start fresh in the copy.
BattleMatchMakingItemSelectionPanel::BattleMatchMakingItemSelectionPanel(const BattleMatchMakingItemSelectionPanel& other)
    : Behaviour(other),
      fader(other.fader),
      decideButton(other.decideButton),
      closeButton(other.closeButton),
      weaponContentRoot(other.weaponContentRoot),
      supportContentRoot(other.supportContentRoot),
      weaponsView(other.weaponsView),
      supportsView(other.supportsView),
      weaponsEmptyText(other.weaponsEmptyText),
      supportsEmptyText(other.supportsEmptyText),
      onlyOneWeaponText(other.onlyOneWeaponText),
      itemElement(other.itemElement),
      removeButtonTemplate(other.removeButtonTemplate),
      itemDetailDialog(other.itemDetailDialog),
      toggleTab(other.toggleTab) {}

void BattleMatchMakingItemSelectionPanel::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    decideButton = map.Map(decideButton.get());
    closeButton = map.Map(closeButton.get());
    weaponContentRoot = map.Map(weaponContentRoot.get());
    supportContentRoot = map.Map(supportContentRoot.get());
    weaponsView = map.Map(weaponsView.get());
    supportsView = map.Map(supportsView.get());
    weaponsEmptyText = map.Map(weaponsEmptyText.get());
    supportsEmptyText = map.Map(supportsEmptyText.get());
    onlyOneWeaponText = map.Map(onlyOneWeaponText.get());
    itemElement = map.Map(itemElement.get());
    removeButtonTemplate = map.Map(removeButtonTemplate.get());
    itemDetailDialog = map.Map(itemDetailDialog.get());
    toggleTab = map.Map(toggleTab.get());
}

namespace {
void SetActive(const Platform::Core::Ref<Platform::Core::GameObject>& go, bool active) {
    if (auto* o = go.get()) o->SetActive(active);
}
// Items are compared by id, so two model objects with the same id count as one item.
bool SameItem(const PortableItemModel& a, const PortableItemModel& b) { return a.Id() == b.Id(); }
}  // namespace

void BattleMatchMakingItemSelectionPanel::Awake() {
    // The originals serve only as templates and stay hidden; FillList switches each clone on
    // itself.
    if (auto* original = itemElement.get()) original->gameObject()->SetActive(false);
    SetActive(removeButtonTemplate, false);
    Platform::Core::Ref<BattleMatchMakingItemSelectionPanel> self(this);
    // Must be in place before Show preselects an item, as this subscription is what turns a value
    // on onSelect into a visible selection.
    Platform::Reactive::AddTo(onSelect.Subscribe([self](const Item& item) {
                                  if (auto* panel = self.get()) panel->OnSelected(item);
                              }),
                              this);
    if (auto* tab = toggleTab.get()) {
        Platform::Reactive::AddTo(tab->OnTabSelected().Subscribe([self](const std::string& id) {
                                      auto* panel = self.get();
                                      if (!panel) return;
                                      // An id other than these two leaves both views as they are.
                                      if (id == WeaponTabId) {
                                          SetActive(panel->weaponsView, true);
                                          SetActive(panel->supportsView, false);
                                      } else if (id == SupportTabId) {
                                          SetActive(panel->weaponsView, false);
                                          SetActive(panel->supportsView, true);
                                      }
                                  }),
                                  this);
    }
    auto decided = onDecide;
    Platform::Reactive::AddTo(UI::DialogParts::Clicks(Platform::Core::Ref<Platform::UI::Button>(decideButton.get()))
                                  .Subscribe([self, decided](const Unit&) {
                                      auto* panel = self.get();
                                      // Before the first Show there is no context and so no slot
                                      // to report; the click is dropped.
                                      if (!panel || !panel->context) return;
                                      decided.OnNext({panel->context->SlotIndex(), panel->lastSelected});
                                  }),
                              this);
}

void BattleMatchMakingItemSelectionPanel::SetOwnedPortableItems(Items items) { portableItems = std::move(items); }

bool BattleMatchMakingItemSelectionPanel::Visible() const {
    auto* f = fader.get();
    return f && f->Visible();
}

Task<> BattleMatchMakingItemSelectionPanel::Show(PortableItemSelectionContext value) {
    if (Visible()) return Platform::Async::CompletedTask();
    context = std::move(value);
    // ResetView has to come before BuildLists: it destroys the entries under both roots and
    // disables the decide button, which a preselected item enables again during BuildLists.
    ResetView();
    BuildLists();
    // This comes after BuildLists because a preselection there also switches the tab; for this
    // role the support tab must win.
    if (context->PlayerRole() == SharedModels::PlayerRole::Killer) {
        if (auto* tab = toggleTab.get()) {
            tab->Select(SupportTabId);
            tab->SetInteractable(WeaponTabId, false);
        }
    }
    return UI::DialogParts::Fade(fader, true);
}

Task<> BattleMatchMakingItemSelectionPanel::Hide() { return UI::DialogParts::Fade(fader, false); }

Observable<Unit> BattleMatchMakingItemSelectionPanel::OnClose() const {
    return UI::DialogParts::Clicks(Platform::Core::Ref<Platform::UI::Button>(closeButton.get()));
}

void BattleMatchMakingItemSelectionPanel::ResetView() {
    if (auto* b = decideButton.get()) b->SetInteractable(false);
    if (auto* detail = itemDetailDialog.get()) detail->SetActive(false);
    SetActive(onlyOneWeaponText, false);
    SetActive(weaponsEmptyText, false);
    SetActive(supportsEmptyText, false);
    if (auto* root = weaponContentRoot.get()) TransformExtensions::DestroyAllChildren(root, false);
    if (auto* root = supportContentRoot.get()) TransformExtensions::DestroyAllChildren(root, false);
    // The old entries are destroyed, so their references go too and later loops see only those of
    // the current opening.
    spawnedItemElements.clear();
}

void BattleMatchMakingItemSelectionPanel::BuildLists() {
    std::vector<Item> weapons;
    std::vector<Item> supports;
    if (portableItems) {
        for (const auto& item : *portableItems) {
            // Leaves out empty pointers, items without master data and items of another role; the
            // master data check must come before the role is read.
            if (!item || !item->MasterData() || item->MasterData()->PlayerRole() != context->PlayerRole()) continue;
            (item->IsWeapon() ? weapons : supports).push_back(item);
        }
    }
    // Weapons are filled first, which gives spawnedItemElements its order.
    FillList(weaponContentRoot.get(), weaponsEmptyText.get(), weapons);
    FillList(supportContentRoot.get(), supportsEmptyText.get(), supports);
    // Runs last because it marks and locks entries that must already exist.
    ApplySlotRules();
}

void BattleMatchMakingItemSelectionPanel::FillList(Platform::Core::Transform* root, Platform::Core::GameObject* emptyText,
                                                   const std::vector<Item>& items) {
    // An empty list shows its text and gets no remove entry either.
    if (items.empty()) {
        if (emptyText) emptyText->SetActive(true);
        return;
    }
    if (!root) return;
    Platform::Core::Ref<BattleMatchMakingItemSelectionPanel> self(this);
    // Counts the grid cells used: with a remove template and 3 items, the remove entry takes cell
    // 0 and the items 1 to 3; without the template the items take 0 to 2.
    int placed = 0;
    if (auto* original = removeButtonTemplate.get()) {
        auto* entry = Platform::Core::Instantiate(original, root);
        PanelGrid::Place(entry, placed++);
        entry->SetActive(true);
        if (auto* button = entry->GetComponentInChildren<Platform::UI::Button>(true)) {
            auto removed = onRemove;
            Platform::Reactive::AddTo(button->OnClickAsObservable().Subscribe([self, removed](const Unit&) {
                                          auto* panel = self.get();
                                          // The slot is read from the context at the time of the
                                          // click.
                                          if (panel && panel->context) removed.OnNext(panel->context->SlotIndex());
                                      }),
                                      entry->transform());
        }
    }
    auto* original = itemElement.get();
    if (!original) return;
    for (const auto& item : items) {
        auto* element = Platform::Core::Instantiate(original, root);
        PanelGrid::Place(element->gameObject(), placed++);
        element->gameObject()->SetActive(true);
        element->SetModel(item);
        // Clears the text and frame that the clone may have taken over from the template;
        // ApplySlotRules sets them afterwards where needed.
        element->SetText("");
        element->UnSelect();
        auto selected = onSelect;
        // Tied to the entry rather than to the panel, since entries are replaced at each opening
        // while the panel lives on.
        Platform::Reactive::AddTo(element->OnSelect().Subscribe([selected](const Item& chosen) { selected.OnNext(chosen); }), element);
        spawnedItemElements.emplace_back(element);
    }
}

void BattleMatchMakingItemSelectionPanel::ApplySlotRules() {
    const bool first = context->SlotIndex() == PortableItemSlotIndex::First;
    // For slot First, own is the first selected item and other the second; for the other slot the
    // two change places.
    const auto& own = first ? context->SelectedFirstItem() : context->SelectedSecondItem();
    const auto& other = first ? context->SelectedSecondItem() : context->SelectedFirstItem();
    // The slot's current item takes the same path as a click, so its entry is marked and its
    // details are shown from the start.
    if (own) onSelect.OnNext(own);
    if (other) {
        for (const auto& ref : spawnedItemElements) {
            auto* element = ref.get();
            // Only the first entry with the other slot's id is locked and labelled; the loop then
            // stops.
            if (!element || !element->PortableItem() || !SameItem(*element->PortableItem(), *other)) continue;
            element->SetInteractable(false);
            element->SetText(EquippedInOtherSlotText);
            break;
        }
        // One weapon at most: the remove entry is no entry and stays usable.
        if (other->IsWeapon()) {
            SetActive(onlyOneWeaponText, true);
            for (const auto& ref : spawnedItemElements) {
                auto* element = ref.get();
                // The parent tells weapon entries from support entries. With 3 weapons and 2
                // support items listed, the 3 weapons are locked, and the support items stay
                // usable.
                if (element && element->transform()->parent() == weaponContentRoot.get()) element->SetInteractable(false);
            }
        }
    }
}

void BattleMatchMakingItemSelectionPanel::OnSelected(const Item& item) {
    lastSelected = item;
    // All frames are cleared before one is lit, so at most one entry looks selected.
    for (const auto& ref : spawnedItemElements)
        if (auto* element = ref.get()) element->UnSelect();
    for (const auto& ref : spawnedItemElements) {
        auto* element = ref.get();
        // An item that is not in the current lists lights no frame, but the steps below still run
        // for it.
        if (element && item && element->PortableItem() && SameItem(*element->PortableItem(), *item)) {
            element->Select();
            break;
        }
    }
    if (auto* b = decideButton.get()) b->SetInteractable(true);
    // Brings up the tab that holds the item; no item at all counts as support.
    if (auto* tab = toggleTab.get()) tab->Select(item && item->IsWeapon() ? WeaponTabId : SupportTabId);
    if (auto* detail = itemDetailDialog.get()) {
        // Filled before it is shown, so the box does not appear with the texts of the previous
        // item.
        detail->SetModel(item);
        detail->SetActive(true);
    }
}

}  // namespace Orvik
