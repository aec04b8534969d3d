#pragma once
#include <string>
#include <type_traits>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace Platform::Timeline {

// Where a clip asset's references to scene objects are looked up by name: the director that plays
// the timeline.
class IExposedPropertyTable {
public:
    virtual ~IExposedPropertyTable() = default;
    // The object set under `id`, or none.
    virtual Platform::Core::Object* GetReferenceValue(const std::string& id) const = 0;
};

// A clip asset's reference to a scene object: assets cannot hold scene objects, so they name one
// and the playing director supplies it. `defaultValue` stands when the name finds nothing.
template <class T>
struct ExposedReference {
    std::string exposedName;
    Platform::Core::Ref<Platform::Core::Object> defaultValue;

    // The named object (or the default) as a T: the object itself, or a T component on it, or on
    // the object of a component. None when neither is there or of that kind.
    T* Resolve(const IExposedPropertyTable* resolver) const {
        Platform::Core::Object* found = nullptr;
        if (resolver && !exposedName.empty()) found = resolver->GetReferenceValue(exposedName);
        if (!found) found = defaultValue.get();
        return As(found);
    }

private:
    static T* As(Platform::Core::Object* object) {
        if (!object) return nullptr;
        if (auto* t = dynamic_cast<T*>(object)) return t;
        auto* go = dynamic_cast<Platform::Core::GameObject*>(object);
        if (!go)
            if (auto* component = dynamic_cast<Platform::Core::Component*>(object)) go = component->gameObject();
        if (!go) return nullptr;
        if constexpr (std::is_same_v<T, Platform::Core::GameObject>) return go;
        else return go->GetComponent<T>();
    }
};

}  // namespace Platform::Timeline
