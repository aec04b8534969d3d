#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/battle/skill/AbstractSkillTrigger.h"

namespace Platform::Core {
class GameObject;
}

namespace Orvik {
class AssetLoader;
}

namespace Orvik::Sound {
class SoundSource;
}

namespace Orvik::MasterData {
class SkillEffectMasterData;
class SkillMasterData;
class SkillOverrideEffectMasterData;
}  // namespace Orvik::MasterData

namespace Orvik::Battle {

class AbstractSkillEffect;
class AbstractSkillLifeCycle;
class AbstractSkillRange;
class AbstractSkillTrigger;
class AbstractSkillTriggerCondition;
class CharacterBehaviour;
class InGameSkillInvoker;

// How the body moves while a character's active skill runs.
enum class ActiveSkillMotionType : std::int32_t {
    None = 0,
    SkillMotion = 1,
    ApproachTerminal = 2,
    BeforeTimeline = 3,
    AfterTimeline = 4,
    AttackSkill = 5,
};

// The parts of one skill, already loaded: what AttachEffect assembles from the record's assets.
struct InGameSkillParts {
    // Instantiated for this skill; it moves under the skill's object.
    Platform::Core::GameObject* trigger = nullptr;
    std::vector<std::shared_ptr<Platform::Core::GameObject>> conditions;
    std::shared_ptr<Platform::Core::GameObject> lifeCycle;
    std::shared_ptr<Platform::Core::GameObject> effect;
    std::shared_ptr<Platform::Core::GameObject> range;
    std::shared_ptr<Platform::Core::GameObject> visualEffectOnOwner;
    std::shared_ptr<Platform::Core::GameObject> visualEffectOnCharacter;
};

// One skill effect of a battle character: its trigger, conditions and activation templates, its
// cool time and uses, and the invoker that runs its activations on every peer.
class InGameSkill {
public:
    InGameSkill();
    // A bare skill without parts, for callers that set it up by hand; its id is the skill record's.
    InGameSkill(CharacterBehaviour* owner, std::shared_ptr<const MasterData::SkillMasterData> master,
                std::int32_t level);
    ~InGameSkill();
    InGameSkill(const InGameSkill&) = delete;
    InGameSkill& operator=(const InGameSkill&) = delete;

    // Loads the record's parts through the skill's own loader, applies the overrides in order and
    // assembles the skill under `object` (its scene object, a child of the character).
    Platform::Async::Task<> AttachEffect(CharacterBehaviour* characterBehaviour, std::string displayName,
                                         std::shared_ptr<const MasterData::SkillEffectMasterData> masterData,
                                         std::vector<std::shared_ptr<const MasterData::SkillOverrideEffectMasterData>>
                                             overrideMasterDataList,
                                         Platform::Core::GameObject* object = nullptr);
    // The record's values, the given parts, then the invoker: the last steps of AttachEffect.
    void Assemble(CharacterBehaviour* characterBehaviour, std::string displayName,
                  std::shared_ptr<const MasterData::SkillEffectMasterData> masterData, InGameSkillParts parts,
                  const std::vector<std::shared_ptr<const MasterData::SkillOverrideEffectMasterData>>& overrides = {},
                  Platform::Core::GameObject* object = nullptr);
    Platform::Async::Task<> ApplyOverrideEffect(std::shared_ptr<const MasterData::SkillOverrideEffectMasterData> overrideEffect);

    // Host only: connects and attaches the trigger.
    void StartSkill();
    // Every peer: one activation, spending a use and stamping the cool time.
    void InvokeSkill();
    void ReloadSkill() { RemainedUsageCount = DefaultUsageCount; }
    void CreateSoundEffectSource();

