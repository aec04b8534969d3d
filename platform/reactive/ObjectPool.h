#pragma once
#include <deque>
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace Platform::Reactive {

// A pool of component instances without an upper bound: Rent takes an idle one (or makes one when
// none is idle) and activates its object; Return deactivates it and keeps it for reuse. Clear
// destroys the idle ones; an instance out on rent is the renter's.
template <class T>
class ObjectPool {
public:
    virtual ~ObjectPool() = default;

    T* Rent() {
        T* instance = nullptr;
        while (!idle_.empty() && !instance) {
            instance = idle_.front().get();  // one destroyed while idle is skipped
            idle_.pop_front();
        }
        if (!instance) instance = CreateInstance();
        if (instance) OnBeforeRent(instance);
        return instance;
    }
    void Return(T* instance) {
        if (!instance) return;
        OnBeforeReturn(instance);
        idle_.emplace_back(instance);
    }
    void Clear() {
        for (auto& ref : idle_)
            if (T* instance = ref.get()) OnClear(instance);
        idle_.clear();
    }
    void Dispose() { Clear(); }
    int Count() const { return static_cast<int>(idle_.size()); }

protected:
    virtual T* CreateInstance() = 0;
    virtual void OnBeforeRent(T* instance) { instance->gameObject()->SetActive(true); }
    virtual void OnBeforeReturn(T* instance) { instance->gameObject()->SetActive(false); }
    virtual void OnClear(T* instance) { Platform::Core::Object::Destroy(instance->gameObject()); }

private:
    std::deque<Platform::Core::Ref<T>> idle_;
};

}  // namespace Platform::Reactive
