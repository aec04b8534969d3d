/*
 * Watches survivor state changes and fires when a fresh count crosses the threshold downwards.
 * Attach subscribes, then runs the same check once, so anyone wanting that first event must listen
 * to OnTrigger before Attach. Without an owner or a world, Attach subscribes to nothing.
 */
#include "src/battle/skill/AliveSurvivorsCountTrigger.h"

#include <limits>

#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/GameEnvironment.h"

namespace Orvik::Battle {

std::int32_t AliveSurvivorsCountTrigger::CountAlive(const CharacterBehaviour& owner) {
    auto* environment = GameEnvironment::Instance();
    if (!environment) return 0;
    std::int32_t count = 0;
    for (auto* survivor : environment->Survivors())
        if (owner.AreSameContext(survivor->gameObject()) && !survivor->IsDeadOrDying()) ++count;
    return count;
}

void AliveSurvivorsCountTrigger::Attach(CharacterBehaviour* owner) {
    if (!owner) return;
    auto* environment = GameEnvironment::Instance();
    if (!environment) return;
    Platform::Core::Ref<CharacterBehaviour> ownerRef(owner);
    // The previous count starts at the largest int, so a count already low at attach fires.
    auto previous = std::make_shared<std::int32_t>(std::numeric_limits<std::int32_t>::max());
    // The subscription keeps its own copy of this lambda, so the previous count sits behind a
    // shared pointer that both copies use.
    auto check = [this, ownerRef, previous] {
        auto* current = ownerRef.get();
        if (!current) return;
        const auto count = CountAlive(*current);
        const auto before = *previous;
        *previous = count;
        // With threshold 1, going from 3 to 1 fires and 1 to 0 does not; back up to 2 and down to
        // 1 fires again.
        if (before > threshold && count <= threshold) Fire();
    };
    auto subscription = environment->OnSurvivorStateChanged().Subscribe([ownerRef, check](CharacterBehaviour* survivor) {
        auto* current = ownerRef.get();
        if (!current || !survivor || !current->AreSameContext(survivor->gameObject())) return;
        check();
    });
    // Tied to this component, since the check calls Fire through a raw this.
    Platform::Reactive::AddTo(subscription, this);
    check();
}

}  // namespace Orvik::Battle
