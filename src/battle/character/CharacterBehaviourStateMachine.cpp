/*
 * Runs one state at a time for a character and replaces it on request, using a table of builders
 * indexed by state type. SetState checks the request and the contextual target, builds the new
 * state, ends the old one, starts the new one and then announces the change. UpdateLogic and
 * FixedUpdate hand their ticks to the current state, and the queries read its type or flags. Once
 * disposed, the machine ignores state requests and ticks for good.
 */
#include "src/battle/character/CharacterBehaviourStateMachine.h"

#include <stdexcept>
#include <string>

#include "platform/core/Debug.h"
#include "src/battle/character/CharacterActiveSkillTimelineState.h"
#include "src/battle/character/CharacterApproachTerminalAndInvokeActiveSkillState.h"
#include "src/battle/character/CharacterApproachTerminalState.h"
#include "src/battle/character/CharacterDeadState.h"
#include "src/battle/character/CharacterDefaultState.h"
#include "src/battle/character/CharacterDespawnState.h"
#include "src/battle/character/CharacterDyingState.h"
#include "src/battle/character/CharacterEscapedState.h"
#include "src/battle/character/CharacterInitialState.h"
#include "src/battle/character/CharacterKillerTransformationState.h"
#include "src/battle/character/CharacterPossessingState.h"
#include "src/battle/character/CharacterReleasePossessionState.h"
#include "src/battle/character/CharacterSkillAttackState.h"
#include "src/battle/character/CharacterStartPossessionState.h"
#include "src/battle/character/CharacterStunState.h"
#include "src/battle/character/OffensiveState.h"
#include "src/battle/character/ICharacterSkillStateContext.h"
#include "src/battle/character/ICharacterStateContext.h"

