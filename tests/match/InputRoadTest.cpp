/*
 * Plays a person at the controls of the last client's HUD with scripted touches, clicks, keys and
 * a gamepad stick, and checks what comes of it on the host. The first fixture builds a two-button
 * layout of its own and, frame by frame, reads the ControllerInputData that the host's runner
 * holds for that player. The second loads a stage with its HUD and layouts and looks at the
 * outcome instead: a box opened, a tower unlocked, a wound healed. Both install the scripted
 * backend after the base fixture has set up the battle, and both wait for a layout to be shown
 * before a test presses anything. Host and client live in one process, so what one side does is
 * awaited on the other by running frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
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
#include "platform/input/Keyboard.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/scenes/SceneContext.h"
#include "src/battle/character/CharacterBehaviourSensor.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/hud/CameraOrganizer.h"
#include "src/battle/hud/InGamePresenter.h"
#include "src/battle/hud/input/VirtualPadTemplates.h"
#include "src/battle/hud/presenter/InGameHudBuilder.h"
#include "src/battle/hud/presenter/InGameHudTemplates.h"
#include "src/battle/hud/survivors/InGameProgressBar.h"
#include "src/battle/hud/survivors/InGameTaskProgression.h"
#include "src/battle/character/CharacterHealingState.h"
#include "src/masterdata/MedicalKitMasterData.h"
#include "src/battle/world/ItemBoxBehaviour.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "src/battle/world/LockDeviceTerminal.h"
#include "src/network/BattleSession.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/repositories/OptionSettingRepository.h"
#include "tests/battle/hudpresenter/HudSceneServices.h"
#include "tests/match/BattleScriptFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::ButtonActionType;
using Battle::ControllerInputData;
using Platform::Core::GameObject;

// Names the layout in four places that must agree: the template registry, the catalog, the
// AssetReference given to RegisterLayout, and the unregistering in TearDown.
constexpr const char* InputRoadPadAddress = "Test/InputRoad/Pad";

// The battle's input road end to end: a layout on the steering client's HUD, the record packed at
// its input poll, and what the host takes as that player's input. The last client's survivor is
// the one character a client of this process steers for real.
class InputRoadTest : public BattleScriptFixture {
protected:
    // Registers the layout's template and lists its address in the catalog ahead of the boot, so
    // that SetUp can load it by reference. The lambda builds a new root each time it is called.
    void BeforeBoot() override {
        BattleScriptFixture::BeforeBoot();
        // Jump on press (the pad's south button, space); Call held (c).
        Platform::Assets::TemplateRegistry::Register(InputRoadPadAddress, [] {
            auto root = GameObject::CreateTemplate("InputRoadPad");
            root->AddComponent<Platform::UI::RectTransform>()->SetSizeDelta({2400, 1080});
            auto mapping = std::make_shared<UI::Input::InputMapping>();
            // The two interaction types are what the tests tell apart: Jump held down for 30
            // frames must still give one record, while Call is expected as long as its key stays
            // down. Offensive is bound to nothing here, which lets InputRoadJumpRecords demand
            // that its bit stays clear.
            mapping->definitions = {
                {ButtonActionType::Jump, UI::Input::ButtonInteractionType::OnPress, {"<Gamepad>/buttonSouth", "<Keyboard>/space"}},
                {ButtonActionType::Call, UI::Input::ButtonInteractionType::Hold, {"<Keyboard>/c"}}};
            auto* buttons = root->AddComponent<Battle::InGameInputButtonsView>();
            buttons->inputMapping = mapping;
            auto* jump = GameObject::Create("Jump", root->transform());
            auto* rect = jump->AddComponent<Platform::UI::RectTransform>();
            rect->SetSizeDelta({180, 180});
            // Written as a distance from the left edge of the 2400 wide root: 150 - 1200 = -1050
            // when counted from the middle.
            rect->SetAnchoredPosition({150.0f - 1200.0f, 0.0f});
            auto* image = jump->AddComponent<Platform::UI::Image>();
            auto* uiButton = jump->AddComponent<Platform::UI::Button>();
            uiButton->SetTargetGraphic(image);
            auto* virtualButton = jump->AddComponent<UI::Input::VirtualButton>();
            virtualButton->button = uiButton;
            // JumpCenter finds the button through this entry, so without it the touch test would
            // have no point to press.
            buttons->buttonMapping.buttons[ButtonActionType::Jump] = virtualButton;
            auto* call = GameObject::Create("Call", root->transform());
            // Set well apart from Jump, whose 180 wide rect lies around x = -1050, so a touch on
            // Jump's centre is not meant for this button. Call is pressed only by its key in these
            // tests.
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
    // The battle comes first, since the steered character is taken from it. After that the order
    // is backend, event and input systems, view, layout: the layout has to be registered and
    // awaited before SetLayout can name it.
    void SetUp() override {
        BattleScriptFixture::SetUp();
        // The host's object for the survivor that the last client plays. Its input authority is
        // the player whose records the tests read.
        steered = gameServer->MainCharacters()[4];
        input = Platform::Input::ScriptedInputBackend::Install();
        // The event system and the input system are made only when there is none yet, because each
        // is reached through one static accessor.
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
        // A layout change takes frames to finish, and CurrentInputButtons is what the tests need
        // from it.
        RunUntil([&] { return !view->LayoutChanging(); }, 60);
        // Two different values, neither of them zero, so that the hidden view's test can tell a
        // carried aim from an empty record and pitch from yaw.
        view->aimingPad->SetPitch(12.0f);
        view->aimingPad->SetYaw(34.0f);
    }
    // The rebinding is held statically and the template by address, so both would last beyond this
    // test. Clearing them lets the next test's BeforeBoot register the same address afresh.
    void TearDown() override {
        BattleScriptFixture::TearDown();
        Battle::InGameInputSystem::SetRebindCurrentLayout({});
        Platform::Assets::TemplateRegistry::Unregister(InputRoadPadAddress);
    }

    // The record the host holds as the steering player's input, after each of `frames` frames.
    template <class F>
    void InputRoadHostRecords(int frames, F&& each) {
        // The host files inputs by player, so the character's input authority says whose record to
        // fetch.
        const auto player = steered->Object()->InputAuthority();
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            const auto* taken = HostRunner()->InputFor(player);
            ControllerInputData record;
            // A frame without input for the player, or with input that does not unpack as this
            // record, is passed over. `each` can therefore run fewer times than `frames`, and a
            // caller that needs records has to count them.
            if (taken && taken->TryGet(record)) each(record);
        }
    }
    // How many of the host's records over `frames` frames carry the jump bit.
    int InputRoadJumpRecords(int frames) {
        // Counts records and not presses: a jump bit that stayed set over three records would give
        // 3.
        int jumps = 0;
        InputRoadHostRecords(frames, [&](const ControllerInputData& record) {
            // Masked first, so that other buttons in the same record do not disturb the
            // comparison.
            if ((record.ButtonBits & ButtonActionType::Jump) == ButtonActionType::Jump) ++jumps;
            EXPECT_EQ(record.ButtonBits & ButtonActionType::Offensive, ButtonActionType::None);
        });
        return jumps;
    }

    // Where the shown layout's Jump button lies on the screen.
    Platform::Math::Vector2 JumpCenter() const {
        // Needs a shown layout that has a Jump button; the touch test asserts CurrentInputButtons
        // before it comes here.
        auto* rect = view->CurrentInputButtons()->buttonMapping.Find(ButtonActionType::Jump)->GetComponent<Platform::UI::RectTransform>();
        // The rect's middle rather than the transform's position, which would lie off centre for a
        // pivot that is not in the middle.
        return rect->TransformPoint(rect->rect().center());
    }

    Battle::NetworkCharacter* steered = nullptr;
    std::shared_ptr<Platform::Input::ScriptedInputBackend> input;
    Battle::InGameInputView* view = nullptr;
};

TEST_F(InputRoadTest, ATouchOrAKeyOnJumpReachesTheHostInOneRecord) {
    // Both assertions guard the counts below: without buttons there is nothing to touch, and
    // without a valid player there is no input to look up on the host.
    ASSERT_NE(view->CurrentInputButtons(), nullptr);
    ASSERT_TRUE(steered->Object()->InputAuthority().IsValid());
    int fired = 0;
    // `fired` follows the view on the client while the record counts follow the host, so a press
    // lost between the two shows up as a difference.
    auto subscription = view->OnJumpPressed().Subscribe([&](auto) { ++fired; });
    InputRoadJumpRecords(10);  // settle: nothing pressed yet

    // Taken once and used for both touching and lifting, so the finger does not move in between.
    const auto jump = JumpCenter();
    input->TouchDown(0, jump);
    EXPECT_EQ(InputRoadJumpRecords(30), 1) << "an on-press jump travels in exactly one tick's record";
    EXPECT_EQ(fired, 1);
    input->TouchUp(0, jump);
    // Lifting the finger must add no record of its own, since the action belongs to the press.
    EXPECT_EQ(InputRoadJumpRecords(10), 0);

    input->KeyDown(Platform::Input::Key::Space);
    EXPECT_EQ(InputRoadJumpRecords(30), 1) << "the keyboard path takes the same road";
    input->KeyUp(Platform::Input::Key::Space);
    // The count runs on from the touch: one for the finger and one for the key.
    EXPECT_EQ(fired, 2);
    // The callback writes to a local variable by reference, so it has to be cut off before the
    // test body ends; the view lives longer than that.
    subscription->Dispose();
}

// First shows that the held key reaches the host while the view is up. Only then do the empty
// buttons after Hide mean something, since the key and the stick are still held at that point.
TEST_F(InputRoadTest, AHiddenViewSendsNoButtonOrStickButStillItsAimAndPose) {
    input->GamepadConnect();
    input->KeyDown(Platform::Input::Key::C);
    input->MoveGamepadStick(Platform::Input::GamepadStick::Left, {0.0f, 0.8f});
    bool calling = false;
    InputRoadHostRecords(30, [&](const ControllerInputData& record) {
        // One record with the bit is enough, as the first ones may have been packed before the key
        // went down.
        calling = calling || (record.ButtonBits & ButtonActionType::Call) == ButtonActionType::Call;
    });
    ASSERT_TRUE(calling) << "shown, the held call travels";

    view->Hide();
    InputRoadHostRecords(10, [](const ControllerInputData&) {});  // records already on their way
    int records = 0;
    InputRoadHostRecords(20, [&](const ControllerInputData& record) {
        ++records;
        EXPECT_EQ(record.ButtonBits, ButtonActionType::None);
        // The stick is still pushed to 0.8, so a zero here comes from the hidden view and not from
        // a stick at rest.
        EXPECT_EQ(record.LStick, Platform::Math::Vector2(0.0f, 0.0f));
        // The 12 and 34 that SetUp gave the aiming pad, unchanged by the journey.
        EXPECT_EQ(record.Pitch, 12.0f);
        EXPECT_EQ(record.Yaw, 34.0f);
        EXPECT_GT(record.Position.sqrMagnitude(), 0.0f) << "the pose is still filled";
    });
    // The checks above run only for records that arrived, so without this count a host that
    // received nothing would pass. More than 10 of the 20 frames must have brought one.
    EXPECT_GT(records, 10);
    input->KeyUp(Platform::Input::Key::C);
}

// How the case's player works a button. HoldUntil switches on it twice, for the press and for the
// release, so a new driver needs both.
enum class InputRoadDriver { Touch, Mouse, Keyboard };

struct InputRoadCase {
    // Becomes the end of the test's name through the lambda at the bottom, so it must be unique
    // and made of letters, digits or underscores.
    const char* name;
    InputRoadDriver driver;
};

// The road on a shipped stage with the shipped HUD and layouts: the stage's placed boxes and towers
// exist on the host and, as their own copies, on the steering client, whose survivor works at them
// by its buttons: a finger on one, a click on it, or its key.
class InputRoadStageTest : public BattleScriptFixture, public ::testing::WithParamInterface<InputRoadCase> {
protected:
    // Puts the HUD's and the pads' addresses into the catalog before the boot, so the HUD and
    // whichever layout the character names can be loaded later.
    void BeforeBoot() override {
        BattleScriptFixture::BeforeBoot();
        for (const auto& address : Battle::InGameHudTemplates::Addresses()) AddCatalogAsset(address, "GameObject");
        for (const auto& address : Battle::VirtualPadTemplates::Addresses()) AddCatalogAsset(address, "GameObject");
    }
    void BuildStage() override {
        // A fixed seed, set before the stage loads, so that draws from this generator during
        // loading repeat from run to run.
        Platform::Math::Random::InitState(68);
        GameObject::Create("BattleSession")->AddComponent<Network::BattleSession>();
        ASSERT_NE(LoadStageForHostAndSteeringClient("Assets/Orvik/Scenes/Stages/OldSchool"), nullptr);
    }
    void BeforeGameStart() override {
        BattleScriptFixture::BeforeGameStart();
        MakeHudSceneServices();
        // Kept as a member because SetUp tells by this root which canvases belong to the battle
        // view and must stay on.
        hudRoot = GameObject::Create("InputRoadStageRoot");
        presenter = BuildInjectedHud(*hudRoot, "InputRoadStageCanvas");
        ASSERT_NE(presenter, nullptr);
    }
    void SetUp() override {
        BattleScriptFixture::SetUp();
        // A failed ASSERT in a hook such as BuildStage leaves only that hook, so SetUp has to ask
        // before it uses what the hooks should have made.
        if (HasFatalFailure()) return;
        steered = gameServer->MainCharacters()[4];
        // The same survivor as the last peer sees it. Presses act on this copy, while the outcome
        // is judged on the host's.
        auto* copy = CopyOn<Battle::NetworkCharacter>(peers.back(), steered);
        ASSERT_NE(copy, nullptr);
        local = copy->CharacterBehaviour();
        // Control comes with the client's copy a few frames after the stage: under load it may lag.
        ASSERT_TRUE(RunUntil([&] { return local->ControlEnabled(); }, 600));
        input = Platform::Input::ScriptedInputBackend::Install();
        if (!Platform::UI::EventSystem::current()) GameObject::Create("InputRoadStageEvents")->AddComponent<Platform::UI::EventSystem>();
        // The screens the fixture boots through cover nothing of the battle view in the client.
        for (auto* go : engine->AllGameObjects())
            if (auto* canvas = go->GetComponent<Platform::UI::Canvas>();
                canvas && canvas->rootCanvas() == canvas && go->transform()->root() != hudRoot->transform())
                go->SetActive(false);
        presenter->OnLocalControlCharacterChanged(local);
        // The camera follows the survivor, and its eyes look where the camera does.
        auto* cameras = Battle::CameraOrganizer::Instance();
        ASSERT_NE(cameras, nullptr);
        cameras->Follow(local);
        cameras->Transit(steered->DefaultCamera(), 1);
        view = Battle::InGameInputView::Instance();
        ASSERT_NE(view, nullptr);
        view->Show();
        view->EnableInput(true);
        // The character itself names its layout, so the buttons are the ones meant for this
        // survivor.
        view->SetLayout(local->VirtualPadLayoutId());
        view->AttachTargetCharacter(local);
        // Both are asked for, because ButtonOf gives null as long as the view has no current
        // buttons.
        ASSERT_TRUE(RunUntil([&] { return !view->LayoutChanging() && view->CurrentInputButtons(); }, 300));
        RunFrames(40);
    }

    // Both copies of the survivor stand at `at`, facing `toward`.
    void Place(Platform::Math::Vector3 at, Platform::Math::Vector3 toward) {
        // The height difference is dropped so that the body turns without tilting. `at` and
        // `toward` must differ in x or z, since a zero vector has no direction to look in.
        const auto rotation = Platform::Math::Quaternion::LookRotation(Platform::Math::Vector3(toward.x - at.x, 0, toward.z - at.z));
        steered->ResetPositionReach(at);
        // Host and client copies are moved together, so neither has to catch up with the other
        // across the distance.
        for (auto* character : {steered->CharacterBehaviour(), local}) {
            character->Teleport(at);
            character->transform()->SetRotation(rotation);
        }
        // The eyes look where the camera does: at the object, a little down.
        if (auto* pad = view->GetAimingPad()) {
            // Measured from +z toward +x: a target along +x gives 90, one along -x gives -90,
            // which is turned into 270 below so that the pad gets no negative yaw.
            float yaw = std::atan2(toward.x - at.x, toward.z - at.z) * 180.0f / 3.14159265f;
            pad->SetYaw(yaw < 0.0f ? yaw + 360.0f : yaw);
            pad->SetPitch(40.0f);
        }
        // Time for the new place and aim to reach the camera and the sensor before a test asks for
        // the target.
        RunFrames(30);
    }
    // The steering client's copy of the stage object that holds T nearest to `near`.
    template <class T>
    T* ClientObject(Platform::Math::Vector3 near) const {
        // The host's and the client's objects share one engine, so the runner of the enclosing
        // NetworkObject is what tells the copies apart. The result is null when the client has no
        // such object.
        T* found = nullptr;
        float best = 0.0f;
        for (auto* go : engine->AllGameObjects()) {
            auto* candidate = go->GetComponent<T>();
            auto* object = candidate ? go->GetComponentInParent<Platform::Realtime::NetworkObject>(true) : nullptr;
            if (!object || object->Runner() != peers.back().network->Runner()) continue;
            const float distance = (go->transform()->position() - near).sqrMagnitude();
            // `!found` lets the first candidate in, as no squared distance is below the starting
            // 0. On a tie the earlier one stays.
            if (!found || distance < best) found = candidate, best = distance;
        }
        return found;
    }
    template <class T>
    T* HostCopy(const T* clientSide) const {
        // Crosses over by the network id, which the copies of one object share: component, its
        // NetworkObject, the host's object with that id, then the T found there. Null when a step
        // finds nothing. It fits objects that hold a single T.
        auto* object = clientSide->gameObject()->template GetComponentInParent<Platform::Realtime::NetworkObject>(true);
        auto* hostObject = object ? HostRunner()->FindObject(object->Id()) : nullptr;
        return hostObject ? hostObject->gameObject()->template GetComponentInChildren<T>(true) : nullptr;
    }
    Battle::InGameProgressBar* ProgressBar() const {
        // Several bars give null just as none does, because the test could not tell which one to
        // watch.
        auto found = Live<Battle::InGameProgressBar>();
        return found.size() == 1 ? found.front() : nullptr;
    }
    UI::Input::VirtualButton* ButtonOf(ButtonActionType action) const {
        auto* layout = view->CurrentInputButtons();
        return layout ? layout->buttonMapping.Find(action) : nullptr;
    }
    // Turns the action's bindings back into a key that the backend can press, by building the path
    // of each key and comparing. A key whose KeyPath is "space" matches "<Keyboard>/space", while
    // a gamepad path matches nothing. The first match wins; without a system or a keyboard binding
    // the result is empty.
    static std::optional<Platform::Input::Key> KeyOf(ButtonActionType action) {
        auto* system = Battle::InGameInputSystem::Instance();
        if (!system) return std::nullopt;
        for (const auto& path : system->GetPaths(action))
            for (int k = 0; k < static_cast<int>(Platform::Input::Key::Count); ++k)
                if (path == std::string("<Keyboard>/") + Platform::Input::Keyboard::KeyPath(static_cast<Platform::Input::Key>(k)))
                    return static_cast<Platform::Input::Key>(k);
        return std::nullopt;
    }
    // Holds the action's button as the case's player does, until `done` or `frames` frames passed.
    template <class Done>
    bool HoldUntil(ButtonActionType action, Done&& done, int frames) {
        auto* button = ButtonOf(action);
        EXPECT_NE(button, nullptr) << "no button";
        // EXPECT does not stop the function, and ASSERT cannot be used in one that returns a
        // value, so the missing button is handled by hand.
        if (!button) return false;
        // Looked up once before the press, like the point below, so that the release lets go of
        // exactly what was pressed.
        const auto key = KeyOf(action);
        auto* rect = button->GetComponent<Platform::UI::RectTransform>();
        const auto at = rect->TransformPoint(rect->rect().center());
        switch (GetParam().driver) {
            case InputRoadDriver::Touch: input->TouchDown(0, at); break;
            case InputRoadDriver::Mouse:
                // The pointer rests on the button for a frame before the click, as a real mouse
                // would.
                input->MouseMove(at);
                RunFrames(1);
                input->MouseDown(Platform::Input::MouseButton::Left);
                break;
            case InputRoadDriver::Keyboard:
                EXPECT_TRUE(key.has_value()) << "no key";
                if (key) input->KeyDown(*key);
                break;
        }
        // The button stays down while `done` is polled. The release below follows success and
        // timeout alike, so a failed case leaves nothing held.
        const bool ok = RunUntil(done, frames);
        switch (GetParam().driver) {
            case InputRoadDriver::Touch: input->TouchUp(0, at); break;
            case InputRoadDriver::Mouse: input->MouseUp(Platform::Input::MouseButton::Left); break;
            case InputRoadDriver::Keyboard:
                if (key) input->KeyUp(*key);
                break;
        }
        // Lets the release travel before the caller goes on; the returned value is still the one
        // from the time of holding.
        RunFrames(10);
        return ok;
    }
    template <class Done>
    bool HoldContextualUntil(Done&& done, int frames) {
        return HoldUntil(ButtonActionType::Contextual, std::forward<Done>(done), frames);
    }

    // SetUp leaves the canvases under this root on and switches the other root canvases off.
    GameObject* hudRoot = nullptr;
    Battle::InGamePresenter* presenter = nullptr;
    Battle::NetworkCharacter* steered = nullptr;
    // The steering client's copy of `steered`. Sensor, state and HUD are read from this one, item
    // and damage changes begin on whichever side would cause them, and the other side is awaited.
    Battle::CharacterBehaviour* local = nullptr;
    std::shared_ptr<Platform::Input::ScriptedInputBackend> input;
    Battle::InGameInputView* view = nullptr;
};

// The survivor opens one of the stage's boxes, then unlocks a tower at its terminal with the
// progress bar shown while it works.
TEST_P(InputRoadStageTest, ASurvivorOpensAnItemBoxAndUnlocksATerminalWithItsProgressBar) {
    {
        SCOPED_TRACE("an item box");
        auto* box = ClientObject<Battle::ItemBoxBehaviour>(PositionOf(steered));
        ASSERT_NE(box, nullptr) << "the client has no copy of the stage's boxes";
        auto* hostBox = HostCopy(box);
        ASSERT_NE(hostBox, nullptr);
        ASSERT_NE(box->SpawnPosition(), nullptr);
        // Quicker to open than the stage's, like the tower below: the rows are about the road.
        box->maxProgress = hostBox->maxProgress = 2.0f;
        // On the box's open side, where its button shows to someone walking up: the box lies on the
        // floor, so from much closer it is below the eyes' view.
        const auto at = box->transform()->position();
        // From the box toward its spawn point, flattened to the floor and brought to length 2.2. A
        // spawn point at (1, 0.5, 0) from the box puts the survivor 2.2 away along x, facing back.
        auto out = box->SpawnPosition()->position() - at;
        out.y = 0.0f;
        Place(at + Platform::Math::Vector3::Normalize(out) * 2.2f, at);
        // Asked before the press, so that a badly placed survivor fails here with its positions
        // and not after a long hold.
        ASSERT_TRUE(RunUntil([&] { return local->Sensor()->ContextualActionTarget() == box; }, 120))
            << "the box is not the survivor's target: it stands at " << local->transform()->position().ToString() << " facing "
            << local->transform()->forward().ToString() << ", the box at " << at.ToString();
        // Judged by the host's box, since that is the far end of the road; the hold lasts at most
        // 1200 frames.
        EXPECT_TRUE(HoldContextualUntil([&] { return hostBox->Unlocked(); }, 60 * 20));
        EXPECT_TRUE(RunUntil([&] { return box->Unlocked(); }, 120)) << "the client's copy opens too";
    }
    {
        SCOPED_TRACE("a terminal");
        auto* terminal = ClientObject<Battle::LockDeviceTerminal>(PositionOf(steered));
        ASSERT_NE(terminal, nullptr) << "the client has no copy of the stage's towers";
        // The sensor aims at the terminal, but progress and the unlocked state belong to the
        // device, so the two are looked up separately.
        auto* device = terminal->LockDevice();
        ASSERT_NE(device, nullptr);
        auto* hostDevice = HostCopy(device);
        ASSERT_NE(hostDevice, nullptr);
        // Quicker to open than the stage's.
        device->maxProgress = hostDevice->maxProgress = 2.0f;
        auto* bar = ProgressBar();
        ASSERT_NE(bar, nullptr);
        // Has to be hidden beforehand, or seeing it during the unlock would prove nothing.
        EXPECT_FALSE(bar->Visible());
        // A step in front of it, inside its area: standing on the terminal itself, it would be in
        // no direction of the eyes.
        const auto point = terminal->transform()->position() + terminal->transform()->forward();
        // Takes only x and z from the terminal, so the survivor stands at height 0 however high
        // the terminal sits.
        Place(Platform::Math::Vector3(point.x, 0.0f, point.z), terminal->transform()->position());
        ASSERT_TRUE(RunUntil([&] { return local->Sensor()->ContextualActionTarget() == terminal; }, 120))
            << "the terminal is not the survivor's target: it stands at " << local->transform()->position().ToString() << " facing "
            << local->transform()->forward().ToString() << ", the terminal at " << terminal->transform()->position().ToString()
            << (terminal->CanInteract(local) ? "" : ", which it cannot use");
        bool shown = false;
        EXPECT_TRUE(HoldContextualUntil(
            [&] {
                // Stays true once the bar and the Unlocking state were seen in the same check. It
                // must be remembered, because the bar is expected to be gone after the unlock.
                shown = shown || (bar->Visible() && local->StateMachine()->CurrentStateType() == Battle::CharacterStateType::Unlocking);
                return hostDevice->Unlocked();
            },
            60 * 30));
        EXPECT_TRUE(shown) << "no progress bar while it unlocks";
        EXPECT_TRUE(RunUntil([&] { return device->Unlocked(); }, 120)) << "the client's copy unlocks too";
        EXPECT_TRUE(RunUntil([&] { return !bar->Visible(); }, 300)) << "the bar goes once the tower is open";
    }
}

// An injured survivor presses the main button with a medical kit in hand: it heals itself, and its
// task panel shows "回復中…" under its own name while it does.
TEST_P(InputRoadStageTest, AnInjuredSurvivorHealsItselfWithAKitAndSeesItsHealingPanel) {
    std::shared_ptr<const MasterData::MedicalKitMasterData> kit;
    {
        MasterData::InGameItemMasterDataRepository repository;
        // The cast gives null for a record of another kind, which the assertion below catches.
        kit = std::dynamic_pointer_cast<const MasterData::MedicalKitMasterData>(Await(repository.Get(ActionMedicalKitId)));
    }
    ASSERT_NE(kit, nullptr);
    auto* hostSide = steered->CharacterBehaviour();
    // The wait further down asks for exactly one item on the client, so the kit must be alone in
    // the inventory.
    Stock(steered, 0);
    steered->Inventory()->AddNewItem(kit, 1, 1);
    ASSERT_TRUE(RunUntil([&] { return local->Inventory && local->Inventory->Items().size() == 1u; }, 300));
    const auto id = local->Inventory->Items()[0]->Id();
    // Chosen on the client, as its player would, and awaited on both sides: the host must hold the
    // kit too by the time the press arrives.
    local->ChangeCurrentItem(id);
    ASSERT_TRUE(RunUntil([&] { return hostSide->CurrentItemId() == id && local->CurrentItemId() == id; }, 300));
    // One point is enough, because the end of the test only asks for more HP than `injured`.
    hostSide->TakeActualDamage(1);
    const int injured = hostSide->ActualHp();
    ASSERT_LT(injured, hostSide->MaxHp());
    ASSERT_TRUE(RunUntil([&] { return local->ActualHp() == injured; }, 120));
    auto panels = Live<Battle::InGameTaskProgression>();
    ASSERT_EQ(panels.size(), 1u);
    auto* panel = panels.front();
    EXPECT_FALSE(panel->Visible());

    bool healing = false;
    EXPECT_TRUE(HoldUntil(ButtonActionType::Attack, [&] {
        // The assignment is intended: it keeps the answer of the last check for the assertion
        // after the hold. State and panel must agree in the same check.
        return healing = local->StateMachine()->CurrentStateType() == Battle::CharacterStateType::SelfHealing && panel->Visible();
    }, 300)) << "the kit's press starts no heal shown on the panel";
    ASSERT_TRUE(healing);
    EXPECT_EQ(panel->labelText->text(), Battle::CharacterHealingState::Label);
    EXPECT_EQ(panel->headerLabelText->text(), local->PlayerName());
    // The button is already up, since HoldUntil releases it as soon as the panel shows. The heal
    // has to finish without it.
    EXPECT_TRUE(RunUntil([&] { return hostSide->ActualHp() > injured; }, 60 * 20)) << "it heals";
    EXPECT_TRUE(RunUntil([&] { return !panel->Visible(); }, 300)) << "the panel goes once the heal is done";
}

// Runs both stage tests once for each driver, six in all, with names that end in /Touch, /Mouse or
// /Keyboard.
INSTANTIATE_TEST_SUITE_P(Drivers, InputRoadStageTest,
                         ::testing::Values(InputRoadCase{"Touch", InputRoadDriver::Touch}, InputRoadCase{"Mouse", InputRoadDriver::Mouse},
                                           InputRoadCase{"Keyboard", InputRoadDriver::Keyboard}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Orvik::Testing
