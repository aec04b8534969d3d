/*
 * Finds what a character can see and act on, by running tasks at their own intervals and
 * publishing most results through reactive properties. UpdateTargets fills two collider lists that
 * RevealEnemy and the survivor's contextual search read later, so both work from a picture that
 * may be slightly old. The killer's search and the other roles' contextual search gather colliders
 * themselves, from physics or the game environment. Both target searches share one sort buffer,
 * cleared before and after use, and take the nearest entry that passes the rules. Targets are kept
 * so that a destroyed component reads as none.
 */
#include "src/battle/character/CharacterBehaviourSensor.h"

#include <algorithm>
#include <memory>
#include <span>
#include <stdexcept>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/character/CharacterBehaviourStealth.h"
#include "src/battle/character/FieldOfView.h"
#include "src/battle/hud/CameraOrganizer.h"
#include "src/battle/hud/input/InGameInputButtonsView.h"
#include "src/battle/hud/input/InGameInputView.h"
#include "src/battle/skill/InGameInventory.h"
#include "src/battle/skill/InGameMedicalKitItem.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/battle/world/IContextualActionTarget.h"
#include "src/battle/world/IHighlightable.h"
#include "src/settings/GameSetting.h"
#include "src/utils/OrvikMath.h"

namespace Orvik::Battle {

namespace {

using Platform::Core::LayerMask;
using Platform::Math::Vector3;
using Platform::Physics::Collider;

// Highlights switch on only for what is this close to the character.
constexpr float HighlightDistance = 15.0f;

bool Exists(const Collider* collider) { return collider && !collider->IsDestroyed(); }

// Compares the layer number with the list of character layers, not with a mask. The collider is
// dereferenced, so callers run Exists first where it may be gone.
bool OnCharacterLayer(const Collider& collider) {
    const int layer = collider.gameObject()->layer();
    const auto& layers = Battle::CharacterBehaviour::CharacterLayers();
    return std::find(layers.begin(), layers.end(), layer) != layers.end();
}

// The interface need not be implemented by a component, so the cast looks for a component side
// first and otherwise asks the target for its root object. The argument must not be null, since
// ObjectRoot is called on it when the cast finds nothing.
Platform::Core::GameObject* ObjectOf(IContextualActionTarget* component) {
    if (auto* asComponent = dynamic_cast<Platform::Core::Component*>(component)) return asComponent->gameObject();
    return component->ObjectRoot();
}

// Null at any step gives null, so a caller can pass a target getter's result without testing it
// first.
IHighlightable* HighlightableBodyOf(const Battle::CharacterBehaviour* character) {
    auto* body = character ? character->Body() : nullptr;
    return body ? body->gameObject()->GetComponent<IHighlightable>() : nullptr;
}

}  // namespace

// Inside this class the plain name CharacterBehaviour is the owner pointer, which is why the type
// is written Battle::CharacterBehaviour. The lambdas capture this, so the sensor has to stay at
// its address for as long as the tasks can run.
CharacterBehaviourSensor::CharacterBehaviourSensor(Battle::CharacterBehaviour* owner) : CharacterBehaviour(owner) {
    intervalTask.AddTask([this](float dt) { UpdateTargets(dt); }, 0.1f);
    intervalTask.AddTask([this](float dt) { UpdateKillerTarget(dt); }, 0.15f);
    intervalTask.AddTask([this](float dt) { UpdateContextualActionTarget(dt); }, 0.1f);
    intervalTask.AddTask([this](float dt) { UpdateEnemyDistance(dt); }, 0.75f);
    intervalTask.AddTask([this](float dt) { UpdateHighlightables(dt); }, 0.4f);
    intervalTask.AddTask([this](float dt) { RevealEnemy(dt); }, 0.5f);
}

// The flag tells two cases apart when the component reference is empty: a target that never was a
// component is returned as stored, while one that was a component has been destroyed and reads as
// none.
IContextualActionTarget* CharacterBehaviourSensor::ContextualActionTarget() const {
    auto* value = contextualActionTarget.Value();
    return value && contextualActionTargetIsComponent && !contextualActionTargetComponent ? nullptr : value;
}

// The value is set last, so an observer that reads the getter while being notified finds the flag
// and the reference already matching it. A null value casts to null and leaves the flag false.
void CharacterBehaviourSensor::SetContextualActionTarget(IContextualActionTarget* value) {
    auto* component = dynamic_cast<Platform::Core::Component*>(value);
    contextualActionTargetIsComponent = component != nullptr;
    contextualActionTargetComponent = Platform::Core::Ref<Platform::Core::Component>(component);
    contextualActionTarget.SetValue(value);
}

Battle::CharacterBehaviour* CharacterBehaviourSensor::PossessionTarget() const { return possessionTarget.Value().get(); }

void CharacterBehaviourSensor::SetPossessionTarget(Battle::CharacterBehaviour* value) {
    possessionTarget.SetValue(CharacterRef(value));
}

Battle::CharacterBehaviour* CharacterBehaviourSensor::MimicTarget() const { return mimicTarget.Value().get(); }

void CharacterBehaviourSensor::SetMimicTarget(Battle::CharacterBehaviour* value) { mimicTarget.SetValue(CharacterRef(value)); }

// The pointer is taken from the reference when a value is emitted. A subscriber that keeps it does
// not learn from it that the character was destroyed later.
Platform::Reactive::Observable<Battle::CharacterBehaviour*> CharacterBehaviourSensor::OnChangePossessionTarget() const {
    return possessionTarget.Select([](const CharacterRef& target) { return target.get(); });
}

// Without a body no task ticks, so the results of the last run stay in place until a body is there
// again.
void CharacterBehaviourSensor::FixedUpdate() {
    if (Body()) intervalTask.Update();
}

Platform::Core::Transform* CharacterBehaviourSensor::Eye() const {
    auto* body = Body();
    return body ? body->Eye() : nullptr;
}

AbstractCharacterBody* CharacterBehaviourSensor::Body() const { return CharacterBehaviour->Body(); }

Platform::Core::Transform* CharacterBehaviourSensor::Transform() const { return CharacterBehaviour->transform(); }

InGameCharacterRole CharacterBehaviourSensor::CharacterRole() const { return CharacterBehaviour->CharacterRole; }

// ---- the tasks ----------------------------------------------------------------------------------

void CharacterBehaviourSensor::UpdateTargets(float) {
    // Cleared before the eye and the view are checked, so that a character lacking either ends
    // with empty lists instead of what it saw earlier.
    CharacterColliders.clear();
    DefaultColliders.clear();
    auto* body = Body();
    auto* eye = Eye();
    auto* view = body ? body->TargetDetectionFieldOfView() : nullptr;
    if (!eye || !view) return;
    // Overlapped answers a view of the view's own buffer: copy each result before the next query.
    for (auto* collider : view->Overlapped(*eye, Battle::CharacterBehaviour::CharacterLayerMask()))
        CharacterColliders.emplace_back(collider);
    // Looked up by name once and shared by all sensors.
    static const int defaultMask = LayerMask::GetMask("Default");
    for (auto* collider : view->Overlapped(*eye, defaultMask)) DefaultColliders.emplace_back(collider);
}

void CharacterBehaviourSensor::UpdateKillerTarget(float) {
    // Losing control clears both targets, whereas the role check below returns without touching
    // them.
    if (!CharacterBehaviour->ControlEnabled()) {
        SetPossessionTarget(nullptr);
        SetMimicTarget(nullptr);
        return;
    }
    const auto role = CharacterRole();
    if (role != InGameCharacterRole::Killer && role != InGameCharacterRole::Mob) return;

    sortBuffer_.clear();
    auto* body = Body();
    auto* eye = Eye();
    auto* view = body ? body->TargetDetectionFieldOfView() : nullptr;
    if (eye && view) {
        // The query writes only as many slots as it finds, so the array is wiped to keep no
        // pointers from the previous run. The span limits the result to MaxColliders, and the
        // character's own colliders can take up slots too, as they are sorted out only afterwards.
        colliders.fill(nullptr);
        const int count = Platform::Physics::Physics::OverlapSphereNonAlloc(
            eye->position(), view->MaxDistance(), std::span<Collider*>(colliders),
            Battle::CharacterBehaviour::CharacterLayerMask());
        auto* own = Transform();
        for (int i = 0; i < count && i < MaxColliders; ++i) {
            auto* collider = colliders[static_cast<std::size_t>(i)];
            if (!Exists(collider)) continue;
            auto* colliderTransform = collider->transform();
            if (!InCameraCone(*colliderTransform)) continue;
            // The character's own transform and anything below it would otherwise be the nearest
            // candidates.
            if (colliderTransform == own || colliderTransform->IsChildOf(own)) continue;
            if (!OnCharacterLayer(*collider)) continue;
            if (!CharacterBehaviour->AreSameContext(collider->gameObject())) continue;
            // The zero is a placeholder; SortByCloseness fills in the distance.
            sortBuffer_.emplace_back(0.0f, collider);
        }
    }
    SortByCloseness();

    const Vector3 position = Transform()->position();
    Battle::CharacterBehaviour* possession = nullptr;
    Battle::CharacterBehaviour* mimic = nullptr;
    const float mimicDistance = GameSetting::MaxCopyMimicTargetDistance();
    // Entries run from nearest to farthest, so the first fit for each target is the closest one.
    // The two searches are independent, and the loop stops early only when both have an answer.
    for (const auto& entry : sortBuffer_) {
        auto* candidate = entry.second->gameObject()->GetComponent<Battle::CharacterBehaviour>();
        if (!candidate) continue;
        if (!possession && candidate->IsMob() && !candidate->IsDeadOrDying() &&
            VisibleFromCharacter(*candidate->transform()))
            possession = candidate;
        // Distances are compared as squares, which needs no root: with a limit of 3, a survivor
        // 2.9 away gives 8.41 against 9 and passes, while one at exactly 3 does not. Visibility
        // comes last, so it is asked only for survivors within range.
        if (!mimic && candidate->IsSurvivor() &&
            (candidate->transform()->position() - position).sqrMagnitude() < mimicDistance * mimicDistance &&
            VisibleFromCharacter(*candidate->transform()))
            mimic = candidate;
        if (possession && mimic) break;
    }
    // Emptied before the setters notify anyone, so no raw collider pointers remain in the buffer
    // once observers run.
    sortBuffer_.clear();
    SetPossessionTarget(possession);
    SetMimicTarget(mimic);
}

void CharacterBehaviourSensor::UpdateContextualActionTarget(float) {
    auto* inputView = InGameInputView::Instance();
    const bool local = CharacterBehaviour->ControlEnabled();
    auto* machine = CharacterBehaviour->StateMachine();
    // While the local player is in a contextual state the target is left as it is and only the
    // button is disabled. Searching on could swap the target in the middle of the action.
    if (local && inputView && machine && machine->ContextualState()) {
        if (auto* layout = inputView->CurrentInputButtons()) layout->DisableContextualButton();
        return;
    }

    sortBuffer_.clear();
    if (CharacterRole() == InGameCharacterRole::Survivor) {
        // The "Default" colliders go in first. As the sort is stable, one of them stays ahead of a
        // character collider at exactly the same distance.
        for (auto* list : {&DefaultColliders, &CharacterColliders})
            for (const auto& seen : *list)
                if (auto* collider = seen.get(); collider && IsContextualActionTarget(collider))
                    sortBuffer_.emplace_back(0.0f, collider);
    } else if (auto* environment = GameEnvironment::Instance()) {
        auto* body = Body();
        auto* view = body ? body->TargetDetectionFieldOfView() : nullptr;
        // Without a view the reach is zero, which leaves only a target at the character's very
        // position. With a reach of 8 the limit is 64, and a target exactly 8 away is still kept.
        const float reach = view ? view->MaxDistance() : 0.0f;
        const Vector3 position = Transform()->position();
        for (auto* collider : environment->HighlightableColliders()) {
            // Has to stay the first test: it also turns away null and destroyed colliders, which
            // the lines below dereference.
            if (!IsContextualActionTarget(collider)) continue;
            if (!InCameraCone(*collider->transform())) continue;
            if ((collider->transform()->position() - position).sqrMagnitude() > reach * reach) continue;
            sortBuffer_.emplace_back(0.0f, collider);
        }
    }
    SortByCloseness();

    IContextualActionTarget* next = nullptr;
    for (const auto& entry : sortBuffer_) {
        auto* target = entry.second->gameObject()->GetComponent<IContextualActionTarget>();
        // The filter above tested the context of the collider's own object; this tests the root
        // object the target reports, which may be a different one.
        if (target && CharacterBehaviour->AreSameContext(target->ObjectRoot())) {
            next = target;
            break;
        }
    }
    sortBuffer_.clear();

    // A target that went since is replaced even by none.
    if (next == ContextualActionTarget() && (next || !contextualActionTarget.Value())) return;
    // Reached only on a change, so the input view is not told about the same target at every run.
    SetContextualActionTarget(next);
    // For a character without local control the target is stored but the input view is left alone.
    if (!local || !inputView) return;
    if (next)
        inputView->SetContextualActionTarget(next);
    else
        inputView->ClearContextualActionTarget();
}

void CharacterBehaviourSensor::UpdateEnemyDistance(float) {
    if (!CharacterBehaviour->ControlEnabled()) return;
    const float range = GameSetting::EnemyWhiffDetectionRange();
    auto* environment = GameEnvironment::Instance();
    auto* killer = environment ? environment->Killer() : nullptr;
    auto* mimic = environment ? environment->MimicSurvivor() : nullptr;
    // With a mimic survivor in play, the killer's distance counts only while that mimic is
    // offensive.
    if (CharacterRole() == InGameCharacterRole::Survivor && killer && (!mimic || mimic->IsOffensive)) {
        const float distance = (killer->transform()->position() - Transform()->position()).magnitude();
        // The distance is set before the flag, so an observer told that the killer is near reads
        // the new distance. With a range of 20, a killer 12 away gives 12 and true, and one at
        // exactly 20 gives false.
        distanceToKiller.SetValue(distance);
        nearByKiller.SetValue(distance < range);
    } else {
        // The order is reversed here: the flag is already false when the distance changes. The
        // range itself serves as the distance, being the smallest value that does not count as
        // near.
        nearByKiller.SetValue(false);
        distanceToKiller.SetValue(range);
    }
    // Comes after both branches, when the flag and the distance are up to date.
    CharacterBehaviour->UpdateBgm();
}

void CharacterBehaviourSensor::UpdateHighlightables(float) {
    if (!CharacterBehaviour->ControlEnabled() || CharacterRole() == InGameCharacterRole::Survivor) return;
    if (auto* environment = GameEnvironment::Instance()) {
        const Vector3 position = Transform()->position();
        // A copy: switching a highlight may register or unregister highlightables.
        const auto highlightables = environment->Highlightables();
        for (auto* highlightable : highlightables) {
            auto* target = highlightable->GetTransform();
            if (!target) continue;
            // The limit squared is 225: a target 12 away gives 144 and goes on to the role rules,
            // while one at exactly 15 is switched off.
            if ((target->position() - position).sqrMagnitude() >= HighlightDistance * HighlightDistance) {
                highlightable->EnableHighlight(false);
                continue;
            }
            auto* component = target->gameObject()->GetComponent<IContextualActionTarget>();
            highlightable->EnableHighlight(component && IsContextualActionTarget(component));
        }
    }
    // Runs after the loop because the loop may just have switched the same body off. The last call
    // wins, so the possession target ends up lit at whatever distance it is.
    if (auto* highlightable = HighlightableBodyOf(PossessionTarget())) highlightable->EnableHighlight(true);
    // Two different questions: the first asks whether the sensor found a mimic target, the second
    // asks the character itself. The highlight is forced on only while the character reports none.
    if (HasMimicTarget() && !CharacterBehaviour->HasMimicTarget())
        if (auto* highlightable = HighlightableBodyOf(MimicTarget())) highlightable->EnableHighlight(true);
}

// There is no ControlEnabled check, so this also runs for characters that are not controlled
// locally.
void CharacterBehaviourSensor::RevealEnemy(float) {
    auto* environment = GameEnvironment::Instance();
    if (!environment) return;
    // A copy: revealing may run code that asks the sensor again.
    const auto seen = CharacterColliders;
    for (const auto& entry : seen) {
        auto* collider = entry.get();
        // The list dates from the last UpdateTargets, so a collider may have been destroyed in the
        // meantime.
        if (!Exists(collider) || !OnCharacterLayer(*collider)) continue;
        if (!CharacterBehaviour->AreSameContext(collider->gameObject())) continue;
        auto* target = collider->gameObject()->GetComponent<Battle::CharacterBehaviour>();
        if (!target || !CharacterBehaviour->IsEnemy(*target)) continue;
        if (!environment->Visible(CharacterBehaviour, target, false)) continue;
        if (auto* stealth = target->Stealth()) stealth->Revealed();
    }
}

// ---- target rules -------------------------------------------------------------------------------

bool CharacterBehaviourSensor::IsContextualActionTarget(const Collider* collider) const {
    // Tested before the object is read, which lets callers pass null or destroyed colliders.
    if (!Exists(collider)) return false;
    auto* object = collider->gameObject();
    if (!CharacterBehaviour->AreSameContext(object)) return false;
    auto* component = object->GetComponent<IContextualActionTarget>();
    return component && IsContextualActionTarget(component);
}

bool CharacterBehaviourSensor::IsContextualActionTarget(IContextualActionTarget* component) const {
    switch (CharacterRole()) {
    case InGameCharacterRole::Killer:
    case InGameCharacterRole::ImmortalKiller: return IsInteractiveObject(component);
    case InGameCharacterRole::Survivor:
        return IsInteractiveObject(component) || IsRecoverableCharacter(component) || IsPickableItem(component);
    // These roles get no contextual target, and UpdateHighlightables, which asks the same rule,
    // lights no object for them through it.
    case InGameCharacterRole::Mob:
    case InGameCharacterRole::MimicSurvivor: return false;
    }
    throw std::out_of_range("CharacterRole");
}

bool CharacterBehaviourSensor::IsInteractiveObject(IContextualActionTarget* component) const {
    if (!component) return false;
    auto* object = ObjectOf(component);
    return object && object->CompareTag("Interactive") && component->CanInteract(CharacterBehaviour);
}

bool CharacterBehaviourSensor::IsRecoverableCharacter(IContextualActionTarget* component) const {
    auto* target = dynamic_cast<Battle::CharacterBehaviour*>(component);
    // IsDestroyed is asked before the character's other members. A character already being healed
    // is passed over.
    if (!target || target->IsDestroyed() || !target->IsSurvivor() || target->IsRecievedHealing()) return false;
    if (!VisibleFromCharacter(*target->transform())) return false;
    // A dying character has to count as injured as well, because this test comes before the one
    // for dying, which needs no kit.
    if (target == CharacterBehaviour || !target->IsInjured()) return false;
    if (target->IsDying()) return true;
    // A standing ally needs a kit in hand with a use left.
    auto* inventory = CharacterBehaviour->Inventory;
    if (!inventory) return false;
    // The cast gives null both when nothing is found for the current item id and when the item is
    // of another kind, so either case ends in false.
    auto item = std::dynamic_pointer_cast<InGameMedicalKitItem>(inventory->Find(CharacterBehaviour->CurrentItemId()));
    return item && item->UseCount() > 0;
}

bool CharacterBehaviourSensor::IsPickableItem(IContextualActionTarget* component) const {
    // PickableItemOf is a replaceable hook; while it is not set, nothing can be picked up. It
    // answers through the flag, which starts false so that a hook leaving it alone means no.
    if (!component || !Battle::CharacterBehaviour::PickableItemOf) return false;
    bool isPickable = false;
    Battle::CharacterBehaviour::PickableItemOf(component, isPickable);
    return isPickable && component->CanInteract(CharacterBehaviour);
}

// ---- common terms -------------------------------------------------------------------------------

bool CharacterBehaviourSensor::InCameraCone(const Platform::Core::Transform& target) const {
    // The cone starts at the camera, while distances are measured from the character. Without a
    // current camera nothing is in the cone, so the searches that use it find no target.
    auto* cameras = CameraOrganizer::Instance();
    auto* camera = cameras ? cameras->current() : nullptr;
    if (!camera) return false;
    return Utils::OrvikMath::InAngle(camera->position(), camera->forward(), PossessionTargetDetectionAngle,
                                     target.position());
}

bool CharacterBehaviourSensor::VisibleFromCharacter(const Platform::Core::Transform& target) const {
    // Without a game environment nothing counts as visible.
    auto* environment = GameEnvironment::Instance();
    return environment && environment->Visible(CharacterBehaviour, &target, false);
}

void CharacterBehaviourSensor::SortByCloseness() {
    const Vector3 position = Transform()->position();
    // Measured to the closest point, so a large object counts by its near side: one whose surface
    // is 3 away gets 9 and goes before a small one 4 away with 16, even if its centre lies farther
    // off. The entries must be live colliders.
    for (auto& entry : sortBuffer_) entry.first = (entry.second->ClosestPoint(position) - position).sqrMagnitude();
    // Compares distances alone. The default order of pairs would settle ties by pointer value and
    // make the winner depend on addresses.
    std::stable_sort(sortBuffer_.begin(), sortBuffer_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

}  // namespace Orvik::Battle
