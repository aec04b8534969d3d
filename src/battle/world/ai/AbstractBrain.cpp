#include "src/battle/world/ai/AbstractBrain.h"

#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/InGameCharacterInput.h"

namespace Orvik::Battle {

AbstractBrain::AbstractBrain() : queue_(std::make_unique<TaskQueue>(16, 1)) {}

AbstractBrain::AbstractBrain(const AbstractBrain& other)
    : Behaviour(other), mood(other.mood), queue_(std::make_unique<TaskQueue>(16, 1)) {}

AbstractBrain::~AbstractBrain() = default;

void AbstractBrain::Attach(CharacterBehaviour* character) {
    character_ = character;
    input_ = character ? character->CurrentInput().Clone() : nullptr;
}

CharacterBehaviour* AbstractBrain::Character() const { return character_.get(); }

void AbstractBrain::StartThinking() {
    queue_->Enqueue([this](Platform::Async::CancellationToken) -> Platform::Async::Task<> {
        if (!thinking_) {
            thinking_ = true;
            OnStartThinking();
        }
        co_return;
    });
}

void AbstractBrain::StopThinking() {
    queue_->Enqueue([this](Platform::Async::CancellationToken) -> Platform::Async::Task<> {
        if (thinking_) {
            thinking_ = false;
            OnStopThinking();
        }
        co_return;
    });
}

Platform::Async::Task<> AbstractBrain::WaitForQueueCompleted() { return queue_->Wait(); }

CharacterBehaviour* AbstractBrain::ApproachingCandidate() const { return approachingCandidate_.get(); }

void AbstractBrain::SetApproachingCandidate(CharacterBehaviour* candidate) {
    if (approachingCandidate_.get() == candidate) return;
    approachingCandidate_ = candidate;
}

void AbstractBrain::Update() { queue_->Update(); }

void AbstractBrain::OnDestroy() { queue_->Dispose(); }

}  // namespace Orvik::Battle
