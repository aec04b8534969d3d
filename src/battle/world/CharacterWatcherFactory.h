#pragma once
#include <memory>

#include "platform/core/Object.h"

namespace Platform::Core {
class GameObject;
class Transform;
}
namespace Platform::DI {
class DiContainer;
}

namespace Orvik::Battle {

class CharacterWatcher;

// Makes spectator watchers from the watcher template, each on an object of its own (under the
// parent when given), injected from the container when there is one. Makes nothing until asked.
class CharacterWatcherFactory {
public:
    CharacterWatcherFactory(std::shared_ptr<const Platform::Core::GameObject> watcherTemplate,
                            Platform::Core::Transform* parent = nullptr, Platform::DI::DiContainer* container = nullptr);

    // A new watcher; std::runtime_error (and no object left behind) when the template carries none.
    Battle::CharacterWatcher* Create();

private:
    std::shared_ptr<const Platform::Core::GameObject> watcherTemplate_;
    Platform::Core::Ref<Platform::Core::Transform> parent_;
    Platform::DI::DiContainer* container_;
};

}  // namespace Orvik::Battle
