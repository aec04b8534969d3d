/*
 * Keeps a list of characters, filled from the environment at attach and extended at each spawn,
 * and searches it in each Update for one in the target state. The result goes into a reactive flag
 * whose change to true fires the trigger.
 */
#include "src/battle/skill/OtherCharacterStateSkillTrigger.h"

#include "platform/reactive/Disposables.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/world/GameEnvironment.h"

namespace Orvik::Battle {

OtherCharacterStateSkillTrigger::OtherCharacterStateSkillTrigger(const OtherCharacterStateSkillTrigger& other)
    : AbstractSkillTrigger(other), filter(other.filter), targetState(other.targetState), ignoreSelf(other.ignoreSelf) {}

void OtherCharacterStateSkillTrigger::Attach(CharacterBehaviour* owner) {
    Owner = owner;
    if (auto* environment = GameEnvironment::Instance()) {
        for (auto* character : environment->characters()) targetCharacters.emplace_back(character);
        Platform::Reactive::AddTo(environment->OnSpawnCharacter().Subscribe([this](CharacterBehaviour* character) {
            if (character) targetCharacters.emplace_back(character);
        }), this);
    }
    // Skip(1) drops the value handed over on subscription, so only changes after the attach can
    // fire.
    Platform::Reactive::AddTo(satisfied.Skip(1).Subscribe([this](bool value) {
        if (value) Fire();
    }), this);
}

void OtherCharacterStateSkillTrigger::Update() {
    auto* owner = Owner.get();
    bool any = false;
    for (const auto& ref : targetCharacters) {
        auto* character = ref.get();
        if (!character) continue;
        // With no owner left nobody matches here, and ignoreSelf excludes no one.
        if (ignoreSelf && character == owner) continue;
        if (!filter.IsTarget(character)) continue;
        const auto* machine = character->StateMachine();
        if (machine && machine->CurrentStateType() == targetState) {
            any = true;
            break;
        }
    }
    // Set once per search: if one character leaves the state while another is in it, the flag
    // stays true and nothing fires.
    satisfied.SetValue(any);
    // Done after the loop, because erasing inside it would invalidate the iteration.
    std::erase_if(targetCharacters, [](const auto& ref) { return !ref.get(); });
}

}  // namespace Orvik::Battle
