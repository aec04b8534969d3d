#pragma once
#include <cstdint>
#include <string>

#include "platform/reactive/Observable.h"

namespace Orvik::Battle {

// A battle item: its own id (a GUID in lower-case text form), the id of its master record and its
// uses (a weapon's bullets).
class IInGameItem {
public:
    virtual ~IInGameItem() = default;
    virtual const std::string& Id() const = 0;
    virtual const std::string& MasterId() const = 0;
    // The new count after a change made on this peer; nothing before the first change.
    virtual Platform::Reactive::Observable<std::int32_t> OnUseCountChange() const {
        return Platform::Reactive::Observable<std::int32_t>::Never();
    }
    // The new count received from another peer; kept apart so that it is not sent on again.
    virtual Platform::Reactive::Observable<std::int32_t> OnUseCountReplicated() const {
        return Platform::Reactive::Observable<std::int32_t>::Never();
    }
    virtual const std::string& DisplayName() const {
        static const std::string none;
        return none;
    }
    // Whether its uses are counted.
    virtual bool Consumable() const { return false; }
    // None for an item that is not used up.
    virtual std::int32_t UseCount() const { return 0; }
    virtual std::int32_t MaxUseCount() const { return 0; }
    virtual void ReplicateUseCount(std::int32_t /*value*/) {}
    // Back to MaxUseCount.
    virtual void Reload() {}
};

}  // namespace Orvik::Battle
