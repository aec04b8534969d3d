#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace Orvik::UI {

// The step within a rank grade, shown as one of five prepared objects.
class RankNumber : public Platform::Core::Behaviour {
public:
    // Authored; all five are required.
    Platform::Core::Ref<Platform::Core::GameObject> rank1;
    Platform::Core::Ref<Platform::Core::GameObject> rank2;
    Platform::Core::Ref<Platform::Core::GameObject> rank3;
    Platform::Core::Ref<Platform::Core::GameObject> rank4;
    Platform::Core::Ref<Platform::Core::GameObject> rank5;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Activates the object of `value` (1 to 5) alone; any other value leaves all five inactive.
    void SetRankNumber(int value);
};

}  // namespace Orvik::UI
