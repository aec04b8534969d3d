/*
 * Checks the item selection pop-up of the match-making panel: what it offers, what it locks, and
 * when it reports a decision or a removal. A test first gives the panel its owned items, then
 * opens the pop-up with a context naming the edited slot, the role and what both slots hold. From
 * there it taps entries and buttons, and reads the results from the widgets or from the two lists
 * fed by the decide and remove streams. Opening and closing take several frames, and the helpers
 * wait for them.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "src/matchmaking/BattleMatchMakingItemSelectionPanel.h"
#include "tests/matchmaking/PanelFixture.h"

namespace Orvik {
namespace {

using ItemPtr = std::shared_ptr<const PortableItemModel>;
using SharedModels::PlayerRole;

class BattleMatchMakingItemSelectionPanelTest : public Testing::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        panel = SpawnPanel();
        popup = panel->itemSelectionPanel.get();
        popup->OnDecide().Subscribe([this](const std::pair<PortableItemSlotIndex, ItemPtr>& d) { decided.push_back(d); });
        popup->OnRemove().Subscribe([this](PortableItemSlotIndex slot) { removed.push_back(slot); });
    }

    // Owns every item of both roles, in master-data order.
    void OwnEverything() {
        // Mixes both roles, so a list is right only if the pop-up filters by role. The listing
        // tests also rely on this order being kept within each tab.
        Own({KillerSupportA, KillerSupportB, KillerWeapon, SurvivorWeaponA, SurvivorWeaponB, SurvivorSupportA, SurvivorSupportB});
    }
    // Hands the panel a new list and keeps each item by id, so tests can compare the very same
    // objects. The map is not cleared by a second call and may hold items the panel no longer has.
    void Own(const std::vector<const char*>& ids) {
        auto items = std::make_shared<std::vector<ItemPtr>>();
        for (const char* id : ids) {
            items->push_back(Item(id));
            owned[id] = items->back();
        }
        panel->SetOwnedPortableItems(items);
    }

    // A null item stands for an empty slot. The ASSERT only leaves this helper, not the calling
    // test, when showing does not finish.
    void Open(PortableItemSlotIndex slot, PlayerRole role, ItemPtr first = nullptr, ItemPtr second = nullptr) {
        auto show = popup->Show(PortableItemSelectionContext(slot, role, std::move(first), std::move(second)));
        ASSERT_TRUE(RunUntilDone(show));
        RunFrames(1);  // the lists' old entries go at the end of a frame
    }
    void Close() {
        Tap(popup->closeButton.get());
        // Waits on the visible state instead of a fixed number of frames, so the next Open is not
        // taken for a call on a pop-up that is still open.
        RunUntil([&] { return !popup->Visible(); });
        RunFrames(1);
    }

    // Searches the entries of both tabs, whichever is in view. The result is null for an item that
    // is not offered, and callers use it without a check, so they must ask for offered items only.
    BattleMatchMakingItemElement* Entry(const char* id) const {
        for (const auto& ref : popup->SpawnedItemElements())
            if (auto* e = ref.get(); e && e->PortableItem() && e->PortableItem()->Id() == PortableItemId(id)) return e;
        return nullptr;
    }
    // Reads the children in display order. The remove entry is recognised by having no item
    // element component, so any other child without one would be listed as "remove" too.
    std::vector<std::string> Listed(Platform::Core::Transform* root) const {
        std::vector<std::string> ids;
        for (int i = 0; i < root->childCount(); ++i) {
            auto* child = root->GetChild(i)->gameObject();
            auto* entry = child->GetComponent<BattleMatchMakingItemElement>();
            ids.push_back(entry ? entry->PortableItem()->Id().Guid() : std::string("remove"));
        }
        return ids;
    }
    // Looks at the frame's own flag only, so it also works for entries on the tab that is out of
    // view. Shown, by contrast, needs every parent to be active.
    static bool Framed(BattleMatchMakingItemElement* e) { return e->selectFrame->activeSelf(); }
    static bool Shown(const Platform::Core::Ref<Platform::Core::GameObject>& go) { return go->activeInHierarchy(); }
    bool DecideEnabled() const { return popup->decideButton->interactable(); }
    // Relies on the remove entry being the first child. An empty list has no such entry, so call
    // it only for a tab that offers items.
    Platform::UI::Button* RemoveEntry(Platform::Core::Transform* root) const {
        return root->GetChild(0)->gameObject()->GetComponentInChildren<Platform::UI::Button>(true);
    }

    BattleMatchMakingBasePanel* panel = nullptr;
    BattleMatchMakingItemSelectionPanel* popup = nullptr;
    std::map<std::string, ItemPtr> owned;
    std::vector<std::pair<PortableItemSlotIndex, ItemPtr>> decided;
    std::vector<PortableItemSlotIndex> removed;
};

TEST_F(BattleMatchMakingItemSelectionPanelTest, OffersTheRolesItemsOnTheirTabsEachListStartingWithTheRemoveEntry) {
    OwnEverything();
    Open(PortableItemSlotIndex::First, PlayerRole::Survivor);

    EXPECT_EQ(Listed(popup->weaponContentRoot.get()), (std::vector<std::string>{"remove", SurvivorWeaponA, SurvivorWeaponB}));
    EXPECT_EQ(Listed(popup->supportContentRoot.get()), (std::vector<std::string>{"remove", SurvivorSupportA, SurvivorSupportB}));
    // Two weapons and two support items make 4: the remove entries appear in the lists but are not
    // counted among the item elements.
    ASSERT_EQ(popup->SpawnedItemElements().size(), 4u);  // weapons first
    EXPECT_EQ(popup->SpawnedItemElements()[0]->PortableItem(), owned[SurvivorWeaponA]);
    EXPECT_FALSE(DecideEnabled());
    EXPECT_FALSE(Shown(popup->onlyOneWeaponText));
    EXPECT_FALSE(popup->itemDetailDialog->gameObject()->activeSelf());

    // The tabs switch the pages.
    Tap(popup->toggleTab->toggles[1].Toggle.get());
    EXPECT_EQ(popup->toggleTab->CurrentSelectedTabId(), "Support");
    EXPECT_TRUE(Shown(popup->supportsView));
    EXPECT_FALSE(Shown(popup->weaponsView));
    Tap(popup->toggleTab->toggles[0].Toggle.get());
    EXPECT_EQ(popup->toggleTab->CurrentSelectedTabId(), "Weapon");
    EXPECT_TRUE(Shown(popup->weaponsView));
}

TEST_F(BattleMatchMakingItemSelectionPanelTest, TheKillerIsHeldOnTheSupportTab) {
    OwnEverything();
    Open(PortableItemSlotIndex::First, PlayerRole::Killer);

    EXPECT_EQ(popup->toggleTab->CurrentSelectedTabId(), "Support");
    EXPECT_TRUE(Shown(popup->supportsView));
    EXPECT_FALSE(Shown(popup->weaponsView));
    EXPECT_FALSE(popup->toggleTab->toggles[0].Toggle->interactable());
    EXPECT_EQ(Listed(popup->supportContentRoot.get()), (std::vector<std::string>{"remove", KillerSupportA, KillerSupportB}));

    // The toggle is locked, so tapping it must leave both the tab and the page as they were.
    Tap(popup->toggleTab->toggles[0].Toggle.get());
    EXPECT_EQ(popup->toggleTab->CurrentSelectedTabId(), "Support");
    EXPECT_TRUE(Shown(popup->supportsView));
}

TEST_F(BattleMatchMakingItemSelectionPanelTest, EditingASlotFramesItsItemAndLocksTheOtherSlots) {
    OwnEverything();
    // The second slot holds a weapon: no second weapon, and that weapon reads as in use.
    Open(PortableItemSlotIndex::First, PlayerRole::Survivor, owned[SurvivorSupportA], owned[SurvivorWeaponA]);

    EXPECT_TRUE(Framed(Entry(SurvivorSupportA)));
    EXPECT_FALSE(Framed(Entry(SurvivorSupportB)));
    EXPECT_TRUE(DecideEnabled());
    EXPECT_TRUE(popup->itemDetailDialog->gameObject()->activeSelf());
    EXPECT_EQ(popup->itemDetailDialog->title->text(), std::string("item ") + SurvivorSupportA);
    // The pop-up opens on the tab of the edited slot's item, here a support item, even though the
    // other slot holds a weapon.
    EXPECT_EQ(popup->toggleTab->CurrentSelectedTabId(), "Support");

    EXPECT_EQ(Entry(SurvivorWeaponA)->equippedText->text(), "設定中");
    EXPECT_EQ(Entry(SurvivorWeaponB)->equippedText->text(), "");
    // With a weapon in the other slot, every weapon here is locked: A because it is in use, B
    // because it would be a second one. Only A carries the in-use text.
    EXPECT_TRUE(Shown(popup->onlyOneWeaponText));
    EXPECT_FALSE(Entry(SurvivorWeaponA)->Interactable());
    EXPECT_FALSE(Entry(SurvivorWeaponB)->Interactable());
    // The weapon lock does not extend to the remove entry, so the edited slot can still be emptied
    // from this tab.
    EXPECT_TRUE(RemoveEntry(popup->weaponContentRoot.get())->interactable());
    EXPECT_TRUE(Entry(SurvivorSupportB)->Interactable());

    // Support items stay selectable: the frame moves and the detail follows.
    Tap(popup->toggleTab->toggles[1].Toggle.get());
    Tap(Entry(SurvivorSupportB)->button.get());
    EXPECT_TRUE(Framed(Entry(SurvivorSupportB)));
    EXPECT_FALSE(Framed(Entry(SurvivorSupportA)));
    EXPECT_EQ(popup->itemDetailDialog->title->text(), std::string("item ") + SurvivorSupportB);
}

TEST_F(BattleMatchMakingItemSelectionPanelTest, TheOtherSlotsSupportItemLocksOnlyItself) {
    OwnEverything();
    // The roles are turned round: the second slot is edited and the first one is the other slot.
    // It holds a support item, so that item is locked while the weapons stay open.
    Open(PortableItemSlotIndex::Second, PlayerRole::Survivor, owned[SurvivorSupportA], nullptr);

    EXPECT_EQ(Entry(SurvivorSupportA)->equippedText->text(), "設定中");
    EXPECT_FALSE(Entry(SurvivorSupportA)->Interactable());
    EXPECT_FALSE(Shown(popup->onlyOneWeaponText));
    EXPECT_TRUE(Entry(SurvivorWeaponA)->Interactable());
    EXPECT_FALSE(DecideEnabled());  // the slot being edited is empty
}

TEST_F(BattleMatchMakingItemSelectionPanelTest, SlotItemsThatAreNotOfferedMarkNothing) {
    OwnEverything();
    const auto otherRole = Item(KillerSupportA);
    // Borrows the master data of SurvivorSupportB but has an id that is not in the owned list.
    // Matching by master data would frame B, so this shows that items are matched by their own id.
    const auto noLongerOwned = std::make_shared<const PortableItemModel>(PortableItemId("d0000000-0000-4000-8000-0000000000ff"),
                                                                         owned[SurvivorSupportB]->MasterData(), 1);
    // The edited slot holds the unowned item and the other slot a killer item, so neither the
    // frame nor the in-use mark finds an entry.
    Open(PortableItemSlotIndex::First, PlayerRole::Survivor, noLongerOwned, otherRole);

    for (const auto& ref : popup->SpawnedItemElements()) {
        EXPECT_FALSE(Framed(ref.get()));
        EXPECT_EQ(ref->equippedText->text(), "");
        EXPECT_TRUE(ref->Interactable());
    }
}

TEST_F(BattleMatchMakingItemSelectionPanelTest, EmptyListsShowTheirNoticesAndNoRemoveEntry) {
    struct Case {
        const char* name;
        std::vector<const char*> owned;
        bool weaponsEmpty;
        bool supportsEmpty;
    };
    // The first case owns items, but none for a survivor, so the notices must follow the filtered
    // lists and not the owned count.
    const Case cases[] = {
        {"nothing of the role", {KillerSupportA, KillerWeapon}, true, true},
        {"only support items", {SurvivorSupportA}, true, false},
        {"only weapons", {SurvivorWeaponA}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Own(c.owned);
        Open(PortableItemSlotIndex::First, PlayerRole::Survivor);
        EXPECT_EQ(popup->weaponsEmptyText->activeSelf(), c.weaponsEmpty);
        EXPECT_EQ(popup->supportsEmptyText->activeSelf(), c.supportsEmpty);
        EXPECT_EQ(popup->weaponContentRoot->childCount() == 0, c.weaponsEmpty);
        EXPECT_EQ(popup->supportContentRoot->childCount() == 0, c.supportsEmpty);
        if (!c.supportsEmpty) EXPECT_EQ(Listed(popup->supportContentRoot.get()).front(), "remove");
        EXPECT_FALSE(DecideEnabled());
        // Needed before the next case: showing an open pop-up changes nothing, so the next round
        // would otherwise check the lists of this one.
        Close();
    }
}

TEST_F(BattleMatchMakingItemSelectionPanelTest, ShowingAgainWhileOpenChangesNothing) {
    OwnEverything();
    Open(PortableItemSlotIndex::First, PlayerRole::Survivor);
    // Takes a copy, so the comparison below can tell whether the entries were spawned anew.
    const auto entries = popup->SpawnedItemElements();
    Open(PortableItemSlotIndex::Second, PlayerRole::Survivor, owned[SurvivorSupportA], nullptr);

    EXPECT_EQ(popup->Context()->SlotIndex(), PortableItemSlotIndex::First);
    EXPECT_EQ(popup->SpawnedItemElements(), entries);
    // The ignored context had this item in its first slot. Had it been taken over, the item would
    // read as in use.
    EXPECT_EQ(Entry(SurvivorSupportA)->equippedText->text(), "");
}

TEST_F(BattleMatchMakingItemSelectionPanelTest, DecideNeedsASelectionInThisOpening) {
    OwnEverything();
    Open(PortableItemSlotIndex::First, PlayerRole::Survivor);
    // Nothing is selected yet, so the button is disabled and the tap must report nothing.
    Tap(popup->decideButton.get());
    EXPECT_TRUE(decided.empty());

    Tap(Entry(SurvivorWeaponB)->button.get());
    EXPECT_TRUE(DecideEnabled());
    Close();  // chosen, never decided

    Open(PortableItemSlotIndex::First, PlayerRole::Survivor);
    EXPECT_FALSE(DecideEnabled());
    for (const auto& ref : popup->SpawnedItemElements()) EXPECT_FALSE(Framed(ref.get()));
    // Proves that closing dropped the earlier choice: had SurvivorWeaponB been kept, this tap
    // would report it.
    Tap(popup->decideButton.get());
    EXPECT_TRUE(decided.empty());

    Tap(Entry(SurvivorWeaponA)->button.get());
    Tap(popup->decideButton.get());
    ASSERT_EQ(decided.size(), 1u);
    EXPECT_EQ(decided[0].first, PortableItemSlotIndex::First);
    EXPECT_EQ(decided[0].second, owned[SurvivorWeaponA]);
}

TEST_F(BattleMatchMakingItemSelectionPanelTest, TheRemoveEntryReportsTheSlotBeingEdited) {
    OwnEverything();
    // The second slot is edited, so a removal that always named the first slot would be caught.
    Open(PortableItemSlotIndex::Second, PlayerRole::Survivor, nullptr, owned[SurvivorSupportA]);
    Tap(popup->toggleTab->toggles[1].Toggle.get());
    Tap(RemoveEntry(popup->supportContentRoot.get()));
    EXPECT_EQ(removed, (std::vector<PortableItemSlotIndex>{PortableItemSlotIndex::Second}));
}

}  // namespace
}  // namespace Orvik
