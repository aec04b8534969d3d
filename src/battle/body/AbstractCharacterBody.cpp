/*
 * Runs the visible body of a battle character: how it appears to a given viewer, an attention
 * level that follows its movement, its weapon model, its damage flash and the link to its
 * animation controller. Attach ties it to a character and sizes the collision shapes. Update then
 * derives visibility from the viewer given to SetVisibilitySubject, and the result reaches meshes,
 * effects and material through a subscription made in Awake. Attention and flash advance on the
 * fixed step instead. Animation requests are passed on to the controller and do nothing when there
 * is none.
 */
#include "src/battle/body/AbstractCharacterBody.h"
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/CharacterController.h"
#include "src/battle/body/Character3dModel.h"
#include "src/battle/body/CharacterBodyMaterial.h"
#include "src/battle/body/Footprinter.h"
#include "src/battle/body/ICharacterAnimationController.h"
#include "src/battle/body/NavMeshSetting.h"
#include "src/battle/body/VisualEffectLocator.h"
#include "src/battle/body/WeaponConstraint.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/FieldOfView.h"
#include "src/battle/character/InGameCharacterInput.h"
#include "src/battle/skill/AbstractWeapon.h"
#include "src/behaviour/TransformExtensions.h"

namespace Orvik::Battle {

using Platform::Core::GameObject;
using Platform::Core::Transform;
using Platform::Math::Mathf;
using Platform::Math::Quaternion;
using Platform::Math::Vector3;
using Role = MasterData::InGameCharacterRole;

namespace {

// Gives each body its own field of view, so changing one on a copy does not alter the source. A
// null one stays null.
std::shared_ptr<FieldOfView> CopyOf(const std::shared_ptr<FieldOfView>& fov) {
    return fov ? std::make_shared<FieldOfView>(*fov) : nullptr;
}

}  // namespace

AbstractCharacterBody::AbstractCharacterBody() : movement(Battle::CharacterMovement::Walk) {}

// Template settings are carried over, while running state such as the held weapon, the viewer and
// the flash is left out and movement restarts at Walk. The component references still point at the
// source's parts until RemapReferences swaps them.
AbstractCharacterBody::AbstractCharacterBody(const AbstractCharacterBody& other)
    : Behaviour(other),
      eye(other.eye),
      meshRoot(other.meshRoot),
      footprinter(other.footprinter),
      cameraFollowTargetTransform(other.cameraFollowTargetTransform),
      cameraLookAtTargetTransform(other.cameraLookAtTargetTransform),
      weaponSoundPivot(other.weaponSoundPivot),
      eyeFieldOfView(CopyOf(other.eyeFieldOfView)),
      eyeSightCurve(other.eyeSightCurve),
      targetDetectionFieldOfView(CopyOf(other.targetDetectionFieldOfView)),
      earFieldOfView(CopyOf(other.earFieldOfView)),
      characterAnimationController(other.characterAnimationController),
      forwardMoveOnly(other.forwardMoveOnly),
      attackingSpaceRadius(other.attackingSpaceRadius),
      personalSpaceRadius(other.personalSpaceRadius),
      weaponRoot(other.weaponRoot),
      weaponConstraint(other.weaponConstraint),
      navMeshAgentTypeName(other.navMeshAgentTypeName),
      vfxLocator(other.vfxLocator),
      characterBodyMaterial(other.characterBodyMaterial),
      movement(Battle::CharacterMovement::Walk) {}

AbstractCharacterBody::~AbstractCharacterBody() = default;

// Covers the references to scene parts that the copy constructor took over. A new reference of
// that kind has to be added in both places, or a copy would go on using the source's part.
void AbstractCharacterBody::RemapReferences(const Platform::Core::CloneMap& map) {
    eye = map.Map(eye.get());
    meshRoot = map.Map(meshRoot.get());
    footprinter = map.Map(footprinter.get());
    cameraFollowTargetTransform = map.Map(cameraFollowTargetTransform.get());
    cameraLookAtTargetTransform = map.Map(cameraLookAtTargetTransform.get());
    weaponSoundPivot = map.Map(weaponSoundPivot.get());
    characterAnimationController = map.Map(characterAnimationController);
    weaponRoot = map.Map(weaponRoot.get());
    weaponConstraint = map.Map(weaponConstraint.get());
    vfxLocator = map.Map(vfxLocator.get());
    characterBodyMaterial = map.Map(characterBodyMaterial.get());
}

CharacterBodyMaterial* AbstractCharacterBody::CharacterBodyMaterial() const { return characterBodyMaterial.get(); }
VisualEffectLocator* AbstractCharacterBody::VfxLocator() const { return vfxLocator.get(); }
AbstractWeapon* AbstractCharacterBody::CurrentWeaponModel() const { return currentWeaponModel.get(); }

// UpdateVisibility just sets these two properties; the work on the scene happens in the handlers.
// The footprinter is looked up at each change, so it may be absent or go away later.
void AbstractCharacterBody::Awake() {
    Subscriptions().Add(Visibility.Subscribe([this](CharacterVisibility value) { ApplyVisibility(value); }));
    Subscriptions().Add(FootPrintFadeTime.Subscribe([this](float fadeTime) {
        if (auto* printer = footprinter.get()) printer->SetFadeTime(fadeTime);
    }));
}

// Both hold callbacks that capture this, so they are released before the body goes.
void AbstractCharacterBody::OnDestroy() {
    damageFlashDisposable.Dispose();
    subscriptions_.Dispose();
}

// Call it before anything that relies on CharacterBehaviour or the agent: until then
// UpdateVisibility returns early and NavMeshQueryFilter keeps its default agent type. The agent
// and the controller are each optional.
void AbstractCharacterBody::Attach(Battle::CharacterBehaviour& character) {
    using Platform::Navigation::NavMesh;
    const auto& map = NavMeshSetting::NavMeshSettingMap();
    // An agent type name missing from the map falls back to the first navigation settings instead
    // of failing.
    auto found = map.find(navMeshAgentTypeName);
    auto settings = found != map.end() ? found->second : NavMesh::GetSettingsByIndex(0);

    auto* agent = character.NavMeshAgent();
    if (agent) agent->agentTypeID = settings.agentTypeID;
    CharacterBehaviour = &character;
    CharacterController = character.CharacterController();
    NavmeshAgent = agent;
    if (CharacterController) {
        CharacterController->SetRadius(settings.agentRadius);
        CharacterController->SetHeight(settings.agentHeight);
        // The centre is raised so that the capsule stands on the body's origin. Radius 0.5 and
        // height 2 give a centre at 1; with height 0.6 half the height is 0.3, less than the
        // radius, so 0.5 is used and the shape does not sink below the ground.
        CharacterController->SetCenter({0.0f, std::max(settings.agentRadius, settings.agentHeight * 0.5f), 0.0f});
    }
    if (agent) {
        agent->radius = settings.agentRadius;
        agent->height = settings.agentHeight;
    }
}

// Takes over a rotation set from elsewhere as the new target direction. The dot product of two
// unit quaternions is the cosine of half the angle between them, so 0.9999995 corresponds to about
// 0.11 degrees. The absolute value is needed because a quaternion and its negative are the same
// rotation.
void AbstractCharacterBody::TakeOutsideFacing(const Platform::Core::Transform& turned) {
    const auto rotation = turned.rotation();
    // Within about a tenth of a degree is the body's own write read back.
    if (lastFacing_ && std::abs(Quaternion::Dot(*lastFacing_, rotation)) > 0.9999995f) return;
    TargetForward = rotation * Vector3::forward();
}

void AbstractCharacterBody::Recoil(const RecoilParameter&) {}

// The flash is stepped here because its start is taken from fixedTime; both ends of the
// measurement must use the same clock.
void AbstractCharacterBody::FixedUpdate() {
    float dt = Platform::Core::Time::fixedDeltaTime();
    if (flashing_) StepDamageFlash();
    UpdateAttentionLevel(dt);
}

void AbstractCharacterBody::Update() { UpdateVisibility(); }

// First works out where the level should head, bounded by the kind of movement, then eases towards
// it. With a step of 0.02, level 0.2 and speed 3 in Walk above the threshold, raw is 0.26 and the
// level moves a fifth of the way, to 0.212.
void AbstractCharacterBody::UpdateAttentionLevel(float deltaTime) {
    float speed = Velocity.magnitude();
    // Below speed 1 the raw value falls by 1 per second; from there up it rises by the speed
    // itself per second.
    float raw = AttentionLevel + (speed < 1.0f ? -1.0f : speed) * deltaTime;
    float target = 0.0f;
    switch (movement.Value()) {
        case Battle::CharacterMovement::Walk:
        case Battle::CharacterMovement::Run: {
            float threshold = WalkSpeed() * 0.2777778f;
            float cap = speed > threshold ? 1.0f : 0.5f;
            // Walk and Run do not aim below 0.1 even at rest, and slow movement stops at 0.5. A
            // level already above the cap is drawn down towards it.
            target = raw < 0.1f ? 0.1f : std::min(raw, cap);
            break;
        }
        case Battle::CharacterMovement::Sneak:
            // Entering Sneak from level 1 does not drop it at once: the target is 0.1, and with a
            // step of 0.02 the first result is 0.82.
            target = raw < 0.0f ? 0.0f : std::min(raw, 0.1f);
            break;
        case Battle::CharacterMovement::Dying:
            target = 0.0f;
            break;
        default:
            throw std::out_of_range("movement");
    }
    // The clamp prevents overshoot: a step of 0.1 seconds or longer lands exactly on the target.
    AttentionLevel += (target - AttentionLevel) * Mathf::Clamp(deltaTime * 10.0f, 0.0f, 1.0f);
}

// Copies the viewer's values instead of keeping the pointer, so the viewer may go away, but a
// later change of its role is not noticed until this is called again. Null stops the updates and
// leaves the last visibility standing.
void AbstractCharacterBody::SetVisibilitySubject(const Battle::CharacterBehaviour* from) {
    if (!from) {
        visibilitySubject.reset();
        return;
    }
    visibilitySubject = VisibilitySubject{from->CharacterRole, from->FootprintVisibleTime()};
}

// The viewer's role comes from visibilitySubject and the observed one from the character this body
// is attached to. The same Survivor in stealth is thus Stealth to a Killer but FriendlyStealth to
// another Survivor. Pairs not named in the switch stay Visible.
void AbstractCharacterBody::UpdateVisibility() {
    if (!visibilitySubject || !CharacterBehaviour) return;
    FootPrintFadeTime.SetValue(0.0f);
    const auto& observed = *CharacterBehaviour;
    auto stealthOr = [&](CharacterVisibility inStealth) {
        return observed.IsStealth() ? inStealth : CharacterVisibility::Visible;
    };
    auto observedRole = observed.CharacterRole;
    // Checked up front, because the branches below compare against single roles and would let an
    // unknown value pass as Visible.
    if (static_cast<std::int32_t>(observedRole) < 0 || static_cast<std::int32_t>(observedRole) > 4)
        throw std::out_of_range("CharacterRole");
    CharacterVisibility value = CharacterVisibility::Visible;
    switch (visibilitySubject->Role) {
        case Role::Killer:
            value = observedRole == Role::Survivor ? stealthOr(CharacterVisibility::Stealth) : CharacterVisibility::Visible;
            break;
        case Role::Survivor:
            // A Killer is Hidden from a Survivor whatever its state, whereas the viewers in the
            // next group lose sight of it just while it is possessing.
            if (observedRole == Role::Killer) value = CharacterVisibility::Hidden;
            else if (observedRole == Role::Survivor || observedRole == Role::MimicSurvivor)
                value = stealthOr(CharacterVisibility::FriendlyStealth);
            break;
        case Role::Mob:
        case Role::ImmortalKiller:
        case Role::MimicSurvivor:
            if (observedRole == Role::Killer)
                value = observed.IsPossessing() ? CharacterVisibility::Hidden : CharacterVisibility::Visible;
            else if (observedRole == Role::Survivor)
                value = stealthOr(CharacterVisibility::Stealth);
            break;
        default:
            throw std::out_of_range("visibilitySubject");
    }
    Visibility.SetValue(value);
}

// Stealth and Hidden look the same on screen and differ just for readers of Visibility.
// FriendlyStealth keeps the model and effects on, with the material's multiplier at 0.25. The
// multiplier is left alone while hidden and written again at the next visible value.
void AbstractCharacterBody::ApplyVisibility(CharacterVisibility value) {
    switch (value) {
        case CharacterVisibility::Visible:
        case CharacterVisibility::FriendlyStealth:
            SetMeshVisible(true);
            EffectsParent()->gameObject()->SetActive(true);
            if (auto* material = characterBodyMaterial.get())
                material->TransparencyMultiplier = value == CharacterVisibility::Visible ? 1.0f : 0.25f;
            break;
        case CharacterVisibility::Stealth:
        case CharacterVisibility::Hidden:
            SetMeshVisible(false);
            EffectsParent()->gameObject()->SetActive(false);
            break;
        default:
            throw std::out_of_range("value");
    }
}

void AbstractCharacterBody::SetMeshVisible(bool visible) {
    auto* root = meshRoot.get();
    if (!root) return;
    // The animators stay active so the pose keeps running while the model is hidden.
    for (auto* animator : root->gameObject()->GetComponentsInChildren<Platform::Animation::Animator>(false)) {
        // Hiding an outer animator's children also makes an animator below them inactive. It is
        // skipped here, so its own children keep their flags and return together with the outer
        // ones.
        if (!animator->isActiveAndEnabled()) continue;
        auto* owner = animator->transform();
        // Showing activates every direct child, including one that something else had switched
        // off.
        for (int i = 0; i < owner->childCount(); ++i) owner->GetChild(i)->gameObject()->SetActive(visible);
    }
}

// Created on first use and again if the earlier object is gone, so callers can use the result
// without a null check.
Transform* AbstractCharacterBody::EffectsParent() {
    if (auto* existing = effectsParent.get()) return existing;
    auto* object = GameObject::Create("Effects Parent", transform());
    object->transform()->SetLocalPosition(Vector3::zero());
    object->transform()->SetLocalRotation(Quaternion::identity());
    effectsParent = object->transform();
    return object->transform();
}

Vector3 AbstractCharacterBody::EffectScale() const {
    auto* locator = vfxLocator.get();
    return locator ? locator->VfxScale() : Vector3::one();
}

// The agent type has to match the one Attach chose, so that queries run on the same navigation
// mesh the agent walks on.
Platform::Navigation::NavMeshQueryFilter AbstractCharacterBody::NavMeshQueryFilter() const {
    Platform::Navigation::NavMeshQueryFilter filter;
    filter.areaMask = Platform::Navigation::NavMesh::AllAreas;
    if (NavmeshAgent) filter.agentTypeID = NavmeshAgent->agentTypeID;
    return filter;
}

void AbstractCharacterBody::Show() {
    if (auto* material = characterBodyMaterial.get()) material->Show();
}

void AbstractCharacterBody::Hide() {
    if (auto* material = characterBodyMaterial.get()) material->Hide();
}

void AbstractCharacterBody::SetMovement(Battle::CharacterMovement value) { movement.SetValue(value); }

void AbstractCharacterBody::PlayDamageFlash() {
    // Replacing the running flash ends it: one flash at a time, each from full strength.
    damageFlashDisposable.SetDisposable(Platform::Reactive::Disposable::Create([this] { flashing_ = false; }));
    // Must come after SetDisposable: disposing the previous flash clears this flag, so setting it
    // earlier would stop a flash that restarts during another.
    flashing_ = true;
    flashStartedAt_ = Platform::Core::Time::fixedTime();
    SetDamageFlashAmount(1.0f);
}

// Strength falls in a straight line from 1 to 0: halfway through DamageFlashDuration it is 0.5.
// The clamp makes the last step write exactly 0 before the flag is cleared, so no tint is left
// behind.
void AbstractCharacterBody::StepDamageFlash() {
    float t = Mathf::Clamp01((Platform::Core::Time::fixedTime() - flashStartedAt_) / DamageFlashDuration);
    SetDamageFlashAmount(1.0f - t);
    if (t >= 1.0f) flashing_ = false;
}

void AbstractCharacterBody::SetDamageFlashAmount(float amount) {
    flashAmount_ = amount;
    if (auto* material = characterBodyMaterial.get()) material->DamageFlashAmount(amount);
}

// Returns null when the body has no material, so the caller has to check the result.
std::shared_ptr<CharacterBodySilhouette> AbstractCharacterBody::ApplySilhouette(const Battle::CharacterBehaviour* from,
                                                                const Platform::Math::Color& color, float duration) {
    auto* material = characterBodyMaterial.get();
    return material ? material->ApplySilhouette(from, color, duration) : nullptr;
}

void AbstractCharacterBody::DisableAllSilhouette() {
    if (auto* material = characterBodyMaterial.get()) material->DisableAllSilhouette();
}

// The entry held at priority 0 is dropped before the new state is requested; entries at other
// priorities are not removed by this.
void AbstractCharacterBody::ReplicateAnimationState(const std::string& animationStateId) {
    if (!characterAnimationController) return;
    characterAnimationController->ResetPriority(0);
    characterAnimationController->SetStateById(animationStateId);
}

void AbstractCharacterBody::Focus() { onFocus.OnNext(Platform::Reactive::Unit{}); }

void AbstractCharacterBody::UpdateAimingTarget(const Vector3& aimingTarget) {
    if (characterAnimationController) characterAnimationController->Focus(aimingTarget);
}

void AbstractCharacterBody::EnableAimIK() {
    if (characterAnimationController) characterAnimationController->EnableAimIK();
}

void AbstractCharacterBody::DisableAimIK() {
    if (characterAnimationController) characterAnimationController->DisableAimIK();
}

void AbstractCharacterBody::UpdateCameraTarget(float pitch, float yaw) {
    // Sets the world rotation, so the camera target keeps the given pitch and yaw however the body
    // itself is turned.
    if (auto* target = cameraFollowTargetTransform.get()) target->SetRotation(Quaternion::Euler(pitch, yaw, 0.0f));
}

// The previous weapon is destroyed first, so weaponModel must not be the one already attached.
// Without a weaponRoot the model keeps its present parent but is still recorded and given to the
// animation controller.
void AbstractCharacterBody::AttachWeaponModel(AbstractWeapon& weaponModel) {
    DetachWeaponModel();
    auto* model = weaponModel.transform();
    if (auto* root = weaponRoot.get()) {
        model->SetParent(root, false);
        model->SetLocalPosition(Vector3::zero());
        model->SetLocalRotation(Quaternion::identity());
    }
    auto* constraint = weaponConstraint.get();
    if (constraint && constraint->IsFit(weaponModel)) {
        if (auto* node = TransformExtensions::FindChildNodeByName(model, "w_main2", true)) {
            node->SetParent(constraint->WMain2(), false);
            node->SetLocalPosition(Vector3::zero());
            node->SetLocalRotation(Quaternion::identity());
            // The node now hangs under the constraint and no longer under the model, so destroying
            // the model would not take it along. It is listed here for DetachWeaponModel to
            // remove.
            underConstraintObjects.emplace_back(node->gameObject());
        }
        constraint->Activate();
    }
    currentWeaponModel = &weaponModel;
    if (characterAnimationController) characterAnimationController->SetWeapon(&weaponModel);
}

// Does nothing when no weapon is held. Each object is checked before it is destroyed, because a
// weapon or its moved node may already be gone.
void AbstractCharacterBody::DetachWeaponModel() {
    if (auto* model = currentWeaponModel.get()) Platform::Core::Object::Destroy(model->gameObject());
    for (auto& object : underConstraintObjects)
        if (auto* alive = object.get()) Platform::Core::Object::Destroy(alive);
    underConstraintObjects.clear();
    currentWeaponModel.reset();
}

void AbstractCharacterBody::SetCharacter3dModelOffset() {
    auto* root = meshRoot.get();
    if (!root) return;
    // Inactive objects are searched too, so the offset is also applied while the model is hidden.
    auto* model = root->gameObject()->GetComponentInChildren<Character3dModel>(true);
    if (!model || !model->character3dModelData) return;
    model->character3dModelData->ApplyTo(*model->transform());
}

// A press or release of the button while the stick is pushed takes effect once the stick reads
// exactly zero; until then the earlier choice stands.
void AbstractCharacterBody::UpdateReverseHorizontalMovement(const InGameCharacterInput& input) {
    // Only at rest, so a mirrored direction never flips in mid-move.
    if (input.LStick().magnitude() == 0.0f) ReverseHorizontalMovement = input.Buttons.BehindLookPressed();
}

Platform::Reactive::Observable<std::string> AbstractCharacterBody::OnAnimationStateChanged() const {
    // Without a controller the stream stays silent and does not complete, so subscribers need no
    // special case.
    if (!characterAnimationController) return Platform::Reactive::Observable<std::string>::Never();
    return characterAnimationController->OnStateChanged();
}

bool AbstractCharacterBody::IsIKEnabled() const {
    return characterAnimationController && characterAnimationController->AimIKEnabled();
}

bool AbstractCharacterBody::IsIKAcceptable() const {
    return characterAnimationController && characterAnimationController->AimIKAcceptable();
}

std::string AbstractCharacterBody::AnimationState() const {
    return characterAnimationController ? characterAnimationController->CurrentActionId() : std::string();
}

}  // namespace Orvik::Battle
