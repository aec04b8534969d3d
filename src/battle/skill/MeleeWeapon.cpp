/*
 * Plays chained melee swings: a press asks for a trigger, Trigger queues one motion, and QueueStep
 * starts it once the cool time is over. ReplicateTrigger skips that queue, yet both paths meet in
 * AttackFlow, which builds a Flow with inactive hit objects and pending effects. FixedUpdate then
 * drives the lunge and the queue, while Update opens hit windows, spawns effects and closes the
 * flow after the cool time. Main and sub hit objects share one set of targets, so a receiver
 * counts once per motion. EndFlow must run before a flow is replaced or the weapon is destroyed.
 */
#include "src/battle/skill/MeleeWeapon.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Mesh.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/IDamageReceiver.h"
#include "src/battle/character/InGameCharacterInput.h"
#include "src/battle/skill/HitGenerationPoint.h"
#include "src/battle/skill/InGameWeaponItem.h"
#include "src/battle/skill/MeleeWeaponHit.h"
#include "src/battle/world/BreakableBehaviour.h"
#include "src/masterdata/WeaponMasterData.h"
#include "src/sound/SoundSource.h"

namespace Orvik::Battle {

using Platform::Core::Transform;
using Platform::Math::Quaternion;

// Times are seconds of frame time since the motion began. An endTime not later than startTime
// means the window has no end of its own and lasts until the lunge is over.
struct MeleeWeapon::HitWindow {
    Platform::Core::Ref<MeleeWeaponHit> hit;
    float startTime = 0.0f;
    float endTime = 0.0f;
    bool started = false;
    Platform::Reactive::DisposablePtr subscription;
};

// One running motion: its lunge on fixed steps, its hit windows and fire effects on frame time.
struct MeleeWeapon::Flow {
    // A copy of its own, because the caller's motion may be a local that is gone long before the
    // flow ends.
    AttackMotion motion;
    float elapsed = 0.0f;
    float lungeElapsed = 0.0f;
    float t = 0.0f;
    float previousH = 0.0f;
    float previousV = 0.0f;
    bool lunging = true;
    std::vector<HitWindow> windows;
    std::vector<FireEffectWithTime> pendingEffects;
};

MeleeWeapon::MeleeWeapon() {
    reach = 5.0f;
    triggerSubscription_ = currentTrigger.Subscribe([this](bool pressed) {
        if (pressed) onTriggerRequest.OnNext(true);
    });
}

// Only authored values are taken over here. Queue, timers, running flow and hit point map start
// empty, and the press subscription is made anew because its handler captures this.
MeleeWeapon::MeleeWeapon(const MeleeWeapon& other)
    : AbstractWeapon(other),
      hitTemplate(other.hitTemplate),
      onAttackSE(other.onAttackSE),
      motions(other.motions),
      noiseLevel(other.noiseLevel) {
    triggerSubscription_ = currentTrigger.Subscribe([this](bool pressed) {
        if (pressed) onTriggerRequest.OnNext(true);
    });
}

MeleeWeapon::~MeleeWeapon() {
    if (triggerSubscription_) triggerSubscription_->Dispose();
    // OnDestroy ended the flow of a scene weapon; only the hit objects' calls back are left to cut.
    if (flow_)
        for (auto& window : flow_->windows)
            if (window.subscription) window.subscription->Dispose();
}

void MeleeWeapon::Input(bool trigger) { currentTrigger.SetValue(trigger); }

bool MeleeWeapon::IsAvailableTrigger() const {
    auto* owner = Owner();
    return !owner || !owner->IsJumping();
}

const AttackMotion* MeleeWeapon::MotionAt(std::int32_t chainIndex) const {
    if (chainIndex < 0 || chainIndex >= MaxChainCount()) return nullptr;
    return &motions[static_cast<std::size_t>(chainIndex)];
}

// At most one motion waits at a time, and a press past the last motion is dropped until QueueStep
// resets the chain: with three motions, chainCount 3 refuses a fourth press. QueueStep is called
// at once, so a press with no cool time left starts its motion within this call.
void MeleeWeapon::Trigger(const Vector3& forward) {
    if (!IsAvailableTrigger()) return;
    if (chainCount >= MaxChainCount() || !chainQueue.empty()) return;
    chainQueue.emplace_back(motions[static_cast<std::size_t>(chainCount)], forward);
    ++chainCount;
    QueueStep();
}

void MeleeWeapon::ReleaseTrigger() { onReleaseTrigger.OnNext({}); }

void MeleeWeapon::ReplicateTrigger(const Vector3& position, const Vector3& forward, bool trigger,
                                   std::int32_t chainIndex) {
    if (!trigger) return;
    const auto* motion = MotionAt(chainIndex);
    if (!motion) {
        Platform::Core::Debug::LogWarning("Melee chain index " + std::to_string(chainIndex) + " is outside " +
                                              std::to_string(MaxChainCount()) + " motions; ignored",
                                          this);
        return;
    }
    // Copied because onTrigger subscribers run before AttackFlow, and a change they made to
    // motions could leave the pointer dangling. A replay leaves coolTime and the chain counters
    // alone.
    const AttackMotion copy = *motion;
    PlayVoice();
    WeaponTriggerParameter parameter;
    parameter.Position = position;
    parameter.Forward = forward;
    parameter.OverrideMotion = true;
    parameter.AnimationType = WeaponAnimationType::Melee;
    parameter.ChainIndex = chainIndex;
    onTrigger.OnNext(parameter);
    AttackFlow(forward, copy);
}

void MeleeWeapon::QueueStep() {
    const float delta = Platform::Core::Time::deltaTime();
    coolTime = std::max(coolTime - delta, 0.0f);
    chainTime = std::max(chainTime - delta, 0.0f);
    // Nothing starts or resets during the cool time, even if chainTime has already run out. With
    // an interval of 0.5 and a chainPeriod of 0.8, about 0.3 seconds remain after the cool time to
    // press for the next motion.
    if (coolTime > 0.0f) return;
    if (!chainQueue.empty()) {
        auto [motion, forward] = std::move(chainQueue.front());
        chainQueue.pop_front();
        // The count went up when the motion was queued, so the index is one less: chainCount 2
        // with the queue now empty gives index 1.
        const auto index = chainCount - 1 - static_cast<std::int32_t>(chainQueue.size());
        TriggerInternal(motion, forward, index);
    } else if (chainTime <= 0.0f) {
        chainCount = 0;
    }
}

void MeleeWeapon::TriggerInternal(const AttackMotion& attackMotion, const Vector3& forward, std::int32_t chainIndex) {
    coolTime = attackMotion.interval;
    chainTime = attackMotion.chainPeriod;
    WeaponTriggerParameter parameter;
    parameter.Position = FirePosition();
    parameter.Forward = forward;
    parameter.OverrideMotion = true;
    parameter.AnimationType = WeaponAnimationType::Melee;
    parameter.ChainIndex = chainIndex;
    onTrigger.OnNext(parameter);
    PlayVoice();
    AttackFlow(forward, attackMotion);
}

void MeleeWeapon::AttackFlow(const Vector3& forward, const AttackMotion& attackMotion) {
    if (!AttachedWeaponItem()) return;
    // A new motion ends the one before it: its hit objects go and its late effects are withdrawn.
    EndFlow();
    flow_ = std::make_unique<Flow>();
    flow_->motion = attackMotion;
    currentForward_ = forward;
    // Zeroed so that the previous motion's last step is not carried on; StepLunge writes the first
    // movement of this motion.
    movement = MotionMovement{{}, Platform::Core::Time::deltaTime()};
    SetAttacking(true);
    targets.clear();

    for (auto* point : GetHitPointTransforms(attackMotion.hitGenerationPointType))
        CreateHitObject(point, hitTemplate.get(), attackMotion.offset, attackMotion.hitStartTime, attackMotion.hitEndTime);
    for (const auto& effect : attackMotion.FireEffects())
        if (effect.FireEffect.Valid()) flow_->pendingEffects.push_back(effect);
    PlayAttackSound();
    onNoise.OnNext(noiseLevel);
    // Every hit object of the motion is gone when its lunge ends.
    onAttackWindow.OnNext(AttackWindow{attackMotion.motionPeriod, MotionReach(attackMotion)});
    for (const auto& sub : attackMotion.subHits)
        for (auto* point : GetHitPointTransforms(sub.hitGenerationPointType))
            CreateHitObject(point, sub.hitTemplate.get(), sub.offset, sub.hitStartTime, sub.hitEndTime);
    // Effects due at once show at once.
    StepTimers(0.0f);
}

void MeleeWeapon::CreateHitObject(Transform* generationTransform, const Platform::Core::GameObject* hitObjectTemplate,
                                  const Vector3& offset, float startTime, float endTime) {
    if (!generationTransform || !hitObjectTemplate || !flow_) return;
    // The object starts from the fire position, not from its generation point, with the offset
    // turned into the attack direction: an offset of (0, 0, 1) lies one unit ahead along
    // currentForward_. Being a child of the point, it follows that point afterwards.
    const auto position = FirePosition() + Quaternion::LookRotation(currentForward_) * offset;
    auto* object = Platform::Core::Instantiate(hitObjectTemplate, generationTransform, false);
    object->transform()->SetPositionAndRotation(position, generationTransform->rotation());
    auto* hit = object->GetComponent<MeleeWeaponHit>();
    if (!hit) {
        Platform::Core::Object::Destroy(object);
        return;
    }
    hit->SetOwner(Owner());
    object->SetActive(false);
    HitWindow window;
    window.hit = hit;
    window.startTime = startTime;
    window.endTime = endTime;
    window.subscription = hit->OnHit().Subscribe([this](const HitParameter& parameter) { OnHitObjectHit(parameter); });
    flow_->windows.push_back(std::move(window));
}

void MeleeWeapon::OnHitObjectHit(const HitParameter& hit) {
    if (targets.contains(hit.Receiver)) return;
    // Recorded before the checks below, so an ally or a null receiver is also passed over on later
    // contacts in this motion.
    targets.insert(hit.Receiver);
    auto* receiver = hit.Receiver;
    if (!receiver) return;
    const auto& item = AttachedWeaponItem();
    const auto* master = item ? item->MasterData().get() : nullptr;
    if (dynamic_cast<BreakableBehaviour*>(receiver)) {
        onHit.OnNext(hit);
        // Breakables take their own damage value and are not tested for enmity. At 0 damage they
        // report the hit but no attack, whereas an enemy character gets an attack report even at
        // 0.
        const std::int32_t damage = master ? master->DamageToBreakable() : 0;
        if (damage >= 1) onAttack.OnNext(AttackParameter(std::vector<IDamageReceiver*>{receiver}, damage));
        return;
    }
    if (auto* character = receiver->AsCharacter()) {
        auto* owner = Owner();
        if (!owner || !owner->IsEnemy(*character)) return;
        onHit.OnNext(hit);
        onAttack.OnNext(AttackParameter(std::vector<IDamageReceiver*>{receiver}, master ? master->Damage() : 0));
    }
    // Any other receiver takes neither a hit nor damage.
}

// Turns currentForward_ towards the input's forward while the stick is held, by at most
// stickSensitivity times stickWeight degrees. The result is flat, since only yaw is kept.
void MeleeWeapon::UpdateForward(const AttackMotion& attackMotion, float stickWeight) {
    auto* owner = Owner();
    if (!owner || !owner->HasInput()) return;
    const auto& input = owner->CurrentInput();
    if (input.LStick().magnitude() <= 0.00001f) return;
    auto yawOf = [](Vector3 v) {
        v.y = 0.0f;
        v = v.normalized();
        float yaw = std::atan2(v.x, v.z) * 57.29578f;
        if (yaw < 0.0f) yaw += 360.0f;
        return yaw;
    };
    const float current = yawOf(currentForward_);
    const float wanted = yawOf(input.Forward());
    // Brings the difference into the range above -180 up to 180, so the turn takes the shorter
    // way: from 350 to 10 the raw -340 becomes 20. With a limit of 5 the new yaw is 355.
    float delta = std::fmod(wanted - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta <= -180.0f) delta += 360.0f;
    const float limit = attackMotion.stickSensitivity * stickWeight;
    const float yaw = current + std::clamp(delta, -limit, limit);
    currentForward_ = Quaternion::AngleAxis(yaw, Vector3::up()) * Vector3::forward();
}

// Hand and Head use the points SetOwner mapped and fall back to the weapon's own transform when
// there are none, so the list is never empty.
std::vector<Transform*> MeleeWeapon::GetHitPointTransforms(HitGenerationPointType type) const {
    switch (type) {
        case HitGenerationPointType::Weapon:
            return {transform()};
        case HitGenerationPointType::Origin:
            return {Owner() ? Owner()->transform() : transform()};
        case HitGenerationPointType::Hand:
        case HitGenerationPointType::Head: {
            auto it = hitGenerationPointMap.find(type);
            if (it == hitGenerationPointMap.end() || it->second.empty()) return {transform()};
            return it->second;
        }
    }
    return {transform()};
}

void MeleeWeapon::SpawnFireEffect(const FireEffect& fireEffect) {
    Vector3 position;
    Quaternion rotation;
    Transform* parent = nullptr;
    switch (fireEffect.EffectGenerationPointType) {
        case EffectGenerationPointType::Weapon:
            position = transform()->position();
            rotation = Quaternion::LookRotation(currentForward_);
            parent = transform();
            break;
        case EffectGenerationPointType::Origin: {
            auto* origin = Owner() ? Owner()->transform() : transform();
            position = origin->position();
            rotation = origin->rotation();
            parent = origin;
            break;
        }
        default:
            throw std::out_of_range("EffectGenerationPointType " +
                                    std::to_string(static_cast<int>(fireEffect.EffectGenerationPointType)));
    }
    auto* effect = Platform::Core::Instantiate(fireEffect.Effect.get(), nullptr, false);
    effect->transform()->SetPositionAndRotation(position + rotation * fireEffect.Offset, rotation);
    if (!fireEffect.WorldSpace) effect->transform()->SetParent(parent, true);
    effect->transform()->SetLocalScale({fireEffect.Scale, fireEffect.Scale, fireEffect.Scale});
}

void MeleeWeapon::StepTimers(float deltaTime) {
    if (!flow_) return;
    flow_->elapsed += deltaTime;
    const float elapsed = flow_->elapsed;
    for (auto& window : flow_->windows) {
        auto* hit = window.hit.get();
        if (!hit) continue;
        if (!window.started && elapsed >= window.startTime) {
            window.started = true;
            hit->gameObject()->SetActive(true);
        }
        if (window.startTime < window.endTime && elapsed >= window.endTime) Platform::Core::Object::Destroy(hit->gameObject());
    }
    auto& pending = flow_->pendingEffects;
    for (std::size_t i = 0; i < pending.size();) {
        if (elapsed < pending[i].Time) {
            ++i;
            continue;
        }
        const auto due = pending[i].FireEffect;
        // Taken off the list before spawning, so an effect that throws is logged once and not
        // tried again next frame. The index stays put because the next entry has moved into its
        // place.
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
        try {
            SpawnFireEffect(due);
        } catch (const std::out_of_range& e) {
            Platform::Core::Debug::LogException(e, this);
        }
        if (!flow_) return;
    }
}

void MeleeWeapon::StepLunge() {
    if (!flow_ || !flow_->lunging) return;
    const float step = Platform::Core::Time::fixedDeltaTime();
    const auto& motion = flow_->motion;
    if (flow_->lungeElapsed < motion.motionPeriod) {
        flow_->lungeElapsed += step;
        const float period = motion.motionPeriod > 0.0f ? motion.motionPeriod : step;
        flow_->t = std::clamp(flow_->t + step / period, 0.0f, 1.0f);
        // The curves give positions, and each step moves by the change since the last sample: with
        // motionDist 2, a rise from 0.25 to 0.5 moves 0.5 forward. The vertical curve is not
        // scaled by motionDist.
        const float h = motion.motionCurve.Evaluate(flow_->t);
        const float v = motion.verticalMotionCurve.Evaluate(flow_->t);
        const float dh = motion.motionDist * (h - flow_->previousH);
        // Steering comes before the movement so that this step already follows the new direction.
        // Its weight is the length of the forward step, capped at 1, so the direction holds while
        // the lunge stands still.
        UpdateForward(motion, std::min(std::abs(dh), 1.0f));
        movement = MotionMovement{currentForward_ * dh + Vector3::up() * (v - flow_->previousV), step};
        flow_->previousH = h;
        flow_->previousV = v;
        return;
    }
    // The lunge is over: its hit objects go, and the flow waits for the cool time.
    movement = MotionMovement{{}, step};
    // Cleared so that this block runs once per motion. A window whose endTime lies beyond
    // motionPeriod is cut short here.
    flow_->lunging = false;
    for (auto& window : flow_->windows) {
        if (window.subscription) window.subscription->Dispose();
        if (auto* hit = window.hit.get()) Platform::Core::Object::Destroy(hit->gameObject());
    }
    flow_->windows.clear();
    targets.clear();
}

void MeleeWeapon::FixedUpdate() {
    // The lunge steps before the queue, so a motion started by QueueStep here makes its first move
    // on the next fixed step.
    StepLunge();
    QueueStep();
}

void MeleeWeapon::Update() {
    StepTimers(Platform::Core::Time::deltaTime());
    // The flow outlasts its lunge until the cool time is over, which keeps the attacking state on
    // in between. A replayed motion sets no cool time, so it can end as soon as its lunge does.
    if (!flow_ || flow_->lunging || IsCooldown()) return;
    // Only the last motion of a chain asks for the release.
    EndFlow();
    if (chainQueue.empty()) {
        SetAttacking(false);
        onTriggerRequest.OnNext(false);
    }
}

void MeleeWeapon::EndFlow() {
    if (!flow_) return;
    // flow_ is emptied first, so a nested EndFlow call during the cleanup returns at once. Effects
    // still pending go with the local flow.
    auto flow = std::move(flow_);
    for (auto& window : flow->windows) {
        if (window.subscription) window.subscription->Dispose();
        if (auto* hit = window.hit.get()) Platform::Core::Object::Destroy(hit->gameObject());
    }
    targets.clear();
}

namespace {

// The largest value a curve takes: linear between keys and flat outside them.
float LargestOf(const Platform::Animation::AnimationCurve& curve) {
    // Magnitudes count, so a curve with a key at -1.5 yields at least 1.5.
    float largest = std::fabs(curve.Evaluate(0.0f));
    for (const auto& key : curve.keys()) largest = std::max(largest, std::fabs(key.value));
    return largest;
}

// How far a collider's shape reaches from its own object's origin, in any turn.
float ShapeExtent(const Platform::Physics::ColliderShape& shape) {
    using Kind = Platform::Physics::ColliderShape::Kind;
    float local = 0.0f;
    switch (shape.kind) {
        case Kind::Box: local = (shape.size * 0.5f).magnitude(); break;
        case Kind::Sphere: local = shape.radius; break;
        case Kind::Capsule:
        // Half the height plus the radius is enough whether or not the height includes the round
        // ends: height 2 and radius 0.5 give 1.5.
        case Kind::Cylinder: local = shape.height * 0.5f + shape.radius; break;
        case Kind::Mesh:
            if (shape.mesh)
                for (const auto& vertex : shape.mesh->vertices()) local = std::max(local, vertex.magnitude());
            break;
    }
    return shape.center.magnitude() + std::fabs(local);
}

// How far a hit object's colliders stand out from its own position, in any turn. The template is
// in no collision world, so its shapes are read as authored.
float HitObjectExtent(const Platform::Core::GameObject* hitObjectTemplate) {
    if (!hitObjectTemplate) return 0.0f;
    const auto origin = hitObjectTemplate->transform()->position();
    float extent = 0.0f;
    for (auto* collider : hitObjectTemplate->GetComponentsInChildren<Platform::Physics::Collider>(true)) {
        auto* frame = collider->transform();
        const auto scale = frame->lossyScale();
        // The largest axis scales the whole extent, so a scale of (1, 3, 1) counts as 3 in every
        // direction.
        const float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
        extent = std::max(extent, (frame->position() - origin).magnitude() + ShapeExtent(collider->Shape()) * largest);
    }
    return extent;
}

}  // namespace

// Adds up worst cases without regard to direction. With a farthest start of 1.5, an offset of 0.5,
// a hit object extent of 0.5, and a lunge of 2 forward and 0.5 up, the reach is 5.
float MeleeWeapon::MotionReach(const AttackMotion& attackMotion) const {
    auto* owner = Owner();
    const auto from = owner ? owner->transform()->position() : FirePosition();
    // Hit objects start at the weapon, move with their generation points (on the body) and ride the lunge.
    float standOff = (FirePosition() - from).magnitude();
    auto farthestPoint = [&](HitGenerationPointType type) {
        float farthest = 0.0f;
        for (auto* point : GetHitPointTransforms(type)) farthest = std::max(farthest, (point->position() - from).magnitude());
        return farthest;
    };
    float reach = std::max(standOff, farthestPoint(attackMotion.hitGenerationPointType)) + attackMotion.offset.magnitude() +
                  HitObjectExtent(hitTemplate.get());
    for (const auto& sub : attackMotion.subHits)
        reach = std::max(reach, std::max(standOff, farthestPoint(sub.hitGenerationPointType)) + sub.offset.magnitude() +
                                    HitObjectExtent(sub.hitTemplate.get()));
    const float lunge = std::fabs(attackMotion.motionDist) * LargestOf(attackMotion.motionCurve) +
                        LargestOf(attackMotion.verticalMotionCurve);
    return reach + lunge;
}

void MeleeWeapon::PlayAttackSound() {
    auto* object = onAttackSE.get();
    if (!object) return;
    if (auto* source = object->GetComponent<Sound::SoundSource>()) source->WaitForLoadAndPlay().Forget();
}

void MeleeWeapon::SetOwner(CharacterBehaviour* value) {
    AbstractWeapon::SetOwner(value);
    // The mapped transforms belong to the previous body, so they go first, even when the new owner
    // is null or has no body. Hand and Head hits then fall back to the weapon's transform.
    hitGenerationPointMap.clear();
    auto* body = value ? value->Body() : nullptr;
    if (!body) return;
    for (auto* point : body->gameObject()->GetComponentsInChildren<HitGenerationPoint>(false))
        hitGenerationPointMap[point->Type()].push_back(point->transform());
    if (auto* sound = onAttackSE.get()) {
        auto* pivot = body->WeaponSoundPivot();
        sound->transform()->SetParent(pivot ? pivot : body->transform(), false);
    }
}

void MeleeWeapon::OnDestroy() {
    EndFlow();
    movement = MotionMovement{};
    // SetOwner may have moved the sound object under the holder's body, where it would not go with
    // the weapon, so it is destroyed explicitly.
    if (auto* sound = onAttackSE.get()) Platform::Core::Object::Destroy(sound);
    AbstractWeapon::OnDestroy();
}

}  // namespace Orvik::Battle
