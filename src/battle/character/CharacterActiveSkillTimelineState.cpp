#include "src/battle/character/CharacterActiveSkillTimelineState.h"

#include <exception>

#include "platform/core/Debug.h"
#include "src/battle/character/ICharacterSkillStateContext.h"

namespace Orvik::Battle {

CharacterActiveSkillTimelineState::~CharacterActiveSkillTimelineState() {
    if (!cts.IsCancellationRequested()) cts.Cancel();
}

void CharacterActiveSkillTimelineState::Start() { Play(cts.Token()).Forget(); }

// Once `token` is cancelled the state may be gone: nothing of it is touched after that.
Platform::Async::Task<> CharacterActiveSkillTimelineState::Play(Platform::Async::CancellationToken token) {
    auto& context = Context;
    std::exception_ptr failure;
    try {
        if (auto survivor = context.BodyPlaySurvivorActiveSkillAnimation(token)) {
            co_await *survivor;
        } else if (auto immortal = context.BodyPlayImmortalKillerActiveSkillAnimation(token)) {
            co_await *immortal;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (token.IsCancellationRequested()) co_return;
    // A timeline that failed gives the character back as one that ended: the host waits for it.
    if (failure) Platform::Core::Debug::LogException(failure);
    context.SetState(CharacterStateType::Default);
}

void CharacterActiveSkillTimelineState::End() {
    if (!cts.IsCancellationRequested()) cts.Cancel();
    cts.Dispose();
}

}  // namespace Orvik::Battle
