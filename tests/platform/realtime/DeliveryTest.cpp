#include <gtest/gtest.h>

#include "tests/platform/realtime/RealtimeFixture.h"

namespace Orvik::Testing {
namespace {

using namespace Platform::Realtime;

class InputTest : public RealtimeFixture {};

// Input goes to the host and to the input authority itself, for the object it controls.
TEST_F(InputTest, AClientsInputReachesTheHostAndItsOwnObjectOnly) {
    auto peers = StartSession("room-1", 2);
    std::int32_t next = 0;
    peers[1].runner->SetProvideInput(true);
    peers[1].callbacks->input = [&](NetworkInput& input) { input.Set(++next); };
    auto* hostProbe = SpawnProbe(peers[0], peers[1].runner->LocalPlayer())->GetComponent<ProbeBehaviour>();
    auto id = hostProbe->Object()->Id();
    ASSERT_TRUE(RunUntil([&] { return peers[2].Probe(id) && hostProbe->inputs > 30; }));
    EXPECT_GT(peers[1].Probe(id)->inputs, 30);
    EXPECT_EQ(peers[2].Probe(id)->inputs, 0);
    // Without latency the host runs on the input of the tick before.
    EXPECT_LE(next - hostProbe->lastInput, 2);
    EXPECT_EQ(peers[1].Probe(id)->lastInput, next);
}

TEST_F(InputTest, TheHostHearsOfInputThatDidNotArriveAndUsesNone) {
    auto peers = StartSession("room-1", 1);
    peers[1].runner->SetProvideInput(true);
    peers[1].callbacks->input = [](NetworkInput& input) { input.Set(std::int32_t{1}); };
    auto* hostProbe = SpawnProbe(peers[0], peers[1].runner->LocalPlayer())->GetComponent<ProbeBehaviour>();
    ASSERT_TRUE(RunUntil([&] { return hostProbe->inputs > 5; }));
    auto missingBefore = peers[0].callbacks->inputMissing.size();
    auto inputsBefore = hostProbe->inputs;
    // Every input is lost for a while.
    network->SetConditions(InProcessConditions{0, 0, 0.95, 0});
    RunFrames(60);
    network->SetConditions({});
    EXPECT_GT(peers[0].callbacks->inputMissing.size(), missingBefore + 30);
    EXPECT_LT(hostProbe->inputs - inputsBefore, 30);
    EXPECT_EQ(peers[0].callbacks->inputMissing.back(), peers[1].runner->LocalPlayer());
}

TEST_F(InputTest, APeerWithoutFocusOnItsInputProvidesNone) {
    auto peers = StartSession("room-1", 1);
    peers[1].runner->SetProvideInput(true);  // its callback sets nothing
    auto* hostProbe = SpawnProbe(peers[0], peers[1].runner->LocalPlayer())->GetComponent<ProbeBehaviour>();
    RunFrames(30);
    EXPECT_EQ(hostProbe->inputs, 0);
    EXPECT_TRUE(peers[0].callbacks->inputMissing.empty());
}

struct ConditionsCase {
    const char* name;
    InProcessConditions conditions;
};

class ConditionsTest : public RealtimeFixture, public ::testing::WithParamInterface<ConditionsCase> {};

// Latency, loss and repeats delay reliable messages but never lose, repeat or reorder one.
TEST_P(ConditionsTest, ReliableMessagesArriveOnceAndInOrder) {
    network->SetConditions(GetParam().conditions);
    auto peers = StartSession("room-1", 2);
    auto* hostProbe = SpawnProbe(peers[0], peers[1].runner->LocalPlayer())->GetComponent<ProbeBehaviour>();
    auto id = hostProbe->Object()->Id();
    std::vector<std::string> expected;
    for (int i = 0; i < 40; ++i) {
        hostProbe->RPC_S2C_All(i);
        hostProbe->Count = i;
        expected.push_back("All " + std::to_string(i));
        if (i % 7 == 0) RunFrames(1);
    }
    ASSERT_TRUE(RunUntil([&] { return peers[2].Probe(id) && peers[2].Probe(id)->calls.size() >= 40; }, 60 * 20));
    ASSERT_TRUE(RunUntil([&] { return peers[1].Probe(id)->calls.size() >= 40; }, 60 * 20));
    RunFrames(120);
    for (int p = 1; p <= 2; ++p) {
        EXPECT_EQ(peers[p].Probe(id)->calls, expected) << p;
        EXPECT_EQ(peers[p].Probe(id)->Count.Get(), 39);
    }
    for (int i = 0; i < 20; ++i) peers[1].Probe(id)->RPC_C2S_Owner(i);
    ASSERT_TRUE(RunUntil([&] { return hostProbe->calls.size() >= 60; }, 60 * 20));
    EXPECT_EQ(hostProbe->calls.back(), "Owner 19");
}

INSTANTIATE_TEST_SUITE_P(Cases, ConditionsTest,
                         ::testing::Values(ConditionsCase{"Latency", {0.08, 0, 0, 0}},
                                           ConditionsCase{"Jitter", {0.03, 0.06, 0, 0}},
                                           ConditionsCase{"LossAndRepeats", {0.02, 0.02, 0.3, 0.3}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Orvik::Testing
