#pragma once
#include "src/battle/world/IProgression.h"

namespace Orvik::Battle {

// A progress that never moves: a bar fed by it reads 0 of 1.
class NeverProgression : public IProgression {
public:
    float Progress() const override { return 0.0f; }
    float MaxProgress() const override { return 1.0f; }
};

}  // namespace Orvik::Battle
