/*
 * Checks how the player stages a cinematics object: it moves the object so that its pivot meets
 * the local character, shows the mission text and the letter box, and hides both object and box
 * when the animation is over. The fixture registers two characters in the environment and places
 * object, pivot and character at different positions, so that a wrong shift shows up in the
 * numbers. The other tests cover an object without a pivot, one destroyed during the play, and
 * calls that lack an object or a local character, which fail before a frame has run.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/ui/SimpleAnimation.h"
#include "platform/ui/Text.h"
#include "src/battle/hud/cinematics/CinematicsObject.h"
#include "src/battle/hud/cinematics/CinematicsPlayer.h"
#include "src/battle/hud/cinematics/LetterBox.h"
#include "src/battle/world/GameEnvironment.h"
#include "tests/battle/character/CharacterBehaviourFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CinematicsPlayer;
using Cinematics::CinematicsObject;
using Cinematics::LetterBox;
using Platform::Core::GameObject;
using Platform::Math::Vector3;

// A stage with the local character at (10, 0, 5), the HUD's player with its letter box, and an
// inactive cinematics at (1, 0, 1) whose pivot stands 2 along x from it, with one half-second
// animation.
class CinematicsPlayerTest : public CharacterBehaviourFixture {
protected:
    void SetUp() override {
        CharacterBehaviourFixture::SetUp();
        environment = GameObject::Create("Environment")->AddComponent<Battle::GameEnvironment>();
        local = Make(InGameCharacterRole::Survivor, "Local");
        // The player finds its character through this flag: with control switched off, the last
        // test expects Play to fail although the character is still registered.
        local->SetControlEnabled(true);
        local->transform()->SetPosition(Vector3(10, 0, 5));
        // Registered ahead of the local character, so simply taking the first one would place the
        // cinematics wrongly.
        environment->Register(Make(InGameCharacterRole::Killer, "Remote"));
        environment->Register(local);

        auto* hud = GameObject::Create("Hud");
        player = hud->AddComponent<CinematicsPlayer>();
        letterBox = GameObject::Create("LetterBox", hud->transform())->AddComponent<LetterBox>();
        player->letterBox = letterBox;

        root = GameObject::Create("Cinematics");
        root->transform()->SetPosition(Vector3(1, 0, 1));
        root->SetActive(false);
        cinematics = root->AddComponent<CinematicsObject>();
        auto* pivot = GameObject::Create("Pivot", root->transform());
        // With the root at (1, 0, 1) this puts the pivot at (3, 0, 1) in the world.
        pivot->transform()->SetLocalPosition(Vector3(2, 0, 0));
        cinematics->pivot = pivot->transform();
        cinematics->missionTMPText = GameObject::Create("Mission", root->transform())->AddComponent<Platform::UI::Text>();
        animation = GameObject::Create("Camera", root->transform())->AddComponent<Platform::UI::SimpleAnimation>();
        animation->playAutomatically = false;
        animation->AddState("Default", 0.5f);
        RunFrames(1);
    }

    Battle::GameEnvironment* environment = nullptr;
    Battle::CharacterBehaviour* local = nullptr;
    CinematicsPlayer* player = nullptr;
    LetterBox* letterBox = nullptr;
    GameObject* root = nullptr;
    CinematicsObject* cinematics = nullptr;
    Platform::UI::SimpleAnimation* animation = nullptr;
};

// Compares each axis with a small tolerance, because the positions come out of float additions and
// subtractions.
void CinematicsPlayerExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

TEST_F(CinematicsPlayerTest, PlaysAtTheLocalCharacterWithTheMissionTextUnderTheLetterBoxAndCompletes) {
    auto task = player->Play(cinematics, "Open the exit");
    EXPECT_TRUE(root->activeSelf());
    EXPECT_EQ(cinematics->missionTMPText->text(), "Open the exit");
    // Moved by the character's position minus the pivot's: the pivot stands on the character.
    CinematicsPlayerExpectNear(cinematics->Pivot()->position(), Vector3(10, 0, 5));
    // The shift is (10, 0, 5) - (3, 0, 1) = (7, 0, 4), and the root moves from (1, 0, 1) to (8, 0,
    // 5), keeping the pivot's offset of 2 along x.
    CinematicsPlayerExpectNear(root->transform()->position(), Vector3(8, 0, 5));

    ASSERT_TRUE(RunUntil([&] { return animation->IsPlaying(); }, 5));
    EXPECT_TRUE(letterBox->Visible());
    EXPECT_FALSE(task.IsCompleted());

    // Half a second is 30 frames, so the bound of 60 leaves room for the start and the closing
    // steps.
    ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 60));
    EXPECT_FALSE(task.Exception());
    EXPECT_FALSE(root->activeSelf()) << "hidden when done (no application: at once)";
    // The box may go a few frames after the task has completed, so it is polled and not checked at
    // once.
    EXPECT_TRUE(RunUntil([&] { return !letterBox->Visible(); }, 5));
}

TEST_F(CinematicsPlayerTest, WithoutAPivotItPlaysWhereItWasAuthored) {
    cinematics->pivot = nullptr;
    auto task = player->Play(cinematics, "");
    // The character stands at (10, 0, 5), yet without a pivot there is no point to align and the
    // root keeps its position.
    CinematicsPlayerExpectNear(root->transform()->position(), Vector3(1, 0, 1));
    ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 60));
    EXPECT_FALSE(task.Exception());
}

// The opening waits for this task: an object that goes must end it, not hold it for ever.
TEST_F(CinematicsPlayerTest, AnObjectDestroyedWhilePlayingFailsThePlay) {
    auto task = player->Play(cinematics, "");
    ASSERT_TRUE(RunUntil([&] { return animation->IsPlaying(); }, 5));
    Platform::Core::Object::Destroy(root);
    ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 3));
    auto failure = task.Exception();
    ASSERT_TRUE(failure);
    // The message shows that the play failed because its object went away, and not for one of the
    // reasons tested below.
    EXPECT_EQ(Platform::Core::Debug::MessageOf(failure), "The cinematics object was destroyed before it finished");
}

TEST_F(CinematicsPlayerTest, WithNothingToPlayOrNobodyToPlaceItAtItFailsAtOnce) {
    struct Case {
        const char* name;
        bool object;
        bool localCharacter;
    };
    for (const Case& c : {Case{"no object", false, true}, Case{"no local character", true, false}}) {
        SCOPED_TRACE(c.name);
        // Set anew in each round, so that just one of the two requirements is missing at a time.
        local->SetControlEnabled(c.localCharacter);
        auto task = player->Play(c.object ? cinematics : nullptr, "");
        // No frame has run since Play, so the failure must already be in the returned task.
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_TRUE(task.Exception());
        // The object stays hidden, so the failed call has not begun to show it.
        EXPECT_FALSE(root->activeSelf());
        RunFrames(2);
        // Two frames have passed, so a letter box opened late by a failed play would be noticed
        // here.
        EXPECT_FALSE(letterBox->Visible());
    }
}

}  // namespace
}  // namespace Orvik::Testing
