/*
 * Checks which mobs AttractWolfSkillEffect makes follow it. SetUp writes master data for two mob
 * kinds and registers a brain template; Thinker then builds characters whose CharacterId names one
 * of these kinds and whose brain exposes the follow target. The lure works over frames, so
 * Privilege and Deprivation are each followed by RunFrames before the follow targets are read.
 */
#include <gtest/gtest.h>

#include "src/battle/character/CharacterComposition.h"
#include "src/battle/skill/AttractWolfSkillEffect.h"
#include "src/battle/world/ai/CharacterBrain.h"
#include "src/masterdata/MobMasterData.h"
#include "src/masterdata/MobMasterDataRepository.h"
#include "tests/battle/skillworld/SkillWorldFixture.h"

namespace Orvik::Testing {
namespace {

constexpr const char* SkillWorldWolfId = "6c2d8b3f-1e50-4d72-8b4f-2a0000000001";
constexpr const char* SkillWorldBoarId = "6c2d8b3f-1e50-4d72-8b4f-2a0000000002";
constexpr const char* SkillWorldBrainAddress = "Test/SkillWorld/Brain.prefab";
constexpr const char* SkillWorldBrainGuid = "00000000000000000000000000005b01";

// Mobs of two kinds with brains around a lure carried by the current character.
class SkillWorldAttractTest : public SkillWorldFixture {
protected:
    void SetUp() override {
        SkillWorldFixture::SetUp();
        const auto wolf = Record("mob-wolf", {{"$type", "MobMasterData"}, {"id", SkillWorldWolfId}});
        const auto boar = Record("mob-boar", {{"$type", "MobMasterData"}, {"id", SkillWorldBoarId}});
        // The index pairs keys and values by position, so both lists must keep the same order.
        Write("MasterData/Repository/MobMasterDataRepositoryIndex.asset",
              json{{"$type", "MobMasterDataRepositoryIndex"},
                   {"map", {{"keys", {SkillWorldWolfId, SkillWorldBoarId}}, {"values", {wolf, boar}}}}});
        // Thinker loads this template by its guid, so the registration has to come before a brain
        // is loaded.
        Template(SkillWorldBrainAddress, SkillWorldBrainGuid, [] {
            auto root = GameObject::CreateTemplate("Brain");
            root->AddComponent<Battle::CharacterBrain>();
            return root;
        });
    }

    std::shared_ptr<const MasterData::MobMasterData> Mob(const char* id) {
        MasterData::MobMasterDataRepository repository;
        return Await(repository.Get(id));
    }

    // A character of the given kind thinking with a brain of its own.
    CharacterBehaviour* Thinker(const std::string& name, Role role, const char* kind, Vector3 position) {
        auto* character = Character(name, role, position);
        character->CharacterWithSkin = CharacterWithSkin(CharacterId(kind), CharacterSkinId());
        // The composition loads the brain and the character exposes it through Brain(), hence the
        // hand-over before the load and the null check after it.
        auto* composition = character->gameObject()->AddComponent<Battle::CharacterComposition>();
        Battle::CharacterBehaviourTestAccess::GiveComposition(*character, composition);
        Await(composition->LoadBrain(Platform::Assets::RuntimeKey(SkillWorldBrainGuid)));
        EXPECT_NE(character->Brain(), nullptr);
        return character;
    }
};

// Only allies of the lured kinds within reach follow the lure; a follow target once set stays.
TEST_F(SkillWorldAttractTest, AlliesOfTheLuredKindsWithinReachFollowTheLure) {
    auto* killer = Character("Killer", Role::Killer);
    // The three thinkers below differ from this wolf in one respect that matters: 60 units instead
    // of 5, another kind, or the Survivor role. A null follow target therefore points to a single
    // cause.
    auto* nearWolf = Thinker("NearWolf", Role::Mob, SkillWorldWolfId, Vector3(5, 0, 0));
    auto* farWolf = Thinker("FarWolf", Role::Mob, SkillWorldWolfId, Vector3(60, 0, 0));
    auto* boar = Thinker("Boar", Role::Mob, SkillWorldBoarId, Vector3(0, 0, 5));
    auto* survivorWolf = Thinker("SurvivorWolf", Role::Survivor, SkillWorldWolfId, Vector3(-5, 0, 0));

    auto* lure = Effect<Battle::AttractWolfSkillEffect>();
    lure->attractMobMasterDataIds = {Mob(SkillWorldWolfId)};
    // These frames run before the lure is given to a character. The near wolf already matches in
    // kind and distance, so a null target shows that a current character is required.
    RunFrames(2);
    EXPECT_EQ(nearWolf->Brain()->FollowTarget(), nullptr) << "a lure given to nobody drew a mob";

    lure->Privilege(killer, killer);
    EXPECT_EQ(lure->CurrentCharacter(), killer);
    RunFrames(2);
    EXPECT_EQ(nearWolf->Brain()->FollowTarget(), lure->transform());
    EXPECT_EQ(farWolf->Brain()->FollowTarget(), nullptr) << "beyond the range";
    EXPECT_EQ(boar->Brain()->FollowTarget(), nullptr) << "a kind not lured";
    EXPECT_EQ(survivorWolf->Brain()->FollowTarget(), nullptr) << "not an ally of the current character";

    lure->Deprivation(killer);
    EXPECT_EQ(lure->CurrentCharacter(), nullptr);
    // At x = 6 the wolf stands about as near as the one drawn at x = 5, so distance no longer
    // explains an empty follow target.
    farWolf->transform()->SetPosition(Vector3(6, 0, 0));
    RunFrames(2);
    EXPECT_EQ(farWolf->Brain()->FollowTarget(), nullptr) << "a lure taken back still drew a mob";
    EXPECT_EQ(nearWolf->Brain()->FollowTarget(), lure->transform()) << "the lure never lets go of a follower";
}

}  // namespace
}  // namespace Orvik::Testing
