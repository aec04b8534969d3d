#pragma once
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/render/window/IWorldViewSource.h"
#include "platform/render/window/WorldViewPalette.h"

namespace Platform::Render {

// The current engine's static colliders seen from above: upward faces filled, steep ones (walls) as
// outlines, downward ones left out, all of it static. Collected again (at Collect) only when the
// number of colliders changes.
class PhysicsWorldViewSource : public IWorldViewSource {
public:
    // Triangles kept from the collision world (a bound for huge meshes).
    static constexpr std::size_t MaxTriangles = 60'000;

    // Its floor and wall colours; a change shows at the next refresh.
    WorldViewPalette palette;

    bool Collect(std::vector<WorldViewShape>& shapes) override;
    std::uint64_t staticVersion() const override { return version_; }
    void CollectStatic(std::vector<WorldViewShape>& shapes) override;

private:
    void Refresh();

    int colliderCount_ = -1;
    std::uint64_t version_ = 0;
    const void* world_ = nullptr;
    std::vector<WorldViewShape> cached_;
    std::vector<Platform::Math::Vector3> vertices_;
    std::vector<int> indices_;
};

}  // namespace Platform::Render
