#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Object.h"

namespace Platform::Physics {
class Collider;
class PhysicsWorld;
class CharacterController;
struct ControllerColliderHit;
}  // namespace Platform::Physics

namespace Platform::Core {

class GameObject;
class Transform;

// Maps original objects to their copies during Instantiate, so a component can point its
// references into the copied hierarchy.
class CloneMap {
public:
    void Add(const Object* original, Object* copy) { map_[original] = copy; }
    void Reserve(size_t count) { map_.reserve(count); }
    template <class T>
    T* Map(T* original) const {
        if (!original) return nullptr;
        auto it = map_.find(original);
        return it == map_.end() ? original : static_cast<T*>(it->second);
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other) {}  // engine state is not copied
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const { return transform_; }

    // Called on the copy after Instantiate copied the whole hierarchy.
    virtual void RemapReferences(const CloneMap&) {}

    // Runs when the component is destroyed, after OnDestroy (also for components never awakened).
    // Returns an id for RemoveDestroyCallback.
    int AddDestroyCallback(std::function<void()> callback);
    void RemoveDestroyCallback(int id);

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    // State another layer keeps per component under its own `key` (the destroy token, the
    // subscriptions tied to the component); freed with the component, never copied.
    std::shared_ptr<void>& Attachment(const void* key);

protected:
    friend class GameObject;
    friend class Engine;
    virtual bool IsBehaviour() const { return false; }
    void RunDestroyCallbacks();

private:
    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  // its object's, kept beside it: read on every hot path
    std::map<int, std::function<void()>> destroyCallbacks_;
    int nextCallbackId_ = 1;
    std::vector<std::pair<const void*, std::shared_ptr<void>>> attachments_;
};

// A component with enable state and the engine callbacks. Subclasses override what they need.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other)
        : Component(other), enabled_(other.enabled_), phaseCallbacks_(other.phaseCallbacks_) {}

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Orders callbacks within a phase (lower first), like a script execution order.
    virtual int ExecutionOrder() const { return 0; }

    bool HasAwoken() const { return awoken_; }
    bool HasStarted() const { return started_; }

protected:
    friend class Engine;
    friend class GameObject;
    bool IsBehaviour() const override { return true; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // The collision world's callbacks: after a fixed step for the trigger pairs of this object's
    // colliders (naming the other collider), and after each CharacterController::Move on the
    // controller's object for every collider the move touched.
    virtual void OnTriggerEnter(Platform::Physics::Collider* /*other*/) {}
    virtual void OnTriggerStay(Platform::Physics::Collider* /*other*/) {}
    virtual void OnTriggerExit(Platform::Physics::Collider* /*other*/) {}
    virtual void OnControllerColliderHit(const Platform::Physics::ControllerColliderHit& /*hit*/) {}

private:
    friend class Platform::Physics::PhysicsWorld;
    friend class Platform::Physics::CharacterController;

    // The per-frame callbacks a type overrides; the engine lists a behaviour only for those.
    enum PhaseCallback : uint8_t { FixedUpdatePhase = 1, UpdatePhase = 2, LateUpdatePhase = 4, AllPhases = 7 };
    template <class T>
    static constexpr uint8_t PhaseCallbacksOf();

    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool onEnableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    long long sequence_ = 0;       // creation order, ties the execution order
    int order_ = 0;
    uint8_t phaseCallbacks_ = AllPhases;  // added by other paths than AddComponent<T>: assume all
};

using MonoBehaviour = Behaviour;

namespace Detail {
// Names each callback through a class derived from T, with that class's access: the member pointer
// belongs to Behaviour itself exactly when nothing between overrides it. A callback it cannot name
// (a private override, a hiding overload) counts as overridden.
template <class T>
struct PhaseCallbackProbe final : T {
    using Own = void (Behaviour::*)();
    template <class U = PhaseCallbackProbe>
    static constexpr bool FixedUpdateOverridden() {
        if constexpr (requires { &U::FixedUpdate; }) return !std::is_same_v<decltype(&U::FixedUpdate), Own>;
        else return true;
    }
    template <class U = PhaseCallbackProbe>
    static constexpr bool UpdateOverridden() {
        if constexpr (requires { &U::Update; }) return !std::is_same_v<decltype(&U::Update), Own>;
        else return true;
    }
    template <class U = PhaseCallbackProbe>
    static constexpr bool LateUpdateOverridden() {
        if constexpr (requires { &U::LateUpdate; }) return !std::is_same_v<decltype(&U::LateUpdate), Own>;
        else return true;
    }
};
}  // namespace Detail

template <class T>
constexpr uint8_t Behaviour::PhaseCallbacksOf() {
    if constexpr (std::is_final_v<T>) {
        return AllPhases;
    } else {
        using Probe = Detail::PhaseCallbackProbe<T>;
        return static_cast<uint8_t>((Probe::FixedUpdateOverridden() ? FixedUpdatePhase : 0) |
                                    (Probe::UpdateOverridden() ? UpdatePhase : 0) |
                                    (Probe::LateUpdateOverridden() ? LateUpdatePhase : 0));
    }
}

}  // namespace Platform::Core

// GetComponent and friends are defined in GameObject.h.
