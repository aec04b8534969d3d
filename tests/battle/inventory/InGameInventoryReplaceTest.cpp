/*
 * Checks that an inventory can swap its content for a listed set of items. The fixture points the
 * master data at the source tree's asset files, because Replace loads records for ids it does not
 * hold yet, and resets that path before the engine is torn down. Each test seeds the inventory
 * through Held, waits for Replace and then compares the ids in order, since both membership and
 * sequence matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "src/battle/skill/IInGameItem.h"
#include "src/battle/skill/InGameInventory.h"
#include "src/battle/skill/InGameItemFactory.h"
#include "src/battle/skill/InGameWeaponItem.h"
#include "src/masterdata/MasterDataAssetSource.h"
#include "src/masterdata/WeaponMasterData.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::InGameInventory;

constexpr const char* ReplaceTestGun = "7d60795d-4b08-477c-92f4-a7977c5663ab";
constexpr const char* ReplaceTestKit = "a6e2306f-a4f8-4fef-a11e-d9ab90f47b55";

class InGameInventoryReplaceTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        MasterData::MasterDataAssetSource::UseFilesUnder(ORVIK_SOURCE_DIR "/assets");
    }
    void TearDown() override {
        MasterData::MasterDataAssetSource::UseFilesUnder("");
        EngineFixture::TearDown();
    }
    // The weapon gets an empty record, so seeding needs no asset load. The returned pointer lets a
    // test tell the same object from a new one with equal values.
    std::shared_ptr<Battle::InGameWeaponItem> Held(const char* id, int uses, int maxUses) {
        auto item = Battle::InGameItemFactory::CreateWeapon(std::make_shared<MasterData::WeaponMasterData>(), id, uses,
                                                            maxUses);
        inventory.Add(item);
        return item;
    }
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const auto& item : inventory) ids.push_back(item->Id());
        return ids;
    }

    InGameInventory inventory;
    const std::string a = "aaaaaaaa-0000-4000-8000-000000000001";
    const std::string b = "bbbbbbbb-0000-4000-8000-000000000002";
    const std::string c = "cccccccc-0000-4000-8000-000000000003";
    const std::string d = "dddddddd-0000-4000-8000-000000000004";
};

// Held items take the listed count and keep their maximum; unlisted ones go; new ones load and
// follow in the listed order.
TEST_F(InGameInventoryReplaceTest, KeepsListedItemsRemovesOthersAndLoadsNewOnes) {
    auto heldA = Held(a.c_str(), 5, 8);
    Held(b.c_str(), 1, 1);
    // Item a is held at 5 of 8 and listed at 3 of 9, and must end at 3 of 8: the listed maximum
    // only counts for items made anew, such as c at 2 of 4.
    Await(inventory.Replace({{Guid::Parse(a), Guid::Parse(ReplaceTestGun), 3, 9},
                             {Guid::Parse(c), Guid::Parse(ReplaceTestGun), 2, 4},
                             {Guid::Parse(d), Guid::Parse(ReplaceTestKit), 1, 1}}));
    EXPECT_EQ(Ids(), (std::vector<std::string>{a, c, d}));
    // Compares pointers: the held object itself must stay, not a copy with the same id.
    EXPECT_EQ(inventory.Find(a), heldA);
    EXPECT_EQ(std::make_pair(heldA->UseCount(), heldA->MaxUseCount()), std::make_pair(3, 8));
    auto newC = inventory.Find(c);
    ASSERT_NE(newC, nullptr);
    EXPECT_EQ(std::make_pair(newC->UseCount(), newC->MaxUseCount()), std::make_pair(2, 4));
    EXPECT_EQ(newC->MasterId(), ReplaceTestGun);
}

TEST_F(InGameInventoryReplaceTest, AnIdListedTwiceChangesNothing) {
    Held(a.c_str(), 5, 8);
    Held(b.c_str(), 1, 1);
    // Neither entry is held yet, so a list handled one by one would already have removed a and b
    // before it met the second c. Their survival shows that duplicates are refused first.
    auto failure = Failure(inventory.Replace({{Guid::Parse(c), Guid::Parse(ReplaceTestGun), 1, 1},
                                              {Guid::Parse(c), Guid::Parse(ReplaceTestGun), 2, 2}}));
    ASSERT_TRUE(failure);
    EXPECT_THROW(std::rethrow_exception(failure), std::invalid_argument);
    EXPECT_EQ(Ids(), (std::vector<std::string>{a, b}));
}

}  // namespace
}  // namespace Orvik::Testing
