#pragma once
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/reactive/ReactiveProperty.h"
#include "src/battle/body/AimHoldTimer.h"
#include "src/battle/body/AbstractRunnerCharacterBody.h"
#include "src/battle/body/IAttackerBody.h"
#include "src/battle/body/IPossessionableBody.h"

namespace Orvik::Sound {
class AbstractMobSoundPlayer;
}

namespace Orvik::Battle {

class IAttackerAnimationController;
class PossessionableCharacterAnimationController;
class RunnerAnimationController;

// The walking body of a roaming mob that the killer can possess. It has a normal and a possessed
// look, each with its own animation controller behind one forwarding controller; the runner
// controller it drives is whichever of the two is active. The mob's sound players sit on the two
// meshes: the body hands them the ground material and tells them when a possession ends.
class MobRunnerCharacterBody : public AbstractRunnerCharacterBody, public IPossessionableBody, public IAttackerBody {
public:

    // Set on the template.
    Platform::Core::Ref<Platform::Core::GameObject> normalMesh;
    Platform::Core::Ref<Platform::Core::GameObject> possessedMesh;

private:
    AimHoldTimer aimingTimer;
    Battle::PossessionableCharacterAnimationController* possessionableCharacterAnimationController = nullptr;
    Battle::RunnerAnimationController* runnerAnimationController = nullptr;
    std::vector<Platform::Core::Ref<Sound::AbstractMobSoundPlayer>> mobSoundPlayers;  // normal mesh's first

public:
    MobRunnerCharacterBody();
    MobRunnerCharacterBody(const MobRunnerCharacterBody& other);
    ~MobRunnerCharacterBody() override;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void Dying() override;
    void Skill() override;
    void Pose() override;
    bool ReadyToTriggerWeapon() const override;
    bool InExclusiveAction() const override;
    bool IsCurrentActionEnd() const override;
    void SetVelocity(const Platform::Math::Vector3& velocity) override;
    void AttachWeapon(AbstractWeapon& weapon) override;
    void AttachMedicalKit() override;
    void Attach(Battle::CharacterBehaviour& character) override;

    // IPossessionableBody
    void SetPossessionLook() override;
    void ResetPossessionLook() override;
    // IAttackerBody
    void Melee(int paramChainIndex) override;
    void MeleeEnd() override;

    const std::vector<Platform::Core::Ref<Sound::AbstractMobSoundPlayer>>& MobSoundPlayers() const { return mobSoundPlayers; }
    float AimingTimer() const { return aimingTimer.Value(); }
    // The active controller when it is a runner controller, else none.
    Battle::RunnerAnimationController* ActiveRunnerAnimationController() const { return runnerAnimationController; }

protected:
    IBasicActionAnimationController* BasicActionAnimationController() const override;
    IRunnerAnimationController* RunnerAnimationController() const override;

    void Awake() override;
    void Update() override;

private:
    // The attacker controller of the active look, or none.
    IAttackerAnimationController* AttackerAnimationController() const;
};

}  // namespace Orvik::Battle
