#pragma once
#include <vector>

#include "platform/async/Task.h"
#include "platform/realtime/NetworkSceneManagerBase.h"

namespace Orvik::Network {

// The runner's scene manager. The realtime session never loads scenes itself (the scene loader
// does), so a scene switch reports no objects at once; the stage's placed objects are registered
// when the loader asks.
class OrvikNetworkSceneManager : public Platform::Realtime::NetworkSceneManagerBase {
public:
    static constexpr int BatchSize = 5;
    static constexpr double BatchPauseSeconds = 0.1;

    Platform::Async::Task<> SwitchScene(Platform::Realtime::SceneRef previous, Platform::Realtime::SceneRef next,
                                        FinishedLoading finished) override;
    // Registers the objects with the runner five at a time, 0.1 s after each batch.
    Platform::Async::Task<> RegisterPlacedObjects(std::vector<Platform::Realtime::NetworkObject*> objects);
};

}  // namespace Orvik::Network
