/*
 * Chooses the tracker components a character gets from its role and puts them on one new child
 * object. Create makes the child first, then the switch adds and attaches the components. Each
 * handled role leaves the character's CharacterTrackable field pointing at one of them.
 */
#include "src/battle/world/CharacterTrackableFactory.h"

#include <stdexcept>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/CharacterTrackable.h"
#include "src/battle/world/MobTrackable.h"
#include "src/battle/world/OnDetectedSensingCharacterTrackable.h"
#include "src/battle/world/OnDyingSurvivorTrackable.h"
#include "src/battle/world/TreasureTrackable.h"

namespace Orvik::Battle {
namespace {

using Role = InGameCharacterRole;
constexpr Platform::Math::Color32 kTrackableSurvivorColor{139, 165, 167, 255};
constexpr Platform::Math::Color32 kTrackableKillerColor{255, 141, 141, 255};
constexpr Platform::Math::Color32 kTrackableImmortalSensingColor{170, 169, 141, 255};

}  // namespace

void CharacterTrackableFactory::AttachKillerTracker(CharacterTrackable& trackable, CharacterBehaviour* character) {
    trackable.Attach(character, TrackerType::Killer, {Role::Survivor}, kTrackableKillerColor, false, 0.0f, false);
}

void CharacterTrackableFactory::Create(CharacterBehaviour* character) const {
    // A null character is ignored silently, before any object is made.
    if (!character) return;
    auto* object = Platform::Core::GameObject::Create(TrackableObjectName, character->transform());
    object->transform()->SetLocalPosition(Platform::Math::Vector3::zero());

    // Shared by Mob, ImmortalKiller and Killer. It captures the locals by reference, so it must
    // not outlive this call.
    auto killerTracker = [&] {
        auto* trackable = object->AddComponent<CharacterTrackable>();
        AttachKillerTracker(*trackable, character);
        character->CharacterTrackable = trackable;
    };

    switch (character->CharacterRole) {
    case Role::Survivor:
    // A mimic gets the same four trackers as a real survivor, with the same types, colours and
    // role lists.
    case Role::MimicSurvivor: {
        auto* own = object->AddComponent<CharacterTrackable>();
        // Attached with enabledTrack off, a showable distance of 50 and the eye flag on.
        own->Attach(character, TrackerType::Survivor, {Role::Survivor}, kTrackableSurvivorColor, false, 50.0f, true);
        character->CharacterTrackable = own;
        object->AddComponent<OnDetectedSensingCharacterTrackable>()->Attach(
            character, TrackerType::DetectSensing, {Role::Killer, Role::Mob, Role::MimicSurvivor, Role::ImmortalKiller},
            Trackable::FromColor32(kTrackableKillerColor));
        object->AddComponent<TreasureTrackable>()->Attach(character);
        object->AddComponent<OnDyingSurvivorTrackable>()->Attach(character, {Role::Survivor});
        return;
    }
    case Role::Mob:
        // Two trackers of the same type divide the roles between them: the first, with true, lists
        // four, the second, with false, lists Survivor alone. Keep a role out of both lists at
        // once.
        object->AddComponent<MobTrackable>()->Attach(
            character, TrackerType::Mob, {Role::Killer, Role::MimicSurvivor, Role::ImmortalKiller, Role::Mob}, true);
        object->AddComponent<MobTrackable>()->Attach(character, TrackerType::Mob, {Role::Survivor}, false);
        killerTracker();
        return;
    case Role::ImmortalKiller:
        object->AddComponent<OnDetectedSensingCharacterTrackable>()->Attach(
            character, TrackerType::DetectSensing, {Role::Survivor, Role::Killer},
            Trackable::FromColor32(kTrackableImmortalSensingColor));
        // This tracker, with distance 30, is not stored on the character. The field gets the one
        // from killerTracker below, with distance 0, so code going through the field does not
        // reach this one.
        object->AddComponent<CharacterTrackable>()->Attach(character, TrackerType::ImmortalKiller, {Role::Survivor},
                                                           kTrackableKillerColor, false, 30.0f, true);
        killerTracker();
        return;
    case Role::Killer:
        killerTracker();
        return;
    }
    // Reached only when no case matched, since each case returns. The character's
    // CharacterTrackable field is untouched at this point.
    throw std::out_of_range("CharacterTrackableFactory: role " + std::to_string(static_cast<int>(character->CharacterRole)) +
                            " is out of range");
}

}  // namespace Orvik::Battle
