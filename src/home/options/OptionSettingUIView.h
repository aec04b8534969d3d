/*
 * Declares the view that stands between the option screen's widgets and the code that loads and
 * stores settings. The template fills the public references; a caller then pushes the stored
 * values in through the setters and Initialize methods, and listens to the streams for changes.
 * The view does not subscribe to its own streams, so acting on a change, be it switching panels or
 * updating a level, is up to the subscriber.
 */
#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "src/data/OptionSettingModel.h"
#include "src/home/options/OptionSettingCameraSensitivitySlider.h"
#include "src/home/options/OptionSettingVolumeSlider.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/OrvikToggleGroup.h"
#include "src/ui/Tab.h"

namespace Orvik::Home {

// The option screen's widgets: six panels chosen by a tab, the shooting and camera toggles, the
// sensitivity, the three image-quality groups, the four volumes and the download button. It also
// holds the three levels currently chosen on the screen.
class OptionSettingUIView : public UI::FadeBehaviour {
public:
    // Panel ids of the tab.
    static constexpr const char* GamePanelId = "Game";
    // The template's tab toggles and SelectTab's table both use these constants, so a changed text
    // stays in step. The ids have to differ from one another: two equal ids would show two panels
    // at once.
    static constexpr const char* BasicSettingPanelId = "BasicSetting";
    static constexpr const char* ShootingSettingsPanelId = "ShootingSettings";
    static constexpr const char* ImageQualitySettingPanelId = "ImageQualitySetting";
    static constexpr const char* VolumeSettingPanelId = "VolumeSetting";
    static constexpr const char* OldSettingPanelId = "OldSetting";

    // Authored.
    Platform::Core::Ref<Platform::UI::Button> closeButton;
    // Its toggles carry the panel ids above; the template adds them in the order in which they
    // appear.
    Platform::Core::Ref<UI::Tab> settingToggleTab;
    // The one panel the template builds active; the other five start inactive until SelectTab
    // shows them.
    Platform::Core::Ref<Platform::Core::GameObject> gamePanelRoot;
    Platform::Core::Ref<Platform::UI::Button> assetDownloadButton;
    Platform::Core::Ref<Platform::Core::GameObject> basicSettingPanelRoot;
    Platform::Core::Ref<OptionSettingCameraSensitivitySlider> cameraSensitivitySlider;
    Platform::Core::Ref<Platform::Core::GameObject> shootingSettingsPanelRoot;
    Platform::Core::Ref<Platform::Core::GameObject> imageQualitySettingPanelRoot;
    // In this group and the next two the toggle ids are the names of the enum's values, which is
    // how a level finds its toggle.
    Platform::Core::Ref<UI::OrvikToggleGroup> resolutionToggleGroup;
    Platform::Core::Ref<UI::OrvikToggleGroup> frameRateToggleGroup;
    Platform::Core::Ref<UI::OrvikToggleGroup> lodBiasToggleGroup;
    Platform::Core::Ref<Platform::Core::GameObject> volumeSettingPanelRoot;
    Platform::Core::Ref<Platform::Core::GameObject> oldSettingPanelRoot;
    Platform::Core::Ref<Platform::UI::Toggle> tapFireToggle;
    Platform::Core::Ref<Platform::UI::Toggle> autoFireToggle;
    Platform::Core::Ref<Platform::UI::Toggle> isToggleBehindLookToggle;
    Platform::Core::Ref<Platform::UI::Toggle> disableCameraShakeToggle;
    // The four volumes share one component type that speaks 0 to 1, whatever its slider shows.
    Platform::Core::Ref<OptionSettingVolumeSlider> totalVolumeSlider;
    Platform::Core::Ref<OptionSettingVolumeSlider> musicVolumeSlider;
    Platform::Core::Ref<OptionSettingVolumeSlider> voiceVolumeSlider;
    Platform::Core::Ref<OptionSettingVolumeSlider> sfxVolumeSlider;

    OptionSettingUIView() = default;
    // Written out by hand: a reference added above needs a line here, or a clone starts without
    // it, and a line in RemapReferences, or the clone keeps pointing at the source's widget.
    OptionSettingUIView(const OptionSettingUIView& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Inside this class the method name hides the enum of the same name, which is why the types
    // are written with Orvik:: in front. The same goes for the next two.
    Orvik::ResolutionLevel ResolutionLevel() const { return resolutionLevel; }
    Orvik::FrameRateLevel FrameRateLevel() const { return frameRateLevel; }
    Orvik::LodBiasLevel LodBiasLevel() const { return lodBiasLevel; }

    // Volumes from 0 to 1. The change also comes out of the matching stream below, so a subscriber
    // that stores what it hears stores values set by code too.
    void SetTotalVolume(float value);
    void SetMusicVolume(float value);
    void SetVoiceVolume(float value);
    void SetSfxVolume(float value);
    // Never emit without their slider.
    Platform::Reactive::Observable<float> OnTotalVolumeChanged() const;
    Platform::Reactive::Observable<float> OnMusicVolumeChanged() const;
    Platform::Reactive::Observable<float> OnVoiceVolumeChanged() const;
    Platform::Reactive::Observable<float> OnSfxVolumeChanged() const;

    Platform::Reactive::Observable<Platform::Reactive::Unit> OnCloseButtonClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnAssetDownloadButtonClicked() const;
    // Emits the id of the chosen panel. The panel itself changes when the subscriber passes that
    // id to SelectTab.
    Platform::Reactive::Observable<std::string> OnSettingToggleChanged() const;
    // Emits the chosen level's name and leaves the level property alone; the subscriber turns the
    // name into a value and calls SetResolution.
    Platform::Reactive::Observable<std::string> OnResolutionToggleChanged() const;
    Platform::Reactive::Observable<std::string> OnFrameRateToggleChanged() const;
    Platform::Reactive::Observable<std::string> OnLodBiasToggleChanged() const;

    // The level property only.
    void SetResolution(Orvik::ResolutionLevel level) { resolutionLevel = level; }
    void SetFrameRate(Orvik::FrameRateLevel level) { frameRateLevel = level; }
    void SetLodBias(Orvik::LodBiasLevel level) { lodBiasLevel = level; }
    // The property first, then the group's toggle of the value's name.
    void InitializeResolution(Orvik::ResolutionLevel level);
    void InitializeFrameRate(Orvik::FrameRateLevel level);
    void InitializeLodBias(Orvik::LodBiasLevel level);

    void SetAutoFire(bool value);
    void SetTapFire(bool value);
    void SetIsToggleBehindLook(bool value);
    void SetDisableCameraShake(bool value);
    // False also when the toggle is missing.
    bool GetAutoFire() const;
    bool GetTapFire() const;
    bool GetIsToggleBehindLook() const;
    bool GetDisableCameraShake() const;

    void SetCameraSensitivity(float value);
    // In the slider's own terms, or 0 without a slider.
    float GetCameraSensitivity() const;

    // Hides the six panels, then shows the one of the id; another id leaves them all hidden.
    void SelectTab(const std::string& id);

private:
    // The levels are kept apart from the toggles. SetResolution changes this field and not the
    // group, so right after construction, or after a bare Set call, the field and the marked
    // toggle can differ; the Initialize methods bring them together.
    Orvik::ResolutionLevel resolutionLevel = Orvik::ResolutionLevel::High;
    Orvik::FrameRateLevel frameRateLevel = Orvik::FrameRateLevel::High;
    Orvik::LodBiasLevel lodBiasLevel = Orvik::LodBiasLevel::High;
};

}  // namespace Orvik::Home
