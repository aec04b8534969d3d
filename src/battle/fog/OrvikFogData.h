/*
 * Holds the values that OrvikFog copies into shader globals. They are read only when a setting is
 * applied, so a later change to a field shows at the next Apply.
 */
#pragma once
#include <memory>

namespace Platform::Render {
class Texture;
}

namespace Orvik::Battle {

// The height fog's settings, one asset per look (a stage's default, a camera's override).
class OrvikFogData {
public:
    // Off unless authored: a fresh asset, once applied, turns the fog off though its other values
    // are still written.
    bool enableFog = false;
    std::shared_ptr<Platform::Render::Texture> texture;
    float ceilingPlane = 0;
    float floorPlane = 0;
    float nearPlane = 0;
    float farPlane = 0;
    float noiseAmount = 0.025f;
    // Reaches the shader as 1 or 0, like enableFog.
    bool isRelative = false;

    bool EnableFog() const { return enableFog; }
    const std::shared_ptr<Platform::Render::Texture>& Texture() const { return texture; }
    float CeilingPlane() const { return ceilingPlane; }
    float FloorPlane() const { return floorPlane; }
    float NearPlane() const { return nearPlane; }
    float FarPlane() const { return farPlane; }
    float NoiseAmount() const { return noiseAmount; }
    bool IsRelative() const { return isRelative; }
};

}  // namespace Orvik::Battle
