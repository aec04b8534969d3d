#pragma once

namespace Platform::Render {

// The active render pipeline's settings the game changes at run time: how far shadows are drawn
// (world units, never negative). Back to the default when the engine shuts down.
class RenderPipelineSettings {
public:
    static constexpr float DefaultShadowDistance = 50.0f;

    static float shadowDistance();
    // A negative or non-finite distance is taken as 0.
    static void SetShadowDistance(float distance);
};

}  // namespace Platform::Render
