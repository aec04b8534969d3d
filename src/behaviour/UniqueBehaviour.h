#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace Orvik {

// Base of a scene component type T of which one instance may be live: the first one created
// becomes Instance(); a later one destroys its own object. Derived types that override Awake or
// OnDestroy call these first and last respectively.
template <class T>
class UniqueBehaviour : public Platform::Core::Behaviour {
public:
    // The live instance, or null.
    static T* Instance() { return instance_.get(); }
    static void SetInstance(T* instance) { instance_ = instance; }

protected:
    void Awake() override {
        if (instance_) {
            duplicatedInstance = true;
            Platform::Core::Object::Destroy(gameObject());
            return;
        }
        instance_ = static_cast<T*>(this);
    }

    void OnDestroy() override {
        if (!duplicatedInstance) instance_.reset();
    }

    bool duplicatedInstance = false;

private:
    static inline Platform::Core::Ref<T> instance_;
};

}  // namespace Orvik
