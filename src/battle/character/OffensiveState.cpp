#include "src/battle/character/OffensiveState.h"

#include "src/battle/character/ICharacterStateContext.h"

namespace Orvik::Battle {

OffensiveState::~OffensiveState() {
    if (!cts.IsCancellationRequested()) cts.Cancel();
}

void OffensiveState::Start() {
    auto itemId = Context.MimicWeaponItemId();
    if (!itemId) {
        Context.SetState(CharacterStateType::Default);
        return;
    }
    Context.SetOffensive();
    Equip(*itemId, cts.Token()).Forget();
}

Platform::Async::Task<> OffensiveState::Equip(std::string itemId, Platform::Async::CancellationToken token) {
    if (Context.BodyIsSurvivor()) {
        Context.ChangeCurrentItem(itemId);
        try {
            if (auto offensive = Context.BodySetOffensive(true, token)) co_await *offensive;
        } catch (const Platform::Async::OperationCanceledException&) {
            // Swallowed: the sequence ends the same way, completed or cut off.
        }
    }
    // The token is cancelled only by End: the state that replaced this one keeps its place, and
    // the state itself may be gone by now.
    if (token.IsCancellationRequested()) co_return;
    Context.SetState(CharacterStateType::Default);
}

void OffensiveState::End() {
    if (!cts.IsCancellationRequested()) cts.Cancel();
}

}  // namespace Orvik::Battle
