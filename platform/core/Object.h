#pragma once
#include <memory>
#include <string>

namespace Platform::Core {

// Base of every engine object (scene objects and their components). Objects are owned by the engine;
// code refers to them by raw pointer within a frame and by Ref<T> across frames, since Destroy frees
// them at the end of the frame.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    Object(const Object& other);  // a copy is a new object: new instance id, same name
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return instanceId_; }
    const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    // True once the object has been destroyed (its OnDestroy ran); the memory lives until end of frame.
    bool IsDestroyed() const { return destroyed_; }
    // True from the Destroy call on.
    bool IsDestroyRequested() const { return destroyRequested_ || destroyed_; }

    // Marks the object for destruction at the end of the current frame (after `delaySeconds` of game time
    // when given). Destroying a scene object destroys its components and children.
    static void Destroy(Object* obj, float delaySeconds = 0.0f);
    static void DestroyImmediate(Object* obj);
    static void DontDestroyOnLoad(Object* obj);

    // The full type name of the dynamic type, for log tags.
    std::string GetTypeName() const;

protected:
    friend class Engine;
    friend class GameObject;
    std::string name_;
    bool destroyed_ = false;
    bool destroyRequested_ = false;

private:
    int instanceId_;
};

// A handle to an engine object that reports its destruction instead of dangling.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* obj) : ptr_(obj) {
        if (obj) weak_ = static_cast<const Object*>(obj)->weak_from_this();
    }

    // Null once the object is destroyed (like the engine's destroyed-object comparison to null).
    T* get() const {
        if (!ptr_) return nullptr;
        auto locked = weak_.lock();
        if (!locked || static_cast<const Object*>(ptr_)->IsDestroyed()) return nullptr;
        return ptr_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    void reset() {
        ptr_ = nullptr;
        weak_.reset();
    }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const Object> weak_;
};

}  // namespace Platform::Core
