/*
 * Runs effects through two countdown lists that Update advances. Play and Destroy only queue work:
 * AddEffect records an effect as active and queues its spawn, and Destroy queues a stop for each
 * active effect. Update re-attaches effects after a body change, then spawns what is due, then
 * removes what has run out. Once Destroy was called, the last stop to finish takes the object with
 * it.
 */
#include "src/battle/hud/VisualEffectComposite.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/effects/ParticleSystem.h"
#include "src/battle/body/IPossessionableBody.h"
#include "src/battle/body/VisualEffectAttribute.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/behaviour/TransformExtensions.h"

namespace Orvik::Battle {

using Platform::Core::GameObject;
using Platform::Core::Transform;
using Platform::Math::Vector3;

namespace {
// Authored seconds; a broken value waits no time rather than for ever.
float Seconds(float value) { return std::isfinite(value) ? std::max(value, 0.0f) : 0.0f; }
}  // namespace

void VisualEffectComposite::Play(Transform* rootNode) { Play(nullptr, rootNode, Vector3::one()); }

void VisualEffectComposite::Play(CharacterBehaviour* characterBehaviour, Transform* rootNode, const Vector3& scale) {
    rootNode_ = rootNode;
    scale_ = scale;
    for (const auto& parameter : parameters)
        if (parameter.Timing == VisualEffectTiming::OnStart) AddEffect(parameter, rootNode);
    if (!characterBehaviour) return;
    // A second Play replaces the subscription, so one body change is not queued twice.
    if (possessionSubscription_) possessionSubscription_->Dispose();
    // The callback can outlive the character, so it holds a checked reference instead of the raw
    // pointer.
    Platform::Core::Ref<CharacterBehaviour> character(characterBehaviour);
    possessionSubscription_ = characterBehaviour->OnPossessedChanged().Subscribe([this, character](bool) {
        auto* live = character.get();
        if (!live || !dynamic_cast<IPossessionableBody*>(live->Body())) return;
        // The change is followed one frame later: one reported in frame 100 is handled by the
        // Update of frame 101.
        reparentFrames_.push_back(Platform::Core::Time::frameCount() + 1);
    });
}

// Resolved when the effect is queued, not when it spawns. The spare nodes count only when a node
// was named but not found, and the composite's own transform is the last resort.
Transform* VisualEffectComposite::FindNode(const VisualEffectParameter& parameter, Transform* root) const {
    if (parameter.Node.empty() || !root) return transform();
    if (auto* node = TransformExtensions::FindChildNodeByName(root, parameter.Node, false)) return node;
    for (const auto& spare : parameter.SpareNodes)
        if (auto* node = TransformExtensions::FindChildNodeByName(root, spare, false)) return node;
    return transform();
}

void VisualEffectComposite::AddEffect(const VisualEffectParameter& parameter, Transform* root) {
    auto effect = std::make_shared<EffectInstance>();
    effect->Parameter = parameter;
    activeEffects.push_back(effect);
    spawns_.push_back({effect, FindNode(parameter, root), Seconds(parameter.Delay)});
}

void VisualEffectComposite::Destroy() {
    if (isCalledDestroy) return;
    isCalledDestroy = true;
    for (const auto& parameter : parameters)
        if (parameter.Timing == VisualEffectTiming::OnDestroy) AddEffect(parameter, rootNode_.get());
    const auto snapshot = activeEffects;
    for (const auto& effect : snapshot) {
        if (auto* instance = effect->Instance.get()) {
            // Closing effects queued just above have no instance yet, so only effects already
            // spawned are stopped here. Clearing playOnAwake keeps a later activation from
            // starting them again.
            for (auto* system : instance->GetComponentsInChildren<Platform::Effects::ParticleSystem>(true)) {
                system->Stop(false);
                system->main.playOnAwake = false;
            }
        }
        // The out time runs from this call for closing effects too: with a delay of 0.5 and an out
        // time of 2, one is shown for about 1.5 seconds.
        stops_.push_back({effect, Seconds(effect->Parameter.OutTime)});
    }
    destroyWhenStopped_ = true;
    // With nothing to wait for, Update would never see a stop finish, so the object is destroyed
    // here.
    if (stops_.empty()) Object::Destroy(gameObject());
}

void VisualEffectComposite::Spawn(PendingSpawn& spawn) {
    auto& effect = *spawn.effect;
    // Start effects still waiting for their delay are dropped once closing has begun.
    if (isCalledDestroy && effect.Parameter.Timing != VisualEffectTiming::OnDestroy) return;
    // A stop that already ran takes the effect with it.
    if (std::find(activeEffects.begin(), activeEffects.end(), spawn.effect) == activeEffects.end()) return;
    if (!effect.Parameter.Template) return;
    auto* node = spawn.node.get();
    // The node may have been destroyed during the delay.
    if (!node) node = transform();
    auto* instance = Platform::Core::Instantiate(effect.Parameter.Template.get(), node, false);
    if (!instance) return;
    effect.Instance = instance;
    auto* attribute = instance->GetComponent<VisualEffectAttribute>();
    // Scales per axis on top of the template's own scale: (1, 2, 1) with a scale of (2, 2, 2)
    // gives (2, 4, 2). The attribute lets an effect opt out.
    if (!attribute || !attribute->IgnoreScale())
        instance->transform()->SetLocalScale(Vector3::Scale(instance->transform()->localScale(), scale_));
}

// Looks under the current root for a node with the same name as each effect's present parent and
// moves the effect there. When there is no root or no match, the target is null and the effect
// ends up without a parent.
void VisualEffectComposite::Reparent() {
    auto* root = rootNode_.get();
    for (const auto& effect : activeEffects) {
        auto* instance = effect->Instance.get();
        if (!instance) continue;
        auto* parent = instance->transform()->parent();
        Transform* target = nullptr;
        if (root && parent) target = TransformExtensions::FindChildNodeByName(root, parent->name(), false);
        instance->transform()->SetParent(target, true);
    }
}

void VisualEffectComposite::Update() {
    const float delta = Platform::Core::Time::deltaTime();
    const int frame = Platform::Core::Time::frameCount();
    // Several changes due by this frame lead to a single pass.
    if (std::erase_if(reparentFrames_, [frame](int at) { return at <= frame; }) > 0) Reparent();

    // Due spawns are moved out first, so instantiation, which can run other components' code, does
    // not happen while spawns_ is being walked. A delay of 0.1 with frames of 0.04 seconds spawns
    // on the third Update.
    std::vector<PendingSpawn> due;
    for (auto it = spawns_.begin(); it != spawns_.end();) {
        it->remaining -= delta;
        if (it->remaining <= 0) {
            due.push_back(std::move(*it));
            it = spawns_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& spawn : due) Spawn(spawn);

    bool stopped = false;
    for (auto it = stops_.begin(); it != stops_.end();) {
        it->remaining -= delta;
        if (it->remaining > 0) {
            ++it;
            continue;
        }
        if (auto* instance = it->effect->Instance.get()) Object::Destroy(instance);
        std::erase(activeEffects, it->effect);
        it = stops_.erase(it);
        stopped = true;
    }
    // The flag limits the request to the frame in which the last stop finished, instead of
    // repeating it while the object waits to go.
    if (stopped && stops_.empty() && destroyWhenStopped_) Object::Destroy(gameObject());
}

void VisualEffectComposite::OnDestroy() {
    // The callback captures this, so it must not fire after the component is gone.
    if (possessionSubscription_) possessionSubscription_->Dispose();
    spawns_.clear();
    stops_.clear();
}

}  // namespace Orvik::Battle
