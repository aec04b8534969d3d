#pragma once
#include "platform/reactive/Disposables.h"

namespace Orvik::Battle {

class CharacterBehaviour;
struct AttackParameter;

// The local player's side of a character it drives: turns the battle's buttons into the
// character's requests, keeps the HUD in step, predicts its own attacks' damage, chooses which
// role sounds this player hears and drives the found-by-enemy voice, the cooldowns and the music.
class CharacterBehaviourLocalController {
public:
    static constexpr float CHASE_RANGE_EXTEND_SPEED = 0.025f;
    static constexpr float STOP_CHASE_BGM_TIME = 8.0f;
    static constexpr float MaxChaseRange = 0.75f;

    explicit CharacterBehaviourLocalController(CharacterBehaviour* context) : Context(context) {}
    CharacterBehaviourLocalController(const CharacterBehaviourLocalController&) = delete;
    CharacterBehaviourLocalController& operator=(const CharacterBehaviourLocalController&) = delete;

    void Start();
    // Ends what Start set up.
    void Dispose();
    bool Started() const { return started_; }

    void FoundedEnemy(CharacterBehaviour* enemy);
    void InvokeSensing();
    void InvokeReleaseMimic();
    void UpdateBgm();
    // Shows the attack's damage on the targets at once; the host's answer follows.
    void PredictDamage(const AttackParameter& attack);

    CharacterBehaviour* Owner() const { return Context; }
    // How often an enemy found the character, and how often that was voiced.
    int FoundedEnemyCount() const { return foundedEnemyCount_; }
    int FoundByEnemyVoiceCount() const { return foundByEnemyVoiceCount_; }
    float ChaseRange() const { return chaseRange; }
    float PlayChaseBgmTime() const { return playChaseBgmTime; }

    Platform::Reactive::CompositeDisposable enableLocalControlDisposable;

private:
    void BindInputView();
    void BindInventoryView();
    void UpdateSurvivorBgm();
    void UpdateKillerBgm();
    bool IsDanger(const CharacterBehaviour& target) const;
    bool CurrentlyStunned() const;

    CharacterBehaviour* Context;
    float playChaseBgmTime = 0.0f;
    float chaseRange = 0.0f;
    float lastFoundedEnemyTime = 0.0f;
    bool started_ = false;
    int foundedEnemyCount_ = 0;
    int foundByEnemyVoiceCount_ = 0;
};

}  // namespace Orvik::Battle
