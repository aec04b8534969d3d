/*
 * Turns the raw state of an action's controls into its pressed state. Each Update resolves the
 * controls afresh, counts them as down when one of them is pressed, and weighs that against the
 * previous step according to the interaction.
 */
#include "src/battle/hud/input/OrvikButtonControl.h"

#include <utility>

#include "platform/input/ButtonControl.h"
#include "src/battle/hud/input/ButtonControlResolver.h"
#include "src/battle/hud/input/InvalidEnumArgumentException.h"

namespace Orvik::UI::Input {

OrvikButtonControl::OrvikButtonControl(std::shared_ptr<const ButtonControlResolver> resolver, ButtonActionType actionType,
                                       ButtonInteractionType interactionType, bool interactive)
    : interaction_(interactionType), interactive_(interactive), resolver_(std::move(resolver)), actionType_(actionType) {
    Update();
}

void OrvikButtonControl::Update() {
    controls_.clear();
    if (resolver_) resolver_->ResolveInto(actionType_, controls_);
    bool down = false;
    for (const auto* control : controls_)
        if (control->isPressed()) {
            down = true;
            break;
        }
    // For down states 0, 1, 1, 0, OnPress gives 0, 1, 0, 0 and OnRelease 0, 0, 0, 1; Toggle gives
    // 0, 1, 1, 1 and flips back on the next press.
    switch (Interaction()) {
        case ButtonInteractionType::OnPress: isPress_ = down && !isPressPrevUpdate_; break;
        case ButtonInteractionType::OnRelease: isPress_ = !down && isPressPrevUpdate_; break;
        case ButtonInteractionType::Hold: isPress_ = down; break;
        case ButtonInteractionType::Toggle:
            if (down && !isPressPrevUpdate_) isPress_ = !isPress_;
            break;
        default:
            throw InvalidEnumArgumentException("Interaction", static_cast<int>(Interaction()), "ButtonInteractionType");
    }
    // Stored last: written before the switch, it would equal down and no edge would be seen.
    isPressPrevUpdate_ = down;
}

}  // namespace Orvik::UI::Input
