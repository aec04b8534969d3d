#include <gtest/gtest.h>

#include <malloc.h>

#include <cstddef>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "src/network/OrvikNetwork.h"
#include "tests/network/NetworkFixture.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define ORVIK_HOSTED_ROOM_ASAN 1
#endif
#endif

namespace Orvik::Testing {
namespace {

// Bytes the process holds on its heap now.
std::size_t HeapInUse() {
#ifdef ORVIK_HOSTED_ROOM_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

class HostedRoomMemoryTest : public NetworkFixture {
protected:
    // Hosts one room alone, shuts it down and answers its network object, which should be freed.
    std::weak_ptr<Platform::Core::Object> HostAndShutDown(MatchPeer& host, const std::vector<MatchPeer>& players, int room) {
        host.request = RequestFor(host, players, "room-memory-" + std::to_string(room), true, 1);
        Connect(host);
        host.network = Await(host.connect, 600);
        EXPECT_TRUE(WaitResolved(players));
        auto* network = host.network.get();
        if (!network) return {};
        std::weak_ptr<Platform::Core::Object> object = network->gameObject()->weak_from_this();
        network->Shutdown();
        Settle(30);
        // What the test itself keeps of each room.
        log->Clear();
        transport->sent.clear();
        return object;
    }
};

// Every room the player hosts gives its network back when it shuts down: fifty rooms in one
// application leave no network object behind and the heap where it was.
TEST_F(HostedRoomMemoryTest, FiftyHostedRoomsLeaveTheHeapFlat) {
    auto peers = Match("room-memory", 0);
    for (int room = 0; room < 5; ++room) HostAndShutDown(peers[0], peers, room);
    const std::size_t before = HeapInUse();
    std::vector<std::weak_ptr<Platform::Core::Object>> networks;
    for (int room = 5; room < 55; ++room) networks.push_back(HostAndShutDown(peers[0], peers, room));
    const std::size_t after = HeapInUse();
    int live = 0;
    for (const auto& network : networks) live += network.expired() ? 0 : 1;
    EXPECT_EQ(live, 0) << "network objects still held after their shutdown";
    const long long grown = static_cast<long long>(after) - static_cast<long long>(before);
    std::cout << "[HostedRoomMemoryTest] heap " << before << " -> " << after << " bytes over 50 rooms (" << grown << ")\n";
    EXPECT_LT(grown, 50 * 1024);
}

}  // namespace
}  // namespace Orvik::Testing
