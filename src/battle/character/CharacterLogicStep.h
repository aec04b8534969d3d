#pragma once

namespace Orvik::Battle {

class ICharacterLogicContext;
class InGameCharacterInput;

// A character's per-step logic: the fixed step of every peer, and the logic step of the peer that
// drives it (its player's input, or its AI brain's remote control).
class CharacterLogicStep {
public:
    static void FixedUpdate(ICharacterLogicContext& context, float stepLength);
    // While the navigation agent drives the body on the mesh, the state is not asked.
    static void UpdateLogic(ICharacterLogicContext& context, float deltaTime);
    // The AI brain's drive; nothing happens before the body has loaded.
    static void RemoteControl(ICharacterLogicContext& context, const InGameCharacterInput& input, float deltaTime);
};

}  // namespace Orvik::Battle
