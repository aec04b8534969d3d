#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "src/battle/character/CharacterStateType.h"
#include "src/battle/character/ICharacterState.h"

namespace Orvik::Battle {

class ICharacterStateContext;
class IContextualActionTarget;

// A character's one current state: builds the state of a requested type, ends the old one, starts
// the new one and publishes the change. A request it cannot build changes nothing.
class CharacterBehaviourStateMachine {
public:
    // Builds the state of one type; `target` is the contextual target read for the change.
    using StateBuilder = std::function<std::unique_ptr<ICharacterState>(ICharacterStateContext& context,
                                                                        IContextualActionTarget* target)>;

    // Starts in the initial state, neither started nor published.
    explicit CharacterBehaviourStateMachine(ICharacterStateContext& context);
    ~CharacterBehaviourStateMachine();
    CharacterBehaviourStateMachine(const CharacterBehaviourStateMachine&) = delete;
    CharacterBehaviourStateMachine& operator=(const CharacterBehaviourStateMachine&) = delete;

    // Initial, LostConnection and values outside the enumeration: std::out_of_range ("stateType"),
    // thrown before anything changes.
    void SetState(ICharacterStateContext& context, CharacterStateType stateType);
    void UpdateLogic(float deltaTime);
    void FixedUpdate();
    void Dispose();

    // The states of later parts of the battle join here; the four frame states are built in.
    void SetStateBuilder(CharacterStateType stateType, StateBuilder builder);

    Platform::Reactive::Observable<CharacterStateType> OnStateChanged() const { return onStateChanged; }
    ICharacterState* CurrentState() const { return currentState.get(); }
    bool Disposed() const { return disposed; }
    CharacterStateType CurrentStateType() const;
    std::string ToString() const;

    bool Default() const { return Is(CharacterStateType::Default); }
    bool Dying() const { return Is(CharacterStateType::Dying); }
    bool Dead() const { return Is(CharacterStateType::Dead); }
    bool DeadOrDying() const;
    bool Stun() const { return Is(CharacterStateType::Stun); }
    bool Possessing() const { return Is(CharacterStateType::Possessing); }
    bool Escaped() const { return Is(CharacterStateType::Escaped); }
    bool Unlocking() const { return Is(CharacterStateType::Unlocking); }
    bool Unboxing() const { return Is(CharacterStateType::Unboxing); }
    bool Healing() const { return Is(CharacterStateType::Healing); }
    bool SelfHealing() const { return Is(CharacterStateType::SelfHealing); }
    bool ApproachingTerminal() const { return Is(CharacterStateType::ApproachTerminal); }
    bool ApproachingTerminalAndInvokeActiveSkill() const {
        return Is(CharacterStateType::ApproachTerminalAndInvokeActiveSkill);
    }
    bool Despawn() const { return Is(CharacterStateType::Despawn); }
    bool ReleasePossession() const { return Is(CharacterStateType::ReleasePossession); }
    bool ContextualState() const;

    // The current state's flags; false without a current state.
    bool Invincible() const;
    bool CanAim() const;

private:
    bool Is(CharacterStateType type) const { return CurrentStateType() == type; }
    // Whether the contextual target lets a target-bound state be built.
    static bool TargetFits(ICharacterStateContext& context, CharacterStateType stateType, IContextualActionTarget* target);

    Platform::Reactive::Subject<CharacterStateType> onStateChanged;
    // Shared so that a state whose Start asks for another change outlives that inner change.
    std::shared_ptr<ICharacterState> currentState;
    bool disposed = false;
    std::array<StateBuilder, 20> builders;
};

}  // namespace Orvik::Battle
