/*
 * Fills animation controllers with fixed data: which animator state an action plays, its priority,
 * blend time and flags, and the speed bases and ranges for walking, running and floating. The
 * public Author overloads write straight into the controller's fields through a few local helpers,
 * and Make allocates a new action for each field, so no two controllers share one. The floater's
 * data goes through one helper, which the killer reuses before adding its own actions. No state
 * name is checked here, so each has to match the animator controller exactly.
 */
#include "src/battle/assembly/CharacterAnimationControllerTemplates.h"

#include <memory>
#include <string>

#include "src/battle/body/CharacterAnimationAction.h"
#include "src/battle/body/CharacterFloatingMoveAnimationActionComposite.h"
#include "src/battle/body/CharacterMoveAnimationActionComposite.h"
#include "src/battle/body/FloaterCharacterAnimationController.h"
#include "src/battle/body/ImmortalKillerCharacterAnimationController.h"
#include "src/battle/body/KillerCharacterAnimationController.h"
#include "src/battle/body/RunnerAnimationController.h"

namespace Orvik::Battle {

namespace {

// As for the survivor: moving and standing lowest, then jumps, attacks and work, the going down,
// the result pose on top.
constexpr int MovePriority = 0;
constexpr int JumpPriority = 5;
constexpr int AttackPriority = 10;
// Damage, skill, catch, possession and psychology all sit at this one level, so priority alone
// does not rank them against each other.
constexpr int WorkPriority = 20;
constexpr int DownPriority = 30;
constexpr int ResultPriority = 40;

// Call sites fill this by position, so the field order is part of every call: {"Run",
// MovePriority, 0.2f, true} sets scaleByVelocity and leaves the last two flags false. A new field
// belongs at the end, with a default.
struct ActionSpec {
    const char* id;
    int priority;
    float blendTime;
    bool scaleByVelocity = false;
    bool exclusive = false;
    bool hideWeapon = false;
};

// The id doubles as the animator state name, so renaming an action here also changes the state it
// plays.
std::shared_ptr<CharacterAnimationAction> Make(const ActionSpec& spec) {
    auto action = std::make_shared<CharacterAnimationAction>();
    action->Id = spec.id;
    action->State = spec.id;
    action->Priority = spec.priority;
    action->BlendTime = spec.blendTime;
    action->ScaleByVelocity = spec.scaleByVelocity;
    action->IsExclusiveAction = spec.exclusive;
    action->HideWeapon = spec.hideWeapon;
    return action;
}

// A walk of forward and back states (`prefix` + "F" / "B"); left and right play them too.
void AuthorWalk(CharacterMoveAnimationActionComposite& composite, const std::string& id, const std::string& prefix) {
    composite.Id = id;
    // A prefix of "QuietWalk" yields "QuietWalkF" and "QuietWalkB"; both states have to exist
    // under those names.
    composite.ForwardState = prefix + "F";
    composite.BackState = prefix + "B";
    composite.LeftState = prefix + "F";
    composite.RightState = prefix + "F";
    composite.Priority = MovePriority;
    composite.ScaleByVelocity = true;
    composite.Scale = 1.0f;
    composite.BlendTime = 0.2f;
}

// A composite that plays one state whatever the direction.
void AuthorForwardOnly(CharacterMoveAnimationActionComposite& composite, const std::string& id, const std::string& state) {
    composite.Id = id;
    composite.ForwardState = state;
    composite.BackState = state;
    composite.LeftState = state;
    composite.RightState = state;
    composite.Priority = MovePriority;
    composite.ScaleByVelocity = true;
    composite.Scale = 1.0f;
    composite.BlendTime = 0.2f;
}

void AuthorFloat(CharacterFloatingMoveAnimationActionComposite& composite) {
    composite.Id = "Float";
    composite.ForwardState = "FloatF";
    composite.BackState = "FloatB";
    composite.LeftState = "FloatL";
    composite.RightState = "FloatR";
    composite.RiseState = "Rise";
    composite.DownState = "Down";
    // 1 m/s up or down before the body reads as rising or sinking rather than drifting.
    composite.RiseThreshold = 1.0f;
    composite.RiseScale = 1.0f;
    composite.DownThreshold = 1.0f;
    composite.DownScale = 1.0f;
    composite.Priority = MovePriority;
    composite.ScaleByVelocity = true;
    composite.Scale = 1.0f;
    composite.BlendTime = 0.25f;
}

// Takes the floater type by reference, so a controller derived from it can be passed as well; the
// killer's overload relies on this.
void AuthorFloaterActions(FloaterCharacterAnimationController& c) {
    c.quietIdleAction = Make({"QuietIdle", MovePriority, 0.2f});
    c.quietStartAction = Make({"QuietStart", MovePriority, 0.1f});
    c.quietEndAction = Make({"QuietEnd", MovePriority, 0.1f});
    AuthorWalk(c.walkActionComposite, "QuietWalk", "QuietWalk");
    // The three flags read: not scaled by velocity, exclusive, weapon hidden. Dying ranks above
    // damage and skill (30 against 20) and below the result pose (40).
    c.dyingAction = Make({"Dying", DownPriority, 0.1f, false, true, true});
    c.idleAction = Make({"Idle", MovePriority, 0.25f});
    AuthorFloat(c.moveActionComposite);
    c.damageAction = Make({"Damage", WorkPriority, 0.1f, false, true});
    c.skillAction = Make({"Skill", WorkPriority, 0.1f, false, true, true});
    c.poseAction = Make({"Pose", ResultPriority, 0.3f, false, true, true});
    // Floating speeds: the flight's 50 km/h reads at the base of 18 km/h times at most 2.8.
    c.walkSpeedBase = 3.0f;
    // By the reckoning above, a base of 3 km/h with scales from 0.2 to 2.5 matches walking speeds
    // from 0.6 to 7.5 km/h.
    c.walkSpeedScaleRange = {0.2f, 2.5f};
    c.moveSpeedBase = 18.0f;
    c.moveSpeedScaleRange = {0.2f, 2.8f};
}

}  // namespace

void CharacterAnimationControllerTemplates::Author(RunnerAnimationController& c) {
    c.idleAction = Make({"Idle", MovePriority, 0.2f});
    c.idleVariationAction = Make({"IdleVariation", MovePriority, 0.3f});
    c.idleVariationWaitTime = {2.0f, 10.0f};
    AuthorWalk(c.walkActionComposite, "Walk", "Walk");
    // A plain action rather than a composite, so velocity scaling has to be switched on in the
    // spec.
    c.runAction = Make({"Run", MovePriority, 0.2f, true});
    c.dyingIdleAction = Make({"DyingIdle", MovePriority, 0.3f});
    c.dyingWalkAction = Make({"DyingWalk", MovePriority, 0.3f, true});
    c.jumpAction = Make({"Jump", JumpPriority, 0.1f});
    c.meleeAction1 = Make({"Melee1", AttackPriority, 0.05f, false, true});
    c.meleeAction2 = Make({"Melee2", AttackPriority, 0.05f, false, true});
    c.meleeAction3 = Make({"Melee3", AttackPriority, 0.05f, false, true});
    c.damageAction = Make({"Damage", WorkPriority, 0.1f, false, true});
    c.skillAction = Make({"Skill", WorkPriority, 0.1f, false, true, true});
    c.runSpeedBase = 30.0f;
    c.runSpeedThreshold = 5.0f;
    // A base of 30 with scales from 0.9 to 2.0 matches running speeds from 27 to 60.
    c.runSpeedScaleRange = {0.9f, 2.0f};
    c.walkSpeedBase = 3.0f;
    c.walkSpeedScaleRange = {0.2f, 2.5f};
}

void CharacterAnimationControllerTemplates::Author(FloaterCharacterAnimationController& c) { AuthorFloaterActions(c); }

void CharacterAnimationControllerTemplates::Author(KillerCharacterAnimationController& c) {
    // Writes the whole floater set first; the three actions added below use fields that this call
    // leaves alone, so nothing is written twice.
    AuthorFloaterActions(c);
    // Catch and possession are held on their last frame by the controller itself.
    c.catchAction = Make({"Catch", WorkPriority, 0.1f, false, true});
    c.possessionAction = Make({"Possession", WorkPriority, 0.1f, false, true});
    c.psychologyAction = Make({"Psychology", WorkPriority, 0.2f, false, true});
}

// Takes nothing from the floater helper: the fields are written here, with plain rise and fall
// actions in place of a float composite, and a stun at the level where the floater has dying.
void CharacterAnimationControllerTemplates::Author(ImmortalKillerCharacterAnimationController& c) {
    c.psychologyAction = Make({"Psychology", WorkPriority, 0.2f, false, true});
    c.idleAction = Make({"Idle", MovePriority, 0.25f});
    c.riseAction = Make({"Rise", MovePriority, 0.25f});
    c.fallAction = Make({"Fall", MovePriority, 0.25f});
    c.meleeAction = Make({"Melee", AttackPriority, 0.05f, false, true});
    c.skillAction = Make({"Skill", WorkPriority, 0.1f, false, true, true});
    c.stunAction = Make({"Stun", DownPriority, 0.1f, false, true, true});
    c.poseAction = Make({"Pose", ResultPriority, 0.3f, false, true, true});
    AuthorForwardOnly(c.walkActions, "Walk", "Walk");
    AuthorForwardOnly(c.runActions, "Run", "Run");
    c.walkSpeedBase = 3.0f;
    c.walkSpeedScaleRange = {0.2f, 2.5f};
    c.runSpeedBase = 18.0f;
    c.runSpeedScaleRange = {0.5f, 2.8f};
    c.runSpeedThreshold = 3.0f;
    c.riseSpeedThreshold = 1.0f;
    c.fallSpeedThreshold = 1.0f;
}

}  // namespace Orvik::Battle
