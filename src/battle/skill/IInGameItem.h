#pragma once
#include <cstdint>
#include <string>

namespace Orvik::Battle {

// A battle item: its own id, the id of its master record and its uses (a weapon's bullets).
class IInGameItem {
public:
    virtual ~IInGameItem() = default;
    virtual const std::string& Id() const = 0;
    virtual const std::string& MasterId() const = 0;
    // None for an item that is not used up.
    virtual std::int32_t UseCount() const { return 0; }
    virtual std::int32_t MaxUseCount() const { return 0; }
};

}  // namespace Orvik::Battle
