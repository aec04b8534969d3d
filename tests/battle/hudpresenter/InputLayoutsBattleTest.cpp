/*
 * Plays a whole battle through the on-screen layouts three times over, once each by touch, mouse
 * and keyboard, and checks that every press reaches the game. Scripted input enters at the device
 * level, passes through the event system or the key bindings into the input view, drives the local
 * copy of a character, and is often confirmed on the host's copy. The fixture builds the HUD
 * before the characters exist, and a test must show a character's layout before pressing its
 * buttons. The blocks inside a test run in order and build on each other, for instance the
 * spectator steps need the survivor downed first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Keyboard.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/math/Random.h"
#include "platform/scenes/SceneContext.h"
#include "platform/ui/Canvas.h"
#include "src/ui/ScreenCanvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourSensor.h"
#include "src/battle/character/CharacterMovement.h"
#include "src/battle/character/InGameCharacterInput.h"
#include "src/battle/hud/CameraOrganizer.h"
#include "src/battle/hud/InGamePresenter.h"
#include "src/battle/hud/input/AimingPad.h"
#include "src/battle/hud/input/InGameInputButtonsView.h"
#include "src/battle/hud/input/InGameInputSystem.h"
#include "src/battle/hud/input/InGameInputView.h"
#include "src/battle/hud/input/InGameInventoryView.h"
#include "src/battle/hud/input/StickVisualizer.h"
#include "platform/input/onscreen/OnScreenStick.h"
#include "src/battle/hud/input/VirtualButton.h"
#include "src/battle/hud/input/VirtualPadTemplates.h"
#include "src/battle/hud/FeedMessageRepository.h"
#include "src/battle/hud/FeedMessageOrganizer.h"
#include "src/battle/hud/BattleHud.h"
#include "src/battle/hud/presenter/InGameHudBuilder.h"
#include "src/battle/hud/presenter/InGameHudTemplates.h"
#include "src/battle/hud/spectator/CharacterWatcher.h"
#include "src/battle/skill/CharacterBehaviourSkill.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/network/BattleSession.h"
#include "src/network/IBattleHud.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/repositories/OptionSettingRepository.h"
#include "src/sound/InGameBGMPlayer.h"
#include "tests/match/BattleScriptFixture.h"
#include "tests/battle/hudpresenter/HudSceneServices.h"

namespace Orvik::Testing {
namespace {

using Battle::ButtonActionType;
using Battle::VirtualPadTemplates;
using Platform::Core::GameObject;
using Platform::Input::Key;
using Platform::Input::MouseButton;
using Platform::Math::Vector2;

// The driver decides how an action is pressed. The keyboard case still uses the mouse to turn the
// camera, as DragOverView shows.
enum class InputLayoutsDriver { Touch, Mouse, Keyboard };

struct InputLayoutsCase {
    const char* name;
    InputLayoutsDriver driver;
};

// A started battle whose HUD the battle scene's builder makes before the characters come, so
// they register the shipped layouts as in the client; every action is then pressed the way one
// player would: a finger on the on-screen button, a mouse click on it, or its key.
class InputLayoutsBattleTest : public BattleScriptFixture, public ::testing::WithParamInterface<InputLayoutsCase> {
protected:
    void BeforeBoot() override {
        BattleScriptFixture::BeforeBoot();
        // The wandering mob must stand where the killer can take it over.
        Platform::Math::Random::InitState(20261230);
        // The HUD and pad template addresses join the catalog before the boot, so that they are
        // known by the time the HUD builder and the layouts ask for them.
        for (const auto& address : Battle::InGameHudTemplates::Addresses()) AddCatalogAsset(address, "GameObject");
        for (const auto& address : VirtualPadTemplates::Addresses()) AddCatalogAsset(address, "GameObject");
        RegisterBattleSword();
    }
    void BeforeGameStart() override {
        BattleScriptFixture::BeforeGameStart();
        // The session is made only when the base fixture has not already brought one, so there are
        // never two made here for the same battle.
        if (!Network::BattleSession::Instance()) GameObject::Create("InputLayoutsSession")->AddComponent<Network::BattleSession>();
        GameObject::Create("InputLayoutsMusic")->AddComponent<Sound::InGameBGMPlayer>();
        MakeHudSceneServices();
        // The root is kept because SetUp later hides each root canvas that does not stand under
        // it.
        auto* root = hudRoot = GameObject::Create("InputLayoutsRoot");
        auto* canvas = GameObject::Create("InputLayoutsCanvas", root->transform());
        canvas->AddComponent<Platform::UI::RectTransform>();
        // Scaled as the battle scene's screen is, whatever the quality setting's resolution.
        Orvik::UI::ScreenCanvas::AddTo(canvas);
        presenter = Battle::InGameHudBuilder::Build(root->transform(), canvas->transform());
        // The battle HUD does not place the inventory panel yet; the drop key is bound only with one.
        if (!Battle::InGameInventoryView::Instance()) {
            auto* inventory = GameObject::Create("InputLayoutsInventory", canvas->transform());
            inventory->AddComponent<Platform::UI::RectTransform>();
            inventory->AddComponent<Battle::InGameInventoryView>();
        }
        auto* container = Platform::Scenes::SceneContext::ApplicationContainer();
        // A failed ASSERT leaves only this function; SetUp checks for it before it goes on.
        ASSERT_NE(container, nullptr);
        presenter->Inject(Battle::CameraOrganizer::Instance(), nullptr, container->TryResolve<Repository::OptionSettingRepository>(),
                          nullptr, container->TryResolve<RemoteAPI::ApiCacheController>());
        // The environment receives a bare pointer, while the fixture's unique_ptr keeps ownership.
        // The factory must therefore stay alive for as long as the environment may create a
        // watcher.
        watcherFactory = Battle::InGameHudTemplates::CreateWatcherFactory();
        ASSERT_NE(watcherFactory, nullptr);
        Battle::GameEnvironment::Instance()->Inject(nullptr, watcherFactory.get());
    }
    void SetUp() override {
        BattleScriptFixture::SetUp();
        // Fatal failures do not unwind through callers, so without this check SetUp would carry on
        // with a HUD that was only half made.
        if (HasFatalFailure()) return;
        input = Platform::Input::ScriptedInputBackend::Install();
        // Touches and clicks on buttons are routed by an event system, so one is added if the boot
        // left none current.
        if (!Platform::UI::EventSystem::current()) GameObject::Create("InputLayoutsEvents")->AddComponent<Platform::UI::EventSystem>();
        view = Battle::InGameInputView::Instance();
        ASSERT_NE(view, nullptr);
        view->Show();
        view->EnableInput(true);
        // The screens the fixture boots through are still up; in the client the battle scene
        // replaces them, so they cover nothing of the battle view there.
        for (auto* go : engine->AllGameObjects())
            if (auto* canvas = go->GetComponent<Platform::UI::Canvas>();
                canvas && canvas->rootCanvas() == canvas && go->transform()->root() != hudRoot->transform())
                go->SetActive(false);
        // The view gets time to settle after the other canvases are switched off and before the
        // first press.
        RunFrames(30);
    }
    // The battle is taken down first and the sword template unregistered after it, so nothing in
    // the running battle loses the template while it may still want it. This pairs with
    // RegisterBattleSword in BeforeBoot.
    void TearDown() override {
        BattleScriptFixture::TearDown();
        Platform::Assets::TemplateRegistry::Unregister(BattleSwordAddress);
    }

    InputLayoutsDriver Driver() const { return GetParam().driver; }

    // The local player's own copy of a host-side character.
    Battle::CharacterBehaviour* LocalCopy(Battle::NetworkCharacter* hostSide) const {
        // The copy is looked up on the peer that currently steers the character. The answer is
        // null when no peer steers it or that peer has no copy yet, so after a change of control
        // the caller must wait before asking.
        auto* peer = SteeringPeerOf(hostSide);
        auto* copy = peer ? CopyOn<Battle::NetworkCharacter>(*peer, hostSide) : nullptr;
        return copy ? copy->CharacterBehaviour() : nullptr;
    }

    // Shows one character's layout (several characters of this process are steered at once).
    bool Show(Battle::CharacterBehaviour* character, const std::string& layoutId) {
        // The layout and the character it serves are set together, then the wait runs until the
        // change is over and buttons exist. A false return means 300 frames were not enough; the
        // caller asserts on it, since later presses would go to the wrong layout.
        view->SetLayout(layoutId);
        view->AttachTargetCharacter(character);
        const bool shown = RunUntil([&] { return !view->LayoutChanging() && view->CurrentInputButtons(); }, 300);
        RunFrames(40);  // faded in
        return shown;
    }

    // The on-screen button of an action: the spectator's while it lends its buttons.
    UI::Input::VirtualButton* ButtonOf(ButtonActionType action) const {
        // A lender's button wins only for the actions it has; for the rest the search falls
        // through to the layout's own mapping. Null means that there is no layout or that neither
        // mapping knows the action.
        auto* layout = view->CurrentInputButtons();
        if (!layout) return nullptr;
        if (auto* lender = layout->OverrideButtons())
            if (auto* button = lender->buttonMapping.Find(action)) return button;
        return layout->buttonMapping.Find(action);
    }
    Vector2 CenterOf(ButtonActionType action) const {
        auto* button = ButtonOf(action);
        // A missing button gives the zero point. The touch and mouse branches of PressUntil report
        // that case themselves, and the keyboard branch does not use the point.
        if (!button) return {};
        auto* rect = button->GetComponent<Platform::UI::RectTransform>();
        return rect->TransformPoint(rect->rect().center());
    }
    static std::optional<Key> KeyOf(ButtonActionType action) {
        auto* system = Battle::InGameInputSystem::Instance();
        if (!system) return std::nullopt;
        // Each binding path is compared with the path built for every key, and the first match
        // wins. Bindings to other devices match no key and are passed over, so an action bound
        // only to those gives an empty result.
        for (const auto& path : system->GetPaths(action))
            for (int k = 0; k < static_cast<int>(Key::Count); ++k)
                if (path == std::string("<Keyboard>/") + Platform::Input::Keyboard::KeyPath(static_cast<Key>(k))) return static_cast<Key>(k);
        return std::nullopt;
    }

    // Presses the action as the case's player does, holds it `hold` frames, lets go, and runs
    // until `seen` holds (checked every frame from the press on) or `frames` frames passed.
    template <class Seen>
    bool PressUntil(ButtonActionType action, Seen&& seen, int frames = 120, int hold = 6) {
        // The point is taken once, before the press, and used again for the release. The press
        // itself can change the layout, after which the button might have moved or gone.
        const Vector2 at = CenterOf(action);
        std::optional<Key> key;
        switch (Driver()) {
            case InputLayoutsDriver::Touch:
                // These expectations do not stop the press; they only put the likely cause in the
                // log ahead of the caller's own failure.
                EXPECT_NE(ButtonOf(action), nullptr) << "no on-screen button";
                input->TouchDown(0, at);
                break;
            case InputLayoutsDriver::Mouse:
                EXPECT_NE(ButtonOf(action), nullptr) << "no on-screen button";
                // The pointer goes there first: a press is read where the mouse was.
                input->MouseMove(at);
                RunFrames(1);
                input->MouseDown(MouseButton::Left);
                break;
            case InputLayoutsDriver::Keyboard:
                key = KeyOf(action);
                EXPECT_TRUE(key.has_value()) << "no key";
                if (key) input->KeyDown(*key);
                break;
        }
        // With the default hold of 6 the press lasts for frames 0 to 5 and is let go just before
        // frame 6, while the check goes on up to frame 119. If the condition holds at frame 2, the
        // loop ends there and the release follows after the loop.
        bool ok = false;
        bool released = false;
        for (int i = 0; i < frames && !ok; ++i) {
            if (i == hold) {
                Release(at, key);
                released = true;
            }
            RunFrames(1);
            // The check comes after a frame has run. A condition that was already true before the
            // press would pass at once, so callers pass one that starts out false, such as a
            // counter at zero.
            ok = seen();
        }
        // This covers an early success and a frame limit no longer than the hold. Without it the
        // finger, button or key would stay down into the next press.
        if (!released) Release(at, key);
        // The release gets a few frames to be seen as such, 8 with the default hold, so that the
        // next press counts as a new one.
        RunFrames(hold + 2);
        return ok;
    }
    void Release(Vector2 at, std::optional<Key> key) {
        // Only a touch needs the point; the mouse is released wherever the pointer is, and a key
        // that was never found is not released.
        switch (Driver()) {
            case InputLayoutsDriver::Touch: input->TouchUp(0, at); break;
            case InputLayoutsDriver::Mouse: input->MouseUp(MouseButton::Left); break;
            case InputLayoutsDriver::Keyboard:
                if (key) input->KeyUp(*key);
                break;
        }
    }
    // A point of the battle view that no button covers.
    static Vector2 OpenView() {
        // On a 1920 by 1080 screen this is the point (576, 648). The camera check in the survivor
        // test proves that the aiming pad is the topmost thing there.
        return {static_cast<float>(Platform::Core::Screen::width()) * 0.3f, static_cast<float>(Platform::Core::Screen::height()) * 0.6f};
    }
    // A drag over the open view by the case's pointer (a mouse at a desk, for the keyboard too).
    void DragOverView(float dx) {
        const Vector2 from = OpenView();
        const bool touch = Driver() == InputLayoutsDriver::Touch;
        // The keyboard case drags with the right button, and the release below must use the same
        // one.
        const auto button = Driver() == InputLayoutsDriver::Keyboard ? MouseButton::Right : MouseButton::Left;
        if (touch) {
            // Each kind of gesture has its own finger: 0 for buttons, 1 for this drag, 2 for the
            // tap to fire and 3 for the stick. That keeps a new gesture from being read as the
            // continuation of another.
            input->TouchDown(1, from);
        } else {
            input->MouseMove(from);
            RunFrames(1);
            input->MouseDown(button);
        }
        RunFrames(2);
        // The distance is spread over ten frames, so a drag of 300 moves 30 per frame and is seen
        // as movement rather than as a single jump.
        for (int i = 1; i <= 10; ++i) {
            const Vector2 to = from + Vector2(dx * static_cast<float>(i) / 10.0f, 0.0f);
            if (touch)
                input->TouchMove(1, to);
            else
                input->MouseMove(to);
            RunFrames(1);
        }
        if (touch)
            input->TouchUp(1, from + Vector2(dx, 0.0f));
        else
            input->MouseUp(button);
        RunFrames(3);
    }
    // Moves forward for `frames` frames as the case's player does: a thumb, or the mouse, pushing
    // the on-screen stick up, or W.
    void Crawl(int frames) {
        if (Driver() == InputLayoutsDriver::Keyboard) {
            input->KeyDown(Key::W);
            RunFrames(frames);
            input->KeyUp(Key::W);
            RunFrames(5);
            return;
        }
        auto* visualizer = view->stickVisualizer.get();
        auto* stick = visualizer ? visualizer->onScreenStick.get() : nullptr;
        // A failure here leaves only Crawl; the caller then also sees that the character has not
        // moved.
        ASSERT_NE(stick, nullptr) << "no on-screen stick";
        auto* rect = stick->GetComponent<Platform::UI::RectTransform>();
        const Vector2 from = rect->TransformPoint(rect->rect().center());
        // The target lies one full movement range above the centre of the stick, which is a full
        // push forward. The loop below gets there in five steps of a fifth each.
        const Vector2 to = from + Vector2(0.0f, stick->movementRange);
        const bool touch = Driver() == InputLayoutsDriver::Touch;
        if (touch) {
            input->TouchDown(3, from);
        } else {
            input->MouseMove(from);
            RunFrames(1);
            input->MouseDown(MouseButton::Left);
        }
        RunFrames(2);
        for (int i = 1; i <= 5; ++i) {
            const Vector2 at = from + (to - from) * (static_cast<float>(i) / 5.0f);
            if (touch)
                input->TouchMove(3, at);
            else
                input->MouseMove(at);
            RunFrames(1);
        }
        // The pointer rests at the far end without moving, and the stick has to keep its
        // deflection for all these frames until the release.
        RunFrames(frames);
        if (touch)
            input->TouchUp(3, to);
        else
            input->MouseUp(MouseButton::Left);
        RunFrames(5);
    }
    // Every action of a shipped layout has its button, and the shown one is that layout.
    void ExpectButtons(const char* address) {
        auto* layout = view->CurrentInputButtons();
        ASSERT_NE(layout, nullptr);
        // The check runs one way: every binding the templates list must have a button, while an
        // extra button in the layout goes unreported.
        for (const auto& binding : VirtualPadTemplates::Bindings(address))
            EXPECT_TRUE(layout->buttonMapping.Contains(binding.action)) << address << " lacks " << static_cast<int>(binding.action);
    }
    static bool Pressed(const Battle::CharacterBehaviour* character, ButtonActionType action) {
        // A null character reads as not pressed, so a copy that has not arrived yet can be polled
        // without a separate check.
        return character && character->CurrentInput().Buttons.GetFlag(action);
    }

    GameObject* hudRoot = nullptr;
    Battle::InGamePresenter* presenter = nullptr;
    std::unique_ptr<Battle::CharacterWatcherFactory> watcherFactory;
    std::shared_ptr<Platform::Input::ScriptedInputBackend> input;
    Battle::InGameInputView* view = nullptr;
};

TEST_P(InputLayoutsBattleTest, ASurvivorPlaysThroughItsLayouts) {
    // The last client's survivor is the one a client of this process steers for real.
    auto* played = gameServer->MainCharacters()[4];
    // Two objects stand for the same survivor. Input goes into the local copy, and the host's copy
    // shows whether the action made it across the network.
    auto* hostSurvivor = played->CharacterBehaviour();
    auto* local = LocalCopy(played);
    ASSERT_NE(local, nullptr);
    ASSERT_NE(view->GetAimingPad(), nullptr);

    {
        SCOPED_TRACE("the camera");
        auto* pad = view->GetAimingPad();
        const auto hits = Platform::UI::EventSystem::current()->RaycastAll(OpenView());
        ASSERT_FALSE(hits.empty()) << "nothing on the battle view takes a pointer";
        // The first hit is the one that takes the pointer. If something else lay on top, the drag
        // below would never reach the pad, and the message names what is in the way.
        EXPECT_EQ(hits.front().gameObject, pad->gameObject()) << hits.front().gameObject->name() << " covers the battle view";
        const float yaw = pad->Yaw();
        DragOverView(300.0f);
        // The absolute difference is used, so the test asks only that the camera turns, not which
        // way.
        EXPECT_GT(std::abs(pad->Yaw() - yaw), 1.0f) << "a drag turns the camera";
        // The gamepad is connected just for this block and removed at its end, leaving the
        // remaining steps to the case's own driver.
        input->GamepadConnect();
        const float before = pad->Yaw();
        input->MoveGamepadStick(Platform::Input::GamepadStick::Right, {1.0f, 0.0f});
        RunFrames(10);
        // The stick goes back to the centre before the check; left tilted, it would go on turning
        // the camera through the following steps.
        input->MoveGamepadStick(Platform::Input::GamepadStick::Right, {0.0f, 0.0f});
        RunFrames(2);
        EXPECT_GT(std::abs(pad->Yaw() - before), 1.0f) << "the right stick turns the camera";
        input->GamepadConnect(false);
        RunFrames(2);
    }

    ASSERT_TRUE(Show(local, local->VirtualPadLayoutId()));
    ExpectButtons(VirtualPadTemplates::Survivor);
    // A tap needs a pointer on the view, so the keyboard case skips this block.
    if (Driver() != InputLayoutsDriver::Keyboard) {
        SCOPED_TRACE("a tap on the battle view fires");
        const Vector2 at = OpenView();
        bool fired = false;
        // Tap-to-fire is the player's option, off until chosen.
        view->GetAimingPad()->EnableSingleTapTrigger(true);
        if (Driver() == InputLayoutsDriver::Touch) {
            input->TouchDown(2, at);
            RunFrames(2);
            input->TouchUp(2, at);
        } else {
            input->MouseMove(at);
            RunFrames(1);
            input->MouseDown(MouseButton::Left);
            RunFrames(2);
            input->MouseUp(MouseButton::Left);
        }
        // The state is read after every single frame, because a tap may count as pressed for only
        // a moment and one late look could miss it.
        for (int i = 0; i < 8 && !fired; ++i) {
            RunFrames(1);
            fired = view->AttackPressed();
        }
        EXPECT_TRUE(fired);
        RunFrames(6);
    }
    {
        SCOPED_TRACE("the survivor jumps");
        // A jump on either copy counts. The second press below is made only if the first ran out
        // its 120 frames, because the or stops at the first success.
        auto jumping = [&] { return local->IsJumping() || hostSurvivor->IsJumping(); };
        // A press that lands while the body is still settling from the turn is taken the next time.
        EXPECT_TRUE(PressUntil(ButtonActionType::Jump, jumping) || PressUntil(ButtonActionType::Jump, jumping));
        // The jump has to be over before the next block changes how the survivor moves.
        RunFrames(90);
    }
    {
        SCOPED_TRACE("the survivor sneaks, and runs again");
        // The same action switches both ways, so the second expectation relies on the first having
        // reached Sneak. Both look at the host, which means the press has crossed the network.
        EXPECT_TRUE(PressUntil(ButtonActionType::Movement, [&] { return hostSurvivor->Movement() == Battle::CharacterMovement::Sneak; }, 120));
        EXPECT_TRUE(PressUntil(ButtonActionType::Movement, [&] { return hostSurvivor->Movement() == Battle::CharacterMovement::Run; }, 120));
    }
    {
        SCOPED_TRACE("the survivor uses its skill");
        ASSERT_NE(local->Skill(), nullptr);
        int actions = 0;
        auto subscription = local->Skill()->OnActiveSkillAction().Subscribe([&](auto) { ++actions; });
        EXPECT_TRUE(PressUntil(ButtonActionType::Skill, [&] { return actions > 0; }));
        // The handler holds a reference to the local counter, so the subscription must end before
        // this block does. The same goes for the other subscriptions in these tests.
        subscription->Dispose();
    }
    {
        SCOPED_TRACE("the survivor uses an item and drops it");
        const auto ids = Stock(played, 2);
        ASSERT_EQ(ids.size(), 2u);
        // The change is asked for on the local copy, and the wait ends only when both copies name
        // the item; an earlier attack could be made with the wrong thing in hand.
        local->ChangeCurrentItem(ids[0]);
        ASSERT_TRUE(RunUntil([&] { return hostSurvivor->CurrentItemId() == ids[0] && local->CurrentItemId() == ids[0]; }, 300));
        // The result is left unchecked on purpose of the flow: readiness only improves the chances
        // of the press, and the expectation after it decides.
        RunUntil([&] { return local->ReadyToTriggerWeapon(); }, 300);
        int triggered = 0;
        auto subscription = local->OnWeaponTriggered().Subscribe([&](const auto&) { ++triggered; });
        EXPECT_TRUE(PressUntil(ButtonActionType::Attack, [&] { return triggered > 0 || Pressed(hostSurvivor, ButtonActionType::Attack); }));
        subscription->Dispose();
        RunFrames(60);
        // The count is taken after the 60 frames, so an item spent by the use above is not
        // mistaken for a dropped one. The drop must then lower it by exactly one, for example from
        // 2 to 1.
        const auto held = Held(played);
        EXPECT_TRUE(PressUntil(ButtonActionType::DropItem, [&] { return Held(played) + 1 == held; }, 300));
    }

    {
        SCOPED_TRACE("a downed survivor crawls and calls");
        // The damage equals the health that is left, which takes the survivor to the dying state.
        // The host's copy is hit, and the wait runs until the local copy has followed.
        hostSurvivor->TakeActualDamage(hostSurvivor->ActualHp());
        ASSERT_TRUE(RunUntil([&] { return local->IsDying() && hostSurvivor->IsDying(); }, 300));
        RunFrames(180);  // lying down
        ASSERT_TRUE(Show(local, local->DyingVirtualPadLayoutId()));
        ExpectButtons(VirtualPadTemplates::Dying);
        // The distance is measured on the host's copy, so the crawl must have been carried over
        // from the client and not merely shown there.
        const auto from = hostSurvivor->transform()->position();
        Crawl(90);
        EXPECT_GT((hostSurvivor->transform()->position() - from).magnitude(), 0.1f) << "it does not crawl";
        int calls = 0;
        auto subscription = view->OnCallPressed().Subscribe([&](auto) { ++calls; });
        EXPECT_TRUE(PressUntil(ButtonActionType::Call, [&] { return calls > 0; }));
        subscription->Dispose();
    }
    {
        SCOPED_TRACE("the downed survivor's spectator cycles through the living");
        auto* environment = Battle::GameEnvironment::Instance();
        // The watcher is fetched anew at each use, because it comes into being only after a press.
        // The cast gives null while there is none or it is of another kind.
        auto watcher = [&] { return dynamic_cast<Battle::Spectator::CharacterWatcher*>(environment->CharacterWatcher()); };
        // Up to four presses are tried, each held for 3 frames and watched for 150. The loop
        // condition is tested before every press, so no further press is made once the spectator
        // has a follow target.
        for (int attempt = 0; attempt < 4 && !(watcher() && watcher()->FollowTarget()); ++attempt)
            PressUntil(ButtonActionType::Contextual, [&] { return watcher() && watcher()->FollowTarget(); }, 150, 3);
        ASSERT_NE(watcher(), nullptr) << "the contextual press opens no spectator";
        ASSERT_TRUE(RunUntil([&] { return watcher()->CurrentTarget() != nullptr; }, 300));
        RunFrames(60);
        // Every survivor copy of this process's peers is in the battle, so the list is long: a few
        // steps are checked, each to the next in the list's order, and one back.
        const auto living = watcher()->Survivors();
        ASSERT_GE(living.size(), 2u) << "nobody to cycle through";
        // The list is a snapshot taken once, and positions in it give the expected order. A target
        // not in the list would give the list's size as its index.
        auto indexOf = [&](Battle::CharacterBehaviour* c) { return std::find(living.begin(), living.end(), c) - living.begin(); };
        for (int step = 0; step < 3; ++step) {
            // The expected target is worked out from the current one at every step, so one failed
            // step does not spoil the next. In a list of 5, index 4 gives (4 + 1) % 5 = 0 and
            // wraps round to the start.
            auto* before = watcher()->CurrentTarget();
            auto* next = living[static_cast<std::size_t>((indexOf(before) + 1) % static_cast<long>(living.size()))];
            EXPECT_TRUE(PressUntil(ButtonActionType::RightCursorMove, [&] { return watcher()->CurrentTarget() == next; }, 180));
            RunFrames(30);
        }
        {
            auto* before = watcher()->CurrentTarget();
            // The size is added before the 1 is taken off to keep the number from going negative:
            // in a list of 5, index 0 gives (0 + 5 - 1) % 5 = 4, the last one.
            auto* previous = living[static_cast<std::size_t>((indexOf(before) + static_cast<long>(living.size()) - 1) % static_cast<long>(living.size()))];
            EXPECT_TRUE(PressUntil(ButtonActionType::LeftCursorMove, [&] { return watcher()->CurrentTarget() == previous; }, 180));
            RunFrames(30);
        }
        // The survivor's own record of whom it watches must agree with the spectator's, not only
        // the view on screen.
        EXPECT_EQ(local->WatchTarget(), watcher()->CurrentTarget());
        auto* follow = watcher()->FollowTarget();
        auto* lookAt = watcher()->CurrentTarget()->CameraLookAtTarget();
        ASSERT_NE(lookAt, nullptr);
        EXPECT_LT((follow->transform()->position() - lookAt->position()).magnitude(), 0.01f) << "the follow point is not on the watched survivor";
    }
}


// The killer's player on the last client, the one a client of this process steers for real.
class InputLayoutsKillerBattleTest : public InputLayoutsBattleTest {
protected:
    // The peer is chosen in the constructor because gtest runs it before SetUp, where the battle
    // is booted and the players get their places.
    InputLayoutsKillerBattleTest() { killerPeer = 4; }
};

TEST_P(InputLayoutsKillerBattleTest, AKillerPlaysThroughItsLayouts) {
    auto* hostKiller = killer->CharacterBehaviour();
    auto* local = LocalCopy(killer);
    ASSERT_NE(local, nullptr);
    ASSERT_TRUE(Show(local, local->VirtualPadLayoutId()));
    ExpectButtons(VirtualPadTemplates::Killer);
    {
        SCOPED_TRACE("the killer attacks");
        int triggered = 0;
        auto subscription = local->OnWeaponTriggered().Subscribe([&](const auto&) { ++triggered; });
        // Any one of three signs is enough: the weapon going off, or the attack flag on the local
        // or the host's copy. A press that comes while the weapon is not ready can therefore still
        // pass.
        EXPECT_TRUE(PressUntil(ButtonActionType::Attack, [&] {
            return triggered > 0 || Pressed(local, ButtonActionType::Attack) || Pressed(hostKiller, ButtonActionType::Attack);
        }));
        subscription->Dispose();
        RunFrames(60);
    }
    {
        SCOPED_TRACE("the killer senses");
        int sensed = 0;
        auto subscription = local->OnRequestSensing().Subscribe([&](auto) { ++sensed; });
        EXPECT_TRUE(PressUntil(ButtonActionType::Sensing, [&] { return sensed > 0; }));
        subscription->Dispose();
    }
    {
        SCOPED_TRACE("the killer possesses a mob and lets it go");
        // The shipped stage has no mob territories yet: the test spawns the mob, in front of the
        // killer and of the camera that follows it.
        auto* cameras = Battle::CameraOrganizer::Instance();
        ASSERT_NE(cameras, nullptr);
        // The camera is brought behind the killer and given 30 frames to get there before the mob
        // is spawned.
        cameras->Follow(local);
        cameras->Transit(killer->DefaultCamera(), 1);
        RunFrames(30);
        const auto forward = local->transform()->forward();
        auto* mob = SpawnBattleMob(forward * 3.0f);
        ASSERT_NE(mob, nullptr);
        // It stays where it was put: a wandering mob can walk out of reach while the button is held.
        mob->CharacterBehaviour()->StopAI();
        // The sensor belongs to the local killer, so its target is compared with the same peer's
        // copy of the mob and not with the host's object. The copy is looked up every frame, since
        // it arrives some time after the spawn.
        ASSERT_TRUE(RunUntil([&] { auto* seen = CopyOn<Battle::NetworkCharacter>(*SteeringPeerOf(killer), mob);
            return seen && local->Sensor() && local->Sensor()->PossessionTarget() == seen->CharacterBehaviour(); }, 300))
            << "the mob is not the killer's possession target";
        EXPECT_TRUE(PressUntil(ButtonActionType::Possess, [&] { return Steers(mob); }, 600));
        ASSERT_TRUE(RunUntilSteered(mob, 10.0));
        // LocalCopy goes through the steering peer, so it finds the right copy of the mob only now
        // that control has passed to the killer's player.
        auto* mobBehaviour = LocalCopy(mob);
        ASSERT_NE(mobBehaviour, nullptr);
        // The mob has a layout of its own, and it must be shown before the release can be pressed
        // on it.
        ASSERT_TRUE(Show(mobBehaviour, mobBehaviour->VirtualPadLayoutId()));
        ExpectButtons(VirtualPadTemplates::Mob);
        EXPECT_TRUE(PressUntil(ButtonActionType::ReleasePossession, [&] { return Steers(killer); }, 600));
        // The test ends only when the killer is steered again, which shows that control came back
        // and was not just taken from the mob.
        ASSERT_TRUE(RunUntilSteered(killer, 10.0));
    }

}

// The case name becomes the last part of the test name, as in
// Drivers/InputLayoutsBattleTest.ASurvivorPlaysThroughItsLayouts/Touch. It must be unique and hold
// only characters gtest allows in a name.
INSTANTIATE_TEST_SUITE_P(Drivers, InputLayoutsBattleTest,
                         ::testing::Values(InputLayoutsCase{"Touch", InputLayoutsDriver::Touch},
                                           InputLayoutsCase{"Mouse", InputLayoutsDriver::Mouse},
                                           InputLayoutsCase{"Keyboard", InputLayoutsDriver::Keyboard}),
                         [](const auto& info) { return std::string(info.param.name); });

// Parameters belong to a suite and are not inherited with the fixture class, so the killer's suite
// lists the same three drivers again. A new driver has to be added in both places.
INSTANTIATE_TEST_SUITE_P(Drivers, InputLayoutsKillerBattleTest,
                         ::testing::Values(InputLayoutsCase{"Touch", InputLayoutsDriver::Touch},
                                           InputLayoutsCase{"Mouse", InputLayoutsDriver::Mouse},
                                           InputLayoutsCase{"Keyboard", InputLayoutsDriver::Keyboard}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Orvik::Testing
