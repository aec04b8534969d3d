/*
 * Builds the voice navigation's template in code and registers two placers for the application
 * context. One adds the installers of the event streams, the other an installer holding a new
 * template, from which VoiceNavigationInstaller makes the live instance. Both are needed, because
 * injecting the navigation resolves those streams.
 */
#include "src/home/voice/VoiceNavigationTemplates.h"

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/scenes/SceneContext.h"
#include "src/app/ApplicationContextInstallers.h"
#include "src/home/events/LobbyCharacterEventInstaller.h"
#include "src/home/events/NavigationEventInstaller.h"
#include "src/home/voice/VoiceNavigation.h"
#include "src/home/voice/VoiceNavigationInstaller.h"

namespace Orvik::Home {

using Platform::Core::GameObject;

namespace {

constexpr const char* VoiceNavigationPlacer = "VoiceNavigation";
// The streams the navigation listens to, in the application context. Named so that another area
// placing them there replaces this rather than binding them twice.
constexpr const char* LobbyEventsPlacer = "LobbyEvents";

}  // namespace

UI::UITemplates::Template VoiceNavigationTemplates::VoiceNavigationTemplate() {
    auto root = GameObject::CreateTemplate("VoiceNavigation");
    // VoiceNavigation's copy constructor keeps this layer, so a copy of the template looks for its
    // listener on it.
    root->AddComponent<VoiceNavigation>()->layer = Sound::SoundLayer(VoiceNavigationLayer);
    return root;
}

void VoiceNavigationTemplates::Register() {
    ApplicationContextInstallers::Add(LobbyEventsPlacer, [](Platform::Scenes::SceneContext& context) {
        context.scriptableObjectInstallers.push_back(std::make_shared<NavigationEventInstaller>());
        context.scriptableObjectInstallers.push_back(std::make_shared<LobbyCharacterEventInstaller>());
    });
    ApplicationContextInstallers::Add(VoiceNavigationPlacer, [](Platform::Scenes::SceneContext& context) {
        auto* installer = GameObject::Create("VoiceNavigationInstaller")->AddComponent<VoiceNavigationInstaller>();
        // The template must be in place before the bindings are installed: the binding is not
        // lazy, and its factory throws without one.
        installer->voiceNavigationTemplate = VoiceNavigationTemplate();
        context.monoInstallers.emplace_back(installer);
    });
}

void VoiceNavigationTemplates::Unregister() {
    ApplicationContextInstallers::Remove(LobbyEventsPlacer);
    ApplicationContextInstallers::Remove(VoiceNavigationPlacer);
}

}  // namespace Orvik::Home
