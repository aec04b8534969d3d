#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/realtime/NetworkId.h"
#include "tests/testing/ClientsFixture.h"

namespace Platform::Realtime {
class NetworkRunner;
}
namespace Orvik::Network {
class OrvikGameServer;
class OrvikNetwork;
}  // namespace Orvik::Network

namespace Orvik::Bench {

// A started battle of five players on a shipped stage, each player in an engine of its own as on
// its own device (the host is the killer's player), with the shipped battle content and twenty
// mobs the host spawns. Each engine's frame is timed and its allocations counted on its own, so a
// client's figures hold only what that client runs: its own collision world, its own copies.
class PeerEnginesBattle : public Testing::ClientsFixture {
public:
    static constexpr int Players = 5;

    // `allocations`: the allocations made so far on this thread.
    PeerEnginesBattle(std::string stageScene, std::function<long long()> allocations);
    void TestBody() override {}

    // Boots the players, meets them in one room on the stage, starts the game, fills it with mobs and
    // lets it settle; false when any step did not finish.
    bool Start();
    void Stop();
    // One round: every player walks a circle on its own engine, then each engine runs a frame.
    void Frame();

    // Of the last round, by peer (the host first): the frame's wall seconds and allocations.
    const std::vector<double>& FrameSeconds() const { return frameSeconds_; }
    const std::vector<long long>& FrameAllocations() const { return frameAllocations_; }
    // That peer's runner; null once its network is gone.
    Platform::Realtime::NetworkRunner* Runner(int peer) const;
    // Warnings and errors that named a shipped address: content the battle wanted and did not get.
    const std::vector<std::string>& Missing() const { return missing_; }

protected:
    void BeforeBoot() override;
    void BeforeClientFrame(int client) override;
    void AfterClientFrame(int client) override;

private:
    bool Connect();
    bool LoadStage();
    bool SpawnMobs();
    int LiveMobs();

    std::string stageScene_;
    std::function<long long()> allocations_;
    std::vector<Platform::Core::Ref<Network::OrvikNetwork>> networks_;
    Network::OrvikGameServer* gameServer_ = nullptr;
    std::vector<Platform::Realtime::NetworkId> walkers_;  // by peer: its own character
    std::vector<double> frameSeconds_;
    std::vector<long long> frameAllocations_;
    std::vector<double> frameStarted_;
    std::vector<long long> allocationsBefore_;
    int sink_ = 0;
    bool registered_ = false;
    std::vector<std::string> missing_;
    int step_ = 0;
};

}  // namespace Orvik::Bench
