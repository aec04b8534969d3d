#pragma once
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "src/battle/character/ICharacterState.h"

namespace Orvik::Battle {

class ICharacterStateContext;

// A mimic survivor dropping its disguise: it equips the mimic weapon, plays the offensive
// transformation, and returns to Default. The body is not driven by input meanwhile.
class OffensiveState : public ICharacterState {
public:
    explicit OffensiveState(ICharacterStateContext& context) : Context(context) {}
    ~OffensiveState() override;

    CharacterStateType Type() const override { return CharacterStateType::Offensive; }
    bool Invincible() const override { return true; }
    bool CanAim() const override { return false; }
    void Start() override;
    void End() override;
    void FixedUpdate() override {}
    void AfterInputUpdate(float) override {}

    ICharacterStateContext& Context;

private:
    Platform::Async::Task<> Equip(std::string itemId, Platform::Async::CancellationToken token);

    // Cancelled only when the state ends.
    Platform::Async::CancellationTokenSource cts;
};

}  // namespace Orvik::Battle
