#pragma once
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/reactive/ReactiveProperty.h"
#include "src/battle/body/AbstractFloaterCharacterBody.h"
#include "src/battle/body/IPossessionableBody.h"

namespace Orvik::Sound {
class AbstractMobSoundPlayer;
}

namespace Orvik::Battle {

class FloaterCharacterAnimationController;
class PossessionableCharacterAnimationController;

// The body of a floating mob. Its flight events animate whichever floating controller of its
// possessionable controller is active; while a killer possesses it, it shows the possessed model
// and animates through the possession controller.
class MobFloaterCharacterBody : public AbstractFloaterCharacterBody, public IPossessionableBody {
public:
    // Set on the body asset.
    Platform::Core::Ref<Platform::Core::GameObject> normalMesh;
    Platform::Core::Ref<Platform::Core::GameObject> possessedMesh;

private:
    PossessionableCharacterAnimationController* possessionableCharacterAnimationController = nullptr;
    Platform::Reactive::ReactiveProperty<Platform::Core::Ref<FloaterCharacterAnimationController>> floaterAnimationController;

public:
    // Set on the body asset only.
    bool readyToTriggerWeapon = false;

private:
    std::vector<Platform::Core::Ref<Sound::AbstractMobSoundPlayer>> MobSoundPlayers;

public:
    MobFloaterCharacterBody() = default;
    MobFloaterCharacterBody(const MobFloaterCharacterBody& other);
    ~MobFloaterCharacterBody() override;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // IPossessionableBody
    void SetPossessionLook() override;
    void ResetPossessionLook() override;

    void Dying() override;
    void Pose() override {}
    bool ReadyToTriggerWeapon() const override { return readyToTriggerWeapon; }
    bool InExclusiveAction() const override;
    bool IsCurrentActionEnd() const override;
    void UpdateFromNavMeshAgent(Platform::Navigation::NavMeshAgent& /*agent*/, float /*deltaTime*/) override {}
    void MotionMove(const InGameCharacterInput& /*input*/, const Platform::Math::Vector3& /*groundNormal*/,
                    const MotionMovement& /*weaponMovement*/, float /*deltaTime*/) override {}
    // Animation speed only: the velocity itself is the flight's.
    void SetVelocity(const Platform::Math::Vector3& velocity) override;
    void AttachWeapon(AbstractWeapon& /*weapon*/) override {}
    void AttachMedicalKit() override {}
    void Attach(Battle::CharacterBehaviour& character) override;

    // The active floating controller, or none.
    FloaterCharacterAnimationController* FloaterAnimationController() const;
    PossessionableCharacterAnimationController* PossessionableAnimationController() const {
        return possessionableCharacterAnimationController;
    }

protected:
    IBasicActionAnimationController* BasicActionAnimationController() const override;

    void Awake() override;

private:
    void StartIdle(bool quietIdle);
};

}  // namespace Orvik::Battle
