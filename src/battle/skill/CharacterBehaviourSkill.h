#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/battle/skill/InGameSkill.h"

namespace Orvik {
class SkillModel;
}

namespace Orvik::MasterData {
class PortableSupportItemMasterData;
class SkillOverrideEffectMasterData;
}  // namespace Orvik::MasterData

namespace Orvik::Battle {

class AbstractSkillEffect;
class CharacterBehaviour;
class NetworkDynamicObstacle;
class CharacterInitializationParameter;

// The skills of one character, a component added to the character at initialisation: one skill
// per skill effect, keyed by the effect record's id in the order they were built. It turns the
// skill button into requests to the host and routes the host's game events to the triggers.
class CharacterBehaviourSkill : public Platform::Core::Behaviour {
public:
    // Skill record id -> the enhancements aimed at it, in the order of the learned skills.
    using OverrideMap =
        std::map<std::string, std::vector<std::shared_ptr<const MasterData::SkillOverrideEffectMasterData>>>;

    CharacterBehaviourSkill() = default;
    CharacterBehaviourSkill(const CharacterBehaviourSkill& other) : Behaviour(other) {}

    // Builds every skill, one after another: learned passives, unique skills, support items,
    // equipped skills, then the dying skill.
    Platform::Async::Task<> Initialize(Battle::CharacterBehaviour* characterBehaviour,
                                       const CharacterInitializationParameter& arg);
    Battle::CharacterBehaviour* CharacterBehaviour() const { return owner_; }
    Battle::CharacterBehaviour* Owner() const { return owner_; }

    // Stores a skill under its id; a later skill of the same id takes the earlier one's place.
    void Add(std::shared_ptr<InGameSkill> skill);
    bool TryGet(const std::string& skillMasterId, std::shared_ptr<InGameSkill>& skill) const;
    // Every skill in map order.
    std::vector<std::shared_ptr<InGameSkill>> Skills() const;
    const std::shared_ptr<InGameSkill>& ActiveSkill() const { return activeSkill_; }
    const std::shared_ptr<InGameSkill>& DyingSkill() const { return dyingSkill_; }
    bool HasActiveSkill() const { return activeSkill_ != nullptr; }
    bool HasDyingSkill() const { return dyingSkill_ != nullptr; }

    // What one of the skills lets the character ask the host to place: how far from the
    // character (across the ground) the point may lie, and the spawn's own times.
    struct SpawnAllowance {
        float reach = 0.0f;
        float spawnEffectDuration = 0.0f;
        float lifetime = 0.0f;
        const NetworkDynamicObstacle* obstacleTemplate = nullptr;
        // The skill whose effect it is.
        std::shared_ptr<const InGameSkill> skill;
    };
    using SkillFilter = std::function<bool(const InGameSkill&)>;
    // The farthest-reaching spawn effect of the skills naming that volume, mob or obstacle
    // template address (of those that pass `usable`, when given); none when no skill names it.
    std::optional<SpawnAllowance> EffectVolumeAllowance(const std::string& effectVolumeMasterDataId,
                                                        const SkillFilter& usable = {}) const;
    std::optional<SpawnAllowance> MobAllowance(const std::string& mobMasterDataId, const SkillFilter& usable = {}) const;
    std::optional<SpawnAllowance> DynamicObstacleAllowance(const std::string& templateAddress,
                                                           const SkillFilter& usable = {}) const;

    // Host only: attaches every skill's trigger.
    void StartSkill();
    // Publishes a skill whose trigger fired and whose CanTrigger held.
    void InvokeSkill(const std::string& masterId) { onInvokeSkill.OnNext(masterId); }
    void AddEffect(Battle::CharacterBehaviour* owner, AbstractSkillEffect* effect);
    void RemoveEffect(AbstractSkillEffect* effect);

    // Host events handed to the triggers of the matching kind.
    void TriggerActiveSkill();
    void TriggerDyingSkill();
    void TriggerOnReceiveAttackSkill(Battle::CharacterBehaviour* attacker);
    void TriggerOnHitAttackSkill(Battle::CharacterBehaviour* target, bool fatal);
    void TriggerOnSenseSkill();
    void TriggerOnExitOpened();
    void TriggerOnHeal(bool isTargetDying);

    // Building steps of Initialize.
    static OverrideMap ExtractOverrideEffect(const std::vector<SkillModel>& learnedSkills);
    Platform::Async::Task<> AddLearnedPassiveSkill(const SkillModel& skill);
    Platform::Async::Task<> AddSkill(const SkillModel& skill, const OverrideMap& overrideMap);
    Platform::Async::Task<> ApplySupportItemEffects(std::shared_ptr<const MasterData::PortableSupportItemMasterData> item);

    Platform::Reactive::Observable<Platform::Reactive::Unit> OnActiveSkillAction() const { return onActiveSkillAction; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnDyingSkillAction() const { return onDyingSkillAction; }
    Platform::Reactive::Observable<std::string> OnInvokeSkill() const { return onInvokeSkill; }

    Platform::Reactive::Subject<Platform::Reactive::Unit> onActiveSkillAction;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onDyingSkillAction;
    Platform::Reactive::Subject<std::string> onInvokeSkill;

protected:
    // The holder sits on its character's object; Initialize confirms the character.
    void Awake() override;
    void Update() override;

private:
    template <class Trigger, class F>
    void Route(F&& call);
    void OnSkillPressed();
    void FindActionSkills();

    Battle::CharacterBehaviour* owner_ = nullptr;
    std::vector<std::pair<std::string, std::shared_ptr<InGameSkill>>> skillMap_;
    std::shared_ptr<InGameSkill> activeSkill_;
    std::shared_ptr<InGameSkill> dyingSkill_;
    Platform::Reactive::ReactiveProperty<bool> skillPressed{false};
    Platform::Reactive::DisposablePtr pressSubscription_;
};

}  // namespace Orvik::Battle
