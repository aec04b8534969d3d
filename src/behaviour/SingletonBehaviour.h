#pragma once
#include "platform/core/Component.h"
#include "platform/core/EngineLocal.h"
#include "platform/core/Object.h"
#include "src/behaviour/SceneObjectUtils.h"

namespace Orvik {

// Base of a component type T created on first use: Instance() makes a new object named after T
// with a T on it whenever no instance is live.
template <class T>
class SingletonBehaviour : public Platform::Core::Behaviour {
public:
    static T* Instance() {
        auto& instance = instance_.Get();
        if (T* live = instance.get()) return live;
        T* created = SceneObjectUtils::Instantiate<T>();
        instance_.Get() = created;
        return created;
    }

private:
    // Each engine (each client of a process) has its own instance.
    static inline Platform::Core::EngineLocal<Platform::Core::Ref<T>> instance_;
};

}  // namespace Orvik
