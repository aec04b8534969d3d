#pragma once
#include "platform/core/Component.h"
#include "platform/core/EngineLocal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace Orvik {

// Base of a scene component type T of which one instance may be live: the first one created
// becomes Instance(); a later one destroys its own object. An instance that is being destroyed, or
// whose scene is unloading, counts as gone: it is no longer Instance() and a new one may take its
// place in the same frame (a reboot unloads the old application and builds the new one before the
// old one's destruction runs at the end of the frame). Derived types that override Awake or
// OnDestroy call these first and last respectively.
template <class T>
class UniqueBehaviour : public Platform::Core::Behaviour {
public:
    // The live instance, or null.
    static T* Instance() {
        T* current = Slot().instance.get();
        return current && !IsGone(*current) ? current : nullptr;
    }
    static void SetInstance(T* instance) {
        auto& slot = Slot();
        slot.instance = instance;
        slot.holder = static_cast<const void*>(instance);
    }

    // Destroy requested on the component or on any object above it, or its scene left the loaded
    // scenes.
    static bool IsGone(const Platform::Core::Behaviour& behaviour) {
        if (behaviour.IsDestroyRequested()) return true;
        auto* go = behaviour.gameObject();
        if (!go) return true;
        if (auto* scene = go->scene(); scene && !scene->isLoaded()) return true;
        for (auto* t = go->transform(); t; t = t->parent())
            if (t->gameObject()->IsDestroyRequested()) return true;
        return false;
    }

protected:
    void Awake() override {
        if (Instance()) {
            duplicatedInstance = true;
            Platform::Core::Object::Destroy(gameObject());
            return;
        }
        SetInstance(static_cast<T*>(this));
    }

    void OnDestroy() override {
        // A successor may already hold the slot.
        if (!duplicatedInstance && Slot().holder == static_cast<const void*>(static_cast<T*>(this))) SetInstance(nullptr);
    }

    bool duplicatedInstance = false;

private:
    // Each engine (each client of a process) has its own instance.
    struct InstanceSlot {
        Platform::Core::Ref<T> instance;
        const void* holder = nullptr;
    };
    static InstanceSlot& Slot() { return instance_.Get(); }
    static inline Platform::Core::EngineLocal<InstanceSlot> instance_;
};

}  // namespace Orvik
