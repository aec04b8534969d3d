/*
 * Works out how strongly a volume applies at a point, and keeps it listed in VolumeManager while
 * enabled so that VolumeStack::Update finds it.
 */
#include "platform/render/Volume.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/VolumeManager.h"

namespace Platform::Render {

float Volume::InfluenceAt(const Platform::Math::Vector3& position) const {
    if (isGlobal) return 1;
    // Only the object's position moves the box; rotation and scale play no part.
    Platform::Math::Vector3 origin = transform() ? transform()->position() : Platform::Math::Vector3{};
    const float cx = origin.x + center.x, cy = origin.y + center.y, cz = origin.z + center.z;
    // Distance beyond the box's face on one axis, or 0 between the faces.
    auto outside = [](float p, float c, float half) { return std::max(0.0f, std::abs(p - c) - half); };
    const float dx = outside(position.x, cx, std::abs(size.x) / 2);
    const float dy = outside(position.y, cy, std::abs(size.y) / 2);
    const float dz = outside(position.z, cz, std::abs(size.z) / 2);
    const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (distance <= 0) return 1;
    // Checked before the division: a blend distance of 0 gives a hard edge.
    if (blendDistance <= 0 || distance >= blendDistance) return 0;
    // With a blendDistance of 4, a point 1 unit outside gets 1 - 1/4 = 0.75.
    return 1 - distance / blendDistance;
}

void Volume::OnEnable() { VolumeManager::Register(*this); }

void Volume::OnDisable() { VolumeManager::Unregister(*this); }

}  // namespace Platform::Render
