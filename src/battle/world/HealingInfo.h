#pragma once
#include <string>

namespace Orvik::Battle {

class CharacterBehaviour;

// One character healing another.
struct HealingInfo {
    CharacterBehaviour* From = nullptr;
    CharacterBehaviour* Target = nullptr;

    bool operator==(const HealingInfo& other) const = default;
    // "HealingInfo { From = …, Target = … }"
    std::string ToString() const;
};

}  // namespace Orvik::Battle
