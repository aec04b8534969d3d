/*
 * Answers which surface type lies at a texture coordinate of a terrain. Awake takes hold of the
 * terrain's data; Get then reads one cell of the painted weights, picks the heaviest layer and
 * looks its name up in the attribute map. Animal is the answer wherever a step finds nothing.
 */
#include "src/battle/world/TerrainPhysicsAttribute.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Terrain.h"
#include "platform/physics/TerrainData.h"

namespace Orvik::Battle {

// The copy constructor takes over the original's terrain pointer, which this exchanges through the
// clone map.
void TerrainPhysicsAttribute::RemapReferences(const Platform::Core::CloneMap& map) { terrain = map.Map(terrain); }

void TerrainPhysicsAttribute::Awake() {
    if (terrain) data = terrain->terrainData;
}

PhysicsAttributeType TerrainPhysicsAttribute::Get(Platform::Math::Vector2 hitTextureCoord) const {
    if (!data || data->alphamapLayers() == 0) return PhysicsAttributeType::Animal;
    const int width = data->alphamapWidth();
    const int height = data->alphamapHeight();
    // A coordinate on the far edge (or a stray one) reads the nearest cell of the map.
    const auto cell = [](float uv, int size) {
        // Converting NaN or infinity to int is undefined, so these read cell 0.
        if (!std::isfinite(uv)) return 0;
        // With 512 cells, a coordinate of 1.0 gives 512 and is clamped to 511.
        return std::clamp(static_cast<int>(std::floor(uv * static_cast<float>(size))), 0, size - 1);
    };
    const auto map = data->GetAlphamaps(cell(hitTextureCoord.x, width), cell(hitTextureCoord.y, height), 1, 1);
    if (map.width < 1 || map.height < 1) return PhysicsAttributeType::Animal;
    int heaviest = 0;
    for (int layer = 1; layer < map.layers; ++layer) {
        // The comparison is strict, so on equal weights the lower layer wins: 0.4, 0.4, 0.2 picks
        // layer 0.
        if (map.At(0, 0, layer) > map.At(0, 0, heaviest)) heaviest = layer;
    }
    const auto& layers = data->terrainLayers();
    if (heaviest >= static_cast<int>(layers.size())) return PhysicsAttributeType::Animal;
    const auto found = attributeMap.find(layers[static_cast<std::size_t>(heaviest)].name);
    return found == attributeMap.end() ? PhysicsAttributeType::Animal : found->second;
}

void TerrainPhysicsAttribute::AddMissingLayers() {
    auto* terrainData = terrain ? terrain->terrainData.get() : nullptr;
    if (!terrainData) return;
    // emplace leaves an existing entry alone, so types already set are kept.
    for (const auto& layer : terrainData->terrainLayers()) attributeMap.emplace(layer.name, PhysicsAttributeType::Animal);
}

}  // namespace Orvik::Battle
