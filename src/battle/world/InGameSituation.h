#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/battle/world/GameState.h"
#include "src/battle/world/ISituationEventSender.h"
#include "src/data/BattleResult.h"

namespace Orvik::MasterData {
class StageRuleMasterData;
}

namespace Orvik::Battle {

class CharacterBehaviour;
class IUnlocker;
class LockDeviceBehaviour;

// The rules state of one battle: its state, the towers that open the exit, the survivors and the
// killer, the one-second clock with the time events of the stage rule, and the outcome. Decisions
// are taken on the host; a client runs its own clock between the host's start and set messages.
class InGameSituation : public Platform::Core::Behaviour, public ISituationEventSender {
public:
    using Unit = Platform::Reactive::Unit;
    template <class T>
    using Observable = Platform::Reactive::Observable<T>;

    struct TowerUnlocked {
        IUnlocker* unlocker = nullptr;
        LockDeviceBehaviour* lockDevice = nullptr;
    };

    InGameSituation();
    // A copy (an instantiated template) starts a battle of its own.
    InGameSituation(const InGameSituation& other);
    ~InGameSituation() override;

    // --- participants and rule (host) ---
    void RegisterTower(LockDeviceBehaviour* tower);
    // Follows the survivor's state changes; twice is once.
    void RegisterSurvivor(CharacterBehaviour* survivor);
    void RegisterKiller(CharacterBehaviour* killer);
    // Sets the rule and looks at the towers at once: without towers the exit opens.
    void SetRule(std::shared_ptr<const MasterData::StageRuleMasterData> rule);

    // --- the battle's course ---
    // Starts the clock and enters InBattle; a running clock is left alone ("Timer already started").
    void GameStart();
    // Stops the clock and publishes the result, once, when the clock had been started.
    void GameSet(SharedModels::BattleResult result);
    void TutorialFinished();
    // A client's view of the host's state: once the host's battle is over, stops the client's clock.
    void ReplicateGameState(Battle::GameState value);

    // Unlocks every registered tower still locked, each published with `by` as its unlocker.
    void AllTowerUnlock(CharacterBehaviour* by);
    void NotifyTowerUnlocked(IUnlocker* unlocker, LockDeviceBehaviour* tower);

    // The end-of-battle decision, once every survivor is out of play (InBattle only).
    void EvaluateSurvivor();
    // Requests the treasure once at most one survivor is still in play.
    void EvaluateOneMoreSurvivor();
    // Opens the exit once enough towers are unlocked.
    void EvaluateTower();

    // --- values ---
    Battle::GameState CurrentState() const { return currentState_.Value(); }
    SharedModels::BattleResult BattleResult() const { return battleResult_; }
    void SetBattleResult(SharedModels::BattleResult result) { battleResult_ = result; }
    CharacterBehaviour* Killer() const;
    bool ExitOpened() const { return exitOpened_.Value(); }
    const std::shared_ptr<const MasterData::StageRuleMasterData>& Rule() const { return rule_; }
    std::vector<LockDeviceBehaviour*> Towers() const;
    // The smaller of the registered towers and the rule's minimum; 99 without a rule.
    std::int32_t MinimumTowerCountToUnlock() const;
    std::int32_t UnlockedTowerCount() const;
    // Negative once more than the minimum are unlocked.
    std::int32_t RemainedTowerCountToUnlock() const;
    std::int32_t TimeElapsed() const { return timeElapsed_.Value(); }
    // Survivors still there that escaped.
    std::int32_t EscapedSurvivorCount() const;

    // --- streams ---
    // The state, its current value first.
    Observable<Battle::GameState> OnStateChange() const { return currentState_; }
    Observable<Unit> OnGameStarted() const { return onGameStarted_; }
    Observable<SharedModels::BattleResult> OnGameSet() const { return onGameSet_; }
    // The elapsed seconds, the current value first.
    Observable<std::int32_t> OnTimer() const { return timeElapsed_; }
    // Once when the exit opens; at once to a later subscriber.
    Observable<Unit> OnExitOpened() const;
    Observable<TowerUnlocked> OnTowerUnlocked() const { return onTowerUnlocked_; }
    Observable<CharacterBehaviour*> OnDying() const { return onDying_; }
    Observable<CharacterBehaviour*> OnDead() const { return onDead_; }
    Observable<CharacterBehaviour*> OnEscaped() const { return onEscaped_; }
    // Once per battle at most, then completes; a later subscriber still gets it.
    Observable<Unit> OnSpawnTreasure() const { return onSpawnTreasure_; }
    // Time events of the rule's limit, silent without one (a negative limit); each call builds a
    // new stream over the elapsed seconds, so one built late fires at once.
    Observable<Unit> OnHalfTimeAgo() const;
    Observable<Unit> OnRemainedOneMinutes() const;
    Observable<Unit> OnTimeIsOver() const;
    // While the time is over, at most once per the rule's interval.
    Observable<Unit> OnTimeUpDamage() const;

protected:
    void OnDestroy() override;
    InGameSituation* EventSituation() override { return this; }

private:
    struct SurvivorEntry;
    Observable<Unit> TimeReached(std::int32_t threshold) const;
    void OnSurvivorStateChange(CharacterBehaviour* survivor);
    void RequestTreasure();
    void StopTimer();
    void Wire();

    Platform::Reactive::CompositeDisposable disposable_;
    std::vector<std::shared_ptr<SurvivorEntry>> survivors_;
    std::vector<Platform::Core::Ref<LockDeviceBehaviour>> towers_;
    Platform::Reactive::Subject<CharacterBehaviour*> onSurvivorStateChange_;
    Platform::Reactive::Subject<TowerUnlocked> onTowerUnlocked_;
    Platform::Reactive::ReplaySubject<Unit> onGameStarted_{1};
    Platform::Reactive::ReplaySubject<SharedModels::BattleResult> onGameSet_{1};
    Platform::Reactive::ReactiveProperty<Battle::GameState> currentState_{Battle::GameState::Preparing};
    Platform::Reactive::ReactiveProperty<bool> exitOpened_{false};
    Platform::Reactive::ReactiveProperty<std::int32_t> timeElapsed_{0};
    Platform::Reactive::Subject<CharacterBehaviour*> onDying_;
    Platform::Reactive::Subject<CharacterBehaviour*> onDead_;
    Platform::Reactive::Subject<CharacterBehaviour*> onEscaped_;
    // Replayed with its end: the request is made when the rule is set, before the host's logic
    // subscribes, and must still reach it.
    Platform::Reactive::ReplaySubject<Unit> onSpawnTreasure_{1};
    bool treasureRequested_ = false;
    bool gameSetAnnounced_ = false;
    // The running clock; kept after a client's replicated state stops it, so that its game set
    // still announces the result.
    Platform::Reactive::DisposablePtr timerDisposable_;
    std::shared_ptr<const MasterData::StageRuleMasterData> rule_;
    Platform::Core::Ref<CharacterBehaviour> killer_;
    SharedModels::BattleResult battleResult_ = SharedModels::BattleResult::None;
};

}  // namespace Orvik::Battle
