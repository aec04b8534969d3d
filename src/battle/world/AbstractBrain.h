#pragma once
#include <memory>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "src/battle/world/Mood.h"
#include "src/utils/TaskQueue.h"

namespace Orvik::Battle {

class CharacterBehaviour;
class InGameCharacterInput;

// The AI that drives a character without a player. It keeps its own copy of the character's
// input record and hands it over each step while it thinks.
class AbstractBrain : public Platform::Core::Behaviour {
public:
    ~AbstractBrain() override;

    // Binds the brain to the character and clones its input record.
    virtual void Attach(CharacterBehaviour* character);
    CharacterBehaviour* Character() const;

    bool Thinking() const { return thinking_; }
    // Queue the start or the stop of the thinking in the brain's own queue.
    void StartThinking();
    void StopThinking();
    // Completes when the brain's queue is idle.
    Platform::Async::Task<> WaitForQueueCompleted();

    // The current mood; its authored value is the starting one.
    const Battle::Mood& Mood() const { return mood; }
    Battle::Mood mood;

    CharacterBehaviour* ApproachingCandidate() const;
    void SetApproachingCandidate(CharacterBehaviour* candidate);

protected:
    AbstractBrain();
    AbstractBrain(const AbstractBrain& other);
    void Update() override;
    void OnDestroy() override;

    virtual void OnStartThinking() {}
    virtual void OnStopThinking() {}

    InGameCharacterInput* Input() const { return input_.get(); }

private:
    Platform::Core::Ref<CharacterBehaviour> character_;
    Platform::Core::Ref<CharacterBehaviour> approachingCandidate_;
    std::unique_ptr<InGameCharacterInput> input_;
    std::unique_ptr<TaskQueue> queue_;
    bool thinking_ = false;
};

}  // namespace Orvik::Battle
