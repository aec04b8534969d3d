/*
 * Turns the engine's static collision triangles into flat shapes for a view from above. Collect
 * adds no shapes itself: it compares the world's address and collider count with those of the last
 * refresh and, when either differs, has Refresh rebuild the cache and raise the version.
 * CollectStatic hands out copies of that cache, so it adds nothing until a Collect has run with a
 * live engine.
 */
#include "platform/render/window/PhysicsWorldViewSource.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace Platform::Render {

bool PhysicsWorldViewSource::Collect(std::vector<WorldViewShape>& shapes) {
    auto* engine = Platform::Core::Engine::Current();
    if (!engine || engine->IsShuttingDown()) return false;
    auto& world = Platform::Physics::PhysicsWorld::Of(*engine);
    if (&world != world_ || world.colliderCount() != colliderCount_) {
        world_ = &world;
        colliderCount_ = world.colliderCount();
        Refresh();
    }
    (void)shapes;  // all it shows is static
    return false;
}

void PhysicsWorldViewSource::CollectStatic(std::vector<WorldViewShape>& shapes) {
    shapes.insert(shapes.end(), cached_.begin(), cached_.end());
}

void PhysicsWorldViewSource::Refresh() {
    ++version_;
    cached_.clear();
    vertices_.clear();
    indices_.clear();
    auto& world = Platform::Physics::PhysicsWorld::Of(Platform::Core::Engine::Require());
    world.CollectStaticTriangles(~0, vertices_, indices_);
    std::size_t triangles = std::min(indices_.size() / 3, MaxTriangles);
    for (std::size_t t = 0; t < triangles; ++t) {
        int ia = indices_[t * 3], ib = indices_[t * 3 + 1], ic = indices_[t * 3 + 2];
        int count = static_cast<int>(vertices_.size());
        if (ia < 0 || ib < 0 || ic < 0 || ia >= count || ib >= count || ic >= count) continue;
        const auto& a = vertices_[ia];
        const auto& b = vertices_[ib];
        const auto& c = vertices_[ic];
        // The face's normal (faces wind clockwise seen from their front): mostly up is ground or a
        // roof, mostly down faces away from the view (a floor's underside, drawn twice over the
        // ground otherwise), else a wall.
        Platform::Math::Vector3 u = b - a, v = c - a;
        // Cross product of u and v: a = (0,0,0), b = (0,0,1), c = (1,0,0) gives ny = 1, a face
        // looking up.
        float nx = u.y * v.z - u.z * v.y, ny = u.z * v.x - u.x * v.z, nz = u.x * v.y - u.y * v.x;
        float length = std::sqrt(nx * nx + ny * ny + nz * nz);
        // Twice the triangle's area: slivers without a usable normal must go before the divisions
        // below.
        if (length < 1e-8f) continue;
        // The quotient is the cosine of the tilt from straight up: a 40 degree slope (0.77) is
        // filled, a 50 degree one (0.64) outlined.
        if (ny / length < -0.7f) continue;
        bool flat = ny / length > 0.7f;
        WorldViewShape shape;
        shape.kind = flat ? WorldViewShape::Kind::Fill : WorldViewShape::Kind::Outline;
        shape.a = {a.x, a.z};
        shape.b = {b.x, b.z};
        shape.c = {c.x, c.z};
        shape.color = flat ? palette.floor : palette.wall;
        cached_.push_back(shape);
    }
}

}  // namespace Platform::Render
