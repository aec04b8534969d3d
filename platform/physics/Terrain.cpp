/*
 * Maps world positions to alpha-map cells and layer names, and keeps a list of enabled terrains
 * for each engine. DominantLayerName finds its cell through WorldToAlphamapCell and compares the
 * weights there. The enable and disable callbacks maintain the list that activeTerrain and
 * activeTerrains read.
 */
#include "platform/physics/Terrain.h"

#include <algorithm>
#include <cmath>

#include "platform/core/EngineLocal.h"
#include "platform/core/Transform.h"

namespace Platform::Physics {

namespace {
std::vector<Terrain*>& Registry() {
    static Platform::Core::EngineLocal<std::vector<Terrain*>> terrainsPerEngine;
    auto& terrains = terrainsPerEngine.Get();
    return terrains;
}
}  // namespace

Platform::Math::Vector3 Terrain::GetPosition() const { return transform()->position(); }

// Only the position is subtracted, so the object's rotation and scale have no effect on the cell.
bool Terrain::WorldToAlphamapCell(const Platform::Math::Vector3& worldPosition, int& x, int& y) const {
    if (!terrainData || terrainData->alphamapLayers() == 0) return false;
    const auto local = worldPosition - GetPosition();
    const int resolution = terrainData->alphamapResolution();
    // With extent 1000 and resolution 16, offset 250 gives cell 4, and offset 1000 gives 16,
    // clamped to 15. The first test keeps NaN away from the integer cast.
    auto cell = [resolution](float offset, float extent) {
        if (!std::isfinite(offset) || !(extent > 0)) return 0;
        const float scaled = std::clamp(offset / extent, 0.0f, 1.0f) * static_cast<float>(resolution);
        return std::clamp(static_cast<int>(scaled), 0, resolution - 1);
    };
    x = cell(local.x, terrainData->size.x);
    y = cell(local.z, terrainData->size.z);
    return true;
}

std::string Terrain::DominantLayerName(const Platform::Math::Vector3& worldPosition) const {
    int x = 0;
    int y = 0;
    if (!WorldToAlphamapCell(worldPosition, x, y)) return {};
    // The lookup succeeded, so the cell is in the map and has at least one layer: index 0 is
    // valid.
    const auto map = terrainData->GetAlphamaps(x, y, 1, 1);
    int best = 0;
    for (int l = 1; l < map.layers; ++l)
        if (map.At(0, 0, l) > map.At(0, 0, best)) best = l;
    return terrainData->terrainLayers()[static_cast<std::size_t>(best)].name;
}

Terrain* Terrain::activeTerrain() { return Registry().empty() ? nullptr : Registry().front(); }
const std::vector<Terrain*>& Terrain::activeTerrains() { return Registry(); }

void Terrain::OnEnable() {
    auto& terrains = Registry();
    // A repeated enable neither lists the terrain twice nor changes its place.
    if (std::find(terrains.begin(), terrains.end(), this) == terrains.end()) terrains.push_back(this);
}

void Terrain::OnDisable() { std::erase(Registry(), this); }
// Does nothing if OnDisable has already removed the pointer.
void Terrain::OnDestroy() { std::erase(Registry(), this); }

}  // namespace Platform::Physics
