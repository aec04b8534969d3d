#pragma once
#include <span>
#include <vector>

namespace Orvik::Battle {

class CharacterBehaviour;

// The killer's sensing: who it finds, marking a found character and clearing silhouettes.
class SilhouetteDetector {
public:
    SilhouetteDetector() = delete;

    // The survivors within the sensing range of a killer body, in registration order; empty for
    // any other body.
    static std::vector<CharacterBehaviour*> DetectSurvivorsBySensing(CharacterBehaviour* from);
    // Marks `target` as sensed by the scene's killer: its reveal timer and the hit effect on its
    // body for the sensing time. Without a killer body in the scene nothing is marked.
    static void Detect(CharacterBehaviour* target);
    static void Clear(std::span<CharacterBehaviour* const> targets);
};

}  // namespace Orvik::Battle
