/*
 * Resolves an address to a builder in the template registry and runs it on every call, keeping no
 * result here.
 */
#include "src/battle/body/EffectTemplates.h"

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"

namespace Orvik::Battle {

std::shared_ptr<Platform::Core::GameObject> EffectTemplates::Find(const std::string& address) {
    if (address.empty()) return nullptr;
    auto builder = Platform::Assets::TemplateRegistry::Find(address);
    return builder ? builder() : nullptr;
}

}  // namespace Orvik::Battle
