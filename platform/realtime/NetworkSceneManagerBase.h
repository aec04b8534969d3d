#pragma once
#include <functional>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/realtime/StartGameArgs.h"

namespace Platform::Realtime {

class NetworkObject;
class NetworkRunner;

// The runner's hook into scene loading, a component of the runner's object. The runner calls
// SwitchScene when its session enters a scene (at start, with no previous scene); the manager loads
// what it needs and hands `finished` the network objects placed in that scene, which the runner
// then registers. Objects placed later are registered with NetworkRunner::RegisterSceneObjects.
class NetworkSceneManagerBase : public Platform::Core::Behaviour {
public:
    using FinishedLoading = std::function<void(const std::vector<NetworkObject*>& sceneObjects)>;

    NetworkRunner* Runner() const { return runner_; }
    virtual Platform::Async::Task<> SwitchScene(SceneRef previous, SceneRef next, FinishedLoading finished) = 0;

private:
    friend class NetworkRunner;
    NetworkRunner* runner_ = nullptr;
};

}  // namespace Platform::Realtime
