/*
 * Runs one skill of a character, from its templates to its sound and effects. AttachEffect loads
 * the parts and Assemble takes them ready-made; both then create the sound source and the invoker
 * and watch the owner's state. StartSkill comes after that and attaches the trigger, whose firings
 * pass CanTrigger and go to the owner's skill component by master id. InvokeSkill carries an
 * invocation out: it spends a use, stamps the time and starts the invoker. The stamp lives in this
 * object or, for a global cool time, in a map shared by master record.
 */
#include "src/battle/skill/InGameSkill.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "src/addressable/AssetLoader.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/data/Guid.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/skill/AbstractSkillEffect.h"
#include "src/battle/skill/AbstractSkillLifeCycle.h"
#include "src/battle/skill/AbstractSkillRange.h"
#include "src/battle/skill/AbstractSkillTrigger.h"
#include "src/battle/skill/AbstractSkillTriggerCondition.h"
#include "src/battle/skill/ActiveSkillTrigger.h"
#include "src/battle/skill/CharacterBehaviourSkill.h"
#include "src/battle/skill/DyingSkillTrigger.h"
#include "src/battle/skill/InGameSkillInvoker.h"
#include "src/masterdata/SkillEffectMasterData.h"
#include "src/masterdata/SkillMasterData.h"
#include "src/masterdata/SkillOverrideEffectMasterData.h"
#include "src/settings/GameSetting.h"
#include "src/sound/SoundSource.h"

