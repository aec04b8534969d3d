/*
 * Drives a killer body through movement, a copied mimic target and a possession release, and
 * checks which sounds start or stop. SetUp hangs the sound objects under the body while the killer
 * is being built, waits until they are loaded and then clears the records, so that a test sees
 * just the events it causes. The tests change the body or the character, run frames and read the
 * recorded events. The movement tests also read the rate that reached the move sound as a
 * parameter.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/audio/AtomPlayer.h"
#include "platform/audio/AtomSource.h"
#include "src/sound/KillerSoundPlayer.h"
#include "src/sound/KillerSoundSource.h"
#include "tests/battle/killer/KillerBodyFixture.h"
#include "tests/sound/VoiceSoundFixture.h"

namespace Orvik::Testing {
namespace {

using Sound::KillerSoundSource;

// A killer body in the air with its sound player: a looping "Move" and the "Copy" and "Release"
// sounds, all loaded before the test starts.
class KillerBodySoundTest : public Sound::Testing::VoiceSoundFixture {
protected:
    void SetUp() override {
        VoiceSoundFixture::SetUp();
        // The setting is a shared instance, which is why TearDown takes it away again.
        GameSetting::SetInstance(GameSetting::FromJson(R"({"possession": {"releasePossessionPeriod": 0.5}})", "GameSetting"));
        cues = AddSheet("KillerSounds", {{"Move", 1, true}, {"Copy"}, {"Release"}});
        killer = KillerMakeFlyer<Battle::KillerCharacterBody, Battle::KillerCharacterAnimationController>(
            {0, 5, 0}, MasterData::InGameCharacterRole::Killer, KillerFillActions,
            [this](Battle::KillerCharacterBody& body) {
                auto* root = GameObject::Create("KillerSounds", body.transform());
                auto* sources = root->AddComponent<KillerSoundSource>();
                sources->layer = world;
                sources->move = AddSourceChild(root, "Move", cues.at("Move"));
                sources->copyMimicTarget = AddSourceChild(root, "Copy", cues.at("Copy"));
                sources->releasePossession = AddSourceChild(root, "Release", cues.at("Release"));
                auto* player = root->AddComponent<Sound::KillerSoundPlayer>();
                player->killerSoundSource = sources;
                body.killerSoundPlayer = player;
            },
            [this](Platform::Async::Task<> task) { Await(std::move(task)); });
        // The order matters: records cleared before loading is over could still pick up events
        // from the setup itself.
        AwaitLoaded(killer.body->gameObject());
        RunFrames(1);
        ClearRecords();
    }
    void TearDown() override {
        GameSetting::SetInstance(nullptr);
        VoiceSoundFixture::TearDown();
    }

    // Reads the parameter from the player of the move sound. Without such a control the result is
    // -1, which lies outside the range 0 to 1, so a rate that was never sent cannot pass for the 0
    // of a killer at rest.
    float MovingRate() const {
        auto* move = killer.body->killerSoundPlayer->killerSoundSource->move.get();
        const auto& controls = move->AtomSource()->Player()->ParameterControls();
        auto it = controls.find(KillerSoundSource::MoveAisacKey);
        return it == controls.end() ? -1.0f : it->second;
    }

    std::map<std::string, std::shared_ptr<const Sound::SoundMasterData>> cues;
    KillerTestFlyer<Battle::KillerCharacterBody, Battle::KillerCharacterAnimationController> killer;
};

TEST_F(KillerBodySoundTest, TheMovementSoundFollowsTheMovingRate) {
    struct Case {
        const char* name;
        Vector3 velocity;
        float rate;
        const char* event;  // what the change of moving makes the sound do, if anything
    };
    // The order of the cases counts, as each goes on from the state the one before left. The first
    // starts the sound, the next two keep it running without an event and the last stops it. 50
    // km/h is 13.89 m/s, so 6.944445 gives 0.5, and 30 would give about 2.16 but is capped at 1.
    const Case cases[] = {
        {"full flight speed of 50 km/h", {13.89f, 0, 0}, 1.0f, "Start Move Move"},
        {"half of it, also vertically", {0, -6.944445f, 0}, 0.5f, nullptr},
        {"faster than full speed", {0, 0, 30}, 1.0f, nullptr},
        {"at rest", {0, 0, 0}, 0.0f, "Stop Move Move"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearRecords();
        killer.body->Velocity = c.velocity;
        RunFrames(1);
        EXPECT_NEAR(MovingRate(), c.rate, 1e-3f);
        EXPECT_EQ(killer.body->IsMoving(), c.rate > 0.0f);
        if (c.event)
            EXPECT_EQ(Events(), std::vector<std::string>{c.event});
        else
            EXPECT_TRUE(Events().empty());
    }
}

TEST_F(KillerBodySoundTest, FlyingAtFullStickMovesAtRateOne) {
    // Here the speed comes from the stick through the driver instead of being set on the body.
    killer.input->LStickY = 1.0f;
    killer.driver->moving = true;
    RunFrames(60);
    EXPECT_NEAR(killer.body->Velocity.magnitude(), 13.89f, 0.01f);
    EXPECT_NEAR(MovingRate(), 1.0f, 1e-3f);
    // A single start in 60 frames shows that the sound is not started anew on every frame.
    EXPECT_EQ(Starts(), std::vector<std::string>{"Move Move"});
}

TEST_F(KillerBodySoundTest, OnlyAMimicTargetThatIsSetPlaysTheCopySound) {
    const ::Orvik::CharacterWithSkin someone(::Orvik::CharacterId("6f1c2a4e-8c1d-4c5e-9b7a-2d3e4f5a6b7c"),
                                             ::Orvik::CharacterSkinId());
    killer.character->ReplicateMimicTarget(someone);
    RunFrames(1);
    EXPECT_EQ(Starts(), std::vector<std::string>{"Copy Copy"});
    ClearRecords();
    killer.character->ReplicateMimicTarget(::Orvik::CharacterWithSkin::Empty());
    RunFrames(1);
    EXPECT_TRUE(Starts().empty());
}

TEST_F(KillerBodySoundTest, TheReleasePlaysItsSoundAsItStarts) {
    auto release = killer.body->ResetPossessionAnimation({});
    // Checked after one frame, long before the release is over, which ties the sound to its
    // beginning.
    RunFrames(1);
    EXPECT_EQ(Starts(), std::vector<std::string>{"Release Release"});
    Await(std::move(release));
}

}  // namespace
}  // namespace Orvik::Testing
