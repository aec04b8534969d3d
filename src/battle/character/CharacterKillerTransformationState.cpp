#include "src/battle/character/CharacterKillerTransformationState.h"

#include "src/battle/character/ICharacterStateContext.h"

namespace Orvik::Battle {

CharacterKillerTransformationState::~CharacterKillerTransformationState() {
    if (!cts.IsCancellationRequested()) cts.Cancel();
}

void CharacterKillerTransformationState::Start() { Transform(cts.Token()).Forget(); }

// Once `token` is cancelled the state may be gone: nothing of it is touched after that.
Platform::Async::Task<> CharacterKillerTransformationState::Transform(Platform::Async::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    if (auto killer = Context.BodyPlayKillerTransformationAnimation(token)) {
        // The killer stays here until the host moves it into Possessing.
        co_await *killer;
        co_return;
    }
    if (auto immortal = Context.BodyPlayImmortalKillerTransformationAnimation(token)) {
        co_await *immortal;
    } else if (Context.StateRole() == MasterData::InGameCharacterRole::MimicSurvivor) {
        if (auto mimic = Context.BodyPlayMimicPossessionAnimation(token)) co_await *mimic;
    }
    if (token.IsCancellationRequested()) co_return;
    Context.SetState(CharacterStateType::Default);
}

void CharacterKillerTransformationState::End() {
    if (!cts.IsCancellationRequested()) cts.Cancel();
    cts.Dispose();
    Context.BodyStunEnd();
}

void CharacterKillerTransformationState::AfterInputUpdate(float deltaTime) {
    Context.DoNotMove(Context.CurrentInput(), deltaTime);
}

}  // namespace Orvik::Battle