namespace Orvik::Battle {

using Platform::Core::GameObject;

namespace {

// The lowest float rather than 0: with 0, a skill with a 10 second cool time would be refused for
// the first 10 seconds of game time.
constexpr float kNeverInvoked = std::numeric_limits<float>::lowest();

float GameTime() { return Platform::Core::Time::time(); }

// The record's id in the form the wire carries it (a GUID's canonical text), so that a lookup by a
// received GUID finds it; an id that is no GUID stays as written.
std::string CanonicalId(const std::string& id) {
    auto guid = Guid::TryParse(id);
    return guid ? guid->ToString() : id;
}

template <class T>
T* ComponentOf(const std::shared_ptr<GameObject>& object) {
    return object ? object->GetComponent<T>() : nullptr;
}

Platform::Async::Task<std::shared_ptr<GameObject>> LoadTemplate(AssetLoader& loader,
                                                                const Platform::Assets::AssetReference& reference) {
    // A reference that is not set gives null instead of a failed load; the skill then lacks that
    // part.
    if (!reference.RuntimeKeyIsValid()) co_return nullptr;
    co_return co_await loader.LoadAsync<GameObject>(reference.GetRuntimeKey());
}

}  // namespace

InGameSkill::InGameSkill() : LocalLastInvokedAt(kNeverInvoked) {
    // A firing is checked here and then passed on by id to the owner's skill component, not to
    // InvokeSkill directly. One that CanTrigger refuses is dropped, not kept for later.
    subscriptions_.Add(triggerSubject_.Subscribe([this](Platform::Reactive::Unit) {
        if (!CanTrigger()) return;
        auto* owner = ownerRef_.get();
        if (auto* skills = owner ? owner->Skill() : nullptr) skills->InvokeSkill(masterId_);
    }));
}

InGameSkill::InGameSkill(CharacterBehaviour* owner, std::shared_ptr<const MasterData::SkillMasterData> master,
                         std::int32_t level)
    : InGameSkill() {
    owner_ = owner;
    ownerRef_ = owner;
    level_ = level;
    if (master) {
        masterId_ = CanonicalId(master->Id());
        displayName_ = master->DisplayName();
    }
}

// The subscriptions go first, so that no callback holding this runs during the teardown. The
// invoker goes before the loader, because it works with templates obtained through it.
InGameSkill::~InGameSkill() {
    subscriptions_.Dispose();
    if (invoker_) invoker_->Dispose();
    invoker_.reset();
    if (assetLoader_) assetLoader_->Dispose();
}

std::map<const MasterData::SkillEffectMasterData*, float>& InGameSkill::GlobalLastInvokedAtMap() {
    // Never freed, so that it stays usable even for skills destroyed while the program's statics
    // go. The key is the record's address: skills share a cool time only when they hold the same
    // record object.
    static auto* map = new std::map<const MasterData::SkillEffectMasterData*, float>();
    return *map;
}

Sound::SoundSource* InGameSkill::SoundEffectSource() const {
    return static_cast<Sound::SoundSource*>(soundEffectSource_.get());
}

float InGameSkill::LastInvokedAt() const {
    if (!globalCoolTime_ || !masterData_) return LocalLastInvokedAt;
    auto& map = GlobalLastInvokedAtMap();
    // Inserts the never-invoked stamp for a record seen for the first time and leaves an existing
    // one alone. The map's operator[] would insert 0 instead, a real moment in game time.
    return map.try_emplace(masterData_.get(), kNeverInvoked).first->second;
}

void InGameSkill::SetLastInvokedAt(float time) {
    // Without a record there is no key for the shared map, so the stamp stays local even for a
    // global cool time. LastInvokedAt must choose by the same test.
    if (!globalCoolTime_ || !masterData_) {
        LocalLastInvokedAt = time;
        return;
    }
    GlobalLastInvokedAtMap()[masterData_.get()] = time;
}

// The share of the cool time that has passed, 1 meaning ready: invoked at 100 with a cool time of
// 10, it is 0.4 at 104. A skill never invoked has a huge elapsed time, which the clamp brings to
// 1. The early return also avoids dividing by zero.
float InGameSkill::CoolDownRate() const {
    if (CoolTime <= 0.0f) return 1.0f;
    const double elapsed = static_cast<double>(GameTime()) - static_cast<double>(LastInvokedAt());
    return static_cast<float>(std::clamp(elapsed / CoolTime, 0.0, 1.0));
}

bool InGameSkill::UsageCountLimited() const { return usageCountLimited_; }

// Only a query: it spends nothing and sets no stamp. The end of the cool time itself counts as
// ready, so a stamp of 100 with a cool time of 10 refuses at 109.9 and allows at 110. All
// conditions must agree; with none, only the time and the uses decide.
bool InGameSkill::CanTrigger() const {
    // In double, so that the never-invoked stamp plus a cool time stays far in the past.
    if (static_cast<double>(GameTime()) < static_cast<double>(LastInvokedAt()) + CoolTime) return false;
    if (UsageCountLimited() && RemainedUsageCount < 1) return false;
    for (const auto* condition : conditions_)
        if (condition && !condition->CanTrigger(owner_)) return false;
    return true;
}

Platform::Async::Task<> InGameSkill::AttachEffect(
    CharacterBehaviour* characterBehaviour, std::string displayName,
    std::shared_ptr<const MasterData::SkillEffectMasterData> masterData,
    std::vector<std::shared_ptr<const MasterData::SkillOverrideEffectMasterData>> overrideMasterDataList,
    GameObject* object) {
    // Without a record the call ends before an invoker or a sound source is made.
    if (!masterData) co_return;
    if (!assetLoader_) assetLoader_ = std::make_unique<AssetLoader>();
    auto& loader = *assetLoader_;
    // The object may be destroyed while the loads are awaited, so the raw pointer is not used
    // after them; it is read again from this reference before assembly.
    Platform::Core::Ref<GameObject> objectRef(object);
    InGameSkillParts parts;
    std::vector<Platform::Async::Task<std::shared_ptr<GameObject>>> conditionLoads;
    for (const auto& reference : masterData->SkillTriggerConditionTemplateAssets())
        conditionLoads.push_back(LoadTemplate(loader, reference));
    // Awaited in the order of the record's list, so parts.conditions keeps that order whichever
    // load finishes first.
    for (auto& load : conditionLoads) parts.conditions.push_back(co_await load);
    // The trigger is instantiated as an object of its own, because it is attached and listened to,
    // while the other parts are only loaded as templates. The ready null result lets the await
    // below treat both cases alike.
    Platform::Async::Task<GameObject*> triggerLoad =
        masterData->SkillTriggerTemplateAsset().RuntimeKeyIsValid()
            ? loader.InstantiateAsync(masterData->SkillTriggerTemplateAsset(), object ? object->transform() : nullptr, false)
            : Platform::Async::FromResult<GameObject*>(nullptr);
    auto lifeCycle = LoadTemplate(loader, masterData->SkillLifeCycleTemplateAsset());
    auto effect = LoadTemplate(loader, masterData->SkillEffectTemplateAsset());
    auto range = LoadTemplate(loader, masterData->SkillRangeTemplateAsset());
    auto ownerEffect = LoadTemplate(loader, masterData->VisualEffectOnOwnerTemplate());
    auto characterEffect = LoadTemplate(loader, masterData->VisualEffectOnCharacterTemplate());
    parts.trigger = co_await triggerLoad;
    parts.lifeCycle = co_await lifeCycle;
    parts.effect = co_await effect;
    parts.range = co_await range;
    parts.visualEffectOnOwner = co_await ownerEffect;
    parts.visualEffectOnCharacter = co_await characterEffect;
    // Overrides load their templates before the invoker captures them.
    std::vector<std::shared_ptr<const MasterData::SkillOverrideEffectMasterData>> overrides;
    for (auto& overrideEffect : overrideMasterDataList)
        if (overrideEffect) overrides.push_back(overrideEffect);
    object = objectRef.get();
    AssembleParts(characterBehaviour, std::move(displayName), std::move(masterData), std::move(parts), object);
    // Runs after AssembleParts, which would otherwise overwrite the changes with the record's
    // values. Overrides apply in list order and the last one wins: cool times of 8 and then 5
    // leave 5.
    for (auto& overrideEffect : overrides) co_await ApplyOverrideEffect(overrideEffect);
    CreateSoundEffectSource();
    CreateInvoker();
    SubscribeOwnerDying();
}

void InGameSkill::CreateInvoker() {
    // Without a trigger the invoker gets instance id 0, and without a record the owner's effect
    // gets the watcher setting All.
    invoker_ = std::make_unique<InGameSkillInvoker>(
        owner_, displayName_, activationMessage, isShowMessageInStatus_, trigger_.get() ? trigger_->GetInstanceID() : 0,
        skillEffectTemplate_, lifeCycleTemplate_, rangeTemplate_, parts_.visualEffectOnOwner.get(),
        masterData_ ? masterData_->EffectOnOwnerWatcher() : MasterData::SkillTargetType::All,
        parts_.visualEffectOnCharacter.get());
}

// The counterpart of AttachEffect for parts already loaded: nothing is awaited, so the skill can
// be started as soon as this returns.
void InGameSkill::Assemble(CharacterBehaviour* characterBehaviour, std::string displayName,
                           std::shared_ptr<const MasterData::SkillEffectMasterData> masterData, InGameSkillParts parts,
                           const std::vector<std::shared_ptr<const MasterData::SkillOverrideEffectMasterData>>& overrides,
                           GameObject* object) {
    AssembleParts(characterBehaviour, std::move(displayName), std::move(masterData), std::move(parts), object);
    for (const auto& overrideEffect : overrides) {
        if (!overrideEffect) continue;
        // The parts given here are final; an override only changes the numbers.
        if (overrideEffect->EnableOverrideUsageCount()) DefaultUsageCount = RemainedUsageCount = overrideEffect->UsageCount();
        if (overrideEffect->EnableOverrideCoolTime()) CoolTime = overrideEffect->CoolTime();
    }
    CreateSoundEffectSource();
    CreateInvoker();
    SubscribeOwnerDying();
}

void InGameSkill::AssembleParts(CharacterBehaviour* characterBehaviour, std::string displayName,
                                std::shared_ptr<const MasterData::SkillEffectMasterData> masterData,
                                InGameSkillParts parts, GameObject* object) {
    owner_ = characterBehaviour;
    ownerRef_ = characterBehaviour;
    masterData_ = std::move(masterData);
    displayName_ = std::move(displayName);
    // Null keeps an object set earlier instead of clearing it.
    if (object) object_ = object;
    if (masterData_) {
        masterId_ = CanonicalId(masterData_->Id());
        DefaultUsageCount = RemainedUsageCount = masterData_->UsageCount();
        CoolTime = masterData_->CoolTime();
        activationMessage = masterData_->ActivationMessage();
        isShowMessageInStatus_ = masterData_->IsShowMessageInStatus();
        doNotPlaySoundOnReTrigger_ = masterData_->DoNotPlaySoundOnReTrigger();
        usageCountLimited_ = masterData_->UsageCountLimited();
        globalCoolTime_ = masterData_->GlobalCoolTime();
        isAvailableOnlyAlive_ = masterData_->PassiveSkillAvailableType() == MasterData::PassiveSkillAvailableType::Alive;
        // The cast carries only the number over, so both enumerations must keep the same values
        // for the same motions.
        activeSkillMotionType = static_cast<Battle::ActiveSkillMotionType>(masterData_->ActiveSkillMotionType());
    }
    // Stored before the components are looked up: the pointers taken below point into objects that
    // parts_ keeps alive, so the two must be replaced together.
    parts_ = std::move(parts);
    // Cleared so that a second assembly keeps no pointers into the previous parts.
    conditions_.clear();
    // A condition object without the component is skipped and therefore blocks nothing.
    for (const auto& condition : parts_.conditions)
        if (auto* component = ComponentOf<AbstractSkillTriggerCondition>(condition)) conditions_.push_back(component);
    lifeCycleTemplate_ = ComponentOf<AbstractSkillLifeCycle>(parts_.lifeCycle);
    skillEffectTemplate_ = ComponentOf<AbstractSkillEffect>(parts_.effect);
    rangeTemplate_ = ComponentOf<AbstractSkillRange>(parts_.range);
    if (parts_.trigger) {
        trigger_ = parts_.trigger->GetComponent<AbstractSkillTrigger>();
        if (auto* skillObject = object_.get()) parts_.trigger->transform()->SetParent(skillObject->transform(), false);
    }
    // The skill's kind follows from the type of its trigger. Without a trigger both flags are
    // false, since casting null gives null.
    isActiveSkill = dynamic_cast<ActiveSkillTrigger*>(trigger_.get()) != nullptr;
    isDyingSkill_ = dynamic_cast<DyingSkillTrigger*>(trigger_.get()) != nullptr;
}

// Replaces only what the override enables. An enabled part whose template is not set or lacks the
// component becomes null; it does not fall back to the base template.
Platform::Async::Task<> InGameSkill::ApplyOverrideEffect(
    std::shared_ptr<const MasterData::SkillOverrideEffectMasterData> overrideEffect) {
    if (!overrideEffect) co_return;
    if (!assetLoader_) assetLoader_ = std::make_unique<AssetLoader>();
    if (overrideEffect->EnableOverrideLifeCycle()) {
        auto loaded = co_await LoadTemplate(*assetLoader_, overrideEffect->SkillLifeCycleTemplateAsset());
        // ComponentOf returns a plain pointer into the loaded object, and this list keeps that
        // object alive.
        overrideTemplates_.push_back(loaded);
        lifeCycleTemplate_ = ComponentOf<AbstractSkillLifeCycle>(loaded);
    }
    if (overrideEffect->EnableOverrideRange()) {
        auto loaded = co_await LoadTemplate(*assetLoader_, overrideEffect->SkillRangeTemplateAsset());
        overrideTemplates_.push_back(loaded);
        rangeTemplate_ = ComponentOf<AbstractSkillRange>(loaded);
    }
    if (overrideEffect->EnableOverrideEffect()) {
        auto loaded = co_await LoadTemplate(*assetLoader_, overrideEffect->SkillEffectTemplateAsset());
        overrideTemplates_.push_back(loaded);
        skillEffectTemplate_ = ComponentOf<AbstractSkillEffect>(loaded);
    }
    // Resets the uses left along with the default, so uses spent before the override are
    // forgotten.
    if (overrideEffect->EnableOverrideUsageCount()) DefaultUsageCount = RemainedUsageCount = overrideEffect->UsageCount();
    if (overrideEffect->EnableOverrideCoolTime()) CoolTime = overrideEffect->CoolTime();
}

void InGameSkill::CreateSoundEffectSource() {
    auto* object = object_.get();
    // A source that already exists is kept, so a repeated call adds no second one.
    if (!object || soundEffectSource_.get()) return;
    auto* source = object->AddComponent<Sound::SoundSource>();
    // A layer that cannot be read costs only a warning; the sound is still loaded and stored.
    try {
        source->layer = GameSetting::WorldSpaceSoundLayer();
    } catch (const std::exception& error) {
        Platform::Core::Debug::LogWarning(std::string("skill sound without the world-space layer: ") + error.what());
    }
    if (masterData_)
        if (auto sound = masterData_->SoundEffectMasterData()) source->Load(sound);
    soundEffectSource_ = source;
}

// Stops an alive-only skill when its owner starts dying. The flag set here is what the handler in
// StartSkill later reads to resume the skill on recovery.
void InGameSkill::SubscribeOwnerDying() {
    auto* owner = ownerRef_.get();
    if (!owner) return;
    subscriptions_.Add(owner->OnStateChanged().Subscribe([this](CharacterStateType) {
        auto* current = ownerRef_.get();
        if (!current || !isAvailableOnlyAlive_ || !current->IsDeadOrDying()) return;
        isOwnerDying_ = true;
        if (invoker_) invoker_->Stop();
    }));
}

void InGameSkill::StartSkill() {
    auto* trigger = trigger_.get();
    auto* owner = ownerRef_.get();
    // A second call would subscribe twice and double each firing. Without a trigger started_ stays
    // false, so a later call can still start the skill.
    if (!trigger || started_) return;
    started_ = true;
    // The callback holds the subject and not this, because its subscription is tied to the
    // trigger's life and not to the skill's.
    auto forward = triggerSubject_;
    Platform::Reactive::AddTo(trigger->OnTrigger().Subscribe([forward](Platform::Reactive::Unit unit) mutable {
        forward.OnNext(unit);
    }), trigger);
    // Must follow the subscription above: a trigger such as HealthSkillTrigger can fire inside
    // Attach, and that firing would otherwise be lost.
    trigger->Attach(owner);
    if (!owner) return;
    // An alive-only skill stopped by its owner's dying starts again on recovery while its
    // trigger's situation still holds, without asking CanTrigger.
    subscriptions_.Add(owner->OnStateChanged().Subscribe([this](CharacterStateType) {
        auto* current = ownerRef_.get();
        if (!current || current->IsDeadOrDying() || !isAvailableOnlyAlive_ || !isOwnerDying_) return;
        // Cleared before the trigger is asked, so a recovery gets one attempt: if the situation
        // does not hold at that moment, later state changes do not try again.
        isOwnerDying_ = false;
        auto* live = trigger_.get();
        if (!live || !live->IsAvailableInvoke()) return;
        if (auto* network = current->GetComponent<NetworkCharacter>()) network->InvokeSkill(masterId_);
    }));
}

// Carries out an invocation that was already decided. The cool time and the conditions are not
// checked again here, only the owner's state and the uses left.
void InGameSkill::InvokeSkill() {
    auto* owner = ownerRef_.get();
    if (owner && isAvailableOnlyAlive_ && owner->IsDeadOrDying()) {
        // Marks the refused invocation, so that recovery can make up for it. No use is spent and
        // no cool time starts.
        isOwnerDying_ = true;
        if (invoker_) invoker_->Stop();
        return;
    }
    if (UsageCountLimited() && RemainedUsageCount <= 0) return;
    // Spent also without a limit, so that the count reads the same on every peer.
    RemainedUsageCount = std::max(0, RemainedUsageCount - 1);
    SetLastInvokedAt(GameTime());
    // Read before Invoke, so that it tells of instances from earlier invocations and not of the
    // one about to start.
    const bool silent = doNotPlaySoundOnReTrigger_ && invoker_ && invoker_->HasActiveInstance();
    if (!silent)
        if (auto* sound = SoundEffectSource()) sound->Play();
    if (invoker_) invoker_->Invoke();
    // Told last, so that subscribers find the use spent, the stamp set and the invoker already
    // called.
    onInvoked_.OnNext(Platform::Reactive::Unit{});
}

}  // namespace Orvik::Battle
