/*
 * Checks how the input view turns button states into press events, and how often the camera
 * organizer lets the killer cue through. A button's held state and its press stream are separate:
 * the stream fires on the change to pressed, while the queries read the state and are masked when
 * input is off. The cue test works on its own object and runs about 30 seconds of frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "src/battle/hud/CameraOrganizer.h"
#include "src/battle/hud/input/InGameInputView.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Orvik::Battle;

class InGameInputViewTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        view = Platform::Core::GameObject::Create("InputView")->AddComponent<InGameInputView>();
        view->Show();
    }
    InGameInputView* view = nullptr;
};

TEST_F(InGameInputViewTest, ButtonsCountAsPressedOnlyWhileInputIsEnabled) {
    int presses = 0;
    auto subscription = view->OnInventoryPressed().Subscribe([&](auto) { ++presses; });
    view->SetPressed(ButtonActionType::Inventory, true);
    view->SetPressed(ButtonActionType::Inventory, true);  // held: no second press
    EXPECT_TRUE(view->InventoryPressed());
    EXPECT_EQ(presses, 1);

    // Disabling masks the held button without forgetting it. The release and new press made
    // meanwhile raise no event, yet their final state counts again once input is enabled.
    view->EnableInput(false);
    EXPECT_FALSE(view->InventoryPressed());
    view->SetPressed(ButtonActionType::Inventory, false);
    view->SetPressed(ButtonActionType::Inventory, true);
    EXPECT_EQ(presses, 1);

    view->EnableInput(true);
    EXPECT_TRUE(view->InventoryPressed());
    EXPECT_FALSE(view->AttackPressed());
    // The callback holds a reference to a local counter, so it is cut off before the counter goes
    // out of scope.
    subscription->Dispose();
}

TEST_F(InGameInputViewTest, EachPressStreamFiresForItsOwnButton) {
    std::vector<std::string> pressed;
    std::vector<Platform::Reactive::DisposablePtr> subscriptions{
        view->OnCallPressed().Subscribe([&](auto) { pressed.push_back("call"); }),
        view->OnOffensivePressed().Subscribe([&](auto) { pressed.push_back("offensive"); }),
        view->OnDropItemPressed().Subscribe([&](auto) { pressed.push_back("drop"); }),
    };
    view->SetPressed(ButtonActionType::Offensive, true);
    view->SetPressed(ButtonActionType::Call, true);
    view->SetPressed(ButtonActionType::Jump, true);
    // The list follows the order of the presses, not that of the subscriptions. Drop was never
    // pressed, and Jump must not set off any of the three streams.
    EXPECT_EQ(pressed, (std::vector<std::string>{"offensive", "call"}));
    for (auto& s : subscriptions) s->Dispose();
}

TEST_F(InGameInputViewTest, TheKillerFoundCueComesAtMostOncePerThirtySeconds) {
    auto* organizer = Platform::Core::GameObject::Create("Cameras")->AddComponent<CameraOrganizer>();
    int cues = 0;
    auto subscription = organizer->OnKillerFound().Subscribe([&](auto) { ++cues; });
    organizer->NotifyKillerFound();
    organizer->NotifyKillerFound();
    EXPECT_EQ(cues, 1);
    // At 60 frames a second this is 29 seconds, still inside the wait. With the 61 frames below
    // the total is 1801, one more than the 1800 that make 30 seconds.
    RunFrames(60 * 29);
    organizer->NotifyKillerFound();
    EXPECT_EQ(cues, 1);
    RunFrames(61);
    // The cue refused at 29 seconds must not restart the wait, or this one, about a second later,
    // would be refused as well.
    organizer->NotifyKillerFound();
    EXPECT_EQ(cues, 2);
    subscription->Dispose();
}

}  // namespace
