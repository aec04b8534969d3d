/*
 * Builds a character's skills from its initialization record, keeps them in an ordered list keyed
 * by master id, and drives them. Initialize loads them one after another through the effect
 * factory, and Add stores each one and picks the active and dying skill again. Input then runs
 * from Update through skillPressed to OnSkillPressed, which raises the action events, while the
 * Trigger methods pass game events to the skills' own triggers. The allowance methods read the
 * same list to find the widest spawn a skill permits.
 */
#include "src/battle/skill/CharacterBehaviourSkill.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/reactive/Disposables.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/character/CharacterInitializationParameter.h"
#include "src/battle/character/InGameCharacterInput.h"
#include "src/battle/skill/AbstractSkillEffect.h"
#include "src/battle/skill/ActiveSkillTrigger.h"
#include "src/battle/skill/DyingSkillTrigger.h"
#include "src/battle/skill/InGameSkillEffectFactory.h"
#include "src/battle/skill/OnExitOpenTrigger.h"
#include "src/battle/skill/OnHealSkillTrigger.h"
#include "src/battle/skill/OnHitAttackSkillTrigger.h"
#include "src/battle/skill/OnReceiveAttackSkillTrigger.h"
#include "src/battle/skill/OnSenseSkillTrigger.h"
#include "src/battle/skill/SpawnDynamicObstacleSkillEffect.h"
#include "src/battle/skill/SpawnEffectVolumeSkillEffect.h"
#include "src/battle/skill/SpawnMobSkillEffect.h"
#include "src/masterdata/EffectVolumeMasterData.h"
#include "src/masterdata/MobMasterData.h"
#include "src/masterdata/PortableSupportItemMasterData.h"
#include "src/masterdata/SkillMasterData.h"
#include "src/masterdata/SkillOverrideEffectMasterData.h"
#include "src/models/SkillModel.h"

