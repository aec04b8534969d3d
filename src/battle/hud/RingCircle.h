#pragma once
#include <cstdint>
#include <map>

#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "src/battle/world/TrackerType.h"
#include "src/behaviour/UniqueBehaviour.h"
#include "src/data/OptionSettingModel.h"

namespace Platform::Core {
class Transform;
}

namespace Orvik::Battle {

class CharacterBehaviour;
class Trackable;
class TrackerHUD;

// The scene's tracker registry: one HUD marker per registered trackable whose type has a template
// and passes the player's tracking level, ticked every frame once there is an observing character.
// It also holds whether the exit is valid for that character.
class RingCircle : public UniqueBehaviour<RingCircle> {
public:
    RingCircle() = default;
    RingCircle(const RingCircle& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Set in the scene: the marker template of each tracker type; a type without one gets no markers.
    std::map<TrackerType, Platform::Core::Ref<TrackerHUD>> TrackerHUDs;
    // Markers are made under it.
    Platform::Core::Ref<Platform::Core::Transform> placeholder;

    // Whether the level lets a type have markers.
    static bool IsTrackedAt(Orvik::TrackableLevel level, TrackerType type);

    void Register(Trackable* target);
    // Nothing for a trackable without a marker.
    void Unregister(Trackable* target);
    // Whether the trackable has a marker.
    bool IsRegistered(const Trackable* target) const;
    std::size_t RegisteredCount() const { return huds.size(); }
    // The trackable's marker, or null.
    TrackerHUD* Marker(const Trackable* target) const;

    CharacterBehaviour* OriginCharacter() const;
    void SetOriginCharacterTransform(CharacterBehaviour* character);

    void SetValidExit(bool value) { isValidExit.SetValue(value); }
    // The current value first, then each change.
    Platform::Reactive::Observable<bool> OnChangeIsValidExit() const { return isValidExit; }

    // Shows or hides every marker at once.
    void SetActivePlaceHolder(bool active);

    Orvik::TrackableLevel TrackableLevel() const { return trackableLevel; }

protected:
    // The stored tracking level is read here, before any trackable can register.
    void Awake() override;
    void Update() override;

private:
    // By the trackable's instance id.
    std::map<std::int32_t, Platform::Core::Ref<TrackerHUD>> huds;
    Platform::Reactive::ReactiveProperty<bool> isValidExit{false};
    Platform::Core::Ref<CharacterBehaviour> originCharacter;
    Orvik::TrackableLevel trackableLevel = Orvik::TrackableLevel::Hi;
};

}  // namespace Orvik::Battle
