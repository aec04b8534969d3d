/*
 * Copies a watcher template on request and returns the CharacterWatcher found on the copy, going
 * through the container when one was given.
 */
#include "src/battle/world/CharacterWatcherFactory.h"

#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/di/GameObjectInjection.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/CharacterWatcher.h"

namespace Orvik::Battle {

// The template is shared, but the container is held as a plain pointer and must outlive the
// factory.
CharacterWatcherFactory::CharacterWatcherFactory(std::shared_ptr<const Platform::Core::GameObject> watcherTemplate,
                                                 Platform::Core::Transform* parent, Platform::DI::DiContainer* container)
    : watcherTemplate_(std::move(watcherTemplate)), parent_(parent), container_(container) {}

Battle::CharacterWatcher* CharacterWatcherFactory::Create() {
    // Searches with the same argument as the lookup on the copy below, so a watcher accepted here
    // is one that lookup can find too.
    if (!watcherTemplate_ || !watcherTemplate_->GetComponentInChildren<Battle::CharacterWatcher>(true))
        throw std::runtime_error("the watcher template carries no CharacterWatcher");
    auto* copy = container_ ? Platform::DI::InstantiatePrefab(*container_, watcherTemplate_.get(), parent_.get())
                            : Platform::Core::Instantiate(watcherTemplate_.get(), parent_.get());
    return copy->GetComponentInChildren<Battle::CharacterWatcher>(true);
}

}  // namespace Orvik::Battle
