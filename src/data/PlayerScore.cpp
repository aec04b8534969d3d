/*
 * Maps the per-battle counters of one player to and from JSON. Reading and writing share kMembers,
 * so the two cannot drift apart in their keys.
 */
#include "src/data/PlayerScore.h"

#include "src/data/Json.h"

namespace Orvik::SharedModels {
namespace {
// A counter added to the struct must be added here too, or it is neither read nor written. The
// template parameter r lets the same list bind to a mutable score when reading and a const one
// when writing.
constexpr auto kMembers = [](auto& v, auto& r) {
    v("AttackCount", r.AttackCount);
    v("FatalAttackCount", r.FatalAttackCount);
    v("ActiveSkillInvokeCount", r.ActiveSkillInvokeCount);
    v("TakenDamage", r.TakenDamage);
    v("UnlockAmount", r.UnlockAmount);
    v("HealCount", r.HealCount);
    v("HealDyingSurvivorCount", r.HealDyingSurvivorCount);
    v("UnlockCount", r.UnlockCount);
    v("MedicalKitCount", r.MedicalKitCount);
    v("KillerFatalAttackCount", r.KillerFatalAttackCount);
    v("ImmortalKillerFatalAttackCount", r.ImmortalKillerFatalAttackCount);
    v("ImmortalKillerTransitionCount", r.ImmortalKillerTransitionCount);
    v("SensingCount", r.SensingCount);
    v("SensingSuccessCount", r.SensingSuccessCount);
    v("PsychokinesisCount", r.PsychokinesisCount);
    v("State", r.State);
};
}  // namespace

void ReadJson(const Json::Reader& in, PlayerScore& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const PlayerScore& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik::SharedModels
