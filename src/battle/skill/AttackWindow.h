#pragma once

namespace Orvik::Battle {

// One attack a weapon made: how long its hits may still arrive, and how far from where its holder
// stood when it began it can reach a receiver.
struct AttackWindow {
    float seconds = 0.0f;
    float reach = 0.0f;
};

}  // namespace Orvik::Battle
