/*
 * Turns a character's HP into a running or stopped death countdown. Each Observe call discards the
 * earlier timer and decides afresh from the current HP and role, so healing above 0 cancels the
 * countdown and another call at 0 HP restarts it in full. When a timer fires, the character is set
 * to Dead through a weak reference.
 */
#include "src/battle/world/InGameDyingCharacterObserver.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/core/Object.h"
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
    // Reached only by a value outside the listed roles. Observe asks for the time before adding
    // its map entry, so the throw leaves no entry behind.
    throw std::out_of_range("InGameDyingCharacterObserver: role " +
                            std::to_string(static_cast<int>(character.CharacterRole)) + " is out of range");
}

}  // namespace

InGameDyingCharacterObserver::~InGameDyingCharacterObserver() { Dispose(); }

void InGameDyingCharacterObserver::Observe(CharacterBehaviour* character) {
    if (!character) return;
    const int id = character->GetInstanceID();
    if (auto it = dyingTimers.find(id); it != dyingTimers.end()) {
        if (it->second) it->second->Dispose();
        dyingTimers.erase(it);
    }
    if (character->ActualHp() > 0) return;
    auto dueTime = DyingTime(*character);
    auto& timer = dyingTimers[id];
    // A role that stays down keeps an entry with a null timer, which is why the other code tests
    // the pointer before disposing it.
    if (!dueTime) return;
    timer = std::make_unique<DyingTimer>(static_cast<float>(*dueTime));
    Platform::Core::Ref<CharacterBehaviour> target(character);
    // A character that goes takes this subscription with it, and is never touched after.
    Platform::Reactive::AddTo(timer->OnDead().Subscribe([target](Platform::Reactive::Unit) {
        if (auto* dying = target.get()) dying->SetState(CharacterStateType::Dead);
    }),
                              character);
}

void InGameDyingCharacterObserver::Dispose() {
    for (auto& [id, timer] : dyingTimers)
        if (timer) timer->Dispose();
    // Clearing makes a repeated call harmless, as when the destructor follows an explicit Dispose.
    dyingTimers.clear();
}

}  // namespace Orvik::Battle
