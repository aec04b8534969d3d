#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "src/battle/character/IPhysicsAttribute.h"

namespace Platform::Physics {
class Terrain;
class TerrainData;
}  // namespace Platform::Physics

namespace Orvik::Battle {

// The ground's material where a terrain is hit: the heaviest painted layer at that point, by its
// layer name.
class TerrainPhysicsAttribute : public Platform::Core::Behaviour, public IPhysicsAttribute {
public:
    TerrainPhysicsAttribute() = default;
    TerrainPhysicsAttribute(const TerrainPhysicsAttribute& other)
        : Behaviour(other), terrain(other.terrain), attributeMap(other.attributeMap) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Platform::Physics::Terrain* terrain = nullptr;
    std::map<std::string, PhysicsAttributeType> attributeMap;

    PhysicsAttributeType Get(Platform::Math::Vector2 hitTextureCoord) const override;
    // The settings' check: every layer of the terrain gets an entry, `Animal` for a new one.
    void AddMissingLayers();

protected:
    void Awake() override;

private:
    std::shared_ptr<const Platform::Physics::TerrainData> data;
};

}  // namespace Orvik::Battle
