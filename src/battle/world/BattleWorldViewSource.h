#pragma once
#include <vector>

#include "platform/render/window/IWorldViewSource.h"

namespace Orvik::Battle {

// What the top-down view shows of a battle: every character as a disc coloured by its role, and
// the stage's markers. A built stage (a StageRoot in a loaded scene) is what makes the view draw.
class BattleWorldViewSource : public Platform::Render::IWorldViewSource {
public:
    static constexpr float DefaultCharacterRadius = 0.4f;

    bool Collect(std::vector<Platform::Render::WorldViewShape>& shapes) override;
};

}  // namespace Orvik::Battle
