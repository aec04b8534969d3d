/*
 * Drives a survivor's spectator mode from start to release and checks it through what the player
 * would see: who is watched, which camera is live, which button layout is active and what name is
 * shown. The fixture puts each character into both the game environment and the survivors HUD, so
 * the watcher has a list to step through. A test adds the other survivors, starts the watcher
 * through the owner, waits until a target is followed, and then works with key presses and frames.
 * The view, organizer, environment and owner are shared by the whole test, so characters must be
 * in place before the step that expects them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/camerarig/CameraBrain.h"
#include "platform/camerarig/VirtualCamera.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Text.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/character/ICharacterStateContext.h"
#include "src/battle/hud/CameraOrganizer.h"
#include "src/battle/hud/TpsCamera.h"
#include "src/battle/hud/spectator/CharacterWatcher.h"
#include "src/battle/hud/spectator/CharacterWatcherFollowTarget.h"
#include "src/battle/hud/survivors/InGameSurvivorsView.h"
#include "src/battle/hud/survivors/InGameSurvivorsViewItem.h"
#include "src/battle/world/CharacterWatcherFactory.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/settings/GameSetting.h"
#include "tests/battle/character/CharacterBehaviourPlainState.h"
#include "tests/battle/hudinput/InputViewFixture.h"

namespace {

using namespace Orvik::Testing;
using Orvik::Battle::ButtonActionType;
using Orvik::Battle::CameraOrganizer;
using Orvik::Battle::CharacterBehaviour;
using Orvik::Battle::CharacterStateType;
using Orvik::Battle::Spectator::CharacterWatcher;
using Platform::Core::GameObject;
using Platform::Input::Key;

// A battle seen by the local survivor: the input view, the survivors HUD with the others, the
// camera organizer with the owner's own camera live at the base priority, and the game environment
// making spectators from a template with the cursor and skill buttons, a name text and a UI root.
class SpectatorTest : public InputViewFixture {
protected:
    // The order matters. The base comes first because the view and the catalog used here belong to
    // it, the camera references exist before the watcher template that uses one of them, and the
    // owner comes last because Survivor needs both the environment and the survivors view.
    void SetUp() override {
        InputViewFixture::SetUp();
        // The setting is one static instance shared by the process, so TearDown has to clear it
        // again or it would carry over into the next test.
        Orvik::GameSetting::SetInstance(Orvik::GameSetting::FromJson(R"({"lowHpLine": 0.3})", "GameSetting"));
        view->Show();
        // The survivor's own layout, which the spectator's sits over.
        RegisterInputViewLayout("survivor", AddLayoutTemplate("Test/SurvivorLayout", [] {
            return InputViewLayout("SurvivorLayout", {{ButtonActionType::Attack, {"<Keyboard>/a"}}});
        }));
        view->SetLayout("survivor");
        // A layout change runs over several frames. Waiting for its end gives each test a settled
        // survivor layout to start from instead of a change still under way.
        EXPECT_TRUE(RunUntil([&] { return !view->LayoutChanging(); }, 60));
        auto* main = GameObject::Create("Main Camera");
        main->SetTag(Platform::UI::Camera::MainCameraTag);
        main->AddComponent<Platform::UI::Camera>();
        main->AddComponent<Platform::CameraRig::CameraBrain>();
        organizer = GameObject::Create("CameraOrganizer")->AddComponent<CameraOrganizer>();
        ownCamera = SpectatorCamera("Own");
        watcherCamera = SpectatorCamera("Watcher");

        auto* hud = GameObject::Create("Survivors");
        survivorsView = hud->AddComponent<Orvik::Battle::InGameSurvivorsView>();
        survivorsView->playerItem = GameObject::Create("PlayerItem", hud->transform())->AddComponent<Orvik::Battle::InGameSurvivorsViewItem>();
        auto* itemTemplate = GameObject::Create("ItemTemplate", hud->transform())->AddComponent<Orvik::Battle::InGameSurvivorsViewItem>();
        // The template only serves as a pattern for the rows of other survivors, so it is switched
        // off and does not stand in the HUD as a row of its own.
        itemTemplate->gameObject()->SetActive(false);
        survivorsView->itemTemplate = itemTemplate;
        survivorsView->contentRoot = GameObject::Create("Content", hud->transform())->transform();

        // Each button is bound to a real key path, so the tests reach the watcher through the
        // input system and not by calling its methods. The callback receives the buttons component
        // and adds the watcher to the same object, which makes the layout and its spectator one
        // thing to clone and destroy.
        watcherTemplate = InputViewLayout("CharacterWatcher",
                                          {{ButtonActionType::LeftCursorMove, {"<Keyboard>/leftArrow"}},
                                           {ButtonActionType::RightCursorMove, {"<Keyboard>/rightArrow"}},
                                           {ButtonActionType::Skill, {"<Keyboard>/s"}}},
                                          [this](Orvik::Battle::InGameInputButtonsView* buttons) {
                                              auto* root = buttons->gameObject();
                                              auto* watcher = root->AddComponent<CharacterWatcher>();
                                              watcher->inGameInputButtonsView = buttons;
                                              // The UI root is a child of the watcher's object, so
                                              // it can be shown or hidden while the watcher itself
                                              // stays active.
                                              auto* ui = GameObject::Create("UI", root->transform());
                                              watcher->uiRoot = ui;
                                              watcher->playerNameText = GameObject::Create("Name", ui->transform())->AddComponent<Platform::UI::Text>();
                                              // Read through the captured fixture, so
                                              // watcherCamera must be assigned before the callback
                                              // runs.
                                              watcher->cameraTemplateAsset = watcherCamera;
                                          });
        factory = std::make_unique<Orvik::Battle::CharacterWatcherFactory>(watcherTemplate);
        environment = GameObject::Create("Environment")->AddComponent<Orvik::Battle::GameEnvironment>();
        // The environment gets a bare pointer. The factory is therefore a fixture member, which is
        // destroyed only after TearDown has finished.
        environment->Inject(nullptr, factory.get());
        // The owner is registered like the others but without a network object. The tests expect
        // it to be missing from the list of survivors to watch.
        owner = Survivor("owner", false);
    }
    void TearDown() override {
        Orvik::GameSetting::SetInstance(nullptr);
        InputViewFixture::TearDown();
    }

    // Adds a loader to the catalog and returns the reference to it; the template is built when the
    // loader runs. The name is captured by value because the loader outlives this call. It also
    // becomes the object's name, which is how a test tells the live cameras apart.
    Platform::Assets::AssetReference SpectatorCamera(const std::string& name) {
        return catalog->Add("Test/SpectatorCamera/" + name, [name] {
            auto root = GameObject::CreateTemplate(name);
            auto* rig = root->AddComponent<Platform::CameraRig::VirtualCamera>();
            root->AddComponent<Orvik::Battle::TpsCamera>()->virtualCamera = rig;
            return root;
        });
    }

    // A survivor in the battle and on the HUD; `other` ones are another peer's.
    CharacterBehaviour* Survivor(const std::string& name, bool other = true) {
        auto* go = GameObject::Create(name);
        // The network object is the one difference between the owner and the others in this
        // fixture.
        if (other) go->AddComponent<Platform::Realtime::NetworkObject>();
        auto* character = go->AddComponent<CharacterBehaviour>();
        character->CharacterRole = Orvik::MasterData::InGameCharacterRole::Survivor;
        character->SetMaxHp(100);
        character->SetActualHp(100);
        // Dying and Escaped are replaced by plain states, so a test can switch to them without the
        // context that the real ones would work with. The builders are set before the first
        // SetState so that no switch can reach a real one.
        for (auto type : {CharacterStateType::Dying, CharacterStateType::Escaped})
            character->StateMachine()->SetStateBuilder(type, [type](Orvik::Battle::ICharacterStateContext&, Orvik::Battle::IContextualActionTarget*) {
                return std::make_unique<CharacterBehaviourPlainState>(type);
            });
        character->SetState(CharacterStateType::Default);
        // The shown name differs from the object name, \"first player\" against \"first\", so a
        // check on the HUD text cannot pass by reading the object's name.
        character->SetPlayerName(name + " player");
        // Survivors are registered in the order they are created, and the tests expect the
        // watcher's list in that same order.
        environment->Register(character);
        survivorsView->SetSurvivor(character);
        return character;
    }

    // Null both when no watcher is running and when the environment holds another kind, since the
    // cast of either gives null. Callers have to test it before use.
    CharacterWatcher* Watcher() const { return dynamic_cast<CharacterWatcher*>(environment->CharacterWatcher()); }
    // Starts watching and waits until the first target is shown.
    CharacterWatcher* StartWatching() {
        owner->StartWatcher();
        // The conditions run from left to right, so a watcher that is not there yet is never asked
        // for its target. This is an EXPECT because ASSERT cannot be used in a function that
        // returns a value; on a timeout the caller may get null and should assert on the result.
        EXPECT_TRUE(RunUntil([&] { return Watcher() && Watcher()->FollowTarget() && organizer->ActiveCameras().count(3); }, 120));
        RunFrames(10);
        return Watcher();
    }
    // Holds the key for six frames and leaves it up for six. The frames after the release matter
    // as much as the press: without them, a second tap of the same key could look like one long
    // hold and would not step.
    void Tap(Key key) {
        input->KeyDown(key);
        RunFrames(6);
        input->KeyUp(key);
        RunFrames(6);
    }
    std::string ShownName() const { return Watcher()->playerNameText->text(); }
    // An empty name stands for no live camera, so a failed comparison prints a readable message
    // instead of following a null pointer.
    std::string LiveCamera() const {
        auto* camera = organizer->CurrentCamera();
        return camera ? camera->gameObject()->name() : "";
    }

    CameraOrganizer* organizer = nullptr;
    Platform::Assets::AssetReference ownCamera;
    Platform::Assets::AssetReference watcherCamera;
    Orvik::Battle::InGameSurvivorsView* survivorsView = nullptr;
    // Held for the whole test because the spectators are made from it through the factory.
    std::shared_ptr<GameObject> watcherTemplate;
    std::unique_ptr<Orvik::Battle::CharacterWatcherFactory> factory;
    Orvik::Battle::GameEnvironment* environment = nullptr;
    CharacterBehaviour* owner = nullptr;
};

// Walks through one whole spell of spectating, each stage building on the one before: own camera,
// going down, stepping through the list, a watched survivor dropping out, and release.
TEST_F(SpectatorTest, ASurvivorGoingDownWatchesTheOthersAndGetsItsViewBackOnRelease) {
    auto* first = Survivor("first");
    auto* second = Survivor("second");
    // The own camera goes live before the spectating starts, so that there is one at the base
    // priority to return to at the end.
    organizer->Transit(ownCamera, owner, CameraOrganizer::BaseCameraPriority);
    ASSERT_TRUE(RunUntil([&] { return organizer->CurrentCamera() != nullptr; }, 60));
    owner->SetState(CharacterStateType::Dying);

    auto* watcher = StartWatching();
    ASSERT_NE(watcher, nullptr);
    auto* layout = watcher->inGameInputButtonsView.get();
    EXPECT_TRUE(view->CheckCurrentViewIsActive(layout));
    EXPECT_TRUE(layout->buttonMapping.Find(ButtonActionType::Skill)->gameObject()->activeSelf()) << "the owner is dying";
    // The suffix is the one an instantiated copy gets, so this shows that a copy of the template
    // is live and not the template itself.
    EXPECT_EQ(LiveCamera(), "Watcher(Clone)");
    EXPECT_EQ(organizer->CurrentCamera()->Priority(), CameraOrganizer::WatcherCameraPriority);
    // The owner is registered too but is not in its own list.
    EXPECT_EQ(watcher->Survivors(), (std::vector<CharacterBehaviour*>{first, second}));
    EXPECT_EQ(ShownName(), "first player");
    EXPECT_EQ(owner->WatchTarget(), first);
    EXPECT_TRUE(watcher->uiRoot->activeSelf());
    EXPECT_EQ(watcher->FollowTarget()->gameObject()->name(), "Watcher Follow Target");

    // Holding a cursor steps once; each new press steps again, round the list both ways.
    input->KeyDown(Key::RightArrow);
    // Thirty frames are far more than a tap. With two survivors, one step lands on the second
    // while a repeated step would swing back to the first.
    RunFrames(30);
    EXPECT_EQ(owner->WatchTarget(), second);
    // The key has to come up first, or the KeyDown in the next Tap would not count as a new press.
    input->KeyUp(Key::RightArrow);
    RunFrames(6);
    Tap(Key::RightArrow);
    EXPECT_EQ(owner->WatchTarget(), first) << "past the last comes the first";
    Tap(Key::LeftArrow);
    EXPECT_EQ(owner->WatchTarget(), second) << "before the first comes the last";
    EXPECT_EQ(ShownName(), "second player");

    // A survivor who goes down stays watchable.
    first->SetState(CharacterStateType::Dying);
    RunFrames(5);
    EXPECT_EQ(watcher->Survivors(), (std::vector<CharacterBehaviour*>{first, second}));
    // The change of state concerned the survivor who is not being watched, so the target must not
    // move.
    EXPECT_EQ(owner->WatchTarget(), second);

    // The watched survivor escapes: the list goes on without it, from its first.
    second->SetState(CharacterStateType::Escaped);
    RunFrames(20);
    EXPECT_EQ(watcher->Survivors(), (std::vector<CharacterBehaviour*>{first}));
    EXPECT_EQ(owner->WatchTarget(), first);

    // A Ref turns false once its object is destroyed, which a plain pointer cannot show. It has to
    // be taken while the watcher is still alive.
    Platform::Core::Ref<CharacterWatcher> gone(watcher);
    owner->StopWatcher();
    // Release is not immediate: the environment reports the watcher as active until it is
    // finished, and the frames after that leave time for its object to be destroyed.
    ASSERT_TRUE(RunUntil([&] { return !environment->IsCharacterWatcherActive(); }, 120));
    RunFrames(20);
    EXPECT_FALSE(gone);
    EXPECT_FALSE(view->CheckCurrentViewIsActive(layout));
    EXPECT_EQ(owner->WatchTarget(), nullptr);
    EXPECT_FALSE(organizer->ActiveCameras().count(CameraOrganizer::WatcherCameraPriority));
    EXPECT_EQ(LiveCamera(), "Own(Clone)") << "back to the camera recorded below";
    EXPECT_EQ(organizer->CurrentCamera()->Priority(), CameraOrganizer::BaseCameraPriority);
}

// The owner is the only survivor registered here, so the list stays empty. The watcher must still
// come up, with its camera live and a text in place of a name.
TEST_F(SpectatorTest, WithNobodyToWatchTheNameSaysSoAndCyclingChangesNothing) {
    owner->SetState(CharacterStateType::Escaped);
    auto* watcher = StartWatching();  // no camera live before: nothing to dispose
    ASSERT_NE(watcher, nullptr);
    EXPECT_EQ(ShownName(), "プレイヤーはいません");
    EXPECT_EQ(owner->WatchTarget(), nullptr);
    EXPECT_FALSE(watcher->inGameInputButtonsView->buttonMapping.Find(ButtonActionType::Skill)->gameObject()->activeSelf())
        << "an escaped owner has no skill to use";
    EXPECT_EQ(organizer->CurrentCamera()->Priority(), CameraOrganizer::WatcherCameraPriority);
    // An empty list has no next or previous entry, and wrapping an index by a size of zero would
    // be a division by zero. Both directions are tried for that reason.
    Tap(Key::RightArrow);
    Tap(Key::LeftArrow);
    EXPECT_EQ(owner->WatchTarget(), nullptr);
    EXPECT_EQ(ShownName(), "プレイヤーはいません");
}

TEST_F(SpectatorTest, AnotherLayoutIsPushedAsideOnTheNextFrame) {
    Survivor("first");
    Survivor("second");
    auto* watcher = StartWatching();
    // The temporary template lives until the end of this statement, which is long enough for
    // Instantiate to copy it. Only the copy is used afterwards.
    auto* other = Platform::Core::Instantiate(InputViewLayout("Other", {{ButtonActionType::Call, {"<Keyboard>/c"}}}).get(), view->transform());
    view->Override(other->GetComponent<Orvik::Battle::InGameInputButtonsView>());
    // One frame is all the watcher gets, so it has to check the active layout every frame and not
    // only when it starts.
    RunFrames(1);
    EXPECT_TRUE(view->CheckCurrentViewIsActive(watcher->inGameInputButtonsView.get()));
}

// With no layout shown (its template did not load) there is nothing to lend the buttons to: the
// spectator's own cursors still step through the others.
TEST_F(SpectatorTest, WithoutAnyLayoutShownTheCursorsStillStep) {
    // Removes the layout that SetUp waited for. The destruction takes effect over the following
    // frames, so the check for null comes after them.
    Platform::Core::Object::Destroy(view->CurrentInputButtons()->gameObject());
    RunFrames(2);
    ASSERT_EQ(view->CurrentInputButtons(), nullptr);
    auto* first = Survivor("first");
    auto* second = Survivor("second");
    auto* watcher = StartWatching();
    ASSERT_NE(watcher, nullptr);
    EXPECT_EQ(owner->WatchTarget(), first);
    Tap(Key::RightArrow);
    EXPECT_EQ(owner->WatchTarget(), second);
    EXPECT_EQ(ShownName(), "second player");
    Tap(Key::RightArrow);
    EXPECT_EQ(owner->WatchTarget(), first) << "past the last comes the first";
}

TEST_F(SpectatorTest, TheFollowPointTurnsWithTheAimingPad) {
    auto* padObject = GameObject::Create("AimingPad", view->transform());
    padObject->AddComponent<Platform::UI::RectTransform>();
    view->aimingPad = padObject->AddComponent<Orvik::Battle::AimingPad>();
    Survivor("first");
    auto* watcher = StartWatching();
    // The angles are set after the spectating has started, so the follow point has to read the pad
    // while it runs and not just once at the beginning.
    view->GetAimingPad()->SetPitch(20.0f);
    view->GetAimingPad()->SetYaw(135.0f);
    RunFrames(1);
    const auto turned = watcher->FollowTarget()->transform()->rotation();
    // Compares the angle between the rotations and not their components, because a quaternion and
    // its negative describe the same rotation.
    EXPECT_LT(Platform::Math::Quaternion::Angle(turned, Platform::Math::Quaternion::Euler(20.0f, 135.0f, 0.0f)), 0.01f);
}

// The owner may go while the list still changes: the target job then leaves it alone.
TEST_F(SpectatorTest, AnOwnerGoneDuringSpectatingIsNotCalled) {
    auto* first = Survivor("first");
    Survivor("second");
    auto* watcher = StartWatching();
    // From here on the owner pointer must not be used, so the rest of the test reads the shown
    // name instead of asking the owner for its target.
    Platform::Core::Object::Destroy(owner->gameObject());
    RunFrames(2);
    // The first survivor is the one being watched, so its escape forces a new target: the list
    // goes from two entries to one and the second survivor's name must appear.
    first->SetState(CharacterStateType::Escaped);
    RunFrames(20);
    EXPECT_EQ(ShownName(), "second player");
    EXPECT_EQ(organizer->CurrentCamera()->Priority(), CameraOrganizer::WatcherCameraPriority);
    EXPECT_NE(watcher->FollowTarget(), nullptr);
}

}  // namespace
