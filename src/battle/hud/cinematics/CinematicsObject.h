#pragma once
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/SimpleAnimation.h"
#include "platform/ui/Text.h"

namespace Orvik::Cinematics {

// A stage's intro cinematics: a mission text and the simple animations on the object and below
// it, run once side by side until every one has stopped. Its waits end with the object: a Play
// whose object is destroyed fails with OperationCanceledException instead of waiting for ever.
class CinematicsObject : public Platform::Core::Behaviour {
public:
    Platform::Core::Ref<Platform::Core::Transform> pivot;
    Platform::Core::Ref<Platform::UI::Text> missionTMPText;
    // Collected when the object starts (inactive ones included), not refreshed after.
    std::vector<Platform::Core::Ref<Platform::UI::SimpleAnimation>> animations;

    CinematicsObject() = default;
    // A copy starts afresh: it collects its own animations when it starts.
    CinematicsObject(const CinematicsObject& other) : Behaviour(other), pivot(other.pivot), missionTMPText(other.missionTMPText) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // The point the player puts at the local character, or none.
    Platform::Core::Transform* Pivot() const { return pivot.get(); }

    // Writes the text, switches the object on, waits for its start and one frame, then plays every
    // collected animation's "Default" state once and completes when all have stopped.
    Platform::Async::Task<> Play(std::string missionText);
    // Stops every collected animation; a running Play completes at its next frame check.
    void Stop();
    // Plays "Default" once and completes when the animation stops; at once when it does not play.
    Platform::Async::Task<> PlayAnimation(Platform::UI::SimpleAnimation* animation);

protected:
    void Start() override;

private:
    Platform::Reactive::AsyncSubject<Platform::Reactive::Unit> onStarted;
};

}  // namespace Orvik::Cinematics
