#pragma once
#include <memory>
#include <string>

namespace Orvik::Network {
class StageObjectMarker;
}
namespace Platform::Core {
class GameObject;
}
namespace Platform::Timeline {
class TimelineAsset;
}

namespace Orvik::Battle {

// Turns a stage's "StageIntroCinematics" marker into its marker component and the cinematics object
// it plays: an object, switched off until played, whose pivot is its own origin (the player puts it
// at the local character), with the mission text, a director playing the stage's timeline when the
// object starts, a camera that the timeline's "Camera" track flies and that the rig shows while
// the object is on, and one animation as long as the timeline, which is what the cinematics wait for.
class StageIntroCinematicsBuilder {
public:
    // Above every battle camera, so the rig shows the flight while it plays.
    static constexpr int CameraPriority = 100;
    static constexpr const char* CameraTrack = "Camera";
    static constexpr const char* MissionTrack = "Mission";

    // A timeline that does not load leaves the marker without its cinematics (the opening then
    // ends at once) and logs the address and why.
    static void Build(Network::StageObjectMarker& marker);
    // The cinematics object over a timeline, under `parent`.
    static Platform::Core::GameObject* Make(Platform::Core::GameObject* parent, const std::string& name,
                                            std::shared_ptr<Platform::Timeline::TimelineAsset> timeline);
};

}  // namespace Orvik::Battle
