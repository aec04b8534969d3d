#pragma once
#include <array>
#include <string>

#include "platform/animation/AnimationCurve.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "platform/reactive/Disposables.h"
#include "src/battle/world/AbstractInteractiveBehaviour.h"

namespace Platform::Physics {
class Collider;
class SphereCollider;
}  // namespace Platform::Physics

namespace Orvik::Sound {
class SoundSource;
}

namespace Orvik::Battle {

class Harmful;
class SplinePath;

// A rock that rolls along a path of the stage when turned on, harming survivors on its way, and
// goes back to the path's start when turned off. The host gives a placed rock its path after
// spawning it; the other peers have none and are shown the host's rock.
class RockBehaviour : public AbstractInteractiveBehaviour {
public:
    using Vector3 = Platform::Math::Vector3;

    RockBehaviour() = default;
    RockBehaviour(const RockBehaviour& other)
        : AbstractInteractiveBehaviour(other),
          periodInSeconds(other.periodInSeconds),
          sphereCollider(other.sphereCollider),
          motionCurve(other.motionCurve),
          harmful(other.harmful),
          rollingSoundSource(other.rollingSoundSource),
          crashSoundSource(other.crashSoundSource),
          path_(other.path_) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Takes the path and puts the rock back at its start; null leaves the rock where it is
    // without a path.
    void SetPath(SplinePath* path);
    SplinePath* Path() const { return path_.get(); }

    float periodInSeconds = 1.0f;
    Platform::Physics::SphereCollider* sphereCollider = nullptr;
    // Roll time 0..1 to path parameter 0..1; linear when it has no keys.
    Platform::Animation::AnimationCurve motionCurve;
    Harmful* harmful = nullptr;
    // Optional.
    Orvik::Sound::SoundSource* rollingSoundSource = nullptr;
    Orvik::Sound::SoundSource* crashSoundSource = nullptr;

    static constexpr int OverlapBufferSize = 10;
    // The move towards the path point each step; the rest is left to the stage's push-out.
    static constexpr float FollowShare = 0.2f;

    // The sphere collider's radius at the collider's largest scale.
    float R() const;
    // From the push until the roll ends or the rock is turned off.
    bool Rolling() const { return rolling_; }

    std::string ActionName() const override;

    // The shipped rock: its size, and what it does to a survivor it rolls into.
    static constexpr float RockRadius = 1.0f;
    static constexpr int RockDamage = 3;
    static constexpr float RockHarmCooldown = 1.0f;
    // The network template the stages place their rocks from.
    static constexpr const char* TemplateAddress = "Assets/Orvik/Stages/Objects/Rock";
    static void RegisterTemplate();
    static void UnregisterTemplate();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnTurnOn() override;
    void OnTurnOff() override;

private:
    void ResetRock();
    void StopRoll();
    void RollStep(float t);
    void SetCanHarm(bool value);
    Harmful* HarmfulOf() const;

    Platform::Core::Ref<SplinePath> path_;
    std::array<Platform::Physics::Collider*, OverlapBufferSize> colliders{};
    Platform::Reactive::DisposablePtr roll_;
    float travelled_ = 0.0f;
    float circumference_ = 0.0f;
    float radius_ = 0.0f;
    bool rolling_ = false;
};

}  // namespace Orvik::Battle
