// How the states move and turn the character, how the AI brain navigates it, its aiming after the
// camera has moved, the replicated inputs of a remote character, and its contacts.
#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ControllerColliderHit.h"
#include "platform/physics/Physics.h"
#include "platform/reactive/FrameObservables.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/character/CharacterComposition.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterEye.h"
#include "src/battle/character/ITutorialMarker.h"
#include "src/battle/character/InGameCharacterInput.h"
#include "src/battle/character/PhysicsAttributeExtension.h"
#include "src/battle/hud/CameraOrganizer.h"
#include "src/battle/skill/AbstractWeapon.h"
#include "src/battle/skill/MotionMovement.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/Harmful.h"
#include "src/settings/GameSetting.h"

namespace Orvik::Battle {

namespace {

// Horizontal directions no longer than this count as no direction, which keeps the division by
// their length away from zero.
constexpr float kMotionEpsilon = 0.00001f;
constexpr float kNavigateSampleDistance = 10.0f;
// The ground rays start this far above the contact point. With a length of 2 they end 1 below it,
// so a contact at height 5 is searched from 6 down to 4.
constexpr float kGroundRayRise = 1.0f;
constexpr float kGroundRayLength = 2.0f;

// Without a game environment there is no ceiling: infinity lets every height pass.
float HeightLimitOfStage() {
    auto* environment = GameEnvironment::Instance();
    return environment ? environment->HeightLimit() : std::numeric_limits<float>::infinity();
}

}  // namespace

// ---- movement -----------------------------------------------------------------------------------

void CharacterBehaviour::Move(const InGameCharacterInput& input, float deltaTime) {
    auto* body = Body();
    if (!body) return;
    auto* weapon = Weapon();
    // An attack moves the character by its weapon's own movement, and the stage's height limit is
    // not handed over on that path. An attacking character without a weapon moves like any other.
    if (IsAttacking && weapon)
        body->MotionMove(input, GroundNormal, weapon->Movement(), deltaTime);
    else
        body->Move(input, GroundNormal, HeightLimitOfStage(), deltaTime);
}

void CharacterBehaviour::DoNotMove(const InGameCharacterInput& input, float deltaTime) {
    if (auto* body = Body()) body->DoNotMove(input, GroundNormal, deltaTime);
}

// Builds an input as if the player had pushed the stick toward a world direction, so that
// brain-driven and scripted movement goes through the same body code as a player's. Height is
// ignored. At yaw 0 and strength 1 the direction (3, 7, 4) has horizontal length 5 and gives
// LStickX 0.6 and LStickY 0.8.
std::shared_ptr<InGameCharacterInput> CharacterBehaviour::StickInputToward(const Vector3& direction, float strength) const {
    Vector3 horizontal(direction.x, 0.0f, direction.z);
    float length = horizontal.magnitude();
    Vector3 unit = length <= kMotionEpsilon ? Vector3() : horizontal / length;
    // The stick is relative to the view, so the current yaw is taken out of the world direction
    // first. A zero direction stays zero and leaves the stick centred.
    Vector3 stick = Quaternion::Inverse(Quaternion::Euler(0.0f, CurrentInput().Yaw, 0.0f)) * unit * strength;
    // A new input is built so that the current one keeps its values. The cast is needed because
    // the constructor takes a non-const character.
    auto input = std::make_shared<InGameCharacterInput>(const_cast<CharacterBehaviour*>(this));
    input->LStickX = stick.x;
    input->LStickY = stick.z;
    input->Pitch = CurrentInput().Pitch;
    input->Yaw = CurrentInput().Yaw;
    auto* body = Body();
    // This comes after the stick was worked out from the unturned yaw; added earlier, the half
    // turn would cancel out of the result. The sum is not wrapped, so 270 becomes 450.
    if (ControlEnabled() && body && body->ReverseHorizontalMovement) input->Yaw += 180.0f;
    return input;
}

void CharacterBehaviour::MoveToward(const Vector3& position, float deltaTime) {
    Vector3 d = position - transform()->position();
    // The stick eases off near the goal but never drops below a tenth: 5 away gives 1, 0.4 away
    // gives 0.4, 0.02 away gives 0.1. The distance includes height while the stick does not, so a
    // goal straight overhead still yields a centred stick.
    float strength = std::clamp(d.magnitude(), 0.1f, 1.0f);
    auto input = StickInputToward(d, strength);
    Move(*input, deltaTime);
}

// Turns the character on the spot. The argument is a direction, not a position as in MoveToward,
// and the same input serves both the turn and the standing still.
void CharacterBehaviour::Rotate(const Vector3& forward, float deltaTime) {
    auto input = StickInputToward(forward, 1.0f);
    auto* body = Body();
    if (!body) return;
    body->UpdateRotation(*input, deltaTime);
    body->DoNotMove(*input, GroundNormal, deltaTime);
}

// Can be called again and again with a moving target: speed and destination are refreshed each
// time. The agent is enabled before it gets a destination because a disabled agent cannot take
// one.
void CharacterBehaviour::Navigate(const Vector3& targetPos) {
    auto* body = Body();
    if (!navMeshAgent || !body) return;
    navMeshAgent->speed = body->NavMeshAgentSpeed();
    navMeshAgent->SetEnabled(true);
    Platform::Navigation::NavMeshHit hit;
    Vector3 destination = targetPos;
    // The target may lie off the mesh, so the nearest point within 10 that this body may walk on
    // is used. If there is none, the raw target is passed on.
    if (Platform::Navigation::NavMesh::SamplePosition(targetPos, hit, kNavigateSampleDistance, body->NavMeshQueryFilter()))
        destination = hit.position;
    // A path still being computed is left to finish, since a new destination on every tick would
    // keep restarting it. The target of such a call is not kept; a later call has to bring it
    // again.
    if (!navMeshAgent->pathPending()) navMeshAgent->SetDestination(destination);
}

void CharacterBehaviour::CancelNavigation() {
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
}

// The controller reads its place from the transform at every move, so it stays on: switching it
// off and on took it out of the collision world and built it anew, for every copy every tick.
void CharacterBehaviour::Teleport(const Vector3& pos) { transform()->SetPosition(pos); }

void CharacterBehaviour::SetFloaterCollider(bool value) {
    gameObject()->SetLayer(Platform::Core::LayerMask::NameToLayer(value ? "Flying Character" : "Character"));
}

// ---- aiming -------------------------------------------------------------------------------------

void CharacterBehaviour::AfterOverriddenCameraUpdate() {
    // Without a weapon the focus is neither updated nor reset and keeps its last value.
    if (!HasWeapon()) return;
    if (IsAimingRequired() || CurrentInput().Aiming)
        UpdateFocus();
    else
        Unfocus();
}

void CharacterBehaviour::UpdateFocus() {
    auto* weapon = Weapon();
    // The empty reference matters: it clears the camera of a previous weapon when the current one
    // has none of its own.
    weaponCamera.SetValue(weapon && weapon->HasWeaponCamera() ? weapon->CameraOverrideTemplateAsset() : AssetReference());
    bool behindLooking = IsBehindLooking();
    if (composition) composition->SetAiming(!behindLooking);
    // While the character looks behind, the focus and the body's aiming target stay where they
    // were, and an attack press does not raise the aim.
    if (behindLooking) return;
    if (characterEye) {
        auto* cameras = CameraOrganizer::Instance();
        characterEye->UpdateFocusWithCamera(this, cameras ? cameras->current() : nullptr, true);
    }
    auto* body = Body();
    if (CurrentInput().Buttons.AttackPressed() && weapon && weapon->IsAvailableTrigger() && body) {
        body->Focus();
        if (!body->IsIKEnabled()) EnableAimIK();
    }
    // Runs last so that the body aims at the focus found in this call, not at the previous one.
    if (body && characterEye) body->UpdateAimingTarget(characterEye->CurrentFocus.Position);
}

void CharacterBehaviour::Unfocus() {
    weaponCamera.SetValue(AssetReference());
    if (composition) composition->SetAiming(false);
    // The weapon camera and the aiming flag are reset before this check, so they are cleared even
    // for a character without an eye component.
    if (!characterEye) return;
    auto* eye = Eye();
    Vector3 from = eye ? eye->position() : transform()->position();
    // The resting focus lies one step ahead of the eye, or of the character's own position if it
    // has no eye transform.
    characterEye->CurrentFocus = FocusInfo{from + transform()->forward(), FocusTargetType::Default, 0.0f};
}

// ---- replicated inputs --------------------------------------------------------------------------

void CharacterBehaviour::ReplicateFocusedPosition(const Vector3& value) {
    // Only the position is replicated, so the target type and the last value fall back to their
    // defaults.
    if (characterEye) characterEye->CurrentFocus = FocusInfo{value, FocusTargetType::Default, 0.0f};
    if (auto* body = Body()) body->UpdateAimingTarget(value);
}

void CharacterBehaviour::ReplicateAimIK(bool aimIK) {
    if (aimIK)
        EnableAimIK();
    else
        DisableAimIK();
}

void CharacterBehaviour::ReplicateAnimationState(const std::string& animationState) {
    // Animation state, velocity and grounded values that arrive before initialization are dropped,
    // not stored for later.
    if (!isInitialized) return;
    if (auto* body = Body()) body->ReplicateAnimationState(animationState);
}

void CharacterBehaviour::ReplicateVelocity(const Vector3& value) {
    if (!isInitialized) return;
    if (auto* body = Body()) body->SetVelocity(value);
}

void CharacterBehaviour::ReplicateGrounded(bool value) {
    if (!isInitialized) return;
    if (auto* body = Body()) body->SetGrounded(value);
}

// ---- contacts -----------------------------------------------------------------------------------

void CharacterBehaviour::OnTriggerEnter(Platform::Physics::Collider* other) {
    if (!other) return;
    auto* volume = other->gameObject();
    if (volume->CompareTag("Exit")) {
        // Only survivors leave through an exit; a killer touching it has no effect.
        if (IsSurvivor()) onExit.OnNext(Unit{});
    } else if (volume->CompareTag("Harmful")) {
        if (!IsSurvivor()) return;
        auto* harmful = volume->GetComponent<Harmful>();
        if (harmful && harmful->canHarm) Harm(harmful);
    } else if (volume->CompareTag("OutOfPlayField")) {
        onOutOfPlayField.OnNext(Unit{});
    } else if (volume->CompareTag("TutorialMarker")) {
        // Only the local player's own character walks the tutorial: bots and other peers' characters
        // pass markers by.
        if (!ControlEnabled()) return;
        // The trigger may sit on a child object, so the marker is searched for upwards from it.
        if (auto* marker = volume->GetComponentInParent<ITutorialMarker>()) marker->Touch();
    }
}

void CharacterBehaviour::Harm(Harmful* harmful) {
    if (!harmful) return;
    int id = harmful->GetInstanceID();
    // The insert is both test and mark: it fails while the id is still waiting for its timer.
    if (!currentHarmfulTargets.insert(id).second) return;
    onHarmed.OnNext(harmful);
    auto alive = alive_;
    // The timer captures the id, not the object, because the source may be gone by the time it
    // fires. The shared flag is checked before the character's own set is touched.
    auto cooldown = Platform::Reactive::Timer(harmful->cooldownTime).Subscribe([this, alive, id](long) {
        if (*alive) currentHarmfulTargets.erase(id);
    });
    Platform::Reactive::AddTo(cooldown, this);
}

void CharacterBehaviour::OnControllerColliderHit(const Platform::Physics::ControllerColliderHit& hit) {
    // Stored before anything can return, so movement gets the latest contact normal even when no
    // surface is identified below.
    GroundNormal = hit.normal;
    Vector3 origin = hit.point + Vector3(0.0f, kGroundRayRise, 0.0f);
    Vector3 down(0.0f, -1.0f, 0.0f);
    auto& groundHit = hitData[0];
    PhysicsAttributeType attribute;
    // Water wins only if its surface lies above the contact: with a contact at 0, water at 0.3
    // sets the footstep sound, while water at -0.5 leaves it to the collider that was hit.
    if (Platform::Physics::Physics::Raycast(origin, down, groundHit, kGroundRayLength,
                                            Platform::Core::LayerMask::GetMask("Water")) &&
        groundHit.point.y > hit.point.y) {
        attribute = PhysicsAttributeExtension::GetPhysicsAttributeType(groundHit.collider, groundHit.textureCoord);
    } else if (hit.collider && hit.collider->Raycast(origin, down, groundHit, kGroundRayLength)) {
        attribute = PhysicsAttributeExtension::GetPhysicsAttributeType(hit.collider, groundHit.textureCoord);
    } else {
        // With no surface found the last sound material stays in place.
        return;
    }
    const auto& map = GameSetting::CharacterSoundMaterialTypeMap();
    auto it = map.find(attribute);
    // Surfaces missing from the map sound like dirt.
    soundMaterialType.SetValue(it != map.end() ? it->second : Sound::CharacterSoundMaterialType::Dirt);
}

}  // namespace Orvik::Battle
