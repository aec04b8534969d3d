/*
 * Builds mobs with two complete looks for tests, on top of the stage that BodyStageFixture
 * provides. MakeMob creates an inactive body, gives it both looks, wires the references, activates
 * it, loads it through the composition and finally attaches input and driver. Each look has its
 * own animator, aim solver, runner controller and recording sound player, so a test can tell which
 * look a call reached. The returned struct must be kept while frames run, because the driver reads
 * an input which that struct owns.
 */
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/ik/AimIK.h"
#include "src/battle/body/MobRunnerCharacterBody.h"
#include "src/battle/body/PossessionableCharacterAnimationController.h"
#include "src/battle/body/RunnerAnimationController.h"
#include "src/sound/AbstractMobSoundPlayer.h"
#include "tests/battle/animation/AnimationTestRig.h"
#include "tests/battle/body/BodyTestStage.h"

namespace Orvik::Testing {

// Records what the body tells a mob's sound player.
class MobTestSoundPlayer : public Sound::AbstractMobSoundPlayer {
public:
    std::vector<Sound::CharacterSoundMaterialType> materials;
    int releases = 0;
    // Keeps each value in order of arrival, so a test can tell the value given at attaching from a
    // later one.
    void SetMaterial(Sound::CharacterSoundMaterialType value) override { materials.push_back(value); }
    void ReleasePossession() override { ++releases; }
};

// The animator states the runner test actions play; the variation, jump, melee steps and skill end.
inline std::shared_ptr<Platform::Animation::AnimatorController> MobTestRigController() {
    // These names must match the ones MobTestAuthor assigns, since the actions find their states
    // by name. Damage is not among the states that end.
    return MakeRigController({{"Idle"},
                              {"IdleVariation", 1.0f, false},
                              {"WalkF"},
                              {"WalkB"},
                              {"Run"},
                              {"DyingIdle"},
                              {"DyingWalk"},
                              {"Jump", 1.0f, false},
                              {"Melee1", 0.5f, false},
                              {"Melee2", 0.5f, false},
                              {"Melee3", 0.5f, false},
                              {"Damage"},
                              {"Skill", 0.5f, false}});
}

// Priorities rank the actions: idling and moving at 0, jumping at 5, melee at 10, damage and skill
// at 20. Tests lean on this order, for example when a skill has to be cleared before a dying state
// can show.
inline void MobTestAuthor(Battle::RunnerAnimationController& r) {
    // Used for running and dying walk, whose playback follows the speed of movement; standing
    // actions keep their own pace.
    auto scaled = [](const char* id, int priority) {
        auto action = RigAction(id, priority);
        action->ScaleByVelocity = true;
        return action;
    };
    r.idleAction = RigAction("Idle", 0);
    r.idleVariationAction = RigAction("IdleVariation", 0);
    // The rig has no state called "Walk": this is only the id of the action, and the forward and
    // back states are what the animator plays.
    r.walkActionComposite.Id = "Walk";
    r.walkActionComposite.ForwardState = "WalkF";
    r.walkActionComposite.BackState = "WalkB";
    r.walkActionComposite.ScaleByVelocity = true;
    r.runAction = scaled("Run", 0);
    r.dyingIdleAction = RigAction("DyingIdle", 0);
    r.dyingWalkAction = scaled("DyingWalk", 0);
    r.jumpAction = RigAction("Jump", 5);
    r.meleeAction1 = RigAction("Melee1", 10);
    r.meleeAction2 = RigAction("Melee2", 10);
    r.meleeAction3 = RigAction("Melee3", 10);
    r.damageAction = RigAction("Damage", 20);
    r.skillAction = RigAction("Skill", 20);
}

// One look of a mob: a mesh with its animator, aim chain, runner controller and sound player.
struct MobTestLook {
    GameObject* mesh = nullptr;
    Battle::RunnerAnimationController* controller = nullptr;
    MobTestSoundPlayer* sound = nullptr;
};

struct MobTestCharacter {
    // Holds the input through a unique_ptr, while the driver keeps a plain pointer to it. Moving
    // this struct is fine, but destroying it leaves the driver with a dangling pointer.
    BodyTestCharacter base;
    Battle::MobRunnerCharacterBody* body = nullptr;
    Battle::PossessionableCharacterAnimationController* front = nullptr;
    MobTestLook normal, possessed;
};

class MobStageFixture : public BodyStageFixture {
protected:
    // A mob character on the stage, built as BodyStageFixture builds a survivor. Without
    // `withFront` the body gets no animation controller at all.
    MobTestCharacter MakeMob(const Vector3& position, bool withFront = true,
                             const std::function<void(MobTestCharacter&)>& prepare = {}) {
        MobTestCharacter m;
        auto& c = m.base;
        // Fills only the character object part of the base; the input and the driver are added at
        // the end.
        static_cast<BodyStageCharacterObject&>(c) =
            MakeBodyStageCharacterObject("Mob", position, MasterData::InGameCharacterRole::Mob);
        auto* bodyObject = GameObject::Create("Body", c.object->transform());
        // Kept inactive while it is wired, so the components do not wake until their references
        // are set. Activating earlier would let the body wake without its looks or its controller.
        bodyObject->SetActive(false);
        m.body = bodyObject->AddComponent<Battle::MobRunnerCharacterBody>();
        m.body->navMeshAgentTypeName = "Humanoid";
        m.normal = MakeLook("NormalMesh", bodyObject);
        m.possessed = MakeLook("PossessedMesh", bodyObject);
        m.body->normalMesh = m.normal.mesh;
        m.body->possessedMesh = m.possessed.mesh;
        if (withFront) {
            m.front = bodyObject->AddComponent<Battle::PossessionableCharacterAnimationController>();
            m.front->normal = m.normal.controller;
            m.front->possession = m.possessed.controller;
            // When this is skipped, both m.front and the body's controller reference stay null,
            // which is how a test gets the case of a missing controller.
            m.body->characterAnimationController = m.front;
        }
        // The last chance to change the body before it wakes. The looks and the front controller
        // are set by now, but the input and the driver do not exist yet.
        if (prepare) prepare(m);
        bodyObject->SetActive(true);
        c.composition->SetBody(m.body);
        // The body has to be handed over before it is loaded, and waiting here means the caller
        // receives a mob whose loading has finished.
        Await(c.composition->LoadBody({}));
        c.input = std::make_unique<Battle::InGameCharacterInput>(c.character);
        c.driver = c.object->AddComponent<BodyTestDriver>();
        c.driver->body = m.body;
        c.driver->input = c.input.get();
        return m;
    }

private:
    // Expects an inactive body object as parent, so the parts added here stay asleep until MakeMob
    // activates it.
    static MobTestLook MakeLook(const char* name, GameObject* bodyObject) {
        MobTestLook look;
        look.mesh = GameObject::Create(name, bodyObject->transform());
        auto* animator = look.mesh->AddComponent<Platform::Animation::Animator>();
        animator->runtimeAnimatorController = MobTestRigController();
        auto* hand = GameObject::Create("Hand", look.mesh->transform())->transform();
        hand->SetLocalPosition({0, 1.5f, 0});
        auto* aim = look.mesh->AddComponent<Platform::IK::AimIK>();
        aim->solver.transform = hand;
        // A single bone is enough for a solver. Hand and target both sit at height 1.5, with the
        // target 5 ahead, so the aim starts out level and straight forward.
        aim->solver.SetBones({hand});
        auto* target = GameObject::Create("AimTarget", look.mesh->transform())->transform();
        target->SetLocalPosition({0, 1.5f, 5});
        look.controller = look.mesh->AddComponent<Battle::RunnerAnimationController>();
        look.controller->animator = animator;
        look.controller->aimIK = aim;
        look.controller->aimIKTarget = target;
        MobTestAuthor(*look.controller);
        look.sound = look.mesh->AddComponent<MobTestSoundPlayer>();
        return look;
    }
};

}  // namespace Orvik::Testing
