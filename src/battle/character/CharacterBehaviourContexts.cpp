// The character as its logic step, state machine, states and queued commands see it: each call
// hands on to the character's own parts, and does nothing when a part is absent.
#include "platform/async/ComponentCancellation.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/CharacterController.h"
#include "src/battle/body/AbstractCharacterAnimationController.h"
#include "src/battle/body/PossessionableCharacterAnimationController.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/character/CharacterComposition.h"
#include "src/battle/body/IAttackerBody.h"
#include "src/battle/body/IImmortalKillerBody.h"
#include "src/battle/body/IKillerBody.h"
#include "src/battle/body/IShooterBody.h"
#include "src/battle/body/IStunBody.h"
#include "src/battle/body/ISurvivorBody.h"
#include "src/battle/body/SurvivorCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterEye.h"
#include "src/battle/character/PossessionTimer.h"
#include "src/battle/hud/input/InGameInputView.h"
#include "src/battle/skill/AbstractWeapon.h"
#include "src/battle/skill/IInGameItem.h"
#include "src/battle/skill/CharacterBehaviourSkill.h"
#include "src/battle/skill/InGameInventory.h"
#include "src/battle/skill/InGameItemFactory.h"
#include "src/battle/skill/InGameMedicalKitItem.h"
#include "src/battle/skill/InGameSkill.h"
#include "src/battle/skill/InGameWeaponItem.h"
#include "src/battle/skill/MedicalKit.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/masterdata/InGameItemMasterDataRepository.h"
#include "src/masterdata/WeaponMasterData.h"
#include "src/settings/GameSetting.h"

