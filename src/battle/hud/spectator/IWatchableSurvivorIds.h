#pragma once
#include <string>
#include <vector>

namespace Orvik::Battle::Spectator {

// What the spectator reads of the scene's survivors HUD: the instance ids, as decimal text, of
// the survivors other than the local player, in the order the HUD added them.
class IWatchableSurvivorIds {
public:
    virtual ~IWatchableSurvivorIds() = default;
    virtual std::vector<std::string> OtherSurvivorIds() const = 0;
};

}  // namespace Orvik::Battle::Spectator
