#pragma once
#include "platform/async/Task.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "src/ui/FadeBehaviour.h"
#include "src/utils/TaskQueue.h"

namespace Orvik::UI {

// The overlay over 3-D background scenes while they load or unload; its callers drive it directly.
// Requests run on a queue of one waiting slot: a newer one replaces one still waiting.
class LoadingBarrier3D : public FadeBehaviour {
public:
    // Authored.
    Platform::Core::Ref<Platform::Core::GameObject> mask;

    LoadingBarrier3D() = default;
    LoadingBarrier3D(const LoadingBarrier3D& other) : FadeBehaviour(other), mask(other.mask) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override {
        FadeBehaviour::RemapReferences(map);
        mask = map.Map(mask.get());
    }

    // Ends once the overlay is fully shown (the queue is idle).
    Platform::Async::Task<> Enable();
    // Queues the hiding and returns at once.
    void Disable();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    TaskQueue queue{1, 1};
};

}  // namespace Orvik::UI
