/*
 * Registers the repository that woke last; one being destroyed clears the registration only if it
 * still holds it.
 */
#include "src/battle/body/EffectRepository.h"

namespace Orvik::Battle {

namespace {
Platform::Core::Ref<EffectRepository> current;
}

EffectRepository* EffectRepository::Instance() { return current.get(); }

void EffectRepository::Awake() { current = this; }

void EffectRepository::OnDestroy() {
    if (current.get() == this) current.reset();
}

}  // namespace Orvik::Battle
