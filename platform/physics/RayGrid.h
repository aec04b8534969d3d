#pragma once
// Internal to platform/physics.
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "platform/math/Vector3.h"

namespace Platform::Physics {

struct ColliderEntry;

// Still colliders binned in a grid over x and z, so the nearest-hit ray walks the cells it
// crosses in order and stops at the first cell that holds its hit, where a tree walk would visit
// everything along the whole ray. Colliders spanning many cells, and moving ones, are in `always`.
class RayGrid {
public:
    void Build(const std::vector<std::unique_ptr<ColliderEntry>>& slots);
    const std::vector<ColliderEntry*>& always() const { return always_; }

    // Calls visit(entries of a cell, distance at which the ray leaves the cell) for the cells the
    // ray crosses up to `maxDistance`, nearest first, until visit answers false.
    template <class Visit>
    void Walk(const Platform::Math::Vector3& o, const Platform::Math::Vector3& d, float maxDistance,
              Visit&& visit) const {
        if (nx_ == 0 || nz_ == 0) return;
        constexpr float kInf = std::numeric_limits<float>::infinity();
        float t0 = 0, t1 = maxDistance;
        float maxX = minX_ + cell_ * static_cast<float>(nx_), maxZ = minZ_ + cell_ * static_cast<float>(nz_);
        auto clip = [&](float origin, float dir, float lo, float hi) {
            if (std::fabs(dir) < 1e-12f) return origin >= lo && origin <= hi;
            float a = (lo - origin) / dir, b = (hi - origin) / dir;
            if (a > b) std::swap(a, b);
            t0 = std::max(t0, a);
            t1 = std::min(t1, b);
            return t0 <= t1;
        };
        if (!clip(o.x, d.x, minX_, maxX) || !clip(o.z, d.z, minZ_, maxZ)) return;
        float px = o.x + d.x * t0, pz = o.z + d.z * t0;
        int i = std::clamp(static_cast<int>(std::floor((px - minX_) / cell_)), 0, nx_ - 1);
        int j = std::clamp(static_cast<int>(std::floor((pz - minZ_) / cell_)), 0, nz_ - 1);
        int si = d.x > 0 ? 1 : -1, sj = d.z > 0 ? 1 : -1;
        float dx = std::fabs(d.x) > 1e-12f ? cell_ / std::fabs(d.x) : kInf;
        float dz = std::fabs(d.z) > 1e-12f ? cell_ / std::fabs(d.z) : kInf;
        float tx = std::fabs(d.x) > 1e-12f ? (minX_ + cell_ * static_cast<float>(d.x > 0 ? i + 1 : i) - o.x) / d.x : kInf;
        float tz = std::fabs(d.z) > 1e-12f ? (minZ_ + cell_ * static_cast<float>(d.z > 0 ? j + 1 : j) - o.z) / d.z : kInf;
        for (;;) {
            float exit = std::min({tx, tz, t1});
            if (!visit(cells_[static_cast<size_t>(i * nz_ + j)], exit) || exit >= t1) return;
            if (tx < tz) {
                i += si;
                tx += dx;
                if (i < 0 || i >= nx_) return;
            } else {
                j += sj;
                tz += dz;
                if (j < 0 || j >= nz_) return;
            }
        }
    }

private:
    float minX_ = 0, minZ_ = 0, cell_ = 4;
    int nx_ = 0, nz_ = 0;
    std::vector<std::vector<ColliderEntry*>> cells_;  // the first nx_ * nz_ are this grid's
    std::vector<ColliderEntry*> always_;
};

}  // namespace Platform::Physics
