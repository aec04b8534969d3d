/*
 * Drives a mob's brain through Search and checks what it reports: the targets it sees, the
 * candidate it asks for and the candidate it gives up. The brain only raises requests through its
 * character; the fixture records them and never answers, so a candidate changes only when a test
 * sets it. Searches are also limited in rate, which is why the tests wait between those that are
 * meant to run.
 */
#include <gtest/gtest.h>

#include "platform/reactive/Disposables.h"
#include "tests/battle/ai/AiBrainStage.h"

namespace Orvik::Testing {
namespace {

// A mob looking along +z at a survivor 5 ahead; the requests the mob's character sends are noted
// (the host's broadcast would answer them).
class AiBrainSearchTest : public AiBrainStageFixture {
protected:
    void SetUp() override {
        AiBrainStageFixture::SetUp();
        mob = MakeBot(InGameCharacterRole::Mob, {0, 0, 0});
        survivor = Make(InGameCharacterRole::Survivor, {0, 0, 5}, 180.0f);
        subscriptions.Add(mob.c.character->OnRequestApproachingCandidate().Subscribe([this](Battle::CharacterBehaviour* c) { requests.push_back(c); }));
        subscriptions.Add(mob.c.character->OnGiveUpApproachingCandidate().Subscribe([this](auto) { ++giveUps; }));
        RunFrames(2);
    }
    Bot mob;
    BodyTestCharacter survivor;
    std::vector<Battle::CharacterBehaviour*> requests;
    int giveUps = 0;
    Platform::Reactive::CompositeDisposable subscriptions;
    // Role filters for Search. They decide who may be seen, not who is an enemy: a mob searching
    // for mobs can see one and still have no candidate.
    const InGameCharacterRole survivors[1] = {InGameCharacterRole::Survivor};
    const InGameCharacterRole mobs[1] = {InGameCharacterRole::Mob};
};

TEST_F(AiBrainSearchTest, ASearchAsksForTheNearestEnemyButNeverSetsTheCandidateItself) {
    auto nearer = Make(InGameCharacterRole::Survivor, {1, 0, 3}, 180.0f);
    RunFrames(2);
    // Both survivors are in view, at about 3.2 (1 aside, 3 ahead) and 5 units, so the single
    // request has to name the nearer one.
    mob.brain->Search(survivors);
    RunFrames(1);
    EXPECT_EQ(mob.brain->VisibleTargets().size(), 2u);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0], nearer.character);
    EXPECT_FALSE(mob.brain->HasApproachingCandidate()) << "only the broadcast sets it";
}

TEST_F(AiBrainSearchTest, SearchesWithinTheIntervalAreDroppedNotDelayed) {
    mob.brain->Search(survivors);
    ASSERT_EQ(mob.brain->VisibleTargets().size(), 1u);
    Wait(0.3f);
    mob.brain->Search(mobs);  // would see nobody
    // This is 0.9 s after the first search, so a search that was merely postponed would have run
    // by now and emptied the list.
    Wait(0.6f);
    EXPECT_EQ(mob.brain->VisibleTargets().size(), 1u) << "the second search never ran";
    mob.brain->Search(mobs);
    EXPECT_TRUE(mob.brain->VisibleTargets().empty()) << "a new window lets the next one through";
}

TEST_F(AiBrainSearchTest, ACandidateIsGivenUpWhenNoEligibleEnemyIsSeen) {
    mob.brain->SetApproachingCandidate(survivor.character);  // as the broadcast does
    mob.brain->Search(mobs);
    EXPECT_EQ(giveUps, 1) << "nothing seen";

    auto otherMob = Make(InGameCharacterRole::Mob, {0, 0, 4}, 180.0f);
    RunFrames(2);
    // The waits of 0.55 s have to outlast the search interval, while the 0.3 s in the test above
    // has to stay inside it.
    Wait(0.55f);
    // The candidate is still set, since the subscriber only counts, so this search gives it up a
    // second time.
    mob.brain->Search(mobs);
    EXPECT_EQ(mob.brain->VisibleTargets().size(), 1u);
    EXPECT_EQ(giveUps, 2) << "seen, but no enemy";
    EXPECT_TRUE(requests.empty());

    // The other mob stays in view, so only the missing candidate keeps the count at 2.
    mob.brain->SetApproachingCandidate(nullptr);
    Wait(0.55f);
    mob.brain->Search(mobs);
    EXPECT_EQ(giveUps, 2) << "nothing to give up";
}

}  // namespace
}  // namespace Orvik::Testing
