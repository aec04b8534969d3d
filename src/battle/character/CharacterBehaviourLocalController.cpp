/*
 * Connects the character that the local player controls to the on-screen input, the inventory
 * view, damage prediction and music. Start hands control from the AI to the player and subscribes
 * handlers that turn view events into requests on the character. Those subscriptions sit in one
 * shared disposable, which Dispose and a new Start clear; the handlers hold the character by plain
 * pointer, so it must outlive them. UpdateBgm is meant for repeated calls, because the chase range
 * and the time of the last danger carry over from one call to the next.
 */
#include "src/battle/character/CharacterBehaviourLocalController.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/CharacterController.h"
#include "src/battle/character/CharacterComposition.h"
#include "src/battle/body/CharacterInGameVoiceController.h"
#include "src/battle/body/KillerCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/character/FieldOfView.h"
#include "src/battle/character/InGameCharacterInput.h"
#include "src/battle/character/SensingTimer.h"
#include "src/battle/hud/input/InGameInputButtonsView.h"
#include "src/battle/hud/input/InGameInputView.h"
#include "src/battle/hud/input/InGameInventoryView.h"
#include "src/battle/skill/AbstractWeapon.h"
#include "src/battle/skill/AttackParameter.h"
#include "src/battle/world/ai/AbstractBrain.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/settings/GameSetting.h"
#include "src/sound/InGameBGMPlayer.h"
#include "src/sound/SoundRoot.h"

