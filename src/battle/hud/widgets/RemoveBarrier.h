#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/SimpleAnimation.h"

namespace Orvik::Battle {

// One barrier icon per lock device; each unlock switches the next icon ("Change"), only forward.
class RemoveBarrier : public Platform::Core::Behaviour {
public:
    // Authored: the first icon; the others are copies of it under the same parent.
    Platform::Core::Ref<Platform::UI::SimpleAnimation> barrier;
    // Empty until initialised.
    std::vector<Platform::Core::Ref<Platform::UI::SimpleAnimation>> animations;
    int index = 0;  // icons switched so far

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Only the first call counts; makes max(1, towersSum) icons and activates the object.
    void Initialize(int towersSum);
    // Switches the next icon when `remained` locked devices leave one more switched icon.
    void Unlock(int remained);
    void AllUnlock();
};

}  // namespace Orvik::Battle
