/*
 * Makes the voice navigation from its template under the installer and injects it, at install time
 * rather than on first use. A missing installer, template or component throws std::logic_error, so
 * a wrong setup shows early.
 */
#include "src/home/voice/VoiceNavigationInstaller.h"

#include <stdexcept>

#include "platform/di/DiContainer.h"
#include "src/home/voice/VoiceNavigation.h"

namespace Orvik::Home {

void VoiceNavigationInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<VoiceNavigation>()
        .FromFactory([self = Platform::Core::Ref<VoiceNavigationInstaller>(this)](Platform::DI::DiContainer& c) {
            auto* installer = self.get();
            if (!installer || !installer->voiceNavigationTemplate) throw std::logic_error("VoiceNavigationInstaller has no template");
            // Under the installer: it lives with the context that binds it.
            auto* go = Platform::Core::Instantiate(installer->voiceNavigationTemplate.get(), installer->transform());
            auto* navigation = go->GetComponent<VoiceNavigation>();
            if (!navigation) throw std::logic_error("The voice navigation template carries no VoiceNavigation");
            // The instance's Awake may already have run; the subscriptions it makes wait for this
            // call.
            navigation->Inject(c);
            return std::static_pointer_cast<VoiceNavigation>(navigation->shared_from_this());
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace Orvik::Home
