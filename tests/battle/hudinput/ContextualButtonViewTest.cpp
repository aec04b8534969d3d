/*
 * Tests the contextual button with its label, and the aim scope, which both play named states
 * through an InOutAnimator. Each test state writes its own number to a marker component, so a test
 * can tell which state played last without looking at visuals. The button projects its target's
 * position through the main camera onto a 2400 × 1080 panel, follows it while enabled and stays
 * put once disabled. The label chooses between a plain text and a two-line text with a use count,
 * depending on what kind of target it is shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/Animator.h"
#include "platform/animation/IAnimatable.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Text.h"
#include "src/battle/hud/AimScope.h"
#include "src/battle/hud/input/ContextualButtonView.h"
#include "src/battle/hud/input/ContextualLabelView.h"
#include "src/battle/world/IContextualActionTarget.h"
#include "src/battle/world/PickableBehaviour.h"
#include "src/ui/InOutAnimator.h"
#include "tests/battle/hudinput/HudItemFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::ContextualButtonView;
using Battle::ContextualLabelView;
using Platform::Core::GameObject;
using Platform::Math::Vector2;
using Platform::UI::RectTransform;

// What the animator's states write: the number of the state shown last.
class ContextualStateMarker : public Platform::Core::Behaviour, public Platform::Animation::IAnimatable {
public:
    // States are numbered from 1, so 0 means that no state has written here yet.
    float state = 0;
    // Names other than "state" are refused and change nothing.
    bool SetAnimatedFloat(std::string_view property, float value) override {
        if (property != "state") return false;
        state = value;
        return true;
    }
    std::optional<float> GetAnimatedFloat(std::string_view property) const override {
        return property == "state" ? std::optional<float>(state) : std::nullopt;
    }
};

// An in-out animator on `object` whose states write their number (from 1) on the marker.
ContextualStateMarker* ContextualAnimated(GameObject* object, UI::InOutAnimator*& animator, std::initializer_list<const char*> names) {
    // Both callers pass an inactive object, so the clips and states are in place before anything
    // on it starts. The animator comes back through the reference parameter because the caller
    // still has to wire it to its view.
    object->AddComponent<Platform::Animation::Animator>();
    auto* marker = object->AddComponent<ContextualStateMarker>();
    animator = object->AddComponent<UI::InOutAnimator>();
    float number = 0;
    for (const char* name : names) {
        auto clip = std::make_shared<Platform::Animation::AnimationClip>();
        clip->name = name;
        clip->length = 0.1f;
        // The curve is constant over the whole clip, so the marker gets the same number at
        // whatever moment the clip is sampled. The increment comes first, which gives the first
        // name 1 and the second 2.
        clip->SetCurve("", "state", Platform::Animation::AnimationCurve::Constant(0, 0.1f, ++number));
        animator->states.push_back({name, {clip}});
    }
    return marker;
}

// The simplest possible target: it can be used by anyone, and its pivot is its own transform, so
// moving the object moves the point the button follows.
class ContextualTestDoor : public Platform::Core::Behaviour, public Battle::IContextualActionTarget {
public:
    std::string ActionName() const override { return "開ける"; }
    Platform::Core::Transform* GetPivotTransform() const override { return transform(); }
    bool CanInteract(const Battle::CharacterBehaviour*) const override { return true; }
    GameObject* ObjectRoot() const override { return gameObject(); }
};

// The button under a full-screen panel, a main camera at the origin looking along +z with a
// 90° field of view, and a door 10 ahead of it.
class ContextualButtonViewTest : public HudItemFixture {
protected:
    void SetUp() override {
        HudItemFixture::SetUp();
        auto* panel = Node("Panel", RootCanvas("Canvas", 0)->transform(), {2400, 1080});
        auto* object = Node("Contextual", panel->transform(), {200, 100});
        // The button's object stays inactive until the animator, the label view and its text
        // fields are all wired, so activation does not meet half-set references.
        object->SetActive(false);
        UI::InOutAnimator* animator = nullptr;
        marker = ContextualAnimated(object, animator, {"open", "close"});
        button = object->AddComponent<ContextualButtonView>();
        button->animator = animator;
        auto* labels = Node("Label", object->transform());
        label = labels->AddComponent<ContextualLabelView>();
        auto* normal = Node("Normal", labels->transform());
        auto* expand = Node("Expand", labels->transform());
        label->normalLabel = normal;
        label->normalLabelText = normal->AddComponent<Platform::UI::Text>();
        label->expandLabel = expand;
        label->expandLabelText = expand->AddComponent<Platform::UI::Text>();
        button->labelView = label;
        object->SetActive(true);

        auto* cameraObject = GameObject::Create("MainCamera");
        cameraObject->SetTag(Platform::UI::Camera::MainCameraTag);
        // At 90° the view is as far up as it is ahead, so at distance 10 the upper edge is 10
        // above the centre. This keeps the expected positions easy to work out by hand.
        cameraObject->AddComponent<Platform::UI::Camera>()->fieldOfView = 90.0f;
        door = GameObject::Create("Door")->AddComponent<ContextualTestDoor>();
        door->transform()->SetPosition({0, 0, 10});
    }
    Vector2 Position() const { return button->GetComponent<RectTransform>()->localPosition(); }
    // A pickable lying on the stage (never started, so it loads nothing).
    Battle::PickableBehaviour* Pickable(std::shared_ptr<const MasterData::AbstractInGameItemMasterData> master, int uses, int max) {
        auto* object = GameObject::Create("Pickable");
        object->SetActive(false);
        auto* pickable = object->AddComponent<Battle::PickableBehaviour>();
        pickable->itemMasterData = std::move(master);
        pickable->useCount = uses;
        pickable->maxUseCount = max;
        return pickable;
    }

    ContextualStateMarker* marker = nullptr;
    ContextualButtonView* button = nullptr;
    ContextualLabelView* label = nullptr;
    ContextualTestDoor* door = nullptr;
};

TEST_F(ContextualButtonViewTest, ItWaitsOffScreenThenOpensOverItsTargetFollowsItAndClosesWhereItWas) {
    RunFrames(2);
    // With no target yet, the button is parked far outside the 2400 × 1080 panel.
    EXPECT_EQ(Position(), Vector2(9999, 9999));
    EXPECT_EQ(marker->state, 2.0f) << "closed";

    button->EnableContextualActionButton(door, door->ActionName());
    RunFrames(2);
    EXPECT_EQ(marker->state, 1.0f) << "open";
    EXPECT_EQ(button->Target(), door->transform());
    EXPECT_NEAR(Position().x, 0.0f, 0.01f) << "straight ahead: the middle of the screen";
    EXPECT_NEAR(Position().y, 0.0f, 0.01f);
    EXPECT_EQ(label->normalLabelText->text(), "開ける");

    door->transform()->SetPosition({10, 5, 10});  // to the right by 10 / (10 × 2400/1080) of half the width
    RunFrames(1);
    // Half the visible width at distance 10 is 10 × 2400/1080 ≈ 22.2, so 10 to the right is 0.45
    // of the half width: 0.45 × 1200 = 540. Vertically, 5 of 10 is half of 540, which gives 270.
    EXPECT_NEAR(Position().x, 0.45f * 1200.0f, 0.1f);
    EXPECT_NEAR(Position().y, 270.0f, 0.1f);

    button->DisableContextualActionButton();
    // The door returns to the centre only after the button is disabled. A button that still
    // followed it would go back to x = 0 instead of staying at 540.
    door->transform()->SetPosition({0, 0, 10});
    RunFrames(2);
    EXPECT_EQ(marker->state, 2.0f);
    EXPECT_NEAR(Position().x, 540.0f, 0.1f) << "closing, it stays where it was";
}

TEST_F(ContextualButtonViewTest, AnItemOnTheStageCountsItsUsesOnASecondLine) {
    // A count appears for the kit and for the weapon made with true, and turns red when no uses
    // are left. The weapon made with false and the treasure get an empty count, whatever their
    // numbers are.
    const struct {
        std::shared_ptr<const MasterData::AbstractInGameItemMasterData> master;
        int uses, max;
        std::string count;
    } cases[] = {
        {Kit("Kit"), 0, 3, "<color=#FF0000>0 / 3</color>"},
        {Kit("Kit"), 2, 3, "2 / 3"},
        {Weapon("Rifle", true), 0, 12, "<color=#FF0000>0 / 12</color>"},
        {Weapon("Knife", false), 0, 1, ""},
        {Treasure(), 1, 1, ""},
    };
    for (const auto& c : cases) {
        auto* pickable = Pickable(c.master, c.uses, c.max);
        EXPECT_EQ(ContextualLabelView::RemainingCountText(pickable), c.count) << c.master->DisplayName();
        label->Show(pickable, "拾う");
        // The line break is there even when the count is empty, so the knife's text is "拾う"
        // followed by an empty second line.
        EXPECT_EQ(label->expandLabelText->text(), "拾う\n" + c.count);
        EXPECT_TRUE(label->expandLabel->activeSelf());
        EXPECT_FALSE(label->normalLabel->activeSelf());
    }
    // A null pickable is accepted and gives no count.
    EXPECT_EQ(ContextualLabelView::RemainingCountText(nullptr), "");

    // The door is not a pickable, so the plain label is used. Showing it after the items also
    // checks that the expanded label is switched off again.
    label->Show(door, "開ける");
    EXPECT_EQ(label->normalLabelText->text(), "開ける");
    EXPECT_TRUE(label->normalLabel->activeSelf());
    EXPECT_FALSE(label->expandLabel->activeSelf());
}

TEST_F(ContextualButtonViewTest, TheScopeRestartsItsFocusAndUnfocusStates) {
    auto* object = GameObject::Create("Scope");
    object->SetActive(false);
    UI::InOutAnimator* animator = nullptr;
    auto* scopeMarker = ContextualAnimated(object, animator, {"focus", "unfocus"});
    auto* scope = object->AddComponent<Battle::AimScope>();
    scope->animator = animator;
    object->SetActive(true);
    scope->Focus();
    RunFrames(2);
    EXPECT_EQ(scopeMarker->state, 1.0f);
    scope->Unfocus();
    RunFrames(2);
    EXPECT_EQ(scopeMarker->state, 2.0f);
    // Focusing a second time checks that a state already played once can be played again from the
    // other one.
    scope->Focus();
    RunFrames(2);
    EXPECT_EQ(scopeMarker->state, 1.0f);
}

}  // namespace
}  // namespace Orvik::Testing
