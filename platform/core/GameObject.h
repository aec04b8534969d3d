#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace Platform::Core {

class Engine;
class Scene;

class GameObject final : public Object {
public:
    // Creates an active object in the active scene (or under `parent`).
    static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);
    // Creates a template object: it lives outside every scene, never runs callbacks, and is copied by
    // Instantiate. Templates are owned by the returned pointer.
    static std::shared_ptr<GameObject> CreateTemplate(std::string name);

    ~GameObject() override;

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    bool IsTemplate() const { return isTemplate_; }

    bool activeSelf() const { return activeSelf_; }
    // Kept up to date by SetActive and SetParent, so reading it costs nothing.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    // True while the engine runs its OnDisable/OnDestroy and afterwards: it takes no new components,
    // children or parented objects.
    bool IsBeingDestroyed() const { return dying_ || destroyed_; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    // The engine it lives in (null for a template): a reader of process-wide records (the touch
    // log) skips what another engine's objects did.
    Engine* engine() const { return engine_; }

    // Finds an active object by name in every loaded scene.
    static GameObject* Find(const std::string& name);

private:
    friend class Engine;
    friend class Transform;
    friend class Object;
    GameObject() = default;

    using Cloner = std::function<std::shared_ptr<Component>(const Component&)>;
    Component* AttachComponent(std::shared_ptr<Component> component, Cloner cloner);
    void RefreshActiveInHierarchy();
    [[noreturn]] void ThrowBeingDestroyed(const char* what) const;

public:
    // Used by Instantiate: adds a copy of `src`'s component at `index`.
    Component* CopyComponentFrom(const GameObject& src, size_t index);

private:

    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    Engine* engine_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool isTemplate_ = false;
    bool registered_ = false;
    bool dying_ = false;
    bool awakeQueued_ = false;  // waits for its creation batch to end
    size_t registryIndex_ = 0;  // the place in the engine's object list
    std::string tag_ = "Untagged";
    int layer_ = 0;
    std::vector<std::shared_ptr<Component>> components_;
    std::vector<Cloner> cloners_;  // parallel to components_; empty when the type cannot be copied
    std::vector<std::shared_ptr<GameObject>> templateChildren_;  // a template root owns its children
};

// Copies a template or a live object with its components and children; the copy is awakened as one
// batch after everything is copied.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
template <class T>
T* Instantiate(const T* originalComponent, Transform* parent = nullptr) {
    GameObject* copy = Instantiate(originalComponent->gameObject(), parent);
    return copy ? copy->GetComponent<T>() : nullptr;
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
    if (IsBeingDestroyed()) ThrowBeingDestroyed("AddComponent");
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    if constexpr (std::is_base_of_v<Behaviour, T>)
        static_cast<Behaviour&>(*component).phaseCallbacks_ = Behaviour::PhaseCallbacksOf<T>();
    Cloner cloner;
    if constexpr (std::is_copy_constructible_v<T>) {
        cloner = [](const Component& c) -> std::shared_ptr<Component> {
            return std::make_shared<T>(static_cast<const T&>(c));
        };
    }
    return static_cast<T*>(AttachComponent(std::move(component), std::move(cloner)));
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (!c->IsDestroyed())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (!c->IsDestroyed())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (int i = 0; i < transform_->childCount(); ++i)
        if (auto* t = transform_->GetChild(i)->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (int i = 0; i < transform_->childCount(); ++i)
        for (auto* t : transform_->GetChild(i)->gameObject()->GetComponentsInChildren<T>(includeInactive))
            out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* go = this; go; go = go->transform_->parent() ? go->transform_->parent()->gameObject() : nullptr) {
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (auto* t = go->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}

}  // namespace Platform::Core
