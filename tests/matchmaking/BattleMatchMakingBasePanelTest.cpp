/*
 * Drives the match-making base panel through simulated taps and frame steps, then checks what its
 * slots, pop-ups and event streams show. The fixture spawns one panel per test and gathers the
 * profile, transfer and kick events in a shared list, so a test sees both which event fired and
 * that no other did. Taps start fades, so the tests step frames before they check visibility or
 * that a menu is gone. The later tests follow an item or a character from the nested selection
 * pop-ups back to the events and state of the base panel.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/matchmaking/BattleTeamMenu.h"
#include "src/models/CharacterModel.h"
#include "tests/matchmaking/PanelFixture.h"

namespace Orvik {
namespace {

using ItemPtr = std::shared_ptr<const PortableItemModel>;
using PlayerPtr = std::shared_ptr<RoomPlayer>;
using SharedModels::PlayerRole;

class BattleMatchMakingBasePanelTest : public Testing::PanelFixture {
protected:
    // All three streams feed one list, tagged by name. A stray or doubled event from another
    // button therefore shows up in the size of the list as well as in its content.
    void SetUp() override {
        PanelFixture::SetUp();
        panel = SpawnPanel();
        panel->OnProfileButtonClicked().Subscribe([this](const PlayerPtr& p) { reported.emplace_back("profile", p); });
        panel->OnTransferLeaderButtonClicked().Subscribe([this](const PlayerPtr& p) { reported.emplace_back("transfer", p); });
        panel->OnKickButtonClicked().Subscribe([this](const PlayerPtr& p) { reported.emplace_back("kick", p); });
    }

    // The menu the last slot tap stacked, or null.
    BattleTeamMenu* OpenedMenu() const {
        // A closed menu leaves its entry in this list with a null root, so a non-empty list does
        // not mean that a menu is open.
        if (app->modals.empty()) return nullptr;
        auto* root = app->modals.back().root.get();
        return root ? root->GetComponent<BattleTeamMenu>() : nullptr;
    }
    BattleTeamMenu* TapSlot(int index) {
        // Since closed entries stay in the list, only growth proves that this tap opened
        // something. Without the comparison, a tap that does nothing could hand back a menu left
        // from an earlier one.
        const auto before = app->modals.size();
        Tap(panel->Slot(index)->button.get());
        RunFrames(15);  // the menu fades in
        return app->modals.size() > before ? OpenedMenu() : nullptr;
    }
    void SettleFades() { RunFrames(20); }

    BattleMatchMakingBasePanel* panel = nullptr;
    std::vector<std::pair<std::string, PlayerPtr>> reported;
};

TEST_F(BattleMatchMakingBasePanelTest, SlotsShowTheirPlayersAndOnlyTheLocalSlotStartsShown) {
    EXPECT_TRUE(panel->Slot(0)->gameObject()->activeSelf());
    for (int i = 1; i < 5; ++i) EXPECT_FALSE(panel->Slot(i)->gameObject()->activeSelf()) << i;

    auto player = Player("Rin");
    player->TitleText = "見習い";
    player->SetReady(true);
    auto* slot = panel->SetRoomPlayer(3, player);
    EXPECT_EQ(slot, panel->player3Item.get());
    EXPECT_TRUE(slot->gameObject()->activeSelf());
    EXPECT_EQ(slot->playerName->text(), "Rin");
    EXPECT_EQ(slot->rank->text(), "見習い");
    EXPECT_TRUE(slot->readyImage->activeSelf());
    EXPECT_FALSE(slot->rollIcon->gameObject()->activeSelf());  // no role icon asset

    panel->HideRoomPlayer(3);
    EXPECT_FALSE(slot->gameObject()->activeSelf());
    // Valid slot indexes run from 0 to 4, and both neighbours of that range must throw.
    EXPECT_THROW(panel->SetRoomPlayer(5, Player("x")), std::out_of_range);
    EXPECT_THROW(panel->SetRoomPlayer(-1, Player("x")), std::out_of_range);
}

TEST_F(BattleMatchMakingBasePanelTest, TheLeaderMarkIsOnOneSlotAtMost) {
    panel->SetRoomPlayer(0, Player("me", true));
    panel->SetRoomPlayer(1, Player("a"));
    // Collects the indexes of the slots whose mark can really be seen. activeInHierarchy also
    // takes the slot's own state into account, so a mark that is on inside a hidden slot does not
    // count.
    auto leaderShown = [&] {
        std::vector<int> marked;
        for (int i = 0; i < 5; ++i)
            if (panel->Slot(i)->leaderIcon->activeInHierarchy()) marked.push_back(i);
        return marked;
    };
    panel->SetLeader(1);
    EXPECT_EQ(leaderShown(), std::vector<int>{1});
    panel->SetLeader(4);  // a hidden slot
    // Slot 4 was never filled, so its mark cannot be seen, and the empty result also proves that
    // slot 1 lost its mark.
    EXPECT_EQ(leaderShown(), std::vector<int>{});
    // Slot 0 is marked first so that the next call has something to clear; otherwise the list
    // would already be empty. Index 7 matches no slot and, unlike in SetRoomPlayer, does not
    // throw: it just leaves nobody marked.
    panel->SetLeader(0);
    panel->SetLeader(7);
    EXPECT_EQ(leaderShown(), std::vector<int>{});
}

TEST_F(BattleMatchMakingBasePanelTest, TheLocalPlayersSlotOpensNoMenu) {
    panel->SetRoomPlayer(0, Player("me", true));
    EXPECT_EQ(TapSlot(0), nullptr);
    EXPECT_TRUE(app->modals.empty());
}

TEST_F(BattleMatchMakingBasePanelTest, LeaderActionsOnlyForTheLeaderOnATeamMember) {
    struct Case {
        bool leader;
        bool teamMember;
        bool leaderActions;
    };
    // The expected value is leader && teamMember, over all four combinations. A leader facing a
    // player outside the team, {true, false}, gets the menu with transfer and kick disabled.
    const Case cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "leader " << c.leader << ", team member " << c.teamMember);
        // The leader flag is set again in each round because the panel is shared by all four cases
        // and would keep the previous value.
        panel->BehaveAsLeader(c.leader);
        panel->SetRoomPlayer(2, Player("Kai", false, c.teamMember));
        auto* menu = TapSlot(2);
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(app->modals.back().destroyOnSceneChange);
        EXPECT_EQ(menu->playerNameText->text(), "Kai");
        EXPECT_EQ(menu->transferLeaderButton->interactable(), c.leaderActions);
        EXPECT_EQ(menu->kickButton->interactable(), c.leaderActions);
        EXPECT_TRUE(menu->profileButton->interactable());
        EXPECT_TRUE(menu->closeButton->interactable());
        Tap(menu->closeButton.get());
        SettleFades();
        EXPECT_FALSE(app->modals.back().root) << "close destroys the menu";
        // Closing is not an action: none of the three streams may fire. The list is not cleared
        // between cases, so an event from any earlier round would fail here too.
        EXPECT_TRUE(reported.empty());
    }
}

TEST_F(BattleMatchMakingBasePanelTest, EachMenuActionReportsThePlayerAndClosesTheMenu) {
    struct Case {
        const char* action;
        // Picks the button from a menu passed in later, because each menu exists only after its
        // slot has been tapped.
        std::function<Platform::UI::Button*(BattleTeamMenu*)> button;
    };
    const Case cases[] = {
        {"profile", [](BattleTeamMenu* m) { return m->profileButton.get(); }},
        {"transfer", [](BattleTeamMenu* m) { return m->transferLeaderButton.get(); }},
        {"kick", [](BattleTeamMenu* m) { return m->kickButton.get(); }},
    };
    panel->BehaveAsLeader(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        reported.clear();
        // A new player object is made in each round, so the pointer comparison below fails if the
        // slot still reports the player of the round before.
        auto player = Player("Mio", false, true);
        panel->SetRoomPlayer(4, player);
        auto* menu = TapSlot(4);
        ASSERT_NE(menu, nullptr);
        Tap(c.button(menu));
        // The event has to be there right after the tap, before the closing fade has run. Only the
        // removal of the menu waits for the frames stepped below.
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_EQ(reported[0].first, c.action);
        EXPECT_EQ(reported[0].second, player);
        SettleFades();
        EXPECT_FALSE(app->modals.back().root);
    }
}

TEST_F(BattleMatchMakingBasePanelTest, RefillingASlotKeepsOneClickForTheLatestPlayer) {
    panel->SetRoomPlayer(1, Player("old"));
    auto latest = Player("new", false, true);
    // Fills the same slot a second time without hiding it first. If the click handler of the first
    // fill survived, one tap would stack two menus or still name the old player.
    panel->SetRoomPlayer(1, latest);
    // Leader mode is switched on after the slot was filled here, and kick must still work, so the
    // flag cannot be fixed at the moment of filling.
    panel->BehaveAsLeader(true);
    auto* menu = TapSlot(1);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(app->modals.size(), 1u);
    EXPECT_EQ(menu->playerNameText->text(), "new");
    Tap(menu->kickButton.get());
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].second, latest);
}

TEST_F(BattleMatchMakingBasePanelTest, AnItemSlotBeingEditedHoldsTheOtherSlotButtonUntilThePopUpEnds) {
    auto items = std::make_shared<std::vector<ItemPtr>>(std::vector<ItemPtr>{Item(SurvivorSupportA), Item(SurvivorSupportB)});
    panel->SetOwnedPortableItems(items);
    panel->SetMainPlayerRole(PlayerRole::Survivor);
    std::vector<std::pair<PortableItemSlotIndex, ItemPtr>> hosted;
    panel->OnItemDecide().Subscribe([&](const std::pair<PortableItemSlotIndex, ItemPtr>& d) { hosted.push_back(d); });
    std::vector<PortableItemSlotIndex> hostedRemovals;
    panel->OnItemRemove().Subscribe([&](PortableItemSlotIndex slot) { hostedRemovals.push_back(slot); });
    auto* popup = panel->itemSelectionPanel.get();
    auto* first = panel->firstItemSelectionButton.get();
    auto* second = panel->secondItemSelectionButton.get();
    // Finds the button of an offered item by id, or null when the item is not offered. It searches
    // the entries at call time, since they exist only once the pop-up has filled its lists.
    auto entry = [&](const char* id) -> Platform::UI::Button* {
        for (const auto& ref : popup->SpawnedItemElements())
            if (ref->PortableItem()->Id() == PortableItemId(id)) return ref->button.get();
        return nullptr;
    };

    // Decide.
    Tap(first->button.get());
    SettleFades();
    EXPECT_TRUE(popup->Visible());
    // While the first slot is edited, only the other slot's button is held. Ending the pop-up by
    // decide, close or remove must release it, and each way is checked in turn.
    EXPECT_FALSE(second->Interactable());
    EXPECT_TRUE(first->Interactable());
    Tap(popup->toggleTab->toggles[1].Toggle.get());
    Tap(entry(SurvivorSupportB));
    Tap(popup->decideButton.get());
    SettleFades();
    EXPECT_FALSE(popup->Visible());
    EXPECT_TRUE(second->Interactable());
    ASSERT_EQ(hosted.size(), 1u);
    // Item 1 of the list is SurvivorSupportB, the entry tapped above. The event carries the slot
    // and the same item object that was handed to the panel.
    EXPECT_EQ(hosted[0], std::make_pair(PortableItemSlotIndex::First, items->at(1)));
    EXPECT_EQ(panel->SelectedFirstItem(), items->at(1));
    EXPECT_FALSE(first->emptyIcon->activeSelf());
    EXPECT_TRUE(first->itemImage->Image()->enabled());
    EXPECT_EQ(Shown(first->itemImage.get()), "Sprites/Item");

    // Close.
    Tap(second->button.get());
    SettleFades();
    EXPECT_FALSE(first->Interactable());
    EXPECT_EQ(popup->Context()->SlotIndex(), PortableItemSlotIndex::Second);
    // The pop-up is opened for the second slot but is also told what the first one holds, which it
    // needs to mark that item as in use.
    EXPECT_EQ(popup->Context()->SelectedFirstItem(), items->at(1));
    Tap(popup->closeButton.get());
    SettleFades();
    EXPECT_FALSE(popup->Visible());
    EXPECT_TRUE(first->Interactable());

    // Remove: the slot shows its empty mark and forgets the item.
    Tap(first->button.get());
    SettleFades();
    Tap(popup->toggleTab->toggles[1].Toggle.get());
    // Child 0 of a filled list is the remove entry. It is not among the spawned item elements, so
    // it is reached through the content root; true lets the search include inactive objects.
    Tap(popup->supportContentRoot->GetChild(0)->gameObject()->GetComponentInChildren<Platform::UI::Button>(true));
    SettleFades();
    EXPECT_EQ(hostedRemovals, std::vector<PortableItemSlotIndex>{PortableItemSlotIndex::First});
    EXPECT_FALSE(popup->Visible());
    EXPECT_TRUE(second->Interactable());
    EXPECT_EQ(panel->SelectedFirstItem(), nullptr);
    EXPECT_TRUE(first->emptyIcon->activeSelf());
    EXPECT_FALSE(first->itemImage->Image()->enabled());
}

TEST_F(BattleMatchMakingBasePanelTest, EquippingRemembersTheItemOnceItsIconIsOn) {
    const auto item = Item(SurvivorWeaponA);
    auto equip = panel->EquipPortableItem(PortableItemSlotIndex::Second, item);
    // Checked before any frame is run: the call has only started the work, and the item must not
    // count as selected until the operation has finished.
    EXPECT_EQ(panel->SelectedSecondItem(), nullptr);
    ASSERT_TRUE(RunUntilDone(equip));
    EXPECT_EQ(Outcome(equip), "ok");
    EXPECT_EQ(panel->SelectedSecondItem(), item);
    EXPECT_EQ(panel->SelectedFirstItem(), nullptr);
    // Only First and Second are valid, so 2 is out of range. The exception must come from the call
    // itself, not through the returned operation, which is why nothing is awaited.
    EXPECT_THROW((void)panel->EquipPortableItem(static_cast<PortableItemSlotIndex>(2), item), std::out_of_range);
}

TEST_F(BattleMatchMakingBasePanelTest, TheCharacterListReportsEveryRowClickAndDecideOnlyCloses) {
    MasterData::CharacterMasterDataRepository masters;
    auto master = Await(masters.Get(Character));
    const CharacterId withStatus(Character);
    const CharacterId withoutStatus(CharacterWithoutStanding);
    // Only the id and the owned flag vary between the models; the other arguments are filler for
    // what this test checks.
    auto model = [&](const CharacterId& id, bool owned) {
        return CharacterModel(id, Await(masters.Get(id.ToString())), {}, {}, SkillStairsModel(nullptr, {id.ToString(), {}}),
                              SkillSlot::Empty(), 0, 9, owned, std::nullopt);
    };
    BattleMatchMakingCharacterSelectionPanel::CharacterStatusMap statuses;
    // Only this character gets a status. The other one is left out of the map on purpose, to check
    // that its row falls back to level 1.
    statuses[withStatus].Level = 12;
    panel->SetOwnedCharacters({model(withStatus, true), model(withoutStatus, false)}, statuses);
    std::vector<CharacterId> chosen;
    panel->OnCharacterSelect().Subscribe([&](const CharacterId& id) { chosen.push_back(id); });

    auto* list = panel->characterSelectionPanel.get();
    auto* rows = list->contentRoot.get();
    ASSERT_EQ(rows->childCount(), 2);
    auto* first = rows->GetChild(0)->gameObject()->GetComponent<Characters::CharacterSelectListItem>();
    auto* second = rows->GetChild(1)->gameObject()->GetComponent<Characters::CharacterSelectListItem>();
    EXPECT_EQ(first->levelText->text(), "12");
    EXPECT_EQ(second->levelText->text(), "1");
    EXPECT_FALSE(first->grayOut->activeSelf());
    EXPECT_TRUE(second->grayOut->activeSelf());

    Tap(panel->changeCharacterButton.get());
    SettleFades();
    EXPECT_TRUE(list->Visible());
    // The rows are tapped in reverse order, so the expected list proves that each click is
    // reported as it happens. It also shows that a greyed row, for a character not owned, still
    // reports its click.
    Tap(second->selectButton.get());
    Tap(first->selectButton.get());
    EXPECT_EQ(chosen, (std::vector<CharacterId>{withoutStatus, withStatus}));
    EXPECT_TRUE(list->Visible());
    Tap(list->decideButton.get());
    SettleFades();
    EXPECT_FALSE(list->Visible());
    // Decide must not report the last choice again, so the count stays at the two row clicks.
    EXPECT_EQ(chosen.size(), 2u);
}

TEST_F(BattleMatchMakingBasePanelTest, ACharacterRowIsGreyedUnlessOwnedOrOnTrialAndMarkedFreeOnlyOnTrial) {
    struct Case {
        bool owned;
        bool trial;
        bool greyed;
        bool freePlay;
    };
    // Greyed is !owned && !trial, and free play is trial && !owned. A character both owned and on
    // trial, {true, true}, is thus neither greyed nor marked free.
    const Case cases[] = {{true, false, false, false}, {false, true, false, true}, {true, true, false, false}, {false, false, true, false}};
    auto* original = panel->characterSelectionPanel->itemTemplate.get();
    // Registered before any row asks for it, so that the role icon has a sprite to show.
    AddSprite("Sprites/Role");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "owned " << c.owned << ", trial " << c.trial);
        auto* row = Platform::Core::Instantiate(original, panel->characterSelectionPanel->contentRoot.get());
        row->gameObject()->SetActive(true);
        row->SetCharacter(CharacterId(Character), "鬼火", c.owned, c.trial, 3, Platform::Assets::AssetReference("Sprites/Role"));
        EXPECT_EQ(row->grayOut->activeSelf(), c.greyed);
        EXPECT_EQ(row->freePlayMark->activeSelf(), c.freePlay);
        EXPECT_EQ(row->characterName->text(), "鬼火");
        EXPECT_EQ(row->levelText->text(), "3");
        EXPECT_TRUE(row->roleIcon->gameObject()->activeSelf());
        // Sets the same row again with an empty reference, so the icon that was just on must be
        // switched off rather than keep the old sprite.
        row->SetCharacter(CharacterId(Character), "鬼火", c.owned, c.trial, 3, Platform::Assets::AssetReference());
        EXPECT_FALSE(row->roleIcon->gameObject()->activeSelf());
    }
}

TEST_F(BattleMatchMakingBasePanelTest, TheRoomIdLineIsHiddenWhateverTheValue) {
    panel->SetRoomId("room-1");
    EXPECT_FALSE(panel->roomId->gameObject()->activeInHierarchy());
    // The id is not even written to the label, so showing the line again would not reveal it.
    EXPECT_EQ(panel->roomId->text(), "");
}

}  // namespace
}  // namespace Orvik
