/*
 * Builds the option settings screen in code as a template object and registers it under its
 * address. Small helpers make a single row or toggle, and OptionSettingUITemplate places their
 * results in six panels and stores the pointers in OptionSettingUIView, whose methods later work
 * through those fields. Ids tie the parts together: a tab toggle carries its panel's id, a quality
 * toggle carries its enum value's name, and the view looks both up by the same text. Register has
 * to run before the screen is asked for by address.
 */
#include "src/home/options/OptionSettingUITemplates.h"
#include "src/ui/ScreenCanvas.h"

#include <array>
#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/math/Color.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "src/app/HeaderFooterMode.h"
#include "src/data/Enum.h"
#include "src/data/OptionSettingModel.h"
#include "src/home/menu/MenuScreenInstallers.h"
#include "src/home/menu/ScreenParts.h"
#include "src/home/options/OptionSettingUIInstaller.h"
#include "src/home/options/OptionSettingUIPresenter.h"
#include "src/home/options/OptionSettingUIView.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Home {

using Platform::Core::GameObject;
using Platform::Math::Vector2;
using Parts = ScreenParts;

namespace {

// The root of the screen: the view itself is the fade of the whole screen's alpha, so the root
// takes the menu screens' canvas, modes and tween without their own fade component.
std::shared_ptr<GameObject> ScreenRoot(const std::string& name) {
    auto root = GameObject::CreateTemplate(name);
    root->AddComponent<Platform::UI::RectTransform>();
    Orvik::UI::ScreenCanvas::AddTo(root.get());
    root->AddComponent<UI::UIRoot>();
    auto* modes = root->AddComponent<HeaderFooterMode>();
    modes->headerMode = HeaderMode::Keep;
    modes->footerMode = FooterMode::Keep;
    Parts::AlphaFadeParts(root.get());
    return root;
}

// An on/off toggle whose mark shows while it is on.
Platform::UI::Toggle* Toggle(const std::string& name, GameObject* parent, const std::string& caption, Vector2 position, Vector2 size) {
    auto* go = Parts::Node(name, parent, size, position);
    auto* toggle = go->AddComponent<Platform::UI::Toggle>();
    toggle->SetTargetGraphic(go->AddComponent<Platform::UI::Image>());
    // The left square of the toggle, as wide as the toggle is high, holds the mark, and the rest
    // holds the caption. At 250 by 90 the mark is 60 by 60 at x = -125 + 45 = -80, and the caption
    // is 160 wide around x = 45, from -35 to 125.
    auto* mark = Parts::Node("Checkmark", go, {size.y - 30.0f, size.y - 30.0f}, {-size.x / 2.0f + size.y / 2.0f, 0.0f});
    auto* markImage = mark->AddComponent<Platform::UI::Image>();
    // The mark takes no taps itself, so they reach the toggle's own image, which is the target
    // graphic.
    markImage->raycastTarget = false;
    toggle->SetGraphic(markImage);
    Parts::Label("Text", go, caption, {size.x - size.y, size.y - 20.0f}, {size.y / 2.0f, 0.0f});
    return toggle;
}

// A slider of whole numbers over [minValue, maxValue], at its minimum as built.
Platform::UI::Slider* Slider(GameObject* parent, float minValue, float maxValue) {
    auto* go = Parts::Node("Slider", parent, {600.0f, 60.0f});
    auto* slider = go->AddComponent<Platform::UI::Slider>();
    slider->SetTargetGraphic(go->AddComponent<Platform::UI::Image>());
    slider->minValue = minValue;
    slider->maxValue = maxValue;
    slider->wholeNumbers = true;
    // Set after the range, so that the minimum is already in force, and without telling listeners.
    slider->SetValueWithoutNotify(minValue);
    return slider;
}

// Builds a row of caption, minus button, slider, plus button and value label, and puts a TSlider
// component on the row. TSlider must have the fields decrementButton, incrementButton and slider.
// The label goes back through the reference, because the two slider kinds keep it under different
// names, volumeText and sensitivityText, and the caller has to store it.
template <class TSlider>
TSlider* StepSlider(const std::string& name, GameObject* parent, const std::string& caption, float minValue, float maxValue, float y,
                    Platform::Core::Ref<Platform::UI::Text>& label) {
    auto* row = Parts::Node(name, parent, {1400.0f, 100.0f}, {0.0f, y});
    Parts::Label("Caption", row, caption, {260.0f, 80.0f}, {-560.0f, 0.0f});
    auto* slider = row->AddComponent<TSlider>();
    slider->decrementButton = Parts::MakeButton("DecrementButton", row, "-", {-360.0f, 0.0f}, {90.0f, 90.0f});
    slider->slider = Slider(row, minValue, maxValue);
    slider->incrementButton = Parts::MakeButton("IncrementButton", row, "+", {360.0f, 0.0f}, {90.0f, 90.0f});
    label = Parts::Label("Value", row, "", {160.0f, 80.0f}, {520.0f, 0.0f});
    return slider;
}

// The range 0 to 100 must match OptionSettingVolumeSlider, which multiplies by 100 on the way in
// and divides by 100 on the way out. With a maximum of 50 here, the loudest volume would be 0.5.
OptionSettingVolumeSlider* VolumeSlider(const std::string& name, GameObject* parent, const std::string& caption, float y) {
    Platform::Core::Ref<Platform::UI::Text> label;
    auto* slider = StepSlider<OptionSettingVolumeSlider>(name, parent, caption, 0.0f, 100.0f, y, label);
    slider->volumeText = label;
    return slider;
}

// Builds a captioned row with one toggle for each entry of the enum E, so a value added to the
// enum gets its toggle without a change here. The entry's name serves as both id and visible
// caption; the view selects a toggle by EnumName of a level, so the id has to stay that exact
// name.
template <class E>
UI::OrvikToggleGroup* LevelGroup(const std::string& name, GameObject* parent, const std::string& caption, float y) {
    auto* row = Parts::Node(name, parent, {1400.0f, 100.0f}, {0.0f, y});
    Parts::Label("Caption", row, caption, {260.0f, 80.0f}, {-560.0f, 0.0f});
    auto* group = row->AddComponent<UI::OrvikToggleGroup>();
    const auto entries = EnumEntries(E{});
    // Toggles are 220 wide and 230 apart. Four fit in the 1400 wide row, the fourth centred at
    // -300 + 3 * 230 = 390; a fifth, at 620, would end at 730, past the row's edge at 700.
    float x = -300.0f;
    for (const auto& entry : entries) {
        const std::string id(entry.name);
        group->toggles.push_back({id, Toggle(id + "Toggle", row, id, {x, 0.0f}, {220.0f, 90.0f})});
        x += 230.0f;
    }
    return group;
}

}  // namespace

