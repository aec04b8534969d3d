/*
 * Runs two effect volumes from the master data against three characters placed around the origin,
 * and checks whom each one touches and that its effect ends with it. Both tests go through Volume,
 * which leaves the characters in the fixture's killer, inside and outside pointers; those are null
 * until it has run. Each test then destroys the volume's object and runs frames before looking
 * again.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/EffectVolumeBehaviour.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/masterdata/EffectVolumeMasterData.h"
#include "src/masterdata/EffectVolumeMasterDataRepository.h"
#include "tests/battle/skillcontent/SkillContentFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterBehaviour;

constexpr const char* kEmberField = "48570670-ebfc-463a-917b-6da00f288f97";
constexpr const char* kSmokeScreen = "5a8f0f7e-7d1f-4d07-a38a-4330ee504403";

// The shipped effect volumes, loaded from their records as a spawned volume loads them, with a
// survivor inside, one just outside and the killer who placed it inside.
class SkillContentVolumesTest : public SkillContentFixture {
protected:
    Battle::EffectVolumeBehaviour* Volume(const char* id) {
        MasterData::EffectVolumeMasterDataRepository repository;
        auto record = Await(repository.Get(id));
        EXPECT_TRUE(record);
        // From the origin the killer is 1 away, the inner survivor about 2.55 (the root of 6.25 +
        // 0.25) and the outer one 5.5, so one layout serves both the 3 m and the 4 m volume.
        killer = Character("Killer", Role::Killer, {1, 0, 0});
        inside = Character("Inside", Role::Survivor, {2.5f, 0.5f, 0});
        outside = Character("Outside", Role::Survivor, {0, 0, 5.5f});
        auto* volume = Platform::Core::GameObject::Create("Volume")->AddComponent<Battle::EffectVolumeBehaviour>();
        volume->Initialize(record, killer);
        EXPECT_TRUE(RunUntil([&] { return volume->IsInitialized(); }, 600));
        RunFrames(3);
        return volume;
    }

    CharacterBehaviour* killer = nullptr;
    CharacterBehaviour* inside = nullptr;
    CharacterBehaviour* outside = nullptr;
};

TEST_F(SkillContentVolumesTest, TheSmokeScreenHidesTheSurvivorsInsideUntilItGoes) {
    auto* volume = Volume(kSmokeScreen);
    EXPECT_TRUE(inside->IsInStealthArea());
    EXPECT_FALSE(outside->IsInStealthArea()) << "4 m around";
    EXPECT_FALSE(killer->IsInStealthArea()) << "survivors only";
    Platform::Core::Object::Destroy(volume->gameObject());
    RunFrames(2);
    EXPECT_FALSE(inside->IsInStealthArea());
}

TEST_F(SkillContentVolumesTest, TheEmberFieldBurnsTheSurvivorsInsideEverySecond) {
    std::map<CharacterBehaviour*, std::vector<int>> burns;
    // Subscribed before Volume, because that call already runs frames and the first burn may fall
    // within them.
    auto listening = environment->OnDamageOverTime().Subscribe(
        [&](const Battle::GameEnvironment::OverTimeRequest& request) { burns[request.target].push_back(request.amount); });
    auto* volume = Volume(kEmberField);
    RunSeconds(2.5f);
    // Three burns within 2.5 s mean one at the start and one after each full second: at about 0, 1
    // and 2 s.
    EXPECT_EQ(burns[inside], (std::vector<int>{1, 1, 1}));
    EXPECT_TRUE(burns[outside].empty()) << "3 m around";
    EXPECT_TRUE(burns[killer].empty()) << "survivors only";
    Platform::Core::Object::Destroy(volume->gameObject());
    RunFrames(2);
    const auto burnt = burns[inside].size();
    RunSeconds(2);
    EXPECT_EQ(burns[inside].size(), burnt) << "the fire went with the volume";
}

}  // namespace
}  // namespace Orvik::Testing
