#pragma once
#include <atomic>

namespace Orvik::Battle {

class IHighlightable;

// Where highlightable parts (a body's material) sign in with the stage, so that they need not know
// the stage's world. The world sets the lookup when it is made; before that, or without a live
// stage, Current() is null.
class IHighlightableRegistry {
public:
    using Lookup = IHighlightableRegistry* (*)();

    virtual ~IHighlightableRegistry() = default;
    virtual void Register(IHighlightable* highlightable) = 0;
    virtual void Unregister(IHighlightable* highlightable) = 0;

    static IHighlightableRegistry* Current() {
        const Lookup lookup = lookup_.load(std::memory_order_acquire);
        return lookup ? lookup() : nullptr;
    }
    static void SetLookup(Lookup lookup) { lookup_.store(lookup, std::memory_order_release); }

private:
    static inline std::atomic<Lookup> lookup_{nullptr};
};

}  // namespace Orvik::Battle
