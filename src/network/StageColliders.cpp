#include "src/network/StageColliders.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "src/network/BodyTemplateAsset.h"

namespace Orvik::Network {

int StageLayer(const std::string& name) {
    const auto& layers = StageLayerNames();
    auto it = std::find(layers.begin(), layers.end(), name);
    return it == layers.end() ? 0 : static_cast<int>(it - layers.begin());
}

void AddStageCollider(Platform::Core::GameObject&, const StageCollider&) {}

void AddBodyRenderers(Platform::Core::GameObject&, const BodyTemplateAsset&) {}

void AddBodyAnimator(Platform::Core::GameObject&, const BodyTemplateAsset&) {}

}  // namespace Orvik::Network
