/*
 * Builds the battle HUD through its builder, injects stored options into the presenter, and checks
 * what the presenter passes on to the views it owns. Each test then pushes one kind of event in by
 * hand, through the hub, a character or a direct call on the presenter, and reads the result from
 * the input view, the overlays, the ticker or the camera. The hub, the environment and the cameras
 * are made before the HUD, and frames are run after each asynchronous step, since several results
 * show up only once the scene has ticked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/hud/CameraOrganizer.h"
#include "src/battle/hud/InGamePresenter.h"
#include "src/battle/hud/input/AimingPad.h"
#include "src/battle/hud/input/InGameInputView.h"
#include "src/battle/hud/overlays/InGameLowHealthOverlayView.h"
#include "src/battle/hud/presenter/InGameHudBuilder.h"
#include "src/battle/hud/survivors/InGameOptionView.h"
#include "src/battle/hud/survivors/InGameTicker.h"
#include "src/battle/hud/widgets/InGameTickMessageSettings.h"
#include "src/battle/hud/widgets/RemoveBarrier.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/network/BattleSession.h"
#include "src/repositories/OptionSettingRepository.h"
#include "src/battle/hud/input/InGameInputButtonsView.h"
#include "src/battle/hud/input/InputMapping.h"
#include "tests/testing/EngineFixture.h"
#include "tests/testing/TemplateCatalog.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterBehaviour;
using Battle::TickType;
using Platform::Core::GameObject;

// The battle scene's HUD and presenter on a hub and a world of bare characters, with stored
// options that differ from every default.
class InGamePresenterTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        options = std::make_shared<Repository::OptionSettingRepository>("InGamePresenterTestOption", nullptr);
        OptionSettingModel stored;
        stored.CameraSensitivity = 33.0f;
        stored.TapFireEnabled = true;
        stored.AutoFireEnabled = false;
        stored.IsToggleBehindLook = true;
        // The values go in before the presenter gets the repository at Inject, so whichever moment
        // it reads them, it finds these and not the defaults.
        options->Set(stored);
        hub = GameObject::Create("Hub")->AddComponent<Network::BattleSession>();
        environment = GameObject::Create("Environment")->AddComponent<Battle::GameEnvironment>();
        cameras = GameObject::Create("Cameras")->AddComponent<Battle::CameraOrganizer>();
        auto* root = GameObject::Create("Root");
        auto* canvas = GameObject::Create("Canvas", root->transform());
        canvas->AddComponent<Platform::UI::RectTransform>();
        canvas->AddComponent<Platform::UI::Canvas>();
        presenter = Battle::InGameHudBuilder::Build(root->transform(), canvas->transform());
        // The collaborators passed as null take no part in these tests; a presenter change that
        // needs one of them during start has to supply it here.
        presenter->Inject(cameras, nullptr, options, nullptr, nullptr);
        // The new components get two frames to start, because the tests read the input view and
        // the aiming pad right after SetUp.
        RunFrames(2);
    }
    CharacterBehaviour* Character(const std::string& name, MasterData::InGameCharacterRole role) {
        auto* character = GameObject::Create(name)->AddComponent<CharacterBehaviour>();
        character->CharacterRole = role;
        // Health starts full at 10 of 10, so a later SetGhostHp(1) is a drop to a tenth and the
        // low-health look has a clear off state to begin from.
        character->SetMaxHp(10);
        character->SetGhostHp(10);
        character->SetPlayerName(name);
        environment->Register(character);
        RunFrames(1);
        return character;
    }
    // The text must match in full and its object must be active up the whole hierarchy, so a line
    // left in a hidden ticker row does not count as shown.
    bool TickerShows(const std::string& text) const {
        for (auto* shown : presenter->ticker->gameObject()->GetComponentsInChildren<Platform::UI::Text>())
            if (shown->text() == text && shown->gameObject()->activeInHierarchy()) return true;
        return false;
    }
    // The search starts at the top of the presenter's hierarchy. Finding none or several gives
    // null, so LowHealthShows depends on the HUD holding exactly one such overlay.
    Battle::InGameLowHealthOverlayView* LowHealth() const {
        auto views = presenter->gameObject()->transform()->root()->gameObject()->GetComponentsInChildren<Battle::InGameLowHealthOverlayView>(true);
        return views.size() == 1 ? views[0] : nullptr;
    }
    bool LowHealthShows() const {
        for (const auto& entry : LowHealth()->screenEffects)
            if (entry.effect->activeSelf()) return true;
        return false;
    }

    std::shared_ptr<Repository::OptionSettingRepository> options;
    Network::BattleSession* hub = nullptr;
    Battle::GameEnvironment* environment = nullptr;
    Battle::CameraOrganizer* cameras = nullptr;
    Battle::InGamePresenter* presenter = nullptr;
};

// The stored options reach the aiming pad and the input view; the HUD waits hidden for the start.
TEST_F(InGamePresenterTest, TheStartTakesTheStoredOptionsAndWaitsHidden) {
    auto* view = presenter->inputView.get();
    EXPECT_FLOAT_EQ(view->GetAimingPad()->mouseSensitivity, 33.0f);
    EXPECT_TRUE(view->GetAimingPad()->enableSingleTapTrigger);
    EXPECT_FALSE(view->AutoFireEnabled());
    EXPECT_FALSE(view->Visible());
    EXPECT_TRUE(presenter->optionView->gameObject()->activeSelf());
    hub->StartBattle();
    RunFrames(2);
    EXPECT_TRUE(view->Visible());
}

// Every layout the view loads takes the player's look-behind mode.
TEST_F(InGamePresenterTest, ALoadedLayoutTakesTheStoredLookBehindMode) {
    TemplateCatalog catalog;
    auto layout = catalog.Add("Tests/Presenter/Layout", [] {
        auto root = GameObject::CreateTemplate("PresenterLayout");
        root->AddComponent<Platform::UI::RectTransform>();
        root->AddComponent<Battle::InGameInputButtonsView>()->inputMapping = std::make_shared<UI::Input::InputMapping>();
        return root;
    });
    auto* view = presenter->inputView.get();
    // The layout has to be registered before SetLayout asks for it by the same name.
    Await(view->RegisterLayout("survivor", layout));
    view->SetLayout("survivor");
    // The switch takes frames. Both conditions are needed: a layout must be present and the change
    // must be over before its buttons are read.
    ASSERT_TRUE(RunUntil([&] { return view->CurrentInputButtons() && !view->LayoutChanging(); }, 120));
    // The template sets only an input mapping, so a true here comes from the stored
    // IsToggleBehindLook.
    EXPECT_TRUE(view->CurrentInputButtons()->ButtonInteractionTypes[Battle::ButtonActionType::BehindLook]);
}

// The overlays follow the newest local survivor and let go while the player has none.
TEST_F(InGamePresenterTest, TheOverlaysFollowTheNewestLocalSurvivor) {
    auto* first = Character("First", MasterData::InGameCharacterRole::Survivor);
    auto* second = Character("Second", MasterData::InGameCharacterRole::Survivor);
    presenter->OnLocalControlCharacterChanged(first);
    first->SetGhostHp(1);
    EXPECT_TRUE(LowHealthShows());
    EXPECT_EQ(cameras->FollowTarget(), static_cast<Battle::ICameraTarget*>(first));

    // Health goes back to full while the presenter is still attached, which turns the look off;
    // the drop to 1 after the detach would then be the only thing that could turn it on.
    first->SetGhostHp(10);
    presenter->OnLocalControlCharacterChanged(nullptr);
    first->SetGhostHp(1);
    EXPECT_FALSE(LowHealthShows()) << "detached while spectating";

    presenter->OnLocalControlCharacterChanged(second);
    second->SetGhostHp(1);
    EXPECT_TRUE(LowHealthShows());
    second->SetGhostHp(10);
    EXPECT_FALSE(LowHealthShows());
    // The first survivor already stands at 1, so 2 makes this a real change of its health rather
    // than a repeated value.
    first->SetGhostHp(2);
    EXPECT_FALSE(LowHealthShows()) << "the earlier survivor no longer drives the look";
    EXPECT_EQ(cameras->FollowTarget(), static_cast<Battle::ICameraTarget*>(second));
}

// A treasure pick-up names the picker and switches every remaining barrier; a drop is announced too.
TEST_F(InGamePresenterTest, ATreasurePickUpNamesThePickerAndOpensEveryBarrier) {
    auto* picker = Character("Aoi", MasterData::InGameCharacterRole::Survivor);
    // Four towers with three unlocked leave one barrier waiting; the pick-up then has to bring the
    // barrier index to the full 4.
    hub->TowersSum(4);
    hub->TowerUnlocked(3);
    // The survivor joins before it gets the treasure, so that the presenter already knows it when
    // the change comes.
    presenter->OnSurvivorJoin(picker);
    picker->SetTreasure(true);
    RunFrames(2);
    EXPECT_EQ(presenter->removeBarrier->index, 4);
    // The expected line is made by the presenter's own message settings, so rewording the message
    // does not break the test.
    EXPECT_TRUE(TickerShows(presenter->tickerMessageSettings->Format(TickType::OnPickTreasure, "Aoi")));
    picker->SetTreasure(false);
    // The drop line may have to wait its turn behind the pick-up line, hence a wait of up to 300
    // frames instead of a fixed two.
    EXPECT_TRUE(RunUntil([&] { return TickerShows(presenter->tickerMessageSettings->Format(TickType::OnDropTreasure, "Aoi")); }, 300));
}

// Without intro cinematics on the stage the opening is not held up.
TEST_F(InGamePresenterTest, AnOpeningWithoutCinematicsCompletesAtOnce) {
    auto opening = presenter->PlayCinematics("mission");
    // No frame is run between the call and this check, so the task must already be complete when
    // it is returned.
    EXPECT_TRUE(opening.IsCompleted());
    EXPECT_FALSE(opening.IsFaulted());
}

}  // namespace
}  // namespace Orvik::Testing
