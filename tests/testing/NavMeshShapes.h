#pragma once
#include <utility>

#include "platform/math/Vector3.h"
#include "platform/navigation/NavMeshBuildSettings.h"

// Triangle input for navigation bakes, for the navigation tests and benchmarks alike.
namespace Orvik::Testing::NavMeshShapes {

using Platform::Math::Vector3;
using Platform::Navigation::NavMeshBuildSource;

// A quad o, o+u, o+u+v, o+v facing along `outward`.
inline void AddQuad(NavMeshBuildSource& source, Vector3 o, Vector3 u, Vector3 v, Vector3 outward) {
    if (Vector3::Dot(Vector3::Cross(u, v), outward) < 0) std::swap(u, v);
    const int base = static_cast<int>(source.vertices.size());
    source.vertices.insert(source.vertices.end(), {o, o + u, o + u + v, o + v});
    source.indices.insert(source.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// An axis-aligned box from `min` to `max` with outward faces (clockwise seen from outside).
inline void AddBox(NavMeshBuildSource& source, Vector3 min, Vector3 max) {
    const Vector3 dx(max.x - min.x, 0, 0), dy(0, max.y - min.y, 0), dz(0, 0, max.z - min.z);
    AddQuad(source, {min.x, max.y, min.z}, dx, dz, Vector3::up());
    AddQuad(source, min, dx, dz, Vector3::down());
    AddQuad(source, min, dy, dz, Vector3::left());
    AddQuad(source, {max.x, min.y, min.z}, dy, dz, Vector3::right());
    AddQuad(source, min, dx, dy, Vector3::back());
    AddQuad(source, {min.x, min.y, max.z}, dx, dy, Vector3::forward());
}

}  // namespace Orvik::Testing::NavMeshShapes
