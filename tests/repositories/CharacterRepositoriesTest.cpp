/*
 * Runs the character, setting, inventory, currency, present box, shareable skill and battle
 * character repositories against the backend that RepositoryFixture provides. A test shapes the
 * account with Grant and StoreReadOnly, resolves a repository from the container and awaits its
 * answer. Where stored data changes after a first read, or a write has to be proved, the check
 * goes through a second container from NewContainer(false), so that new instances do the reading.
 * Counting the "SetUserSetting" calls tells a read that finds stored settings from one that has to
 * write them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "platform/core/PlayerPrefs.h"
#include "platform/core/SystemClock.h"
#include "src/data/Json.h"
#include "src/models/CharacterSetting.h"
#include "src/remoteapi/BackendUserReadOnlyDataAPI.h"
#include "src/repositories/BattleCharacterSettingRepository.h"
#include "src/repositories/ICharacterRepository.h"
#include "src/repositories/ICharacterSettingRepository.h"
#include "src/repositories/ICurrencyRepository.h"
#include "src/repositories/InventoryRepository.h"
#include "src/repositories/PresentBoxRepository.h"
#include "src/repositories/ShareableSkillRepository.h"
#include "tests/repositories/RepositoryFixture.h"
#include "tests/testing/ShippedContent.h"

namespace Orvik::Repository::Testing {
namespace {

using namespace Orvik::Testing::Shipped;
constexpr const char* kKagekiri = "77eb09db-5027-4ee6-9266-b4b108ae34fc";
constexpr const char* kKagekiriSkin = "556f6c88-e7be-48eb-8a42-bd9889db5567";
constexpr const char* kKeenSense = "6f3abba9-9e59-43d2-8c63-456046433ea8";

// As a member, the clock is constructed before gtest calls SetUp, so set-up and test body both run
// on the pinned date. Without it the trial checks would depend on the day the tests are run.
class CharacterRepositoriesTest : public RepositoryFixture {
protected:
    // 2026-01-15: Kagekiri is on trial.
    Platform::Core::ScopedFixedClock clock{std::chrono::sys_days{std::chrono::year{2026} / 1 / 15}};
};

TEST_F(CharacterRepositoriesTest, EveryCharacterMasterIsAModelOwnedOrNot) {
    // The duplicate grant of kOnibi must not produce a second model. The festival skin is granted
    // without its character, which leaves kAoi unowned below.
    Grant({kOnibi, kOnibi, kAoiFestival});
    auto characters = Get<ICharacterRepository>();
    auto all = Await(characters->GetAll());
    ASSERT_EQ(all.size(), 4u);
    // The id must be in the list: the iterator from find_if is dereferenced without a test against
    // end().
    auto find = [&](const char* id) {
        return *std::find_if(all.begin(), all.end(), [&](const CharacterModel& c) { return c.Id() == CharacterId(id); });
    };
    EXPECT_TRUE(find(kOnibi).Owned());
    EXPECT_FALSE(find(kAoi).Owned());
    EXPECT_FALSE(find(kKagekiri).Owned());
    EXPECT_TRUE(find(kKagekiri).Trial());

    EXPECT_TRUE(Await(characters->Get(kOnibi)).has_value());
    // The new string differs from the granted id in letter case alone, so an empty answer shows
    // that ids are matched case-sensitively.
    std::string upper = kOnibi;
    std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
    EXPECT_FALSE(Await(characters->Get(upper)).has_value());
}

TEST_F(CharacterRepositoriesTest, TheFirstSettingsAreWrittenOnceAndReadBack) {
    auto settings = Get<ICharacterSettingRepository>();
    // Nothing is stored yet, so this first read builds four settings, one per character, and sends
    // them in a single call. Killers come before survivors in the list.
    auto first = Await(settings->GetAll());
    ASSERT_EQ(first.Values().size(), 4u);
    EXPECT_EQ(first.Values()[0]->Role(), MasterData::InGameCharacterRole::Killer);
    EXPECT_EQ(first.Values()[3]->Role(), MasterData::InGameCharacterRole::Survivor);
    EXPECT_EQ(FunctionCalls("SetUserSetting"), 1u);
    auto selectedKiller = Await(settings->GetSelectedCharacter(MasterData::InGameCharacterRole::Killer));
    ASSERT_TRUE(selectedKiller);
    EXPECT_EQ(selectedKiller->CharacterId(), CharacterId(kOnibi));
    EXPECT_EQ(selectedKiller->SkinId(), CharacterSkinId(kOnibiSkin));
    EXPECT_EQ(FunctionCalls("SetUserSetting"), 1u);  // the backend holds them now

    // A change goes through "SetUserSetting" and a later read gives it back.
    first.Select(CharacterId(kRen));
    // Select changed the local collection and nothing else; SetAll is what sends it, taking the
    // count from 1 to 2.
    Await(settings->SetAll(first));
    EXPECT_EQ(FunctionCalls("SetUserSetting"), 2u);
    // The new repository has to fetch the settings itself. Finding them stored, it writes no
    // defaults, so the count stays at 2.
    auto fresh = NewContainer(false);
    auto ren = Await(fresh->Resolve<ICharacterSettingRepository>()->GetSelectedCharacter(MasterData::InGameCharacterRole::Survivor));
    ASSERT_TRUE(ren);
    EXPECT_EQ(ren->CharacterId(), CharacterId(kRen));
    EXPECT_EQ(FunctionCalls("SetUserSetting"), 2u);
    // The raw record holds four entries, which shows that SetAll stores the full list and not just
    // the changed selection.
    auto stored = Json::Parse<std::vector<CharacterSetting>>(
        Await(fresh->Resolve<RemoteAPI::BackendUserReadOnlyDataAPI>()->Get(context, "CharacterSetting")));
    EXPECT_EQ(stored.size(), 4u);
}

TEST_F(CharacterRepositoriesTest, StoredSettingsOfAnUnknownCharacterOrSeveralSelectionsAreHandled) {
    // The stored list has two killers, both selected, and no survivor.
    StoreReadOnly("CharacterSetting",
                  std::string(R"([{"CharacterId":")") + kKagekiri + R"(","SkinId":")" + kKagekiriSkin +
                      R"(","IsSelected":true},{"CharacterId":")" + kOnibi + R"(","SkinId":")" + kOnibiSkin +
                      R"(","IsSelected":true}])");
    auto settings = Get<ICharacterSettingRepository>();
    // Kagekiri comes first in the stored JSON and kOnibi still answers, so the deciding order is
    // not that of the stored entries.
    auto killer = Await(settings->GetSelectedCharacter(MasterData::InGameCharacterRole::Killer));
    EXPECT_EQ(killer->CharacterId(), CharacterId(kOnibi));  // both stay selected; the first in list order answers
    EXPECT_TRUE(Await(settings->GetSelectedCharacter(MasterData::InGameCharacterRole::Survivor)));
    // A survivor was answered although none is stored, and still nothing was sent: gaps in a
    // stored list are filled in memory.
    EXPECT_EQ(FunctionCalls("SetUserSetting"), 0u);

    // The skin is known but the character id is not. GetAll then fails as a whole instead of
    // skipping the entry. A new container is needed because the first repository has already read
    // the earlier record.
    StoreReadOnly("CharacterSetting", std::string(R"([{"CharacterId":"11111111-2222-3333-4444-555555555555","SkinId":")") +
                                          kOnibiSkin + R"("}])");
    auto fresh = NewContainer(false);
    EXPECT_TRUE(Failure(fresh->Resolve<ICharacterSettingRepository>()->GetAll()));
}

TEST_F(CharacterRepositoriesTest, TwoInstancesOfOnePortableItemAreOneItemWithTheirUsesSummed) {
    Grant({kSmokeCharm, kSmokeCharm, kLuckyBell, kOnibi, kAoiFestival, kAoiFestival});
    auto inventory = Await(Get<InventoryRepository>()->Get());
    auto smoke = inventory.TryGet(PortableItemId(kSmokeCharm));
    ASSERT_TRUE(smoke);
    // One instance carries 3 uses, as the single bell below shows, so two charms give 2 x 3 = 6.
    EXPECT_EQ(smoke->RemainingUses(), 6);
    EXPECT_EQ(inventory.TryGet(PortableItemId(kLuckyBell))->RemainingUses(), 3);
    // Two kinds of item, not three instances; the character and skins granted alongside are not
    // counted here.
    EXPECT_EQ(inventory.GetAllPortableItems().size(), 2u);
    EXPECT_TRUE(inventory.Contains(CharacterSkinId(kAoiFestival)));
    EXPECT_TRUE(inventory.Contains(CharacterId(kOnibi)));
    EXPECT_FALSE(inventory.Contains(CharacterId(kKagekiri)));  // on trial only

    // This checks that the "GD" entry exists, not what its balance is.
    EXPECT_EQ(Await(Get<ICurrencyRepository>()->Get()).count("GD"), 1u);
    EXPECT_TRUE(Await(Get<PresentBoxRepository>()->GetAll(context)).empty());
}

TEST_F(CharacterRepositoriesTest, ShareableSkillsComeFromOwnedCharactersOfTheSameSide) {
    Grant({kOnibi, kKagekiri, kAoi});
    // Gives Kagekiri one learned skill. It is the sole skill stored, so it must be the one that
    // kOnibi, on the same side, can borrow, while kAoi on the other side gets an empty list.
    StoreReadOnly("SkillStairsStatus", std::string(R"([{"CharacterId":")") + kKagekiri +
                                           R"(","Steps":[{"SkillId":")" + kKeenSense + R"(","Level":1}]}])");
    auto shareable = Get<ShareableSkillRepository>();
    auto killer = Await(shareable->Get(CharacterId(kOnibi)));
    ASSERT_EQ(killer.size(), 1u);
    EXPECT_EQ(killer[0].Id(), kKeenSense);
    EXPECT_TRUE(Await(shareable->Get(CharacterId(kAoi))).empty());
    EXPECT_TRUE(Await(shareable->Get(CharacterId(kKagekiri))).size() == 1);  // its own
}

TEST_F(CharacterRepositoriesTest, TheBattleCharacterFallsBackToTheDefaultWhenNotAvailable) {
    // Nothing has been granted or chosen yet, so the role and the killer below are the defaults.
    auto battle = Get<BattleCharacterSettingRepository>();
    EXPECT_EQ(battle->GetRole(), SharedModels::PlayerRole::Survivor);
    EXPECT_EQ(Await(battle->GetKiller()), kOnibi);
    battle->SetKiller(kKagekiri);  // on trial: available
    EXPECT_EQ(Await(battle->GetKiller()), kKagekiri);
    battle->SetSurvivor(kRen);  // neither owned nor on trial
    EXPECT_EQ(Await(battle->GetSurvivor()), kAoi);
    battle->SetSurvivor("no such character");
    EXPECT_EQ(Await(battle->GetSurvivor()), kAoi);
    // The fallback is applied on reading. SetSurvivor stored the unknown id as given, and it is
    // still there after GetSurvivor answered kAoi.
    EXPECT_EQ(Platform::Core::PlayerPrefs::GetString("PlayerSurvivor"), "no such character");
}

}  // namespace
}  // namespace Orvik::Repository::Testing
