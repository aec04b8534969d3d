#pragma once
#include "platform/core/Component.h"

namespace Orvik::Battle {

// Shortens the render pipeline's shadow distance as its object (the view) looks down; the two
// lengths come from the volume stack after each base game camera renders.
class ShadowAdjuster : public Platform::Core::Behaviour {
public:
    float maxShadowDist = 50;
    float minShadowDist = 20;

    // 0 looking level or up .. 1 looking straight down.
    float CameraFactor() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    int listener_ = 0;
};

}  // namespace Orvik::Battle
