/*
 * Turns each activation into a SkillEffectInstance and reacts to what it reports. The instance's
 * enter, exit and finish events are forwarded into the invoker's own subjects, and the handlers
 * subscribed there update the status HUD, the characters' effects and the visuals. Visuals on
 * characters are tracked by instance id and the owner's by a single reference, so neither is shown
 * twice at once. Those references can go empty when the scene destroys an object, which is why
 * they are tested before use.
 */
#include "src/battle/skill/InGameSkillInvoker.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/hud/VisualEffectComposite.h"
#include "src/battle/skill/AbstractSkillEffect.h"
#include "src/battle/skill/CharacterBehaviourSkill.h"
#include "src/battle/skill/SkillEffectInstance.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/network/BattleSession.h"

namespace Orvik::Battle {

using Platform::Core::GameObject;

namespace {

// Null counts as gone, so callers can test a pointer from an event before touching it.
bool Gone(const CharacterBehaviour* character) { return !character || character->IsDestroyRequested(); }

// A possessed mob, a mimic survivor or an immortal killer is the killer in disguise.
bool KillerStandsIn(const CharacterBehaviour* owner, const CharacterBehaviour* character) {
    // The owner is reported as itself even when disguised. A true result also guarantees that the
    // environment and its killer exist, which OnEnterHandler relies on when it dereferences them
    // unchecked.
    if (character == owner) return false;
    const bool disguised =
        (character->IsMob() && character->IsPossessed()) || character->IsMimicSurvivor() || character->IsImmortalKiller();
    auto* environment = GameEnvironment::Instance();
    return disguised && environment && environment->Killer();
}

// Multiplies per axis, keeping the template's proportions: a local scale of (1, 2, 1) by (2, 2, 2)
// becomes (2, 4, 2).
void Scale(Platform::Core::Transform* transform, const Platform::Math::Vector3& by) {
    auto scale = transform->localScale();
    transform->SetLocalScale({scale.x * by.x, scale.y * by.y, scale.z * by.z});
}

}  // namespace

// The templates are raw pointers this class never frees, so they must outlive it. The owner is
// held twice: the plain pointer is passed on to other calls, while the reference tells whether the
// owner still exists.
InGameSkillInvoker::InGameSkillInvoker(CharacterBehaviour* owner, std::string displayName,
                                       std::string activationMessage, bool isShowMessageInStatus, int triggerId,
                                       const AbstractSkillEffect* skillEffectTemplate,
                                       const AbstractSkillLifeCycle* lifeCycleTemplate,
                                       const AbstractSkillRange* rangeTemplate,
                                       const GameObject* visualEffectOnOwnerTemplate,
                                       MasterData::SkillTargetType effectOnOwnerWatcher,
                                       const GameObject* visualEffectOnCharacterTemplate)
    : owner_(owner),
      ownerRef_(owner),
      displayName_(std::move(displayName)),
      activationMessage_(std::move(activationMessage)),
      isShowMessageInStatus_(isShowMessageInStatus),
      triggerId_(triggerId),
      skillEffectTemplate_(skillEffectTemplate),
      lifeCycleTemplate_(lifeCycleTemplate),
      rangeTemplate_(rangeTemplate),
      visualEffectOnOwnerTemplate_(visualEffectOnOwnerTemplate),
      effectOnOwnerWatcher_(effectOnOwnerWatcher),
      visualEffectOnCharacterTemplate_(visualEffectOnCharacterTemplate) {
    // These subscriptions last across activations and capture this, so they are dropped in
    // Dispose, which the destructor calls too.
    disposable_.Add(onEnter_.Subscribe([this](const Pair& entered) { OnEnterHandler(entered); }));
    disposable_.Add(onExit_.Subscribe([this](const Pair& left) { OnExitHandler(left); }));
    disposable_.Add(onFinish_.Subscribe(
        [this](const std::shared_ptr<SkillEffectInstance>& instance) { OnFinishHandler(instance); }));
}

InGameSkillInvoker::~InGameSkillInvoker() { Dispose(); }

void InGameSkillInvoker::Invoke() {
    if (currentInstance_) {
        // The local copy keeps the instance alive through its own Dispose, even if a handler
        // clears currentInstance_ meanwhile. The comparison afterwards avoids dropping an instance
        // that is no longer this one.
        auto previous = currentInstance_;
        previous->Dispose();
        if (currentInstance_ == previous) currentInstance_.reset();
    }
    // With the owner destroyed, the previous activation has still been ended but no new one
    // begins.
    if (!ownerRef_.get()) return;
    auto instance = std::make_shared<SkillEffectInstance>(owner_, skillEffectTemplate_, lifeCycleTemplate_, rangeTemplate_);
    // Stored, and the owner effect shown, before StartSkill: an activation that finishes inside
    // that call then finds both in place for OnFinishHandler to clear.
    currentInstance_ = instance;
    PlayOwnerEffect();
    // The instance holds these subscriptions, so capturing it strongly would make a cycle that
    // keeps it alive. The locked pointer passed on holds it for the length of the handler.
    std::weak_ptr<SkillEffectInstance> weak = instance;
    instance->Add(instance->OnEnter().Subscribe([this, weak](CharacterBehaviour* character) {
        if (auto live = weak.lock()) onEnter_.OnNext({live, character});
    }));
    instance->Add(instance->OnExit().Subscribe([this, weak](CharacterBehaviour* character) {
        if (auto live = weak.lock()) onExit_.OnNext({live, character});
    }));
    instance->Add(instance->OnFinish().Subscribe([this, weak](Platform::Reactive::Unit) {
        if (auto live = weak.lock()) onFinish_.OnNext(live);
    }));
    // Comes last so that characters entering during the start already reach the handlers.
    instance->StartSkill();
}

void InGameSkillInvoker::Stop() {
    if (auto instance = currentInstance_) {
        instance->Dispose();
        currentInstance_.reset();
    }
    // A reference whose object the scene has already destroyed yields null and is skipped.
    for (auto& [id, effect] : characterEffectMap_)
        if (auto* live = effect.get()) Platform::Core::Object::Destroy(live);
    characterEffectMap_.clear();
}

void InGameSkillInvoker::Dispose() {
    Stop();
    disposable_.Dispose();
}

void InGameSkillInvoker::OnEnterHandler(const Pair& entered) {
    auto* character = entered.second;
    if (Gone(character)) return;
    if (isShowMessageInStatus_) {
        auto* enterer = character;
        // The HUD is told the killer entered, and the pair is remembered because the disguise may
        // have ended by the exit. With trigger 7 and character 42, (7, 42) is stored here and
        // OnExitHandler looks for the same pair.
        if (KillerStandsIn(owner_, character)) {
            enterer = GameEnvironment::Instance()->Killer();
            switchKillerIds_.emplace_back(triggerId_, character->GetInstanceID());
        }
        if (auto* session = Network::BattleSession::Instance())
            session->EnterSkill({triggerId_, owner_, enterer, displayName_, activationMessage_});
    }
    // The effects go to the character itself, even when the HUD was given the killer.
    if (auto* skills = character->Skill())
        for (auto* effect : entered.first->SkillEffects()) skills->AddEffect(owner_, effect);
    PlayVisualEffectOnCharacter(character, visualEffectOnCharacterTemplate_);
}

void InGameSkillInvoker::OnExitHandler(const Pair& left) {
    auto* character = left.second;
    // Only noted here: the exit is still reported to the HUD for a character that is gone, and the
    // early return comes after that.
    const bool gone = Gone(character);
    if (isShowMessageInStatus_) {
        auto* enterer = character;
        const int characterId = character ? character->GetInstanceID() : 0;
        auto pending = std::find(switchKillerIds_.begin(), switchKillerIds_.end(), std::make_pair(triggerId_, characterId));
        if (pending != switchKillerIds_.end()) {
            // One exit uses up one stored pair, so repeated entries of the same character are
            // matched one by one.
            switchKillerIds_.erase(pending);
            if (auto* environment = GameEnvironment::Instance()) enterer = environment->Killer();
        }
        if (auto* session = Network::BattleSession::Instance())
            session->ExitSkill({triggerId_, owner_, enterer, displayName_, activationMessage_});
    }
    if (gone) return;
    if (auto* skills = character->Skill())
        for (auto* effect : left.first->SkillEffects()) skills->RemoveEffect(effect);
    StopVisualEffectOnCharacter(character);
}

void InGameSkillInvoker::OnFinishHandler(const std::shared_ptr<SkillEffectInstance>& instance) {
    // The caller's shared pointer keeps the instance alive here. currentInstance_ is cleared only
    // if it still names this instance, since a newer activation may have taken its place.
    StopOwnerEffect();
    instance->Dispose();
    if (currentInstance_ == instance) currentInstance_.reset();
}

bool InGameSkillInvoker::ShowsOwnerEffect() const {
    auto* environment = GameEnvironment::Instance();
    auto* local = environment ? environment->LocalCharacter() : nullptr;
    // Without a local character ally is false, so an Enemy effect is shown and an Ally effect is
    // not.
    const bool ally = local && owner_->IsAlly(local);
    switch (effectOnOwnerWatcher_) {
        case MasterData::SkillTargetType::All: return true;
        case MasterData::SkillTargetType::Ally: return ally;
        case MasterData::SkillTargetType::Enemy: return !ally;
        case MasterData::SkillTargetType::None: return false;
    }
    return false;
}

void InGameSkillInvoker::PlayOwnerEffect() {
    // A live effect is kept, so activating again does not stack a second one.
    if (!visualEffectOnOwnerTemplate_ || ownerEffect_.get() || !ownerRef_.get()) return;
    if (!ShowsOwnerEffect()) return;
    auto* body = owner_->Body();
    // An owner without a body still gets the effect, on its own transform and at scale 1.
    auto* parent = body ? body->EffectsParent() : owner_->transform();
    auto* effect = Platform::Core::Instantiate(visualEffectOnOwnerTemplate_, parent, false);
    if (!effect) return;
    ownerEffect_ = effect;
    if (auto* composite = effect->GetComponent<VisualEffectComposite>())
        composite->Play(owner_, owner_->transform(), body ? body->EffectScale() : Platform::Math::Vector3(1, 1, 1));
}

void InGameSkillInvoker::StopOwnerEffect() {
    if (auto* effect = ownerEffect_.get()) {
        if (auto* composite = effect->GetComponent<VisualEffectComposite>()) composite->Destroy();
        else Platform::Core::Object::Destroy(effect);
    }
    // Cleared at once, so the next PlayOwnerEffect can make a new effect whatever the composite's
    // Destroy still does with the old one.
    ownerEffect_ = nullptr;
}

void InGameSkillInvoker::PlayVisualEffectOnCharacter(CharacterBehaviour* character, const GameObject* effectTemplate) {
    if (!effectTemplate || Gone(character) || !HasVisualEffectOnCharacter()) return;
    auto* body = character->Body();
    if (!body) return;
    const int id = character->GetInstanceID();
    auto existing = characterEffectMap_.find(id);
    // A live entry means the effect is already showing; an entry whose object was destroyed is
    // replaced below.
    if (existing != characterEffectMap_.end() && existing->second.get()) return;
    auto* effect = Platform::Core::Instantiate(effectTemplate, body->EffectsParent(), false);
    if (!effect) return;
    const auto scale = body->EffectScale();
    Scale(effect->transform(), scale);
    characterEffectMap_[id] = effect;
    if (auto* composite = effect->GetComponent<VisualEffectComposite>())
        composite->Play(character, character->transform(), scale);
}

void InGameSkillInvoker::StopVisualEffectOnCharacter(CharacterBehaviour* character) {
    if (!character) return;
    auto found = characterEffectMap_.find(character->GetInstanceID());
    if (found == characterEffectMap_.end()) return;
    // The entry is erased even when its object is already gone, leaving the character free to show
    // a new effect on its next entry.
    if (auto* effect = found->second.get()) {
        if (auto* composite = effect->GetComponent<VisualEffectComposite>()) composite->Destroy();
        else Platform::Core::Object::Destroy(effect);
    }
    characterEffectMap_.erase(found);
}

GameObject* InGameSkillInvoker::CharacterEffect(const CharacterBehaviour* character) const {
    if (!character) return nullptr;
    auto found = characterEffectMap_.find(character->GetInstanceID());
    // Null covers both a character without an entry and one whose effect object has been
    // destroyed.
    return found == characterEffectMap_.end() ? nullptr : found->second.get();
}

}  // namespace Orvik::Battle
