/*
 * Runs the initialization flows for killers, survivors, mobs, immortal killers and mimics against
 * a small set of master data and checks the parameter that each flow builds. A flow looks up the
 * records behind the ids it gets, fills a CharacterInitializationParameter and passes it to its
 * target. In most tests that target is a recorder which keeps a copy, so the assertions read the
 * copy instead of a built character. A flow has to be driven by Run before its result is read,
 * because its lookups finish only as the clock moves. Records that can supply the same field carry
 * different values, so an assertion also shows which record was used.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/GameObject.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterInitializationParameter.h"
#include "src/battle/character/CharacterInitializer.h"
#include "src/masterdata/ImmortalKillerMasterData.h"
#include "src/masterdata/MobMasterData.h"
#include "src/masterdata/MobMasterDataRepository.h"
#include "src/masterdata/PortableSupportItemMasterData.h"
#include "src/masterdata/WeaponMasterData.h"
#include "src/settings/GameSetting.h"
#include "tests/masterdata/MasterDataFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterInitializationParameter;
using Battle::CharacterInitializer;
using Battle::InGameCharacterRole;
using Network::NetworkSkill;
using Platform::Assets::AssetReference;

// Used for the character record and also for its immortal record, which sit in two different
// repositories, so the same id leads to different data depending on the flow.
constexpr const char* kInitializerKiller = "11111111-0000-0000-0000-000000000001";
constexpr const char* kInitializerSurvivor = "11111111-0000-0000-0000-000000000002";
constexpr const char* kInitializerSkin = "22222222-0000-0000-0000-000000000001";
// Has the form of the other ids but no entry in the skin index, so the lookup is what fails.
constexpr const char* kInitializerUnknownSkin = "22222222-0000-0000-0000-0000000000ff";
constexpr const char* kInitializerSkillA = "33333333-0000-0000-0000-00000000000a";
constexpr const char* kInitializerSkillB = "33333333-0000-0000-0000-00000000000b";
constexpr const char* kInitializerUnique = "33333333-0000-0000-0000-00000000000c";
constexpr const char* kInitializerDyingSkill = "33333333-0000-0000-0000-00000000000d";
constexpr const char* kInitializerSupport = "44444444-0000-0000-0000-000000000001";
// Id of the portable item, not of the weapon record it points to. The mimic test relies on the two
// being different.
constexpr const char* kInitializerPortableWeapon = "44444444-0000-0000-0000-000000000002";
// Doubles as a character id, because the mob flow derives one from the id of its record.
constexpr const char* kInitializerMob = "55555555-0000-0000-0000-000000000001";

// Master data of a killer with an immortal form and a skin, a plain survivor, skills, support and
// weapon portable items, and a mob; the initialised parameter is recorded instead of applied.
class CharacterInitializerTest : public MasterDataFixture {
protected:
    // Records are made from the bottom up, since what Record returns goes into the fields of the
    // records that refer to it: weapon and skills first, then the immortal form, then the killer
    // that names it, then the skin that names the killer.
    void SetUp() override {
        MasterDataFixture::SetUp();
        // One weapon serves as default weapon of the killer, the immortal form and the mob, and as
        // the target of the portable weapon. It is put in no index, so it is reached through those
        // references only.
        const auto weapon = Record("Weapon", {{"$type", "WeaponMasterData"}, {"id", "66666666-0000-0000-0000-000000000001"}});
        auto skill = [&](const std::string& name, const char* id) {
            return Record(name, {{"$type", "SkillMasterData"}, {"id", id}});
        };
        const auto skillA = skill("SkillA", kInitializerSkillA);
        const auto skillB = skill("SkillB", kInitializerSkillB);
        const auto unique = skill("Unique", kInitializerUnique);
        const auto dying = skill("Dying", kInitializerDyingSkill);
        // The index ties ids to records, and a lookup by id goes through it. An id without an
        // entry here, such as "no-such-skill", makes the flow fail.
        Index("SkillMasterDataRepositoryIndex", {{kInitializerSkillA, skillA},
                                                 {kInitializerSkillB, skillB},
                                                 {kInitializerUnique, unique},
                                                 {kInitializerDyingSkill, dying}});
        const auto support =
            Record("Support", {{"$type", "PortableSupportItemMasterData"}, {"id", kInitializerSupport}});
        const auto portableWeapon =
            Record("PortableWeapon", {{"$type", "PortableWeaponMasterData"},
                                      {"id", kInitializerPortableWeapon},
                                      {"weaponParameter", weapon}});
        // Support items and portable weapons share one index, so finding an item by its id does
        // not yet tell which kind it is. The killer test checks that the flow sorts them.
        Index("PortableItemMasterDataRepositoryIndex",
              {{kInitializerSupport, support}, {kInitializerPortableWeapon, portableWeapon}});
        // Where this record and the killer's fill the same field the values differ, for instance
        // 300 against 120 hit points, so taking one from the wrong record shows up.
        const auto immortal = Record("Immortal", {{"$type", "ImmortalKillerMasterData"},
                                                  {"id", kInitializerKiller},
                                                  {"maxHp", 300},
                                                  {"stunTime", 4.5},
                                                  {"bodyTemplateAsset", "ImmortalBody"},
                                                  {"brainTemplateAsset", "ImmortalBrain"},
                                                  {"virtualPadLayoutTemplateAsset", "ImmortalPad"},
                                                  {"defaultCameraTemplateAsset", "ImmortalCamera"},
                                                  {"defaultWeapon", weapon},
                                                  {"uniqueSkills", {unique}},
                                                  {"voicePlayerTemplateAsset", "ImmortalVoice"},
                                                  {"possessedDamageRatio", 0.25},
                                                  {"kengenIconSpriteAsset", "ImmortalKengen"}});
        Index("ImmortalKillerMasterDataRepositoryIndex", {{kInitializerKiller, immortal}});
        // Fills fields that not every flow uses. The possessed damage ratio of 0.75, for example,
        // appears in the mimic's parameter but has to stay empty in the killer's.
        const auto killer = Record("Killer", {{"$type", "CharacterMasterData"},
                                              {"id", kInitializerKiller},
                                              {"role", "Killer"},
                                              {"maxHp", 120},
                                              {"attackDamageScale", 1.5},
                                              {"defaultWeapon", weapon},
                                              {"iconSpriteAsset", "KillerIcon"},
                                              {"rollIconSpriteAsset", "KillerRoll"},
                                              {"bodyTemplateAsset", "KillerBody"},
                                              {"brainTemplateAsset", "KillerBrain"},
                                              {"virtualPadLayoutTemplateAsset", "KillerPad"},
                                              {"virtualPadLayoutOnMimicTemplateAsset", "KillerMimicPad"},
                                              {"dyingVirtualPadLayoutTemplateAsset", "KillerDyingPad"},
                                              {"defaultCameraTemplateAsset", "KillerCamera"},
                                              {"uniqueSkills", {unique}},
                                              {"dyingSkill", dying},
                                              {"immortalKillerMasterData", immortal},
                                              {"voicePlayerTemplateAsset", "KillerVoice"},
                                              {"possessedDamageRatio", 0.75},
                                              {"immortalPowerUpRatio", 2.0},
                                              {"possessedMessage", "poem"},
                                              {"kengenIconSpriteAsset", "KillerKengen"}});
        // Names no weapon, skills, icons or immortal form, so it shows what a flow does with a
        // record that leaves these out.
        const auto survivor = Record("Survivor", {{"$type", "CharacterMasterData"},
                                                  {"id", kInitializerSurvivor},
                                                  {"role", "Survivor"},
                                                  {"maxHp", 10},
                                                  {"bodyTemplateAsset", "SurvivorBody"},
                                                  {"brainTemplateAsset", "SurvivorBrain"}});
        Index("CharacterMasterDataRepositoryIndex", {{kInitializerKiller, killer}, {kInitializerSurvivor, survivor}});
        // Carries two bodies: one replaces the body of the killer and of its mimic, the other the
        // body of the immortal form.
        const auto skin = Record("Skin", {{"$type", "CharacterSkinMasterData"},
                                          {"id", kInitializerSkin},
                                          {"characterMasterData", killer},
                                          {"bodyTemplateAsset", "SkinBody"},
                                          {"immortalKillerBodyTemplateAsset", "SkinImmortalBody"}});
        Index("CharacterSkinMasterDataRepositoryIndex", {{kInitializerSkin, skin}});
        const auto mob = Record("Mob", {{"$type", "MobMasterData"},
                                        {"id", kInitializerMob},
                                        {"maxHp", 40},
                                        {"bodyTemplateAsset", "MobBody"},
                                        {"brainTemplateAsset", "MobBrain"},
                                        {"virtualPadLayoutTemplateAsset", "MobPad"},
                                        {"defaultCameraTemplateAsset", "MobCamera"},
                                        {"defaultWeapon", weapon},
                                        {"despawnOnReleasePossession", true},
                                        {"uniqueSkills", {unique}},
                                        {"voicePlayerTemplateAsset", "MobVoice"},
                                        {"maxPossessionTime", 12.0},
                                        {"isDivineBeast", true},
                                        {"possessedDamageRatio", 0.4}});
        Index("MobMasterDataRepositoryIndex", {{kInitializerMob, mob}});
    }
    void TearDown() override {
        // The settings are one shared instance that some tests replace, so it is cleared after
        // every test to keep it from reaching the next one.
        GameSetting::SetInstance(nullptr);
        MasterDataFixture::TearDown();
    }

    // Records the parameter; fails the initialisation with `failure` when set.
    CharacterInitializer::InitializeTarget Recorder() {
        // Captures the fixture and reads `failure` when the flow calls it, not when the recorder
        // is made.
        return [this](const CharacterInitializationParameter& parameter) {
            // Counted before the failure is looked at, so a count of 1 together with a failed flow
            // means the target itself failed, and 0 means the flow never got that far.
            ++initializations;
            // Keeps a copy, because the reference is only certain to be valid during the call.
            recorded = parameter;
            // The failure comes back inside the task instead of being thrown here, so the flow
            // learns of it by awaiting the target.
            if (failure) return Platform::Async::Task<>::FromException(std::make_exception_ptr(std::runtime_error(*failure)));
            return Platform::Async::CompletedTask();
        };
    }

    // Leaving out the skin gives the Empty id, with which the flow looks up no skin at all.
    static CharacterWithSkin With(const char* character, const char* skin = nullptr) {
        return CharacterWithSkin(CharacterId(character), skin ? CharacterSkinId(skin) : CharacterSkinId::Empty);
    }
    // Turns skills into text such as "<id>@3", so one comparison covers ids, levels and order. An
    // unset optional and an empty list both give an empty result, so tests that need the
    // difference check the optional itself.
    static std::vector<std::string> IdsOf(const std::optional<std::vector<SkillModel>>& skills) {
        std::vector<std::string> ids;
        if (skills)
            for (const auto& skill : *skills) ids.push_back(skill.Id() + "@" + std::to_string(skill.Level()));
        return ids;
    }
    // Uses a new repository for each call, so a test that has rewritten the mob's record and index
    // before calling gets the new data.
    std::shared_ptr<const MasterData::MobMasterData> Mob() {
        MasterData::MobMasterDataRepository repository;
        return MasterDataFixture::Await(repository.Get(kInitializerMob));
    }
    // Completes the flow on the manual clock and answers its failure.
    std::exception_ptr Run(const Platform::Async::Task<>& flow) {
        // The limit keeps a flow that never completes from hanging the test. It is an EXPECT
        // because ASSERT needs a function that returns void. A null result means that the flow
        // succeeded.
        EXPECT_TRUE(RunUntil([&] { return flow.IsCompleted(); }, 120)) << "the flow did not finish";
        return flow.Exception();
    }

    // Empty until the target has been called, which is why tests assert on it before reading
    // through it.
    std::optional<CharacterInitializationParameter> recorded;
    int initializations = 0;
    std::optional<std::string> failure;
};

TEST_F(CharacterInitializerTest, AKillerTakesItsRecordSkinSkillsAndSupportItems) {
    // Skill B is passed twice, learned at level 1 and equipped at level 2, to show that the lists
    // are kept apart. The portable weapon comes before the support item, so dropping it must not
    // end the search.
    const auto flow = CharacterInitializer::InitializeKillerOrSurvivor(
        Recorder(), With(kInitializerKiller, kInitializerSkin),
        {NetworkSkill{kInitializerSkillA, 3}, NetworkSkill{kInitializerSkillB, 1}}, {NetworkSkill{kInitializerSkillB, 2}},
        {kInitializerPortableWeapon, kInitializerSupport});
    ASSERT_EQ(Run(flow), nullptr);
    ASSERT_TRUE(recorded);
    const auto& p = *recorded;
    EXPECT_EQ(p.CharacterWithSkin, With(kInitializerKiller, kInitializerSkin));
    EXPECT_EQ(p.Role, InGameCharacterRole::Killer);
    EXPECT_EQ(p.MaxHp, 120);
    EXPECT_EQ(p.AttackDamageScale, 1.5f);
    EXPECT_EQ(p.ImmortalPowerUpRatio, 2.0f);
    EXPECT_EQ(p.PossessedMessage, "poem");
    ASSERT_NE(p.DefaultWeapon, nullptr);
    EXPECT_EQ(p.DefaultWeapon->Id(), "66666666-0000-0000-0000-000000000001");
    // Levels come from the network skills, and the order is the one passed in.
    EXPECT_EQ(IdsOf(p.LearnedSkills),
              (std::vector<std::string>{std::string(kInitializerSkillA) + "@3", std::string(kInitializerSkillB) + "@1"}));
    EXPECT_EQ(IdsOf(p.EquippedSkills), std::vector<std::string>{std::string(kInitializerSkillB) + "@2"});
    // The record names unique and dying skills without a level, and the flow gives them level 1.
    EXPECT_EQ(IdsOf(p.UniqueSkills), std::vector<std::string>{std::string(kInitializerUnique) + "@1"});
    ASSERT_TRUE(p.DyingSkill);
    EXPECT_EQ(p.DyingSkill->Id(), kInitializerDyingSkill);
    EXPECT_EQ(p.DyingSkill->Level(), 1);
    ASSERT_TRUE(p.SupportItems);
    ASSERT_EQ(p.SupportItems->size(), 1u) << "the portable weapon is left out";
    EXPECT_EQ(p.SupportItems->front()->Id(), kInitializerSupport);
    // The skin replaces the body only: the brain, layouts, camera and voice below still come from
    // the killer's own record.
    EXPECT_EQ(p.BodyAsset, AssetReference("SkinBody"));
    EXPECT_EQ(p.BrainAssetRuntimeKey, "KillerBrain");
    ASSERT_NE(p.ImmortalKillerMasterData, nullptr);
    EXPECT_EQ(p.ImmortalKillerMasterData->MaxHp(), 300);
    EXPECT_EQ(p.VirtualPadLayoutAsset, AssetReference("KillerPad"));
    EXPECT_EQ(p.DyingVirtualPadLayoutAsset, AssetReference("KillerDyingPad"));
    EXPECT_EQ(p.IconSpriteReference, AssetReference("KillerIcon"));
    EXPECT_EQ(p.RollIconSpriteReference, AssetReference("KillerRoll"));
    EXPECT_EQ(p.DefaultCameraTemplateAsset, AssetReference("KillerCamera"));
    EXPECT_EQ(p.VoicePlayer, AssetReference("KillerVoice"));
    EXPECT_TRUE(p.Offensive);
    // The two icons come from fields of the same name in two records: this one from the killer,
    // the next from its immortal form.
    EXPECT_EQ(p.ReitaiIconAsset, AssetReference("KillerKengen"));
    EXPECT_EQ(p.KengenIconAsset, AssetReference("ImmortalKengen"));
    // What this flow leaves empty.
    EXPECT_EQ(p.StunTime, 0.0f);
    EXPECT_FALSE(p.IsDivineBeast);
    EXPECT_FALSE(p.DespawnOnReleasePossession);
    // Unset even though the killer's record has 0.75, so a reader of the parameter cannot expect
    // the ratio after this flow.
    EXPECT_FALSE(p.PossessedDamageRatio);
}

TEST_F(CharacterInitializerTest, ASurvivorWithoutSkinUsesItsOwnBodyAndLooksUpNoSkin) {
    // Without a skin index any skin lookup would fail the flow.
    std::filesystem::remove(std::filesystem::path(root.path()) /
                            "MasterData/Repository/CharacterSkinMasterDataRepositoryIndex.asset");
    const auto flow = CharacterInitializer::InitializeKillerOrSurvivor(Recorder(), With(kInitializerSurvivor), {}, {}, {});
    ASSERT_EQ(Run(flow), nullptr);
    ASSERT_TRUE(recorded);
    const auto& p = *recorded;
    EXPECT_EQ(p.Role, InGameCharacterRole::Survivor);
    EXPECT_EQ(p.BodyAsset, AssetReference("SurvivorBody"));
    // A missing dying skill leaves the optional unset, while the lists below are set and empty.
    // Readers of the parameter meet both forms of "none" after this flow.
    EXPECT_FALSE(p.DyingSkill);
    ASSERT_TRUE(p.UniqueSkills);
    EXPECT_TRUE(p.UniqueSkills->empty());
    ASSERT_TRUE(p.LearnedSkills);
    EXPECT_TRUE(p.LearnedSkills->empty());
    ASSERT_TRUE(p.SupportItems);
    EXPECT_TRUE(p.SupportItems->empty());
    EXPECT_EQ(p.ImmortalKillerMasterData, nullptr);
    // This icon comes from the immortal record, so without one the reference has no valid key.
    EXPECT_FALSE(p.KengenIconAsset.RuntimeKeyIsValid());
}

TEST_F(CharacterInitializerTest, AFailedLookupOrInitialisationFailsTheFlow) {
    struct Case {
        const char* name;
        const char* character;
        const char* skin;
        std::vector<NetworkSkill> learned;
        std::vector<NetworkSkill> equipped;
        std::vector<std::string> items;
        bool initializeFails;
    };
    // Each row breaks one thing. In the learned skill and support item rows a valid entry comes
    // first, so a single good result must not hide the bad one behind it.
    const std::vector<Case> cases = {
        {"unknown skin", kInitializerKiller, kInitializerUnknownSkin, {}, {}, {}, false},
        {"unknown character", "11111111-0000-0000-0000-0000000000ff", nullptr, {}, {}, {}, false},
        {"unknown learned skill",
         kInitializerKiller,
         nullptr,
         {NetworkSkill{kInitializerSkillA, 1}, NetworkSkill{"no-such-skill", 1}},
         {},
         {},
         false},
        {"unknown equipped skill", kInitializerKiller, nullptr, {}, {NetworkSkill{"no-such-skill", 1}}, {}, false},
        {"unknown support item", kInitializerKiller, nullptr, {}, {}, {kInitializerSupport, "no-such-item"}, false},
        {"failing initialisation", kInitializerKiller, nullptr, {}, {}, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one fixture object, so the count and the failure are set anew; otherwise
        // one row's outcome would leak into the next.
        initializations = 0;
        failure = c.initializeFails ? std::optional<std::string>("broken body") : std::nullopt;
        const auto flow = CharacterInitializer::InitializeKillerOrSurvivor(Recorder(), With(c.character, c.skin),
                                                                           c.learned, c.equipped, c.items);
        EXPECT_NE(Run(flow), nullptr);
        // A failed lookup must stop the flow before the target is called, so no partly filled
        // parameter gets out. Only the last row reaches the target, and its failure still fails
        // the flow.
        EXPECT_EQ(initializations, c.initializeFails ? 1 : 0);
    }
}

TEST_F(CharacterInitializerTest, AMobTakesItsPassedRecordWithTheCharacterIdParsedFromItsId) {
    const auto record = Mob();
    // The mob flow takes the record itself, not an id, so the test fetches it beforehand.
    ASSERT_EQ(Run(CharacterInitializer::InitializeMob(Recorder(), record)), nullptr);
    ASSERT_TRUE(recorded);
    const auto& p = *recorded;
    // The mob's own id becomes the character id, and the skin part stays Empty.
    EXPECT_EQ(p.CharacterWithSkin, With(kInitializerMob));
    EXPECT_EQ(p.Role, InGameCharacterRole::Mob);
    EXPECT_EQ(p.MaxHp, 40);
    EXPECT_TRUE(p.DespawnOnReleasePossession);
    EXPECT_EQ(p.MaxPossessionTime, 12.0f);
    EXPECT_TRUE(p.IsDivineBeast);
    EXPECT_EQ(p.PossessedDamageRatio, 0.4f);
    ASSERT_NE(p.DefaultWeapon, nullptr);
    EXPECT_EQ(IdsOf(p.UniqueSkills), std::vector<std::string>{std::string(kInitializerUnique) + "@1"});
    EXPECT_EQ(p.BodyAsset, AssetReference("MobBody"));
    EXPECT_EQ(p.BrainAssetRuntimeKey, "MobBrain");
    EXPECT_EQ(p.VirtualPadLayoutAsset, AssetReference("MobPad"));
    EXPECT_EQ(p.DefaultCameraTemplateAsset, AssetReference("MobCamera"));
    EXPECT_EQ(p.VoicePlayer, AssetReference("MobVoice"));
    EXPECT_TRUE(p.Offensive);
    // Unset, not 0 or an empty list: the mob flow has nothing to put in these fields, and readers
    // can tell that from a real value.
    EXPECT_FALSE(p.AttackDamageScale);
    EXPECT_FALSE(p.LearnedSkills);
    EXPECT_FALSE(p.SupportItems);
}

TEST_F(CharacterInitializerTest, AMobWithoutPossessionLimitGetsInfinityWhateverItsTimeSays) {
    // Keeps the time of 12 next to the infinite flag, so the test shows that the flag wins when
    // both are present.
    auto mob = Record("Mob", {{"$type", "MobMasterData"},
                              {"id", kInitializerMob},
                              {"maxPossessionTime", 12.0},
                              {"maxPossessionTimeInfinite", true}});
    // Writes the index again for the new record. This has to happen before Mob() reads it on the
    // next line.
    Index("MobMasterDataRepositoryIndex", {{kInitializerMob, mob}});
    ASSERT_EQ(Run(CharacterInitializer::InitializeMob(Recorder(), Mob())), nullptr);
    ASSERT_TRUE(recorded);
    EXPECT_TRUE(std::isinf(recorded->MaxPossessionTime));
    // isinf accepts negative infinity too, so the sign is checked separately.
    EXPECT_GT(recorded->MaxPossessionTime, 0.0f);
}

TEST_F(CharacterInitializerTest, TheImmortalKillerTakesItsOwnRecordAndTheSkinsImmortalBody) {
    struct Case {
        const char* skin;
        const char* body;
    };
    // The first row takes the immortal body from the skin; the second has no skin and falls back
    // to the body in the immortal record.
    for (const auto& c : {Case{kInitializerSkin, "SkinImmortalBody"}, Case{nullptr, "ImmortalBody"}}) {
        SCOPED_TRACE(c.body);
        // Without this the second row could pass on the parameter left by the first.
        recorded.reset();
        ASSERT_EQ(Run(CharacterInitializer::InitializeImmortalKiller(Recorder(), With(kInitializerKiller, c.skin))), nullptr);
        ASSERT_TRUE(recorded);
        const auto& p = *recorded;
        EXPECT_EQ(p.BodyAsset, AssetReference(c.body));
        EXPECT_EQ(p.Role, InGameCharacterRole::ImmortalKiller);
        EXPECT_EQ(p.MaxHp, 300);
        // No field of the immortal record asks for this, so the value does not come from the data
        // written in SetUp.
        EXPECT_TRUE(p.DespawnOnReleasePossession);
        EXPECT_EQ(p.StunTime, 4.5f);
        EXPECT_EQ(p.PossessedDamageRatio, 0.25f);
        EXPECT_EQ(IdsOf(p.UniqueSkills), std::vector<std::string>{std::string(kInitializerUnique) + "@1"});
        EXPECT_EQ(p.BrainAssetRuntimeKey, "ImmortalBrain");
        EXPECT_EQ(p.VirtualPadLayoutAsset, AssetReference("ImmortalPad"));
        EXPECT_EQ(p.DefaultCameraTemplateAsset, AssetReference("ImmortalCamera"));
        EXPECT_EQ(p.VoicePlayer, AssetReference("ImmortalVoice"));
        EXPECT_TRUE(p.Offensive);
        // Stays without a valid key although the immortal record names an icon; that icon reaches
        // the parameter through the killer's flow instead.
        EXPECT_FALSE(p.KengenIconAsset.RuntimeKeyIsValid());
    }
    // The survivor has a character record but no immortal one, and the flow fails instead of
    // falling back to the character's own values.
    EXPECT_NE(Run(CharacterInitializer::InitializeImmortalKiller(Recorder(), With(kInitializerSurvivor))), nullptr)
        << "a character without an immortal record";
}

TEST_F(CharacterInitializerTest, TheMimicIsNotOffensiveAndTakesTheMimicLayoutAndNoSkills) {
    // The settings name the portable weapon; the mimic looks for the in-game record it points to.
    GameSetting::SetInstance(GameSetting::FromJson(
        std::string(R"({"parameterCorrection": {}, "mimicWeapon": ")") + kInitializerPortableWeapon + "\"}", "GameSetting"));
    ASSERT_EQ(Run(CharacterInitializer::InitializeMimic(Recorder(), With(kInitializerKiller, kInitializerSkin))), nullptr);
    ASSERT_TRUE(recorded);
    const auto& p = *recorded;
    EXPECT_EQ(p.Role, InGameCharacterRole::MimicSurvivor);
    EXPECT_EQ(p.MaxHp, 120);
    EXPECT_EQ(p.AttackDamageScale, 1.5f);
    EXPECT_TRUE(p.DespawnOnReleasePossession);
    // Taken from the killer's character record, not from the immortal one, which has 0.25.
    EXPECT_EQ(p.PossessedDamageRatio, 0.75f);
    EXPECT_EQ(p.BodyAsset, AssetReference("SkinBody"));
    // The mimic has a layout field of its own for normal play, but shares the killer's dying
    // layout checked next.
    EXPECT_EQ(p.VirtualPadLayoutAsset, AssetReference("KillerMimicPad"));
    EXPECT_EQ(p.DyingVirtualPadLayoutAsset, AssetReference("KillerDyingPad"));
    EXPECT_EQ(p.IconSpriteReference, AssetReference("KillerIcon"));
    // This is the id of the weapon record, not the portable item's id from the settings, so the
    // flow has followed the item's reference to the weapon.
    EXPECT_EQ(p.MimicWeaponItemMasterId, "66666666-0000-0000-0000-000000000001");
    EXPECT_FALSE(p.Offensive);
    // Learned skills are set and empty, while the other skill fields are unset. The killer's
    // unique and dying skills are not passed on to its mimic.
    ASSERT_TRUE(p.LearnedSkills);
    EXPECT_TRUE(p.LearnedSkills->empty());
    EXPECT_FALSE(p.UniqueSkills);
    EXPECT_FALSE(p.EquippedSkills);
    EXPECT_FALSE(p.DyingSkill);
    EXPECT_FALSE(p.SupportItems);
    // Unset although the killer's record has a ratio of 2 and an immortal form, so neither carries
    // over to the mimic.
    EXPECT_FALSE(p.ImmortalPowerUpRatio);
    EXPECT_EQ(p.ImmortalKillerMasterData, nullptr);
}

TEST_F(CharacterInitializerTest, ACharacterDestroyedDuringItsLookupsIsNotInitialised) {
    GameSetting::SetInstance(GameSetting::FromJson(R"({"parameterCorrection": {}})", "GameSetting"));
    auto* object = Platform::Core::GameObject::Create("Character");
    // A real character is the target here instead of the recorder, because the flow has to notice
    // that its target is gone.
    auto* character = object->AddComponent<Battle::CharacterBehaviour>();
    const auto flow = CharacterInitializer::InitializeMimic(*character, With(kInitializerKiller));
    // Destroyed after the flow has started but before Run moves the clock, so the destruction
    // falls into the lookups.
    Platform::Core::Object::Destroy(object);
    const auto error = Run(flow);
    ASSERT_NE(error, nullptr);
    // The type of the exception matters: it tells a cancelled flow from one that failed because a
    // record was not found.
    EXPECT_THROW(std::rethrow_exception(error), Platform::Async::OperationCanceledException);
}

}  // namespace
}  // namespace Orvik::Testing