namespace Orvik::Battle {

namespace {

// The enumerator's number is the slot in the table. Nothing is checked here, so SetState and
// SetStateBuilder turn away unsuitable types before they index.
constexpr std::size_t BuilderIndex(CharacterStateType type) { return static_cast<std::size_t>(type); }

template <class State>
CharacterBehaviourStateMachine::StateBuilder BuilderOf() {
    // The target goes unused but stays in the signature, so that all builders fit the same table.
    return [](ICharacterStateContext& context, IContextualActionTarget*) { return std::make_unique<State>(context); };
}

// The possession states act on the character's possession target, not on the contextual one.
template <class State>
CharacterBehaviourStateMachine::StateBuilder PossessionBuilderOf() {
    return [](ICharacterStateContext& context, IContextualActionTarget*) {
        // Read when the state is built, not when the builder is registered, so each state gets the
        // possession target of that moment.
        return std::make_unique<State>(context, context.StatePossessionTarget());
    };
}

// The skill and terminal-approach states act through the character's skill-state side; a context
// without one builds none of them.
template <class State>
CharacterBehaviourStateMachine::StateBuilder SkillBuilderOf() {
    // The return type is spelled out because the null return and the make_unique return would
    // otherwise deduce different types.
    return [](ICharacterStateContext& context, IContextualActionTarget*) -> std::unique_ptr<ICharacterState> {
        auto* skillContext = dynamic_cast<ICharacterSkillStateContext*>(&context);
        if (!skillContext) return nullptr;
        return std::make_unique<State>(*skillContext);
    };
}

// Works like SkillBuilderOf but also hands over the contextual target, which TargetFits has by
// then accepted as a lock device terminal.
template <class State>
CharacterBehaviourStateMachine::StateBuilder TerminalBuilderOf() {
    return [](ICharacterStateContext& context, IContextualActionTarget* target) -> std::unique_ptr<ICharacterState> {
        auto* skillContext = dynamic_cast<ICharacterSkillStateContext*>(&context);
        if (!skillContext) return nullptr;
        return std::make_unique<State>(*skillContext, target);
    };
}

}  // namespace

// The initial state is put in place directly: its Start is not called and no change is announced.
// SetState refuses this type, so the machine cannot return to it that way.
CharacterBehaviourStateMachine::CharacterBehaviourStateMachine(ICharacterStateContext& context)
    : currentState(std::make_shared<CharacterInitialState>(context)) {
    // Unlocking, Unboxing, Healing and SelfHealing get no builder in this constructor. Until
    // SetStateBuilder supplies one, a request for them leaves the current state running.
    builders[BuilderIndex(CharacterStateType::Default)] = BuilderOf<CharacterDefaultState>();
    builders[BuilderIndex(CharacterStateType::Dead)] = BuilderOf<CharacterDeadState>();
    builders[BuilderIndex(CharacterStateType::Despawn)] = BuilderOf<CharacterDespawnState>();
    builders[BuilderIndex(CharacterStateType::Dying)] = BuilderOf<CharacterDyingState>();
    builders[BuilderIndex(CharacterStateType::Stun)] = BuilderOf<CharacterStunState>();
    builders[BuilderIndex(CharacterStateType::Escaped)] = BuilderOf<CharacterEscapedState>();
    builders[BuilderIndex(CharacterStateType::StartPossession)] = PossessionBuilderOf<CharacterStartPossessionState>();
    builders[BuilderIndex(CharacterStateType::Possessing)] = PossessionBuilderOf<CharacterPossessingState>();
    builders[BuilderIndex(CharacterStateType::ReleasePossession)] = BuilderOf<CharacterReleasePossessionState>();
    builders[BuilderIndex(CharacterStateType::KillerTransformation)] = BuilderOf<CharacterKillerTransformationState>();
    builders[BuilderIndex(CharacterStateType::Offensive)] = BuilderOf<OffensiveState>();
    builders[BuilderIndex(CharacterStateType::SkillAttack)] = SkillBuilderOf<CharacterSkillAttackState>();
    builders[BuilderIndex(CharacterStateType::ActiveSkillTimeline)] = SkillBuilderOf<CharacterActiveSkillTimelineState>();
    builders[BuilderIndex(CharacterStateType::ApproachTerminal)] = TerminalBuilderOf<CharacterApproachTerminalState>();
    builders[BuilderIndex(CharacterStateType::ApproachTerminalAndInvokeActiveSkill)] =
        TerminalBuilderOf<CharacterApproachTerminalAndInvokeActiveSkillState>();
}

// Ends the running state if Dispose was not called before; after an earlier Dispose this does
// nothing.
CharacterBehaviourStateMachine::~CharacterBehaviourStateMachine() { Dispose(); }

void CharacterBehaviourStateMachine::SetStateBuilder(CharacterStateType stateType, StateBuilder builder) {
    // An empty name marks a value that stands for no known state. Testing it here keeps such a
    // value from being used as an index below.
    if (stateType == CharacterStateType::Initial || stateType == CharacterStateType::LostConnection ||
        CharacterStateTypeName(stateType).empty())
        throw std::out_of_range("stateType");
    builders[BuilderIndex(stateType)] = std::move(builder);
}

// Decides whether the contextual target suits the requested state. A new state that acts on that
// target needs its own case, as the default accepts any target, including none.
bool CharacterBehaviourStateMachine::TargetFits(ICharacterStateContext& context, CharacterStateType stateType,
                                                IContextualActionTarget* target) {
    const auto kind = context.ContextualTargetKindOf(target);
    switch (stateType) {
    case CharacterStateType::Unlocking:
        // The only case that asks for more than the kind of target: unlocking must also not be
        // restricted for this character.
        return kind == ContextualTargetKind::LockDeviceTerminal && !context.IsUnlockRestricted();
    case CharacterStateType::Healing: return kind == ContextualTargetKind::Character;
    case CharacterStateType::Unboxing: return kind == ContextualTargetKind::ItemBox;
    case CharacterStateType::ApproachTerminal:
    case CharacterStateType::ApproachTerminalAndInvokeActiveSkill:
        return kind == ContextualTargetKind::LockDeviceTerminal;
    default: return true;
    }
}

void CharacterBehaviourStateMachine::SetState(ICharacterStateContext& context, CharacterStateType stateType) {
    // Asking for the state already running does nothing, so a second Stun during a Stun does not
    // restart it. This comes before the check that throws, so a request for Initial while still in
    // Initial returns quietly.
    if (disposed || stateType == CurrentStateType()) return;
    if (stateType == CharacterStateType::Initial || stateType == CharacterStateType::LostConnection ||
        CharacterStateTypeName(stateType).empty())
        throw std::out_of_range("stateType");
    // Read once, so that the fit test and the builder work with the same target.
    IContextualActionTarget* target = context.ContextualActionTarget();
    // The new state is built before the old one ends: a request that cannot be built leaves the
    // current state running as it was, instead of ending it and starting it again.
    if (!TargetFits(context, stateType, target)) return;
    const auto& builder = builders[BuilderIndex(stateType)];
    if (!builder) {
        Platform::Core::Debug::LogWarning("[CharacterBehaviourStateMachine] No state is built for " +
                                          std::string(CharacterStateTypeName(stateType)));
        return;
    }
    std::shared_ptr<ICharacterState> next = builder(context, target);
    // A builder may decline, as the skill builders do for a context without a skill side. The old
    // state has not been ended yet and simply goes on.
    if (!next) return;
    // Locals keep each state alive while its own End or Start runs, even when that asks for a change.
    if (auto previous = currentState) previous->End();
    // The old state's End may have disposed the machine. The new state is then dropped without
    // being started.
    if (disposed) return;
    // Assigned before Start, so that a change requested from within Start finds the new state as
    // the current one and ends it properly.
    currentState = next;
    next->Start();
    // Start may already have moved on. If the Start of a Stun asks for Dying, the inner call
    // announces Dying, and this outer one stays silent because the current type is no longer Stun.
    if (!disposed && currentState && currentState->Type() == stateType) onStateChanged.OnNext(stateType);
}

void CharacterBehaviourStateMachine::UpdateLogic(float deltaTime) {
    if (disposed || !currentState) return;
    // The copy keeps the state alive until its update returns, even if that update switches the
    // state or disposes the machine.
    auto state = currentState;
    state->AfterInputUpdate(deltaTime);
}

void CharacterBehaviourStateMachine::FixedUpdate() {
    if (disposed || !currentState) return;
    auto state = currentState;
    state->FixedUpdate();
}

void CharacterBehaviourStateMachine::Dispose() {
    if (disposed) return;
    // Set before End runs, so a state request made from within End is ignored and a nested Dispose
    // returns at once.
    disposed = true;
    // The move empties currentState first, so while End runs, and ever after, the machine reports
    // Initial as its type.
    if (auto state = std::move(currentState)) state->End();
}

CharacterStateType CharacterBehaviourStateMachine::CurrentStateType() const {
    return currentState ? currentState->Type() : CharacterStateType::Initial;
}

std::string CharacterBehaviourStateMachine::ToString() const { return std::string(CharacterStateTypeName(CurrentStateType())); }

// Despawn counts along with the two death states, whereas Escaped does not.
bool CharacterBehaviourStateMachine::DeadOrDying() const {
    const auto type = CurrentStateType();
    return type == CharacterStateType::Dead || type == CharacterStateType::Dying || type == CharacterStateType::Despawn;
}

// The sensor asks this to leave the local player's contextual target alone during an action. A new
// state that works on that target belongs in this list, or the sensor would go on replacing the
// target. SelfHealing is listed although TargetFits asks no particular target for it.
bool CharacterBehaviourStateMachine::ContextualState() const {
    switch (CurrentStateType()) {
    case CharacterStateType::Unlocking:
    case CharacterStateType::Unboxing:
    case CharacterStateType::ApproachTerminal:
    case CharacterStateType::ApproachTerminalAndInvokeActiveSkill:
    case CharacterStateType::Healing:
    case CharacterStateType::SelfHealing: return true;
    default: return false;
    }
}

// Both answers are false once the machine is disposed, because no state is left to ask.
bool CharacterBehaviourStateMachine::Invincible() const { return currentState && currentState->Invincible(); }
bool CharacterBehaviourStateMachine::CanAim() const { return currentState && currentState->CanAim(); }

}  // namespace Orvik::Battle
