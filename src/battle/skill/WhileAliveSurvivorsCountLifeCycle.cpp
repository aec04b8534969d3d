/*
 * Recounts the standing survivors at each survivor state change in the owner's context and
 * disposes itself once the comparison holds. Attach itself compares nothing.
 */
#include "src/battle/skill/WhileAliveSurvivorsCountLifeCycle.h"

#include <stdexcept>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/Compariser.h"
#include "src/battle/world/GameEnvironment.h"

namespace Orvik::Battle {

namespace {

bool SameContext(const CharacterBehaviour* owner, const CharacterBehaviour* character) {
    // An owner without the AreSameContext callback takes everyone as its own context.
    return !owner->AreSameContext || owner->AreSameContext(character->gameObject());
}

}  // namespace

void WhileAliveSurvivorsCountLifeCycle::Attach(CharacterBehaviour* owner) {
    owner_ = owner;
    auto* environment = GameEnvironment::Instance();
    if (!owner || !environment) return;
    Disposable.Add(environment->OnSurvivorStateChanged().Subscribe([this](CharacterBehaviour* changed) { Evaluate(changed); }));
}

void WhileAliveSurvivorsCountLifeCycle::Evaluate(CharacterBehaviour* changed) {
    auto* owner = owner_.get();
    auto* environment = GameEnvironment::Instance();
    if (!owner || !environment || !changed || !SameContext(owner, changed)) return;
    int standing = 0;
    for (auto* survivor : environment->Survivors())
        if (SameContext(owner, survivor) && !survivor->IsDeadOrDying()) ++standing;
    bool result = false;
    try {
        // With Less and a threshold of 2, two standing survivors keep the life cycle running and
        // one ends it.
        result = Compariser::Comparison(comparisonOperator, standing, threshold);
    } catch (const std::invalid_argument& error) {
        // An operator that the comparison rejects is logged and the life cycle goes on, so the
        // exception does not escape into the stream that called.
        Platform::Core::Debug::LogException(error, this);
        return;
    }
    if (result) Dispose();
}

}  // namespace Orvik::Battle
