/*
 * Checks how weapons and medical kits count their uses, who hears of it, and how the factory makes
 * them. The first group builds items from empty records and needs no engine: ItemTestCounts
 * subscribes to both count streams of an item, a case acts on the item, and the recorded values
 * are compared. The second group runs on the engine fixture with the shipped records, because
 * there the factory has to look up a master id by itself. Its tests await the creation task, or
 * take the exception out of it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "src/battle/skill/IInGameItem.h"
#include "src/battle/skill/InGameItemFactory.h"
#include "src/battle/skill/InGameMedicalKitItem.h"
#include "src/battle/skill/InGameWeaponItem.h"
#include "src/data/Exceptions.h"
#include "src/masterdata/MasterDataAssetSource.h"
#include "src/masterdata/MedicalKitMasterData.h"
#include "src/masterdata/WeaponMasterData.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::IInGameItem;
using Battle::InGameItemFactory;

// In-game items of the shipped master data.
constexpr const char* ItemTestGun = "7d60795d-4b08-477c-92f4-a7977c5663ab";
constexpr const char* ItemTestKit = "a6e2306f-a4f8-4fef-a11e-d9ab90f47b55";
constexpr const char* ItemTestElixir = "7f41442e-28c7-4bdb-baac-280e57f6d9c9";

// What an item told on each of its two count streams.
struct ItemTestCounts {
    explicit ItemTestCounts(const IInGameItem& item)
        : change(item.OnUseCountChange().Subscribe([this](int v) { changed.push_back(v); })),
          replicated(item.OnUseCountReplicated().Subscribe([this](int v) { replicas.push_back(v); })) {}
    // The callbacks write through this, so they must be detached before the vectors go; the item
    // may live longer than the recorder.
    ~ItemTestCounts() {
        change->Dispose();
        replicated->Dispose();
    }
    // The vectors must stay declared ahead of the subscriptions. Members are built in this order,
    // and subscribing to an item that has already changed calls back at once, which pushes into a
    // vector that has to exist by then.
    std::vector<int> changed;
    std::vector<int> replicas;
    Platform::Reactive::DisposablePtr change;
    Platform::Reactive::DisposablePtr replicated;
};

// Returns the common interface so that weapons and kits fit the same case table; the cases cast
// back where they need the concrete type.
std::shared_ptr<IInGameItem> ItemTestWeapon(int uses, int maxUses) {
    return InGameItemFactory::CreateNewWeapon(std::make_shared<MasterData::WeaponMasterData>(), uses, maxUses);
}
std::shared_ptr<IInGameItem> ItemTestKitItem(int uses, int maxUses) {
    return InGameItemFactory::CreateNewMedicalKit(std::make_shared<MasterData::MedicalKitMasterData>(), uses, maxUses);
}

// A local change is told as a change, a value from another peer as a replica only (so it is not
// sent on again); both kinds count the same way.
TEST(InGameItemTest, LocalChangesAndReplicasGoToTheirOwnStreams) {
    using Make = std::function<std::shared_ptr<IInGameItem>(int, int)>;
    struct Case {
        const char* name;
        Make make;
        std::function<void(IInGameItem&)> act;
        int uses, maxUses;
        std::vector<int> changed, replicas;
        int after;
    };
    // The cast to a reference throws when the factory made another kind of item, so a wrong type
    // fails the test rather than being passed over.
    const auto consume = [](IInGameItem& item) { dynamic_cast<Battle::InGameWeaponItem&>(item).Consume(); };
    const auto spend = [](IInGameItem& item) {
        auto& kit = dynamic_cast<Battle::InGameMedicalKitItem&>(item);
        kit.SetUseCount(kit.UseCount() - 1);
    };
    // The columns after the action are the starting count, the maximum, the expected changes, the
    // expected replicas and the final count. Consuming at 3 of 5 tells {2}. At 0 of 5 the count
    // stays 0 but is still told once, and a reload from 4 of 12 goes straight to 12 in one step.
    const std::vector<Case> cases{
        {"weapon consumed", ItemTestWeapon, consume, 3, 5, {2}, {}, 2},
        {"empty weapon consumed", ItemTestWeapon, consume, 0, 5, {0}, {}, 0},
        {"weapon reloaded", ItemTestWeapon, [](IInGameItem& i) { i.Reload(); }, 4, 12, {12}, {}, 12},
        {"weapon replicated", ItemTestWeapon, [](IInGameItem& i) { i.ReplicateUseCount(3); }, 5, 5, {}, {3}, 3},
        {"kit spent", ItemTestKitItem, spend, 2, 2, {1}, {}, 1},
        {"kit reloaded", ItemTestKitItem, [](IInGameItem& i) { i.Reload(); }, 0, 3, {3}, {}, 3},
        {"kit replicated", ItemTestKitItem, [](IInGameItem& i) { i.ReplicateUseCount(1); }, 3, 3, {}, {1}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto item = c.make(c.uses, c.maxUses);
        ItemTestCounts counts(*item);
        // An untouched item stays silent on subscription; without this check a replayed starting
        // count could be mistaken for the effect of the action.
        EXPECT_TRUE(counts.changed.empty() && counts.replicas.empty()) << "told before any change";
        c.act(*item);
        EXPECT_EQ(counts.changed, c.changed);
        EXPECT_EQ(counts.replicas, c.replicas);
        EXPECT_EQ(item->UseCount(), c.after);
        EXPECT_EQ(item->MaxUseCount(), c.maxUses);
    }
}

// A late subscriber hears the last count, as the view that opens after a shot must show it.
TEST(InGameItemTest, ALateSubscriberHearsTheLastCount) {
    auto item = ItemTestWeapon(5, 5);
    auto* weapon = dynamic_cast<Battle::InGameWeaponItem*>(item.get());
    weapon->Consume();
    weapon->Consume();
    ItemTestCounts counts(*item);
    // Two shots take 5 to 4 and then to 3. The list must be exactly {3}: the last value is
    // repeated to the newcomer, the 4 before it is not.
    EXPECT_EQ(counts.changed, std::vector<int>{3});
}

// The two kinds treat ids differently. A weapon id is parsed as a Guid, so capitals come back in
// lower case and text such as "gun" throws. A kit id is kept letter for letter, even when it is no
// Guid at all.
TEST(InGameItemTest, GivenIdsAreKeptOrNormalised) {
    auto weapon = InGameItemFactory::CreateWeapon(std::make_shared<MasterData::WeaponMasterData>(),
                                                  "7D60795D-4B08-477C-92F4-A7977C5663AB", 1, 1);
    EXPECT_EQ(weapon->Id(), ItemTestGun);
    auto kit = InGameItemFactory::CreateMedicalKit(std::make_shared<MasterData::MedicalKitMasterData>(),
                                                   "A6E2306F-kit", 1, 1);
    EXPECT_EQ(kit->Id(), "A6E2306F-kit");
    EXPECT_THROW(InGameItemFactory::CreateWeapon(std::make_shared<MasterData::WeaponMasterData>(), "gun", 1, 1),
                 FormatException);
}

// Reads the shipped item records straight from the source tree.
class InGameItemFactoryTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        MasterData::MasterDataAssetSource::UseFilesUnder(ORVIK_SOURCE_DIR "/assets");
    }
    void TearDown() override {
        // The path is shared by the whole process, so it is reset here lest later tests read from
        // the source tree.
        MasterData::MasterDataAssetSource::UseFilesUnder("");
        EngineFixture::TearDown();
    }
};

// An announced item keeps the announced id and gets its record from the master data; a record of
// another kind, or none, makes nothing.
TEST_F(InGameItemFactoryTest, AnnouncedItemsLoadTheirRecordAndOthersAreRefused) {
    InGameItemFactory factory;
    const auto id = Guid::Parse("0b7a6f0e-55aa-4c1e-9d3a-2f6c8e1d0a11");
    auto gun = Await(factory.Create(id, Guid::Parse(ItemTestGun), 2, 6));
    auto* weapon = dynamic_cast<Battle::InGameWeaponItem*>(gun.get());
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->Id(), id.ToString());
    EXPECT_EQ(weapon->MasterId(), ItemTestGun);
    EXPECT_EQ(std::make_pair(weapon->UseCount(), weapon->MaxUseCount()), std::make_pair(2, 6));
    // For a weapon the answer depends on the loaded record, so this also shows that the record has
    // reached the item.
    EXPECT_EQ(weapon->Consumable(), weapon->MasterData()->IsGun());
    EXPECT_FALSE(weapon->DisplayName().empty());

    auto kit = Await(factory.Create(id, Guid::Parse(ItemTestKit), 1, 1));
    ASSERT_NE(dynamic_cast<Battle::InGameMedicalKitItem*>(kit.get()), nullptr);
    EXPECT_TRUE(kit->Consumable());

    // The first id belongs to a record of another kind; the second is a well-formed Guid without a
    // record. Both parse, so the refusal comes from the factory and arrives as the task's failure,
    // not as a throw from the call itself.
    for (const char* refused : {ItemTestElixir, "00000000-0000-4000-8000-000000000000"}) {
        SCOPED_TRACE(refused);
        auto failure = Failure(factory.Create(id, Guid::Parse(refused), 1, 1));
        ASSERT_TRUE(failure);
        EXPECT_THROW(std::rethrow_exception(failure), std::invalid_argument);
    }
}

}  // namespace
}  // namespace Orvik::Testing
