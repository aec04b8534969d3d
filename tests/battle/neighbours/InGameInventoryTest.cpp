/*
 * Checks the inventory a character carries and the items that go into it: the point at which it is
 * full, repeated items, lookups by id and by predicate, and the clamping of use counts. Weapons
 * come from InGameItemFactory with default master data, so a test tells them apart by id and
 * bullet count. Nothing here needs a running engine, so these are plain tests without a fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <set>
#include <vector>

#include "src/battle/skill/InGameInventory.h"
#include "src/battle/skill/InGameItemFactory.h"
#include "src/battle/skill/InGameMedicalKitItem.h"
#include "src/battle/skill/InGameWeaponItem.h"
#include "src/masterdata/WeaponMasterData.h"

namespace {

using namespace Orvik::Battle;

std::shared_ptr<InGameWeaponItem> InventoryTestWeapon(int bullets = 1, int maxBullets = 1) {
    return InGameItemFactory::CreateNewWeapon(std::make_shared<Orvik::MasterData::WeaponMasterData>(), bullets,
                                              maxBullets);
}

TEST(InGameInventoryTest, FullOnlyBeyondFiveItems) {
    InGameInventory inventory;
    std::vector<int> counts;
    auto subscription = inventory.OnCountChanged().Subscribe([&](int count) { counts.push_back(count); });
    for (int i = 0; i < 5; ++i) inventory.Add(InventoryTestWeapon());
    // Five items do not fill it yet. The sixth is still accepted and is what turns the flag on.
    EXPECT_FALSE(inventory.FullFilled());
    inventory.Add(InventoryTestWeapon());
    EXPECT_TRUE(inventory.FullFilled());
    // The stream sends nothing on subscribing: the first value is 1, from the first Add, not 0.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    subscription->Dispose();
}

TEST(InGameInventoryTest, FindsTheFirstMatchAndIgnoresARepeatedItem) {
    InGameInventory inventory;
    auto first = InventoryTestWeapon(2, 3);
    auto second = InventoryTestWeapon(3, 3);
    inventory.Add(first);
    inventory.Add(first);
    inventory.Add(second);
    // The second Add of the same item leaves the count alone.
    EXPECT_EQ(inventory.Count(), 2);
    EXPECT_EQ(inventory.Find(second->Id()), second);
    EXPECT_EQ(inventory.Find("missing"), nullptr);
    // Both weapons satisfy the predicate, with 2 and 3 bullets, so the answer shows that insertion
    // order decides.
    auto found = inventory.Find([](const IInGameItem& item) {
        auto* weapon = dynamic_cast<const InGameWeaponItem*>(&item);
        return weapon && weapon->BulletCount() >= 2;
    });
    EXPECT_EQ(found, first);
    EXPECT_TRUE(inventory.Remove(first->Id()));
    EXPECT_FALSE(inventory.Remove(first->Id()));
    EXPECT_EQ(inventory.Find(first->Id()), nullptr);
}

TEST(InGameInventoryTest, NewItemsGetDistinctGuidTexts) {
    // The pattern fixes the version digit to 4 and the variant digit to 8, 9, a or b, as in a
    // random GUID.
    const std::regex guid("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    std::set<std::string> ids;
    for (int i = 0; i < 50; ++i) {
        auto item = InventoryTestWeapon();
        EXPECT_TRUE(std::regex_match(item->Id(), guid)) << item->Id();
        ids.insert(item->Id());
    }
    EXPECT_EQ(ids.size(), 50u);
}

TEST(InGameInventoryTest, UseCountsStayInRange) {
    auto weapon = InventoryTestWeapon(5, 3);
    // 5 bullets with a maximum of 3 are cut to 3 at creation.
    EXPECT_EQ(weapon->BulletCount(), 3);
    weapon->SetBulletCount(-2);
    EXPECT_EQ(weapon->BulletCount(), 0);
    InGameMedicalKitItem kit("kit", nullptr, -1);
    EXPECT_EQ(kit.UseCount(), 0);
    EXPECT_EQ(kit.MasterId(), "");
}

}  // namespace
