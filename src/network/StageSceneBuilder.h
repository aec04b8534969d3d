#pragma once
#include "src/network/StageAsset.h"

namespace Platform::Core {
class GameObject;
class Transform;
}  // namespace Platform::Core

namespace Orvik::Network {

// Builds a stage asset into the scene being built (or under `parent`): one root object named
// after the asset with a StageRoot, and below it every object with its tag, layer, transform,
// collider, surface attribute and marker. Placed network objects become placeholders listed by a
// PlacedNetworkObjectTool on the root. Once everything exists, the builder of each marker's kind
// runs, in asset order.
class StageSceneBuilder {
public:
    static Platform::Core::GameObject* Build(const StageAsset& asset, Platform::Core::Transform* parent = nullptr);
};

}  // namespace Orvik::Network
