#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "src/battle/hud/VisualEffectTiming.h"

namespace Orvik::Battle {

// One effect of a composite, as authored.
struct VisualEffectParameter {
    VisualEffectTiming Timing = VisualEffectTiming::OnStart;
    std::shared_ptr<const Platform::Core::GameObject> Template;
    // Seconds between the start (play or destroy) and the instantiation.
    float Delay = 0;
    // Node under the root the effect is attached to; empty: the composite's own transform.
    std::string Node;
    // Tried in order when `Node` is not found.
    std::vector<std::string> SpareNodes;
    // Seconds between stopping the effect's particles and destroying it.
    float OutTime = 1;
};

}  // namespace Orvik::Battle
