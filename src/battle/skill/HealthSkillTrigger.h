#pragma once
#include <cstdint>

#include "src/battle/skill/AbstractSkillTrigger.h"

namespace Orvik::Battle {

// Fires at attach and at every change of the owner's hit points while the health test holds (not
// only when it turns true).
class HealthSkillTrigger : public AbstractSkillTrigger {
public:
    enum class Operator : std::int32_t { Less = 0, LessEqual = 1, GreaterEqual = 2, Greater = 3 };

    bool isPercentage = false;
    float value = 0.0f;
    Operator option = Operator::Less;

    void Attach(CharacterBehaviour* owner) override;
    // The owner's hit points now (or their ratio) against value; throws std::invalid_argument for
    // an operator outside the enumeration.
    bool Satisfied() const;

    CharacterBehaviour* Owner = nullptr;

private:
    void Check();
};

}  // namespace Orvik::Battle
