/*
 * Checks which implementation a container hands out for a repository interface, depending on the
 * flag given to NewContainer, and how the dummy ones behave. With true, resolving gives
 * repositories that answer fixed data and send nothing through the transport; with false, it gives
 * the real ones. The last test needs no container: it passes newly made master data repositories
 * to GameSettingMasterData and checks that its records can be found there.
 */
#include <gtest/gtest.h>

#include "src/masterdata/InGameItemMasterDataRepository.h"
#include "src/masterdata/PortableItemMasterDataRepository.h"
#include "src/masterdata/StageSetMasterDataRepository.h"
#include "src/repositories/CatalogDummyRepository.h"
#include "src/repositories/CatalogRepository.h"
#include "src/repositories/CharacterDummyRepository.h"
#include "src/repositories/CharacterRepository.h"
#include "src/repositories/CharacterSettingDummyRepository.h"
#include "src/repositories/CharacterSettingRepository.h"
#include "src/repositories/CurrencyDummyRepository.h"
#include "src/repositories/CurrencyRepository.h"
#include "src/repositories/GameSettingMasterData.h"
#include "src/repositories/LotteryDummyRepository.h"
#include "src/repositories/LotteryRepository.h"
#include "src/repositories/StoreDummyRepository.h"
#include "src/repositories/StoreRepository.h"
#include "tests/repositories/RepositoryFixture.h"