namespace Orvik::Battle {

// ---- the logic step -----------------------------------------------------------------------------

CharacterBehaviour::Vector3 CharacterBehaviour::LogicPosition() const { return transform()->position(); }

// The character's own rotation, which can differ from the direction its body aims at;
// BodyTargetForward gives that one.
CharacterBehaviour::Quaternion CharacterBehaviour::LogicRotation() const { return transform()->rotation(); }

// A missing agent reads the same as one that is switched off, so callers need no separate test for
// its presence.
bool CharacterBehaviour::NavMeshAgentEnabled() const { return navMeshAgent && navMeshAgent->enabled(); }

bool CharacterBehaviour::NavMeshAgentOnNavMesh() const { return navMeshAgent && navMeshAgent->isOnNavMesh(); }

CharacterBehaviour::Vector3 CharacterBehaviour::NavMeshAgentVelocity() const {
    // A missing agent reports zero velocity, which a caller cannot tell from an agent that is
    // standing still.
    return navMeshAgent ? navMeshAgent->velocity() : Vector3();
}

CharacterBehaviour::Vector3 CharacterBehaviour::CharacterControllerVelocity() const {
    return characterController ? characterController->velocity() : Vector3();
}

bool CharacterBehaviour::BodyInExclusiveAction() const {
    auto* body = Body();
    // No body means no exclusive action, so a character without one is not held back by this
    // check.
    return body && body->InExclusiveAction();
}

void CharacterBehaviour::BodyUpdateFromNavMeshAgent(float deltaTime) {
    auto* body = Body();
    // Both parts are needed, since the body is updated from the agent; with either one absent the
    // update is skipped for this step.
    if (body && navMeshAgent) body->UpdateFromNavMeshAgent(*navMeshAgent, deltaTime);
}

void CharacterBehaviour::BodySetMovementSpeedScale(float scale) {
    if (auto* body = Body()) body->SetMovementSpeedScale(scale);
}

// ---- the states ---------------------------------------------------------------------------------

ContextualTargetKind CharacterBehaviour::ContextualTargetKindOf(const IContextualActionTarget* target) const {
    // Null is sorted out first, so the stage hook below is not handed a null target. The character
    // test comes before the hook, so a target that is a character is reported as Character
    // whatever the hook would answer.
    if (!target) return ContextualTargetKind::None;
    if (dynamic_cast<const CharacterBehaviour*>(target)) return ContextualTargetKind::Character;
    // StageTargetKindOf is an optional callable. While it is unset, a target that is not a
    // character counts as Other.
    return StageTargetKindOf ? StageTargetKindOf(target) : ContextualTargetKind::Other;
}

// Without an eye the focus time is 0, so a comparison against a positive threshold such as
// AutoFireFocusTime does not pass.
float CharacterBehaviour::CurrentFocusTime() const { return characterEye ? characterEye->CurrentFocus.FocusTime : 0.0f; }

void CharacterBehaviour::WeaponInput(bool trigger) {
    if (auto* weapon = Weapon()) weapon->Input(trigger);
}

std::optional<AttachedWeaponItemInfo> CharacterBehaviour::AttachedWeaponItem() const {
    auto* weapon = Weapon();
    // Two absences share one answer: no weapon at all, and a weapon with no item attached. Both
    // must be ruled out before the item is dereferenced.
    if (!weapon || !weapon->AttachedWeaponItem()) return std::nullopt;
    const auto& item = *weapon->AttachedWeaponItem();
    return AttachedWeaponItemInfo{item.BulletCount(), item.CanAutoFire()};
}

void CharacterBehaviour::SetVirtualPadLayout() {
    if (auto* view = InGameInputView::Instance()) view->SetLayout(VirtualPadLayoutId());
}

bool CharacterBehaviour::AutoFireEnabled() const {
    auto* view = InGameInputView::Instance();
    // With no input view on screen auto fire counts as off.
    return view && view->AutoFireEnabled();
}

float CharacterBehaviour::AutoFireFocusTime() const { return GameSetting::AutoFireFocusTime(); }

void CharacterBehaviour::ShowBody() {
    if (auto* body = Body()) body->Show();
}

void CharacterBehaviour::BodyDying() {
    if (auto* body = Body()) body->Dying();
}

bool CharacterBehaviour::BodyIsCurrentActionEnd() const {
    auto* body = Body();
    // An absent body counts as finished, so code that waits for the action to end is not left
    // waiting for it. BodyInExclusiveAction agrees with this by answering false in the same case.
    return !body || body->IsCurrentActionEnd();
}

bool CharacterBehaviour::BodyIsIKEnabled() const {
    auto* body = Body();
    return body && body->IsIKEnabled();
}

bool CharacterBehaviour::BodyIsReadyFireRotaion() const {
    auto* body = Body();
    // As in BodyIsCurrentActionEnd, an absent body answers true, so a caller that waits for
    // readiness is not blocked for want of a body.
    return !body || body->IsReadyFireRotaion();
}

bool CharacterBehaviour::BodyGetUp() {
    // A dynamic_cast of a null pointer gives null, so a missing body and a body of another kind
    // leave by the same exit. The other casts from Body() rely on this too.
    auto* survivor = dynamic_cast<SurvivorCharacterBody*>(Body());
    if (!survivor) return false;
    survivor->GetUp();
    return true;
}

bool CharacterBehaviour::BodyResetKillerTransformationAnimation() {
    auto* killer = dynamic_cast<IKillerBody*>(Body());
    if (!killer) return false;
    // The animation is started and not awaited. True therefore tells the caller that the body is a
    // killer's and the reset has begun, not that it has ended.
    killer->ResetKillerTransformationAnimation().Forget();
    return true;
}

CharacterBehaviour::BodySequence CharacterBehaviour::BodyPlayImmortalKillerReleaseAnimation(
    Platform::Async::CancellationToken cancellation) {
    auto* immortal = dynamic_cast<IImmortalKillerBody*>(Body());
    // An empty BodySequence says that this body cannot play the animation at all, so the caller
    // has to test for it before waiting on the sequence.
    if (!immortal) return std::nullopt;
    return immortal->PlayImmortalKillerReleaseAnimation(cancellation);
}

CharacterStateTarget CharacterBehaviour::StatePossessionTarget() const {
    auto* target = PossessionTarget();
    if (!target) return {};
    Platform::Core::Ref<CharacterBehaviour> ref(target);
    // The target carries a callable instead of a plain pointer: the reference is resolved each
    // time the state asks for the character, not once when the target is made. With no possession
    // target the returned value is default-constructed.
    return CharacterStateTarget([ref]() -> ICharacterStateContext* { return ref.get(); });
}

std::optional<std::string> CharacterBehaviour::MimicWeaponItemId() const {
    // An empty master id means that no mimic weapon is set. It is ruled out here so that the
    // search is not run with an empty key.
    if (!Inventory || MimicWeaponItemMasterId.empty()) return std::nullopt;
    const auto& mimicWeapon = MimicWeaponItemMasterId;
    // The search goes by master id, the kind of item, while the result is the id of the particular
    // item found in the inventory. The two must not be swapped.
    auto item = Inventory->Find([&mimicWeapon](const IInGameItem& candidate) { return candidate.MasterId() == mimicWeapon; });
    if (!item) return std::nullopt;
    return item->Id();
}

CharacterBehaviour::BodySequence CharacterBehaviour::BodyPlayPossessionAnimation(
    ICharacterStateContext& target, Platform::Async::CancellationToken cancellation) {
    auto* killer = dynamic_cast<IKillerBody*>(Body());
    if (!killer) return std::nullopt;
    // The states know the target only as a context, so it is cast back to a character to reach its
    // body. A context of another type ends up like a character without a body: nothing is played
    // and the result is empty.
    auto* targetCharacter = dynamic_cast<CharacterBehaviour*>(&target);
    auto* targetBody = targetCharacter ? targetCharacter->Body() : nullptr;
    // Aimed at the body itself, so that a body without an effect locator is still caught.
    if (!targetBody) return std::nullopt;
    return killer->PlayPossessionAnimation(*targetBody, cancellation);
}

CharacterBehaviour::BodySequence CharacterBehaviour::BodyResetPossessionAnimation(
    Platform::Async::CancellationToken cancellation) {
    auto* killer = dynamic_cast<IKillerBody*>(Body());
    if (!killer) return std::nullopt;
    // Needs no target, unlike BodyPlayPossessionAnimation, so this works even when the possessed
    // character is already gone.
    return killer->ResetPossessionAnimation(cancellation);
}

CharacterBehaviour::BodySequence CharacterBehaviour::BodyPlayKillerTransformationAnimation(
    Platform::Async::CancellationToken cancellation) {
    auto* killer = dynamic_cast<IKillerBody*>(Body());
    if (!killer) return std::nullopt;
    return killer->PlayKillerTransformationAnimation(cancellation);
}

CharacterBehaviour::BodySequence CharacterBehaviour::BodyPlayImmortalKillerTransformationAnimation(
    Platform::Async::CancellationToken cancellation) {
    // Asks for IImmortalKillerBody, not IKillerBody as the ordinary transformation does, so a
    // killer body without the immortal interface returns an empty sequence.
    auto* immortal = dynamic_cast<IImmortalKillerBody*>(Body());
    if (!immortal) return std::nullopt;
    return immortal->PlayImmortalKillerTransformationAnimation(cancellation);
}

// Judged by the interface the body implements and not by the character's role; false as well while
// there is no body.
bool CharacterBehaviour::BodyIsSurvivor() const { return dynamic_cast<ISurvivorBody*>(Body()) != nullptr; }

CharacterBehaviour::BodySequence CharacterBehaviour::BodyPlayMimicPossessionAnimation(
    Platform::Async::CancellationToken cancellation) {
    // The mimic animations are asked of the survivor interface, not the killer one, so the body
    // must already be a survivor's when this is called.
    auto* survivor = dynamic_cast<ISurvivorBody*>(Body());
    if (!survivor) return std::nullopt;
    return survivor->PlayMimicPossessionAnimation(cancellation);
}

CharacterBehaviour::BodySequence CharacterBehaviour::BodyPlayReleasePossessionAnimation(
    Platform::Async::CancellationToken cancellation) {
    auto* survivor = dynamic_cast<ISurvivorBody*>(Body());
    if (!survivor) return std::nullopt;
    return survivor->PlayReleasePossessionAnimation(cancellation);
}

CharacterBehaviour::BodySequence CharacterBehaviour::BodySetOffensive(bool value,
                                                                      Platform::Async::CancellationToken cancellation) {
    auto* survivor = dynamic_cast<ISurvivorBody*>(Body());
    if (!survivor) return std::nullopt;
    // The value is passed on even if it equals the present one; the only case filtered out here is
    // a body that is not a survivor's.
    return survivor->SetOffensive(value, cancellation);
}

void CharacterBehaviour::BodyStunEnd() {
    // Stunning is an optional ability of a body. For a body without IStunBody both this call and
    // BodyStun pass without effect, and the caller is not told.
    if (auto* stun = dynamic_cast<IStunBody*>(Body())) stun->StunEnd();
}

bool CharacterBehaviour::CharacterWatcherActive() const {
    auto* environment = GameEnvironment::Instance();
    // Without a game environment the watcher counts as inactive.
    return environment && environment->IsCharacterWatcherActive();
}

void CharacterBehaviour::HideBody() {
    if (auto* body = Body()) body->Hide();
}

void CharacterBehaviour::BodyStun() {
    if (auto* stun = dynamic_cast<IStunBody*>(Body())) stun->Stun();
}

void CharacterBehaviour::SetDyingVirtualPadLayout() {
    // Counterpart of SetVirtualPadLayout: the same view is given the layout for the dying state,
    // and calling SetVirtualPadLayout brings the usual one back.
    if (auto* view = InGameInputView::Instance()) view->SetLayout(DyingVirtualPadLayoutId());
}

void CharacterBehaviour::InputViewSetMovement(CharacterMovement movement) {
    // Changes what the input view shows as the movement mode; nothing on the character itself is
    // set here.
    if (auto* view = InGameInputView::Instance()) view->SetMovement(movement);
}

void CharacterBehaviour::ShowInputView() {
    if (auto* view = InGameInputView::Instance()) view->Show();
}

void CharacterBehaviour::HideInputView() {
    if (auto* view = InGameInputView::Instance()) view->Hide();
}

void CharacterBehaviour::EnableInputButton(ButtonActionType actionType, bool value) {
    if (auto* view = InGameInputView::Instance()) view->EnableButton(actionType, value);
}

// The battle HUD has no inventory view yet; the item stays selected until it has one.
void CharacterBehaviour::DeselectInventoryItem() {}

// ---- the commands -------------------------------------------------------------------------------

Platform::Async::CancellationToken CharacterBehaviour::CommandCancellation() const {
    // The token is tied to the destruction of this component, so a command still waiting when the
    // character goes is cancelled. The const_cast is there because this method is const while the
    // helper is given a non-const component.
    return Platform::Async::GetCancellationTokenOnDestroy(const_cast<CharacterBehaviour*>(this));
}

// An empty string stands for no current weapon, so callers must not look it up as an item id.
std::string CharacterBehaviour::CurrentWeaponId() const { return CurrentWeapon ? CurrentWeapon->Id() : std::string(); }

bool CharacterBehaviour::InvokeSkill(const std::string& skillMasterId) {
    std::shared_ptr<InGameSkill> found;
    // TryGet fills the pointer, so it has to run before the null test; the chain stops at the
    // first failure. True from this method means that the skill was found and invoked, and says
    // nothing about its effect.
    if (!skill || !skill->TryGet(skillMasterId, found) || !found) return false;
    found->InvokeSkill();
    return true;
}

InventoryItemLookup CharacterBehaviour::FindInventoryItem(const std::string& itemId) const {
    InventoryItemLookup lookup;
    if (!Inventory) return lookup;
    // The item is tried as each of the two kinds. Casting a null shared pointer gives null again,
    // so an unknown id and an item of a third kind both leave the lookup empty. A filled entry
    // shares ownership of the item with its other holders.
    auto item = Inventory->Find(itemId);
    lookup.Weapon = std::dynamic_pointer_cast<InGameWeaponItem>(item);
    lookup.MedicalKit = std::dynamic_pointer_cast<InGameMedicalKitItem>(item);
    return lookup;
}

Platform::Async::Task<> CharacterBehaviour::CompositionLoadWeapon(std::shared_ptr<InGameWeaponItem> weaponItem) {
    // A finished task lets the caller await the load without a special case. It also means that
    // completion alone does not prove that something was loaded; CompositionHeldModel tells what
    // is held.
    if (!composition) return Platform::Async::CompletedTask();
    return composition->LoadWeapon(std::move(weaponItem));
}

Platform::Async::Task<> CharacterBehaviour::CompositionLoadDefaultWeapon() {
    if (!composition) return Platform::Async::CompletedTask();
    return composition->LoadDefaultWeapon();
}

Platform::Async::Task<> CharacterBehaviour::CompositionLoadMedicalKit(std::shared_ptr<InGameMedicalKitItem> medicalKitItem) {
    if (!composition) return Platform::Async::CompletedTask();
    return composition->LoadMedicalKit(std::move(medicalKitItem));
}

// Describes what is in the character's hands. The kinds are tested from the most special to the
// most general: no weapon leaves the default value, then medical kit, then default weapon, then an
// ordinary weapon item.
HeldModel CharacterBehaviour::CompositionHeldModel() const {
    HeldModel held;
    auto* weapon = Weapon();
    if (!weapon) return held;
    // A medical kit is held as a weapon too, so it has to be recognised by type before the
    // attached item is looked at. Tested later, it could be reported as a default weapon or a
    // weapon.
    if (dynamic_cast<MedicalKit*>(weapon)) {
        held.Kind = HeldModelKind::MedicalKit;
        held.ItemId = CurrentItemId();
        return held;
    }
    const auto& item = weapon->AttachedWeaponItem();
    // The conditional yields a temporary, and binding it to a const reference keeps it alive to
    // the end of the function.
    const auto& fallback = composition ? composition->DefaultWeapon() : nullptr;
    // The default weapon is recognised by identity, not by master data: another item with the same
    // record is still an ordinary weapon. A weapon with nothing attached counts as the default one
    // too. No item id is set in this case, and the master data is null when there is no default
    // weapon.
    if (!item || item == fallback) {
        held.Kind = HeldModelKind::DefaultWeapon;
        held.WeaponMasterData = fallback ? fallback->MasterData() : nullptr;
        return held;
    }
    held.Kind = HeldModelKind::Weapon;
    held.WeaponMasterData = item->MasterData();
    held.ItemId = item->Id();
    return held;
}

std::shared_ptr<const MasterData::WeaponMasterData> CharacterBehaviour::DefaultWeaponMasterData() const {
    const auto& fallback = composition ? composition->DefaultWeapon() : nullptr;
    // Null both when the composition is absent and when it has no default weapon, so callers must
    // test the result.
    return fallback ? fallback->MasterData() : nullptr;
}

bool CharacterBehaviour::WeaponAiming() const {
    auto* weapon = Weapon();
    return weapon && weapon->Aiming();
}

bool CharacterBehaviour::WeaponIsMedicalKit() const { return dynamic_cast<MedicalKit*>(Weapon()) != nullptr; }

void CharacterBehaviour::WeaponTrigger(const Vector3& direction) {
    if (auto* weapon = Weapon()) weapon->Trigger(direction);
}

void CharacterBehaviour::WeaponReleaseTrigger() {
    if (auto* weapon = Weapon()) weapon->ReleaseTrigger();
}

void CharacterBehaviour::WeaponReplicateTrigger(const Vector3& position, const Vector3& forward, bool isTriggered,
                                                std::int32_t chainIndex) {
    // The position and forward direction come from the caller, whereas WeaponTrigger passes a
    // direction alone.
    if (auto* weapon = Weapon()) weapon->ReplicateTrigger(position, forward, isTriggered, chainIndex);
}

void CharacterBehaviour::BodyMelee(std::int32_t chainIndex) {
    // Melee and its end go only to bodies that implement IAttackerBody, as shots go only to an
    // IShooterBody; for other bodies the call has no effect.
    if (auto* attacker = dynamic_cast<IAttackerBody*>(Body())) attacker->Melee(chainIndex);
}

void CharacterBehaviour::BodyMeleeEnd() {
    if (auto* attacker = dynamic_cast<IAttackerBody*>(Body())) attacker->MeleeEnd();
}

void CharacterBehaviour::BodyShot() {
    if (auto* shooter = dynamic_cast<IShooterBody*>(Body())) shooter->Shot();
}

void CharacterBehaviour::BodySkill() {
    if (auto* body = Body()) body->Skill();
}

void CharacterBehaviour::BodyEnableAimIK() {
    if (auto* body = Body()) body->EnableAimIK();
}

void CharacterBehaviour::BodyDisableAimIK() {
    if (auto* body = Body()) body->DisableAimIK();
}

bool CharacterBehaviour::BodyReadyToTriggerWeapon() const {
    auto* body = Body();
    // An absent body is not ready, so no trigger is let through. This is the opposite default to
    // BodyIsReadyFireRotaion.
    return body && body->ReadyToTriggerWeapon();
}

bool CharacterBehaviour::BodyHasAimSolver() const {
    auto* body = Body();
    auto* any = body ? body->CharacterAnimationController() : nullptr;
    // The controller is first taken as an ordinary animation controller. If it is a forwarding
    // one, the active controller replaces that result even when it is null, and the answer is then
    // false.
    auto* controller = dynamic_cast<AbstractCharacterAnimationController*>(any);
    // A possessable mob aims with whichever of its two controllers is active.
    if (auto* forwarding = dynamic_cast<PossessionableCharacterAnimationController*>(any)) controller = forwarding->Current();
    return controller && controller->aimIK != nullptr;
}

CharacterBehaviour::Vector3 CharacterBehaviour::BodyTargetForward() const {
    auto* body = Body();
    // The body has its own aim direction, which may differ from where the character faces. Without
    // a body the character's forward vector stands in for it.
    return body ? body->TargetForward : transform()->forward();
}

std::vector<AimAssistCandidate> CharacterBehaviour::FindCharacters(const Vector3& origin, float radius) const {
    std::vector<AimAssistCandidate> candidates;
    auto* environment = GameEnvironment::Instance();
    if (!environment) return candidates;
    for (auto* other : environment->FindCharacters(origin, radius)) {
        // Nothing is filtered here: this character itself, the dead and allies are listed too if
        // the environment returns them. The flags let the caller choose, so a caller that ignores
        // Self could aim at its own character.
        AimAssistCandidate candidate;
        candidate.Position = other->transform()->position();
        // AreSameContext is an optional callable; while it is unset no candidate counts as being
        // in the same context.
        candidate.SameContext = AreSameContext && AreSameContext(other->gameObject());
        candidate.DeadOrDying = other->IsDeadOrDying();
        candidate.Killer = other->IsKiller();
        candidate.Stealth = other->IsStealth();
        candidate.Enemy = IsEnemy(*other);
        candidate.Self = other == this;
        candidates.push_back(candidate);
    }
    return candidates;
}

Platform::Async::Task<std::shared_ptr<const MasterData::AbstractInGameItemMasterData>> CharacterBehaviour::GetItemMasterData(
    const std::string& id) {
    // The repository is a local of the coroutine, so it stays alive across the await. The id is
    // held by reference only, so the caller's string must live until the task has finished.
    auto repository = std::make_shared<MasterData::InGameItemMasterDataRepository>();
    auto record = co_await repository->Get(id);
    co_return record;
}

std::shared_ptr<InGameWeaponItem> CharacterBehaviour::CreateNewWeapon(
    std::shared_ptr<const MasterData::WeaponMasterData> record) {
    // Only weapon records can be turned into items here; a record obtained from GetItemMasterData
    // has to be narrowed to a weapon first.
    return InGameItemFactory::CreateNewWeapon(std::move(record), 1, 1);
}

}  // namespace Orvik::Battle
