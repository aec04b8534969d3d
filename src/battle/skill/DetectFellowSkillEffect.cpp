/*
 * Outlines a survivor's fellows and sets IgnoredDistance on their trackables from Privilege until
 * Deprivation. Detect does the search; with observeSurvivorStateChange it runs again at every
 * survivor state change, first withdrawing what the previous run gave to fellows still on their
 * feet. Deprivation takes back the marks, completes the silhouettes and drops the subscription.
 */
#include "src/battle/skill/DetectFellowSkillEffect.h"

#include <limits>

#include "src/battle/body/CharacterBodySilhouette.h"
#include "src/battle/character/SilhouetteDetector.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/CharacterTrackable.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/settings/GameSetting.h"

namespace Orvik::Battle {

DetectFellowSkillEffect::DetectFellowSkillEffect(const DetectFellowSkillEffect& other)
    : AbstractSkillEffect(other),
      time(other.time),
      injured(other.injured),
      infinity(other.infinity),
      observeSurvivorStateChange(other.observeSurvivorStateChange) {}

std::optional<std::vector<CharacterBehaviour*>> DetectFellowSkillEffect::Targets() const {
    if (!targets_) return std::nullopt;
    std::vector<CharacterBehaviour*> live;
    for (const auto& target : *targets_)
        if (auto* character = target.get()) live.push_back(character);
    return live;
}

void DetectFellowSkillEffect::Privilege(CharacterBehaviour* owner, CharacterBehaviour* target) {
    owner_ = owner;
    character_ = target;
    // The references are stored before this test, so Owner and Character answer even where nothing
    // is shown.
    if (!target || target->IsDestroyed() || !target->IsSurvivor() || !target->ControlEnabled()) return;
    Detect();
    if (!observeSurvivorStateChange) return;
    // Leaves a single subscription when Privilege runs again without a Deprivation in between.
    subscriptions.Clear();
    if (auto* environment = GameEnvironment::Instance())
        subscriptions.Add(environment->OnSurvivorStateChanged().Subscribe([this](CharacterBehaviour*) { Detect(); }));
}

void DetectFellowSkillEffect::Detect() {
    if (targets_) {
        for (const auto& previous : *targets_) {
            auto* fellow = previous.get();
            // A fellow who is down or dead keeps the silhouette and the mark of the earlier run.
            if (!fellow || fellow->IsDeadOrDying()) continue;
            CharacterBehaviour* const cleared[] = {fellow};
            SilhouetteDetector::Clear(cleared);
            if (auto* trackable = fellow->CharacterTrackable) trackable->IgnoredDistance = false;
        }
    }
    auto* environment = GameEnvironment::Instance();
    auto* character = character_.get();
    // Replaces the old list with an empty one even when the search cannot run, so Targets then
    // gives an empty vector instead of no value.
    targets_.emplace();
    if (!environment || !character) return;
    for (auto* fellow : environment->FindCharacters(character, InGameCharacterRole::Survivor))
        if (!injured || fellow->IsDeadOrDying()) targets_->emplace_back(fellow);
    const float duration = infinity ? std::numeric_limits<float>::infinity() : time;
    auto* owner = owner_.get();
    for (const auto& fellow : *targets_)
        if (auto* live = fellow.get())
            if (auto silhouette = live->ApplySilhouette(owner, GameSetting::DetectFellowSilhouetteColor(), duration))
                silhouettes.push_back(std::move(silhouette));
    for (const auto& fellow : *targets_)
        if (auto* live = fellow.get())
            if (auto* trackable = live->CharacterTrackable) trackable->IgnoredDistance = true;
}

void DetectFellowSkillEffect::Deprivation(CharacterBehaviour* /*character*/) {
    if (targets_) {
        for (const auto& fellow : *targets_)
            if (auto* live = fellow.get())
                if (auto* trackable = live->CharacterTrackable) trackable->IgnoredDistance = false;
    }
    // An infinite silhouette has no duration to run out, so it is ended here.
    for (const auto& silhouette : silhouettes) silhouette->Complete();
    silhouettes.clear();
    // Back to no value, so the next activation starts with no earlier list to withdraw.
    targets_.reset();
    character_.reset();
    subscriptions.Clear();
}

}  // namespace Orvik::Battle
