/*
 * Pairs reporting methods with streams: a report pushes its value into a subject, and the matching
 * getter lets listeners subscribe to it. Local-control changes, survivor joins and leaves and the
 * battle start are replayed to late listeners; the other events reach only those already
 * subscribed. The replayed character streams store references to network faces and turn them into
 * behaviours on delivery, while deaths and escapes pass on the pointer they were given. Character
 * registration drives the join and local-control streams, so these have no plain reporting method.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/behaviour/UniqueBehaviour.h"
#include "src/data/BattleResult.h"
#include "src/masterdata/InGameCharacterRole.h"
#include "src/network/SkillEnterInformation.h"

namespace Orvik::Battle {
class CharacterBehaviour;
}

namespace Orvik::Network {

class AbstractNetworkCharacter;

// One peer's battle event hub: the network, the characters, the skills and the host's logic report
// battle events here and the battle screens listen. It also knows the character this peer
// controls and keeps every character's visibility and voices relative to it. It reaches the
// characters through their network faces, which register here as they start, and hands their
// behaviours on untouched.
class BattleSession : public UniqueBehaviour<BattleSession> {
public:
    using CharacterBehaviour = Battle::CharacterBehaviour;
    using Unit = Platform::Reactive::Unit;
    template <class T>
    using Observable = Platform::Reactive::Observable<T>;

    BattleSession();
    BattleSession(const BattleSession& other);

    // Null until a registered character has signalled local control, and null again once that
    // character is destroyed.
    CharacterBehaviour* LocalControlCharacter() const;

    // Replayed streams hand a late subscriber only the characters that still exist.
    // Replayed: the last value.
    Observable<CharacterBehaviour*> OnLocalControlCharacterChanged() const;
    // Replayed: every value.
    Observable<CharacterBehaviour*> OnSurvivorJoin() const;
    // Replays every leave, including those from before the subscription. It carries an instance id
    // because the character may no longer exist, and since joins skip destroyed characters, a late
    // listener can receive an id whose join it never saw.
    Observable<std::int32_t> OnSurvivorLeave() const { return onSurvivorLeave_; }
    // Replayed: the last value.
    Observable<Unit> OnStartBattle() const { return onStartBattle_; }
    // From here on nothing is replayed: a screen that subscribes after the exit has opened gets no
    // value for it.
    Observable<Unit> OnExitOpened() const { return onExitOpened_; }
    Observable<Unit> OnHalfTimeAgo() const { return onHalfTimeAgo_; }
    Observable<Unit> OnRemainedOneMinutes() const { return onRemainedOneMinutes_; }
    Observable<Unit> OnTimeIsOver() const { return onTimeIsOver_; }
    Observable<Unit> OnSpawnTreasure() const { return onSpawnTreasure_; }
    Observable<std::int32_t> OnTowersSum() const { return onTowersSum_; }
    // Carries the count still remaining, as passed to TowerUnlocked, whereas OnTowersSum carries
    // the sum passed to TowersSum.
    Observable<std::int32_t> OnTowerUnlocked() const { return onTowerUnlocked_; }
    Observable<CharacterBehaviour*> OnDead() const { return onDead_; }
    Observable<CharacterBehaviour*> OnEscaped() const { return onEscaped_; }
    Observable<bool> OnImmortalKillerTransformed() const { return onImmortalKillerTransformed_; }
    Observable<float> OnStunImmortalKiller() const { return onStunImmortalKiller_; }
    Observable<SharedModels::BattleResult> OnGameSet() const { return onGameSet_; }
    Observable<SkillEnterInformation> OnEnterSkill() const { return onEnterSkill_; }
    Observable<SkillEnterInformation> OnExitSkill() const { return onExitSkill_; }

    // Registering the same character twice does not list it twice. Call it only once IsSurvivor
    // gives the right answer, as the join is decided here and not looked at again.
    void AddCharacter(AbstractNetworkCharacter* character);
    // The id is handed on as given and not checked against the registered characters.
    void RemoveCharacter(MasterData::InGameCharacterRole role, std::int32_t characterBehaviourInstanceId);

    // The reporting methods keep no record of earlier calls, so a second call is a second event. A
    // reporter that must announce something once has to see to that itself.
    void StartBattle() { onStartBattle_.OnNext(Unit{}); }
    void ExitOpened() { onExitOpened_.OnNext(Unit{}); }
    void HalfTimeAgo() { onHalfTimeAgo_.OnNext(Unit{}); }
    void RemainedOneMinutes() { onRemainedOneMinutes_.OnNext(Unit{}); }
    void TimeIsOver() { onTimeIsOver_.OnNext(Unit{}); }
    void SpawnTreasure() { onSpawnTreasure_.OnNext(Unit{}); }
    void TowersSum(std::int32_t towersSum) { onTowersSum_.OnNext(towersSum); }
    void TowerUnlocked(std::int32_t remainedCount) { onTowerUnlocked_.OnNext(remainedCount); }
    // The pointer goes to the listeners unchecked, so a listener that may be handed null has to
    // test for it.
    void Dead(CharacterBehaviour* character) { onDead_.OnNext(character); }
    void Escaped(CharacterBehaviour* character) { onEscaped_.OnNext(character); }
    void ImmortalKillerTransformed(bool value) { onImmortalKillerTransformed_.OnNext(value); }
    void StunImmortalKiller(float time) { onStunImmortalKiller_.OnNext(time); }
    void GameSet(SharedModels::BattleResult result) { onGameSet_.OnNext(result); }
    void EnterSkill(const SkillEnterInformation& info) { onEnterSkill_.OnNext(info); }
    void ExitSkill(const SkillEnterInformation& info) { onExitSkill_.OnNext(info); }

protected:
    // Sets up the subscription that fills the local character. Until it has run, a signalled
    // change is only kept in the replayed stream and takes effect on subscribing.
    void Awake() override;

private:
    void UpdateVisibility();
    void UpdateListenerCharacter();
    // Calls the action with each live, initialised character and the local one, which is never
    // null there.
    void ForEachInitialisedCharacter(const std::function<void(AbstractNetworkCharacter&, CharacterBehaviour*)>& action);

    // Every character that started here, in order of start.
    std::vector<Platform::Core::Ref<AbstractNetworkCharacter>> characters_;
    // Written only by the subscription made in Awake, so it follows the stream below and should
    // not be set elsewhere.
    Platform::Core::Ref<AbstractNetworkCharacter> localControlCharacter_;
    // A buffer of one: if control goes from A to B, a late subscriber gets B. If B has been
    // destroyed it gets nothing, as A is no longer kept.
    Platform::Reactive::ReplaySubject<Platform::Core::Ref<AbstractNetworkCharacter>> onLocalControlCharacterChanged_{1};
    // Holds references rather than behaviour pointers, so that a replay can tell which characters
    // are gone. With no size given it keeps every join for the session's lifetime.
    Platform::Reactive::ReplaySubject<Platform::Core::Ref<AbstractNetworkCharacter>> onSurvivorJoin_;
    Platform::Reactive::ReplaySubject<std::int32_t> onSurvivorLeave_;
    Platform::Reactive::ReplaySubject<Unit> onStartBattle_{1};
    Platform::Reactive::Subject<Unit> onExitOpened_;
    Platform::Reactive::Subject<Unit> onHalfTimeAgo_;
    Platform::Reactive::Subject<Unit> onRemainedOneMinutes_;
    Platform::Reactive::Subject<Unit> onTimeIsOver_;
    Platform::Reactive::Subject<Unit> onSpawnTreasure_;
    Platform::Reactive::Subject<std::int32_t> onTowersSum_;
    Platform::Reactive::Subject<std::int32_t> onTowerUnlocked_;
    // A plain subject stores no value, so the raw pointer is not kept here beyond the call that
    // reports it.
    Platform::Reactive::Subject<CharacterBehaviour*> onDead_;
    Platform::Reactive::Subject<CharacterBehaviour*> onEscaped_;
    Platform::Reactive::Subject<bool> onImmortalKillerTransformed_;
    Platform::Reactive::Subject<float> onStunImmortalKiller_;
    Platform::Reactive::Subject<SharedModels::BattleResult> onGameSet_;
    Platform::Reactive::Subject<SkillEnterInformation> onEnterSkill_;
    Platform::Reactive::Subject<SkillEnterInformation> onExitSkill_;
};

}  // namespace Orvik::Network
