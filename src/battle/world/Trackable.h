#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Color32.h"
#include "src/battle/character/InGameCharacterRole.h"
#include "src/battle/world/TrackerType.h"

namespace Platform::Core {
class Transform;
}

namespace Orvik::Battle {

class CharacterBehaviour;

// Something the local player may be guided to on the tracker HUD: the HUD asks each tick whether
// it shows to the observing character, where it is and in which colour.
class Trackable : public Platform::Core::Behaviour {
public:
    Trackable() = default;
    Trackable(const Trackable& other) = default;

    Battle::TrackerType TrackerType() const { return type; }
    // The default colour in 8-bit channels (clamped, rounded half to even).
    virtual Platform::Math::Color32 HudColor() const;
    virtual Platform::Core::Transform* TrackingPoint() const;
    // Enabled, the observer's role among the showable ones, and within the distance limit.
    virtual bool IsShowableTrack(CharacterBehaviour* from) const;
    void SetEnable(bool value) { enabledTrack = value; }

    // A colour channel in 0..1 to 8 bits: clamped, times 255, halves rounded to even.
    static Platform::Math::Color32 ToColor32(const Platform::Math::Color& color);
    static Platform::Math::Color FromColor32(const Platform::Math::Color32& color);

    Battle::TrackerType type = Battle::TrackerType::Killer;
    std::vector<InGameCharacterRole> showableRole;
    float showableDistance = 0.0f;
    // The limit is the observer's current sight range instead of `showableDistance`.
    bool useCharacterEye = false;
    Platform::Math::Color defaultColor;
    bool enabledTrack = true;
    bool IgnoredRole = false;
    bool IgnoredDistance = false;

protected:
    // Registers with the scene's tracker registry when there is one.
    void Start() override;
    void OnDestroy() override;
    // True when `target` exists and the local player controls it.
    static bool IsControlledHere(const CharacterBehaviour* target);
};

}  // namespace Orvik::Battle
