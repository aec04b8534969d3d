#include "src/battle/character/CharacterDespawnState.h"

#include "src/battle/character/ICharacterStateContext.h"

namespace Orvik::Battle {

void CharacterDespawnState::Start() {
    Context.StopAI();
    // The object itself is removed by the host some time after the release, not by this state.
    if (auto release = Context.BodyPlayImmortalKillerReleaseAnimation(cts.Token()))
        release->Forget();
    else
        Context.BodyDying();
}

void CharacterDespawnState::End() { cts.Cancel(); }

void CharacterDespawnState::AfterInputUpdate(float deltaTime) { Context.DoNotMove(Context.CurrentInput(), deltaTime); }

}  // namespace Orvik::Battle
