#include <gtest/gtest.h>

#include <algorithm>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "tests/platform/realtime/RealtimeFixture.h"

namespace Orvik::Testing {
namespace {

using namespace Platform::Realtime;

constexpr const char* kLaneProbeAddress = "Tests/Realtime/LaneProbe";

// Two counters the state authority bumps every tick: one on the reliable channel, one on the
// latest-value lane.
class LaneProbe : public NetworkBehaviour {
public:
    Networked<std::int32_t> Reliable{this, "Reliable"};
    Networked<std::int32_t> Latest{this, "Latest", NetworkLane::Latest};

    void FixedUpdateNetwork() override {
        if (!HasStateAuthority()) return;
        Reliable = Reliable + 1;
        Latest = Latest + 1;
    }
};

class LaneTest : public RealtimeFixture {
protected:
    void SetUp() override {
        RealtimeFixture::SetUp();
        Platform::Assets::TemplateRegistry::Register(kLaneProbeAddress, [] {
            auto root = Platform::Core::GameObject::CreateTemplate("LaneProbe");
            root->AddComponent<NetworkObject>()->SetTemplateAddress(kLaneProbeAddress);
            root->AddComponent<LaneProbe>();
            return root;
        });
    }
    void TearDown() override {
        RealtimeFixture::TearDown();
        Platform::Assets::TemplateRegistry::Unregister(kLaneProbeAddress);
    }

    LaneProbe* SpawnLaneProbe(Peer& host, std::optional<PlayerRef> inputAuthority = {}) {
        auto original = Platform::Assets::TemplateRegistry::Find(kLaneProbeAddress)();
        return host.runner->Spawn(original->GetComponent<NetworkObject>(), {}, {}, inputAuthority)->GetComponent<LaneProbe>();
    }
    static LaneProbe* LaneProbeOn(const Peer& peer, NetworkId id) {
        auto* object = peer.runner->FindObject(id);
        return object ? object->GetComponent<LaneProbe>() : nullptr;
    }
};

// How many ticks behind the host each client's copy of the counters is, frame by frame.
struct LaneStaleness {
    std::vector<int> reliable, latest;

    static int P99(std::vector<int> samples) {
        std::sort(samples.begin(), samples.end());
        return samples.empty() ? 0 : samples[samples.size() * 99 / 100];
    }
};

TEST_F(LaneTest, StalenessUnderLossAndLatency) {
    network->SetConditions(InProcessConditions{0.08, 0, 0.05, 0});
    auto peers = StartSession("room-1", 4);
    auto* hostProbe = SpawnLaneProbe(peers[0]);
    auto id = hostProbe->Object()->Id();
    ASSERT_TRUE(RunUntil([&] {
        for (std::size_t p = 1; p < peers.size(); ++p)
            if (!LaneProbeOn(peers[p], id)) return false;
        return true;
    }));
    RunFrames(60);
    LaneStaleness staleness;
    for (int frame = 0; frame < 1800; ++frame) {
        RunFrames(1);
        for (std::size_t p = 1; p < peers.size(); ++p) {
            auto* copy = LaneProbeOn(peers[p], id);
            ASSERT_NE(copy, nullptr);
            staleness.reliable.push_back(hostProbe->Reliable - copy->Reliable);
            staleness.latest.push_back(hostProbe->Latest - copy->Latest);
        }
    }
    int reliable = LaneStaleness::P99(staleness.reliable), latest = LaneStaleness::P99(staleness.latest);
    std::printf("p99 staleness in ticks: reliable %d, latest-value lane %d\n", reliable, latest);
    EXPECT_LE(latest, 8);
}

}  // namespace
}  // namespace Orvik::Testing
