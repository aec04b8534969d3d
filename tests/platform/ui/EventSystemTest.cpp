#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "tests/platform/ui/UiFixture.h"

using namespace Platform::UI;
using Platform::Core::GameObject;
using Platform::Math::Color;
using Platform::Math::Vector2;

namespace {

class EventSystemTest : public Orvik::Testing::UiFixture {
protected:
    // Records each click of `button` under `name`.
    void Watch(Button* button, const std::string& name) {
        button->onClick.AddListener([this, name] { clicks.push_back(name); });
    }
    std::vector<std::string> clicks;
};

TEST_F(EventSystemTest, ATapReachesTheTopmostButtonUnlessSomethingAboveBlocksIt) {
    auto* low = MakeButton("Low", RootCanvas("LowCanvas", 0)->transform(), {600, 300});
    auto* high = MakeButton("High", RootCanvas("HighCanvas", 10)->transform(), {650, 300});
    Watch(low, "low");
    Watch(high, "high");

    events->Tap({620, 300});  // both rectangles hold it
    events->Tap({520, 300});  // only the low one does
    events->Tap({1500, 800});  // neither
    EXPECT_EQ(clicks, (std::vector<std::string>{"high", "low"}));

    // A full-screen graphic on a canvas above blocks both.
    auto* blocker = RootCanvas("Blocker", 20);
    blocker->gameObject()->AddComponent<Image>()->color = Color::clear();
    clicks.clear();
    events->Tap({620, 300});
    events->Tap({520, 300});
    EXPECT_TRUE(clicks.empty());

    // A canvas group that does not block raycasts lets taps through its subtree.
    blocker->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    events->Tap({620, 300});
    // So does a graphic that is no raycast target, and a disabled canvas.
    high->image()->raycastTarget = false;
    events->Tap({620, 300});
    high->image()->raycastTarget = true;
    high->GetComponentInParent<Canvas>()->SetEnabled(false);
    events->Tap({620, 300});
    EXPECT_EQ(clicks, (std::vector<std::string>{"high", "low", "low"}));
}

TEST_F(EventSystemTest, AButtonThatTakesNoInputStillCoversWhatLiesBelow) {
    auto* canvas = RootCanvas("Canvas", 0);
    auto* below = MakeButton("Below", canvas->transform(), {600, 300});
    auto* above = MakeButton("Above", canvas->transform(), {600, 300});  // a later sibling draws on top
    Watch(below, "below");
    Watch(above, "above");
    events->Tap({600, 300});
    above->SetInteractable(false);
    events->Tap({600, 300});
    above->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    above->SetInteractable(true);
    events->Tap({600, 300});
    EXPECT_EQ(clicks, std::vector<std::string>{"above"});

    // Inactive objects take no hits.
    above->gameObject()->SetActive(false);
    events->Tap({600, 300});
    EXPECT_EQ(clicks, (std::vector<std::string>{"above", "below"}));
}

TEST_F(EventSystemTest, HitsAreOrderedTopmostFirst) {
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    auto* cameraCanvas = RootCanvas("CameraCanvas", 100);
    cameraCanvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    cameraCanvas->SetWorldCamera(camera);
    auto* overlay = RootCanvas("Overlay", 0);
    auto* parent = Node("Parent", overlay->transform(), {400, 400});
    parent->AddComponent<Image>();
    auto* child = Node("Child", parent->transform(), {100, 100});
    child->AddComponent<Image>();
    auto* nested = Node("Nested", overlay->transform(), {100, 100});
    nested->AddComponent<Image>();
    auto* nestedCanvas = nested->AddComponent<Canvas>();
    nestedCanvas->SetOverrideSorting(true);
    nestedCanvas->SetSortingOrder(5);
    cameraCanvas->gameObject()->AddComponent<Image>();
    auto* world = RootCanvas("World", 1000);
    world->SetRenderMode(RenderMode::WorldSpace);
    world->gameObject()->AddComponent<Image>();

    auto hits = events->RaycastAll({1200, 540});
    std::vector<std::string> names;
    for (auto& hit : hits) names.push_back(hit.gameObject->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Nested", "Child", "Parent", "CameraCanvas"}));
    EXPECT_EQ(hits[0].sortingOrder, 5);
}

TEST_F(EventSystemTest, AClickNeedsThePressAndTheReleaseOnTheSameControl) {
    auto* canvas = RootCanvas("Canvas", 0);
    auto* a = MakeButton("A", canvas->transform(), {400, 300});
    auto* b = MakeButton("B", canvas->transform(), {1000, 300});
    Watch(a, "a");
    Watch(b, "b");
    // A caption on the button takes the hit; the click goes to the button above it.
    Node("Caption", a->transform(), {50, 50})->AddComponent<Image>();

    events->PointerDown(0, {400, 300});
    EXPECT_EQ(a->currentSelectionState(), Selectable::SelectionState::Pressed);
    // The tint fades over the colour block's fade duration.
    EXPECT_EQ(a->targetGraphic()->tintColor(), a->colors.normalColor);
    RunFrames(10);
    EXPECT_EQ(a->targetGraphic()->tintColor(), a->colors.pressedColor);
    events->PointerUp(0, {1000, 300});
    EXPECT_TRUE(clicks.empty());
    // The press selected it.
    EXPECT_EQ(a->currentSelectionState(), Selectable::SelectionState::Selected);
    EXPECT_EQ(events->currentSelectedGameObject(), a->gameObject());

    events->PointerDown(1, {400, 300});
    events->PointerUp(1, {400, 300});
    EXPECT_EQ(clicks, std::vector<std::string>{"a"});

    // The mouse hovers; taking input away shows as disabled on the next late update.
    events->PointerMove(EventSystem::MousePointerId, {1000, 300});
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Highlighted);
    canvas->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    RunFrames(1);
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Disabled);
    RunFrames(10);
    EXPECT_EQ(b->targetGraphic()->tintColor(), b->colors.disabledColor);

    // Programmatic presses honour the same rules; the click event itself does not.
    b->Press();
    b->onClick.Invoke();
    EXPECT_EQ(clicks, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EventSystemTest, ToggleGroupsKeepOneToggleOn) {
    auto* canvas = RootCanvas("Canvas", 0);
    auto* group = GameObject::Create("Group")->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        auto* go = Node("Toggle" + std::to_string(i), canvas->transform(), {200, 100},
                        {-600.0f + 400.0f * static_cast<float>(i), 0});
        go->AddComponent<Image>();
        auto* toggle = go->AddComponent<Toggle>();
        toggle->SetGroup(group);
        toggle->onValueChanged.AddListener(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(toggle);
    }
    RunFrames(1);  // the group starts and switches its first toggle on
    EXPECT_TRUE(toggles[0]->isOn());

    auto tap = [&](int i) { events->Tap({600.0f + 400.0f * static_cast<float>(i), 540}); };
    tap(1);
    tap(1);  // the last one on stays on and is reported on again
    EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "1+", "1+"}));
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[1]});

    group->SetAllowSwitchOff(true);
    tap(1);
    EXPECT_FALSE(group->AnyTogglesOn());
    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[2]);
    EXPECT_EQ(changes.back(), "1-");

    // Out of the group a toggle switches freely.
    toggles[0]->SetGroup(nullptr);
    toggles[0]->SetIsOn(true);
    EXPECT_TRUE(toggles[2]->isOn());
}

}  // namespace
