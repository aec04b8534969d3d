#pragma once
#include <vector>

#include "platform/math/Vector3.h"

namespace Platform::Navigation {

// How a mesh for one agent type is baked. Distances in world units, the slope in degrees.
struct NavMeshBuildSettings {
    int agentTypeID = 0;
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentSlope = 45.0f;   // steepest walkable incline
    float agentClimb = 0.4f;    // highest step the agent walks up
    float minRegionArea = 2.0f; // islands smaller than this (square units) are dropped
    bool overrideVoxelSize = false;
    float voxelSize = 1.0f / 6.0f;  // used with overrideVoxelSize; otherwise a third of the radius

    float EffectiveVoxelSize() const { return overrideVoxelSize ? voxelSize : agentRadius / 3.0f; }
};

// World-space triangles that a bake walks on or is blocked by. Triangles wound clockwise seen from
// above (the front-face order of the collision meshes) face up; `area` is the area index every
// walkable triangle of the source gets ("Not Walkable" makes the source a pure obstacle).
struct NavMeshBuildSource {
    std::vector<Platform::Math::Vector3> vertices;
    std::vector<int> indices;  // three per triangle
    int area = 0;
};

}  // namespace Platform::Navigation
