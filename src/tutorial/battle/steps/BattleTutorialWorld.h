#pragma once

namespace Orvik::Network {
class OrvikGameServer;
}
namespace Orvik::Battle {
class CharacterBehaviour;
class GameEnvironment;
}  // namespace Orvik::Battle

namespace Orvik::Tutorial {

class BattleTutorialContext;

// The two lookups the world steps share.
class BattleTutorialWorld {
public:
    // The game server module of the context's server, or none.
    static Network::OrvikGameServer* GameServer(const BattleTutorialContext& context);
    // The battle's world; InvalidOperationException without one.
    static Battle::GameEnvironment& Environment();
    // The first survivor the local player controls; InvalidOperationException ("no matching element")
    // without one: killer scripts do not use the steps that need it.
    static Battle::CharacterBehaviour* PlayerSurvivor();
};

}  // namespace Orvik::Tutorial
