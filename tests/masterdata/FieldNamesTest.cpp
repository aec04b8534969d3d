/*
 * Checks that the member names in stored master data are the ones the readers ask for, by writing
 * records, indexing them and loading them through the repositories. Records refer to one another
 * by address, and an index gives a repository its entry points, so asking for one skin brings in
 * its character and what hangs from it. A record and its index must be in place before the
 * repository that needs them is used. The closing checks walk the loaded graph and compare single
 * values with what was written.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/masterdata/BattlePassMasterDataRepository.h"
#include "src/masterdata/CharacterMasterData.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/masterdata/EffectVolumeMasterDataRepository.h"
#include "src/masterdata/FeedMessageMasterDataRepository.h"
#include "src/masterdata/InGameItemMasterDataRepository.h"
#include "src/masterdata/ImmortalKillerMasterData.h"
#include "src/masterdata/MobMasterData.h"
#include "src/masterdata/PortableItemMasterDataRepository.h"
#include "src/masterdata/PortableSupportItemMasterData.h"
#include "src/masterdata/ProfileFrameMasterDataRepository.h"
#include "src/masterdata/ProfileIconMasterDataRepository.h"
#include "src/masterdata/ProfileTitleMasterDataRepository.h"
#include "src/masterdata/RepairMemoriesMasterDataRepository.h"
#include "src/masterdata/SeasonMasterDataRepository.h"
#include "src/masterdata/SkillEffectMasterData.h"
#include "src/masterdata/SkillMasterData.h"
#include "src/masterdata/SkillOverrideEffectMasterData.h"
#include "src/masterdata/SkillStairsMasterData.h"
#include "src/masterdata/StageMasterDataRepository.h"
#include "src/masterdata/StageSetMasterDataRepository.h"
#include "src/masterdata/WeaponMasterData.h"
#include "src/settings/SoundMasterData.h"
#include "tests/masterdata/MasterDataFixture.h"

namespace {

using namespace Orvik::MasterData;
using Orvik::Testing::MasterDataFixture;

// Adds nothing of its own; Record, Index and Await are inherited.
class FieldNamesTest : public MasterDataFixture {};

// One asset of every kind with every member its kind stores, all reachable from one character, so
// that a member the reader spells otherwise fails the load.
TEST_F(FieldNamesTest, EveryStoredMemberOfEveryKindIsRead) {
    // Shared by the members stored as a table and an entry. Some kinds store displayName as a
    // plain string instead, so the records below follow each kind's own form and the two are not
    // interchangeable.
    const json text = {{"table", "T"}, {"entry", "E"}};
    const std::string asset = "Assets/Orvik/Test/Asset";
    // Turns a short name into the address other records use for it: "skin" gives
    // MasterData/Test/skin.asset. Record must file a record of that name under the same address,
    // or the references would lead nowhere.
    auto address = [](const std::string& name) { return "MasterData/Test/" + name + ".asset"; };
    // References are plain strings, so the order of entries is free and a record may name one
    // further down. The records even form a loop: skill names override as its overrideEffect, and
    // override names skill as its targetSkill. In the nested braces a list of pairs starting with
    // a string becomes a JSON object and other lists become arrays, so uniqueSkills holds an array
    // of one address; the empty one is written json::array() to make its type plain. A new member
    // of a kind belongs in its record here.
    const std::vector<std::pair<std::string, json>> assets = {
        {"character",
         {{"$type", "CharacterMasterData"}, {"id", "character"}, {"role", "Survivor"}, {"type", "Medic"},
          {"displayName", text}, {"title", text}, {"maxHp", 12}, {"age", 17}, {"attackDamageScale", 1.5},
          {"difficulty", 2}, {"attack", 3}, {"move", 4}, {"search", 5}, {"unlock", 2}, {"recovery", 3},
          {"defaultWeapon", address("weapon")}, {"characterSpriteAsset", asset}, {"iconSpriteAsset", asset},
          {"rollIconSpriteAsset", asset}, {"bodyTemplateAsset", asset}, {"brainTemplateAsset", asset},
          {"virtualPadLayoutTemplateAsset", asset}, {"virtualPadLayoutOnMimicTemplateAsset", asset},
          {"dyingVirtualPadLayoutTemplateAsset", asset}, {"defaultCameraTemplateAsset", asset},
          {"uniqueSkills", {address("skill")}}, {"dyingSkill", address("skill")}, {"skillStairs", address("stairs")},
          {"immortalKillerMasterData", address("immortal")}, {"voicePlayerTemplateAsset", asset},
          {"possessedDamageRatio", 0.8}, {"immortalPowerUpRatio", 1.2}, {"possessedMessage", "憑依された"},
          {"kengenIconSpriteAsset", {{"guid", asset}, {"subObjectName", "Kengen"}}},
          {"divineMasterData", address("mob")}, {"listOrder", 7}}},
        {"skin",
         {{"$type", "CharacterSkinMasterData"}, {"id", "skin"}, {"characterMasterData", address("character")},
          {"displayName", text}, {"description", text}, {"isDefault", true}, {"rarity", "SS"},
          {"bodyTemplateAsset", asset}, {"immortalKillerBodyTemplateAsset", asset}, {"iconSpriteAsset", asset},
          {"backgroundType", "Scared"}, {"seriesId", "matsuri"}}},
        {"immortal",
         {{"$type", "ImmortalKillerMasterData"}, {"id", "immortal"}, {"maxHp", 30}, {"stunTime", 4.5},
          {"bodyTemplateAsset", asset}, {"brainTemplateAsset", asset}, {"virtualPadLayoutTemplateAsset", asset},
          {"defaultCameraTemplateAsset", asset}, {"defaultWeapon", address("weapon")},
          {"uniqueSkills", {address("skill")}}, {"voicePlayerTemplateAsset", asset}, {"possessedDamageRatio", 0.9},
          {"kengenIconSpriteAsset", asset}}},
        {"mob",
         {{"$type", "MobMasterData"}, {"id", "mob"}, {"maxHp", 5}, {"bodyTemplateAsset", asset},
          {"brainTemplateAsset", asset}, {"virtualPadLayoutTemplateAsset", asset}, {"defaultCameraTemplateAsset", asset},
          {"defaultWeapon", address("weapon")}, {"despawnOnReleasePossession", true}, {"uniqueSkills", json::array()},
          {"voicePlayerTemplateAsset", asset}, {"maxPossessionTime", 45}, {"maxPossessionTimeInfinite", true},
          {"isDivineBeast", true}, {"possessedDamageRatio", 0.25}}},
        {"skill",
         {{"$type", "SkillMasterData"}, {"id", "skill"}, {"displayName", "鬼火の舞"}, {"skillType", "UniqueActiveSkill"},
          {"skillLevels",
           {{{"skillEffects", {address("effect")}}, {"overrideEffect", address("override")}, {"levelUpCost", 100},
             {"description", text}}}},
          {"buttonIcon", asset}, {"sharingRange", {{"playerRole", "Survivor"}, {"levelLimit", 2}}}}},
        {"effect",
         {{"$type", "SkillEffectMasterData"}, {"id", "effect"}, {"skillTriggerTemplateAsset", asset},
          {"conditionTemplateAssets", {asset, asset}}, {"skillLifeCycleTemplateAsset", asset},
          {"skillEffectTemplateAsset", asset}, {"skillRangeTemplateAsset", asset},
          {"visualEffectOnOwnerTemplate", asset}, {"visualEffectOnCharacterTemplate", asset},
          {"effectOnOwnerWatcher", "Ally"}, {"passiveSkillAvailableType", "Alive"},
          {"activeSkillMotionType", "AttackSkill"}, {"hideWeaponOnActiveSkillMotion", true},
          {"soundEffectMasterData", address("sound")}, {"usageCountLimited", true}, {"usageCount", 2},
          {"coolTime", 20}, {"globalCoolTime", true}, {"activationMessage", "鬼火が舞う"},
          {"isShowMessageInStatus", true}, {"doNotPlaySoundOnReTrigger", true}}},
        {"override",
         {{"$type", "SkillOverrideEffectMasterData"}, {"id", "override"}, {"targetSkill", address("skill")},
          {"enableOverrideLifeCycle", true}, {"skillLifeCycleTemplateAsset", asset}, {"enableOverrideEffect", true},
          {"skillEffectTemplateAsset", asset}, {"enableOverrideRange", true}, {"skillRangeTemplateAsset", asset},
          {"enableOverrideUsageCount", true}, {"usageCount", 3}, {"enableOverrideCoolTime", true}, {"coolTime", 10}}},
        {"stairs", {{"$type", "SkillStairsMasterData"}, {"id", "stairs"}, {"steps", {{{"candidates", {address("skill")}}}}}}},
        {"sound",
         {{"$type", "SoundMasterData"}, {"id", "sound"}, {"acbAssetReference", "Sound/Skill"}, {"cueId", 4},
          {"cueName", "SE_Onibi"}}},
        {"weapon",
         {{"$type", "WeaponMasterData"}, {"id", "weapon"}, {"displayName", "鉈"}, {"itemModelTemplateAsset", asset},
          {"itemIconAsset", asset}, {"weaponTemplateAsset", asset}, {"scopeUITemplateAsset", asset},
          {"mainButtonIconAsset", asset}, {"damage", 2}, {"damageToBreakable", 5}, {"isGun", true},
          {"canAutoFire", true}}},
    };
    // The returned addresses are not needed, since these records are reached through address().
    for (const auto& [name, fields] : assets) Record(name, fields);
    // The kinds no character reaches, each in an index of its own.
    auto list = [&](const std::string& kind, const std::string& name, const json& fields) {
        // Files the record and makes an index with this one entry, keyed by the record's own id:
        // for the kit that is "kit" leading to MasterData/Test/kit.asset. A record without an id
        // would throw here. One kind takes one call, since the index is written whole with a
        // single entry.
        Index(kind, {{fields.at("id"), Record(name, fields)}});
    };
    // The index belongs to in-game items in general, while $type names the concrete kind to be
    // read.
    list("InGameItemMasterDataRepositoryIndex", "kit",
         {{"$type", "MedicalKitMasterData"}, {"id", "kit"}, {"displayName", "救急箱"}, {"itemModelTemplateAsset", asset},
          {"itemIconAsset", asset}, {"medicalTemplateAsset", asset}, {"mainButtonIconAsset", asset},
          {"recoveryAmount", 40}, {"selfRecoveryScale", 0.25}});
    // The rule is recorded while the stage's fields are being built, and the address Record
    // returns becomes the reference. The rule has no id and no index, so it is reached through the
    // stage alone.
    list("StageMasterDataRepositoryIndex", "stage",
         {{"$type", "StageMasterData"}, {"id", "stage"}, {"stageSceneAssetReferences", {asset}},
          {"stageRuleMasterData", Record("rule", {{"$type", "StageRuleMasterData"}, {"minimumTowerCountToUnlock", 3},
                                                  {"timeLimitTimeInSeconds", 300}, {"timeUpDamage", 2},
                                                  {"timeUpDamageInterval", 5}, {"survivorMissionText", text},
                                                  {"killerMissionText", text}})},
          {"displayName", "廃村"}});
    // Refers to the stage recorded just above by its address, so loading the set reads that stage
    // as well.
    list("StageSetMasterDataRepositoryIndex", "set",
         {{"$type", "StageSetMasterData"}, {"id", "set"}, {"stages", {address("stage")}}, {"displayName", "通常"}});
    // Two kinds share this index, so it is written directly instead of through list, which makes
    // one entry. The portable weapon stores no displayName; it points at the weapon record, whose
    // name is checked further down.
    Index("PortableItemMasterDataRepositoryIndex",
          {{"pweapon", Record("pweapon", {{"$type", "PortableWeaponMasterData"}, {"id", "pweapon"},
                                          {"playerRole", "Survivor"}, {"description", text}, {"itemIconAsset", asset},
                                          {"weaponParameter", address("weapon")}, {"weaponUseCount", 3}})},
           {"support", Record("support", {{"$type", "PortableSupportItemMasterData"}, {"id", "support"},
                                          {"playerRole", "Killer"}, {"description", text}, {"itemIconAsset", asset},
                                          {"skillEffects", {address("effect")}}, {"displayName", "幸運の鈴"}})}});
    list("ProfileIconMasterDataRepositoryIndex", "icon",
         {{"$type", "ProfileIconMasterData"}, {"id", "icon"}, {"iconAssetReference", asset}, {"displayName", text},
          {"description", text}});
    list("ProfileFrameMasterDataRepositoryIndex", "frame",
         {{"$type", "ProfileFrameMasterData"}, {"id", "frame"}, {"frameBgReference", asset}, {"frameFgReference", asset},
          {"displayName", text}, {"description", text}});
    // Here title is a text of the record itself, next to the asset reference titleAssetReference;
    // the two names must not be mixed up.
    list("ProfileTitleMasterDataRepositoryIndex", "title",
         {{"$type", "ProfileTitleMasterData"}, {"id", "title"}, {"titleAssetReference", asset}, {"title", text},
          {"description", text}, {"rarity", "UR"}, {"titleType", "Memorial"}});
    // Name and id are the same, so the index key and the last part of the address agree.
    list("SeasonMasterDataRepositoryIndex", "Season01",
         {{"$type", "SeasonMasterData"}, {"id", "Season01"}, {"title", text}, {"subTitle", text},
          {"description", text}, {"logoSprite", text}});
    list("BattlePassMasterDataRepositoryIndex", "BattlePass01",
         {{"$type", "BattlePassMasterData"}, {"id", "BattlePass01"}, {"title", text}, {"description", text},
          {"logoSprite", text}});
    list("FeedMessageMasterDataRepositoryIndex", "feed",
         {{"$type", "FeedMessageMasterData"}, {"id", "feed"}, {"feedMessageType", "HelpUnlock"},
          {"feedMessageTemplateAsset", asset}, {"description", "解除を手伝った"}});
    // Points at the character, so loading this scenario also reaches the large group of records
    // above.
    list("RepairMemoriesMasterDataRepositoryIndex", "scenario",
         {{"$type", "RepairMemoriesMasterData"}, {"id", "scenario"}, {"scenarioNo", 2}, {"scenarioName", "祭りの夜"},
          {"requiredLevel", 4}, {"rewardItemId", "gold_pack_1000"}, {"character", address("character")},
          {"scenarioDataReference", asset}});
    list("EffectVolumeMasterDataRepositoryIndex", "volume",
         {{"$type", "EffectVolumeMasterData"}, {"id", "volume"}, {"effectVolumeAsset", asset}, {"effectAsset", asset},
          {"lifetime", 6.5}});
    // The skin was recorded with the first group, so it needs just the index entry, built from its
    // address.
    Index("CharacterSkinMasterDataRepositoryIndex", {{"skin", address("skin")}});

    // A lambda cannot be called with a plain template argument list, so the repository type
    // travels in an empty std::type_identity value and is deduced from it.
    auto load = [&]<class Repository>(std::type_identity<Repository>) {
        // A new repository for each kind, so that no loaded state is carried over from an earlier
        // call.
        Repository repository;
        // One entry was indexed for each kind passed here, hence 1. The index path in the message
        // tells which repository failed, as the line number is the same for all.
        EXPECT_EQ(Await(repository.GetAll()).size(), 1u) << Repository::IndexPath;
    };
    load(std::type_identity<InGameItemMasterDataRepository>{});
    load(std::type_identity<StageMasterDataRepository>{});
    load(std::type_identity<StageSetMasterDataRepository>{});
    load(std::type_identity<ProfileIconMasterDataRepository>{});
    load(std::type_identity<ProfileFrameMasterDataRepository>{});
    load(std::type_identity<ProfileTitleMasterDataRepository>{});
    load(std::type_identity<SeasonMasterDataRepository>{});
    load(std::type_identity<BattlePassMasterDataRepository>{});
    load(std::type_identity<FeedMessageMasterDataRepository>{});
    load(std::type_identity<RepairMemoriesMasterDataRepository>{});
    load(std::type_identity<EffectVolumeMasterDataRepository>{});
    // This index holds two entries, so the check for one in load does not fit; each is fetched by
    // id and checked by name.
    PortableItemMasterDataRepository portables;
    EXPECT_EQ(Await(portables.Get("support"))->DisplayName(), "幸運の鈴");
    // The name comes from the weapon record behind weaponParameter, which shows that the reference
    // was followed.
    EXPECT_EQ(Await(portables.Get("pweapon"))->DisplayName(), "鉈");
    CharacterSkinMasterDataRepository skins;
    // The skin is the way into the first group: it names the character, which names the weapon,
    // the skills, the stairs, the immortal form and the mob.
    const auto skin = Await(skins.Get("skin"));
    EXPECT_EQ(skin->SeriesId(), "matsuri");

    // A few values from each part of the graph.
    const auto character = skin->CharacterMasterData();
    // Enumerations are stored by name: the text "Medic" has to come back as the enumerator.
    EXPECT_EQ(character->Type(), SurvivorType::Medic);
    EXPECT_EQ(character->ListOrder(), 7);
    // This icon was stored as an object with guid and subObjectName, not as a plain string, and
    // its key joins both parts: Assets/Orvik/Test/Asset[Kengen].
    EXPECT_EQ(character->KengenIconSpriteAsset().GetRuntimeKey().Text(), asset + "[Kengen]");
    // 4.5 has an exact binary form, so comparing for equality is sound; a value such as 0.8 would
    // differ between float and double.
    EXPECT_EQ(character->ImmortalKillerMasterData()->StunTime(), 4.5f);
    // The mob stores both a limit of 45 and this flag, so the flag must be read from its own
    // member and not inferred from the time.
    EXPECT_TRUE(character->DivineMasterData()->MaxPossessionTimeInfinite());
    // Goes from the character through its dying skill to the first effect of the first level. at()
    // throws on an empty list, so a level or effect that was not read fails the test instead of
    // reading past the end.
    const auto effect = character->DyingSkill()->SkillLevels().at(0).SkillEffects().at(0);
    EXPECT_EQ(effect->ActiveSkillMotionType(), ActiveSkillMotionType::AttackSkill);
    // The stored member is called conditionTemplateAssets, shorter than the accessor. Both entries
    // hold the same asset, and the count of 2 shows that duplicates are kept.
    EXPECT_EQ(effect->SkillTriggerConditionTemplateAssets().size(), 2u);
    EXPECT_EQ(effect->SoundEffectMasterData()->CueName(), "SE_Onibi");
    EXPECT_TRUE(character->DefaultWeapon()->CanAutoFire());
    // Both sides were stored as the address of the one skill record. The comparison is of the
    // references, not of their fields, so two separately loaded copies with equal contents would
    // not pass.
    EXPECT_EQ(character->SkillStairs()->Steps().at(0).Candidates().at(0), character->DyingSkill());
}

}  // namespace
