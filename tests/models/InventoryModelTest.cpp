/*
 * Checks the inventory's lookups by character, skin and portable item id, how items are classed by
 * their master record, and how selection contexts compare, hash and print. Characters and skins
 * are built on records from the fixture's repositories, while items get short ids of their own
 * beside a master record id. The inventory is filled once through its constructor, which is also
 * where repeated keys are refused.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "src/masterdata/CharacterMasterData.h"
#include "src/masterdata/CharacterSkinMasterData.h"
#include "src/masterdata/PortableItemMasterDataRepository.h"
#include "src/models/InventoryModel.h"
#include "src/models/PortableItemSelectionContext.h"
#include "tests/models/ModelFixture.h"

namespace Orvik {
namespace {

using Testing::ModelFixture;
using SharedModels::PlayerRole;

class InventoryModelTest : public ModelFixture {
protected:
    CharacterModel Character(const char* id) {
        const auto master = CharacterRecord(id);
        return CharacterModel(CharacterId(id), master, {}, {}, SkillStairsModel(master->SkillStairs(), {id, {}}),
                              SkillSlot::Empty(), 0, 1, true, std::nullopt);
    }
    CharacterSkin Skin(const char* id) { return CharacterSkin(CharacterSkinId(id), Await(skins->Get(id))); }
    // A null master gives an item without a record. The item's own id is separate from the master
    // id, so two items can share an id yet have different records, or the reverse.
    std::shared_ptr<const PortableItemModel> Item(const std::string& id, const char* master, int uses = 1) {
        auto record = master ? Lookup<MasterData::PortableItemMasterDataRepository>(master) : nullptr;
        return std::make_shared<const PortableItemModel>(PortableItemId(id), std::move(record), uses);
    }
};

TEST_F(InventoryModelTest, AnswersWhatThePlayerOwns) {
    const auto weapon = Item("weapon-a", Weapon, 3);
    const auto support = Item("support-b", Support);
    // The support item is passed before the weapon on purpose, so that the list check below can
    // tell the given order from a sorted one.
    const InventoryModel inventory({Character(Killer)}, {Skin(KillerSkin)}, {support, weapon});

    EXPECT_TRUE(inventory.Contains(CharacterId(Killer)));
    EXPECT_FALSE(inventory.Contains(CharacterId(Survivor)));
    EXPECT_EQ(inventory.Get(CharacterId(Killer)).DisplayName(), "鬼火");
    // Only the exception is of interest, so the result is cast away. Get throws for something not
    // owned, where TryGet answers null.
    EXPECT_THROW((void)inventory.Get(CharacterId(Survivor)), std::out_of_range);

    EXPECT_TRUE(inventory.Contains(CharacterSkinId(KillerSkin)));
    EXPECT_FALSE(inventory.Contains(CharacterSkinId(KillerAshSkin)));
    EXPECT_EQ(inventory.Get(CharacterSkinId(KillerSkin)).DisplayName(), "鬼火 通常");
    EXPECT_THROW((void)inventory.Get(CharacterSkinId(KillerAshSkin)), std::out_of_range);

    EXPECT_EQ(inventory.TryGet(PortableItemId("weapon-a")), weapon);
    EXPECT_EQ(inventory.TryGet(PortableItemId("Weapon-A")), nullptr);  // ids compare by exact text
    // The vectors hold shared pointers, so this expects the same item objects in the order they
    // were given.
    EXPECT_EQ(inventory.GetAllPortableItems(), (std::vector{support, weapon}));
}

TEST_F(InventoryModelTest, RefusesARepeatedKey) {
    EXPECT_THROW(InventoryModel({Character(Killer), Character(Killer)}, {}, {}), std::invalid_argument);
    EXPECT_THROW(InventoryModel({}, {Skin(KillerSkin), Skin(KillerSkin)}, {}), std::invalid_argument);
    // The item id alone is the key: "a" is refused twice even though one is a weapon and the other
    // a support item. "a" and "A" are different keys.
    EXPECT_THROW(InventoryModel({}, {}, {Item("a", Weapon), Item("a", Support)}), std::invalid_argument);
    EXPECT_NO_THROW(InventoryModel({}, {}, {Item("a", Weapon), Item("A", Weapon)}));
}

TEST_F(InventoryModelTest, AnItemIsAWeaponOrASupportItemByItsMasterRecord) {
    const auto weapon = Item("w", Weapon);
    const auto support = Item("s", Support);
    // Without a master record there is nothing to class the item by, so it is neither kind; code
    // that treats "not a weapon" as "support item" would be wrong here.
    const auto unknown = Item("u", nullptr);
    EXPECT_TRUE(weapon->IsWeapon());
    EXPECT_FALSE(weapon->IsSupportItem());
    EXPECT_TRUE(support->IsSupportItem());
    EXPECT_FALSE(support->IsWeapon());
    EXPECT_FALSE(unknown->IsWeapon());
    EXPECT_FALSE(unknown->IsSupportItem());
}

TEST_F(InventoryModelTest, SelectionContextsCompareTheirItemsByIdentity) {
    const auto item = Item("w", Weapon, 2);
    // Same id, record and remaining uses as item, but a separate object, so a context holding it
    // is not equal to one holding item.
    const auto lookalike = Item("w", Weapon, 2);
    const PortableItemSelectionContext context(PortableItemSlotIndex::Second, PlayerRole::Survivor, item, nullptr);

    EXPECT_EQ(context, PortableItemSelectionContext(context));
    EXPECT_EQ(context, PortableItemSelectionContext(PortableItemSlotIndex::Second, PlayerRole::Survivor, item, nullptr));
    EXPECT_NE(context, PortableItemSelectionContext(PortableItemSlotIndex::Second, PlayerRole::Survivor, lookalike, nullptr));
    EXPECT_NE(context, PortableItemSelectionContext(PortableItemSlotIndex::First, PlayerRole::Survivor, item, nullptr));
    EXPECT_NE(context, PortableItemSelectionContext(PortableItemSlotIndex::Second, PlayerRole::Killer, item, nullptr));
    // The copy has to hash like the original as well as equal it, or the set could keep both.
    const std::unordered_set<PortableItemSelectionContext> set{context, PortableItemSelectionContext(context)};
    EXPECT_EQ(set.size(), 1u);

    // A missing item prints as nothing, which leaves two spaces before the closing brace.
    EXPECT_EQ(context.ToString(),
              "PortableItemSelectionContext { SlotIndex = Second, PlayerRole = Survivor, SelectedFirstItem = "
              "PortableItemModel { Id = PortableItemId { Guid = w }, RemainingUses = 2 }, SelectedSecondItem =  }");
    // Unpacking depends on position: slot, role, first item, second item.
    const auto& [slot, role, first, second] = context;
    EXPECT_EQ(slot, PortableItemSlotIndex::Second);
    EXPECT_EQ(role, PlayerRole::Survivor);
    EXPECT_EQ(first, item);
    EXPECT_EQ(second, nullptr);
}

}  // namespace
}  // namespace Orvik
