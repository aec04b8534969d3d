/*
 * Checks that an aim-IK command cannot block a character's command queue for ever. Each case
 * builds a flying body that never becomes ready to trigger, then queues an enable with a disable
 * right behind it. The disable can only run once the enable has given up, so the number of frames
 * with IK on measures the wait.
 */
#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "src/battle/body/FloaterCharacterAnimationController.h"
#include "src/battle/body/MobFloaterCharacterBody.h"
#include "src/battle/character/ICharacterCommandContext.h"
#include "tests/battle/killer/KillerBodyFixture.h"

namespace Orvik::Testing {
namespace {

using FlyerAimIKWaitTest = KillerBodyFixture;

// Bodies whose aim solver is on while the body never reports itself ready to trigger: the aim-IK
// command must give up after a second so the commands queued after it still run.
TEST_F(FlyerAimIKWaitTest, ABodyThatIsNeverReadyToTriggerHoldsTheQueueForASecondAtMost) {
    struct Case {
        const char* name;
        std::function<std::pair<Battle::CharacterBehaviour*, Battle::AbstractCharacterBody*>()> make;
    };
    // KillerMakeFlyer is a free function and cannot reach the fixture's Await, so the wait is
    // handed in.
    const auto await = [this](Platform::Async::Task<> task) { AwaitLoad(std::move(task)); };
    const Case cases[] = {
        {"immortal killer",
         [&] {
             auto c = MakeImmortalKiller({0, 1, 0});
             return std::make_pair(c.character, static_cast<Battle::AbstractCharacterBody*>(c.body));
         }},
        {"floating mob",
         [&] {
             auto c = KillerMakeFlyer<Battle::MobFloaterCharacterBody, Battle::FloaterCharacterAnimationController>(
                 {4, 1, 0}, MasterData::InGameCharacterRole::Mob,
                 [](Battle::FloaterCharacterAnimationController& a) {
                     a.idleAction = RigAction("Idle", 0);
                     a.quietIdleAction = RigAction("QuietIdle", 0);
                 },
                 {}, await);
             return std::make_pair(c.character, static_cast<Battle::AbstractCharacterBody*>(c.body));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto [character, body] = c.make();
        // Without an aim solver the case would not exercise the wait at all, so the test stops
        // here.
        ASSERT_TRUE(static_cast<Battle::ICharacterCommandContext*>(character)->BodyHasAimSolver());
        character->StartCommandQueue().Forget();
        Platform::Core::LogCapture log;
        character->EnableAimIK();
        character->DisableAimIK();
        ASSERT_TRUE(RunUntil([&] { return body->IsIKEnabled(); }, 5));
        int frames = 0;
        // The cap of 200 frames ends the loop if the command never gives up; the checks below then
        // report it.
        while (body->IsIKEnabled() && frames < 200) {
            EXPECT_FALSE(body->ReadyToTriggerWeapon());
            RunFrames(1);
            ++frames;
        }
        EXPECT_FALSE(body->IsIKEnabled()) << "the disable behind it ran";
        // At 1/60 s a frame, one second is 60 frames; the range leaves one frame below and three
        // above for the steps between the commands.
        EXPECT_GE(frames, 59);
        EXPECT_LE(frames, 63);
        EXPECT_EQ(log.Count("[EnableAimIKCommand] The body was not ready to trigger within 1 s"), 1);
        EXPECT_EQ(character->QueuedCommandCount(), 0u);
    }
}

}  // namespace
}  // namespace Orvik::Testing
