#pragma once
#include <string>
#include <vector>

namespace Orvik::Battle {

// The skill parts the client ships, built in code and registered under the addresses the skill
// and effect-volume master data name: triggers, life cycles, ranges, effects, the effects shown
// on characters and the effect volumes. Their values are listed in docs/battle-content.md.
class SkillTemplates {
public:
    static void Register();
    static void Unregister();
    // Every address Register serves, in registration order.
    static std::vector<std::string> Addresses();
};

}  // namespace Orvik::Battle
