#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/physics/TerrainData.h"

namespace Platform::Physics {

// A terrain placed in the scene: its data spans from the object's position along +x and +z.
class Terrain : public Platform::Core::Behaviour {
public:
    Terrain() = default;
    Terrain(const Terrain& other) : Behaviour(other), terrainData(other.terrainData) {}

    std::shared_ptr<TerrainData> terrainData;

    Platform::Math::Vector3 GetPosition() const;
    // The alpha-map cell under a world position, clamped to the map; false without data or layers.
    bool WorldToAlphamapCell(const Platform::Math::Vector3& worldPosition, int& x, int& y) const;
    // The name of the heaviest layer at a world position (the first on a tie); empty without data.
    std::string DominantLayerName(const Platform::Math::Vector3& worldPosition) const;

    // The enabled terrains, in the order they were enabled; the first is the active one.
    static Terrain* activeTerrain();
    static const std::vector<Terrain*>& activeTerrains();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace Platform::Physics
