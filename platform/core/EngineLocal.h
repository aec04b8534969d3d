#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/Engine.h"

namespace Platform::Core {

// A value of which each engine has its own: several clients may run in one process, each in its
// engine, and what one client keeps (its login, its singletons, its preferences) must not be seen by
// another. The current engine's value is made on first use (default-constructed, then `init`) and
// dropped when that engine shuts down; while no engine runs, one process value stands in.
// Main thread only, like the engine itself.
template <class T>
class EngineLocal {
public:
    EngineLocal() = default;
    explicit EngineLocal(std::function<void(T&)> init) : init_(std::move(init)) {}
    EngineLocal(const EngineLocal&) = delete;
    EngineLocal& operator=(const EngineLocal&) = delete;

    T& Get() {
        Engine* engine = Engine::Current();
        return engine ? In(*engine) : process_;
    }
    // The value of that engine, made if it has none yet.
    T& In(Engine& engine) {
        auto& slot = engine.LocalSlot(index_);
        if (!slot) {
            auto value = std::make_shared<T>();
            if (init_) init_(*value);
            slot = value;
        }
        return *static_cast<T*>(slot.get());
    }
    // The value used while no engine runs.
    T& ProcessValue() { return process_; }

    T& operator*() { return Get(); }
    T* operator->() { return &Get(); }

private:
    std::size_t index_ = Engine::NewLocalIndex();
    std::function<void(T&)> init_;
    T process_{};
};

// An EngineLocal that reads and writes like the plain variable it replaces (a static data member of
// which each client must have its own): assign to it, compare it, test it, reach through it.
template <class T>
class EngineLocalValue {
public:
    EngineLocalValue() = default;
    explicit EngineLocalValue(T initial)
        : local_([initial](T& value) { value = initial; }) {
        local_.ProcessValue() = std::move(initial);
    }
    EngineLocalValue(const EngineLocalValue&) = delete;

    T& Get() const { return local_.Get(); }
    operator T&() const { return Get(); }
    template <class U>
    EngineLocalValue& operator=(U&& value) {
        Get() = std::forward<U>(value);
        return *this;
    }
    explicit operator bool() const
        requires(!std::is_same_v<T, bool>)
    {
        return static_cast<bool>(Get());
    }
    decltype(auto) operator->() const { return Get().operator->(); }
    decltype(auto) operator*() const { return *Get(); }
    void reset() { Get().reset(); }
    template <class U>
    bool operator==(const U& other) const {
        return Get() == other;
    }

private:
    mutable EngineLocal<T> local_;
};

}  // namespace Platform::Core
