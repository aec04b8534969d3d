/*
 * Checks how long a character at zero HP lasts before the observer's timer leaves it Dead,
 * depending on its role and on the global game setting. Down makes such a character, Observe hands
 * it to the observer, and RunSeconds moves the frame clock to either side of the deadline. The
 * setting is in place before Observe, and the observer is ended before the engine beneath it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "src/battle/world/InGameDyingCharacterObserver.h"
#include "src/settings/GameSetting.h"
#include "tests/battle/situation/SituationFixture.h"

namespace Orvik::Testing {
namespace {

using Battle::CharacterStateType;
using Battle::InGameCharacterRole;

constexpr int kDyingObserverFramesPerSecond = 60;

// Dying timers on the frame clock, with survivors bleeding out in 2 s and mobs in 3 s.
class SituationDyingObserverTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        UseSetting(true);
    }
    void TearDown() override {
        observer.reset();
        GameSetting::SetInstance(nullptr);
        EngineFixture::TearDown();
    }
    // The two times stay at 2 and 3 seconds, and just the survivor flag varies. The instance is
    // global, so TearDown takes it out again for the tests that follow.
    static void UseSetting(bool survivorsCanDie) {
        GameSetting::SetInstance(GameSetting::FromJson(
            std::string(R"({"survivorDyingTimeInSeconds": 2, "mobDyingTimeInSeconds": 3, "enableSurvivorDeadState": )") +
                (survivorsCanDie ? "true" : "false") + "}",
            "GameSetting"));
    }
    Battle::CharacterBehaviour* Down(InGameCharacterRole role, const std::string& name = "Character") {
        auto* character = SituationCharacter(role, name);
        character->SetActualHp(0);
        return character;
    }
    // The cast drops a fraction of a frame and the extra frame steps past the boundary: 1.5
    // seconds run 91 frames.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * kDyingObserverFramesPerSecond) + 1); }
    static bool IsDead(const Battle::CharacterBehaviour* character) {
        return character->StateMachine()->CurrentStateType() == CharacterStateType::Dead;
    }

    // Built with the fixture, before SetUp installs a setting, so the times have to be looked up
    // later than construction. The optional lets a test or TearDown end the observer at a chosen
    // moment.
    std::optional<Battle::InGameDyingCharacterObserver> observer{std::in_place};
};

struct SituationDyingCase {
    const char* name;
    InGameCharacterRole role;
    bool survivorsCanDie;
    double diesAfter;  // 0: never
};

class SituationDyingRolesTest : public SituationDyingObserverTest,
                                public ::testing::WithParamInterface<SituationDyingCase> {};

TEST_P(SituationDyingRolesTest, TheRoleAndTheSettingGiveTheTimer) {
    const auto& c = GetParam();
    UseSetting(c.survivorsCanDie);
    auto* character = Down(c.role);
    observer->Observe(character);
    if (c.diesAfter == 0) {
        RunSeconds(10);
        EXPECT_FALSE(IsDead(character));
        return;
    }
    // For a 2-second timer this runs about 115 frames and the next step 13 more, so a death at
    // frame 120 falls between the two checks.
    RunSeconds(c.diesAfter - 0.1);
    EXPECT_FALSE(IsDead(character)) << "dead too early";
    RunSeconds(0.2);
    EXPECT_TRUE(IsDead(character));
}

// The flag decides between 2 seconds and never for survivors. Mobs and immortal killers share the
// 3 seconds, and the last two roles get no timer even at zero HP.
INSTANTIATE_TEST_SUITE_P(Roles, SituationDyingRolesTest,
                         ::testing::Values(SituationDyingCase{"SurvivorWhoCanDie", InGameCharacterRole::Survivor, true, 2},
                                           SituationDyingCase{"SurvivorWhoCannot", InGameCharacterRole::Survivor, false, 0},
                                           SituationDyingCase{"Mob", InGameCharacterRole::Mob, true, 3},
                                           SituationDyingCase{"ImmortalKiller", InGameCharacterRole::ImmortalKiller, true, 3},
                                           SituationDyingCase{"Killer", InGameCharacterRole::Killer, true, 0},
                                           SituationDyingCase{"MimicSurvivor", InGameCharacterRole::MimicSurvivor, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SituationDyingObserverTest, ACharacterAboveZeroGetsNoTimer) {
    auto* mob = SituationCharacter(InGameCharacterRole::Mob);
    mob->SetActualHp(1);
    observer->Observe(mob);
    RunSeconds(5);
    EXPECT_FALSE(IsDead(mob));
}

TEST_F(SituationDyingObserverTest, ObservingAgainStopsTheOldTimer) {
    auto* survivor = Down(InGameCharacterRole::Survivor);
    observer->Observe(survivor);
    RunSeconds(1.5);
    // Revived: the old timer goes with the HP rise.
    survivor->SetActualHp(30);
    observer->Observe(survivor);
    // 1.5 + 1 seconds pass the first timer's 2-second deadline, so a timer left running would kill
    // the revived character here.
    RunSeconds(1);
    EXPECT_FALSE(IsDead(survivor)) << "the old timer ran on";
    // Down again: a fresh timer of the full time.
    survivor->SetActualHp(0);
    observer->Observe(survivor);
    RunSeconds(1.5);
    EXPECT_FALSE(IsDead(survivor));
    // Observed again while still down: the timer starts over.
    observer->Observe(survivor);
    // After this, three seconds have passed since the second fall but just 1.5 since the last
    // Observe; 0.6 more carries the restarted timer past 2.
    RunSeconds(1.5);
    EXPECT_FALSE(IsDead(survivor));
    RunSeconds(0.6);
    EXPECT_TRUE(IsDead(survivor));
}

TEST_F(SituationDyingObserverTest, DisposeStopsEveryTimer) {
    auto* survivor = Down(InGameCharacterRole::Survivor, "Survivor");
    auto* mob = Down(InGameCharacterRole::Mob, "Mob");
    observer->Observe(survivor);
    observer->Observe(mob);
    observer->Dispose();
    RunSeconds(4);
    EXPECT_FALSE(IsDead(survivor));
    EXPECT_FALSE(IsDead(mob));
}

TEST_F(SituationDyingObserverTest, ADestroyedCharactersTimerEndsWithoutTouchingIt) {
    auto* gone = Down(InGameCharacterRole::Mob, "Gone");
    auto* stays = Down(InGameCharacterRole::Mob, "Stays");
    observer->Observe(gone);
    observer->Observe(stays);
    // The pointer is not used after this. The other mob's death shows that the destroyed one did
    // not hold up the remaining timer.
    Platform::Core::Object::Destroy(gone->gameObject());
    RunSeconds(4);
    EXPECT_TRUE(IsDead(stays));
    // The observer forgets the gone one safely, and outlives nothing it holds.
    observer.reset();
    RunFrames(1);
}

TEST_F(SituationDyingObserverTest, ARoleOutsideTheEnumerationIsRefused) {
    auto* character = Down(InGameCharacterRole::Mob);
    // At zero HP the role must be matched to a time, and a value without a match throws instead of
    // passing for a role that has no timer, as Killer does.
    character->CharacterRole = static_cast<InGameCharacterRole>(42);
    EXPECT_THROW(observer->Observe(character), std::out_of_range);
}

}  // namespace
}  // namespace Orvik::Testing
