#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/ReactiveProperty.h"
#include "src/battle/skill/AbstractWeapon.h"
#include "src/battle/skill/AttackMotion.h"
#include "src/battle/skill/HitGenerationPointType.h"
#include "src/battle/skill/IAttackWindowSource.h"

namespace Orvik::Battle {

class IDamageReceiver;
class MeleeWeaponHit;

// A weapon swung in a chain of motions. A press plays the next motion; presses during a motion
// are buffered one deep; the chain falls back to its first motion when the presses stop. Each
// motion lunges the holder, opens its hit windows and hits every receiver once.
class MeleeWeapon : public AbstractWeapon, public IAttackWindowSource {
public:
    MeleeWeapon();
    MeleeWeapon(const MeleeWeapon& other);
    ~MeleeWeapon() override;

    void Input(bool trigger) override;
    void Trigger(const Vector3& forward) override;
    void ReleaseTrigger() override;
    void ReplicateTrigger(const Vector3& position, const Vector3& forward, bool trigger,
                          std::int32_t chainIndex) override;
    bool IsCooldown() const override { return coolTime > 0.0f; }
    // Not while the holder is in the air.
    bool IsAvailableTrigger() const override;
    // Also maps the holder body's hit generation points and moves the attack sound under it.
    void SetOwner(CharacterBehaviour* value) override;

    std::int32_t MaxChainCount() const { return static_cast<std::int32_t>(motions.size()); }
    const Vector3& CurrentForward() const { return currentForward_; }
    // The motion at a chain index, none outside the chain.
    const AttackMotion* MotionAt(std::int32_t chainIndex) const;
    // Motions started (or queued) in the current chain.
    std::int32_t ChainCount() const { return chainCount; }
    float CoolTime() const { return coolTime; }
    float ChainTime() const { return chainTime; }
    // Receivers already touched by the running motion.
    const std::set<IDamageReceiver*>& Targets() const { return targets; }
    // Each motion started here (played or replayed), with the seconds its hit objects live and how
    // far from the holder they can reach.
    Observable<AttackWindow> OnAttackWindow() const override { return onAttackWindow; }

    // Authored on the template.
    // A template object carrying a MeleeWeaponHit: the main hit window's object.
    Platform::Core::Ref<Platform::Core::GameObject> hitTemplate;
    // A scene object carrying a SoundSource, played on each motion.
    Platform::Core::Ref<Platform::Core::GameObject> onAttackSE;
    std::vector<AttackMotion> motions;
    float noiseLevel = 0.1f;

protected:
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct HitWindow;
    struct Flow;

    void QueueStep();
    void TriggerInternal(const AttackMotion& attackMotion, const Vector3& forward, std::int32_t chainIndex);
    void AttackFlow(const Vector3& forward, const AttackMotion& attackMotion);
    void CreateHitObject(Platform::Core::Transform* generationTransform, const Platform::Core::GameObject* hitObjectTemplate,
                         const Vector3& offset, float startTime, float endTime);
    void OnHitObjectHit(const HitParameter& hit);
    void UpdateForward(const AttackMotion& attackMotion, float stickWeight);
    std::vector<Platform::Core::Transform*> GetHitPointTransforms(HitGenerationPointType type) const;
    void SpawnFireEffect(const FireEffect& fireEffect);
    void StepLunge();
    void StepTimers(float deltaTime);
    // Destroys the flow's hit objects and withdraws its effects not yet due.
    void EndFlow();
    void PlayAttackSound();
    // The farthest from the holder's pose at the motion's start that its hit objects can touch.
    float MotionReach(const AttackMotion& attackMotion) const;

    Subject<AttackWindow> onAttackWindow;
    Platform::Reactive::ReactiveProperty<bool> currentTrigger{false};
    Platform::Reactive::DisposablePtr triggerSubscription_;
    std::set<IDamageReceiver*> targets;
    std::map<HitGenerationPointType, std::vector<Platform::Core::Transform*>> hitGenerationPointMap;
    float coolTime = 0.0f;
    float chainTime = 0.0f;
    std::int32_t chainCount = 0;
    std::deque<std::pair<AttackMotion, Vector3>> chainQueue;
    Vector3 currentForward_;
    std::unique_ptr<Flow> flow_;
};

}  // namespace Orvik::Battle
