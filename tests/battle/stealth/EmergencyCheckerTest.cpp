/*
 * Checks the rescue of a stuck character: a request adds a checker component that pushes the
 * character about and ends in a verdict, Cancel once it got more than 2 units across,
 * NeedEmergency otherwise. The tests cage the character, leave it free or let it fall, then step
 * frames and compare the verdicts they collected. The input view is hidden while a check runs and
 * shown again at its end. A finished checker stays on the character until ResultEmergency answers
 * it or a new request replaces it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/reactive/Disposables.h"
#include "src/battle/character/EmergencyCheckResult.h"
#include "src/battle/character/EmergencyChecker.h"
#include "src/battle/hud/input/InGameInputView.h"
#include "tests/battle/body/BodyTestStage.h"

namespace {

using namespace Orvik::Testing;
using Orvik::Battle::EmergencyChecker;
using Orvik::Battle::EmergencyCheckResult;

// The local player's survivor on a Bullet stage, standing still until a check pushes it, with the
// input view the check hides.
class EmergencyCheckerTest : public BodyStageFixture {
protected:
    void SetUp() override {
        BodyStageFixture::SetUp();
        view = GameObject::Create("InputView")->AddComponent<Orvik::Battle::InGameInputView>();
        // Shown first, so that a hidden view later on can only come from a check.
        view->Show();  // as the battle presenter does at the start
    }
    void TearDown() override {
        // The subscriptions are let go before the base fixture's own teardown, while the
        // characters they listen to are still there.
        subscriptions.clear();
        BodyStageFixture::TearDown();
    }

    BodyTestCharacter Player(const Vector3& position) {
        auto c = MakeSurvivor(position);
        c.driver->moving = false;
        c.character->SetControlEnabled(true);
        return c;
    }

    // Walls `thickness` thick round `centre`, their inner faces 1.2 from it, `height` tall from `bottom`.
    static void EmergencyCage(const Vector3& centre, float bottom = 0.0f, float height = 10.0f, float thickness = 0.4f) {
        float y = bottom + height / 2;
        // Half the thickness is added so that the inner face, not the middle of the wall, lies at
        // 1.2: walls 0.4 thick have their middle at 1.4.
        float off = 1.2f + thickness / 2;
        // Long enough to close the corners: walls 0.4 thick are 3.2 long and reach 1.6 each way,
        // as far as the outer faces of their neighbours.
        float span = 2.4f + 2 * thickness;
        BodyStageBox("CageN", {centre.x, y, centre.z + off}, {span, height, thickness});
        BodyStageBox("CageS", {centre.x, y, centre.z - off}, {span, height, thickness});
        BodyStageBox("CageE", {centre.x + off, y, centre.z}, {thickness, height, span});
        BodyStageBox("CageW", {centre.x - off, y, centre.z}, {thickness, height, span});
    }

    std::shared_ptr<std::vector<EmergencyCheckResult>> Verdicts(const BodyTestCharacter& c) {
        // The callback holds its own share of the list, so the list lives as long as the
        // subscription does. Verdicts told before this call are not seen, so call it ahead of the
        // request.
        auto seen = std::make_shared<std::vector<EmergencyCheckResult>>();
        subscriptions.push_back(
            c.character->OnRequestEmergency().Subscribe([seen](EmergencyCheckResult r) { seen->push_back(r); }));
        return seen;
    }

    // Leaves out checkers already asked to be destroyed, which can still be listed until their
    // removal is carried out, so the count drops as soon as an answer arrives, without another
    // frame.
    static std::size_t Checkers(const BodyTestCharacter& c) {
        auto all = c.object->GetComponents<EmergencyChecker>();
        return static_cast<std::size_t>(
            std::count_if(all.begin(), all.end(), [](auto* checker) { return !checker->IsDestroyRequested(); }));
    }

    static float Across(const Vector3& a, const Vector3& b) { return Horizontal(a - b); }

    Orvik::Battle::InGameInputView* view = nullptr;
    std::vector<Platform::Reactive::DisposablePtr> subscriptions;
};

TEST_F(EmergencyCheckerTest, AStuckCharacterIsPushedRoundEightDirectionsThenNeedsTheWarp) {
    const Vector3 start{0, 0.1f, 0};
    EmergencyCage(start);
    auto c = Player(start);
    RunFrames(10);
    auto verdicts = Verdicts(c);
    Vector3 first = c.object->transform()->position();
    c.character->RequestEmergency();
    EXPECT_FALSE(view->Visible()) << "the player cannot steer during the check";

    float minX = first.x, maxX = first.x, minZ = first.z, maxZ = first.z;
    int frames = 0;
    // The limit of 1200 frames lies above the longest time accepted below, 978, so a check that
    // never ends fails instead of hanging.
    while (verdicts->empty() && frames < 1200) {
        RunFrames(1);
        ++frames;
        Vector3 p = c.object->transform()->position();
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
        EXPECT_LE(Across(p, first), 2.0f);
    }
    EXPECT_EQ(*verdicts, (std::vector<EmergencyCheckResult>{EmergencyCheckResult::NeedEmergency}));
    // Eight directions of just over 2 s each at 60 frames a second, and the frame that tells.
    EXPECT_GE(frames, 8 * 120);
    EXPECT_LE(frames, 8 * 122 + 2);
    for (float reach : {maxX - first.x, first.x - minX, maxZ - first.z, first.z - minZ})
        EXPECT_GT(reach, 0.3f) << "pushed against every wall";
    EXPECT_TRUE(view->Visible());

    RunFrames(200);
    EXPECT_EQ(verdicts->size(), 1u) << "told once";
    EXPECT_EQ(Checkers(c), 1u) << "kept until the host answers";
    c.character->ResultEmergency(true, 120, {50, 0.1f, 50});
    EXPECT_EQ(Checkers(c), 0u);
    // Height is left out of the distance, so the 0 here matches a warp to 0.1.
    EXPECT_NEAR(Across(c.object->transform()->position(), {50, 0, 50}), 0.0f, 1e-4f);
}

TEST_F(EmergencyCheckerTest, OnlyMovingAcrossCancelsTheCheck) {
    struct Case {
        const char* what;
        bool caged;
        float lift;  // moved straight up once the check has started
        bool cancels;
    };
    const Case cases[] = {
        {"free to walk", false, 0.0f, true},
        {"caged", true, 0.0f, false},
        {"caged and lifted 3 up", true, 3.0f, false},
    };
    for (int i = 0; i < 3; ++i) {
        const Case& k = cases[i];
        // The cases start at x -60, -30 and 0, so the cage of one does not get in the way of the
        // next.
        Vector3 start{-60.0f + 30.0f * static_cast<float>(i), 0.1f, 0};
        if (k.caged) EmergencyCage(start);
        // A ledge for the lifted character: its middle at 2.5 and half its height of 1 put its top
        // at 3, and at 1.6 across it fits between walls 2.4 apart.
        if (k.lift > 0.0f) BodyStageBox("Lift", {start.x, k.lift - 0.5f, start.z}, {1.6f, 1.0f, 1.6f});
        auto c = Player(start);
        RunFrames(10);
        auto verdicts = Verdicts(c);
        Vector3 first = c.object->transform()->position();
        c.character->RequestEmergency();
        // 3 up is more than the 2 that cancel across, so a check that counted height would cancel
        // here.
        if (k.lift > 0.0f) c.character->Teleport(first + Vector3(0, k.lift, 0));
        if (!k.cancels) {
            // 3 s cover the first direction and part of the second, far short of the full round,
            // so neither verdict is due yet.
            RunFrames(180);
            EXPECT_TRUE(verdicts->empty()) << k.what;
            continue;
        }
        // Told on the frame after the one that took it past 2 across, and pushed no further.
        ASSERT_TRUE(RunUntil([&] { return Across(c.object->transform()->position(), first) > 2.0f; }, 120)) << k.what;
        EXPECT_TRUE(verdicts->empty());
        Vector3 past = c.object->transform()->position();
        RunFrames(1);
        EXPECT_EQ(*verdicts, (std::vector<EmergencyCheckResult>{EmergencyCheckResult::Cancel})) << k.what;
        EXPECT_EQ(c.object->transform()->position(), past);
        EXPECT_TRUE(view->Visible());
    }
}

TEST_F(EmergencyCheckerTest, ACallAfterACancelledOneHoldsThePlayerForThePenaltyTime) {
    auto c = Player({0, 0.1f, 0});
    RunFrames(10);
    // Set before the request, because it changes how the check runs: with 0 here a free character
    // walks off and cancels within 2 s.
    c.character->ForbiddenRequestEmergencySec = 10;  // the host's answer to a cancelled check
    auto verdicts = Verdicts(c);
    Vector3 first = c.object->transform()->position();
    c.character->RequestEmergency();
    // The verdict has to fall between frame 1790 and frame 1810, so the hold lasts 30 s, give or
    // take a sixth of a second.
    RunFrames(30 * 60 - 10);
    EXPECT_TRUE(verdicts->empty()) << "free to walk, yet not cancelled";
    EXPECT_LT(Across(c.object->transform()->position(), first), 0.1f) << "held where it stood";
    RunFrames(20);
    EXPECT_EQ(*verdicts, (std::vector<EmergencyCheckResult>{EmergencyCheckResult::NeedEmergency}));
}

TEST_F(EmergencyCheckerTest, AFastFallDecidesOnTheNextFrame) {
    for (int i = 0; i < 2; ++i) {
        bool continuous = i == 1;
        // A shaft with no floor, away from the stage.
        Vector3 start{150.0f + 30.0f * static_cast<float>(i), 50.0f, 0};
        // The walls run from y -2000 to 100, so the fall from 50 stays enclosed and cannot drift 2
        // across and cancel. Their outer faces lie 11.2 from the centre, so the two shafts, 30
        // apart, do not touch.
        EmergencyCage(start, -2000.0f, 2100.0f, 10.0f);
        auto c = Player(start);
        RunFrames(1);
        c.character->ForbiddenRequestEmergencySec = continuous ? 10 : 0;
        auto verdicts = Verdicts(c);
        c.character->RequestEmergency();
        ASSERT_TRUE(RunUntil([&] { return c.body->Velocity.y < -100.0f; }, 300)) << continuous;
        EXPECT_TRUE(verdicts->empty());
        // Kept for an exact comparison: the frame that decides must leave the speed as it is.
        float fall = c.body->Velocity.y;
        RunFrames(1);
        EXPECT_TRUE(verdicts->empty()) << "decided, told on the next frame";
        EXPECT_EQ(c.body->Velocity.y, fall) << "no further push";
        RunFrames(1);
        EXPECT_EQ(*verdicts, (std::vector<EmergencyCheckResult>{EmergencyCheckResult::NeedEmergency})) << continuous;
    }
}

TEST_F(EmergencyCheckerTest, OneCheckAtATime) {
    auto c = Player({0, 0.1f, 0});
    auto remote = MakeSurvivor({10, 0.1f, 0});
    RunFrames(10);
    auto verdicts = Verdicts(c);
    remote.character->RequestEmergency();
    EXPECT_EQ(Checkers(remote), 0u) << "only where the player drives it";

    c.character->RequestEmergency();
    c.character->RequestEmergency();
    EXPECT_EQ(Checkers(c), 1u) << "a request while one checks does nothing";
    ASSERT_TRUE(RunUntil([&] { return !verdicts->empty(); }, 120));
    RunFrames(5);
    EXPECT_EQ(*verdicts, (std::vector<EmergencyCheckResult>{EmergencyCheckResult::Cancel}));

    // No answer came yet: a new request replaces the finished check.
    c.character->RequestEmergency();
    RunFrames(1);
    EXPECT_EQ(Checkers(c), 1u);
    EXPECT_FALSE(view->Visible()) << "the new check runs";

    // The answer to the first verdict ends the running check and gives the controls back.
    c.character->ResultEmergency(false, 10, {});
    RunFrames(1);
    EXPECT_EQ(Checkers(c), 0u);
    EXPECT_TRUE(view->Visible());
    // A free character's check cancels within 120 frames, as the first one did, so a checker still
    // at work would have added a second verdict by now.
    RunFrames(120);
    EXPECT_EQ(verdicts->size(), 1u);
}

}  // namespace
