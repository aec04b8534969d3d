#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/hud/ControllerInputData.h"
#include "src/battle/hud/input/AimingPad.h"
#include "src/battle/hud/input/InGameInputButtonsView.h"
#include "src/battle/hud/input/InGameInputSystem.h"
#include "src/battle/hud/input/InGameInputView.h"
#include "src/battle/hud/input/InputMapping.h"
#include "src/battle/hud/input/VirtualButton.h"
#include "tests/match/BattleScriptFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::ButtonActionType;
using Battle::ControllerInputData;
using Platform::Core::GameObject;

constexpr const char* InputRoadPadAddress = "Test/InputRoad/Pad";

// The battle's input road end to end: a layout on the steering client's HUD, the record packed at
// its input poll, and what the host takes as that player's input. The last client's survivor is
// the one character a client of this process steers for real.
class InputRoadTest : public BattleScriptFixture {
protected:
    void BeforeBoot() override {
        BattleScriptFixture::BeforeBoot();
        // Jump on press (the pad's south button, space); Call held (c).
        Platform::Assets::TemplateRegistry::Register(InputRoadPadAddress, [] {
            auto root = GameObject::CreateTemplate("InputRoadPad");
            root->AddComponent<Platform::UI::RectTransform>()->SetSizeDelta({2400, 1080});
            auto mapping = std::make_shared<UI::Input::InputMapping>();
            mapping->definitions = {
                {ButtonActionType::Jump, UI::Input::ButtonInteractionType::OnPress, {"<Gamepad>/buttonSouth", "<Keyboard>/space"}},
                {ButtonActionType::Call, UI::Input::ButtonInteractionType::Hold, {"<Keyboard>/c"}}};
            auto* buttons = root->AddComponent<Battle::InGameInputButtonsView>();
            buttons->inputMapping = mapping;
            auto* jump = GameObject::Create("Jump", root->transform());
            auto* rect = jump->AddComponent<Platform::UI::RectTransform>();
            rect->SetSizeDelta({180, 180});
            rect->SetAnchoredPosition({150.0f - 1200.0f, 0.0f});
            auto* image = jump->AddComponent<Platform::UI::Image>();
            auto* uiButton = jump->AddComponent<Platform::UI::Button>();
            uiButton->SetTargetGraphic(image);
            auto* virtualButton = jump->AddComponent<UI::Input::VirtualButton>();
            virtualButton->button = uiButton;
            buttons->buttonMapping.buttons[ButtonActionType::Jump] = virtualButton;
            auto* call = GameObject::Create("Call", root->transform());
            call->AddComponent<Platform::UI::RectTransform>()->SetAnchoredPosition({900.0f, 400.0f});
            auto* callButton = call->AddComponent<Platform::UI::Button>();
            callButton->SetTargetGraphic(call->AddComponent<Platform::UI::Image>());
            auto* callVirtual = call->AddComponent<UI::Input::VirtualButton>();
            callVirtual->button = callButton;
            buttons->buttonMapping.buttons[ButtonActionType::Call] = callVirtual;
            return root;
        });
        AddCatalogAsset(InputRoadPadAddress, "GameObject");
    }
    void SetUp() override {
        BattleScriptFixture::SetUp();
        steered = gameServer->MainCharacters()[4];
        input = Platform::Input::ScriptedInputBackend::Install();
        if (!Platform::UI::EventSystem::current()) GameObject::Create("InputRoadEvents")->AddComponent<Platform::UI::EventSystem>();
        if (!Battle::InGameInputSystem::Instance()) GameObject::Create("InputRoadSystem")->AddComponent<Battle::InGameInputSystem>();
        auto* hud = GameObject::Create("InputRoadHud");
        hud->AddComponent<Platform::UI::RectTransform>();
        hud->AddComponent<Platform::UI::Canvas>();
        auto* viewObject = GameObject::Create("InputRoadView", hud->transform());
        viewObject->AddComponent<Platform::UI::RectTransform>();
        view = viewObject->AddComponent<Battle::InGameInputView>();
        view->aimingPad = GameObject::Create("InputRoadPad", viewObject->transform())->AddComponent<Battle::AimingPad>();
        Await(view->RegisterLayout("road", Platform::Assets::AssetReference(InputRoadPadAddress)));
        view->SetLayout("road");
        view->Show();
        RunUntil([&] { return !view->LayoutChanging(); }, 60);
        view->aimingPad->SetPitch(12.0f);
        view->aimingPad->SetYaw(34.0f);
    }
    void TearDown() override {
        BattleScriptFixture::TearDown();
        Battle::InGameInputSystem::SetRebindCurrentLayout({});
        Platform::Assets::TemplateRegistry::Unregister(InputRoadPadAddress);
    }

