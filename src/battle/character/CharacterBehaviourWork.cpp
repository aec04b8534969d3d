// The character as the unlocking, unboxing and healing states see it, and the builders that make
// those states from the contextual target.
#include <memory>

#include "platform/core/Object.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/character/CharacterHealingState.h"
#include "src/battle/character/CharacterUnboxingState.h"
#include "src/battle/character/CharacterUnlockingState.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/hud/input/InGameInventoryView.h"
#include "src/battle/world/ItemBoxBehaviour.h"
#include "src/battle/world/LockDeviceTerminal.h"

namespace Orvik::Battle {

namespace {

// The lambda keeps a Ref and asks it at each call, so the healing state gets the character as the
// Ref sees it at that moment, not a pointer fixed when the state was built.
CharacterHealingState::TargetResolver WorkResolverOf(CharacterBehaviour* character) {
    Platform::Core::Ref<CharacterBehaviour> ref(character);
    return [ref]() -> ICharacterWorkContext* { return ref.get(); };
}

}  // namespace

void CharacterBehaviour::WorkDoNotMove(float deltaTime) { DoNotMove(CurrentInput(), deltaTime); }

bool CharacterBehaviour::WorkContextualTargetIsCharacter() const {
    return ContextualTargetKindOf(ContextualActionTarget()) == ContextualTargetKind::Character;
}

// Outside a battle HUD there is no panel, and the states work without showing their progress.
IInGameProgressView* CharacterBehaviour::WorkFindProgressBar() const {
    // The search is repeated on every call, so a panel that appears later is still found. The
    // result points at the character's own view object, which the caller must not delete.
    return workProgressBar.Find() ? &workProgressBar : nullptr;
}
IInGameProgressView* CharacterBehaviour::WorkFindTaskProgression() const {
    return workTaskProgression.Find() ? &workTaskProgression : nullptr;
}

void CharacterBehaviour::WorkHideInventoryView() {
    if (auto* inventory = InGameInventoryView::Instance()) inventory->Hide();
}

// Merges the replicated trigger, the item change and the active skill into one signal without
// saying which of them happened. The NetworkCharacter is looked up once, when this is called;
// without one the stream carries only the first two.
CharacterBehaviour::Observable<CharacterBehaviour::Unit> CharacterBehaviour::OnWorkTargetActing() const {
    auto acting = Observable<Unit>(onReplicateWeaponTrigger).Merge(onChangeCurrentItem);
    if (auto* network = GetComponent<NetworkCharacter>()) acting = acting.Merge(network->OnActiveSkill());
    return acting;
}

// Each builder answers a target it cannot use with null, which the state machine takes as a
// request that changes nothing. A dynamic_cast of a null target is null too, so a missing target
// needs no check of its own. The lambdas capture this character, so they may only run while it
// lives.
void CharacterBehaviour::InstallWorkStateBuilders() {
    stateMachine->SetStateBuilder(CharacterStateType::Unlocking,
                                  [this](ICharacterStateContext&, IContextualActionTarget* target) -> std::unique_ptr<ICharacterState> {
                                      auto* terminal = dynamic_cast<LockDeviceTerminal*>(target);
                                      // The state works on the lock device and not on the
                                      // terminal, so a terminal without a device gives it nothing
                                      // to unlock.
                                      if (!terminal || !terminal->LockDevice()) return nullptr;
                                      return std::make_unique<CharacterUnlockingState>(*this, terminal->LockDevice());
                                  });
    stateMachine->SetStateBuilder(CharacterStateType::Unboxing,
                                  [this](ICharacterStateContext&, IContextualActionTarget* target) -> std::unique_ptr<ICharacterState> {
                                      auto* box = dynamic_cast<ItemBoxBehaviour*>(target);
                                      if (!box) return nullptr;
                                      return std::make_unique<CharacterUnboxingState>(*this, box);
                                  });
    stateMachine->SetStateBuilder(CharacterStateType::Healing,
                                  [this](ICharacterStateContext&, IContextualActionTarget* target) -> std::unique_ptr<ICharacterState> {
                                      auto* healed = dynamic_cast<CharacterBehaviour*>(target);
                                      // Healing oneself is the self-heal of a medical kit, never a contextual heal.
                                      if (!healed || healed == this) return nullptr;
                                      // The healed character is a separate object with its own
                                      // lifetime, hence a resolver instead of the pointer itself.
                                      return std::make_unique<CharacterHealingState>(*this, WorkResolverOf(healed));
                                  });
    stateMachine->SetStateBuilder(CharacterStateType::SelfHealing,
                                  [this](ICharacterStateContext&, IContextualActionTarget*) -> std::unique_ptr<ICharacterState> {
                                      // The same state class serves both kinds of healing; here
                                      // the resolver leads back to the character, and the
                                      // contextual target is ignored.
                                      return std::make_unique<CharacterHealingState>(*this, WorkResolverOf(this));
                                  });
}

}  // namespace Orvik::Battle
