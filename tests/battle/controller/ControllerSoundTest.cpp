/*
 * Checks what the local player hears and when the killer's cooldowns run: volume categories by
 * role, the voice on being found, and the battle music with its tension. MakeLocal hands a
 * character to its controller, and the tests then place others around it by distance. Some tests
 * call UpdateBgm themselves to count single updates, while others use Wait and let the stage's
 * time drive the controller. The music player keeps its state between updates, so a test sets a
 * known or deliberately different state before the update it checks.
 */
#include <gtest/gtest.h>

#include <string>

#include "src/battle/body/KillerCharacterBody.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "tests/battle/controller/ControllerStage.h"

namespace Orvik::Testing {
namespace {

using Sound::InGameBGMPlayer;

class ControllerSoundTest : public ControllerStageFixture {
protected:
    // at throws for a category that is not in the map, so a misspelt name fails the test instead
    // of reading as volume 0.
    float Category(const std::string& name) const { return soundRoot->categoryVolumeMap->at(name); }

    // The battle's killer with a killer body, which holds the sensing and copy cooldowns.
    Battle::KillerCharacterBody* MakeKillerBody() {
        // The body sits below the killer and stays inactive here; a test sets its cooldown lengths
        // through the returned pointer. Registering the killer is what lets environment->Killer()
        // find it.
        auto* go = GameObject::Create("KillerWithBody");
        go->transform()->SetPosition({30, 0, 30});
        auto* killer = go->AddComponent<CharacterBehaviour>();
        killer->CharacterRole = InGameCharacterRole::Killer;
        auto* bodyObject = GameObject::Create("KillerBody", go->transform());
        bodyObject->SetActive(false);
        auto* body = bodyObject->AddComponent<Battle::KillerCharacterBody>();
        environment->Register(killer);
        return body;
    }
};

TEST_F(ControllerSoundTest, OnlySurvivorsHearWhatTheKillerMayNot) {
    struct Case {
        InGameCharacterRole role;
        float killerCantHear, survivorCantHear;
    };
    // A volume of 1 is heard and 0 is mute. The mimic looks like a survivor but hears as the
    // killer's side does.
    for (const Case& c : {Case{InGameCharacterRole::Survivor, 1, 0}, Case{InGameCharacterRole::Killer, 0, 1},
                          Case{InGameCharacterRole::Mob, 0, 1}, Case{InGameCharacterRole::MimicSurvivor, 0, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.role));
        auto self = MakeLocal(c.role, {0, 0, 0});
        EXPECT_EQ(Category("KillerCantHear"), c.killerCantHear);
        EXPECT_EQ(Category("SurvivorCantHear"), c.survivorCantHear);
        Platform::Core::Object::Destroy(self.object);
        // Gives the destroyed character a frame to go, so that the next role takes control without
        // the old one beside it.
        RunFrames(1);
    }
}

TEST_F(ControllerSoundTest, BeingFoundIsVoicedOnlyAfterTenSecondsUnfound) {
    auto self = MakeLocal(InGameCharacterRole::Survivor, {0, 0, 0});
    auto enemy = Make(InGameCharacterRole::Mob, {40, 0, 0});
    auto& controller = ControllerOf(self);
    Wait(10.5f);
    controller.FoundedEnemy(enemy.character);
    EXPECT_EQ(controller.FoundByEnemyVoiceCount(), 1);
    // Found every 5 seconds: never 10 seconds unfound.
    for (int i = 0; i < 6; ++i) {
        Wait(5.0f);
        controller.FoundedEnemy(enemy.character);
    }
    EXPECT_EQ(controller.FoundByEnemyVoiceCount(), 1);
    Wait(10.5f);
    controller.FoundedEnemy(enemy.character);
    EXPECT_EQ(controller.FoundByEnemyVoiceCount(), 2);
    // One find at the start, six in the loop and one at the end.
    EXPECT_EQ(controller.FoundedEnemyCount(), 8);
}

TEST_F(ControllerSoundTest, ConfirmedSensingAndAnEndedMimicStartTheKillersCooldowns) {
    auto* body = MakeKillerBody();
    // Different lengths tell the two timers apart: after 2.2 seconds the 2 second one is over and
    // the 3 second one is not; at 3.2 both are.
    body->sensingSkill.sensingCooldownTime = 2.0f;
    body->copyMimicInterval = 3.0f;
    // effect owns the template and the skill is given what effect.get() returns, so the variable
    // has to stay in scope while sensing can fire.
    auto effect = GameObject::CreateTemplate("SensingFire");
    body->sensingSkill.onFireVisualEffect = effect.get();
    auto self = MakeLocal(InGameCharacterRole::Killer, {0, 0, 0});

    self.character->InvokeSensing();
    self.character->InvokeReleaseMimic();
    EXPECT_FALSE(inputView->CanInvokeSensing());
    EXPECT_FALSE(inputView->CanInvokeCopyMimic());
    auto* killerTransform = environment->Killer()->transform();
    bool fired = false;
    // Compares the start of the name, so a copy that carries a suffix after the template's name is
    // found too.
    for (int i = 0; i < killerTransform->childCount(); ++i)
        fired = fired || killerTransform->GetChild(i)->gameObject()->name().starts_with("SensingFire");
    EXPECT_TRUE(fired) << "the effect shows on the battle's killer";

    Wait(2.2f);
    EXPECT_TRUE(inputView->CanInvokeSensing());
    EXPECT_FALSE(inputView->CanInvokeCopyMimic());
    Wait(1.0f);
    EXPECT_TRUE(inputView->CanInvokeCopyMimic());

    // Sensing is ready at this point, so if it is still ready after the call, no new cooldown was
    // started.
    self.character->EnableLocalControl(false);
    self.character->InvokeSensing();
    EXPECT_TRUE(inputView->CanInvokeSensing()) << "only the peer that drives the character";
}

// Music for the local survivor; its eye sees 20 far, so its danger radius at full health starts at 5.
class ControllerMusicTest : public ControllerStageFixture {
protected:
    BodyTestCharacter PossessedMob(const Vector3& position) {
        auto mob = Make(InGameCharacterRole::Mob, position);
        mob.character->SetPossessed(true);
        return mob;
    }
};

TEST_F(ControllerMusicTest, OnlyAPossessedMobOrAnOffensiveMimicEndangersASurvivor) {
    struct Case {
        const char* name;
        InGameCharacterRole role;
        bool possessed, offensive, chase;
    };
    const Case cases[] = {
        {"possessed mob", InGameCharacterRole::Mob, true, false, true},
        {"idle mob", InGameCharacterRole::Mob, false, false, false},
        {"offensive mimic", InGameCharacterRole::MimicSurvivor, false, true, true},
        {"hidden mimic", InGameCharacterRole::MimicSurvivor, false, false, false},
        {"killer", InGameCharacterRole::Killer, false, false, false},
    };
    auto self = MakeLocal(InGameCharacterRole::Survivor, {0, 0, 0});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // At 4 the character stands inside the starting radius of 5, so role and flags decide the
        // outcome, not distance.
        auto near = Make(c.role, {4, 0, 0});
        near.character->SetPossessed(c.possessed);
        near.character->IsOffensive = c.offensive;
        // Chase music is held for a while after danger, so without this the idle mob would inherit
        // the chase of the possessed one before it.
        music->PlayBattle();
        ControllerOf(self).UpdateBgm();
        EXPECT_EQ(MusicState(), c.chase ? InGameBGMPlayer::State::Chase : InGameBGMPlayer::State::Battle);
        Platform::Core::Object::Destroy(near.object);
        RunFrames(1);
    }
}

TEST_F(ControllerMusicTest, ThePossessedMobsDangerRadiusWidensAsHealthFalls) {
    auto self = MakeLocal(InGameCharacterRole::Survivor, {0, 0, 0});
    PossessedMob({10, 0, 0});
    struct Case {
        std::int32_t hp;
        bool chase;
    };
    // The mob stays at 10 throughout. Full health gives a radius of 5, which misses it; at 50
    // points the radius has grown far enough to reach it.
    for (const Case& c : {Case{100, false}, Case{50, true}, Case{1, true}}) {
        SCOPED_TRACE(c.hp);
        self.character->SetActualHp(c.hp);
        music->PlayBattle();
        ControllerOf(self).UpdateBgm();
        EXPECT_EQ(MusicState(), c.chase ? InGameBGMPlayer::State::Chase : InGameBGMPlayer::State::Battle);
    }
}

TEST_F(ControllerMusicTest, ChaseRangeRisesWhileInDangerToItsCapAndFallsBackAfter) {
    auto self = MakeLocal(InGameCharacterRole::Survivor, {0, 0, 0});
    auto mob = PossessedMob({4, 0, 0});
    auto& controller = ControllerOf(self);
    // One update in danger adds 0.025, so four give 0.1. Forty more would bring it to 1.1, but it
    // stops at 0.75.
    for (int i = 0; i < 4; ++i) controller.UpdateBgm();
    EXPECT_NEAR(controller.ChaseRange(), 0.1f, 1e-5f);
    for (int i = 0; i < 40; ++i) controller.UpdateBgm();
    EXPECT_NEAR(controller.ChaseRange(), 0.75f, 1e-5f);
    mob.object->transform()->SetPosition({14, 0, 0});
    // A hot chase reaches the full 20 at full health: move out of the range altogether.
    mob.object->transform()->SetPosition({0, 0, 40});
    // Out of danger an update takes off the same 0.025, so two lead from 0.75 to 0.7.
    for (int i = 0; i < 2; ++i) controller.UpdateBgm();
    EXPECT_NEAR(controller.ChaseRange(), 0.7f, 1e-5f);
    // Forty updates could take off 1.0 where 0.7 is left; the range stops at exactly 0 and does
    // not go negative.
    for (int i = 0; i < 40; ++i) controller.UpdateBgm();
    EXPECT_EQ(controller.ChaseRange(), 0.0f);
}

TEST_F(ControllerMusicTest, ChaseMusicHoldsEightSecondsAfterTheLastDanger) {
    auto self = MakeLocal(InGameCharacterRole::Survivor, {0, 0, 0});
    auto mob = PossessedMob({4, 0, 0});
    Wait(1.0f);
    ASSERT_EQ(MusicState(), InGameBGMPlayer::State::Chase);
    mob.object->transform()->SetPosition({0, 0, 40});
    // At 40 the mob is beyond even the widest radius of 20, so the hold alone keeps the chase
    // going. The two waits add up to 9 seconds, past the 8.
    Wait(7.0f);
    EXPECT_EQ(MusicState(), InGameBGMPlayer::State::Chase) << "still within 8 seconds";
    Wait(2.0f);
    EXPECT_EQ(MusicState(), InGameBGMPlayer::State::Battle);
}

TEST_F(ControllerMusicTest, TensionFollowsTheLastMobInRangeAndIgnoresTheKiller) {
    auto self = MakeLocal(InGameCharacterRole::Survivor, {0, 0, 0});
    auto killer = Make(InGameCharacterRole::Killer, {5, 0, 0});
    // A value no update here would give, so that reading 0 proves the update wrote the tension and
    // did not leave it alone.
    music->Tension(0.9f);
    ControllerOf(self).UpdateBgm();
    EXPECT_EQ(music->Tension(), 0.0f) << "only the killer near";

    // The order of these two calls matters: the nearer mob comes first, so a tension taken from
    // the nearest would not match the one expected for 12.5.
    Make(InGameCharacterRole::Mob, {6, 0, 0});
    Make(InGameCharacterRole::Mob, {12.5f, 0, 0});
    ControllerOf(self).UpdateBgm();
    EXPECT_NEAR(music->Tension(), 0.5f, 1e-4f) << "the last mob registered, 12.5 away";
    EXPECT_EQ(MusicState(), InGameBGMPlayer::State::Battle) << "mobs not after this survivor are no danger";
}

TEST_F(ControllerMusicTest, TheKillerSideHearsBattleByTheNearestSurvivorAndAMobDriverAlwaysChase) {
    auto self = MakeLocal(InGameCharacterRole::Killer, {0, 0, 0});
    Make(InGameCharacterRole::Survivor, {14, 0, 0});
    Make(InGameCharacterRole::Survivor, {12.5f, 0, 0});
    // Nearest of the three and registered last, so the 0.5 below shows that a dying survivor is
    // left out.
    auto dying = Make(InGameCharacterRole::Survivor, {2, 0, 0});
    dying.character->StateMachine()->SetState(*dying.character, CharacterStateType::Dying);
    music->PlayChaser();
    ControllerOf(self).UpdateBgm();
    EXPECT_EQ(MusicState(), InGameBGMPlayer::State::Battle);
    EXPECT_NEAR(music->Tension(), 0.5f, 1e-4f);

    // The role is read again on the next update, so the same controller can be switched without
    // taking control anew.
    self.character->CharacterRole = InGameCharacterRole::Mob;
    ControllerOf(self).UpdateBgm();
    EXPECT_EQ(MusicState(), InGameBGMPlayer::State::Chase);
}

}  // namespace
}  // namespace Orvik::Testing
