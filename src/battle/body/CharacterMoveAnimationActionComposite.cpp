/*
 * Turns a direction, or a state id given as a string, into a ready animation action. The four
 * direction methods each pass their own id, state names and reverse flag through Make, which also
 * hands over the composite itself. Match has to come before GetAction, because GetAction does not
 * reject an id from elsewhere.
 */
#include "src/battle/body/CharacterMoveAnimationActionComposite.h"

namespace Orvik::Battle {

// The fallback works one way only: an empty aimState is passed on as it is.
std::shared_ptr<CharacterAnimationAction> CharacterMoveAnimationActionComposite::Make(const std::string& id,
                                                                                       const std::string& state,
                                                                                       const std::string& aimState,
                                                                                       bool reverse) const {
    // A direction with only an aimed state plays it with aim IK off as well.
    return CharacterAnimationAction::OfComposite(*this, id, state.empty() ? aimState : state, aimState, reverse);
}

std::shared_ptr<CharacterAnimationAction> CharacterMoveAnimationActionComposite::Forward() const {
    return Make(ForwardStateId(), ForwardState, AimIKForwardState, ForwardStateReverse);
}
std::shared_ptr<CharacterAnimationAction> CharacterMoveAnimationActionComposite::Back() const {
    return Make(BackStateId(), BackState, AimIKBackState, BackStateReverse);
}
std::shared_ptr<CharacterAnimationAction> CharacterMoveAnimationActionComposite::Left() const {
    return Make(LeftStateId(), LeftState, AimIKLeftState, LeftStateReverse);
}
std::shared_ptr<CharacterAnimationAction> CharacterMoveAnimationActionComposite::Right() const {
    return Make(RightStateId(), RightState, AimIKRightState, RightStateReverse);
}

// Compares whole ids, case included: with Id "walk" it accepts "walk_Back" but neither "walk" nor
// "walk_back". Composites tested one after another need different Ids to be told apart.
bool CharacterMoveAnimationActionComposite::Match(const std::string& animationStateId) const {
    return animationStateId == ForwardStateId() || animationStateId == BackStateId() ||
           animationStateId == LeftStateId() || animationStateId == RightStateId();
}

std::shared_ptr<CharacterAnimationAction> CharacterMoveAnimationActionComposite::GetAction(
    const std::string& animationStateId) const {
    if (animationStateId == ForwardStateId()) return Forward();
    if (animationStateId == BackStateId()) return Back();
    if (animationStateId == LeftStateId()) return Left();
    return Right();
}

}  // namespace Orvik::Battle
