/*
 * Follows the option screen's values from the stored preferences into the view and back. The
 * "OptionSetting" JSON, or the device's levels and the defaults when there is none, fills the view
 * on opening and is written again on closing. Volumes go another way: each change of a slider
 * reaches the sound root and its own key at once. Quality levels lie in between, applied as soon
 * as they change but stored only on closing. Tests therefore prepare the preferences before they
 * call BootAndOpen.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/QualitySettings.h"
#include "platform/reactive/Subjects.h"
#include "src/device/IDeviceQualityDetector.h"
#include "src/home/menu/OptionSettingUIAsyncFactory.h"
#include "src/home/options/OptionSettingUIPresenter.h"
#include "src/home/options/OptionSettingUITemplates.h"
#include "src/home/options/OptionSettingUIView.h"
#include "src/sound/SoundRoot.h"
#include "src/ui/ConfirmationDialog.h"
#include "src/ui/NotificationDialog.h"
#include "tests/home/HomeScreenFixture.h"

using namespace Orvik;
using Home::OptionSettingUIPresenter;
using Home::OptionSettingUITemplates;
using Home::OptionSettingUIView;
using Platform::Core::PlayerPrefs;

namespace {

class OptionSettingScreenTest : public Orvik::Testing::HomeScreenFixture {
protected:
    void SetUp() override {
        HomeScreenFixture::SetUp();
        OptionSettingUITemplates::Register();
        AddScreen(OptionSettingUITemplates::OptionSettingUIAddress);
    }
    // Boots, listens to the resolution stream and opens the screen.
    void BootAndOpen() {
        ASSERT_TRUE(Boot());
        auto resolutions = Platform::Scenes::SceneContext::ApplicationContainer()->Resolve<Platform::Reactive::Subject<ResolutionLevel>>();
        // Subscribed before the screen opens, so a level published by the opening itself would be
        // recorded too.
        subscription = resolutions->Subscribe([this](ResolutionLevel level) { published.push_back(level); });
        root = Open<Home::OptionSettingUIAsyncFactory>();
        ASSERT_NE(root, nullptr);
        view = root->GetComponent<OptionSettingUIView>();
        presenter = root->GetComponent<OptionSettingUIPresenter>();
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override {
        // The callback writes into this fixture, so it is detached before the base takes the app
        // down. There is no subscription when the boot failed, hence the check.
        if (subscription) subscription->Dispose();
        HomeScreenFixture::TearDown();
    }
    // Closes by the close button and waits until the screen has gone.
    void CloseByButton() {
        // Turns false when the screen is destroyed, whereas the root pointer keeps its old value.
        // After this method root, view and presenter must not be used.
        Platform::Core::Ref<UI::UIRoot> watched(root);
        view->closeButton->onClick.Invoke();
        ASSERT_TRUE(RunUntil([&] { return !watched; }, 300)) << "the screen went";
    }
    // Empty when the key is missing, so a test can tell "never saved" from a saved object.
    static std::optional<nlohmann::json> Stored() {
        if (!PlayerPrefs::HasKey("OptionSetting")) return std::nullopt;
        return nlohmann::json::parse(PlayerPrefs::GetString("OptionSetting"));
    }
    static float StoredVolume(const std::string& category) {
        // Volumes are stored from 0 to 1, so the fallback of -1 can only mean that nothing is
        // stored for the category.
        return PlayerPrefs::GetFloat(Sound::SoundRoot::GenerateCategoryVolumeKey(category), -1.0f);
    }
    // Taps the panel's tab; the widgets of a panel wake when it first shows.
    void ShowPanel(const std::string& id) {
        ToggleOf(view->settingToggleTab.get(), id)->SetIsOn(true);
        RunFrames(2);
    }
    static UI::OrvikToggleGroup* Group(const Platform::Core::Ref<UI::OrvikToggleGroup>& group) { return group.get(); }
    // Returns null for an id the group does not have. The callers use the result at once, so they
    // have to pass an id that exists.
    static Platform::UI::Toggle* ToggleOf(UI::OrvikToggleGroup* group, const std::string& id) {
        for (const auto& info : group->toggles)
            if (info.ID == id) return info.Toggle.get();
        return nullptr;
    }

    // These three belong to the open screen: BootAndOpen sets them, and they are valid only until
    // it closes.
    UI::UIRoot* root = nullptr;
    OptionSettingUIView* view = nullptr;
    OptionSettingUIPresenter* presenter = nullptr;
    // The levels received from the resolution stream since BootAndOpen, oldest first; empty as
    // long as none was applied.
    std::vector<ResolutionLevel> published;
    Platform::Reactive::DisposablePtr subscription;
};

TEST_F(OptionSettingScreenTest, WithNothingStoredItShowsTheDeviceLevelsAndDefaultsAndClosingStoresExactlyThem) {
    PlayerPrefs::DeleteKey("OptionSetting");
    BootAndOpen();
    // Asked of the app's own detector, so the expected levels hold on whatever device the test
    // runs.
    const auto device = Platform::Scenes::SceneContext::ApplicationContainer()->Resolve<IDeviceQualityDetector>()->Detect();
    EXPECT_TRUE(view->GetAutoFire());
    EXPECT_FALSE(view->GetTapFire());
    EXPECT_FALSE(view->GetIsToggleBehindLook());
    EXPECT_FALSE(view->GetDisableCameraShake());
    EXPECT_EQ(view->GetCameraSensitivity(), 50.0f);
    EXPECT_EQ(view->cameraSensitivitySlider->sensitivityText->text(), "50");
    EXPECT_EQ(view->ResolutionLevel(), device.ResolutionLevel);
    EXPECT_EQ(view->FrameRateLevel(), device.FrameRateLevel);
    EXPECT_EQ(view->LodBiasLevel(), device.LodBiasLevel);
    ShowPanel("ImageQualitySetting");
    // The toggles carry the enum names as their ids, so the name of the detected level finds the
    // toggle that has to be on.
    EXPECT_TRUE(ToggleOf(Group(view->resolutionToggleGroup), std::string(EnumName(device.ResolutionLevel)))->isOn());
    EXPECT_TRUE(ToggleOf(Group(view->frameRateToggleGroup), std::string(EnumName(device.FrameRateLevel)))->isOn());
    EXPECT_TRUE(ToggleOf(Group(view->lodBiasToggleGroup), std::string(EnumName(device.LodBiasLevel)))->isOn());
    EXPECT_TRUE(published.empty()) << "opening applies no level";
    EXPECT_TRUE(view->Visible());

    CloseByButton();
    const auto stored = Stored();
    ASSERT_TRUE(stored);
    // The whole object is compared, so a missing or an additional key fails as well. The tracking
    // level is written as 0 although the view has no control for it.
    EXPECT_EQ(*stored, (nlohmann::json{{"AutoFireEnabled", true},
                                       {"TapFireEnabled", false},
                                       {"IsToggleBehindLook", false},
                                       {"CameraShakeDisabled", false},
                                       {"ResolutionLevel", static_cast<int>(device.ResolutionLevel)},
                                       {"FrameRateLevel", static_cast<int>(device.FrameRateLevel)},
                                       {"LodBiasLevel", static_cast<int>(device.LodBiasLevel)},
                                       {"TrackableLevel", 0},
                                       {"CameraSensitivity", 50.0}}));
}

TEST_F(OptionSettingScreenTest, SavingKeepsTheStoredTrackingLevelAndStoresWhatTheScreenChanged) {
    // The switches, the tracking level and the sensitivity all differ from the defaults (72
    // instead of 50, for example), so a value that was not read from here would show.
    PlayerPrefs::SetString("OptionSetting",
                           R"({"AutoFireEnabled":false,"TapFireEnabled":true,"IsToggleBehindLook":true,"CameraShakeDisabled":true,)"
                           R"("ResolutionLevel":1,"FrameRateLevel":4,"LodBiasLevel":0,"TrackableLevel":1,"CameraSensitivity":72})");
    BootAndOpen();
    EXPECT_FALSE(view->GetAutoFire());
    EXPECT_TRUE(view->GetTapFire());
    EXPECT_TRUE(view->GetIsToggleBehindLook());
    EXPECT_TRUE(view->GetDisableCameraShake());
    EXPECT_EQ(view->GetCameraSensitivity(), 72.0f);
    EXPECT_EQ(view->ResolutionLevel(), ResolutionLevel::Low);
    view->tapFireToggle->SetIsOn(false);
    ShowPanel("BasicSetting");
    // One press is one step: 72 becomes 73, which is the value expected in the store after
    // closing.
    view->cameraSensitivitySlider->incrementButton->onClick.Invoke();

    CloseByButton();
    const auto stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)["TrackableLevel"], 1) << "not on the screen, so left as stored";
    EXPECT_EQ((*stored)["TapFireEnabled"], false);
    EXPECT_EQ((*stored)["CameraSensitivity"], 73.0);
    EXPECT_EQ((*stored)["ResolutionLevel"], 1);
    EXPECT_EQ((*stored)["FrameRateLevel"], 4);
    EXPECT_EQ((*stored)["AutoFireEnabled"], false);
}

TEST_F(OptionSettingScreenTest, VolumesShowWhatIsStoredAndEachChangeIsStoredAtOnce) {
    // 0.125 is 12.5 on the slider and rounds down to 12, while 0.375 is 37.5 and rounds up to 38.
    // Both fractions are exact in binary, so these are true halves.
    PlayerPrefs::SetFloat(Sound::SoundRoot::GenerateCategoryVolumeKey("Music"), 0.125f);
    PlayerPrefs::SetFloat(Sound::SoundRoot::GenerateCategoryVolumeKey("Voice"), 0.375f);
    PlayerPrefs::DeleteKey(Sound::SoundRoot::GenerateCategoryVolumeKey("Sfx"));
    BootAndOpen();
    // Halves go to the even neighbour.
    EXPECT_EQ(view->musicVolumeSlider->slider->value(), 12.0f);
    EXPECT_EQ(view->musicVolumeSlider->volumeText->text(), "12");
    EXPECT_EQ(view->voiceVolumeSlider->slider->value(), 38.0f);
    // Without a stored value the slider stands at full volume, and the key stays absent.
    EXPECT_EQ(view->sfxVolumeSlider->slider->value(), 100.0f);
    EXPECT_EQ(StoredVolume("Music"), 0.125f) << "opening stores no volume";
    EXPECT_EQ(StoredVolume("Sfx"), -1.0f);

    ShowPanel("VolumeSetting");
    // Writing back the rounded slider value would turn 0.125 into 0.12, so the exact comparison
    // catches it.
    EXPECT_EQ(StoredVolume("Music"), 0.125f) << "showing the sliders stores nothing either";
    view->musicVolumeSlider->slider->SetValue(37.0f);  // where a drag leaves it
    EXPECT_EQ(view->musicVolumeSlider->volumeText->text(), "37");
    EXPECT_FLOAT_EQ(Sound::SoundRoot::Instance()->MusicVolume(), 0.37f);
    EXPECT_FLOAT_EQ(StoredVolume("Music"), 0.37f) << "stored before the screen closes";

    // The slider is already at 100, so the step up is cut off and changes nothing. The key
    // therefore stays absent until the step down stores 99 / 100 = 0.99.
    view->sfxVolumeSlider->incrementButton->onClick.Invoke();
    EXPECT_EQ(view->sfxVolumeSlider->slider->value(), 100.0f) << "the slider keeps its range";
    EXPECT_EQ(StoredVolume("Sfx"), -1.0f) << "no change, nothing stored";
    view->sfxVolumeSlider->decrementButton->onClick.Invoke();
    EXPECT_FLOAT_EQ(StoredVolume("Sfx"), 0.99f);
    view->totalVolumeSlider->slider->SetValue(0.0f);
    // The lower end behaves the same: the value stays 0. The stored 0 is a real value here, as a
    // missing key would read -1.
    view->totalVolumeSlider->decrementButton->onClick.Invoke();
    EXPECT_EQ(view->totalVolumeSlider->slider->value(), 0.0f);
    EXPECT_EQ(StoredVolume("Total"), 0.0f);

    CloseByButton();
    // The voice slider shows 38, so a write on closing would have left 0.38 instead of 0.375.
    EXPECT_FLOAT_EQ(StoredVolume("Voice"), 0.375f) << "closing stores no volume";
}

TEST_F(OptionSettingScreenTest, ALevelIsAppliedOnlyWhenItChanges) {
    PlayerPrefs::SetString("OptionSetting", R"({"ResolutionLevel":3,"FrameRateLevel":3,"LodBiasLevel":2})");
    BootAndOpen();
    // Remembered to prove at the end that the rate of 10 came from the toggle and was not in force
    // before.
    const int rateBefore = Platform::Core::Application::targetFrameRate();
    ShowPanel("ImageQualitySetting");
    EXPECT_TRUE(ToggleOf(Group(view->resolutionToggleGroup), "High")->isOn());
    ToggleOf(Group(view->resolutionToggleGroup), "High")->SetIsOn(true);
    // Turning on a toggle that is already on may raise no event at all, so the presenter is also
    // called directly with the selected level.
    presenter->ChangeResolution("High");
    EXPECT_TRUE(published.empty()) << "the selected level again applies nothing";

    ToggleOf(Group(view->resolutionToggleGroup), "Low")->SetIsOn(true);
    EXPECT_EQ(published, std::vector<ResolutionLevel>{ResolutionLevel::Low});
    EXPECT_EQ(view->ResolutionLevel(), ResolutionLevel::Low);
    ToggleOf(Group(view->frameRateToggleGroup), "VeryLow")->SetIsOn(true);
    EXPECT_EQ(Platform::Core::Application::targetFrameRate(), 10);
    ToggleOf(Group(view->lodBiasToggleGroup), "Middle")->SetIsOn(true);
    EXPECT_FLOAT_EQ(Platform::Core::QualitySettings::lodBias(), 0.75f);
    EXPECT_NE(rateBefore, 10);
    // The view is already at Low, but the store still holds the 3 it was given at the start.
    EXPECT_EQ(Stored().value()["ResolutionLevel"], 3) << "stored only when the screen hides";

    // A name that is no level of the setting throws before anything is applied: the resolution
    // stays Low, and the list still holds just the one level published above.
    EXPECT_THROW(presenter->ChangeResolution("Highest"), std::invalid_argument);
    EXPECT_THROW(presenter->ChangeLodBias("VeryHigh"), std::invalid_argument);
    EXPECT_EQ(view->ResolutionLevel(), ResolutionLevel::Low);
    EXPECT_EQ(published.size(), 1u);
}

TEST_F(OptionSettingScreenTest, TheTabShowsOnePanelAndAnUnknownIdNone) {
    BootAndOpen();
    const std::vector<std::pair<std::string, Platform::Core::GameObject*>> panels = {
        {"Game", view->gamePanelRoot.get()},
        {"BasicSetting", view->basicSettingPanelRoot.get()},
        {"ShootingSettings", view->shootingSettingsPanelRoot.get()},
        {"ImageQualitySetting", view->imageQualitySettingPanelRoot.get()},
        {"VolumeSetting", view->volumeSettingPanelRoot.get()},
        {"OldSetting", view->oldSettingPanelRoot.get()},
    };
    for (const auto& [id, panel] : panels) {
        ToggleOf(view->settingToggleTab.get(), id)->SetIsOn(true);
        // Every panel is checked after each tap, so the test fails both when the chosen panel
        // stays hidden and when the previous one stays visible.
        for (const auto& [other, otherPanel] : panels) EXPECT_EQ(otherPanel->activeSelf(), other == id) << id << " shows " << other;
    }
    // Calls the view directly, with an id that belongs to none of the panels in the table.
    view->SelectTab("Sound");
    for (const auto& [id, panel] : panels) EXPECT_FALSE(panel->activeSelf()) << id;
}

TEST_F(OptionSettingScreenTest, TheBackKeyClosesAndSavesLikeTheCloseButton) {
    PlayerPrefs::DeleteKey("OptionSetting");
    BootAndOpen();
    // The default is on, so finding false in the store proves that this change was saved.
    view->autoFireToggle->SetIsOn(false);
    Platform::Core::Ref<UI::UIRoot> watched(root);
    // The result is kept but not waited for; the test watches the screen itself go.
    auto back = app().Back();
    ASSERT_TRUE(RunUntil([&] { return !watched; }, 300));
    EXPECT_EQ(Stored().value()["AutoFireEnabled"], false);
    // The screen used up the back key, so the app is still in the scene it booted into.
    EXPECT_TRUE(app().CurrentSceneName() == "Title") << app().CurrentSceneName();
}

TEST_F(OptionSettingScreenTest, ADownloadWithNothingToFetchShowsTheNoDataNotice) {
    BootAndOpen();
    // No remote size is set in this test, so the press leads straight to the notice, with no
    // question first.
    view->assetDownloadButton->onClick.Invoke();
    ASSERT_TRUE(RunUntil([] { return !Live<UI::NotificationDialog>().empty(); }, 300));
    Settle(30);
    auto* notice = Live<UI::NotificationDialog>().front();
    EXPECT_EQ(notice->titleText->text(), "一括ダウンロード");
    EXPECT_EQ(notice->messageText->text(), "ダウンロードが必要なデータはありません。");
}

TEST_F(OptionSettingScreenTest, ARefusedDownloadShowsNothingMore) {
    // 2,621,440 bytes are 2.5 × 1024 × 1024. Any size above zero would do here, since it gives the
    // screen something to ask about.
    SetRemoteBytes(2'621'440);
    BootAndOpen();
    view->assetDownloadButton->onClick.Invoke();
    ASSERT_TRUE(RunUntil([] { return !Live<UI::ConfirmationDialog>().empty(); }, 300));
    Settle(30);
    Live<UI::ConfirmationDialog>().front()->cancelButton->onClick.Invoke();
    // Gives the dialog time to leave, and a notice that must not follow the refusal time to
    // appear.
    Settle(60);
    EXPECT_TRUE(Live<UI::ConfirmationDialog>().empty());
    EXPECT_TRUE(Live<UI::NotificationDialog>().empty());
}

}  // namespace
