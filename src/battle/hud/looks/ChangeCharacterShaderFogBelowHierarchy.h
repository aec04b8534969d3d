#pragma once
#include "platform/core/Component.h"

namespace Orvik::Battle {

// Lets every renderer below its object ignore the fog (or not) through its property block.
class ChangeCharacterShaderFogBelowHierarchy : public Platform::Core::Behaviour {
public:
    static constexpr const char* IgnoreFogProperty = "_IgnoreFog";

    // Off by default: it walks the hierarchy every frame while set.
    bool DoUpdate = false;
    bool IgnoreFog = true;

    // Writes "_IgnoreFog" into the block of every renderer below, inactive ones included.
    void ChangeFog();

protected:
    void Update() override;
};

}  // namespace Orvik::Battle
