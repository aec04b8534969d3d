/*
 * Checks the limits of a cylinder volume, its enter and exit reports, and the behaviour that
 * spawns one from a record and gives an effect to those inside. The cylinder tests build the
 * volume directly and run frames after a change, as membership is updated there. The behaviour
 * tests start from VolumeRecord and read the result from the characters' movement speed scale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "src/battle/skill/CylinderEffectVolume.h"
#include "src/battle/skill/EffectVolumeBehaviour.h"
#include "src/battle/skill/MovementSpeedSkillEffect.h"
#include "src/masterdata/EffectVolumeMasterDataRepository.h"
#include "tests/battle/skillranges/SkillRangesRecorder.h"
#include "tests/battle/skills/SkillsFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CylinderEffectVolume;
using Names = std::vector<std::string>;

// Each guid is used twice, to register a template and in an asset field of the record. The two
// uses have to match for the behaviour to find its templates.
constexpr const char* kVolumeTestEffectGuid = "00000000000000000000000000007e01";
constexpr const char* kVolumeTestCylinderGuid = "00000000000000000000000000007e02";
constexpr const char* kVolumeTestId = "5b0c7c1e-9a1e-4f54-9d1c-7f3e2a0b7e01";

// A cylinder of radius 2 and height 1 at (0, 5, 0).
class SkillRangesVolumeTest : public SkillsFixture {
protected:
    // Without listening the volume starts with no subscriber, which the test of the waiting state
    // needs.
    CylinderEffectVolume* Cylinder(bool listen = true) {
        auto* object = GameObject::Create("Cylinder");
        object->transform()->SetPosition({0, 5, 0});
        auto* volume = object->AddComponent<CylinderEffectVolume>();
        volume->radius = 2.0f;
        volume->height = 1.0f;
        if (listen) recorder.Listen(*volume);
        return volume;
    }
    // The record of a spawned volume: a ×1.5 movement effect in a cylinder of radius 2, height 1.
    std::shared_ptr<const MasterData::EffectVolumeMasterData> VolumeRecord() {
        Template("Test/Volumes/Effect.prefab", kVolumeTestEffectGuid, [] {
            auto root = GameObject::CreateTemplate("Effect");
            root->AddComponent<Battle::MovementSpeedSkillEffect>()->multiplier = 1.5f;
            return root;
        });
        Template("Test/Volumes/Cylinder.prefab", kVolumeTestCylinderGuid, [] {
            auto root = GameObject::CreateTemplate("Cylinder");
            auto* volume = root->AddComponent<CylinderEffectVolume>();
            volume->radius = 2.0f;
            volume->height = 1.0f;
            return root;
        });
        const auto address = Record("volume", {{"$type", "EffectVolumeMasterData"},
                                               {"id", kVolumeTestId},
                                               {"effectAsset", {{"guid", kVolumeTestEffectGuid}}},
                                               {"effectVolumeAsset", {{"guid", kVolumeTestCylinderGuid}}},
                                               {"lifetime", 5.0f}});
        // Maps the id to the address of the record just written. Get looks the record up by this
        // id, so the index has to exist first.
        Index("EffectVolumeMasterDataRepositoryIndex", {{kVolumeTestId, address}});
        MasterData::EffectVolumeMasterDataRepository repository;
        return Await(repository.Get(kVolumeTestId));
    }

    SkillRangesRecorder recorder;
};

// The height counts from the centre both ways: 1 at y = 5 spans 4 to 6, so 4.1 is in and 3.99 is
// out. The point 1.5 off on both x and z is under 2 on each axis but about 2.12 from the middle,
// so it lies outside.
TEST_F(SkillRangesVolumeTest, BothLimitsAreInclusiveAndReachAsFarBelowAsAbove) {
    struct Case {
        const char* name;
        Vector3 position;
        bool inside;
    } cases[] = {
        {"on both limits", {2, 6, 0}, true},
        {"at the centre", {0, 5, 0}, true},
        {"0.9 height below", {0, 4.1f, 0}, true},
        {"1.5 height above", {0, 6.5f, 0}, false},
        {"just past the radius", {1.5f, 5, 1.5f}, false},
        {"just below the bottom", {0, 3.99f, 0}, false},
    };
    auto* volume = Cylinder();
    std::vector<CharacterBehaviour*> characters;
    // characters[i] belongs to cases[i], and the check below relies on this order.
    for (const auto& tc : cases) characters.push_back(Character(tc.name, Role::Survivor, tc.position));
    RunFrames(3);
    const auto inside = volume->InVolumeCharacters();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const bool found = std::find(inside.begin(), inside.end(), characters[i]) != inside.end();
        EXPECT_EQ(found, cases[i].inside) << cases[i].name;
    }
}

// The volume holds back until OnEnter and OnExit both have a subscriber, so that no entry is
// reported whose exit nobody would hear. A character already inside is not lost; it is reported
// once the second stream is heard.
TEST_F(SkillRangesVolumeTest, NobodyEntersBeforeBothStreamsAreHeard) {
    Character("Inside", Role::Survivor, {0, 5, 0});
    auto* volume = Cylinder(false);
    auto subscription = volume->OnEnter().Subscribe([this](CharacterBehaviour* c) { recorder.log.push_back("+" + c->gameObject()->name()); });
    RunFrames(5);
    EXPECT_FALSE(volume->IsReady());
    EXPECT_TRUE(volume->InVolumeCharacters().empty());
    auto exits = volume->OnExit().Subscribe([](CharacterBehaviour*) {});
    RunFrames(2);
    EXPECT_TRUE(volume->IsReady());
    EXPECT_EQ(recorder.Take(), (Names{"+Inside"}));
    subscription->Dispose();
    exits->Dispose();
}

// At the end the members leave in the order of their latest entry. Walker came back after Stayer
// had entered, so it goes last.
TEST_F(SkillRangesVolumeTest, LeavingAndComingBackReportsBothAndTheEndLetsEveryoneGo) {
    auto* walker = Character("Walker", Role::Survivor, {0, 5, 0});
    Character("Stayer", Role::Survivor, {1, 5, 0});
    auto* volume = Cylinder();
    RunFrames(2);
    walker->transform()->SetPosition({9, 5, 0});
    RunFrames(2);
    walker->transform()->SetPosition({0, 5, 0});
    RunFrames(2);
    GameObject::Destroy(volume->gameObject());
    RunFrames(1);
    EXPECT_EQ(recorder.Take(), (Names{"+Walker", "+Stayer", "-Walker", "+Walker", "-Stayer", "-Walker"}));
}

// Gone has to vanish from the member list as well as from the reports: one member is left, and
// destroying the volume reports just that one.
TEST_F(SkillRangesVolumeTest, ADestroyedCharacterIsDroppedAndNeverTouchedAtTheEnd) {
    auto* gone = Character("Gone", Role::Survivor, {0, 5, 0});
    Character("Stayer", Role::Survivor, {1, 5, 0});
    auto* volume = Cylinder();
    RunFrames(2);
    recorder.Take();
    GameObject::Destroy(gone->gameObject());
    RunFrames(2);
    EXPECT_EQ(volume->InVolumeCharacters().size(), 1u);
    GameObject::Destroy(volume->gameObject());
    RunFrames(1);
    EXPECT_EQ(recorder.Take(), (Names{"-Stayer"}));
}

// Outside is not passed to Initialize and still gets the effect after walking in, so it is the
// position that counts. Destroying the object must bring both scales back to 1.0 and empty the
// environment's list.
TEST_F(SkillRangesVolumeTest, TheBehaviourGivesTheEffectInsideAndTakesItBackAtTheEnd) {
    const auto record = VolumeRecord();
    ASSERT_TRUE(record);
    auto* inside = Character("Inside", Role::Survivor, {0, 5, 0});
    auto* outside = Character("Outside", Role::Survivor, {8, 5, 0});
    auto* object = GameObject::Create("Volume");
    object->transform()->SetPosition({0, 5, 0});
    auto* behaviour = object->AddComponent<Battle::EffectVolumeBehaviour>();
    behaviour->Initialize(record, inside);
    // Loading takes an unknown number of frames. The 600 bounds the wait, and the assert after it
    // catches a load that did not finish.
    for (int i = 0; i < 600 && !behaviour->IsInitialized(); ++i) RunFrames(1);
    ASSERT_TRUE(behaviour->IsInitialized());
    EXPECT_EQ(environment->EffectVolumes(), std::vector<Battle::EffectVolumeBehaviour*>{behaviour});
    RunFrames(3);
    EXPECT_FLOAT_EQ(inside->MovementSpeedParameterCorrection().Scale(), 1.5f);
    EXPECT_FLOAT_EQ(outside->MovementSpeedParameterCorrection().Scale(), 1.0f);
    outside->transform()->SetPosition({1, 5, 0});
    RunFrames(2);
    EXPECT_FLOAT_EQ(outside->MovementSpeedParameterCorrection().Scale(), 1.5f);
    GameObject::Destroy(object);
    RunFrames(2);
    EXPECT_FLOAT_EQ(inside->MovementSpeedParameterCorrection().Scale(), 1.0f);
    EXPECT_FLOAT_EQ(outside->MovementSpeedParameterCorrection().Scale(), 1.0f);
    EXPECT_TRUE(environment->EffectVolumes().empty());
}

// The object is destroyed right after Initialize, so a load that completes later must neither
// create copies nor apply the effect.
TEST_F(SkillRangesVolumeTest, AVolumeDestroyedBeforeItsTemplatesLoadedEntersNobody) {
    const auto record = VolumeRecord();
    auto* inside = Character("Inside", Role::Survivor, {0, 5, 0});
    auto* object = GameObject::Create("Volume");
    object->transform()->SetPosition({0, 5, 0});
    auto* behaviour = object->AddComponent<Battle::EffectVolumeBehaviour>();
    behaviour->Initialize(record, inside);
    GameObject::Destroy(object);
    // Gives a load under way time to finish; looking at once would prove nothing.
    RunFrames(120);
    EXPECT_FLOAT_EQ(inside->MovementSpeedParameterCorrection().Scale(), 1.0f);
    // These are the template names from VolumeRecord with the suffix a copy gets, so they have to
    // change together.
    EXPECT_EQ(Platform::Core::GameObject::Find("Cylinder(Clone)"), nullptr);
    EXPECT_EQ(Platform::Core::GameObject::Find("Effect(Clone)"), nullptr);
}

}  // namespace
}  // namespace Orvik::Testing
