/*
 * Keeps one shadow distance for the process, which getter and setter reach through the same
 * accessor.
 */
#include "platform/render/RenderPipelineSettings.h"

#include <cmath>

#include "platform/core/Engine.h"

namespace Platform::Render {
namespace {

float& ShadowDistance() {
    static float distance = RenderPipelineSettings::DefaultShadowDistance;
    // A static initialiser runs once, so the reset is registered on first use and not again on
    // later calls.
    static const bool listening = [] {
        Platform::Core::Engine::AddGlobalShutdownListener([] { ShadowDistance() = RenderPipelineSettings::DefaultShadowDistance; });
        return true;
    }();
    (void)listening;
    return distance;
}

}  // namespace

float RenderPipelineSettings::shadowDistance() { return ShadowDistance(); }

void RenderPipelineSettings::SetShadowDistance(float distance) {
    // Positive infinity also becomes 0, not an unlimited distance.
    ShadowDistance() = std::isfinite(distance) && distance > 0 ? distance : 0.0f;
}

}  // namespace Platform::Render
