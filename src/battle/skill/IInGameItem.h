#pragma once
#include <string>

namespace Orvik::Battle {

// A battle item: its own id and the id of its master record.
class IInGameItem {
public:
    virtual ~IInGameItem() = default;
    virtual const std::string& Id() const = 0;
    virtual const std::string& MasterId() const = 0;
};

}  // namespace Orvik::Battle
