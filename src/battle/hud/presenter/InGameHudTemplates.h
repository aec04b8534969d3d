#pragma once
#include <string>
#include <vector>

namespace Orvik::Battle {

// The object templates the battle HUD loads by address: the feed messages of the shipped feed
// records, the two time-up effects and the characters' battle cameras.
class InGameHudTemplates {
public:
    static constexpr const char* TimeUpStartEffect = "Assets/Orvik/UI/Battle/TimeUp/StartEffect";
    static constexpr const char* TimeUpLoopEffect = "Assets/Orvik/UI/Battle/TimeUp/LoopEffect";

    // Every address registered here (each listed in the shipped catalog).
    static std::vector<std::string> Addresses();
    static void Register();
    static void Unregister();
};

}  // namespace Orvik::Battle
