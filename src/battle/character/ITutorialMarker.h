#pragma once

namespace Orvik::Battle {

// What a character finds on a trigger tagged "TutorialMarker" (or on one of its parents); the
// tutorial implements it, so the battle never links the tutorial.
class ITutorialMarker {
public:
    virtual ~ITutorialMarker() = default;
    // The local player's character touched the marker.
    virtual void Touch() = 0;
};

}  // namespace Orvik::Battle
