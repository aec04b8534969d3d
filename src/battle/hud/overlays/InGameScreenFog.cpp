/*
 * Turns the killer's height into a fog level and shows the object that belongs to it. Update moves
 * `level` at most one step a frame toward the target; the subscription made in Awake passes each
 * pair of old and new levels to OnChangeLevel, which runs on its own as a coroutine. A rise swaps
 * the objects at once, while a fall first plays out the old level's end animation through
 * AwaitEndAnimation.
 */
#include "src/battle/hud/overlays/InGameScreenFog.h"

#include <algorithm>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/reactive/Operators.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/GameEnvironment.h"

namespace Orvik::Battle {

using Platform::Animation::Animator;

int InGameScreenFog::ExitTriggerHash() {
    static const int hash = Animator::StringToHash("End");
    return hash;
}

// The layer name belongs to the string, since the hash is compared with fullPathHash.
int InGameScreenFog::loopAnimationStateHash() {
    static const int hash = Animator::StringToHash("Base Layer.loop");
    return hash;
}

int InGameScreenFog::endAnimationStateHash() {
    static const int hash = Animator::StringToHash("Base Layer.end");
    return hash;
}

// Copied settings still point at the source's objects until they are mapped here. killerCache and
// level are not copied, so a clone starts at NONE and looks the killer up itself.
void InGameScreenFog::RemapReferences(const Platform::Core::CloneMap& map) {
    for (auto& [key, setting] : settings) {
        setting.animator = map.Map(setting.animator.get());
        setting.node = map.Map(setting.node.get());
    }
}

void InGameScreenFog::Awake() {
    for (auto& [key, setting] : settings)
        if (auto* animator = setting.animator.get()) animator->keepAnimatorStateOnDisable = true;
    // AddTo ties the subscription to this component, because the callback uses `this`.
    Platform::Reactive::AddTo(level.Pairwise().Subscribe([this](const Platform::Reactive::Pair<LEVEL>& change) {
        OnChangeLevel({change.Previous, change.Current}).Forget();
    }),
                              this);
}

void InGameScreenFog::Update() {
    auto* environment = GameEnvironment::Instance();
    if (!environment) return;
    // Looked up again on later frames for as long as no killer is found.
    if (!killerCache) killerCache = environment->Killer();
    auto* killer = killerCache.get();
    if (!killer) return;

    if (auto it = settings.find(level.Value()); it != settings.end()) {
        auto* animator = it->second.animator.get();
        // A level change waits until the current level's fog loops.
        if (animator && animator->GetCurrentAnimatorStateInfo(0).fullPathHash != loopAnimationStateHash()) return;
    }

    const float limit = environment->HeightLimit();
    const float ratio = limit != 0.0f ? killer->transform()->position().y / limit : 0.0f;
    LEVEL targetLevel = LEVEL::NONE;
    float best = 0.0f;
    bool found = false;
    // For thresholds 0.3, 0.55 and 0.8, height 6 under a limit of 10 gives 0.6 and picks the
    // second. `found` lets a first threshold of zero count although `best` starts at zero.
    for (const auto& [key, setting] : settings) {
        // The highest threshold at or below the ratio; the lower level among equal thresholds.
        if (setting.thresholdHeightPercentage <= ratio && (!found || setting.thresholdHeightPercentage > best)) {
            found = true;
            best = setting.thresholdHeightPercentage;
            targetLevel = key;
        }
    }
    const auto current = static_cast<int>(level.Value());
    const auto target = static_cast<int>(targetLevel);
    // Single steps keep each reported pair adjacent: NONE to HIGH takes three updates.
    if (current < target) level.SetValue(static_cast<LEVEL>(current + 1));
    else if (current > target) level.SetValue(static_cast<LEVEL>(current - 1));
}

Platform::Async::Task<> InGameScreenFog::OnChangeLevel(std::pair<LEVEL, LEVEL> change) {
    const auto [previous, current] = change;
    auto token = Platform::Async::GetCancellationTokenOnDestroy(this);
    auto node = [this](LEVEL key) -> Platform::Core::GameObject* {
        auto it = settings.find(key);
        return it == settings.end() ? nullptr : it->second.node.get();
    };
    if (current < previous) {
        if (auto it = settings.find(previous); it != settings.end()) {
            if (auto* animator = it->second.animator.get()) animator->SetTrigger(ExitTriggerHash());
            co_await AwaitEndAnimation(previous);
            // The component may have been destroyed during the wait, so this check comes before
            // its settings are read again.
            token.ThrowIfCancellationRequested();
            if (auto* n = node(previous)) n->SetActive(false);
        }
        if (auto* n = node(current)) n->SetActive(true);
        co_return;
    }
    if (auto* n = node(previous)) n->SetActive(false);
    if (auto* n = node(current)) n->SetActive(true);
}

Platform::Async::Task<> InGameScreenFog::AwaitEndAnimation(LEVEL target) {
    auto it = settings.find(target);
    if (it == settings.end()) co_return;
    // A copy of the reference, so the lambda does not depend on the map iterator across the waits.
    Platform::Core::Ref<Animator> animator = it->second.animator;
    auto token = Platform::Async::GetCancellationTokenOnDestroy(this);
    auto inEnd = [animator] {
        auto* a = animator.get();
        return a && a->GetCurrentAnimatorStateInfo(0).fullPathHash == endAnimationStateHash();
    };
    // The first exit from the end state: wait to be in it, then to leave it. A fog without an
    // animator has no end to wait for.
    if (!animator) co_return;
    co_await Platform::Async::WaitUntil(inEnd, Platform::Async::PlayerLoopTiming::Update, token);
    co_await Platform::Async::WaitWhile(inEnd, Platform::Async::PlayerLoopTiming::Update, token);
}

}  // namespace Orvik::Battle
