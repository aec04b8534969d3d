/*
 * Checks that an exit opens when the battle session announces it, whichever of the two was created
 * first. The notice sets the open state and starts the animation in the same call, so no frame is
 * run between the notice and the checks.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/SimpleAnimation.h"
#include "src/battle/world/ExitBehaviour.h"
#include "src/network/BattleSession.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

using Platform::Core::GameObject;

class ExitObjectTest : public EngineFixture {
protected:
    // Builds the exit while inactive, so that its animation and the "Default" state are in place
    // when it wakes. Automatic play is off, so a playing animation can come only from opening.
    Battle::ExitBehaviour* MakeExit() {
        auto* root = GameObject::Create("Exit");
        root->SetActive(false);
        auto* exit = root->AddComponent<Battle::ExitBehaviour>();
        exit->simpleAnimation = root->AddComponent<Platform::UI::SimpleAnimation>();
        exit->simpleAnimation->playAutomatically = false;
        exit->simpleAnimation->AddState("Default", 1.0f);
        root->SetActive(true);
        return exit;
    }
};

TEST_F(ExitObjectTest, TheExitOpensOnTheSessionsNoticeAlsoWhenTheSessionCameLater) {
    auto* exit = MakeExit();
    // The exit lives through a few frames with no session at all and must still find the one
    // created afterwards.
    RunFrames(3);
    auto* session = GameObject::Create("BattleSession")->AddComponent<Network::BattleSession>();
    RunFrames(2);
    EXPECT_FALSE(exit->IsOpen());
    EXPECT_FALSE(exit->simpleAnimation->IsPlaying());
    session->ExitOpened();
    EXPECT_TRUE(exit->IsOpen());
    EXPECT_TRUE(exit->simpleAnimation->IsPlaying());
    EXPECT_EQ(exit->simpleAnimation->currentState(), "Default");
}

TEST_F(ExitObjectTest, AnExitGoneBeforeTheNoticeHearsNothing) {
    auto* session = GameObject::Create("BattleSession")->AddComponent<Network::BattleSession>();
    auto* exit = MakeExit();
    RunFrames(2);
    Platform::Core::Object::Destroy(exit->gameObject());
    RunFrames(1);
    session->ExitOpened();
    // Nothing is asserted: the test passes if the notice and a second of frames go by without
    // touching the destroyed exit.
    RunFrames(60);
}

}  // namespace
}  // namespace Orvik::Testing