namespace Orvik::Battle {

namespace {

using Platform::Reactive::Unit;

// Music time runs with the battle's clock.
float StageTime() { return Platform::Core::Time::time(); }

// The handlers look the view up when they run and do not capture it, so each one copes with a view
// that is absent by then.
InGameInputView* InputView() { return InGameInputView::Instance(); }

bool Gone(const CharacterBehaviour& character) { return character.IsDeadOrDying(); }

// 1 near (within 10), falling to 0 at the edge of the range.
float TensionAt(float distance, float range) {
    // A negative distance is the callers' mark for nobody found and gives no tension; a distance
    // of exactly 0 gives none either.
    if (distance <= 0.0f) return 0.0f;
    // With a range of 50, a distance of 30 gives 1 - 20 / 40 = 0.5. The divisor is at least 1, so
    // a range of 10 or less does not divide by zero or turn the slope round.
    const float value = 1.0f - std::max(distance - 10.0f, 0.0f) / std::max(range - 10.0f, 1.0f);
    return std::clamp(value, 0.0f, 1.0f);
}

float DistanceBetween(const CharacterBehaviour& a, const CharacterBehaviour& b) {
    return (a.transform()->position() - b.transform()->position()).magnitude();
}

}  // namespace

void CharacterBehaviourLocalController::Start() {
    // Earlier subscriptions go first; otherwise a second Start would leave two handlers on each
    // event and, for example, drop or toggle twice per press.
    enableLocalControlDisposable.Clear();
    started_ = true;
    auto* context = Context;

    // The AI stops and old input is wiped before the handlers are bound, so the player starts from
    // a neutral input.
    context->StopAI();
    context->CurrentInput().Reset();
    // The character controller and the navigation agent can both move the object, so one is
    // switched on and the other off.
    if (auto* controller = context->CharacterController()) controller->SetEnabled(true);
    if (auto* agent = context->NavMeshAgent()) agent->SetEnabled(false);

    if (auto* view = InputView()) view->SetLayout(context->VirtualPadLayoutId());

    if (auto* root = Sound::SoundRoot::Instance()) {
        const bool survivor = context->IsSurvivor();
        // The two categories are complementary: whichever side the local player is on, sounds that
        // this side must not hear are muted and the others play at full volume.
        root->SetCategoryVolume("KillerCantHear", survivor ? 1.0f : 0.0f);
        root->SetCategoryVolume("SurvivorCantHear", survivor ? 0.0f : 1.0f);
    }

    BindInputView();
    // BindInventoryView uses the inventory view without testing it for part of its work, so this
    // check is its precondition.
    if (InGameInventoryView::Instance()) BindInventoryView();
}

void CharacterBehaviourLocalController::BindInputView() {
    auto* context = Context;
    auto& d = enableLocalControlDisposable;
    auto* view = InputView();

    if (view)
        d.Add(view->OnLayoutChangingFinished().Subscribe([context](Unit) {
            if (auto* v = InputView())
                if (auto* layout = v->CurrentInputButtons()) layout->SetAttackRestricted(context);
        }));
    // Recoil is applied to the local input from the weapon held at that moment, so a weapon
    // swapped since the binding is handled too.
    d.Add(context->OnWeaponTriggered().Subscribe([context](const auto&) {
        auto* composition = context->Composition();
        auto* weapon = composition ? composition->Weapon() : nullptr;
        if (weapon && weapon->RecoilParameter()) context->CurrentInput().Recoil(*weapon->RecoilParameter());
    }));
    d.Add(context->OnAttack().Subscribe([this](const AttackParameter& attack) { PredictDamage(attack); }));
    d.Add(context->OnImmortalPowerChanged().Subscribe([context](float) {
        if (auto* v = InputView()) v->SetImmortalPowerRate(context->ImmortalPowerRate());
    }));
    // The character's own events above are bound even without an input view, so damage prediction
    // and recoil still work. What follows needs the view.
    if (!view) return;

    // A press only toggles the mode in the view; the character itself changes in the
    // OnMovementChange handler below.
    d.Add(view->OnMovementPressed().Subscribe([context](Unit) {
        if (context->IsJumping()) return;
        if (auto* v = InputView()) v->ToggleMovement();
    }));
    d.Add(view->OnMovementChange().Subscribe([context](CharacterMovement mode) {
        if (context->IsJumping()) return;
        // The mode goes both into the input and to the character, so the two agree. A change made
        // during a jump is dropped, not kept for the landing.
        context->CurrentInput().Movement = static_cast<std::int32_t>(mode);
        context->SetMovement(mode);
    }));
    d.Add(view->OnCallPressed().Subscribe([context](Unit) {
        auto* voice = context->VoiceController();
        if (voice && voice->IsAvailableCall()) context->Call();
    }));
    d.Add(view->OnReleasePossessPressed().Subscribe([context](Unit) {
        if (context->IsMob()) context->RequestReleasePossession();
    }));
    d.Add(view->OnImmortalPressed().Subscribe([context](Unit) {
        if (context->IsKiller() && context->IsImmortalPowerFull()) context->RequestImmortalTransform();
    }));
    // A stunned killer cannot leave the immortal form by button; the stun is read at the press,
    // not at binding time.
    d.Add(view->OnReleaseImmortalPressed().Subscribe([this, context](Unit) {
        if (context->IsImmortalKiller() && !CurrentlyStunned())
            context->RequestReleaseImmortalTransform();
    }));
    d.Add(view->OnMimicPressed().Subscribe([context](Unit) {
        if (!context->IsKiller()) return;
        // One button serves two steps: with a target already copied it transforms, and without one
        // it tries to copy, provided the view allows it.
        if (context->HasMimicTarget()) {
            context->RequestMimicTransform();
            return;
        }
        auto* v = InputView();
        if (v && v->CanInvokeCopyMimic()) context->CopyMimicTarget();
    }));
    d.Add(view->OnReleaseMimicPressed().Subscribe([context](Unit) {
        if (context->IsMimicSurvivor()) context->RequestReleaseMimicTransform();
    }));
    d.Add(view->OnOffensivePressed().Subscribe([context](Unit) {
        if (context->IsMimicSurvivor() && !context->IsOffensive) context->RequestMimicOffensive();
    }));
    d.Add(view->OnSensingPressed().Subscribe([this, context](Unit) {
        if (context->IsSurvivor() || CurrentlyStunned()) return;
        auto* v = InputView();
        if (v && v->CanInvokeSensing()) context->RequestSensing();
    }));
    d.Add(context->OnMimicTargetChanged().Subscribe([](const ::Orvik::CharacterWithSkin& target) {
        // An empty target leaves the view as it is. Otherwise the update runs on its own and is
        // not awaited.
        if (target.IsEmpty()) return;
        if (auto* v = InputView()) v->SetMimicTarget(target.CharacterId().ToString()).Forget();
    }));
}

void CharacterBehaviourLocalController::BindInventoryView() {
    auto* context = Context;
    auto& d = enableLocalControlDisposable;
    auto* view = InputView();
    auto deadOrDying = [context] {
        // The state machine's answer is preferred, and the character's own flag is used only when
        // there is no machine.
        auto* machine = context->StateMachine();
        return machine ? machine->DeadOrDying() : context->IsDeadOrDying();
    };

    d.Add(context->OnInventoryAttached().Subscribe([context](bool attached) {
        if (!attached) return;
        if (auto* inventory = InGameInventoryView::Instance()) inventory->Attach(context->Inventory, context);
    }));
    if (auto* machine = context->StateMachine())
        d.Add(machine->OnStateChanged().Subscribe([](CharacterStateType state) {
            // Closes an inventory that is open when the character starts dying; the handler below
            // then refuses to open it again.
            if (state != CharacterStateType::Dying) return;
            if (auto* inventory = InGameInventoryView::Instance()) inventory->Hide();
        }));
    if (view) {
        d.Add(view->OnInventoryPressed().Subscribe([deadOrDying](Unit) {
            if (deadOrDying()) return;
            if (auto* inventory = InGameInventoryView::Instance()) inventory->Show();
        }));
        d.Add(view->OnDropItemPressed().Subscribe([context](Unit) {
            // The id is read before Deselect, because deselecting can come back through the
            // OnDeselect handler below, which sets the current item to an empty id. Read
            // afterwards, there might be nothing left to drop.
            const std::string remembered = context->CurrentItemId();
            if (auto* inventory = InGameInventoryView::Instance()) inventory->Deselect();
            context->DropItem(remembered);
        }));
    }
    auto* inventory = InGameInventoryView::Instance();
    d.Add(inventory->OnSelectItem().Subscribe([context, deadOrDying](const std::string& id) {
        if (!deadOrDying()) context->ChangeCurrentItem(id);
    }));
    // An empty id means holding no item. This is allowed for a dead or dying character too, unlike
    // selecting or dropping from the list.
    d.Add(inventory->OnDeselect().Subscribe([context](Unit) { context->ChangeCurrentItem(std::string()); }));
    d.Add(inventory->OnDropItem().Subscribe([context, deadOrDying](const std::string& id) {
        if (deadOrDying()) return;
        // Only an item that is currently held is deselected first; dropping another one leaves the
        // one in hand alone.
        if (id == context->CurrentItemId())
            if (auto* v = InGameInventoryView::Instance()) v->Deselect();
        context->DropItem(id);
    }));
}

void CharacterBehaviourLocalController::Dispose() {
    // Ends the subscriptions only: the AI, the agent, the character controller and the sound
    // volumes stay as Start set them.
    enableLocalControlDisposable.Clear();
    started_ = false;
}

bool CharacterBehaviourLocalController::CurrentlyStunned() const {
    auto* machine = Context->StateMachine();
    // Without a state machine the character counts as not stunned, so the button handlers are not
    // blocked.
    return machine && machine->Stun();
}

void CharacterBehaviourLocalController::PredictDamage(const AttackParameter& attack) {
    for (auto* target : attack.Targets) {
        if (!target) continue;
        if (auto* character = target->AsCharacter()) {
            // A dying character is passed over and the loop goes on, whereas a character that may
            // not be attacked ends it. With a dying one, an enemy and an ally in that order, the
            // enemy is predicted and whatever follows the ally is not.
            if (character->IsDying()) continue;
            // The host decides each target alone; past one we may not hit, nothing is predicted.
            if (!Context->CanAttack(target)) return;
            character->TakeGhostDamage(attack.Damage);
            continue;
        }
        target->TakeGhostDamage(attack.Damage);
    }
}

void CharacterBehaviourLocalController::FoundedEnemy(CharacterBehaviour*) {
    const float now = StageTime();
    ++foundedEnemyCount_;
    // The pause is measured from the last sighting, not from the last voice. With a span of 10 and
    // sightings at 20, 25 and 34, the voice can play at 20 but not at 34, since only 9 have passed
    // since 25.
    if (now > lastFoundedEnemyTime + static_cast<float>(GameSetting::StopFoundedEnemyVoiceSpan())) {
        ++foundByEnemyVoiceCount_;
        if (auto* voice = Context->VoiceController()) voice->Play(Sound::VoiceId::FoundByEnemy);
    }
    lastFoundedEnemyTime = now;
}

void CharacterBehaviourLocalController::InvokeSensing() {
    auto* environment = GameEnvironment::Instance();
    auto* killer = environment ? environment->Killer() : nullptr;
    // The skill data comes from the killer found in the environment, not from this controller's
    // character. If its body is not a KillerCharacterBody at the moment, neither timer nor effect
    // starts.
    auto* body = killer ? dynamic_cast<KillerCharacterBody*>(killer->Body()) : nullptr;
    if (!body) return;
    auto& skill = body->SensingSkill();
    // The timer belongs to the view and may be missing; the effect below is created under the
    // killer's transform either way.
    if (auto* view = InputView(); view && view->SensingTimer) view->SensingTimer->Start(skill.SensingCooldownTime());
    if (auto* effect = skill.OnFireVisualEffect()) Platform::Core::Instantiate(effect, killer->transform());
}

void CharacterBehaviourLocalController::InvokeReleaseMimic() {
    auto* environment = GameEnvironment::Instance();
    auto* killer = environment ? environment->Killer() : nullptr;
    auto* body = killer ? dynamic_cast<KillerCharacterBody*>(killer->Body()) : nullptr;
    if (!body) return;
    // Starts the wait before the next copy, with the length taken from the killer's body.
    if (auto* view = InputView(); view && view->CopyMimicTimer) view->CopyMimicTimer->Start(body->CopyMimicInterval());
}

void CharacterBehaviourLocalController::UpdateBgm() {
    // Both branches use the player without testing it, so they must be reached through this check.
    if (!Sound::InGameBGMPlayer::Instance()) return;
    if (Context->IsSurvivor())
        UpdateSurvivorBgm();
    else
        UpdateKillerBgm();
}

bool CharacterBehaviourLocalController::IsDanger(const CharacterBehaviour& target) const {
    auto* body = Context->Body();
    auto* eye = body ? body->EyeFieldOfView() : nullptr;
    const float m = eye ? eye->MaxDistance() : 0.0f;
    const float maxHp = static_cast<float>(Context->MaxHp());
    const float h = maxHp > 0.0f ? std::clamp(static_cast<float>(Context->ActualHp()) / maxHp, 0.0f, 1.0f) : 0.0f;
    // Health blends between the viewing distance m at 0 and m * (chaseRange + 0.25) at full. With
    // m = 20 and chaseRange 0, the radius is 5 at full health and 12.5 at half; with chaseRange 1
    // it is 25 at full health. Without an eye the radius is 0.
    const float radius = m + (m * (chaseRange + 0.25f) - m) * h;
    return DistanceBetween(*Context, target) <= radius;
}

void CharacterBehaviourLocalController::UpdateSurvivorBgm() {
    auto* music = Sound::InGameBGMPlayer::Instance();
    auto* environment = GameEnvironment::Instance();
    const float range = GameSetting::EnemyWhiffDetectionRange();
    bool danger = false;
    // Stays negative when no mob is found, which TensionAt turns into no tension.
    float distance = -1.0f;
    if (environment) {
        for (auto* candidate : environment->FindCharacters(Context, range)) {
            if (!candidate || Gone(*candidate) || !Context->IsEnemy(*candidate)) continue;
            if (candidate->IsMob()) {
                auto* brain = candidate->Brain();
                // A mob is a danger only while it is possessed or its brain is approaching this
                // very character; one that merely stands near affects the tension alone.
                if (candidate->IsPossessed() || (brain && brain->ApproachingCandidate() == Context))
                    danger = danger || IsDanger(*candidate);
                // The last mob in the order sets the tension.
                distance = DistanceBetween(*Context, *candidate);
            } else if (candidate->IsMimicSurvivor()) {
                // A disguised enemy can bring on the chase music but does not touch the tension
                // distance.
                danger = danger || IsDanger(*candidate);
            }
        }
    }
    music->Tension(TensionAt(distance, range));
    if (danger) {
        music->PlayChaser();
        playChaseBgmTime = StageTime();
        // While danger lasts the range grows with each call, which widens the radius in IsDanger
        // for a character with health left, so a chase once begun is not lost at the first step
        // away. The step is per call, so its pace follows how often UpdateBgm runs.
        chaseRange = std::min(chaseRange + CHASE_RANGE_EXTEND_SPEED, MaxChaseRange);
    } else {
        // The chase music holds until STOP_CHASE_BGM_TIME has passed since the last danger, so a
        // short gap does not make it switch back and forth. The range shrinks from the first call
        // without danger.
        if (StageTime() - playChaseBgmTime > STOP_CHASE_BGM_TIME) music->PlayBattle();
        chaseRange = std::max(chaseRange - CHASE_RANGE_EXTEND_SPEED, 0.0f);
    }
}

void CharacterBehaviourLocalController::UpdateKillerBgm() {
    auto* music = Sound::InGameBGMPlayer::Instance();
    // In these forms the chase music plays without looking for enemies, and the tension is left at
    // its last value.
    if (Context->IsMob() || (Context->IsMimicSurvivor() && Context->IsOffensive)) {
        music->PlayChaser();
        return;
    }
    const float range = GameSetting::EnemyWhiffDetectionRange();
    // Infinity marks that no enemy was found, since each real distance is smaller.
    float nearest = std::numeric_limits<float>::infinity();
    if (auto* environment = GameEnvironment::Instance())
        for (auto* candidate : environment->FindCharacters(Context, range)) {
            // Stealthy enemies are passed over, so the rising tension does not give them away to
            // the killer.
            if (!candidate || Gone(*candidate) || candidate->IsStealth() || !Context->IsEnemy(*candidate)) continue;
            nearest = std::min(nearest, DistanceBetween(*Context, *candidate));
        }
    music->PlayBattle();
    music->Tension(nearest == std::numeric_limits<float>::infinity() ? 0.0f : TensionAt(nearest, range));
}

}  // namespace Orvik::Battle
