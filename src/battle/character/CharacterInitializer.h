#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "src/data/CharacterWithSkin.h"
#include "src/network/NetworkSkill.h"

namespace Orvik::MasterData {
class MobMasterData;
}

namespace Orvik::Battle {

class CharacterBehaviour;
class CharacterInitializationParameter;

// Tells a character what it is, once for each way it enters a battle: reads the master records of
// its kind, fills one initialisation parameter and awaits the character's Initialize with it. Every
// peer runs the same flow with the same inputs, so the character comes out the same everywhere.
// Each flow makes its own repositories and disposes them, newest first, on every path; a failed
// lookup fails the flow before the character's initialisation starts.
class CharacterInitializer {
public:
    CharacterInitializer() = delete;

    // Takes the filled parameter; the character's own Initialize, or whatever stands for it.
    using InitializeTarget = std::function<Platform::Async::Task<>(const CharacterInitializationParameter&)>;

    // The character is held weakly: one destroyed before its lookups end is not initialised, and
    // the flow fails with OperationCanceledException.
    static Platform::Async::Task<> InitializeKillerOrSurvivor(CharacterBehaviour& target,
                                                              CharacterWithSkin characterWithSkin,
                                                              std::vector<Network::NetworkSkill> learnedNetworkSkills,
                                                              std::vector<Network::NetworkSkill> equippedNetworkSkills,
                                                              std::vector<std::string> supportItemIds);
    static Platform::Async::Task<> InitializeMob(CharacterBehaviour& target,
                                                 std::shared_ptr<const MasterData::MobMasterData> masterData);
    static Platform::Async::Task<> InitializeImmortalKiller(CharacterBehaviour& target, CharacterWithSkin characterWithSkin);
    static Platform::Async::Task<> InitializeMimic(CharacterBehaviour& target, CharacterWithSkin characterWithSkin);

    static Platform::Async::Task<> InitializeKillerOrSurvivor(InitializeTarget target, CharacterWithSkin characterWithSkin,
                                                              std::vector<Network::NetworkSkill> learnedNetworkSkills,
                                                              std::vector<Network::NetworkSkill> equippedNetworkSkills,
                                                              std::vector<std::string> supportItemIds);
    // Fails with std::invalid_argument without a record, or when its id is no character id.
    static Platform::Async::Task<> InitializeMob(InitializeTarget target,
                                                 std::shared_ptr<const MasterData::MobMasterData> masterData);
    static Platform::Async::Task<> InitializeImmortalKiller(InitializeTarget target, CharacterWithSkin characterWithSkin);
    static Platform::Async::Task<> InitializeMimic(InitializeTarget target, CharacterWithSkin characterWithSkin);

private:
    static InitializeTarget TargetOf(CharacterBehaviour& target);
};

}  // namespace Orvik::Battle