    // The record the host holds as the steering player's input, after each of `frames` frames.
    template <class F>
    void InputRoadHostRecords(int frames, F&& each) {
        const auto player = steered->Object()->InputAuthority();
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            const auto* taken = HostRunner()->InputFor(player);
            ControllerInputData record;
            if (taken && taken->TryGet(record)) each(record);
        }
    }
    // How many of the host's records over `frames` frames carry the jump bit.
    int InputRoadJumpRecords(int frames) {
        int jumps = 0;
        InputRoadHostRecords(frames, [&](const ControllerInputData& record) {
            if ((record.ButtonBits & ButtonActionType::Jump) == ButtonActionType::Jump) ++jumps;
            EXPECT_EQ(record.ButtonBits & ButtonActionType::Offensive, ButtonActionType::None);
        });
        return jumps;
    }

    // Where the shown layout's Jump button lies on the screen.
    Platform::Math::Vector2 JumpCenter() const {
        auto* rect = view->CurrentInputButtons()->buttonMapping.Find(ButtonActionType::Jump)->GetComponent<Platform::UI::RectTransform>();
        return rect->TransformPoint(rect->rect().center());
    }

    Battle::NetworkCharacter* steered = nullptr;
    std::shared_ptr<Platform::Input::ScriptedInputBackend> input;
    Battle::InGameInputView* view = nullptr;
};

TEST_F(InputRoadTest, ATouchOrAKeyOnJumpReachesTheHostInOneRecord) {
    ASSERT_NE(view->CurrentInputButtons(), nullptr);
    ASSERT_TRUE(steered->Object()->InputAuthority().IsValid());
    int fired = 0;
    auto subscription = view->OnJumpPressed().Subscribe([&](auto) { ++fired; });
    InputRoadJumpRecords(10);  // settle: nothing pressed yet

    const auto jump = JumpCenter();
    input->TouchDown(0, jump);
    EXPECT_EQ(InputRoadJumpRecords(30), 1) << "an on-press jump travels in exactly one tick's record";
    EXPECT_EQ(fired, 1);
    input->TouchUp(0, jump);
    EXPECT_EQ(InputRoadJumpRecords(10), 0);

    input->KeyDown(Platform::Input::Key::Space);
    EXPECT_EQ(InputRoadJumpRecords(30), 1) << "the keyboard path takes the same road";
    input->KeyUp(Platform::Input::Key::Space);
    EXPECT_EQ(fired, 2);
    subscription->Dispose();
}

TEST_F(InputRoadTest, AHiddenViewSendsNoButtonOrStickButStillItsAimAndPose) {
    input->GamepadConnect();
    input->KeyDown(Platform::Input::Key::C);
    input->MoveGamepadStick(Platform::Input::GamepadStick::Left, {0.0f, 0.8f});
    bool calling = false;
    InputRoadHostRecords(30, [&](const ControllerInputData& record) {
        calling = calling || (record.ButtonBits & ButtonActionType::Call) == ButtonActionType::Call;
    });
    ASSERT_TRUE(calling) << "shown, the held call travels";

    view->Hide();
    InputRoadHostRecords(10, [](const ControllerInputData&) {});  // records already on their way
    int records = 0;
    InputRoadHostRecords(20, [&](const ControllerInputData& record) {
        ++records;
        EXPECT_EQ(record.ButtonBits, ButtonActionType::None);
        EXPECT_EQ(record.LStick, Platform::Math::Vector2(0.0f, 0.0f));
        EXPECT_EQ(record.Pitch, 12.0f);
        EXPECT_EQ(record.Yaw, 34.0f);
        EXPECT_GT(record.Position.sqrMagnitude(), 0.0f) << "the pose is still filled";
    });
    EXPECT_GT(records, 10);
    input->KeyUp(Platform::Input::Key::C);
}

}  // namespace
}  // namespace Orvik::Testing
