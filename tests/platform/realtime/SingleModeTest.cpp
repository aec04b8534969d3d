#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "tests/platform/realtime/RealtimeFixture.h"

namespace Orvik::Testing {
namespace {

using namespace Platform::Realtime;

struct SingleModeCase {
    const char* name;
    bool services;  // the in-process transport and directory; never a token
};

class SingleModeTest : public RealtimeFixture, public ::testing::WithParamInterface<SingleModeCase> {};

// A tutorial or a sandbox runs alone: no session directory, no realtime token, no transport.
TEST_P(SingleModeTest, ASinglePeerRunsWithoutServicesOrToken) {
    auto* go = Platform::Core::GameObject::Create("Single");
    auto callbacks = go->AddComponent<RecordingCallbacks>()->record;
    auto* runner = go->AddComponent<NetworkRunner>();
    runner->SetServices(GetParam().services ? network->Services() : RealtimeServices{});
    runner->SetProvideInput(true);
    std::int32_t next = 0;
    callbacks->input = [&](NetworkInput& input) { input.Set(++next); };
    StartGameArgs args;
    args.GameMode = GameMode::Single;
    args.SessionName = "tutorial";
    args.AuthValues.AddAuthParameter("username", "solo");
    auto start = runner->StartGame(args);
    ASSERT_TRUE(RunUntil([&] { return start.IsCompleted(); }));
    ASSERT_TRUE(start.GetResult().Ok) << start.GetResult().ErrorMessage;
    EXPECT_TRUE(runner->IsSinglePlayer());
    EXPECT_TRUE(runner->IsServer());
    EXPECT_EQ(runner->UserId(), "solo");
    EXPECT_TRUE(network->Sessions().empty());
    ASSERT_TRUE(RunUntil([&] { return !callbacks->joined.empty(); }));
    EXPECT_EQ(callbacks->joined, std::vector<PlayerRef>{runner->LocalPlayer()});

    Peer self;
    self.runner = runner;
    auto* probe = SpawnProbe(self, runner->LocalPlayer())->GetComponent<ProbeBehaviour>();
    RunFrames(30);
    EXPECT_GT(probe->inputs, 20);
    EXPECT_EQ(probe->lastInput, next);

    runner->Shutdown();
    EXPECT_EQ(callbacks->shutdown, ShutdownReason::Ok);
}

INSTANTIATE_TEST_SUITE_P(Services, SingleModeTest,
                         ::testing::Values(SingleModeCase{"None", false}, SingleModeCase{"InProcess", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Orvik::Testing
