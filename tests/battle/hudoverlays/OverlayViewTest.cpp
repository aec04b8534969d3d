/*
 * Drives the in-game overlay view and the screen noise view with hand-built parts and checks how
 * they react. MakeView wires one overlay view to a stealth animator, a fog object and a
 * switched-off glitch object; the overlay tests then attach characters to it and change them.
 * Reactions are read back from those parts: the animator state that was kicked, the object that is
 * active, the number of temporary render textures in use. The noise test builds its own view and
 * needs no character.
 */
#include <string>
#include <vector>

#include "platform/ui/RawImage.h"
#include "platform/ui/RenderTexture.h"
#include "src/battle/hud/overlays/GlitchNoise.h"
#include "src/battle/hud/overlays/InGameOverlayView.h"
#include "src/battle/hud/overlays/InGameScreenNoiseEffectView.h"
#include "src/ui/TweenAnimator.h"
#include "tests/battle/hudoverlays/OverlaysFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterMovement;
using Battle::InGameCharacterRole;
using Platform::Core::GameObject;

// Indexing the map with a name is what creates its entry, so the animator knows each listed state
// without anything being configured in it.
UI::TweenAnimator* OverlayAnimator(GameObject* go, const std::vector<std::string>& states) {
    auto* animator = go->AddComponent<UI::TweenAnimator>();
    for (const auto& state : states) animator->states[state];
    return animator;
}

class OverlayViewTest : public OverlaysFixture {
protected:
    // Assigns the view's parts by hand and keeps the noise component in `glitch`, which stays null
    // until this has run. A test must therefore call MakeView before it looks at `glitch`.
    Battle::InGameOverlayView* MakeView() {
        auto* go = HudNode("Overlay");
        auto* view = go->AddComponent<Battle::InGameOverlayView>();
        view->StealthEffect = OverlayAnimator(Node("Stealth", go->transform()), {"open", "close"});
        view->screenFog = GameObject::Create("ScreenFog");
        auto* glitchObject = Node("Glitch", go->transform());
        // Switched off before the noise component is added, so its image and camera are already
        // set when the view first activates the object.
        glitchObject->SetActive(false);
        glitch = glitchObject->AddComponent<Battle::GlitchNoise>();
        glitch->image = glitchObject->AddComponent<Platform::UI::RawImage>();
        glitch->inGameCamera = mainCamera;
        view->GlitchNoiseEffect = glitchObject;
        return view;
    }
    Battle::GlitchNoise* glitch = nullptr;
};

TEST_F(OverlayViewTest, TheScreenFogShowsForTheKillerSideOnly) {
    auto* view = MakeView();
    struct Case {
        InGameCharacterRole role;
        bool fog;
    };
    // One view takes the characters in turn with no detach between them, so an attach has to set
    // the fog both ways: Killer turns it on, Survivor off again, Mob on again.
    for (const Case& c : std::vector<Case>{{InGameCharacterRole::Killer, true},
                                           {InGameCharacterRole::Survivor, false},
                                           {InGameCharacterRole::Mob, true},
                                           {InGameCharacterRole::MimicSurvivor, false},
                                           {InGameCharacterRole::ImmortalKiller, true}}) {
        view->AttachCharacter(MakeCharacter(c.role));
        EXPECT_EQ(view->screenFog->activeSelf(), c.fog) << static_cast<int>(c.role);
    }
}

TEST_F(OverlayViewTest, TheStealthLookFollowsSneakingFromTheAttachOn) {
    auto* view = MakeView();
    auto* survivor = MakeCharacter(InGameCharacterRole::Survivor);
    // Sneaking begins before the attach, so no later movement change can cause the first "open";
    // the attach itself has to read the current mode.
    survivor->SetMovement(CharacterMovement::Sneak);
    view->AttachCharacter(survivor);
    EXPECT_TRUE(view->StealthEffect->IsStateKicked("open")) << "the current mode at attach";
    survivor->SetMovement(CharacterMovement::Run);
    EXPECT_TRUE(view->StealthEffect->IsStateKicked("close"));
    survivor->SetMovement(CharacterMovement::Sneak);
    EXPECT_TRUE(view->StealthEffect->IsStateKicked("open"));
    survivor->SetMovement(CharacterMovement::Walk);
    EXPECT_TRUE(view->StealthEffect->IsStateKicked("close"));
}

