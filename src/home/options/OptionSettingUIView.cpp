/*
 * Gives the option screen's logic one place to read and write its widgets. Setters pass values on
 * to sliders and toggles, and the On... methods hand out the widgets' event streams, so callers
 * need not know the widget objects. The widgets hold the current values, except for the three
 * quality levels, which are fields of the view. Most methods check their reference first, so a
 * screen without some widget still works for the others. A clone gets its references by the copy
 * constructor and then RemapReferences, in that order.
 */
#include "src/home/options/OptionSettingUIView.h"

#include <array>
#include <utility>

#include "platform/reactive/Operators.h"
#include "src/data/Enum.h"
#include "src/ui/DialogParts.h"

namespace Orvik::Home {

using Platform::Core::Ref;
using Platform::Reactive::Observable;

namespace {

// Without a slider the caller gets a stream that neither emits nor completes, so it can subscribe
// without a check. The slider is looked up at this call: one assigned later is not picked up by a
// stream already handed out.
Observable<float> VolumeOf(const Ref<OptionSettingVolumeSlider>& slider) {
    if (auto* s = slider.get()) return s->OnVolumeChanged();
    return Platform::Reactive::Observable<float>::Never();
}

// The emitted string is the id the toggle was given when it was added to the group: a panel id for
// the tab, an enum value's name for the quality groups.
Observable<std::string> TabsOf(const Ref<UI::OrvikToggleGroup>& group) {
    if (auto* g = group.get()) return g->OnTabSelected();
    return Platform::Reactive::Observable<std::string>::Never();
}

// Uses the notifying setter, unlike the template's SetIsOnWithoutNotify, so listeners of the
// toggle can hear a value that code has set.
void SetOn(const Ref<Platform::UI::Toggle>& toggle, bool value) {
    if (auto* t = toggle.get()) t->SetIsOn(value);
}

// A missing toggle reads as off, and the caller cannot tell the two apart.
bool IsOn(const Ref<Platform::UI::Toggle>& toggle) {
    auto* t = toggle.get();
    return t && t->isOn();
}

// Finds the toggle by the level's name, so EnumName must give the same text as the EnumEntries
// name under which the template added the toggle.
template <class E>
void SelectByName(const Ref<UI::OrvikToggleGroup>& group, E level) {
    if (auto* g = group.get()) g->Select(std::string(EnumName(level)));
}

}  // namespace

// Copies the references as they are, so until RemapReferences runs they still point at the
// source's widgets. The three level fields are not in the list: a copy starts with them at High,
// whatever the source holds.
OptionSettingUIView::OptionSettingUIView(const OptionSettingUIView& other)
    : FadeBehaviour(other),
      closeButton(other.closeButton),
      settingToggleTab(other.settingToggleTab),
      gamePanelRoot(other.gamePanelRoot),
      assetDownloadButton(other.assetDownloadButton),
      basicSettingPanelRoot(other.basicSettingPanelRoot),
      cameraSensitivitySlider(other.cameraSensitivitySlider),
      shootingSettingsPanelRoot(other.shootingSettingsPanelRoot),
      imageQualitySettingPanelRoot(other.imageQualitySettingPanelRoot),
      resolutionToggleGroup(other.resolutionToggleGroup),
      frameRateToggleGroup(other.frameRateToggleGroup),
      lodBiasToggleGroup(other.lodBiasToggleGroup),
      volumeSettingPanelRoot(other.volumeSettingPanelRoot),
      oldSettingPanelRoot(other.oldSettingPanelRoot),
      tapFireToggle(other.tapFireToggle),
      autoFireToggle(other.autoFireToggle),
      isToggleBehindLookToggle(other.isToggleBehindLookToggle),
      disableCameraShakeToggle(other.disableCameraShakeToggle),
      totalVolumeSlider(other.totalVolumeSlider),
      musicVolumeSlider(other.musicVolumeSlider),
      voiceVolumeSlider(other.voiceVolumeSlider),
      sfxVolumeSlider(other.sfxVolumeSlider) {}

// Swaps each copied reference for its counterpart in the clone. A field left out here would keep
// the clone driving the widget of the object it was copied from.
void OptionSettingUIView::RemapReferences(const Platform::Core::CloneMap& map) {
    FadeBehaviour::RemapReferences(map);
    closeButton = map.Map(closeButton.get());
    settingToggleTab = map.Map(settingToggleTab.get());
    gamePanelRoot = map.Map(gamePanelRoot.get());
    assetDownloadButton = map.Map(assetDownloadButton.get());
    basicSettingPanelRoot = map.Map(basicSettingPanelRoot.get());
    cameraSensitivitySlider = map.Map(cameraSensitivitySlider.get());
    shootingSettingsPanelRoot = map.Map(shootingSettingsPanelRoot.get());
    imageQualitySettingPanelRoot = map.Map(imageQualitySettingPanelRoot.get());
    resolutionToggleGroup = map.Map(resolutionToggleGroup.get());
    frameRateToggleGroup = map.Map(frameRateToggleGroup.get());
    lodBiasToggleGroup = map.Map(lodBiasToggleGroup.get());
    volumeSettingPanelRoot = map.Map(volumeSettingPanelRoot.get());
    oldSettingPanelRoot = map.Map(oldSettingPanelRoot.get());
    tapFireToggle = map.Map(tapFireToggle.get());
    autoFireToggle = map.Map(autoFireToggle.get());
    isToggleBehindLookToggle = map.Map(isToggleBehindLookToggle.get());
    disableCameraShakeToggle = map.Map(disableCameraShakeToggle.get());
    totalVolumeSlider = map.Map(totalVolumeSlider.get());
    musicVolumeSlider = map.Map(musicVolumeSlider.get());
    voiceVolumeSlider = map.Map(voiceVolumeSlider.get());
    sfxVolumeSlider = map.Map(sfxVolumeSlider.get());
}

// Takes a volume from 0 to 1; the slider component does the scaling, so 0.35 puts the slider at
// 35. Without a slider the value is dropped, not kept for later.
void OptionSettingUIView::SetTotalVolume(float value) {
    if (auto* s = totalVolumeSlider.get()) s->SetValue(value);
}
void OptionSettingUIView::SetMusicVolume(float value) {
    if (auto* s = musicVolumeSlider.get()) s->SetValue(value);
}
void OptionSettingUIView::SetVoiceVolume(float value) {
    if (auto* s = voiceVolumeSlider.get()) s->SetValue(value);
}
void OptionSettingUIView::SetSfxVolume(float value) {
    if (auto* s = sfxVolumeSlider.get()) s->SetValue(value);
}

// These streams carry volumes from 0 to 1, not slider positions: a slider at 35 arrives as 0.35.
Observable<float> OptionSettingUIView::OnTotalVolumeChanged() const { return VolumeOf(totalVolumeSlider); }
Observable<float> OptionSettingUIView::OnMusicVolumeChanged() const { return VolumeOf(musicVolumeSlider); }
Observable<float> OptionSettingUIView::OnVoiceVolumeChanged() const { return VolumeOf(voiceVolumeSlider); }
Observable<float> OptionSettingUIView::OnSfxVolumeChanged() const { return VolumeOf(sfxVolumeSlider); }

Observable<Platform::Reactive::Unit> OptionSettingUIView::OnCloseButtonClicked() const { return UI::DialogParts::Clicks(closeButton); }
Observable<Platform::Reactive::Unit> OptionSettingUIView::OnAssetDownloadButtonClicked() const {
    return UI::DialogParts::Clicks(assetDownloadButton);
}
// TabsOf takes a reference to the group type, so the tab is wrapped again as one. The ids that
// arrive are those SelectTab accepts.
Observable<std::string> OptionSettingUIView::OnSettingToggleChanged() const {
    return TabsOf(Ref<UI::OrvikToggleGroup>(settingToggleTab.get()));
}
Observable<std::string> OptionSettingUIView::OnResolutionToggleChanged() const { return TabsOf(resolutionToggleGroup); }
Observable<std::string> OptionSettingUIView::OnFrameRateToggleChanged() const { return TabsOf(frameRateToggleGroup); }
Observable<std::string> OptionSettingUIView::OnLodBiasToggleChanged() const { return TabsOf(lodBiasToggleGroup); }

// The property is set before the toggle, so that a listener which reacts to the selection and
// reads ResolutionLevel() already finds the new level. The other two Initialize methods keep the
// same order.
void OptionSettingUIView::InitializeResolution(Orvik::ResolutionLevel level) {
    SetResolution(level);
    SelectByName(resolutionToggleGroup, level);
}
void OptionSettingUIView::InitializeFrameRate(Orvik::FrameRateLevel level) {
    SetFrameRate(level);
    SelectByName(frameRateToggleGroup, level);
}
void OptionSettingUIView::InitializeLodBias(Orvik::LodBiasLevel level) {
    SetLodBias(level);
    SelectByName(lodBiasToggleGroup, level);
}

void OptionSettingUIView::SetAutoFire(bool value) { SetOn(autoFireToggle, value); }
void OptionSettingUIView::SetTapFire(bool value) { SetOn(tapFireToggle, value); }
void OptionSettingUIView::SetIsToggleBehindLook(bool value) { SetOn(isToggleBehindLookToggle, value); }
void OptionSettingUIView::SetDisableCameraShake(bool value) { SetOn(disableCameraShakeToggle, value); }
// The four getters read the toggles directly; the view keeps no second copy that could fall out of
// step.
bool OptionSettingUIView::GetAutoFire() const { return IsOn(autoFireToggle); }
bool OptionSettingUIView::GetTapFire() const { return IsOn(tapFireToggle); }
bool OptionSettingUIView::GetIsToggleBehindLook() const { return IsOn(isToggleBehindLookToggle); }
bool OptionSettingUIView::GetDisableCameraShake() const { return IsOn(disableCameraShakeToggle); }

void OptionSettingUIView::SetCameraSensitivity(float value) {
    if (auto* s = cameraSensitivitySlider.get()) s->SetValue(value);
}
// 0 stands for a missing slider. It lies below CameraSensitivityMin, which is 1, so it is not a
// position the template's slider can take.
float OptionSettingUIView::GetCameraSensitivity() const {
    auto* s = cameraSensitivitySlider.get();
    return s ? s->GetValue() : 0.0f;
}

// The table holds pointers to the reference fields and is built anew at each call, so it sees the
// clone's own panels. A new panel needs a row here as well as a tab toggle in the template.
void OptionSettingUIView::SelectTab(const std::string& id) {
    const std::array<std::pair<const char*, const Ref<Platform::Core::GameObject>*>, 6> panels{{
        {GamePanelId, &gamePanelRoot},
        {BasicSettingPanelId, &basicSettingPanelRoot},
        {ShootingSettingsPanelId, &shootingSettingsPanelRoot},
        {ImageQualitySettingPanelId, &imageQualitySettingPanelRoot},
        {VolumeSettingPanelId, &volumeSettingPanelRoot},
        {OldSettingPanelId, &oldSettingPanelRoot},
    }};
    for (const auto& [name, panel] : panels)
        if (auto* go = panel->get()) go->SetActive(false);
    // With "VolumeSetting" the first pass has hidden the six panels and this one shows the volume
    // panel alone. Comparing a std::string with the name compares text. Choosing the panel already
    // shown switches it off and on again.
    for (const auto& [name, panel] : panels)
        if (id == name)
            if (auto* go = panel->get()) go->SetActive(true);
}

}  // namespace Orvik::Home
