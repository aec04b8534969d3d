/*
 * Registers with the body templates one builder function per body kind. Most kinds share a generic
 * builder that adds the body component and fills it from the template description on the root. The
 * walking mob has its own builder, because its animation controllers must be created and connected
 * as well. Uninstall goes through the same kinds and hands each an empty builder.
 */
#include "src/battle/body/BodyKindBuilders.h"

#include <memory>

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/body/ImmortalKillerCharacterBody.h"
#include "src/battle/body/KillerCharacterBody.h"
#include "src/battle/body/MobFloaterCharacterBody.h"
#include "src/battle/body/MobRunnerCharacterBody.h"
#include "src/battle/body/PossessionableCharacterAnimationController.h"
#include "src/battle/body/RunnerAnimationController.h"
#include "src/battle/body/SurvivorCharacterBody.h"
#include "src/battle/character/FieldOfView.h"
#include "src/network/BodyTemplates.h"
#include "src/network/CharacterBodyTemplate.h"

namespace Orvik::Battle {

namespace {

using Network::BodyKind;
using Network::BodyTemplateAsset;

// Uninstall walks this list, so a kind added to Install must be added here too, or its builder
// would stay registered.
constexpr BodyKind kBodyKinds[] = {BodyKind::Survivor, BodyKind::Killer, BodyKind::WalkingMob, BodyKind::FloatingMob,
                                   BodyKind::ImmortalKiller};

// Anchors are looked up by name, so these strings must agree with the names used in the template.
void FillFromTemplate(AbstractCharacterBody& body, const Network::CharacterBodyTemplate& description,
                      const BodyTemplateAsset& asset) {
    body.eye = description.Anchor("eye");
    body.meshRoot = description.Anchor("meshRoot");
    body.weaponRoot = description.Anchor("weaponRoot");
    body.cameraFollowTargetTransform = description.Anchor("cameraFollowTarget");
    body.cameraLookAtTargetTransform = description.Anchor("cameraLookAtTarget");
    body.weaponSoundPivot = description.Anchor("weaponSoundPivot");
    body.navMeshAgentTypeName = asset.navMeshAgentTypeName;
    // The template carries no sight or hearing of its own: the body sees and hears as a field of
    // view does by default, each body with its own copy.
    body.eyeFieldOfView = std::make_shared<FieldOfView>();
    // A separate object from the eye's, so changing the range of one doesn't change the other.
    body.targetDetectionFieldOfView = std::make_shared<FieldOfView>();
    body.earFieldOfView = std::make_shared<FieldOfView>();
}

template <class Body>
Body* AddBody(Platform::Core::GameObject& root, const BodyTemplateAsset& asset) {
    // The description is optional: without it the body component is still added, but its anchors,
    // agent type and fields of view keep the values its constructor gave them.
    auto* description = root.GetComponent<Network::CharacterBodyTemplate>();
    auto* body = root.AddComponent<Body>();
    if (description) FillFromTemplate(*body, *description, asset);
    return body;
}

// Drops the pointer AddBody returns, which gives the plain kinds the same signature as
// BuildWalkingMob.
template <class Body>
void BuildBody(Platform::Core::GameObject& root, const BodyTemplateAsset& asset) {
    AddBody<Body>(root, asset);
}

// A walking mob plays through a possessionable front; until a possessed look exists, its own
// animator drives the normal one.
void BuildWalkingMob(Platform::Core::GameObject& root, const BodyTemplateAsset& asset) {
    Platform::Animation::Animator* animator = nullptr;
    // The animator stays null both when the bone isn't found and when the bone has no animator.
    if (auto* bone = root.transform()->Find(asset.animatorBone)) animator = bone->gameObject()->GetComponent<Platform::Animation::Animator>();
    // Controllers sit beside the animator when there is one, otherwise on the root, so the mob
    // gets both controllers either way.
    auto* host = animator ? animator->gameObject() : &root;
    auto* normal = host->AddComponent<RunnerAnimationController>();
    normal->animator = animator;
    auto* front = host->AddComponent<PossessionableCharacterAnimationController>();
    front->normal = normal;
    auto* body = AddBody<MobRunnerCharacterBody>(root, asset);
    // The body talks to the front, not to the normal controller, so a switch of look can happen
    // behind the front without the body noticing.
    body->characterAnimationController = front;
}

}  // namespace

void BodyKindBuilders::Install() {
    Network::BodyTemplates::SetKindBuilder(BodyKind::Survivor, BuildBody<SurvivorCharacterBody>);
    Network::BodyTemplates::SetKindBuilder(BodyKind::Killer, BuildBody<KillerCharacterBody>);
    Network::BodyTemplates::SetKindBuilder(BodyKind::WalkingMob, BuildWalkingMob);
    Network::BodyTemplates::SetKindBuilder(BodyKind::FloatingMob, BuildBody<MobFloaterCharacterBody>);
    Network::BodyTemplates::SetKindBuilder(BodyKind::ImmortalKiller, BuildBody<ImmortalKillerCharacterBody>);
}

void BodyKindBuilders::Uninstall() {
    for (auto kind : kBodyKinds) Network::BodyTemplates::SetKindBuilder(kind, {});
}

}  // namespace Orvik::Battle
