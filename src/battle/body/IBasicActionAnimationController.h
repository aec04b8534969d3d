#pragma once

namespace Orvik::Battle {

// What every concrete animation controller plays for a skill and for going down.
class IBasicActionAnimationController {
public:
    virtual ~IBasicActionAnimationController() = default;
    virtual void Skill() = 0;
    virtual void Dying() = 0;
};

}  // namespace Orvik::Battle
