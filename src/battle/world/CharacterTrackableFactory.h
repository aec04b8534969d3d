#pragma once

namespace Orvik::Battle {

class CharacterBehaviour;
class CharacterTrackable;

// Builds a character's HUD trackers, by its role, on a child object named "trackable" at the
// character's origin; the survivor's and the killer-type tracker become the character's
// `CharacterTrackable`.
class CharacterTrackableFactory {
public:
    static constexpr const char* TrackableObjectName = "trackable";

    // std::out_of_range for a role outside the five (the empty object stays).
    void Create(CharacterBehaviour* character) const;
    // The killer's tracker, shown to survivors only, off, at distance 0 and without the eye test.
    static void AttachKillerTracker(CharacterTrackable& trackable, CharacterBehaviour* character);
};

}  // namespace Orvik::Battle
