/*
 * Turns the authored states of a floating movement into animation actions and finds them again by
 * id. Each direction method passes its id, state name and reverse flag through Make, so the six
 * differ only in those three values. Ids are built from Id and a fixed direction word, not from
 * the state name, so changing a state leaves its id as it was.
 */
#include "src/battle/body/CharacterFloatingMoveAnimationActionComposite.h"

namespace Orvik::Battle {

std::shared_ptr<CharacterAnimationAction> CharacterFloatingMoveAnimationActionComposite::Make(const std::string& id,
                                                                                               const std::string& state,
                                                                                               bool reverse) const {
    // With IKPrefix "Aim_" and state "FloatL" the aimed state is "Aim_FloatL"; without a prefix an
    // empty name is passed, not the plain state.
    return CharacterAnimationAction::OfComposite(*this, id, state, IKPrefix.empty() ? std::string() : IKPrefix + state, reverse);
}

std::shared_ptr<CharacterAnimationAction> CharacterFloatingMoveAnimationActionComposite::Forward() const {
    return Make(ForwardStateId(), ForwardState, ForwardStateReverse);
}
std::shared_ptr<CharacterAnimationAction> CharacterFloatingMoveAnimationActionComposite::Back() const {
    return Make(BackStateId(), BackState, BackStateReverse);
}
std::shared_ptr<CharacterAnimationAction> CharacterFloatingMoveAnimationActionComposite::Left() const {
    return Make(LeftStateId(), LeftState, LeftStateReverse);
}
std::shared_ptr<CharacterAnimationAction> CharacterFloatingMoveAnimationActionComposite::Right() const {
    return Make(RightStateId(), RightState, RightStateReverse);
}
std::shared_ptr<CharacterAnimationAction> CharacterFloatingMoveAnimationActionComposite::Rise() const {
    return Make(RiseStateId(), RiseState, RiseStateReverse);
}
std::shared_ptr<CharacterAnimationAction> CharacterFloatingMoveAnimationActionComposite::Down() const {
    return Make(DownStateId(), DownState, DownStateReverse);
}

bool CharacterFloatingMoveAnimationActionComposite::Match(const std::string& animationStateId) const {
    // Whole ids are compared: with Id "fly", "fly_Back" matches and "fly" alone does not.
    return animationStateId == ForwardStateId() || animationStateId == BackStateId() ||
           animationStateId == LeftStateId() || animationStateId == RightStateId() ||
           animationStateId == RiseStateId() || animationStateId == DownStateId();
}

std::shared_ptr<CharacterAnimationAction> CharacterFloatingMoveAnimationActionComposite::GetAction(
    const std::string& animationStateId) const {
    if (animationStateId == ForwardStateId()) return Forward();
    if (animationStateId == BackStateId()) return Back();
    if (animationStateId == LeftStateId()) return Left();
    if (animationStateId == RightStateId()) return Right();
    if (animationStateId == RiseStateId()) return Rise();
    // Reached for an unknown id as well, so a caller that can't be sure of its id asks Match
    // first.
    return Down();
}

}  // namespace Orvik::Battle
