#pragma once
#include <memory>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "src/battle/character/ICharacterState.h"

namespace Orvik::Battle {

class ICharacterStateContext;

// A survivor that left through the exit: its body is hidden on every peer, and on the escaped
// player's own peer the view turns to the spectator's a little later. Runs one sub-state at a time.
class CharacterEscapedState : public ICharacterState {
public:
    // How long the own view stays on the escaped character.
    static constexpr double WatcherDelaySeconds = 3.0;

    // Already runs an escaped sub-state.
    explicit CharacterEscapedState(ICharacterStateContext& context);
    ~CharacterEscapedState() override;

    CharacterStateType Type() const override { return CharacterStateType::Escaped; }
    bool Invincible() const override { return !subState || subState->Invincible(); }
    bool CanAim() const override { return subState && subState->CanAim(); }
    void Start() override;
    void End() override;
    void FixedUpdate() override;
    void AfterInputUpdate(float deltaTime) override;

    // Ends the running sub-state, when there is one, then stores and starts `state`.
    void SetSubState(std::unique_ptr<ICharacterState> state);
    ICharacterState* SubState() const { return subState.get(); }

    ICharacterStateContext& Context;

private:
    Platform::Async::Task<> Escape(Platform::Async::CancellationToken token);

    Platform::Async::CancellationTokenSource cts;
    std::unique_ptr<ICharacterState> subState;
};

}  // namespace Orvik::Battle
