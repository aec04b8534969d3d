#pragma once

namespace Platform::Core {
class Transform;
}

namespace Orvik::Battle {

class InGamePresenter;

// The battle scene's HUD as the scene holds it, built by code: the presenter with its scene
// references, the input view, the survivors and missions views, the ticker, the
// option view, the small widgets, the overlays, the tracker registry and the main camera driven by
// the camera rig's brain.
class InGameHudBuilder {
public:
    // Seconds into the manifestation message at which the world may change, and its length.
    static constexpr float ChangeDarkTiming = 2.0f;
    static constexpr double KengenMessageSeconds = 4.0;

    // Builds the scene objects under `root` and the screen under `canvas`; returns the presenter.
    // The input system, the cinematics player and the sphere controller are the battle scene's
    // services, which its installer makes (InGameSceneBuilder).
    static InGamePresenter* BuildViews(Platform::Core::Transform* root, Platform::Core::Transform* canvas);
    // BuildViews and those three services made directly, for a HUD without the scene's installer.
    static InGamePresenter* Build(Platform::Core::Transform* root, Platform::Core::Transform* canvas);
};

}  // namespace Orvik::Battle