// Creates the tree from the root down and fills the view's reference fields along the way. A
// widget that is built but not stored in its field stays on the screen without effect on the view:
// setters skip an empty reference, and the volume, tab and level streams stay silent.
std::shared_ptr<GameObject> OptionSettingUITemplates::OptionSettingUITemplate() {
    auto templateRoot = ScreenRoot("OptionSettingUI");
    auto* root = templateRoot.get();
    auto* view = root->AddComponent<OptionSettingUIView>();
    // A backdrop keeps taps from the screens below.
    root->AddComponent<Platform::UI::Image>()->color = Platform::Math::Color(0.0f, 0.0f, 0.0f, 0.6f);
    auto* presenter = root->AddComponent<OptionSettingUIPresenter>();
    presenter->mainView = view;
    auto* p = Parts::Node("Panel", root, {1700.0f, 960.0f});
    p->AddComponent<Platform::UI::Image>()->color = Platform::Math::Color(0.15f, 0.17f, 0.23f, 0.97f);
    Parts::Label("Title", p, "設定", {600.0f, 80.0f}, {0.0f, 420.0f});
    view->closeButton = Parts::MakeButton("CloseButton", p, "閉じる", {700.0f, 420.0f}, {220.0f, 90.0f});

    // The tab: one toggle a panel, the game panel chosen as built.
    const std::array<std::pair<const char*, const char*>, 6> tabs{{
        {OptionSettingUIView::GamePanelId, "ゲーム"},
        {OptionSettingUIView::BasicSettingPanelId, "基本"},
        {OptionSettingUIView::ShootingSettingsPanelId, "射撃"},
        {OptionSettingUIView::ImageQualitySettingPanelId, "画質"},
        {OptionSettingUIView::VolumeSettingPanelId, "音量"},
        {OptionSettingUIView::OldSettingPanelId, "その他"},
    }};
    auto* tabRow = Parts::Node("SettingToggleTab", p, {1600.0f, 100.0f}, {0.0f, 310.0f});
    auto* tab = tabRow->AddComponent<UI::Tab>();
    // Six toggles, 260 apart, run from -650 to -650 + 5 * 260 = 650, so they sit evenly about the
    // middle. A seventh would land at 910, outside the 1600 wide row.
    float x = -650.0f;
    for (const auto& [id, caption] : tabs) {
        auto* toggle = Toggle(std::string(id) + "Tab", tabRow, caption, {x, 0.0f}, {250.0f, 90.0f});
        // The std::string makes this a comparison of text and not of two pointers. The toggle is
        // switched on without notice, so nothing shows the game panel in response; it has to be
        // built visible below.
        if (id == std::string(OptionSettingUIView::GamePanelId)) toggle->SetIsOnWithoutNotify(true);
        tab->toggles.push_back({id, toggle});
        x += 260.0f;
    }
    view->settingToggleTab = tab;

    // The six panel roots share one rectangle, so just one may be active at a time. It reaches
    // from y = -460 to 240, which leaves 20 under the tab row, whose lower edge is at 260, and 20
    // above the lower edge of the window at -480.
    auto panelRoot = [p](const char* name, bool shown) {
        auto* go = Parts::Node(name, p, {1600.0f, 700.0f}, {0.0f, -110.0f});
        go->SetActive(shown);
        return go;
    };
    auto* game = panelRoot("GamePanel", true);
    view->gamePanelRoot = game;
    Parts::Label("DownloadCaption", game, "すべてのデータをダウンロードします", {900.0f, 80.0f}, {0.0f, 120.0f});
    view->assetDownloadButton = Parts::MakeButton("AssetDownloadButton", game, "ダウンロード", {0.0f, 0.0f});

    auto* basic = panelRoot("BasicSettingPanel", false);
    view->basicSettingPanelRoot = basic;
    Platform::Core::Ref<Platform::UI::Text> sensitivityLabel;
    auto* sensitivity = StepSlider<OptionSettingCameraSensitivitySlider>("CameraSensitivitySlider", basic, "カメラ感度",
                                                                          CameraSensitivityMin, CameraSensitivityMax, 200.0f, sensitivityLabel);
    sensitivity->sensitivityText = sensitivityLabel;
    view->cameraSensitivitySlider = sensitivity;
    view->isToggleBehindLookToggle =
        Toggle("IsToggleBehindLookToggle", basic, "振り向きを切り替え式にする", {0.0f, 60.0f}, {800.0f, 90.0f});
    view->disableCameraShakeToggle =
        Toggle("DisableCameraShakeToggle", basic, "カメラの揺れを無効にする", {0.0f, -60.0f}, {800.0f, 90.0f});

    // These two toggles are built without a group, unlike the image-quality rows, so the template
    // itself does not make them exclude each other.
    auto* shooting = panelRoot("ShootingSettingsPanel", false);
    view->shootingSettingsPanelRoot = shooting;
    view->autoFireToggle = Toggle("AutoFireToggle", shooting, "オート射撃", {0.0f, 120.0f}, {800.0f, 90.0f});
    view->tapFireToggle = Toggle("TapFireToggle", shooting, "タップ射撃", {0.0f, 0.0f}, {800.0f, 90.0f});

    auto* quality = panelRoot("ImageQualitySettingPanel", false);
    view->imageQualitySettingPanelRoot = quality;
    view->resolutionToggleGroup = LevelGroup<ResolutionLevel>("ResolutionToggleGroup", quality, "解像度", 200.0f);
    view->frameRateToggleGroup = LevelGroup<FrameRateLevel>("FrameRateToggleGroup", quality, "フレームレート", 60.0f);
    view->lodBiasToggleGroup = LevelGroup<LodBiasLevel>("LodBiasToggleGroup", quality, "描画距離", -80.0f);

    auto* volume = panelRoot("VolumeSettingPanel", false);
    view->volumeSettingPanelRoot = volume;
    // The rows are 100 high and 130 apart, which leaves 30 between them. The last one ends at -150
    // - 50 = -200, well inside the panel's lower edge at -350.
    view->totalVolumeSlider = VolumeSlider("TotalVolumeSlider", volume, "全体", 240.0f);
    view->musicVolumeSlider = VolumeSlider("MusicVolumeSlider", volume, "BGM", 110.0f);
    view->voiceVolumeSlider = VolumeSlider("VoiceVolumeSlider", volume, "ボイス", -20.0f);
    view->sfxVolumeSlider = VolumeSlider("SfxVolumeSlider", volume, "効果音", -150.0f);

    view->oldSettingPanelRoot = panelRoot("OldSettingPanel", false);
    return templateRoot;
}

// Registers a function that builds the tree when it is called, not a finished tree. The same
// address constant is the registry key and the installer's asset reference; if the two differed,
// the installer would ask for a template that was not registered here.
void OptionSettingUITemplates::Register() {
    Platform::Assets::TemplateRegistry::Register(OptionSettingUIAddress, [] { return OptionSettingUITemplate(); });
    // The menu opens the screen from the header's scope, so its installer rides on the header.
    MenuScreenInstallers::Add("OptionSetting", [](Platform::Core::GameObject& header) {
        auto* installer = header.AddComponent<OptionSettingUIInstaller>();
        installer->settingUITemplateAssetReference = Platform::Assets::AssetReference(OptionSettingUIAddress);
    });
}

}  // namespace Orvik::Home
