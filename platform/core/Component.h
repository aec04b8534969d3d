#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace Platform::Core {

class GameObject;
class Transform;

// Maps original objects to their copies during Instantiate, so a component can point its
// references into the copied hierarchy.
class CloneMap {
public:
    void Add(const Object* original, Object* copy) { map_[original] = copy; }
    template <class T>
    T* Map(T* original) const {
        if (!original) return nullptr;
        auto it = map_.find(original);
        return it == map_.end() ? original : static_cast<T*>(it->second);
    }

private:
    std::map<const Object*, Object*> map_;
};

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other) {}  // engine state is not copied
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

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

protected:
    friend class GameObject;
    friend class Engine;
    virtual bool IsBehaviour() const { return false; }
    void RunDestroyCallbacks();

private:
    GameObject* gameObject_ = nullptr;
    std::map<int, std::function<void()>> destroyCallbacks_;
    int nextCallbackId_ = 1;
};

// A component with enable state and the engine callbacks. Subclasses override what they need.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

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

private:
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool onEnableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    long long sequence_ = 0;       // creation order, ties the execution order
    int order_ = 0;
};

using MonoBehaviour = Behaviour;

}  // namespace Platform::Core

// GetComponent and friends are defined in GameObject.h.
