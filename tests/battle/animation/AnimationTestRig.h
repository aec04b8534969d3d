/*
 * Builds a small in-memory model that animation controller tests can drive without asset files.
 * MakeRigController turns plain state descriptions into a controller, and AnimationRig hangs it on
 * an inactive object tree with an aim chain. A test then adds its own controller component to
 * `root`, fills the fields by hand or through Wire, and activates `root` last. RigAction supplies
 * the matching records.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ik/AimIK.h"
#include "src/battle/body/AbstractCharacterAnimationController.h"

namespace Orvik::Testing {

// A model for the animation controllers: an animator over a two-bone aim chain, an aim target,
// and a controller made in code whose states are named after the actions that play them.
struct AnimationRigState {
    std::string name;
    // With these defaults `{"Idle"}` alone describes a one-second looping state.
    float length = 1.0f;
    bool loop = true;
};

inline std::shared_ptr<Platform::Animation::AnimationClip> MakeRigClip(const std::string& name, float length, bool loop) {
    auto clip = std::make_shared<Platform::Animation::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    return clip;
}

inline std::shared_ptr<Platform::Animation::AnimatorController> MakeRigController(const std::vector<AnimationRigState>& states,
                                                                                 bool withStaggerLayer = false) {
    using namespace Platform::Animation;
    auto controller = std::make_shared<AnimatorController>();
    // The states made below take their playback speed from this parameter, so the default of 1
    // leaves the clips at normal speed.
    controller->parameters.push_back({"SpeedMultiplier", AnimatorControllerParameterType::Float, 1.0f});
    for (const auto& state : states)
        controller->states.emplace_back(state.name, MakeRigClip(state.name, state.length, state.loop),
                                        1.0f, "SpeedMultiplier");
    // The layer starts at weight 0, so its looping clip has no influence until something raises
    // the weight.
    if (withStaggerLayer)
        controller->layers.emplace_back("Stagger", 0.0f,
                                        std::vector<AnimatorController::State>{
                                            {"LightStagger", MakeRigClip("LightStagger", 0.5f, true)}});
    return controller;
}

// Adds the parts every controller test needs under `root` (left inactive, so the caller sets the
// controller's fields before it wakes).
struct AnimationRig {
    // Plain pointers into the scene: the rig has no destructor and destroys none of these objects.
    Platform::Core::GameObject* root = nullptr;
    Platform::Animation::Animator* animator = nullptr;
    Platform::IK::AimIK* aimIK = nullptr;
    Platform::Core::Transform* hand = nullptr;
    Platform::Core::Transform* target = nullptr;

    explicit AnimationRig(std::shared_ptr<const Platform::Animation::RuntimeAnimatorController> controller) {
        using Platform::Core::GameObject;
        root = GameObject::Create("Model");
        // Comes before the first AddComponent, since components added to an active object could
        // wake with empty fields.
        root->SetActive(false);
        animator = root->AddComponent<Platform::Animation::Animator>();
        animator->runtimeAnimatorController = std::move(controller);
        auto* spine = GameObject::Create("Spine", root->transform())->transform();
        hand = GameObject::Create("Hand", spine)->transform();
        // Together with the spine's 1.2 this puts the hand at height 1.7, level with the target
        // placed five units ahead.
        hand->SetLocalPosition({0, 0.5f, 0});
        spine->SetLocalPosition({0, 1.2f, 0});
        aimIK = root->AddComponent<Platform::IK::AimIK>();
        aimIK->solver.transform = hand;
        aimIK->solver.SetBones({spine, hand});
        target = GameObject::Create("AimTarget")->transform();
        target->SetPosition({0, 1.7f, 5});
    }
    void Wire(Orvik::Battle::AbstractCharacterAnimationController& controller) const {
        controller.animator = animator;
        controller.aimIK = aimIK;
        controller.aimIKTarget = target;
    }
};

inline std::shared_ptr<Orvik::Battle::CharacterAnimationAction> RigAction(std::string id, int priority, std::string aimState = {},
                                                                          float blendTime = 0.0f) {
    auto action = std::make_shared<Orvik::Battle::CharacterAnimationAction>();
    // Copies `id` before the next line moves from it; swapped, State would read a moved-from
    // string.
    action->State = id;
    action->Id = std::move(id);
    action->AimIKState = std::move(aimState);
    action->Priority = priority;
    action->BlendTime = blendTime;
    return action;
}

}  // namespace Orvik::Testing
