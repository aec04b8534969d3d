#pragma once
#include <memory>
#include <string>
#include <vector>

#include "src/battle/world/CharacterWatcherFactory.h"

namespace Orvik::Battle {

// The object templates the battle HUD loads by address: the feed messages of the shipped feed
// records, the two time-up effects, the characters' battle cameras and the spectator.
class InGameHudTemplates {
public:
    static constexpr const char* TimeUpStartEffect = "Assets/Orvik/UI/Battle/TimeUp/StartEffect";
    static constexpr const char* TimeUpLoopEffect = "Assets/Orvik/UI/Battle/TimeUp/LoopEffect";
    static constexpr const char* CharacterWatcher = "Assets/Orvik/UI/Battle/CharacterWatcher";
    static constexpr const char* WatcherCamera = "Assets/Orvik/Cameras/Watcher";

    // Every address registered here (each listed in the shipped catalog).
    static std::vector<std::string> Addresses();
    static void Register();
    // Spectators made from the registered template; none before Register.
    static std::unique_ptr<CharacterWatcherFactory> CreateWatcherFactory();
    static void Unregister();
};

}  // namespace Orvik::Battle
