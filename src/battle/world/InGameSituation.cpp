/*
 * Decides how a battle runs and ends from three inputs: survivor state changes, tower unlocks and
 * a one-second clock. The first two pass through internal subjects, whose subscribers update the
 * outcome, the exit and the treasure request; the clock only counts seconds, from which the time
 * streams are derived. Ending has two separate steps: EvaluateSurvivor stores the result and moves
 * the state to GameSet, while the GameSet method stops the clock and publishes a result. Towers
 * and killer should be registered before SetRule, which evaluates at once.
 */
#include "src/battle/world/InGameSituation.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/core/Debug.h"
#include "platform/reactive/FrameObservables.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "src/masterdata/StageRuleMasterData.h"

namespace Orvik::Battle {

using Platform::Reactive::DisposablePtr;
using Platform::Reactive::IObserver;

// The reference empties when the character is destroyed, while the raw pointer is kept for
// comparison only. Registration checks both, so a new character at a reused address gets its own
// entry.
struct InGameSituation::SurvivorEntry {
    Platform::Core::Ref<CharacterBehaviour> character;
    const CharacterBehaviour* registered = nullptr;
};

namespace {

bool InState(const CharacterBehaviour* character, CharacterStateType type) {
    auto* machine = character->StateMachine();
    return machine && machine->CurrentStateType() == type;
}

}  // namespace

InGameSituation::InGameSituation() { Wire(); }

// Only the base is copied. The other members take their defaults, and Wire runs again because its
// subscriptions capture this and must point at the new object.
InGameSituation::InGameSituation(const InGameSituation& other) : Behaviour(other) { Wire(); }

InGameSituation::~InGameSituation() { disposable_.Dispose(); }

void InGameSituation::OnDestroy() { disposable_.Dispose(); }

// Made in this order, so that on one state change the outcome is decided before the change is
// published.
void InGameSituation::Wire() {
    disposable_.Add(onSurvivorStateChange_.Subscribe([this](CharacterBehaviour*) {
        // Both evaluations depend on the survivor's new state, and the first can already end the
        // battle, so subscribers of the dying, dead and escaped streams can read the final result.
        EvaluateSurvivor();
        EvaluateOneMoreSurvivor();
    }));
    disposable_.Add(onSurvivorStateChange_.Subscribe([this](CharacterBehaviour* survivor) {
        if (InState(survivor, CharacterStateType::Dead)) onDead_.OnNext(survivor);
    }));
    disposable_.Add(onSurvivorStateChange_.Subscribe([this](CharacterBehaviour* survivor) {
        if (InState(survivor, CharacterStateType::Dying)) onDying_.OnNext(survivor);
    }));
    disposable_.Add(onSurvivorStateChange_.Subscribe([this](CharacterBehaviour* survivor) {
        if (InState(survivor, CharacterStateType::Escaped)) onEscaped_.OnNext(survivor);
    }));
    disposable_.Add(onTowerUnlocked_.Subscribe([this](const TowerUnlocked&) { EvaluateTower(); }));
}

// ---- participants -------------------------------------------------------------------------------

void InGameSituation::RegisterTower(LockDeviceBehaviour* tower) {
    if (!tower) return;
    for (const auto& known : towers_)
        if (known.get() == tower) return;
    towers_.emplace_back(tower);
}

void InGameSituation::RegisterSurvivor(CharacterBehaviour* survivor) {
    if (!survivor) return;
    for (const auto& entry : survivors_)
        if (entry->registered == survivor && entry->character.get() == survivor) return;
    auto entry = std::make_shared<SurvivorEntry>();
    entry->character = Platform::Core::Ref<CharacterBehaviour>(survivor);
    entry->registered = survivor;
    survivors_.push_back(entry);
    // The callback shares the entry instead of holding a bare character pointer, so a change
    // arriving after the character is gone is dropped.
    disposable_.Add(survivor->OnStateChanged().Subscribe([this, entry](CharacterStateType) {
        if (auto* character = entry->character.get()) onSurvivorStateChange_.OnNext(character);
    }));
}

void InGameSituation::RegisterKiller(CharacterBehaviour* killer) { killer_ = Platform::Core::Ref<CharacterBehaviour>(killer); }

void InGameSituation::SetRule(std::shared_ptr<const MasterData::StageRuleMasterData> rule) {
    // A rule set while no tower is registered gives a minimum of 0, and 0 unlocked towers already
    // satisfy it. The exit then opens for good, since nothing sets it back to closed.
    rule_ = std::move(rule);
    EvaluateTower();
}

CharacterBehaviour* InGameSituation::Killer() const { return killer_.get(); }

std::vector<LockDeviceBehaviour*> InGameSituation::Towers() const {
    std::vector<LockDeviceBehaviour*> towers;
    // Destroyed towers drop out here and so leave both the minimum and the unlocked count. With
    // three towers and a rule of 3, losing one lowers the minimum to 2, but the exit is looked at
    // again only on the next evaluation.
    for (const auto& tower : towers_)
        if (auto* live = tower.get()) towers.push_back(live);
    return towers;
}

std::int32_t InGameSituation::MinimumTowerCountToUnlock() const {
    if (!rule_) return 99;
    return std::min(static_cast<std::int32_t>(Towers().size()), rule_->MinimumTowerCountToUnlock());
}

std::int32_t InGameSituation::UnlockedTowerCount() const {
    std::int32_t count = 0;
    for (auto* tower : Towers())
        if (tower->Unlocked()) ++count;
    return count;
}

std::int32_t InGameSituation::RemainedTowerCountToUnlock() const { return MinimumTowerCountToUnlock() - UnlockedTowerCount(); }

std::int32_t InGameSituation::EscapedSurvivorCount() const {
    std::int32_t count = 0;
    for (const auto& entry : survivors_)
        if (auto* survivor = entry->character.get(); survivor && survivor->IsEscaped()) ++count;
    return count;
}

// ---- towers -------------------------------------------------------------------------------------

void InGameSituation::NotifyTowerUnlocked(IUnlocker* unlocker, LockDeviceBehaviour* tower) {
    onTowerUnlocked_.OnNext(TowerUnlocked{unlocker, tower});
}

void InGameSituation::AllTowerUnlock(CharacterBehaviour* by) {
    for (auto* tower : Towers()) {
        if (tower->Unlocked()) continue;
        tower->Unlock();
        // Each publication runs EvaluateTower before the loop goes on, so the exit can open
        // midway: with five locked towers and a rule of 3, it opens at the third.
        onTowerUnlocked_.OnNext(TowerUnlocked{by, tower});
    }
}

Platform::Reactive::Observable<InGameSituation::Unit> InGameSituation::OnExitOpened() const {
    // The property replays its current value, so the filter drops the initial false and Take ends
    // the stream after the first true.
    return exitOpened_.Where([](bool opened) { return opened; }).Take(1).AsUnitObservable();
}

// ---- evaluations --------------------------------------------------------------------------------

void InGameSituation::EvaluateSurvivor() {
    if (CurrentState() != Battle::GameState::InBattle) return;
    // Entries are not removed when a character is destroyed, so this stays the number ever
    // registered and the gone ones are counted as out below.
    const auto n = static_cast<std::int32_t>(survivors_.size());
    std::int32_t out = 0, escaped = 0;
    bool treasure = false;
    for (const auto& entry : survivors_) {
        auto* survivor = entry->character.get();
        // A survivor whose character went counts as dead, never as escaped.
        if (!survivor || survivor->IsDeadOrDying()) {
            ++out;
        } else if (survivor->IsEscaped()) {
            ++escaped;
        }
        // A holder who is dead or dying also sets this, but it is read only in the case where
        // everyone escaped.
        if (survivor && survivor->HasTreasure()) treasure = true;
    }
    if (out + escaped < n) return;

    using enum SharedModels::BattleResult;
    SharedModels::BattleResult result = Draw;
    // The order matters, as the perfect results also meet the weaker tests. With four survivors, 4
    // out is KillerPerfectWin, 3 out and 1 escaped KillerWin, 2 and 2 Draw, 1 out and 3 escaped
    // SurvivorWin; 4 escaped is SurvivorPerfectWin with the treasure and SurvivorWin without it.
    // The 3s are fixed and do not scale with the number registered.
    if (out >= n) {
        result = KillerPerfectWin;
    } else if (treasure && escaped >= n) {
        result = SurvivorPerfectWin;
    } else if (out >= 3) {
        result = KillerWin;
    } else if (escaped >= 3) {
        result = SurvivorWin;
    }
    // Stored before the state changes, so a subscriber reacting to GameSet can read the result.
    // Leaving InBattle also makes later evaluations return early, which keeps this result from
    // being overwritten here.
    battleResult_ = result;
    currentState_.SetValue(Battle::GameState::GameSet);
}

void InGameSituation::EvaluateOneMoreSurvivor() {
    if (!killer_.get()) return;
    std::int32_t inPlay = 0;
    for (const auto& entry : survivors_)
        if (auto* survivor = entry->character.get(); survivor && !survivor->IsDeadOrDying()) ++inPlay;
    // With four survivors this is reached when the third is dead, dying or gone.
    if (inPlay <= 1) RequestTreasure();
}

void InGameSituation::EvaluateTower() {
    if (!rule_) return;
    if (UnlockedTowerCount() < MinimumTowerCountToUnlock()) return;
    exitOpened_.SetValue(true);
    // Without a killer the exit still opens but no treasure is requested. RegisterKiller does not
    // evaluate again, so a killer registered later waits for the next evaluation.
    if (killer_.get()) RequestTreasure();
}

void InGameSituation::RequestTreasure() {
    if (treasureRequested_) return;
    // Set before publishing, so a subscriber that triggers another evaluation cannot request a
    // second treasure.
    treasureRequested_ = true;
    onSpawnTreasure_.OnNext(Unit{});
    onSpawnTreasure_.OnCompleted();
}

// ---- the clock ----------------------------------------------------------------------------------

void InGameSituation::GameStart() {
    // The handle stays set after StopTimer, so a stopped clock cannot be started again on this
    // object.
    if (timerDisposable_) {
        Platform::Core::Debug::LogError("Timer already started", this);
        return;
    }
    timerDisposable_ = Platform::Reactive::Interval(1.0).Subscribe(
        [this](long) { timeElapsed_.SetValue(timeElapsed_.Value() + 1); });
    disposable_.Add(timerDisposable_);
    // The state changes before the start is published, so subscribers of OnGameStarted already see
    // InBattle. Until then survivor changes decide no outcome.
    currentState_.SetValue(Battle::GameState::InBattle);
    onGameStarted_.OnNext(Unit{});
}

void InGameSituation::StopTimer() {
    if (timerDisposable_) timerDisposable_->Dispose();
}

void InGameSituation::GameSet(SharedModels::BattleResult result) {
    // Without a start there is no battle to announce; a second set announces nothing new.
    if (!timerDisposable_ || gameSetAnnounced_) return;
    // The clock stops first, so no time event fires after the result is out. Neither battleResult_
    // nor the current state is touched here.
    StopTimer();
    gameSetAnnounced_ = true;
    onGameSet_.OnNext(result);
}

void InGameSituation::TutorialFinished() { currentState_.SetValue(Battle::GameState::TutorialFinished); }

// The host's InBattle can arrive after its start message: only a state past the battle stops the
// client's clock, which would otherwise stop as it starts.
void InGameSituation::ReplicateGameState(Battle::GameState value) {
    if (value == Battle::GameState::GameSet || value == Battle::GameState::TutorialFinished) StopTimer();
}

// ---- time events --------------------------------------------------------------------------------

Platform::Reactive::Observable<InGameSituation::Unit> InGameSituation::TimeReached(std::int32_t threshold) const {
    // The rule is read when the stream is built: one requested before SetRule stays silent even
    // after a rule arrives.
    if (!rule_ || !rule_->TimeLimitEnabled()) return Observable<Unit>::Never();
    return timeElapsed_.Where([threshold](std::int32_t elapsed) { return elapsed >= threshold; }).Take(1).AsUnitObservable();
}

Platform::Reactive::Observable<InGameSituation::Unit> InGameSituation::OnHalfTimeAgo() const {
    // Integer division rounds down: a limit of 301 seconds gives 150.
    return rule_ ? TimeReached(rule_->TimeLimitTimeInSeconds() / 2) : Observable<Unit>::Never();
}

Platform::Reactive::Observable<InGameSituation::Unit> InGameSituation::OnRemainedOneMinutes() const {
    // A limit of 600 fires at 540. A limit of 60 or less gives a threshold of 0 or below, which
    // the initial elapsed value already meets, so it fires on subscription.
    return rule_ ? TimeReached(rule_->TimeLimitTimeInSeconds() - 60) : Observable<Unit>::Never();
}

Platform::Reactive::Observable<InGameSituation::Unit> InGameSituation::OnTimeIsOver() const {
    return rule_ ? TimeReached(rule_->TimeLimitTimeInSeconds()) : Observable<Unit>::Never();
}

Platform::Reactive::Observable<InGameSituation::Unit> InGameSituation::OnTimeUpDamage() const {
    if (!rule_ || !rule_->TimeLimitEnabled()) return Observable<Unit>::Never();
    const std::int32_t limit = rule_->TimeLimitTimeInSeconds();
    const std::int32_t interval = rule_->TimeUpDamageInterval();
    auto elapsed = timeElapsed_;
    // Counted on the battle's own seconds: the first second over the limit fires, the seconds
    // within the interval after a firing are dropped.
    return Observable<Unit>::Create([elapsed, limit, interval](const Platform::Reactive::ObserverPtr<Unit>& observer) {
        // Created per subscription, so each subscriber keeps its own interval.
        auto last = std::make_shared<std::optional<std::int32_t>>();
        return elapsed.Subscribe(
            [observer, last, limit, interval](std::int32_t seconds) {
                if (seconds < limit) return;
                // With a limit of 300 and an interval of 10, it fires at 300, drops 301 to 309 and
                // fires again at 310. Someone subscribing at 305 gets one at once and the next at
                // 315.
                if (*last && seconds - **last < interval) return;
                *last = seconds;
                observer->OnNext(Unit{});
            },
            [observer](std::exception_ptr error) { observer->OnError(error); },
            [observer] { observer->OnCompleted(); });
    });
}

}  // namespace Orvik::Battle
