#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/render/VolumeProfile.h"

namespace Platform::Render {

// A scene volume: a global one applies everywhere; a local one is a box (`center` and `size` about
// the object's position) that applies fully inside and fades out over `blendDistance` around it.
// Higher `priority` blends later, so it wins; `weight` scales its influence.
class Volume : public Platform::Core::Behaviour {
public:
    bool isGlobal = false;
    Platform::Math::Vector3 center{};
    Platform::Math::Vector3 size{1, 1, 1};
    float blendDistance = 0;
    float weight = 1;
    float priority = 0;
    std::shared_ptr<VolumeProfile> sharedProfile;

    // Its influence at `position` before `weight`: 1 inside (or global), fading to 0 at the blend
    // distance.
    float InfluenceAt(const Platform::Math::Vector3& position) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Platform::Render
