#include <gtest/gtest.h>

#include <memory>

#include "tests/matchmaking/room/BattleMatchMakingRoomFixture.h"
#include "tests/ui/screens/ScreenReader.h"

namespace Orvik::Testing {
namespace {

// The survivor's room (its client is the newest, whose engine is current between rounds) while
// the host counts down, with both players' slots filled.
class RoomReadabilityTest : public BattleMatchMakingRoomTest {};

TEST_F(RoomReadabilityTest, TheRoom) {
    ASSERT_TRUE(ToRoom());
    ASSERT_TRUE(RunUntil([&] {
        int shown = 0;
        for (int i = 0; i < 5; ++i) shown += Shown(Survivor, i) ? 1 : 0;
        return shown == 2;
    }, 60 * 10));
    RunFrames(30);
    auto reader = In(Survivor, [this] { return std::make_unique<ScreenReader>([this](int rounds) { RunFrames(rounds); }); });
    if (!reader->skipReason().empty()) GTEST_SKIP() << reader->skipReason();
    In(Survivor, [&] { reader->ExpectReadable("room"); });
    In(Survivor, [&] { reader.reset(); });
}

}  // namespace
}  // namespace Orvik::Testing
