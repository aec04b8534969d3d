#pragma once

namespace Platform::Core {
class Transform;
}

namespace Orvik::Battle {

class InGamePresenter;

// The battle scene's HUD as the scene holds it, built by code: the presenter with its scene
// references, the input view and input system, the survivors and missions views, the ticker, the
// option view, the small widgets, the overlays, the tracker registry, the cinematics player, the
// sphere controller and the main camera driven by the camera rig's brain.
class InGameHudBuilder {
public:
    // Seconds into the manifestation message at which the world may change, and its length.
    static constexpr float ChangeDarkTiming = 2.0f;
    static constexpr double KengenMessageSeconds = 4.0;

    // Builds the scene objects under `root` and the screen under `canvas`; returns the presenter.
    static InGamePresenter* Build(Platform::Core::Transform* root, Platform::Core::Transform* canvas);
};

}  // namespace Orvik::Battle
