#pragma once
#include <string>
#include <typeinfo>

#include "platform/core/GameObject.h"

namespace Orvik {

class SceneObjectUtils {
public:
    // A new empty scene object named after T's type name (without namespaces) holding a new T.
    template <class T>
    static T* Instantiate() {
        return Platform::Core::GameObject::Create(TypeName(typeid(T)))->AddComponent<T>();
    }

    // "Orvik::ApplicationPauseObserver" gives "ApplicationPauseObserver".
    static std::string TypeName(const std::type_info& type);
};

}  // namespace Orvik
