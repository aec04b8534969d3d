/*
 * Checks the button's clicks, sounds and looks, and two relatives that forward clicks or can be
 * dragged. Looks supplies a transition asset with a distinct colour for each state, so a colour on
 * the target graphic shows which look is applied and how it mixes with the engine's own tint or
 * sprite. MakeButton lets a test configure the control, subscribes the click counters and runs one
 * frame. Most tests then send pointer events straight to the event system, which acts on them at
 * once, and run frames where a look has to blend.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/ui/EventSystem.h"
#include "src/ui/DelegateButton.h"
#include "src/ui/DraggableButton.h"
#include "src/ui/OrvikButton.h"
#include "tests/ui/ButtonFixture.h"

using namespace Orvik::UI;
using Platform::Math::Color;
using Platform::Math::Vector2;
using Platform::Reactive::Unit;
using Platform::UI::EventSystem;
using Platform::UI::Selectable;

namespace {

class OrvikButtonTest : public Orvik::Testing::ButtonFixture {
protected:
    // A transition with a pressed look and a look per state, each its own colour.
    static std::shared_ptr<OrvikButtonTransition> Looks() {
        auto asset = std::make_shared<OrvikButtonTransition>();
        // Looks made without a sprite leave it empty; the pressed and disabled ones do so and
        // differ by colour alone.
        auto look = [](Color color, std::string sprite = {}) {
            OrvikButtonTransitionState state;
            state.color = color;
            state.sprite = std::move(sprite);
            return state;
        };
        asset->normalTransitionState = look(Color(1, 1, 1, 1), "look-normal");
        asset->highlightTransitionState = look(Color(0, 1, 0, 1), "look-highlight");
        asset->pressedTransitionState = look(Color(0, 0, 0, 1));
        asset->disableTransitionState = look(Color(0.5f, 0.5f, 0.5f, 0.5f));
        asset->clickSound = SoundRecord("click");
        asset->inactiveClickSound = SoundRecord("inactive");
        return asset;
    }
    OrvikButton* MakeButton(const std::function<void(OrvikButton*)>& setup = {}) {
        auto* button = MakeControl<OrvikButton>("Button", {400, 300}, setup);
        button->OnClickAsObservable().Subscribe([this](const Unit&) { ++clicks; });
        button->OnClickInactiveAsObservable().Subscribe([this](const Unit&) { ++inactiveClicks; });
        RunFrames(1);
        return button;
    }
    int clicks = 0;
    int inactiveClicks = 0;
};

TEST_F(OrvikButtonTest, ATapOnANonInteractableButtonIsAnInactiveClickWithItsSound) {
    auto* button = MakeButton([](OrvikButton* b) { b->transitionAsset = Looks(); });
    button->SetInteractable(false);
    events->Tap({400, 300});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(inactiveClicks, 1);
    EXPECT_EQ(Played(), std::vector<std::string>{"inactive"});

    // Overrides win over the asset's sounds; a click by code plays the click sound too.
    button->inactiveClickSoundOverride = SoundRecord("inactive-override");
    button->clickSoundOverride = SoundRecord("click-override");
    events->Tap({400, 300});
    button->onClick.Invoke();
    // The played sounds add up over the whole test, so the first "inactive" is still in the list.
    // The click sound comes from the invoked event although the button is not interactable.
    EXPECT_EQ(Played(), (std::vector<std::string>{"inactive", "inactive-override", "click-override"}));
}

TEST_F(OrvikButtonTest, OtherMouseButtonsDoNothingNotEvenAnInactiveClick) {
    auto* button = MakeButton([](OrvikButton* b) { b->transitionAsset = Looks(); });
    for (bool interactable : {true, false}) {
        button->SetInteractable(interactable);
        for (int id : {EventSystem::RightMousePointerId, EventSystem::MiddleMousePointerId}) {
            events->PointerDown(id, {400, 300});
            // Looked at between down and up, because after the release a wrongly entered pressed
            // state would already have ended.
            EXPECT_NE(button->currentSelectionState(), Selectable::SelectionState::Pressed);
            events->PointerUp(id, {400, 300});
        }
    }
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(inactiveClicks, 0);
    EXPECT_TRUE(Played().empty());
}

TEST_F(OrvikButtonTest, AQuickTapShowsThePressedLookFullyThenReleasesIt) {
    struct Case {
        float releasedTransitionTime;
        float weightAfterTenFrames;
    };
    // 0.2 s: a sixth of a tenth a frame; 100 s: the minimum step of a hundredth a frame.
    for (const Case& c : {Case{0.2f, 1.0f - 10.0f / 60.0f / 0.2f}, Case{100.0f, 0.9f}}) {
        auto asset = Looks();
        asset->releasedTransitionTime = c.releasedTransitionTime;
        auto* button = MakeButton([&](OrvikButton* b) { b->transitionAsset = asset; });
        events->Tap({400, 300});
        // Down and up came without a frame between them, so the weight has to jump to 1 at the
        // press; blending it in would leave a quick tap unseen.
        EXPECT_EQ(button->PressedWeight(), 1.0f);
        EXPECT_EQ(clicks, 1);
        RunFrames(10);
        EXPECT_NEAR(button->PressedWeight(), c.weightAfterTenFrames, 1e-3) << c.releasedTransitionTime;
        // The next round puts its button in the same place, so this one has to be gone before the
        // tap.
        Platform::Core::Object::Destroy(button->gameObject());
        RunFrames(1);
        clicks = 0;
    }
}

TEST_F(OrvikButtonTest, EnteringThePressedStateIsReportedOnceAndTheStateLookBlends) {
    auto asset = Looks();
    asset->transitionTime = 0.0f;
    auto* button = MakeButton([&](OrvikButton* b) {
        b->transitionAsset = asset;
        // Switches off the engine's own transition, so the colours read below come from the looks
        // alone.
        b->transition = Selectable::Transition::None;
    });
    int pressed = 0;
    button->OnPressedAsObservable().Subscribe([&](const Unit&) { ++pressed; });

    // With no blend time a new look is reached in one frame.
    events->PointerMove(EventSystem::MousePointerId, {400, 300});
    RunFrames(1);
    // The look now in force is green, the highlight colour, after a single frame.
    EXPECT_EQ(button->CurrentTransitionState().color, Color(0, 1, 0, 1));

    events->PointerDown(0, {400, 300});
    events->SetSelectedGameObject(nullptr);  // still pressed, evaluated again
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    // The selection change made the button evaluate its state again, but it never left the pressed
    // state, so there is no second report.
    EXPECT_EQ(pressed, 1);
    RunFrames(30);
    // The pressed look lies fully over the normal look.
    EXPECT_EQ(button->targetGraphic()->color, Color(0, 0, 0, 1));
    events->PointerUp(0, {400, 300});
    events->PointerDown(0, {400, 300});
    // Releasing left the state, so pressing again is a new entry, even with no frame in between.
    EXPECT_EQ(pressed, 2);
    EXPECT_THROW(button->GetState(5), std::out_of_range);
    EXPECT_THROW(button->GetState(-1), std::out_of_range);
}

TEST_F(OrvikButtonTest, InSpriteSwapTheEngineSpriteOfTheStateWinsOverTheLook) {
    auto* button = MakeButton([](OrvikButton* b) {
        b->transitionAsset = Looks();
        b->transition = Selectable::Transition::SpriteSwap;
        b->spriteState.highlightedSprite = "engine-highlight";
    });
    auto* face = button->image();
    RunFrames(30);
    // The look's sprite fills in where the engine's sprite state has none for the current state.
    EXPECT_EQ(face->overrideSprite, "look-normal");  // the engine has no normal sprite
    events->PointerMove(EventSystem::MousePointerId, {400, 300});
    RunFrames(30);
    // The highlight look has a sprite of its own, "look-highlight", which has to give way here.
    EXPECT_EQ(face->overrideSprite, "engine-highlight");
}

TEST_F(OrvikButtonTest, InColourTintTheLookIsMultipliedByTheEngineTint) {
    auto* button = MakeButton([](OrvikButton* b) {
        b->transitionAsset = Looks();
        b->colors.highlightedColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
    });
    auto* extra = Node("Label", button->transform())->AddComponent<Platform::UI::Image>();
    // Graphics listed here receive the same final colour as the button's face; this one is added
    // after the button was made.
    button->colorAffectsChildren.emplace_back(extra);
    events->PointerMove(EventSystem::MousePointerId, {400, 300});
    // Long enough for both the look's blend and the engine's tint to settle, since the product is
    // compared exactly.
    RunFrames(60);
    // The look (0, 1, 0, 1) times the tint (0.5, 0.5, 0.5, 1) gives (0, 0.5, 0, 1).
    EXPECT_EQ(button->targetGraphic()->color, Color(0, 0.5f, 0, 1));
    EXPECT_EQ(extra->color, Color(0, 0.5f, 0, 1));
}

TEST_F(OrvikButtonTest, WithoutATransitionAssetTheEngineLooksApplyAndTheStreamsStillWork) {
    auto* button = MakeButton([](OrvikButton* b) { b->clickSoundOverride = SoundRecord("own"); });
    int pressed = 0;
    button->OnPressedAsObservable().Subscribe([&](const Unit&) { ++pressed; });
    events->PointerDown(0, {400, 300});
    RunFrames(10);
    // Without an asset the button's colour comes from the engine's tint, so the tint is read here
    // and not the graphic's own colour.
    EXPECT_EQ(button->targetGraphic()->tintColor(), button->colors.pressedColor);
    events->PointerUp(0, {400, 300});
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Played(), std::vector<std::string>{"own"});
}

TEST_F(OrvikButtonTest, ADelegateButtonForwardsClicksAlsoToANonInteractableTarget) {
    auto* from = MakeButton();
    auto* to = MakeControl<OrvikButton>("To", {1000, 300});
    to->SetInteractable(false);
    int forwarded = 0;
    to->OnClickAsObservable().Subscribe([&](const Unit&) { ++forwarded; });
    {
        // The inner block ends the batch after both ends are assigned and before the first tap.
        Platform::Core::CreationBatch batch;
        auto* delegate = Platform::Core::GameObject::Create("Delegate")->AddComponent<DelegateButton>();
        delegate->from = from;
        delegate->to = to;
    }
    events->Tap({400, 300});
    EXPECT_EQ(forwarded, 1);
    Platform::Core::Object::Destroy(Platform::Core::GameObject::Find("Delegate"));
    RunFrames(1);
    events->Tap({400, 300});
    // The count stays at 1, so destroying the delegate must also end its subscription to `from`,
    // which lives on.
    EXPECT_EQ(forwarded, 1);
}

TEST_F(OrvikButtonTest, ADraggedButtonReportsOneDropAndGoesBackWithoutAClick) {
    auto* root = Node("Screen", canvas->transform(), {2400, 1080});
    root->AddComponent<UIRoot>();
    auto* list = Node("List", root->transform(), {600, 600}, {-600, 0});
    Node("First", list->transform());
    // The screen's centre is (1200, 540) and the list sits 600 to its left, so a slot in the
    // middle of the list lies at (600, 540), where the finger lands.
    auto* button = MakeControl<DraggableButton>("Slot", {600, 540}, {}, list->transform());
    button->GetComponent<Platform::UI::RectTransform>()->SetAnchoredPosition({0, 0});
    Node("Last", list->transform());
    int clicked = 0;
    std::vector<Vector2> drops;
    button->onClick.AddListener([&] { ++clicked; });
    button->OnDrop().Subscribe([&](const Vector2& p) { drops.push_back(p); });

    input->TouchDown(0, {600, 540});
    input->TouchMove(0, {700, 600}, 1);
    RunFrames(2);
    // While dragged, the button hangs under the object that carries the UIRoot, outside its list,
    // and is not interactable.
    EXPECT_EQ(button->transform()->parent(), root->transform());
    EXPECT_FALSE(button->interactable());
    auto* rect = button->GetComponent<Platform::UI::RectTransform>();
    EXPECT_EQ(rect->position(), Vector2(700, 600));
    // The finger lifts somewhere else than its last move, which shows that the drop reports the
    // release position.
    input->TouchUp(0, {900, 700});
    RunFrames(1);
    EXPECT_EQ(drops, (std::vector<Vector2>{{900, 700}}));
    EXPECT_EQ(clicked, 0);
    EXPECT_TRUE(button->interactable());
    EXPECT_EQ(button->transform()->parent(), list->transform());
    // Index 1 lies between "First" and "Last", so the button returns to its old place and is not
    // appended at the end of the list.
    EXPECT_EQ(button->transform()->GetSiblingIndex(), 1);
}

}  // namespace
