/*
 * Registers, under fixed addresses, the builders that make the battle HUD's objects in code. Two
 * constant tables, one of feed lines and one of camera offsets, drive both the list of addresses
 * and the registration, so a row added to either is registered and unregistered with no further
 * change. Registration stores callables only; an object comes into being when a builder is called.
 * CreateWatcherFactory finds the spectator through the same registry, so it yields something only
 * between Register and Unregister.
 */
#include "src/battle/hud/presenter/InGameHudTemplates.h"

#include <array>
#include <utility>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/camerarig/VirtualCamera.h"
#include "src/battle/hud/TpsCamera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "src/battle/hud/input/InGameInputButtonsView.h"
#include "src/battle/hud/input/InputMapping.h"
#include "src/battle/hud/input/VirtualButton.h"
#include "src/battle/hud/input/VirtualPadTemplates.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/hud/input/AimingPad.h"
#include "src/battle/hud/spectator/CharacterWatcherFollowTarget.h"
#include "src/battle/hud/spectator/CharacterWatcher.h"

namespace Orvik::Battle {
namespace {

// Put in front of a name from the table below to form the whole address: "Dying" becomes
// "Assets/Orvik/UI/Battle/FeedMessages/Dying". Addresses and Register both join it this way and
// have to agree, or Unregister would leave feeds behind.
constexpr const char* FeedTemplatePrefix = "Assets/Orvik/UI/Battle/FeedMessages/";

// Each shipped feed record's template and the line it shows.
constexpr std::array<std::pair<const char*, const char*>, 11> InGameHudFeeds = {{
    {"StartUnlock", "解除を始めた"},
    {"HalfUnlocked", "半分まで解除した"},
    {"Unlocked", "解除した"},
    {"KillerFound", "キラーを見つけた"},
    {"FightingWithKiller", "キラーと交戦中"},
    {"Dying", "瀕死"},
    {"GetWeapon", "武器を手に入れた"},
    {"GetMedicalKit", "救急キットを手に入れた"},
    {"Escaped", "脱出した"},
    {"Guard", "ガード"},
    {"HelpUnlock", "解除を手伝っている"},
}};

std::shared_ptr<Platform::Core::GameObject> InGameHudFeedTemplate(const char* name, const char* line) {
    auto root = Platform::Core::GameObject::CreateTemplate(std::string("Feed") + name);
    root->AddComponent<Platform::UI::RectTransform>();
    root->AddComponent<Platform::UI::Text>()->SetText(line);
    return root;
}

std::shared_ptr<Platform::Core::GameObject> InGameHudEffectTemplate(const char* name) {
    auto root = Platform::Core::GameObject::CreateTemplate(name);
    root->AddComponent<Platform::UI::RectTransform>();
    return root;
}

// The characters' battle cameras: behind and above what they follow.
constexpr std::array<std::pair<const char*, Platform::Math::Vector3>, 5> InGameHudCameras = {{
    {InGameHudTemplates::WatcherCamera, {0.0f, 2.5f, -5.0f}},
    {"Assets/Orvik/Cameras/Survivor", {0.0f, 2.0f, -4.0f}},
    {"Assets/Orvik/Cameras/Killer", {0.0f, 2.5f, -5.0f}},
    {"Assets/Orvik/Cameras/ImmortalKiller", {0.0f, 3.5f, -7.0f}},
    {"Assets/Orvik/Cameras/Mob", {0.0f, 1.5f, -3.5f}},
}};

std::shared_ptr<Platform::Core::GameObject> InGameHudCameraTemplate(Platform::Math::Vector3 offset) {
    auto root = Platform::Core::GameObject::CreateTemplate("TpsCamera");
    auto* virtualCamera = root->AddComponent<Platform::CameraRig::VirtualCamera>();
    // The offset is the one thing that differs between the five cameras; the rest of the template
    // is the same for all of them.
    virtualCamera->followOffset = offset;
    root->AddComponent<TpsCamera>()->virtualCamera = virtualCamera;
    return root;
}

// The spectator: its own layout (the cursors, the skill, the watch toggle and the call) over the battle's, the watched player's
// name and the watcher camera.
std::shared_ptr<Platform::Core::GameObject> InGameHudWatcherTemplate() {
    using Battle::ButtonActionType;
    auto root = Platform::Core::GameObject::CreateTemplate("CharacterWatcher");
    auto* rect = root->AddComponent<Platform::UI::RectTransform>();
    // Anchors on opposite corners with a zero size delta stretch the spectator's rect over its
    // whole parent, whatever the parent's size.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    auto* buttons = VirtualPadTemplates::BuildButtons(*root, VirtualPadTemplates::SpectatorBindings());
    auto* watcher = root->AddComponent<Spectator::CharacterWatcher>();
    watcher->inGameInputButtonsView = buttons;
    auto* ui = Platform::Core::GameObject::Create("UI", root->transform());
    ui->AddComponent<Platform::UI::RectTransform>();
    watcher->uiRoot = ui;
    auto* name = Platform::Core::GameObject::Create("PlayerName", ui->transform());
    name->AddComponent<Platform::UI::RectTransform>();
    watcher->playerNameText = name->AddComponent<Platform::UI::Text>();
    // The camera is kept as an address, not as an object. It is the first row of the camera table,
    // so Register covers it too.
    watcher->cameraTemplateAsset = Platform::Assets::AssetReference(InGameHudTemplates::WatcherCamera);
    return root;
}

}  // namespace

std::vector<std::string> InGameHudTemplates::Addresses() {
    // Three fixed addresses, five cameras and eleven feeds make 19 entries. The virtual pad's
    // templates are not among them, though Register adds those as well.
    std::vector<std::string> addresses{TimeUpStartEffect, TimeUpLoopEffect, CharacterWatcher};
    for (const auto& [address, offset] : InGameHudCameras) addresses.emplace_back(address);
    for (const auto& [name, line] : InGameHudFeeds) addresses.push_back(std::string(FeedTemplatePrefix) + name);
    return addresses;
}

void InGameHudTemplates::Register() {
    using Platform::Assets::TemplateRegistry;
    TemplateRegistry::Register(TimeUpStartEffect, [] { return InGameHudEffectTemplate("TimeUpStartEffect"); });
    TemplateRegistry::Register(TimeUpLoopEffect, [] { return InGameHudEffectTemplate("TimeUpLoopEffect"); });
    TemplateRegistry::Register(CharacterWatcher, InGameHudWatcherTemplate);
    VirtualPadTemplates::Register();
    for (const auto& [address, offset] : InGameHudCameras) {
        // The offset is copied into a plain variable because a lambda can't capture a structured
        // binding before C++20.
        const auto cameraOffset = offset;
        TemplateRegistry::Register(address, [cameraOffset] { return InGameHudCameraTemplate(cameraOffset); });
    }
    for (const auto& [name, line] : InGameHudFeeds) {
        // The lambda keeps bare pointers. They point at string literals, which live as long as the
        // program, so they stay valid however late the builder runs.
        const char* feedName = name;
        const char* feedLine = line;
        TemplateRegistry::Register(std::string(FeedTemplatePrefix) + name, [feedName, feedLine] { return InGameHudFeedTemplate(feedName, feedLine); });
    }
}

std::unique_ptr<CharacterWatcherFactory> InGameHudTemplates::CreateWatcherFactory() {
    auto builder = Platform::Assets::TemplateRegistry::Find(CharacterWatcher);
    if (!builder) return nullptr;
    // The builder runs right here, so each call makes a new spectator template and hands it to its
    // own factory.
    return std::make_unique<CharacterWatcherFactory>(builder());
}

void InGameHudTemplates::Unregister() {
    // Mirrors Register: the addresses listed here go one by one, and the virtual pad's templates,
    // which that list leaves out, through their own call.
    for (const auto& address : Addresses()) Platform::Assets::TemplateRegistry::Unregister(address);
    VirtualPadTemplates::Unregister();
}

}  // namespace Orvik::Battle
