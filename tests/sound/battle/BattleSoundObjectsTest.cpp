/*
 * Builds the battle scene's sound objects over the shipped sound data and checks by the recorded
 * starts which music and ambience play. The first test steps one music player through its field,
 * chase and boss calls and then waits for the preloaded sheets; the second makes an ambience
 * volume, a scene and a camera for one stage after the other. The recorder is cleared between
 * steps, since a start left from an earlier step would satisfy the next wait at once.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/audio/SoundRecorder.h"
#include "platform/core/GameObject.h"
#include "platform/render/Volume.h"
#include "platform/ui/Camera.h"
#include "src/battle/world/BattleSoundObjects.h"
#include "src/network/StageAsset.h"
#include "src/network/StageObjectBuilders.h"
#include "src/network/StageObjectMarker.h"
#include "src/sound/BattleSoundSetting.h"
#include "src/sound/InGameBGMPlayer.h"
#include "src/sound/SoundResourcePreloader.h"
#include "tests/sound/ShippedSoundFixture.h"

namespace Orvik::Sound::Testing {
namespace {

using Platform::Core::GameObject;
using BattleSoundObjectsTest = ShippedSoundFixture;

// The battle scene's sound objects on the shipped setting: field music at once, chase music while
// a threat is near, the boss music over it from the transformation, back to the chase after.
TEST_F(BattleSoundObjectsTest, TheBattleScenesMusicFollowsTheBattleAndItsSheetsArePreloaded) {
    Platform::Audio::SoundRecorder::Clear();
    auto* root = GameObject::Create("InGameNetworkScene");
    Battle::BattleSoundObjects::Build(root->transform());
    auto* music = InGameBGMPlayer::Instance();
    ASSERT_TRUE(music);
    ASSERT_TRUE(RunUntil([&] { return Started("BGM_Battle_Field"); }, 600)) << "no field music";
    music->PlayChaser();
    ASSERT_TRUE(RunUntil([&] { return Started("BGM_Battle_Chase"); }, 600)) << "no chase music";
    // Drops the field and chase starts recorded so far, so that the later checks on these two cues
    // can be met by new starts alone.
    Platform::Audio::SoundRecorder::Clear();
    music->PlayBoss();
    ASSERT_TRUE(RunUntil([&] { return Started("BGM_Battle_Boss"); }, 600)) << "no boss music";
    music->PlayBattle();  // the boss music stays
    // Gives a field track that was started by mistake time to reach the recorder before its
    // absence is checked.
    RunFrames(30);
    EXPECT_FALSE(Started("BGM_Battle_Field"));
    // The chase is asked for while the boss music still holds, and the boss is stopped after it.
    music->PlayChaser();
    music->StopBoss();
    ASSERT_TRUE(RunUntil([&] { return Started("BGM_Battle_Chase"); }, 600));

    auto* preloader = root->GetComponentInChildren<SoundResourcePreloader>();
    ASSERT_TRUE(preloader);
    // The count is awaited first because the loop below looks at present entries only and would
    // pass on an empty list.
    ASSERT_TRUE(RunUntil([&] { return preloader->Acbs().size() == BattleSoundSetting::Instance().preloadCueSheets.size(); }, 600));
    for (const auto& sheet : preloader->Acbs()) EXPECT_TRUE(sheet) << "a preloaded sheet did not load";
}

// The shipped stages' ambience markers make the volumes the ambience player blends at the camera.
TEST_F(BattleSoundObjectsTest, EachShippedStagesAmbienceSoundsWhereTheCameraIs) {
    Battle::BattleSoundObjects::Install();
    struct Case {
        const char* stage;
        const char* label;
    };
    for (const Case& c : {Case{"Stages/OldSchool.json", "Plain"}, Case{"Stages/AbandonedVillage.json", "Forest"}}) {
        SCOPED_TRACE(c.stage);
        Platform::Audio::SoundRecorder::Clear();
        const auto stage = Network::StageAsset::Load((kShipped / c.stage).string());
        const Network::StageObject* marker = nullptr;
        // There is no break, so the last ambience object of a stage is taken. The pointer refers
        // into stage.objects and is valid only within this pass of the loop.
        for (const auto& object : stage.objects)
            if (object.kind == "Ambience") marker = &object;
        ASSERT_TRUE(marker) << "no ambience on the stage";
        auto* volumeObject = GameObject::Create(marker->name);
        // Kind and fields must be set before the builder runs, as the marker is all that it is
        // given.
        volumeObject->AddComponent<Network::StageObjectMarker>()->Set(marker->kind, marker->fields);
        Network::StageObjectBuilders::Find("Ambience")(*volumeObject->GetComponent<Network::StageObjectMarker>());
        ASSERT_TRUE(volumeObject->GetComponent<Platform::Render::Volume>());

        auto* scene = GameObject::Create("Scene");
        Battle::BattleSoundObjects::Build(scene->transform());
        auto* camera = GameObject::Create("Camera")->AddComponent<Platform::UI::Camera>();
        ASSERT_TRUE(RunUntil([&] { return Started("AMB_Stage"); }, 600)) << "no ambience";
        bool labelled = false;
        for (const auto& record : Platform::Audio::SoundRecorder::Records())
            for (const auto& [selector, label] : record.labels) labelled = labelled || (selector == "Ambience" && label == c.label);
        EXPECT_TRUE(labelled) << "the ambience did not take " << c.label;
        // Both stages run in one world, so the first stage's volume and camera have to go before
        // the next pass; a leftover "Plain" volume could otherwise mix into the check for
        // "Forest".
        GameObject::Destroy(scene);
        GameObject::Destroy(camera->gameObject());
        GameObject::Destroy(volumeObject);
        RunFrames(2);
    }
    Battle::BattleSoundObjects::Uninstall();
}

}  // namespace
}  // namespace Orvik::Sound::Testing
