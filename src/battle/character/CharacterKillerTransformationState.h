#pragma once
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "src/battle/character/ICharacterState.h"

namespace Orvik::Battle {

class ICharacterStateContext;

// A transformation playing: the killer turning into the immortal killer or the mimic survivor,
// and the newly spawned character appearing. The new character returns to Default by itself once
// its animation ends; the killer waits for the host to move it on.
class CharacterKillerTransformationState : public ICharacterState {
public:
    explicit CharacterKillerTransformationState(ICharacterStateContext& context) : Context(context) {}
    ~CharacterKillerTransformationState() override;

    CharacterStateType Type() const override { return CharacterStateType::KillerTransformation; }
    bool Invincible() const override { return true; }
    bool CanAim() const override { return false; }
    void Start() override;
    void End() override;
    void FixedUpdate() override {}
    void AfterInputUpdate(float deltaTime) override;

    ICharacterStateContext& Context;

private:
    Platform::Async::Task<> Transform(Platform::Async::CancellationToken token);

    Platform::Async::CancellationTokenSource cts;
};

}  // namespace Orvik::Battle