namespace Orvik::Repository::Testing {
namespace {

using DummyRepositoriesTest = RepositoryFixture;

// Tells whether the object bound to Interface is an Expected or derives from it. The raw pointer
// is just compared with null, so it is not used after the resolved pointer is released.
template <class Expected, class Interface>
bool Is(Platform::DI::DiContainer& container) {
    return dynamic_cast<Expected*>(container.Resolve<Interface>().get()) != nullptr;
}

TEST_F(DummyRepositoriesTest, TheSwitchSwapsEveryDummyInAndOut) {
    auto dummy = NewContainer(true);
    // The inner parentheses are required: without them the preprocessor would split the macro
    // argument at the comma between the template arguments.
    EXPECT_TRUE((Is<CharacterDummyRepository, ICharacterRepository>(*dummy)));
    EXPECT_TRUE((Is<CharacterSettingDummyRepository, ICharacterSettingRepository>(*dummy)));
    EXPECT_TRUE((Is<StoreDummyRepository, IStoreRepository>(*dummy)));
    EXPECT_TRUE((Is<CurrencyDummyRepository, ICurrencyRepository>(*dummy)));
    EXPECT_TRUE((Is<CatalogDummyRepository, ICatalogRepository>(*dummy)));
    EXPECT_TRUE((Is<LotteryDummyRepository, ILotteryRepository>(*dummy)));
    // Both containers live side by side, and the dummy one is still used after this one is made,
    // so the choice belongs to the container and not to the process.
    auto real = NewContainer(false);
    EXPECT_TRUE((Is<CharacterRepository, ICharacterRepository>(*real)));
    EXPECT_TRUE((Is<CharacterSettingRepository, ICharacterSettingRepository>(*real)));
    EXPECT_TRUE((Is<StoreRepository, IStoreRepository>(*real)));
    EXPECT_TRUE((Is<CurrencyRepository, ICurrencyRepository>(*real)));
    EXPECT_TRUE((Is<CatalogRepository, ICatalogRepository>(*real)));
    EXPECT_TRUE((Is<LotteryRepository, ILotteryRepository>(*real)));
    // A real repository may use the transport here, which is why the sent list is cleared before
    // the dummies are asked. The empty check at the end then covers the dummy calls alone.
    EXPECT_EQ(Await(real->Resolve<ILotteryRepository>()->GetAll())->at(0).LotteryId, "PortableLottery");

    // Dummies answer fixed data and ask the backend nothing.
    transport->sent.clear();
    EXPECT_EQ(Await(dummy->Resolve<ICurrencyRepository>()->Get()), (std::map<std::string, std::int32_t>{{"GD", 1000}, {"PT", 1000}}));
    auto stores = dummy->Resolve<IStoreRepository>();
    // The arguments do not matter: made-up catalog and store names still get the one dummy store.
    EXPECT_EQ(Await(stores->GetStore("any", "any"))->StoreId, "Dummy_Store");
    EXPECT_EQ(Await(stores->GetPrimaryStore("x"))->MarketingData->DisplayName, "Dummy_Store");
    EXPECT_EQ(Await(stores->GetActiveStoreIds()), (std::vector<std::string>{"test_store_1", "test_store_2", "rm_store"}));
    // The lineup is a null pointer, whereas the catalog and the lotteries below are non-null and
    // empty. Callers have to test the lineup before using it.
    EXPECT_EQ(Await(stores->GetDropTableLineup("x")), nullptr);
    EXPECT_TRUE(Await(dummy->Resolve<ICatalogRepository>()->GetAll())->empty());
    EXPECT_TRUE(Await(dummy->Resolve<ILotteryRepository>()->GetAll())->empty());
    EXPECT_TRUE(transport->sent.empty());
}

TEST_F(DummyRepositoriesTest, DummyCharactersAreOwnedAndTheirSettingsSelectTheFirstOfEachSide) {
    auto dummy = NewContainer(true);
    auto characters = Await(dummy->Resolve<ICharacterRepository>()->GetAll());
    ASSERT_EQ(characters.size(), 4u);
    for (const auto& character : characters) {
        // No Grant was made in this test; the dummy marks its characters as owned by itself.
        EXPECT_TRUE(character.Owned());
        EXPECT_EQ(character.Level(), 1);
        EXPECT_EQ(character.SkillPoint(), 100);
        EXPECT_FALSE(character.Skins().empty());
    }
    auto settings = dummy->Resolve<ICharacterSettingRepository>();
    // Setting an empty collection is a failure, and it does no lasting harm: the GetAll that
    // follows still answers the settings.
    EXPECT_TRUE(Failure(settings->SetAll(CharacterSettingCollection({}))));
    auto all = Await(settings->GetAll());
    auto killer = Await(settings->GetSelectedCharacter(MasterData::InGameCharacterRole::Killer));
    EXPECT_EQ(killer->CharacterId(), CharacterId("4a64530e-3995-4c36-b25c-6730071a7bfd"));
    EXPECT_EQ(killer->SkillIds().size(), 4u);
    // The selected killer has the same skills as the entry at index 1, so changing the selection
    // does not change the skill set.
    EXPECT_EQ(killer->SkillIds(), all.Values()[1]->SkillIds());
    all.Select(CharacterId("77eb09db-5027-4ee6-9266-b4b108ae34fc"));
    // Select worked on the local copy, so the dummy learns of the new choice through SetAll. It
    // remembers it, and the selected killer moves from the 4a64530e id to the 77eb09db one.
    Await(settings->SetAll(all));
    EXPECT_EQ(Await(settings->GetSelectedCharacter(MasterData::InGameCharacterRole::Killer))->CharacterId(),
              CharacterId("77eb09db-5027-4ee6-9266-b4b108ae34fc"));
}

TEST_F(DummyRepositoriesTest, TheGameSettingsRecordsResolveThroughTheirRepositories) {
    // The repository is built on the spot and handed in as a shared pointer, so this lookup does
    // not depend on how a container is set up.
    auto weapon = Await(GameSettingMasterData::MimicWeapon(std::make_shared<MasterData::PortableItemMasterDataRepository>()));
    // ASSERT stops the test on a missing record, where EXPECT would go on to dereference a null
    // result.
    ASSERT_TRUE(weapon);
    EXPECT_EQ(weapon->Id(), "082961d6-cdda-43a4-8124-ba873f5d8c42");
    auto treasure =
        Await(GameSettingMasterData::TreasureMasterData(std::make_shared<MasterData::InGameItemMasterDataRepository>()));
    ASSERT_TRUE(treasure);
    auto stages = Await(GameSettingMasterData::RegularStageSet(std::make_shared<MasterData::StageSetMasterDataRepository>()));
    ASSERT_TRUE(stages);
    // A stage set that resolves but lists no stages would pass the check above, so the contents
    // are tested too.
    EXPECT_FALSE(stages->Stages().empty());
}

}  // namespace
}  // namespace Orvik::Repository::Testing
