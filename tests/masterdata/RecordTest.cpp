/*
 * Checks what single master-data records answer: defaults, values derived from their fields,
 * localised texts, and the concrete kind behind a lookup that returns a base type. Apart from
 * records built in place for the default and id-strategy checks, data goes out as JSON assets
 * under the temporary root and comes back through a repository, so parsing, reference resolution
 * and getters are tested together. A record that another refers to is written first as an asset of
 * its own, and its address is put into the referring field. Indexes and records have to be on disk
 * before the lookup that loads them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/localization/LocalizationException.h"
#include "src/masterdata/BattlePassMasterDataRepository.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/masterdata/EffectVolumeMasterDataRepository.h"
#include "src/masterdata/FeedMessageMasterDataRepository.h"
#include "src/masterdata/ImmediateRecoveryMasterData.h"
#include "src/masterdata/ImmortalKillerMasterDataRepository.h"
#include "src/masterdata/InGameItemMasterDataRepository.h"
#include "src/masterdata/MedicalKitMasterData.h"
#include "src/masterdata/MobMasterDataRepository.h"
#include "src/masterdata/PortableItemMasterDataRepository.h"
#include "src/masterdata/PortableSupportItemMasterData.h"
#include "src/masterdata/PortableWeaponMasterData.h"
#include "src/masterdata/ProfileFrameMasterDataRepository.h"
#include "src/masterdata/ProfileIconMasterDataRepository.h"
#include "src/masterdata/ProfileTitleMasterDataRepository.h"
#include "src/masterdata/RepairMemoriesMasterDataRepository.h"
#include "src/masterdata/SeasonMasterDataRepository.h"
#include "src/masterdata/SkillEffectMasterData.h"
#include "src/masterdata/SkillMasterDataRepository.h"
#include "src/masterdata/SkillOverrideEffectMasterData.h"
#include "src/masterdata/SkillStairsMasterData.h"
#include "src/masterdata/StageMasterDataRepository.h"
#include "src/masterdata/StageRuleMasterData.h"
#include "src/masterdata/StageSetMasterDataRepository.h"
#include "src/masterdata/TreasureMasterData.h"
#include "src/masterdata/WeaponMasterData.h"
#include "tests/masterdata/MasterDataFixture.h"

namespace {

using namespace Orvik::MasterData;
using Orvik::SharedModels::PlayerRole;
using Orvik::Testing::MasterDataFixture;
using IdStrategy = IdentifiedMasterData::IdStrategy;

// Load serves records that a test looks up by id; Asset serves records reached through another
// record's reference or through an index the test writes itself.
class RecordTest : public MasterDataFixture {
protected:
    // Lists one record under its id in the index of `Repository` and looks it up.
    template <class Repository>
    auto Load(const std::string& name, json fields) {
        // Copied out before the fields are moved into Record below. A record without "id" makes
        // at() throw here, before anything is written.
        const std::string id = fields.at("id");
        const std::string index(Repository::IndexPath);
        // Takes the file name between the last slash and the last dot:
        // "MasterData/Repository/SkillMasterDataRepositoryIndex.asset" gives
        // "SkillMasterDataRepositoryIndex". Index puts the folder and extension back, so the file
        // lands where the repository looks for it.
        const auto kind = index.substr(index.rfind('/') + 1, index.rfind('.') - index.rfind('/') - 1);
        // Replaces the whole index file, so after several calls for one repository type just the
        // last record is listed.
        Index(kind, {{id, Record(name, std::move(fields))}});
        // A new repository for each call, because a loaded one keeps answering from memory and
        // would miss a record rewritten by a loop. Await finishes the load before this local is
        // destroyed, and the returned record outlives it.
        Repository repository;
        return Await(repository.Get(id));
    }

    // Writes the record without listing it in an index. Reusing a name overwrites the earlier
    // asset at the same address.
    std::string Asset(const std::string& name, json fields) { return Record(name, std::move(fields)); }
};

TEST_F(RecordTest, NewRecordsHoldTheirDefaults) {
    const CharacterMasterData character;
    EXPECT_EQ(character.Role(), InGameCharacterRole::Killer);
    EXPECT_EQ(character.Type(), SurvivorType::AllRounder);
    EXPECT_EQ(character.MaxHp(), 10);
    EXPECT_EQ(character.AttackDamageScale(), 1.0f);
    // The six ratings are checked through their sum, which a default of 1 each brings to 6; a
    // failure shows the total, not which rating changed.
    EXPECT_EQ(character.Difficulty() + character.Attack() + character.Move() + character.Search() +
                  character.Unlock() + character.Recovery(),
              6);
    EXPECT_EQ(character.PossessedDamageRatio(), 1.0f);
    EXPECT_EQ(character.ImmortalPowerUpRatio(), 1.0f);
    EXPECT_TRUE(character.UniqueSkills().empty());
    EXPECT_EQ(character.DefaultWeapon(), nullptr);

    // Mobs start with the same 10 hit points as characters and immortal killers, but with a
    // possessed damage ratio of 0.5 where the other two have 1.
    const MobMasterData mob;
    EXPECT_EQ(mob.MaxHp(), 10);
    EXPECT_EQ(mob.MaxPossessionTime(), 30.0f);
    EXPECT_EQ(mob.PossessedDamageRatio(), 0.5f);
    EXPECT_TRUE(mob.UniqueSkills().empty());

    const ImmortalKillerMasterData immortal;
    EXPECT_EQ(immortal.MaxHp(), 10);
    EXPECT_EQ(immortal.StunTime(), 3.0f);
    EXPECT_EQ(immortal.PossessedDamageRatio(), 1.0f);
    EXPECT_TRUE(immortal.UniqueSkills().empty());

    const MedicalKitMasterData kit;
    EXPECT_EQ(kit.RecoveryAmount(), 100);
    EXPECT_EQ(kit.SelfRecoveryScale(), 0.5f);
    EXPECT_EQ(ImmediateRecoveryMasterData().RecoveryAmount(), 100);

    const StageRuleMasterData rule;
    EXPECT_EQ(rule.TimeLimitTimeInSeconds(), 600);
    EXPECT_EQ(rule.TimeUpDamage(), 1);
    EXPECT_EQ(rule.TimeUpDamageInterval(), 3);

    // A sharing range that is only partly given in JSON falls back to these values, which
    // SkillLevelsAndStairs relies on for its level limit.
    const SharingRange sharing;
    EXPECT_EQ(sharing.LevelLimit(), 1);
    EXPECT_EQ(sharing.PlayerRole(), PlayerRole::Killer);

    EXPECT_EQ(CharacterSkinMasterData().Rarity(), Rarity::N);
    EXPECT_EQ(CharacterSkinMasterData().PhotoBoothStageId(), "SkinNormal");
}

TEST_F(RecordTest, DerivedValues) {
    // The product is cut down to a whole number: 5 x 0.5 = 2.5 gives 2, and 7 x 0.5 = 3.5 gives 3,
    // which rounding to nearest would turn into 4. Scales 0 and 1 cover the two ends. Naming
    // std::tuple in the first entry fixes the element type for the braced ones after it.
    for (auto [amount, scale, self] : {std::tuple{100, 0.5, 50}, {5, 0.5, 2}, {7, 0.5, 3}, {9, 0.0, 0}, {9, 1.0, 9}}) {
        // The item repository answers a base type, so the cast is needed to reach
        // SelfRecoveryAmount. It yields null if "$type" produced another kind, hence the assertion
        // before the first use.
        const auto kit = std::dynamic_pointer_cast<const MedicalKitMasterData>(Load<InGameItemMasterDataRepository>(
            "kit", {{"$type", "MedicalKitMasterData"}, {"id", "kit"}, {"recoveryAmount", amount}, {"selfRecoveryScale", scale}}));
        ASSERT_NE(kit, nullptr);
        EXPECT_EQ(kit->SelfRecoveryAmount(), self) << amount << " x " << scale;
    }
    // Zero still counts as an enabled limit; -1 is the value that switches it off. A plain test
    // for a non-zero limit would get both of these wrong.
    for (auto [limit, enabled] : {std::pair{-1, false}, {0, true}, {600, true}}) {
        // Each pass rewrites the same rule asset, and the stage stores its address. The getter
        // below answers the loaded rule record, not that address.
        const auto rule = Asset("rule", {{"$type", "StageRuleMasterData"}, {"timeLimitTimeInSeconds", limit}});
        const auto stage = Load<StageMasterDataRepository>("stage", {{"$type", "StageMasterData"}, {"id", "s"}, {"stageRuleMasterData", rule}});
        EXPECT_EQ(stage->StageRuleMasterData()->TimeLimitEnabled(), enabled) << limit;
    }
    // Age 0 stands for no age given, so 1 is the smallest age tested that counts as one.
    for (auto [age, hasAge] : {std::pair{0, false}, {1, true}}) {
        const auto character = Load<CharacterMasterDataRepository>("c", {{"$type", "CharacterMasterData"}, {"id", "c"}, {"age", age}});
        EXPECT_EQ(character->HasAge(), hasAge) << age;
    }
    // The stage id follows the background type read from JSON; "Normal" leads to the same stage as
    // a default-built skin.
    for (auto [type, stage] : {std::pair{"Normal", "SkinNormal"}, {"Bright", "SkinBright"}, {"Scared", "SkinScared"}}) {
        const auto skin = Load<CharacterSkinMasterDataRepository>("skin", {{"$type", "CharacterSkinMasterData"}, {"id", "k"}, {"backgroundType", type}});
        EXPECT_EQ(skin->PhotoBoothStageId(), stage);
    }
}

TEST_F(RecordTest, IdStrategiesFollowTheKind) {
    // The strategy belongs to the type and needs no loaded fields, so default-built records are
    // enough. Seasons and battle passes take their id from the file name, which is why the tests
    // below give them matching names and ids.
    EXPECT_EQ(CharacterMasterData().IdGenerationStrategy(), IdStrategy::FromAssetDatabaseGuid);
    EXPECT_EQ(TreasureMasterData().IdGenerationStrategy(), IdStrategy::FromAssetDatabaseGuid);
    EXPECT_EQ(PortableSupportItemMasterData().IdGenerationStrategy(), IdStrategy::FromAssetDatabaseGuid);
    EXPECT_EQ(SeasonMasterData().IdGenerationStrategy(), IdStrategy::FromFileName);
    EXPECT_EQ(BattlePassMasterData().IdGenerationStrategy(), IdStrategy::FromFileName);
}

// Two kinds of getter are told apart. Some replace a text that can't be resolved with the marker
// "【ERROR】"; others let LocalizationException through, so their callers have to expect it.
TEST_F(RecordTest, SafeTextsShowTheErrorMarkerWhileDirectOnesFail) {
    Table("Master", {{"Name", "鬼火"}, {"Level1", "素早く移動する"}, {"Item", "煙で身を隠す"}});
    const json good = {{"table", "Master"}, {"entry", "Name"}};
    // Two ways to miss: here the table exists but lacks the entry, while in the next reference the
    // table itself is absent.
    const json badEntry = {{"table", "Master"}, {"entry", "Nothing"}};
    const json badTable = {{"table", "Nothing"}, {"entry", "Name"}};

    const auto character = Load<CharacterMasterDataRepository>(
        "c", {{"$type", "CharacterMasterData"}, {"id", "c"}, {"displayName", good}, {"title", badEntry}});
    EXPECT_EQ(character->DisplayName(), "鬼火");
    EXPECT_EQ(character->Title(), "【ERROR】");

    const auto skin = Load<CharacterSkinMasterDataRepository>(
        "skin", {{"$type", "CharacterSkinMasterData"}, {"id", "k"}, {"displayName", badTable}});
    EXPECT_EQ(skin->DisplayName(), "【ERROR】");
    // The raw reference keeps the table name from the record even though its text could not be
    // resolved, so the cause of a marker can still be traced.
    EXPECT_EQ(skin->DisplayNameRaw().TableReference(), "Nothing");
    EXPECT_EQ(skin->Description(), "【ERROR】");  // unset

    const auto title = Load<ProfileTitleMasterDataRepository>(
        "t", {{"$type", "ProfileTitleMasterData"}, {"id", "t"}, {"title", badEntry}, {"description", good}});
    EXPECT_EQ(title->Title(), "【ERROR】");
    EXPECT_EQ(title->TitleRaw().TableEntryReference(), "Nothing");
    EXPECT_EQ(title->Description(), "鬼火");

    const auto pass = Load<BattlePassMasterDataRepository>(
        "BattlePass01", {{"$type", "BattlePassMasterData"}, {"id", "BattlePass01"}, {"title", badTable}});
    EXPECT_EQ(pass->Title(), "【ERROR】");
    // An unset sprite reference is reported as empty and gives a null sprite instead of an
    // exception.
    EXPECT_TRUE(pass->LogoSpriteReference().IsEmpty());
    EXPECT_EQ(pass->LogoSprite(), nullptr);

    const auto season = Load<SeasonMasterDataRepository>(
        "Season01", {{"$type", "SeasonMasterData"}, {"id", "Season01"}, {"title", good}, {"subTitle", badEntry}});
    EXPECT_EQ(season->Title(), "鬼火");
    // The season has already loaded: a bad reference goes unnoticed until the getter resolves it.
    // The unset description below throws too, whereas the skin's unset description answers the
    // marker.
    EXPECT_THROW(season->SubTitle(), Platform::Localization::LocalizationException);
    EXPECT_THROW(season->Description(), Platform::Localization::LocalizationException);

    // Each level resolves its own description, so the broken second level neither stops the skill
    // from loading nor affects the first.
    const auto skill = Load<SkillMasterDataRepository>(
        "skill", {{"$type", "SkillMasterData"},
                  {"id", "s"},
                  {"skillLevels", {{{"description", {{"table", "Master"}, {"entry", "Level1"}}}}, {{"description", badEntry}}}}});
    EXPECT_EQ(skill->SkillLevels().at(0).Description(), "素早く移動する");
    EXPECT_THROW(skill->SkillLevels().at(1).Description(), Platform::Localization::LocalizationException);

    const auto item = Load<PortableItemMasterDataRepository>(
        "charm", {{"$type", "PortableSupportItemMasterData"}, {"id", "p"}, {"description", {{"table", "Master"}, {"entry", "Item"}}}});
    EXPECT_EQ(item->Description(), "煙で身を隠す");
}

TEST_F(RecordTest, ItemLookupsAnswerTheConcreteKinds) {
    // The address is kept because the gun is used twice: as an entry of the item index and as the
    // weapon parameter of the portable weapon "pgun".
    const auto gun = Asset("gun", {{"$type", "WeaponMasterData"},
                                   {"id", "gun"},
                                   {"displayName", "呪符銃"},
                                   {"itemIconAsset", "Assets/Orvik/Items/GunIcon"},
                                   {"isGun", true}});
    // One index mixes four kinds. The "$type" of each asset decides which class is built, and the
    // casts below check that choice.
    Index("InGameItemMasterDataRepositoryIndex",
          {{"gun", gun},
           {"kit", Asset("kit", {{"$type", "MedicalKitMasterData"}, {"id", "kit"}})},
           {"elixir", Asset("elixir", {{"$type", "ImmediateRecoveryMasterData"}, {"id", "elixir"}, {"lifeTime", 30}})},
           {"treasure", Asset("treasure", {{"$type", "TreasureMasterData"}, {"id", "treasure"}})}});
    // "pgun" has no name or icon of its own, so the values expected below can come only from the
    // gun. "bare" leaves the weapon parameter out.
    Index("PortableItemMasterDataRepositoryIndex",
          {{"pgun", Asset("pgun", {{"$type", "PortableWeaponMasterData"},
                                   {"id", "pgun"},
                                   {"playerRole", "Survivor"},
                                   {"weaponParameter", gun},
                                   {"weaponUseCount", 3}})},
           {"bare", Asset("bare", {{"$type", "PortableWeaponMasterData"}, {"id", "bare"}})}});
    InGameItemMasterDataRepository items;
    PortableItemMasterDataRepository portables;

    EXPECT_TRUE(std::dynamic_pointer_cast<const WeaponMasterData>(Await(items.Get("gun")))->IsGun());
    EXPECT_NE(std::dynamic_pointer_cast<const MedicalKitMasterData>(Await(items.Get("kit"))), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<const ImmediateRecoveryMasterData>(Await(items.Get("elixir")))->LifeTime(), 30);
    EXPECT_NE(std::dynamic_pointer_cast<const TreasureMasterData>(Await(items.Get("treasure"))), nullptr);

    // A portable weapon answers its name and in-battle icon from its weapon parameter.
    const auto weapon = std::dynamic_pointer_cast<const PortableWeaponMasterData>(Await(portables.Get("pgun")));
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->DisplayName(), "呪符銃");
    EXPECT_EQ(weapon->InGameIcon().GetRuntimeKey().Text(), "Assets/Orvik/Items/GunIcon");
    EXPECT_EQ(weapon->WeaponUseCount(), 3);
    EXPECT_EQ(weapon->PlayerRole(), PlayerRole::Survivor);
    // Without a weapon parameter the name is empty and the icon key invalid; neither getter fails
    // on the missing weapon.
    const auto bare = Await(portables.Get("bare"));
    EXPECT_EQ(bare->DisplayName(), "");
    EXPECT_FALSE(std::dynamic_pointer_cast<const PortableWeaponMasterData>(bare)->InGameIcon().RuntimeKeyIsValid());
}

TEST_F(RecordTest, SkillLevelsAndStairs) {
    const auto dash = Asset("dash", {{"$type", "SkillEffectMasterData"}, {"id", "dash"}, {"coolTime", 12.5}});
    const auto target = Asset("target", {{"$type", "SkillMasterData"}, {"id", "target"}});
    const auto boost = Asset("boost", {{"$type", "SkillOverrideEffectMasterData"},
                                       {"id", "boost"},
                                       {"targetSkill", target},
                                       {"enableOverrideCoolTime", true},
                                       {"coolTime", 8}});
    // The three levels differ on purpose: one effect, the same effect twice plus an override, and
    // no effects at all.
    const auto skill = Load<SkillMasterDataRepository>(
        "skill", {{"$type", "SkillMasterData"},
                  {"id", "skill"},
                  {"skillType", "EnhanceSkill"},
                  {"sharingRange", {{"playerRole", "Survivor"}}},
                  {"skillLevels",
                   {{{"skillEffects", {dash}}, {"levelUpCost", 0}},
                    {{"skillEffects", {dash, dash}}, {"levelUpCost", 200}, {"overrideEffect", boost}},
                    {{"levelUpCost", 400}}}}});
    ASSERT_EQ(skill->SkillLevels().size(), 3u);  // maximum level 3
    EXPECT_EQ(skill->SkillLevels()[1].LevelUpCost(), 200);
    EXPECT_EQ(skill->SkillLevels()[0].SkillOverrideEffect(), nullptr);
    // Level numbers start at 1 and the list at 0, so level 2 is element 1. Its repeated effect is
    // kept, giving two entries.
    const auto level2 = skill->SkillLevels()[1];
    EXPECT_EQ(level2.SkillEffects().size(), 2u);
    EXPECT_EQ(level2.SkillEffects()[0]->CoolTime(), 12.5f);
    EXPECT_EQ(level2.SkillOverrideEffect()->TargetSkill()->Id(), "target");
    EXPECT_EQ(level2.SkillOverrideEffect()->CoolTime(), 8.0f);
    EXPECT_TRUE(skill->SkillLevels()[2].SkillEffects().empty());
    EXPECT_EQ(skill->SharingRange().PlayerRole(), PlayerRole::Survivor);
    EXPECT_EQ(skill->SharingRange().LevelLimit(), 1);  // absent members keep their defaults

    // The second step names "skill.asset" by its literal address, which exists because Load above
    // wrote the skill under that name. Candidates are found by address, so they need no entry in
    // the character index.
    const auto stairs = Asset("stairs", {{"$type", "SkillStairsMasterData"},
                                         {"id", "stairs"},
                                         {"steps", {{{"candidates", {target}}}, {{"candidates", {target, "MasterData/Test/skill.asset"}}}}}});
    const auto character = Load<CharacterMasterDataRepository>(
        "c", {{"$type", "CharacterMasterData"}, {"id", "c"}, {"skillStairs", stairs}});
    const auto& steps = character->SkillStairs()->Steps();
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[1].Candidates()[1]->Id(), "skill");
}

}  // namespace