TEST_F(OverlayViewTest, AFeltKillerActionGrabsOneFrozenFrameForItsDuration) {
    auto* view = MakeView();
    auto* survivor = MakeCharacter(InGameCharacterRole::Survivor);
    auto* killer = MakeCharacter(InGameCharacterRole::Killer);
    survivor->SetControlEnabled(true);
    view->AttachCharacter(survivor);
    RunFrames(1);
    // The baseline for the check at the end: comparing with it, not with zero, keeps the test
    // independent of temporary textures that were already out.
    const int before = Platform::UI::RenderTexture::TemporaryCount();

    survivor->FeelKillerAction(killer, true);
    ASSERT_TRUE(glitch->gameObject()->activeSelf());
    auto frame = glitch->TempTexture();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->renderCount(), 1);
    EXPECT_EQ(frame->renderedBy(), mainCamera->GetInstanceID());
    EXPECT_EQ(glitch->image->texture, frame);
    EXPECT_EQ(mainCamera->targetTexture, nullptr) << "the camera renders to the screen again";

    // A second action three frames later falls inside the running effect. The same texture pointer
    // shows that no other was taken, and the unchanged render count that the old one was not drawn
    // again.
    RunFrames(3);
    survivor->FeelKillerAction(killer, true);
    EXPECT_EQ(glitch->TempTexture(), frame) << "no new frame while it shows";
    EXPECT_EQ(frame->renderCount(), 1);
    // 0.1 s from the first activation: gone, texture given back.
    ASSERT_TRUE(RunUntil([&] { return !glitch->gameObject()->activeSelf(); }, 12));
    EXPECT_EQ(glitch->image->texture, nullptr);
    EXPECT_EQ(Platform::UI::RenderTexture::TemporaryCount(), before);

    // After the detach the same call must leave the object inactive; a subscription left on the
    // survivor would switch it on again.
    view->DetachCharacter();
    survivor->FeelKillerAction(killer, true);
    EXPECT_FALSE(glitch->gameObject()->activeSelf());
}

TEST_F(OverlayViewTest, TheNoiseStrengthIsTheFirstBandReachingTheDistance) {
    auto* go = HudNode("Noise");
    auto* noise = go->AddComponent<Battle::InGameScreenNoiseEffectView>();
    noise->canvasGroupTweenAnimator = OverlayAnimator(Node("Layer", go->transform()), {"open", "close"});
    noise->imageTweenAnimator = OverlayAnimator(Node("Image", go->transform()), {"near", "mid", "far"});
    // Bands are tried in list order and each distance is an inclusive upper end. The two bands at
    // 10 are there to show that the earlier one wins.
    noise->propertiesArray = {{5, "near"}, {10, "mid"}, {10, "far"}, {20, "far"}};

    noise->SetEnable(true);
    EXPECT_TRUE(noise->canvasGroupTweenAnimator->IsStateKicked("open"));
    noise->SetEnable(false);
    EXPECT_TRUE(noise->canvasGroupTweenAnimator->IsStateKicked("close"));

    struct Case {
        float distance;
        const char* state;
    };
    // 5 still belongs to "near" because the end is inclusive, 7 passes the 5 and stops at the
    // first 10, and 15 passes 5, 10 and 10 to reach the band at 20.
    for (const Case& c : std::vector<Case>{{3, "near"}, {5, "near"}, {7, "mid"}, {10, "mid"}, {15, "far"}}) {
        noise->SetDistance(c.distance);
        EXPECT_TRUE(noise->imageTweenAnimator->IsStateKicked(c.state)) << c.distance;
    }
    noise->SetDistance(30);
    EXPECT_TRUE(noise->imageTweenAnimator->IsStateKicked("far")) << "beyond every band nothing changes";
}

}  // namespace
}  // namespace Orvik::Testing
