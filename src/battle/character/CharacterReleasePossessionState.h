#pragma once
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "src/battle/character/ICharacterState.h"

namespace Orvik::Battle {

class ICharacterStateContext;

// A possession ending, for the possessor and the released character alike: the body plays its
// release, then the character goes back to Default, or to Despawn when it goes with the release.
class CharacterReleasePossessionState : public ICharacterState {
public:
    explicit CharacterReleasePossessionState(ICharacterStateContext& context) : Context(context) {}
    ~CharacterReleasePossessionState() override;

    CharacterStateType Type() const override { return CharacterStateType::ReleasePossession; }
    bool Invincible() const override { return true; }
    bool CanAim() const override { return false; }
    void Start() override;
    void End() override;
    void FixedUpdate() override {}
    void AfterInputUpdate(float deltaTime) override;

    ICharacterStateContext& Context;

private:
    Platform::Async::Task<> Release(Platform::Async::CancellationToken token);

    // Cancels the release; a cancelled release leaves the next state to whoever ended this one.
    Platform::Async::CancellationTokenSource cts;
};

}  // namespace Orvik::Battle
