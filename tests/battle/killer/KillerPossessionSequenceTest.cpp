/*
 * Follows the possession from the catch through the chain to the dissolved killer, and the release
 * that brings the killer back. The body runs one such sequence at a time: a new possession or a
 * release ends the one before, and so do a cancelled token and the destruction of the body. The
 * tests start a sequence, run frames up to a chosen phase and then look at the action log, the
 * effects in the scene and the dissolve on the killer's material. An ended possession keeps its
 * dissolve, while an ended release switches it off.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/async/CancellationToken.h"
#include "tests/battle/killer/KillerBodyFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterBodyMaterialDissolve;
using Platform::Async::CancellationTokenSource;

// One killer serves a whole test, so a test that loops over cases has to clear its action log and
// put its material back itself.
class KillerPossessionSequenceTest : public KillerBodyFixture {
protected:
    void SetUp() override {
        KillerBodyFixture::SetUp();
        killer = MakeKiller({0, 1, 0});
    }

    // Runs frames and keeps the dissolve the killer's material held after each.
    void RunRecording(int frames) {
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            dissolves.push_back(killer.material->Dissolve());
        }
    }
    // Searches the whole log, since an action that was played may have others after it and would
    // then be missed by a look at the last entry.
    bool HasAction(const std::string& id) const {
        for (const auto& a : *killer.actions)
            if (a == id) return true;
        return false;
    }

    KillerFlyer killer;
    std::vector<CharacterBodyMaterialDissolve> dissolves;
};

TEST_F(KillerPossessionSequenceTest, CatchThenChainDissolvesTheKillerIntoTheMobsLocator) {
    auto* target = MakeTarget({6, 1, 0}, true);
    // The locator's centre lies one above the target's position, here (6, 2, 0). Aiming at the
    // body itself would miss it by a full unit.
    const Vector3 center = target->transform()->position() + Vector3(0, 1, 0);
    auto task = killer.body->PlayPossessionAnimation(*target, {});

    // No frame has run yet: the catch action and its effect begin within the call itself.
    EXPECT_EQ(killer.actions->back(), "Catch");
    auto* caught = CatchEffect();
    ASSERT_NE(caught, nullptr);
    EXPECT_EQ(caught->transform()->parent(), nullptr) << "effects are free in the scene";
    EXPECT_TRUE(Vector3::Distance(caught->transform()->position(), center) < 1e-4f);
    EXPECT_EQ(caught->transform()->localScale(), Vector3(2, 2, 2)) << "the locator's scale";
    EXPECT_TRUE(killer.body->IsPossessionAnimationRunning());

    // Stops two frames short of half a second, so that rounding cannot carry the run into the
    // chain. The wait of up to ten frames below then covers the change of phase.
    RunRecording(KillerFrames(0.5f) - 2);
    EXPECT_EQ(BulletEffect(), nullptr) << "no chain during the catch wait";
    EXPECT_FALSE(killer.material->Dissolve().Enabled());

    ASSERT_TRUE(RunUntil([] { return BulletEffect() != nullptr; }, 10));
    EXPECT_EQ(killer.actions->back(), "Possession");
    auto* bullet = BulletEffect();
    EXPECT_TRUE(Vector3::Distance(bullet->transform()->position(), killer.body->transform()->position()) < 1e-4f);
    auto* chain = bullet->GetComponentInChildren<Battle::ChainParticle>(true);
    ASSERT_NE(chain, nullptr);
    ASSERT_TRUE(chain->Target().has_value());
    EXPECT_TRUE(Vector3::Distance(*chain->Target(), center) < 1e-4f);

    // Drops the records of the catch, during which the dissolve was off, so that the list holds
    // the chain phase.
    dissolves.clear();
    while (!task.IsCompleted() && dissolves.size() < 200) RunRecording(1);
    ASSERT_TRUE(task.IsCompleted());
    // More than ten records make sure that the growth below is seen over many frames and not as
    // one jump.
    ASSERT_GT(dissolves.size(), 10u);
    // Starts below every threshold, so the first enabled record passes.
    float last = -1;
    for (const auto& d : dissolves) {
        // Records with the dissolve off say nothing about its growth. That it was on in the end is
        // checked after the loop.
        if (!d.Enabled()) continue;
        EXPECT_GE(d.DissolveThreshold(), last) << "the threshold only grows";
        last = d.DissolveThreshold();
        EXPECT_EQ(d.InhaleType(), Battle::CharacterBodyMaterialInhaleKeywords::_INHALE_NONE);
        EXPECT_TRUE(Vector3::Distance(d.DissolveInhaleToPosition(), center) < 1e-4f);
        EXPECT_FALSE(d.Directional());
    }
    EXPECT_TRUE(killer.material->Dissolve().Enabled()) << "the killer stays dissolved until released";
    EXPECT_FLOAT_EQ(killer.material->Dissolve().DissolveThreshold(), 1.0f);
    EXPECT_FALSE(killer.body->IsPossessionAnimationRunning());

    // One more frame lets the removal of the effects take hold before they are looked for.
    RunFrames(1);
    EXPECT_EQ(CatchEffect(), nullptr);
    EXPECT_EQ(BulletEffect(), nullptr) << "the chain ends with its phase";
}

TEST_F(KillerPossessionSequenceTest, AMobWithoutALocatorIsAimedAtByItsBodyAsItMoves) {
    // This mob has no locator, so the effects fall back to the position of its body and to a scale
    // of one.
    auto* target = MakeTarget({6, 1, 0}, false);
    auto task = killer.body->PlayPossessionAnimation(*target, {});
    auto* caught = CatchEffect();
    ASSERT_NE(caught, nullptr);
    EXPECT_TRUE(Vector3::Distance(caught->transform()->position(), target->transform()->position()) < 1e-4f);
    EXPECT_EQ(caught->transform()->localScale(), Vector3::one());

    // The chain begins about half a second after the catch, so 0.6 seconds is enough to see it
    // start.
    ASSERT_TRUE(RunUntil([] { return BulletEffect() != nullptr; }, KillerFrames(0.6f)));
    auto* chain = BulletEffect()->GetComponentInChildren<Battle::ChainParticle>(true);
    ASSERT_TRUE(chain && chain->Target().has_value());
    EXPECT_TRUE(Vector3::Distance(*chain->Target(), target->transform()->position()) < 1e-4f);

    // Moved while the chain is running. If the aim had been read once at the start, the inhale
    // would still point to (6, 1, 0).
    target->transform()->SetPosition({6, 1, 4});
    RunFrames(3);
    EXPECT_TRUE(Vector3::Distance(killer.material->Dissolve().DissolveInhaleToPosition(), {6, 1, 4}) < 1e-4f)
        << "the inhale follows the mob";
    Await(std::move(task));
}

TEST_F(KillerPossessionSequenceTest, CancellingEndsQuietlyAndTakesTheEffectsAlong) {
    struct Case {
        const char* name;
        float cancelAfter;
        bool chainStarted;
    };
    // The chain begins after about half a second, so 0.25 falls into the catch wait and 1.0 into
    // the chain, where the threshold is still between 0 and 1.
    const Case cases[] = {{"during the catch wait", 0.25f, false}, {"during the chain", 1.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* target = MakeTarget({6, 1, 0}, true);
        killer.actions->clear();
        CancellationTokenSource source;
        auto task = killer.body->PlayPossessionAnimation(*target, source.Token());
        RunFrames(KillerFrames(c.cancelAfter));
        // Taken before the cancel. The comparison below then shows that cancelling neither
        // finishes the dissolve nor undoes it.
        const auto before = killer.material->Dissolve();
        source.Cancel();
        RunFrames(1);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.Exception(), nullptr) << "a cancelled possession is no failure";
        // The task has ended by now, and the effects get a further frame to leave the scene.
        RunFrames(1);
        EXPECT_EQ(CatchEffect(), nullptr) << "the catch effect goes on every path";
        EXPECT_EQ(BulletEffect(), nullptr);
        EXPECT_EQ(HasAction("Possession"), c.chainStarted);
        EXPECT_EQ(killer.material->Dissolve(), before) << "the dissolve stays where it was";
        EXPECT_EQ(killer.material->Dissolve().Enabled(), c.chainStarted);
        if (c.chainStarted) {
            EXPECT_GT(before.DissolveThreshold(), 0.0f);
            EXPECT_LT(before.DissolveThreshold(), 1.0f);
        }
        EXPECT_FALSE(killer.body->IsPossessionAnimationRunning());
        // A cancelled chain leaves the dissolve on, and the killer is shared by the cases. Without
        // this reset, a case that expects the dissolve to be off would fail when run after the
        // chain case.
        killer.material->SetDissolve(false, 0, Battle::CharacterBodyMaterialInhaleKeywords::_INHALE_NONE, {}, false, {}, {});
    }
}

TEST_F(KillerPossessionSequenceTest, AReleaseDuringTheCatchCancelsItAndPlaysFromFullyDissolved) {
    auto* target = MakeTarget({6, 1, 0}, true);
    auto possession = killer.body->PlayPossessionAnimation(*target, {});
    RunFrames(10);
    // Set after the possession has begun, because starting that sequence would have stopped the
    // body too. A speed other than zero gives the next check something to prove.
    killer.body->Velocity = {5, 0, 0};
    auto release = killer.body->ResetPossessionAnimation({});
    EXPECT_EQ(killer.body->Velocity, Vector3::zero()) << "starting a sequence stops the body";
    // These values hold before another frame has run. The catch had not dissolved anything yet, so
    // the release itself puts the killer at a threshold of 1 and counts down from there.
    EXPECT_TRUE(killer.material->Dissolve().Enabled());
    EXPECT_FLOAT_EQ(killer.material->Dissolve().DissolveThreshold(), 1.0f);
    EXPECT_FLOAT_EQ(killer.material->Transparency(), 1.0f);
    EXPECT_FLOAT_EQ(killer.material->Emission(), 0.0f);
    EXPECT_TRUE(killer.body->IsResetPossessionAnimationRunning());
    EXPECT_FALSE(killer.body->IsPossessionAnimationRunning());

    // Lies above the highest threshold of 1, so the first record passes.
    float last = 2;
    // The record list doubles as the frame limit, as each pass adds one entry. That also makes the
    // last entry valid to read right after the frame.
    while (!release.IsCompleted() && dissolves.size() < 100) {
        RunRecording(1);
        EXPECT_EQ(BulletEffect(), nullptr) << "the cancelled possession never chains";
        const auto& d = dissolves.back();
        if (!d.Enabled()) continue;
        EXPECT_LE(d.DissolveThreshold(), last) << "the killer reappears";
        last = d.DissolveThreshold();
    }
    ASSERT_TRUE(release.IsCompleted());
    EXPECT_TRUE(possession.IsCompleted());
    EXPECT_EQ(possession.Exception(), nullptr);
    EXPECT_FALSE(HasAction("Possession"));
    EXPECT_EQ(CatchEffect(), nullptr);
    // Compared with a default value as a whole, so the threshold, position and direction must be
    // back as well as the switch.
    EXPECT_EQ(killer.material->Dissolve(), CharacterBodyMaterialDissolve()) << "switched off at the end";
    EXPECT_FALSE(killer.body->IsResetPossessionAnimationRunning());
}

TEST_F(KillerPossessionSequenceTest, ACancelledReleaseStillSwitchesTheDissolveOff) {
    CancellationTokenSource source;
    auto release = killer.body->ResetPossessionAnimation(source.Token());
    // A quarter of a second is still inside the release. The check that follows makes sure that
    // the cancel meets a dissolve that is on.
    RunFrames(KillerFrames(0.25f));
    ASSERT_TRUE(killer.material->Dissolve().Enabled());
    source.Cancel();
    // No frame runs between the cancel and this check, so the release completes and cleans up
    // within the call to Cancel.
    ASSERT_TRUE(release.IsCompleted());
    EXPECT_EQ(release.Exception(), nullptr);
    EXPECT_EQ(killer.material->Dissolve(), CharacterBodyMaterialDissolve());
}

TEST_F(KillerPossessionSequenceTest, ANewPossessionReplacesTheRunningOne) {
    auto* first = MakeTarget({6, 1, 0}, true);
    // The two mobs stand 12 apart on opposite sides, so a catch effect left over from the first
    // would fail the position check clearly.
    auto* second = MakeTarget({-6, 1, 0}, true);
    auto one = killer.body->PlayPossessionAnimation(*first, {});
    RunFrames(5);
    auto two = killer.body->PlayPossessionAnimation(*second, {});
    RunFrames(1);
    EXPECT_TRUE(one.IsCompleted()) << "at most one sequence runs";
    auto* caught = CatchEffect();
    ASSERT_NE(caught, nullptr) << "the second catch effect";
    EXPECT_TRUE(Vector3::Distance(caught->transform()->position(), second->transform()->position() + Vector3(0, 1, 0)) < 1e-4f);
    Await(std::move(two));
    EXPECT_TRUE(killer.body->IsPossessionAnimationRunning() == false);
}

TEST_F(KillerPossessionSequenceTest, DestroyingTheBodyCancelsTheRunningSequence) {
    auto* target = MakeTarget({6, 1, 0}, true);
    auto task = killer.body->PlayPossessionAnimation(*target, {});
    ASSERT_TRUE(RunUntil([] { return BulletEffect() != nullptr; }, KillerFrames(0.6f)));
    // The body is gone after this, so what follows looks at the task and at the effects in the
    // scene and no longer at the killer.
    Platform::Core::Object::Destroy(killer.object);
    RunFrames(2);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Exception(), nullptr);
    EXPECT_EQ(CatchEffect(), nullptr);
    EXPECT_EQ(BulletEffect(), nullptr);
}

TEST_F(KillerPossessionSequenceTest, ALocatorGivenDirectlyIsAimedAtAndNoneAimsAtTheKiller) {
    auto* target = MakeTarget({6, 1, 0}, true);
    // Uses the form that takes a locator in place of a mob, and expects the same aim, one above
    // the mob's position.
    auto task = killer.body->PlayPossessionAnimation(target->VfxLocator(), {});
    ASSERT_NE(CatchEffect(), nullptr);
    EXPECT_TRUE(Vector3::Distance(CatchEffect()->transform()->position(), target->transform()->position() + Vector3(0, 1, 0)) < 1e-4f);
    Await(std::move(task));

    // The cast gives the null pointer its type and so selects the form that takes a locator. With
    // nothing to aim at, the chain's target is the killer's own position.
    auto alone = killer.body->PlayPossessionAnimation(static_cast<Battle::VisualEffectLocator*>(nullptr), {});
    ASSERT_TRUE(RunUntil([] { return BulletEffect() != nullptr; }, KillerFrames(0.6f)));
    auto* chain = BulletEffect()->GetComponentInChildren<Battle::ChainParticle>(true);
    EXPECT_TRUE(Vector3::Distance(*chain->Target(), killer.body->transform()->position()) < 1e-4f);
    Await(std::move(alone));
}

}  // namespace
}  // namespace Orvik::Testing
