/*
 * Hands placed network objects to the runner in small, spaced batches, and answers the runner's
 * own scene switches without loading. The batches run as one coroutine tied to this component's
 * destruction.
 */
#include "src/network/OrvikNetworkSceneManager.h"

#include <algorithm>
#include <string>

#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Debug.h"
#include "platform/core/Object.h"
#include "platform/realtime/NetworkRunner.h"

namespace Orvik::Network {

using Platform::Async::Task;
using Platform::Realtime::NetworkObject;

Task<> OrvikNetworkSceneManager::SwitchScene(Platform::Realtime::SceneRef, Platform::Realtime::SceneRef,
                                             FinishedLoading finished) {
    // The empty result tells the runner that the switch brought no objects.
    if (finished) finished({});
    return Platform::Async::CompletedTask();
}

Task<> OrvikNetworkSceneManager::RegisterPlacedObjects(std::vector<NetworkObject*> objects) {
    auto token = Platform::Async::GetCancellationTokenOnDestroy(this);
    // Refs let objects destroyed during the pauses be dropped when their batch is built.
    std::vector<Platform::Core::Ref<NetworkObject>> placed(objects.begin(), objects.end());
    // Twelve objects go as 5, 5 and 2, with three pauses, about 0.3 s in total.
    for (std::size_t start = 0; start < placed.size(); start += BatchSize) {
        std::vector<NetworkObject*> batch;
        for (std::size_t i = start; i < std::min(placed.size(), start + BatchSize); ++i)
            if (auto* object = placed[i].get()) batch.push_back(object);
        // Looked up per batch, since the runner may go during a pause.
        if (auto* runner = Runner()) runner->RegisterSceneObjects(batch);
        auto pause = Platform::Async::Delay(BatchPauseSeconds, false, Platform::Core::PlayerLoopTiming::Update, token);
        co_await pause;
    }
    auto* runner = Runner();
    Platform::Core::Debug::Log("[RegisterPlacedObjects] IsServer: " + std::string(runner && runner->IsServer() ? "True" : "False") +
                                   " / " + std::to_string(placed.size()) + " placed object registered.",
                               this);
}

}  // namespace Orvik::Network
