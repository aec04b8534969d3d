#pragma once
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "src/battle/character/ICharacterState.h"

namespace Orvik::Battle {

class ICharacterSkillStateContext;

// An active skill played as a timeline on the body: nothing drives the body until it ends, and
// the character cannot be hit meanwhile.
class CharacterActiveSkillTimelineState : public ICharacterState {
public:
    explicit CharacterActiveSkillTimelineState(ICharacterSkillStateContext& context) : Context(context) {}
    ~CharacterActiveSkillTimelineState() override;

    CharacterStateType Type() const override { return CharacterStateType::ActiveSkillTimeline; }
    bool Invincible() const override { return true; }
    bool CanAim() const override { return false; }
    void Start() override;
    void End() override;
    void FixedUpdate() override {}
    void AfterInputUpdate(float) override {}

    ICharacterSkillStateContext& Context;

private:
    Platform::Async::Task<> Play(Platform::Async::CancellationToken token);

    Platform::Async::CancellationTokenSource cts;
};

}  // namespace Orvik::Battle
