/*
 * Tracks which characters stand inside the cylinder and publishes the changes. Each fixed step
 * compares the position of every eligible character with the list of those held, so a character is
 * announced on crossing the border and not while it stays. When the volume is destroyed, the
 * characters still held are sent out.
 */
#include "src/battle/skill/CylinderEffectVolume.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/GameEnvironment.h"

namespace Orvik::Battle {

std::vector<CharacterBehaviour*> CylinderEffectVolume::InVolumeCharacters() const {
    std::vector<CharacterBehaviour*> inside;
    for (const auto& character : inVolumeCharacters)
        if (auto* alive = character.get()) inside.push_back(alive);
    return inside;
}

bool CylinderEffectVolume::Inside(const CharacterBehaviour& character) const {
    const auto centre = transform()->position();
    const auto position = character.transform()->position();
    // With the centre at 10 and a height of 2, positions from 8 to 12 pass.
    if (std::fabs(position.y - centre.y) > height) return false;
    const float dx = position.x - centre.x;
    const float dz = position.z - centre.z;
    // Only the ground distance counts: offsets of 3 and 4 give 5, which is still inside a radius
    // of 5.
    return std::sqrt(dx * dx + dz * dz) <= radius;
}

void CylinderEffectVolume::Step() {
    if (!isReady) {
        // Nobody enters before the effect is connected to both streams.
        if (!onEnter.HasObservers() || !onExit.HasObservers()) return;
        // Readiness is never taken back, so later steps go on even if a stream loses its
        // observers.
        isReady = true;
    }
    // Characters gone since the last step are dropped silently: nobody may touch them any more.
    std::erase_if(inVolumeCharacters, [](const auto& held) { return !held; });
    auto* environment = GameEnvironment::Instance();
    if (!environment) return;
    for (auto* character : environment->Characters()) {
        // Only the characters of the volume's own network instance (all of them off the network).
        if (!character || character->IsDestroyRequested() || !character->AreSameContext(gameObject()) ||
            !targetCharacterFilter.IsTarget(character))
            continue;
        auto found = std::find_if(inVolumeCharacters.begin(), inVolumeCharacters.end(),
                                  [&](const auto& held) { return held.get() == character; });
        const bool held = found != inVolumeCharacters.end();
        if (Inside(*character)) {
            if (held) continue;
            // The list changes before the event goes out, here and on leaving, so an observer that
            // reads InVolumeCharacters sees the new membership.
            inVolumeCharacters.emplace_back(character);
            onEnter.OnNext(character);
        } else if (held) {
            inVolumeCharacters.erase(found);
            onExit.OnNext(character);
        }
    }
}

void CylinderEffectVolume::OnDestroy() {
    // Moved out first, so observers of these exits find the volume empty and the loop walks a list
    // of its own.
    auto leaving = std::move(inVolumeCharacters);
    inVolumeCharacters.clear();
    for (auto& character : leaving)
        if (auto* alive = character.get()) onExit.OnNext(alive);
}

}  // namespace Orvik::Battle
