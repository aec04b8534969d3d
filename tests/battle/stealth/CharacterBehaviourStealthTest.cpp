/*
 * Checks when a character counts as hidden, what its stealth area event reports and how long a
 * reveal runs. Each test makes survivors through the shared fixture, calls them directly and reads
 * the result back, so no area object takes part. The timing test counts frames, 60 to a second.
 */
#include <gtest/gtest.h>

#include "src/battle/character/CharacterBehaviourStealth.h"
#include "src/battle/character/CharacterMovement.h"
#include "tests/battle/character/CharacterBehaviourFixture.h"

namespace {

using namespace Orvik::Testing;
using Orvik::Battle::CharacterMovement;

class CharacterBehaviourStealthTest : public CharacterBehaviourFixture {};

TEST_F(CharacterBehaviourStealthTest, OnlyASneakingCharacterInAnAreaWithoutTheTreasureIsHidden) {
    struct Case {
        const char* what;
        bool inArea;
        CharacterMovement movement;
        bool treasure;
        bool revealed;
        bool stealth;
    };
    // The first row is the one hidden case; each other row changes a single condition of it, so a
    // failure points at one rule.
    const Case cases[] = {
        {"sneaking in an area", true, CharacterMovement::Sneak, false, false, true},
        {"carrying the treasure", true, CharacterMovement::Sneak, true, false, false},
        {"walking", true, CharacterMovement::Walk, false, false, false},
        {"running", true, CharacterMovement::Run, false, false, false},
        {"outside an area", false, CharacterMovement::Sneak, false, false, false},
        {"revealed", true, CharacterMovement::Sneak, false, true, false},
    };
    RunFrames(1);
    for (const Case& k : cases) {
        auto* survivor = Make(InGameCharacterRole::Survivor);
        if (k.inArea) survivor->EnterStealthArea();
        survivor->SetMovement(k.movement);
        survivor->SetTreasure(k.treasure);
        if (k.revealed) survivor->RevealStealth();
        EXPECT_EQ(survivor->IsStealth(), k.stealth) << k.what;
        EXPECT_EQ(survivor->StealthText(), k.stealth ? "IsStealth: True" : "IsStealth: False") << k.what;
    }
}

TEST_F(CharacterBehaviourStealthTest, AnAreaTellsOnlyItsLaterEntriesAndExits) {
    auto* survivor = Make(InGameCharacterRole::Survivor);
    auto changes = Record(survivor->OnChangedInStealthArea());
    EXPECT_TRUE(changes->empty()) << "an event, not a value";
    survivor->EnterStealthArea();
    survivor->EnterStealthArea();
    survivor->ExitStealthArea();
    // The second entry is told again although the character was already inside, so a listener must
    // cope with a repeated true.
    EXPECT_EQ(*changes, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(survivor->IsInStealthArea());
}

TEST_F(CharacterBehaviourStealthTest, EachRevealReplacesTheRunningOneEvenWhenShorter) {
    RunFrames(60);
    auto* survivor = Make(InGameCharacterRole::Survivor);
    EXPECT_FALSE(survivor->IsRevealed()) << "a reveal never started";
    auto detected = Record(survivor->OnSilhouetteDetected());

    survivor->DetectedBySensing(10.0f);
    EXPECT_EQ(*detected, (std::vector<float>{10.0f}));
    RunFrames(120);
    EXPECT_TRUE(survivor->IsRevealed());
    survivor->RevealStealth();  // 2 s into the 10 s reveal: 3 s from now
    // 175 frames are about 2.9 s, just inside the new 3 s; the 10 that follow bring it to about
    // 3.1 s, just past it.
    RunFrames(175);
    EXPECT_TRUE(survivor->IsRevealed());
    RunFrames(10);
    EXPECT_FALSE(survivor->IsRevealed()) << "cut short to 3 s, not 8 s left";

    survivor->RevealStealth();
    RunFrames(60);
    survivor->DetectedBySensing(10.0f);
    // These 5 s outlast the 2 s that were left of the short reveal, so only the 10 s one can still
    // be running.
    RunFrames(300);
    EXPECT_TRUE(survivor->IsRevealed()) << "a longer one replaces it as well";
}

}  // namespace
