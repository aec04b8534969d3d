#pragma once
#include "src/battle/body/FloaterCharacterAnimationController.h"
#include "src/battle/body/IKillerActionAnimationController.h"

namespace Orvik::Battle {

// The killer's animation: the floating one, plus catching a mob, possessing it and the
// psychological action of a contextual button.
class KillerCharacterAnimationController : public FloaterCharacterAnimationController,
                                           public IKillerActionAnimationController {
public:
    // Set on the template.
    ActionPtr catchAction, possessionAction, psychologyAction;

    KillerCharacterAnimationController() = default;
    KillerCharacterAnimationController(const KillerCharacterAnimationController& other);

    void Catch();
    void Possession();
    // IKillerActionAnimationController
    void Psychology() override;

protected:
    void Awake() override;
};

}  // namespace Orvik::Battle
