/*
 * Decides whether a character counts for a skill part by joining five independent tests with a
 * logical and. A test that is switched off passes, so enabling more of them can only narrow the
 * result. The role test is the involved one: it first looks for the character's own role, then
 * lets certain roles stand in for killer or survivor.
 */
#include "src/battle/skill/SkillTargetCharacterFilter.h"

#include <algorithm>

#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/masterdata/CharacterMasterData.h"
#include "src/masterdata/MobMasterData.h"

namespace Orvik::Battle {

using Role = MasterData::InGameCharacterRole;

namespace {

// Null records are skipped. An empty list matches nobody, so an enabled ID filter with no records
// for the target's kind rejects it.
template <class Records>
bool AnyHasId(const Records& records, const std::string& id) {
    return std::any_of(records.begin(), records.end(), [&](const auto& record) { return record && record->Id() == id; });
}

}  // namespace

bool SkillTargetCharacterFilter::IsTarget(const CharacterBehaviour* target) const {
    if (!target || target->IsDestroyed()) return false;
    // Every test runs, like the record's own evaluation does.
    const bool masterId = SatisfiedMasterId(*target);
    const bool role = SatisfiedRole(*target);
    const bool state = SatisfiedState(*target);
    // With the filter on, the two flags must be equal, so divineBeast = false picks the characters
    // that are not divine beasts. The injured test works one way: switched off, it accepts injured
    // and uninjured alike.
    const bool divine = !enableDivineBeastFilter || target->IsDivineBeast == divineBeast;
    const bool injured = !isInjured || target->IsInjured();
    return masterId && role && state && divine && injured;
}

bool SkillTargetCharacterFilter::SatisfiedMasterId(const CharacterBehaviour& target) const {
    if (!enableMasterIdFilter) return true;
    const auto id = target.MasterId();
    return target.CharacterRole == Role::Mob ? AnyHasId(mobMasterDataIds, id) : AnyHasId(characterMasterDataIds, id);
}

bool SkillTargetCharacterFilter::HasRole(Role role) const {
    return std::find(characterRoles.begin(), characterRoles.end(), role) != characterRoles.end();
}

bool SkillTargetCharacterFilter::SatisfiedRole(const CharacterBehaviour& target) const {
    if (!enableCharacterRoleFilter) return true;
    const auto role = target.CharacterRole;
    // Stands before the list lookup, so it wins even when Killer is among the listed roles.
    if (isNotDetectReitai && role == Role::Killer) return false;
    if (HasRole(role)) return true;
    switch (role) {
        case Role::MimicSurvivor:
            // With only Killer listed, an offensive mimic passes here and a calm one fails; with
            // only Survivor listed it is the other way round, as long as both mimic flags are on.
            if (isOffensiveMimicTreatAsKiller && target.IsOffensive && HasRole(Role::Killer)) return true;
            return isNotOffensiveMimicTreatAsSurvivor && !target.IsOffensive && HasRole(Role::Survivor);
        case Role::ImmortalKiller: return isImmortalKillerTreatAsKiller && HasRole(Role::Killer);
        case Role::Mob: return arePossessedMobsTreatAsKiller && target.IsPossessed() && HasRole(Role::Killer);
        default: return false;
    }
}

bool SkillTargetCharacterFilter::SatisfiedState(const CharacterBehaviour& target) const {
    if (!enableCharacterStateFilter) return true;
    const auto* machine = target.StateMachine();
    // A character without a state machine is treated as being in Initial, so it passes when that
    // state is listed.
    const auto current = machine ? machine->CurrentStateType() : CharacterStateType::Initial;
    return std::find(stateTypes.begin(), stateTypes.end(), current) != stateTypes.end();
}

}  // namespace Orvik::Battle
