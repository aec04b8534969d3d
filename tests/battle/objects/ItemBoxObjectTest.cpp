/*
 * Checks item boxes from sealed to opened. A box given a lock device starts sealed and refuses
 * interaction until the unsealing timeline, set off through that device, has played to its end. An
 * unsealed box gathers progress, either step by step through TryUnlock or set by
 * ReplicateProgression, and opens for good at the maximum of 10. Opening turns the lids over about
 * half a second and ends both tracking and interaction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/TimelineAsset.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/ItemBoxBehaviour.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "src/battle/world/Trackable.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Core::GameObject;

// 30 frames at 60 frames per second.
constexpr double ItemBoxUnsealSeconds = 0.5;

class ItemBoxObjectTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        survivor = GameObject::Create("Survivor")->AddComponent<Battle::CharacterBehaviour>();
        survivor->CharacterRole = Battle::InGameCharacterRole::Survivor;
    }
    // A box; sealed to a tower of its own when asked.
    Battle::ItemBoxBehaviour* MakeBox(bool sealed) {
        auto* root = GameObject::Create("Box");
        // The references, the lock device among them, have to be set before activation, since the
        // box shows its sealed or normal model from the start.
        root->SetActive(false);
        auto* box = root->AddComponent<Battle::ItemBoxBehaviour>();
        box->trackable = root->AddComponent<Battle::Trackable>();
        box->normalBox = GameObject::Create("Normal", root->transform());
        box->sealedBox = GameObject::Create("Sealed", root->transform());
        for (int i = 0; i < 3; ++i) box->lids.push_back(GameObject::Create("Lid", root->transform())->transform());
        if (sealed) {
            box->lockDevice = GameObject::Create("Tower")->AddComponent<Battle::LockDeviceBehaviour>();
            auto asset = std::make_shared<Platform::Timeline::TimelineAsset>();
            asset->durationMode = Platform::Timeline::TimelineAsset::DurationMode::FixedLength;
            asset->fixedDuration = ItemBoxUnsealSeconds;
            box->unSealingTimeline = GameObject::Create("Unseal")->AddComponent<Platform::Timeline::PlayableDirector>();
            box->unSealingTimeline->playOnAwake = false;
            box->unSealingTimeline->playableAsset = asset;
            // The timeline holds its last frame, because waiting for its completion relies on that
            // wrap mode.
            box->unSealingTimeline->extrapolationMode = Platform::Timeline::DirectorWrapMode::Hold;
        }
        root->SetActive(true);
        return box;
    }

    Battle::CharacterBehaviour* survivor = nullptr;
};

TEST_F(ItemBoxObjectTest, ASealedBoxRefusesUntilItsTowersUnsealingTimelineHasPlayedThrough) {
    auto* box = MakeBox(true);
    EXPECT_TRUE(box->IsSealed());
    EXPECT_FALSE(box->normalBox->activeSelf());
    EXPECT_TRUE(box->sealedBox->activeSelf());
    EXPECT_FALSE(box->trackable->enabledTrack);
    EXPECT_FALSE(box->CanInteract(survivor));

    box->lockDevice->ReceivePlayUnSealingTimeline();
    // The cast applies before the division: 30 frames halved are 15, the middle of the timeline,
    // where the box must still refuse.
    RunFrames(static_cast<int>(ItemBoxUnsealSeconds * 60) / 2);
    EXPECT_FALSE(box->CanInteract(survivor));
    EXPECT_TRUE(RunUntil([&] { return box->CanInteract(survivor); }, 60));
    EXPECT_TRUE(box->trackable->enabledTrack);
}

TEST_F(ItemBoxObjectTest, AnUnsealedBoxWaitsNoTimelineAndABoxGoneMeanwhileStaysQuiet) {
    EXPECT_TRUE(MakeBox(false)->CanInteract(survivor));
    auto* doomed = MakeBox(true);
    doomed->lockDevice->ReceivePlayUnSealingTimeline();
    RunFrames(2);
    // The box goes two frames into its unsealing. The timeline sits on an object of its own and
    // outlives it, and the 60 frames run past the timeline's end.
    Platform::Core::Object::Destroy(doomed->gameObject());
    RunFrames(60);
}

TEST_F(ItemBoxObjectTest, TheLastStepEndsExactlyAtTheMaximumOpensAndLaterValuesAreIgnored) {
    auto* box = MakeBox(false);
    std::vector<float> progress;
    int opened = 0;
    auto a = box->OnProgressChanged().Subscribe([&](float v) { progress.push_back(v); });
    auto b = box->OnUnlocked().Subscribe([&](auto) { ++opened; });
    RunFrames(1);
    // Progress set to 9.95 plus a step of 0.2 would give 10.15. The step is cut so that the stream
    // ends on exactly 10 and the box opens once.
    box->ReplicateProgression(9.95f);
    // One frame at 12/s is 0.2.
    box->TryUnlock(12.0f);
    EXPECT_FLOAT_EQ(box->Progress(), 10.0f);
    EXPECT_TRUE(box->Unlocked());
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(box->trackable->enabledTrack);
    EXPECT_FALSE(box->CanInteract(survivor));
    // An opened box drops both a lower replicated value and further unlocking, so the stream keeps
    // its two entries.
    box->ReplicateProgression(3.0f);
    box->TryUnlock(12.0f);
    EXPECT_EQ(progress, (std::vector<float>{9.95f, 10.0f}));
}

TEST_F(ItemBoxObjectTest, OpeningTurnsEveryLidByItsShareOfTheAngleInAboutHalfASecond) {
    auto* box = MakeBox(false);
    RunFrames(1);
    box->Unlock();
    // 40 frames are about 0.67 seconds, enough for a turn of half a second.
    RunFrames(40);
    for (auto* lid : box->lids) {
        float angle = lid->localEulerAngles().x;
        // Euler angles may be reported from 0 to 360, so a small negative turn such as -4 can read
        // as 356 and is brought back.
        if (angle > 180.0f) angle -= 360.0f;
        // A lid's share lies between 4 and 8 degrees. One frame's step at the largest share is 8 /
        // 0.5 / 60, about 0.27, so the upper bound is roughly 8.28.
        EXPECT_GE(angle, 4.0f - 0.01f);
        // At most one frame's step beyond the share.
        EXPECT_LE(angle, 8.0f + 8.0f / 0.5f / 60.0f + 0.01f);
    }
    const auto settled = box->lids[0]->localEulerAngles();
    // More frames must not move the lid: the turn ends and does not run on.
    RunFrames(30);
    EXPECT_EQ(box->lids[0]->localEulerAngles(), settled);
}

}  // namespace
}  // namespace Orvik::Testing
