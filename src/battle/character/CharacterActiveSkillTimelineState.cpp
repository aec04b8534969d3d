#include "src/battle/character/CharacterActiveSkillTimelineState.h"

#include "src/battle/character/ICharacterSkillStateContext.h"

namespace Orvik::Battle {

CharacterActiveSkillTimelineState::~CharacterActiveSkillTimelineState() {
    if (!cts.IsCancellationRequested()) cts.Cancel();
}

void CharacterActiveSkillTimelineState::Start() { Play(cts.Token()).Forget(); }

// Once `token` is cancelled the state may be gone: nothing of it is touched after that.
Platform::Async::Task<> CharacterActiveSkillTimelineState::Play(Platform::Async::CancellationToken token) {
    auto& context = Context;
    if (auto survivor = context.BodyPlaySurvivorActiveSkillAnimation(token)) {
        co_await *survivor;
    } else if (auto immortal = context.BodyPlayImmortalKillerActiveSkillAnimation(token)) {
        co_await *immortal;
    }
    if (token.IsCancellationRequested()) co_return;
    context.SetState(CharacterStateType::Default);
}

void CharacterActiveSkillTimelineState::End() {
    if (!cts.IsCancellationRequested()) cts.Cancel();
    cts.Dispose();
}

}  // namespace Orvik::Battle
