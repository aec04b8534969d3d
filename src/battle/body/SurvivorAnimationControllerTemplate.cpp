/*
 * Fills a fresh SurvivorAnimationController with its authored data. Author builds the single
 * actions through Make, fills the two aimed-move composites through AuthorComposite, and names the
 * override sets through OverrideSet. State names are derived from ids by plain string joining, so
 * an id, its animator state and its aim states have to be renamed together. Nothing is loaded
 * here: the controller receives only action objects and asset references.
 */
#include "src/battle/body/SurvivorAnimationControllerTemplate.h"

#include <memory>
#include <string>

#include "src/battle/body/SurvivorAnimationController.h"

namespace Orvik::Battle {

namespace {

// Priorities: moving and standing lowest, then the jump, attacks, work and damage, the fall, the
// result poses on top.
constexpr int MovePriority = 0;
// The gaps leave room to slot a new group between two existing ones without renumbering the rest.
constexpr int JumpPriority = 5;
constexpr int AttackPriority = 10;
constexpr int WorkPriority = 20;
constexpr int FallPriority = 30;
constexpr int ResultPriority = 40;

// Author fills this by position, so the field order is part of every call. Inserting or swapping a
// bool here silently changes the meaning of the flags in the table below.
struct SurvivorActionSpec {
    const char* id;
    const char* aimState;  // nullptr: the plain state serves aiming too
    int priority;
    float blendTime;
    bool scaleByVelocity = false;
    bool exclusive = false;
    bool breath = false;
    bool hideWeapon = false;
    bool forwardMoveOnly = false;
};

// The id doubles as the plain state name. A spec of SneakIdle with no aim state gets SneakIdle as
// Id, State and AimIKState.
std::shared_ptr<CharacterAnimationAction> Make(const SurvivorActionSpec& spec) {
    auto action = std::make_shared<CharacterAnimationAction>();
    action->Id = spec.id;
    action->State = spec.id;
    // Any action may start while an aimed one plays with aim IK on, and then plays its aim state:
    // every survivor action has one.
    action->AimIKState = spec.aimState ? spec.aimState : spec.id;
    action->Priority = spec.priority;
    action->BlendTime = spec.blendTime;
    action->ScaleByVelocity = spec.scaleByVelocity;
    action->IsExclusiveAction = spec.exclusive;
    action->IsPlayBreathVoice = spec.breath;
    action->HideWeapon = spec.hideWeapon;
    action->ForwardMoveOnly = spec.forwardMoveOnly;
    return action;
}

// Appends one letter for each direction: AimWalk gives AimWalkF, AimWalkB, AimWalkL and AimWalkR.
// AimWalkF is also the aim state of the plain walk action, so the two share it.
void AuthorComposite(CharacterMoveAnimationActionComposite& composite, const std::string& id) {
    composite.Id = id;
    // Aimed moves have only aimed states: with aim IK off they still play them.
    composite.AimIKForwardState = id + "F";
    composite.AimIKBackState = id + "B";
    composite.AimIKLeftState = id + "L";
    composite.AimIKRightState = id + "R";
    composite.Priority = MovePriority;
    composite.ScaleByVelocity = true;
    composite.Scale = 1.0f;
    composite.BlendTime = 0.15f;
    composite.ForwardMoveOnly = false;
}

// Builds the path from the type's name: Katana gives
// Assets/Orvik/Animation/Survivor/Katana.overrideController. The text has to match the asset's
// file name exactly.
Platform::Assets::AssetReference OverrideSet(const char* type) {
    return Platform::Assets::AssetReference(std::string("Assets/Orvik/Animation/Survivor/") + type + ".overrideController");
}

}  // namespace

void SurvivorAnimationControllerTemplate::Author(SurvivorAnimationController& c) {
    c.idleAction = Make({"Idle", "AimIdle", MovePriority, 0.2f});
    // Shares AimIdle with the idle action, so the variation differs from it only when not aiming.
    c.idleVariationAction = Make({"IdleVariation", "AimIdle", MovePriority, 0.3f});
    c.walkAction = Make({"Walk", "AimWalkF", MovePriority, 0.2f, true});
    // By position the flags are scaled by velocity, not exclusive, breath voice on, weapon shown,
    // forward only. Among the actions and composites authored here, this one alone is forward
    // only.
    c.runAction = Make({"Run", "AimRunF", MovePriority, 0.2f, true, false, true, false, true});
    AuthorComposite(c.aimingWalkActions, "AimWalk");
    AuthorComposite(c.aimingRunActions, "AimRun");
    c.sneakIdleAction = Make({"SneakIdle", nullptr, MovePriority, 0.2f});
    c.sneakWalkAction = Make({"SneakWalk", nullptr, MovePriority, 0.2f, true});
    c.dyingIdleAction = Make({"DyingIdle", nullptr, MovePriority, 0.3f});
    c.dyingWalkAction = Make({"DyingWalk", nullptr, MovePriority, 0.3f, true});
    c.jumpAction = Make({"Jump", "AimJump", JumpPriority, 0.1f, false, false, true});
    c.jumpFallAction = Make({"JumpFall", "AimJumpFall", JumpPriority, 0.2f});
    c.landAction = Make({"Land", "AimLand", JumpPriority, 0.05f});
    // Zero blend time lets the shot cut in at once, where the melee actions blend for 0.05.
    c.shotAction = Make({"Shot", "AimShot", AttackPriority, 0.0f});
    c.shotAction->AllowSameState = true;  // every shot starts its recoil over
    // From here down to the pose, every action is exclusive.
    c.meleeAction1 = Make({"Melee1", nullptr, AttackPriority, 0.05f, false, true});
    c.meleeAction2 = Make({"Melee2", nullptr, AttackPriority, 0.05f, false, true});
    c.meleeAction3 = Make({"Melee3", nullptr, AttackPriority, 0.05f, false, true});
    c.damageAction = Make({"Damage", nullptr, WorkPriority, 0.1f, false, true});
    c.skillAction = Make({"Skill", nullptr, WorkPriority, 0.1f, false, true, false, true});
    // The last false is written out on purpose to be seen: medical work leaves HideWeapon off,
    // while the skill and examine actions beside it turn it on.
    c.medicalAction = Make({"Medical", nullptr, WorkPriority, 0.2f, false, true, false, false});
    c.examineAction = Make({"Examine", nullptr, WorkPriority, 0.2f, false, true, false, true});
    c.falldownAction = Make({"Falldown", nullptr, FallPriority, 0.1f, false, true, false, true});
    c.getupAction = Make({"Getup", nullptr, FallPriority, 0.1f, false, true, false, true});
    c.loseAction = Make({"Lose", nullptr, ResultPriority, 0.3f, false, true, false, true});
    c.poseAction = Make({"Pose", nullptr, ResultPriority, 0.3f, false, true, false, true});

    c.noneControllerAsset = OverrideSet("None");
    c.medicalKitControllerAsset = OverrideSet("MedicalKit");
    c.katanaControllerAsset = OverrideSet("Katana");
    c.handGunControllerAsset = OverrideSet("HandGun");
    c.shotGunControllerAsset = OverrideSet("ShotGun");
    c.grenadeLauncherControllerAsset = OverrideSet("GrenadeLauncher");
    c.rifleControllerAsset = OverrideSet("Rifle");
}

}  // namespace Orvik::Battle