namespace Orvik::Battle {

using MasterData::SkillType;

// The order of the groups matters, because Add replaces an entry that has the same master id. If a
// unique and an equipped skill yield the same id, the equipped one stays, in the position the
// unique one took.
Platform::Async::Task<> CharacterBehaviourSkill::Initialize(Battle::CharacterBehaviour* characterBehaviour,
                                                            const CharacterInitializationParameter& arg) {
    owner_ = characterBehaviour;
    // A second Initialize must not subscribe again, or one press would run OnSkillPressed twice.
    if (!pressSubscription_)
        pressSubscription_ = Platform::Reactive::AddTo(skillPressed.Subscribe([this](bool pressed) {
            if (pressed) OnSkillPressed();
        }), this);
    // Copies: the record may go while the skills load.
    const auto learned = arg.LearnedSkills;
    const auto unique = arg.UniqueSkills;
    const auto supportItems = arg.SupportItems;
    const auto equipped = arg.EquippedSkills;
    const auto dying = arg.DyingSkill;
    // Loading suspends this coroutine, and the component may be destroyed meanwhile. The reference
    // is checked after each wait, before any member is touched again.
    Platform::Core::Ref<CharacterBehaviourSkill> self(this);
    OverrideMap overrideMap;
    if (learned) {
        // Gathered before the first AddSkill, because the unique skills added below need the
        // complete map.
        overrideMap = ExtractOverrideEffect(*learned);
        for (const auto& skill : *learned) {
            co_await AddLearnedPassiveSkill(skill);
            if (!self.get()) co_return;
        }
    }
    if (unique)
        for (const auto& skill : *unique) {
            co_await AddSkill(skill, overrideMap);
            if (!self.get()) co_return;
        }
    if (supportItems)
        for (const auto& item : *supportItems) {
            co_await ApplySupportItemEffects(item);
            if (!self.get()) co_return;
        }
    if (equipped)
        for (const auto& skill : *equipped) {
            co_await AddSkill(skill, overrideMap);
            if (!self.get()) co_return;
        }
    if (dying) {
        co_await AddSkill(*dying, overrideMap);
        if (!self.get()) co_return;
    }
    // Add already does this for each stored skill; the call here also covers a record that yields
    // none.
    FindActionSkills();
}

// Collects the overrides of the learned enhancing skills under the id of the skill they change.
// Two enhancements of one skill end up in the same list, in learned order. A skill without an
// override or a target is passed over.
CharacterBehaviourSkill::OverrideMap CharacterBehaviourSkill::ExtractOverrideEffect(
    const std::vector<SkillModel>& learnedSkills) {
    OverrideMap map;
    for (const auto& skill : learnedSkills) {
        if (!skill.MasterData() || skill.MasterData()->SkillType() != SkillType::EnhanceSkill) continue;
        auto overrideEffect = skill.GetOverrideEffect();
        auto target = overrideEffect ? overrideEffect->TargetSkill() : nullptr;
        if (!target) continue;
        map[target->Id()].push_back(std::move(overrideEffect));
    }
    return map;
}

Platform::Async::Task<> CharacterBehaviourSkill::AddLearnedPassiveSkill(const SkillModel& skill) {
    const auto type = skill.MasterData()->SkillType();
    // Of the learned skills, just these two passive kinds become entries here. Enhancing skills
    // act through the override map instead.
    if (type != SkillType::UniquePassiveSkill && type != SkillType::BuffPassiveSkill) co_return;
    // An empty map is enough, since AddSkill reads it for unique active skills only. The temporary
    // lives until the awaited call has finished.
    co_await AddSkill(skill, {});
}

// Each effect of the skill is created separately and becomes its own entry, unless its master id
// is already in the list.
Platform::Async::Task<> CharacterBehaviourSkill::AddSkill(const SkillModel& skill, const OverrideMap& overrideMap) {
    const auto master = skill.MasterData();
    std::vector<std::shared_ptr<const MasterData::SkillOverrideEffectMasterData>> overrides;
    // Enhancements reach only the unique active skills.
    if (master->SkillType() == SkillType::UniqueActiveSkill) {
        auto found = overrideMap.find(master->Id());
        if (found != overrideMap.end()) overrides = found->second;
    }
    const auto level = skill.Level();
    Platform::Core::Ref<CharacterBehaviourSkill> self(this);
    for (const auto& effect : skill.GetEffects()) {
        // A skill named "Dash" at level 3 is shown as "Dash Lv.3".
        auto displayName = master->DisplayName() + " Lv." + std::to_string(level);
        auto created = co_await InGameSkillEffectFactory::Create(owner_, std::move(displayName), effect, overrides);
        if (!self.get()) co_return;
        // An effect the factory returns nothing for is skipped, and the remaining ones are still
        // added.
        if (!created) continue;
        created->MainButtonIcon = master->ButtonIcon();
        Add(std::move(created));
    }
}

// Works like AddSkill, but the effects carry the item's plain name without a level, take no
// overrides and get no button icon here.
Platform::Async::Task<> CharacterBehaviourSkill::ApplySupportItemEffects(
    std::shared_ptr<const MasterData::PortableSupportItemMasterData> item) {
    if (!item) co_return;
    Platform::Core::Ref<CharacterBehaviourSkill> self(this);
    for (const auto& effect : item->SkillEffects()) {
        auto created = co_await InGameSkillEffectFactory::Create(owner_, item->DisplayName(), effect, {});
        if (!self.get()) co_return;
        if (created) Add(std::move(created));
    }
}

void CharacterBehaviourSkill::Add(std::shared_ptr<InGameSkill> skill) {
    if (!skill) return;
    auto found = std::find_if(skillMap_.begin(), skillMap_.end(),
                              [&](const auto& entry) { return entry.first == skill->MasterId(); });
    // Replacing in place keeps the entry's position, which decides which skill FindActionSkills
    // meets first.
    if (found != skillMap_.end()) found->second = std::move(skill);
    else skillMap_.emplace_back(skill->MasterId(), std::move(skill));
    // The replaced skill may have been the current active or dying one, so both are picked again.
    FindActionSkills();
}

void CharacterBehaviourSkill::FindActionSkills() {
    activeSkill_.reset();
    dyingSkill_.reset();
    for (const auto& [id, skill] : skillMap_) {
        // The first match in list order wins: with a passive, then two active skills, the second
        // entry is chosen. One skill may fill both roles.
        if (!activeSkill_ && skill->IsActiveSkill()) activeSkill_ = skill;
        if (!dyingSkill_ && skill->IsDyingSkill()) dyingSkill_ = skill;
    }
}

// Leaves `skill` unchanged when the id is not found.
bool CharacterBehaviourSkill::TryGet(const std::string& skillMasterId, std::shared_ptr<InGameSkill>& skill) const {
    for (const auto& [id, candidate] : skillMap_)
        if (id == skillMasterId) {
            skill = candidate;
            return true;
        }
    return false;
}

// Returns a snapshot that shares ownership, so a caller can walk it while Add changes the list,
// and a replaced skill stays alive until the walk ends.
std::vector<std::shared_ptr<InGameSkill>> CharacterBehaviourSkill::Skills() const {
    std::vector<std::shared_ptr<InGameSkill>> skills;
    skills.reserve(skillMap_.size());
    for (const auto& [id, skill] : skillMap_) skills.push_back(skill);
    return skills;
}

namespace {

// The effect components of every skill's effect template that passes the filter, with their skill.
template <class T>
std::vector<std::pair<const T*, std::shared_ptr<const InGameSkill>>> SpawnEffectsOf(
    const std::vector<std::shared_ptr<InGameSkill>>& skills, const CharacterBehaviourSkill::SkillFilter& usable) {
    std::vector<std::pair<const T*, std::shared_ptr<const InGameSkill>>> effects;
    for (const auto& skill : skills) {
        auto* effectTemplate = skill ? skill->SkillEffectTemplate() : nullptr;
        if (!effectTemplate || !effectTemplate->gameObject()) continue;
        // An empty filter lets every skill through.
        if (usable && !usable(*skill)) continue;
        // The effect pointers are not owned by the result; the skill paired with each is kept
        // alive by it.
        for (auto* effect : effectTemplate->gameObject()->GetComponents<T>()) effects.emplace_back(effect, skill);
    }
    return effects;
}

void Widen(std::optional<CharacterBehaviourSkill::SpawnAllowance>& best,
           const CharacterBehaviourSkill::SpawnAllowance& candidate) {
    // The candidate is taken whole, so all values come from one skill: reach 6 with lifetime 10
    // gives way to reach 9 with lifetime 4. On equal reach the earlier one stays.
    if (!best || candidate.reach > best->reach) best = candidate;
}

// The ground snap of a placed point moves it by up to a unit.
constexpr float SpawnSnapAllowance = 1.0f;

}  // namespace

std::optional<CharacterBehaviourSkill::SpawnAllowance> CharacterBehaviourSkill::EffectVolumeAllowance(
    const std::string& effectVolumeMasterDataId, const SkillFilter& usable) const {
    std::optional<SpawnAllowance> best;
    for (const auto& [effect, skill] : SpawnEffectsOf<SpawnEffectVolumeSkillEffect>(Skills(), usable)) {
        if (!effect->effectVolumeMasterData || effect->effectVolumeMasterData->Id() != effectVolumeMasterDataId) continue;
        // An offset of (3, 0, 4) gives a reach of 5, or 6 with the snap allowance. With
        // spawnOnLookAt and a maxDistance of 20 the larger value counts, giving 21.
        float reach = effect->offset.magnitude();
        if (effect->spawnOnLookAt) reach = std::max(reach, effect->maxDistance);
        Widen(best, {reach + SpawnSnapAllowance, 0.0f, effect->effectVolumeMasterData->Lifetime(), nullptr, skill});
    }
    return best;
}

std::optional<CharacterBehaviourSkill::SpawnAllowance> CharacterBehaviourSkill::MobAllowance(
    const std::string& mobMasterDataId, const SkillFilter& usable) const {
    std::optional<SpawnAllowance> best;
    for (const auto& [effect, skill] : SpawnEffectsOf<SpawnMobSkillEffect>(Skills(), usable)) {
        if (!effect->mobMasterData || effect->mobMasterData->Id() != mobMasterDataId) continue;
        // A negative maxDistance counts as zero, which leaves just the error distance. The second
        // value carries the spawn effect's duration, and the third, a lifetime in the other two
        // allowances, stays zero.
        Widen(best, {std::max(0.0f, effect->maxDistance) + SpawnMobSkillEffect::maxErrorDistance,
                     effect->spawnEffectDuration, 0.0f, nullptr, skill});
    }
    return best;
}

std::optional<CharacterBehaviourSkill::SpawnAllowance> CharacterBehaviourSkill::DynamicObstacleAllowance(
    const std::string& templateAddress, const SkillFilter& usable) const {
    std::optional<SpawnAllowance> best;
    // An empty address would otherwise match effects whose own address is empty.
    if (templateAddress.empty()) return best;
    for (const auto& [effect, skill] : SpawnEffectsOf<SpawnDynamicObstacleSkillEffect>(Skills(), usable)) {
        if (!effect->obstacleTemplate || effect->templateAddress != templateAddress) continue;
        // Without spawnOnLookAt only the snap allowance remains, so the reach is 1; with it, a
        // maxDistance of 12 gives 13.
        const float reach = effect->spawnOnLookAt ? std::max(0.0f, effect->maxDistance) : 0.0f;
        Widen(best, {reach + SpawnSnapAllowance, 0.0f, effect->lifetime, effect->obstacleTemplate, skill});
    }
    return best;
}

void CharacterBehaviourSkill::StartSkill() {
    for (const auto& skill : Skills()) skill->StartSkill();
}

void CharacterBehaviourSkill::AddEffect(Battle::CharacterBehaviour* owner, AbstractSkillEffect* effect) {
    // `owner` is the one granting the effect, while owner_, this component's character, receives
    // it.
    if (effect && owner_) effect->Privilege(owner, owner_);
}

void CharacterBehaviourSkill::RemoveEffect(AbstractSkillEffect* effect) {
    if (effect && owner_) effect->Deprivation(owner_);
}

// Calls back for each skill whose trigger is of the requested type, in list order. Skills with
// another trigger, or with none, are passed over because the cast yields null.
template <class Trigger, class F>
void CharacterBehaviourSkill::Route(F&& call) {
    // A copy: a trigger's firing may change the map.
    for (const auto& skill : Skills())
        if (auto* trigger = dynamic_cast<Trigger*>(skill->Trigger())) call(*trigger);
}

void CharacterBehaviourSkill::TriggerActiveSkill() {
    Route<ActiveSkillTrigger>([](ActiveSkillTrigger& trigger) { trigger.Trigger(); });
}

void CharacterBehaviourSkill::TriggerDyingSkill() {
    Route<DyingSkillTrigger>([](DyingSkillTrigger& trigger) { trigger.Trigger(); });
}

void CharacterBehaviourSkill::TriggerOnReceiveAttackSkill(Battle::CharacterBehaviour* attacker) {
    Route<OnReceiveAttackSkillTrigger>([&](OnReceiveAttackSkillTrigger& trigger) { trigger.TriggerIfNeed(attacker); });
}

void CharacterBehaviourSkill::TriggerOnHitAttackSkill(Battle::CharacterBehaviour* target, bool fatal) {
    Route<OnHitAttackSkillTrigger>([&](OnHitAttackSkillTrigger& trigger) { trigger.TriggerIfNeed(target, fatal); });
}

void CharacterBehaviourSkill::TriggerOnSenseSkill() {
    Route<OnSenseSkillTrigger>([](OnSenseSkillTrigger& trigger) { trigger.Trigger(); });
}

void CharacterBehaviourSkill::TriggerOnExitOpened() {
    Route<OnExitOpenTrigger>([](OnExitOpenTrigger& trigger) { trigger.Trigger(); });
}

void CharacterBehaviourSkill::TriggerOnHeal(bool isTargetDying) {
    Route<OnHealSkillTrigger>([&](OnHealSkillTrigger& trigger) { trigger.Trigger(isTargetDying); });
}

void CharacterBehaviourSkill::Awake() {
    // Keeps the character that Initialize may already have set.
    if (!owner_) owner_ = GetComponent<Battle::CharacterBehaviour>();
}

void CharacterBehaviourSkill::Update() {
    if (!owner_ || owner_->IsDestroyRequested()) return;
    // Reaches OnSkillPressed through the subscription made in Initialize, so before that a press
    // has no effect here.
    skillPressed.SetValue(owner_->CurrentInput().Buttons.SkillPressed());
}

void CharacterBehaviourSkill::OnSkillPressed() {
    auto* character = owner_;
    if (!character || !character->ControlEnabled() || character->IsEscaped()) return;
    const auto* machine = character->StateMachine();
    // Without a state machine the state counts as Initial, which is neither Stun nor Dying, so the
    // dying action cannot be raised.
    const auto state = machine ? machine->CurrentStateType() : CharacterStateType::Initial;
    // The two events are tested independently. A press during Stun raises neither, and a press in
    // the Dying state raises the dying action.
    if (!character->IsDeadOrDying() && state != CharacterStateType::Stun) onActiveSkillAction.OnNext({});
    if (state == CharacterStateType::Dying) onDyingSkillAction.OnNext({});
}

}  // namespace Orvik::Battle
