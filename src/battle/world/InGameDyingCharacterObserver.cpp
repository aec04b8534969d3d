#include "src/battle/world/InGameDyingCharacterObserver.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/core/Object.h"
#include "platform/reactive/FrameObservables.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/settings/GameSetting.h"

namespace Orvik::Battle {

namespace {

// Seconds until a character at 0 HP dies, or none for a role that stays down.
std::optional<double> DyingTime(const CharacterBehaviour& character) {
    switch (character.CharacterRole) {
    case InGameCharacterRole::Killer:
    case InGameCharacterRole::MimicSurvivor: return std::nullopt;
    case InGameCharacterRole::Survivor:
        if (!GameSetting::EnableSurvivorDeadState()) return std::nullopt;
        return GameSetting::SurvivorDyingTimeInSeconds();
    case InGameCharacterRole::Mob:
    case InGameCharacterRole::ImmortalKiller: return GameSetting::MobDyingTimeInSeconds();
    }
    throw std::out_of_range("InGameDyingCharacterObserver: role " +
                            std::to_string(static_cast<int>(character.CharacterRole)) + " is out of range");
}

}  // namespace

InGameDyingCharacterObserver::~InGameDyingCharacterObserver() { Dispose(); }

void InGameDyingCharacterObserver::Observe(CharacterBehaviour* character) {
    if (!character) return;
    const int id = character->GetInstanceID();
    if (auto it = dyingTimers_.find(id); it != dyingTimers_.end()) {
        if (it->second) it->second->Dispose();
        dyingTimers_.erase(it);
    }
    if (character->ActualHp() > 0) return;
    auto dueTime = DyingTime(*character);
    auto& timer = dyingTimers_[id];
    if (!dueTime) return;
    Platform::Core::Ref<CharacterBehaviour> target(character);
    timer = Platform::Reactive::Timer(*dueTime).Subscribe([target](long) {
        if (auto* dying = target.get()) dying->SetState(CharacterStateType::Dead);
    });
    // A character that goes takes its timer with it.
    Platform::Reactive::AddTo(timer, character);
}

void InGameDyingCharacterObserver::Dispose() {
    for (auto& [id, timer] : dyingTimers_)
        if (timer) timer->Dispose();
    dyingTimers_.clear();
}

}  // namespace Orvik::Battle
