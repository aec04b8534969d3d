#pragma once
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "src/tutorial/battle/steps/TutorialSceneObjects.h"

namespace Orvik::Tutorial {

// A step's field that refers to a scene object (or a component of T on it): set directly, or by the
// object's path, found when the step first reads it, since a script is read before its stage loads.
template <class T>
class TutorialObjectReference {
public:
    TutorialObjectReference() = default;
    TutorialObjectReference(T* object) : object_(object) {}
    explicit TutorialObjectReference(std::string path) : path_(std::move(path)) {}

    const std::string& Path() const { return path_; }
    bool IsSet() const { return object_.get() != nullptr || !path_.empty(); }

    // The object; std::runtime_error naming the path when nothing of that kind is there (or the
    // object set directly is gone).
    T* Get() const {
        if (auto* object = object_.get()) return object;
        if (path_.empty()) throw std::runtime_error("A tutorial step's scene object is not set or is gone");
        auto* found = Resolve(TutorialSceneObjects::Find(path_));
        if (!found) throw std::runtime_error("No scene object at \"" + path_ + "\" for a tutorial step");
        object_ = found;
        return found;
    }

private:
    static T* Resolve(Platform::Core::GameObject* gameObject) {
        if (!gameObject) return nullptr;
        if constexpr (std::is_same_v<T, Platform::Core::GameObject>) return gameObject;
        else if constexpr (std::is_same_v<T, Platform::Core::Transform>) return gameObject->transform();
        // A stage object's parts are often built under it (a tower's trackable).
        else if (auto* own = gameObject->GetComponent<T>()) return own;
        else return gameObject->GetComponentInChildren<T>(true);
    }

    mutable Platform::Core::Ref<T> object_;
    std::string path_;
};

}  // namespace Orvik::Tutorial
