/*
 * Carries out a character's longer actions: host skill flows, contextual actions, effects that
 * load asynchronously, and healing. A skill flow puts the character into a state, suspends in
 * WaitForDefault until that state is over, and sends the skill call if the character still lives.
 * Contextual actions pick their behaviour from the target's runtime type. Code that resumes after
 * an await looks its objects up again or tests them, since a character, terminal or effect may be
 * gone by then.
 */
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/realtime/NetworkObject.h"
#include "src/addressable/AssetLoader.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/skill/InGameSkill.h"
#include "src/battle/world/AbstractInteractiveBehaviour.h"
#include "src/battle/world/HitEffectRepository.h"
#include "src/battle/world/ItemBoxBehaviour.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "src/battle/world/LockDeviceTerminal.h"
#include "src/battle/world/OnHitEffect.h"
#include "src/settings/GameSetting.h"

namespace Orvik::Battle {

namespace {

using Platform::Math::Vector3;

// Tolerates a null character or a missing body by giving an empty name, so the healing log can be
// built whatever is left of either side.
std::string BodyName(const Battle::CharacterBehaviour* character) {
    auto* body = character ? character->Body() : nullptr;
    return body ? body->name() : std::string();
}

// Neither Dead nor Despawn is ever left: a flow waiting for Default there would wait for good.
bool HasEnded(const Battle::CharacterBehaviour* character) {
    auto* machine = character ? character->StateMachine() : nullptr;
    // No machine, or a disposed one, counts as ended. WaitForDefault relies on this: its predicate
    // tests HasEnded first and only then dereferences StateMachine().
    if (!machine || machine->Disposed()) return true;
    return machine->Dead() || machine->Despawn();
}

}  // namespace

// ---- host skill flows -------------------------------------------------------------------------

Platform::Async::Task<bool> NetworkCharacter::WaitForDefault() {
    auto token = Platform::Async::GetCancellationTokenOnDestroy(this);
    Platform::Core::Ref<Battle::CharacterBehaviour> character(CharacterBehaviour());
    // Evaluated on each poll, so the character is fetched anew from the reference and not kept as
    // a raw pointer across frames.
    auto settled = [character] {
        auto* current = character.get();
        return HasEnded(current) || current->StateMachine()->Default();
    };
    co_await Platform::Async::WaitUntil(settled, Platform::Async::PlayerLoopTiming::Update, token);
    // The wait ends either on Default or on the character's end, so the end is tested again to
    // tell them apart. A character killed on the way gives false, and the calling flow stops
    // without invoking its skill.
    co_return !HasEnded(character.get());
}

Platform::Async::Task<> NetworkCharacter::StartApproachTerminalSkillFlowOnHost(std::shared_ptr<InGameSkill> skill) {
    if (!IsOnHost() || !skill) co_return;
    auto* character = CharacterBehaviour();
    if (!character) co_return;
    // Taken before the state change and the wait, so that the later lock check concerns the
    // terminal the walk began with, even if the contextual target has changed since. Another kind
    // of target gives null here, and the flow then stops after the wait.
    Platform::Core::Ref<LockDeviceTerminal> terminal(dynamic_cast<LockDeviceTerminal*>(character->ContextualActionTarget()));
    character->SetState(CharacterStateType::ApproachTerminalAndInvokeActiveSkill);
    if (!co_await WaitForDefault()) co_return;
    auto* reached = terminal.get();
    auto* lockDevice = reached ? reached->LockDevice() : nullptr;
    // Someone else may have opened the lock while the character walked there.
    if (!lockDevice || lockDevice->Unlocked()) co_return;
    RPC_S2C_InvokeSkill(Guid::Parse(skill->MasterId()));
}

// With doBefore true the order is invoke, timeline state, wait; with false it is timeline state,
// wait, invoke. In the second case a character that dies during the timeline never invokes the
// skill.
Platform::Async::Task<> NetworkCharacter::StartTimelineActiveSkillFlowOnHost(std::shared_ptr<InGameSkill> skill,
                                                                             bool doBefore) {
    if (!IsOnHost() || !skill) co_return;
    auto* character = CharacterBehaviour();
    if (!character) co_return;
    const auto id = Guid::Parse(skill->MasterId());
    if (doBefore) RPC_S2C_InvokeSkill(id);
    character->SetState(CharacterStateType::ActiveSkillTimeline);
    if (!co_await WaitForDefault()) co_return;
    if (!doBefore) RPC_S2C_InvokeSkill(id);
}

// ---- contextual action ------------------------------------------------------------------------

void NetworkCharacter::ContextualAction() {
    auto* character = CharacterBehaviour();
    auto* machine = character ? character->StateMachine() : nullptr;
    // Acting is allowed from Default alone, so a repeated request during healing, unboxing or an
    // approach is ignored and does not restart it.
    if (!machine || !machine->Default()) return;
    auto* target = character->ContextualActionTarget();
    // The casts are tried in order and the first match wins, so a more specific kind has to be
    // tested before a more general one.
    if (dynamic_cast<LockDeviceTerminal*>(target)) {
        character->SetState(CharacterStateType::ApproachTerminal);
        return;
    }
    if (auto* interactive = dynamic_cast<AbstractInteractiveBehaviour*>(target)) {
        if (!interactive->CanInteract(character)) return;
        const bool psychokinesis = character->IsKiller() && interactive->IsPsychokinesisObject();
        // Reported before the object moves, so that the killer's body acts with it.
        if (interactive->IsOn()) {
            // The flag tells the direction of the switch: false when the object is about to go
            // off, true when it is about to go on.
            if (psychokinesis) onPsychokinesis.OnNext(false);
            interactive->TurnOff();
        } else {
            if (psychokinesis) onPsychokinesis.OnNext(true);
            interactive->TurnOn();
        }
        return;
    }
    if (auto* healed = dynamic_cast<Battle::CharacterBehaviour*>(target)) {
        character->SetState(CharacterStateType::Healing);
        RPC_S2C_SetLastActedCharacter(healed->GetComponent<NetworkCharacter>());
        return;
    }
    if (dynamic_cast<ItemBoxBehaviour*>(target)) {
        character->SetState(CharacterStateType::Unboxing);
        return;
    }
    // Also reached with a null target, since each cast of null yields null. The exception is
    // logged and not thrown, and the state stays Default.
    Platform::Core::Debug::LogException(std::out_of_range("ContextualActionTarget: " +
                                                          std::string(target ? "a target of no known kind" : "none")),
                                        this);
}

// ---- effects ----------------------------------------------------------------------------------

Platform::Async::Task<> NetworkCharacter::PlayHitEffect(Platform::Realtime::NetworkObject* hitObject,
                                                        HitEffectType effectType, OnHitEffectType onHitEffectType,
                                                        Vector3 position, Vector3 normal) {
    // The object's pose as the call arrives: it may move while the effect loads.
    Vector3 world = position;
    // With a hit object, position is an offset in that object's frame: an unrotated object at (10,
    // 0, 5) and an offset of (0, 1, 0) give (10, 1, 5). Without one, position is already in world
    // space.
    if (auto* frame = hitObject ? hitObject->transform() : nullptr) world = frame->position() + frame->rotation() * position;
    auto* repository = HitEffectRepository::Instance();
    if (!repository) co_return;
    auto* effect = co_await repository->Instantiate(effectType);
    if (!effect) co_return;
    auto* placed = effect->transform();
    placed->SetPosition(world);
    // LookAt takes a point, not a direction, hence the sum: from (10, 1, 5) with normal (0, 0, 1)
    // the effect faces (10, 1, 6).
    placed->LookAt(world + normal);
    effect->Play(onHitEffectType);
}

Platform::Async::Task<> NetworkCharacter::PlayRecoveryEffect() {
    const auto& key = GameSetting::RecoveryEffect();
    if (key.empty() || !assetLoader) co_return;
    Platform::Core::Ref<NetworkCharacter> self(this);
    auto instantiation = assetLoader->InstantiateAsync(Platform::Assets::AssetReference(key), nullptr, true);
    auto* effect = co_await instantiation;
    if (!effect) co_return;
    // The reference is tested before CharacterBehaviour() is called, because this component may
    // have been destroyed during the load. The effect would then have no parent to go with, so it
    // is destroyed here.
    auto* character = self.get() ? CharacterBehaviour() : nullptr;
    if (!character) {
        Platform::Core::Object::Destroy(effect);
        co_return;
    }
    // At the template's own offset on the character.
    effect->transform()->SetParent(character->transform(), false);
}

// ---- healing ----------------------------------------------------------------------------------

void NetworkCharacter::Heal(NetworkCharacter* target, std::int32_t amount) { RecoverDamage(target, amount); }

void NetworkCharacter::RecoverDamage(NetworkCharacter* target, std::int32_t amount) {
    auto* targetCharacter = target ? target->CharacterBehaviour() : nullptr;
    if (!targetCharacter) return;
    targetCharacter->RecoverDamage(amount);
    auto* healer = CharacterBehaviour();
    auto* machine = healer ? healer->StateMachine() : nullptr;
    // Only the two healing states are reset. Setting Default unconditionally would pull a healer
    // out of whatever else it has entered meanwhile, Dead included.
    if (machine && (machine->Healing() || machine->SelfHealing())) healer->SetState(CharacterStateType::Default);
    Platform::Core::Debug::Log("HealingLog//NetworkCharacter.RecoverDamage=>From:" + BodyName(healer) +
                                   "=>heal:" + std::to_string(amount) + " /To:" + BodyName(targetCharacter) +
                                   "=>hp:" + std::to_string(targetCharacter->ActualHp()),
                               this);
}

}  // namespace Orvik::Battle
