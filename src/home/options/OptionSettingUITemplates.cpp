#include "src/home/options/OptionSettingUITemplates.h"

#include <array>
#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/assets/TemplateRegistry.h"
#include "src/data/Enum.h"
#include "src/data/OptionSettingModel.h"
#include "src/home/menu/MenuScreenInstallers.h"
#include "src/home/options/OptionSettingUIInstaller.h"
#include "src/home/options/OptionSettingUIPresenter.h"
#include "src/home/options/OptionSettingUIView.h"
#include "src/ui/ScreenTemplateParts.h"

namespace Orvik::Home {

using Platform::Core::GameObject;
using Platform::Core::Transform;
using Platform::Math::Vector2;
using Parts = UI::ScreenTemplateParts;

namespace {

template <class TSlider>
TSlider* StepSlider(const std::string& name, Transform* parent, const std::string& caption, float minValue, float maxValue, float y,
                    Platform::Core::Ref<Platform::UI::Text>& label) {
    auto* row = Parts::Node(name, parent, {1400.0f, 100.0f}, {0.0f, y});
    Parts::Label("Caption", row->transform(), caption, {260.0f, 80.0f}, {-560.0f, 0.0f});
    auto* slider = row->AddComponent<TSlider>();
    slider->decrementButton = Parts::Button("DecrementButton", row->transform(), "-", {-360.0f, 0.0f}, {90.0f, 90.0f});
    slider->slider = Parts::Slider("Slider", row->transform(), minValue, maxValue, {0.0f, 0.0f});
    slider->incrementButton = Parts::Button("IncrementButton", row->transform(), "+", {360.0f, 0.0f}, {90.0f, 90.0f});
    label = Parts::Label("Value", row->transform(), "", {160.0f, 80.0f}, {520.0f, 0.0f});
    return slider;
}

OptionSettingVolumeSlider* VolumeSlider(const std::string& name, Transform* parent, const std::string& caption, float y) {
    Platform::Core::Ref<Platform::UI::Text> label;
    auto* slider = StepSlider<OptionSettingVolumeSlider>(name, parent, caption, 0.0f, 100.0f, y, label);
    slider->volumeText = label;
    return slider;
}

template <class E>
UI::OrvikToggleGroup* LevelGroup(const std::string& name, Transform* parent, const std::string& caption, float y) {
    auto* row = Parts::Node(name, parent, {1400.0f, 100.0f}, {0.0f, y});
    Parts::Label("Caption", row->transform(), caption, {260.0f, 80.0f}, {-560.0f, 0.0f});
    auto* group = row->AddComponent<UI::OrvikToggleGroup>();
    const auto entries = EnumEntries(E{});
    float x = -300.0f;
    for (const auto& entry : entries) {
        const std::string id(entry.name);
        group->toggles.push_back({id, Parts::Toggle(id + "Toggle", row->transform(), id, {x, 0.0f}, {220.0f, 90.0f})});
        x += 230.0f;
    }
    return group;
}

}  // namespace

std::shared_ptr<GameObject> OptionSettingUITemplates::OptionSettingUITemplate() {
    GameObject* root = nullptr;
    auto templateRoot = Parts::Screen("OptionSettingUI", &root);
    auto* view = root->AddComponent<OptionSettingUIView>();
    auto* presenter = root->AddComponent<OptionSettingUIPresenter>();
    presenter->mainView = view;
    auto* panel = Parts::Panel(root, {1700.0f, 960.0f});
    auto* p = panel->transform();
    Parts::Label("Title", p, "設定", {600.0f, 80.0f}, {0.0f, 420.0f});
    view->closeButton = Parts::Button("CloseButton", p, "閉じる", {700.0f, 420.0f}, {220.0f, 90.0f});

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
    float x = -650.0f;
    for (const auto& [id, caption] : tabs) {
        auto* toggle = Parts::Toggle(std::string(id) + "Tab", tabRow->transform(), caption, {x, 0.0f}, {250.0f, 90.0f});
        if (id == std::string(OptionSettingUIView::GamePanelId)) toggle->SetIsOnWithoutNotify(true);
        tab->toggles.push_back({id, toggle});
        x += 260.0f;
    }
    view->settingToggleTab = tab;

    auto panelRoot = [p](const char* name, bool shown) {
        auto* go = Parts::Node(name, p, {1600.0f, 700.0f}, {0.0f, -110.0f});
        go->SetActive(shown);
        return go;
    };
    auto* game = panelRoot("GamePanel", true);
    view->gamePanelRoot = game;
    Parts::Label("DownloadCaption", game->transform(), "すべてのデータをダウンロードします", {900.0f, 80.0f}, {0.0f, 120.0f});
    view->assetDownloadButton = Parts::Button("AssetDownloadButton", game->transform(), "ダウンロード", {0.0f, 0.0f});

    auto* basic = panelRoot("BasicSettingPanel", false);
    view->basicSettingPanelRoot = basic;
    Platform::Core::Ref<Platform::UI::Text> sensitivityLabel;
    auto* sensitivity = StepSlider<OptionSettingCameraSensitivitySlider>("CameraSensitivitySlider", basic->transform(), "カメラ感度",
                                                                          CameraSensitivityMin, CameraSensitivityMax, 200.0f, sensitivityLabel);
    sensitivity->sensitivityText = sensitivityLabel;
    view->cameraSensitivitySlider = sensitivity;
    view->isToggleBehindLookToggle =
        Parts::Toggle("IsToggleBehindLookToggle", basic->transform(), "振り向きを切り替え式にする", {0.0f, 60.0f}, {800.0f, 90.0f});
    view->disableCameraShakeToggle =
        Parts::Toggle("DisableCameraShakeToggle", basic->transform(), "カメラの揺れを無効にする", {0.0f, -60.0f}, {800.0f, 90.0f});

    auto* shooting = panelRoot("ShootingSettingsPanel", false);
    view->shootingSettingsPanelRoot = shooting;
    view->autoFireToggle = Parts::Toggle("AutoFireToggle", shooting->transform(), "オート射撃", {0.0f, 120.0f}, {800.0f, 90.0f});
    view->tapFireToggle = Parts::Toggle("TapFireToggle", shooting->transform(), "タップ射撃", {0.0f, 0.0f}, {800.0f, 90.0f});

    auto* quality = panelRoot("ImageQualitySettingPanel", false);
    view->imageQualitySettingPanelRoot = quality;
    view->resolutionToggleGroup = LevelGroup<ResolutionLevel>("ResolutionToggleGroup", quality->transform(), "解像度", 200.0f);
    view->frameRateToggleGroup = LevelGroup<FrameRateLevel>("FrameRateToggleGroup", quality->transform(), "フレームレート", 60.0f);
    view->lodBiasToggleGroup = LevelGroup<LodBiasLevel>("LodBiasToggleGroup", quality->transform(), "描画距離", -80.0f);

    auto* volume = panelRoot("VolumeSettingPanel", false);
    view->volumeSettingPanelRoot = volume;
    view->totalVolumeSlider = VolumeSlider("TotalVolumeSlider", volume->transform(), "全体", 240.0f);
    view->musicVolumeSlider = VolumeSlider("MusicVolumeSlider", volume->transform(), "BGM", 110.0f);
    view->voiceVolumeSlider = VolumeSlider("VoiceVolumeSlider", volume->transform(), "ボイス", -20.0f);
    view->sfxVolumeSlider = VolumeSlider("SfxVolumeSlider", volume->transform(), "効果音", -150.0f);

    view->oldSettingPanelRoot = panelRoot("OldSettingPanel", false);
    return templateRoot;
}

void OptionSettingUITemplates::Register() {
    Platform::Assets::TemplateRegistry::Register(OptionSettingUIAddress, [] { return OptionSettingUITemplate(); });
    // The menu opens the screen from the header's scope, so its installer rides on the header.
    MenuScreenInstallers::Add("OptionSetting", [](Platform::Core::GameObject& header) {
        auto* installer = header.AddComponent<OptionSettingUIInstaller>();
        installer->settingUITemplateAssetReference = Platform::Assets::AssetReference(OptionSettingUIAddress);
    });
}

}  // namespace Orvik::Home
