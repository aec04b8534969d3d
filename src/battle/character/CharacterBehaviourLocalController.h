#pragma once
#include "platform/reactive/Disposables.h"

namespace Orvik::Battle {

class CharacterBehaviour;

// The local player's side of a character it drives: what only that peer does for it.
class CharacterBehaviourLocalController {
public:
    explicit CharacterBehaviourLocalController(CharacterBehaviour* owner) : characterBehaviour_(owner) {}

    void Start() { started_ = true; }
    // Ends what Start set up.
    void Dispose() {
        enableLocalControlDisposable.Clear();
        started_ = false;
    }
    bool Started() const { return started_; }
    void FoundedEnemy(CharacterBehaviour*) { ++foundedEnemyCount_; }
    void InvokeSensing() {}
    void UpdateBgm() {}
    void InvokeReleaseMimic() {}
    int FoundedEnemyCount() const { return foundedEnemyCount_; }
    CharacterBehaviour* Owner() const { return characterBehaviour_; }

    Platform::Reactive::CompositeDisposable enableLocalControlDisposable;

private:
    CharacterBehaviour* characterBehaviour_;
    bool started_ = false;
    int foundedEnemyCount_ = 0;
};

}  // namespace Orvik::Battle
