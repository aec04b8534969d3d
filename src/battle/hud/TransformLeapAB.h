#pragma once
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace Orvik::Battle {

// Places its object between two others each frame, by `ABWeight` from A (0) to B (1).
class TransformLeapAB : public Platform::Core::Behaviour {
public:
    TransformLeapAB() = default;
    TransformLeapAB(const TransformLeapAB& other) = default;

    Platform::Core::Ref<Platform::Core::Transform> TransformA;
    Platform::Core::Ref<Platform::Core::Transform> TransformB;
    float ABWeight = 0;
    bool UseLocal = false;
    bool DoPosition = false;
    bool DoRotate = false;
    bool DoScale = false;

    void RemapReferences(const Platform::Core::CloneMap& map) override {
        TransformA = map.Map(TransformA.get());
        TransformB = map.Map(TransformB.get());
    }

protected:
    void Update() override;
};

}  // namespace Orvik::Battle