    // The skill effect record's id, the skill's key and its id on the wire.
    const std::string& MasterId() const { return masterId_; }
    const std::shared_ptr<const MasterData::SkillEffectMasterData>& MasterData() const { return masterData_; }
    std::int32_t Level() const { return level_; }
    CharacterBehaviour* Owner() const { return owner_; }
    const std::string& DisplayName() const { return displayName_; }
    const std::string& ActivationMessage() const { return activationMessage; }
    bool IsShowMessageInStatus() const { return isShowMessageInStatus_; }
    bool DoNotPlaySoundOnReTrigger() const { return doNotPlaySoundOnReTrigger_; }
    Platform::Core::GameObject* SkillObject() const { return object_.get(); }
    AbstractSkillTrigger* Trigger() const { return trigger_.get(); }
    const std::vector<AbstractSkillTriggerCondition*>& Conditions() const { return conditions_; }
    AbstractSkillLifeCycle* LifeCycleTemplate() const { return lifeCycleTemplate_; }
    AbstractSkillEffect* SkillEffectTemplate() const { return skillEffectTemplate_; }
    AbstractSkillRange* RangeTemplate() const { return rangeTemplate_; }
    const Platform::Core::GameObject* VisualEffectOnOwnerTemplate() const { return parts_.visualEffectOnOwner.get(); }
    const Platform::Core::GameObject* VisualEffectOnCharacterTemplate() const {
        return parts_.visualEffectOnCharacter.get();
    }
    Sound::SoundSource* SoundEffectSource() const;
    InGameSkillInvoker* Invoker() const { return invoker_.get(); }

    // Last invocation, shared by every skill of the same record when its cool time is global.
    float LastInvokedAt() const;
    void SetLastInvokedAt(float time);
    // 0 right after an invocation, 1 once the cool time has passed.
    float CoolDownRate() const;
    bool UsageCountLimited() const;
    // Not cooling down, a use left when limited, and every condition holds.
    bool CanTrigger() const;
    bool IsActiveSkill() const { return isActiveSkill; }
    bool IsDyingSkill() const { return isDyingSkill_; }
    Battle::ActiveSkillMotionType ActiveSkillMotionType() const { return activeSkillMotionType; }
    // Stopped while its owner is down.
    bool IsAvailableOnlyAlive() const { return isAvailableOnlyAlive_; }
    bool IsOwnerDying() const { return isOwnerDying_; }
    // Each activation that ran.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnInvoked() const { return onInvoked_; }

    // Last invocation per skill effect record, for the records whose cool time is global; lives as
    // long as the process.
    static std::map<const MasterData::SkillEffectMasterData*, float>& GlobalLastInvokedAtMap();

    Platform::Assets::AssetReference MainButtonIcon;
    float CoolTime = 0.0f;
    std::int32_t DefaultUsageCount = 0;
    std::int32_t RemainedUsageCount = 0;
    float LocalLastInvokedAt;

    // Set from the record's trigger and values; a bare skill sets them by hand.
    bool isActiveSkill = false;
    std::string activationMessage;
    Battle::ActiveSkillMotionType activeSkillMotionType = Battle::ActiveSkillMotionType::None;

private:
    void AssembleParts(CharacterBehaviour* characterBehaviour, std::string displayName,
                       std::shared_ptr<const MasterData::SkillEffectMasterData> masterData, InGameSkillParts parts,
                       Platform::Core::GameObject* object);
    void CreateInvoker();
    void SubscribeOwnerDying();

    CharacterBehaviour* owner_ = nullptr;
    Platform::Core::Ref<CharacterBehaviour> ownerRef_;
    std::shared_ptr<const MasterData::SkillEffectMasterData> masterData_;
    std::string masterId_;
    std::int32_t level_ = 1;
    std::string displayName_;
    bool isShowMessageInStatus_ = false;
    bool doNotPlaySoundOnReTrigger_ = false;
    bool isDyingSkill_ = false;
    bool isAvailableOnlyAlive_ = false;
    bool usageCountLimited_ = false;
    bool globalCoolTime_ = false;
    bool isOwnerDying_ = false;
    bool started_ = false;
    Platform::Core::Ref<Platform::Core::GameObject> object_;
    InGameSkillParts parts_;
    Platform::Core::Ref<AbstractSkillTrigger> trigger_;
    std::vector<AbstractSkillTriggerCondition*> conditions_;
    AbstractSkillLifeCycle* lifeCycleTemplate_ = nullptr;
    AbstractSkillEffect* skillEffectTemplate_ = nullptr;
    AbstractSkillRange* rangeTemplate_ = nullptr;
    std::vector<std::shared_ptr<Platform::Core::GameObject>> overrideTemplates_;
    Platform::Core::Ref<Platform::Core::Component> soundEffectSource_;
    std::unique_ptr<Orvik::AssetLoader> assetLoader_;
    std::unique_ptr<InGameSkillInvoker> invoker_;
    Platform::Reactive::Subject<Platform::Reactive::Unit> triggerSubject_;
    Platform::Reactive::CompositeDisposable subscriptions_;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onInvoked_;
};

}  // namespace Orvik::Battle
