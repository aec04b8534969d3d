/*
 * Tests when a character's voice controller plays, cuts, refuses or publishes a line. Play sounds
 * a line at once if the listener character may hear it, while Request only publishes the id on
 * OnVoiceRequest and leaves the playing to others. Role and distance of the speaker and listener
 * pair decide what is heard, and this is checked again while a line sounds. Breaths follow the
 * body's breath state from frame to frame and give way to other lines. The speakers come from the
 * voice stage, whose list of lines and distance rules explains the expected values.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "tests/battle/voice/VoiceTestStage.h"

namespace Orvik::Testing {
namespace {

using Battle::BreathState;
using Sound::InGameVoiceTarget;

class VoiceControllerTest : public VoiceStageFixture {
protected:
    // Records what the speaker's controller publishes.
    void Hear(const VoiceTestCharacter& speaker) {
        // The callback runs within the Request call, so a test can read `requested` right after it
        // without running a frame.
        subscription = speaker.voice->OnVoiceRequest().Subscribe([this](VoiceId id) { requested.push_back(id); });
    }

    std::vector<VoiceId> requested;
    // Held as a member because the callback writes to this fixture and has to stay subscribed for
    // the length of the test.
    Platform::Reactive::DisposablePtr subscription;
};

TEST_F(VoiceControllerTest, ALineIsHeardByItsTargetSidesWithinTheHearingDistanceOfThePair) {
    struct Case {
        const char* what;
        Role speaker;
        Role listener;
        VoiceId line;
        float distance;
        bool heard;
    };
    // Unlocked carries two rules, 20 m from survivor to killer and 5 m from survivor to survivor.
    // The limit itself still counts as heard: 20 passes and 20.5 does not. A mimic survivor counts
    // as a survivor on both ends, so 25 m to a killer is too far although the pair has no rule in
    // its own name. Speakers from the killers' side have no rule, hence 100 m and 500 m are heard.
    const Case cases[] = {
        {"a Self line is the speaker's own", Role::Survivor, Role::Survivor, VoiceId::Skill, 1, false},
        {"a survivor line reaches a survivor", Role::Survivor, Role::Survivor, VoiceId::Healed, 1, true},
        {"a survivor line reaches a mimic survivor", Role::Survivor, Role::MimicSurvivor, VoiceId::Healed, 1, true},
        {"a survivor line passes a killer by", Role::Survivor, Role::Killer, VoiceId::Healed, 1, false},
        {"a non-survivor line reaches a mob", Role::Killer, Role::Mob, VoiceId::Possession, 1, true},
        {"a non-survivor line reaches a killer", Role::Killer, Role::ImmortalKiller, VoiceId::Possession, 1, true},
        {"a non-survivor line passes a survivor by", Role::Killer, Role::Survivor, VoiceId::Possession, 1, false},
        {"a non-survivor line passes a mimic survivor by", Role::Killer, Role::MimicSurvivor, VoiceId::Possession, 1, false},
        {"survivor to killer at the limit", Role::Survivor, Role::Killer, VoiceId::Unlocked, 20, true},
        {"survivor to killer past the limit", Role::Survivor, Role::Killer, VoiceId::Unlocked, 20.5f, false},
        {"survivor to survivor has its own limit", Role::Survivor, Role::Survivor, VoiceId::Unlocked, 6, false},
        {"a mimic survivor speaks as a survivor", Role::MimicSurvivor, Role::Killer, VoiceId::Unlocked, 25, false},
        {"a mimic survivor listens as a survivor", Role::Survivor, Role::MimicSurvivor, VoiceId::Unlocked, 6, false},
        {"a mob speaks from the killers' side", Role::Mob, Role::Survivor, VoiceId::Unlocked, 100, true},
        {"no rule for the pair: any distance", Role::Killer, Role::Mob, VoiceId::Unlocked, 500, true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& k = cases[i];
        SCOPED_TRACE(k.what);
        // Characters of earlier cases stay in the scene, so each case gets its own place 1000 m
        // further on, twice the longest distance tested.
        const Vector3 at(0, 0, 1000.0f * static_cast<float>(i));
        auto speaker = MakeSpeaker(k.speaker, at);
        // The listener needs a position and a role but no voice, so it is made without a player.
        auto listener = MakeSpeaker(k.listener, at + Vector3(k.distance, 0, 0), false);
        speaker.voice->SetListenerCharacter(listener.character);
        EXPECT_EQ(speaker.voice->CanPlay(k.line), k.heard);
        speaker.voice->Play(k.line);
        // A line that started must also outlast the controller's own check in the next frame.
        RunFrames(1);
        EXPECT_EQ(speaker.Sounding(), k.heard ? k.line : VoiceId::None);
        EXPECT_EQ(speaker.voice->CurrentVoiceId(), k.heard ? k.line : VoiceId::None);
    }
}

TEST_F(VoiceControllerTest, TheSpeakerHearsEveryLineOfItsOwnAndNobodyHearsAnythingBeforeThereIsAListener) {
    auto self = MakeSpeaker(Role::Survivor, {0, 0, 0});
    auto other = MakeSpeaker(Role::Survivor, {1, 0, 0});
    // At 1 m the distance rule would let Unlocked through, so the missing listener is the one
    // reason for the silence.
    for (auto* c : {&self, &other}) {
        c->voice->Play(VoiceId::Unlocked);
        RunFrames(1);
        EXPECT_EQ(c->Sounding(), VoiceId::None) << "no listener yet";
    }
    self.body->breath = BreathState::Normal;
    RunFrames(2);
    EXPECT_EQ(self.Sounding(), VoiceId::None) << "not even the own breath";

    // Both voices get the same listener: for the first it is the speaker itself, for the second a
    // survivor 1 m away. Skill therefore sounds from the first and not from the second.
    self.voice->SetListenerCharacter(self.character);
    other.voice->SetListenerCharacter(self.character);
    self.voice->Play(VoiceId::Skill);
    EXPECT_EQ(self.Sounding(), VoiceId::Skill) << "a Self line";
    other.voice->Play(VoiceId::Skill);
    EXPECT_EQ(other.Sounding(), VoiceId::None);
}

TEST_F(VoiceControllerTest, ALineIsCutWhenTheListenerLeavesItsReachOrIsSomeoneElse) {
    struct Case {
        const char* what;
        Vector3 moveTo;  // of the listener, relative to the speaker
        bool changeListener;
    };
    // Each case starts with a killer listening at 10 m. The first two move that killer to 15 m and
    // 30 m against the limit of 20 m. The third leaves the killer where it is and hands the
    // listening to a survivor at 6 m, which is past the survivors' limit of 5 m.
    const Case cases[] = {
        {"the listener stays within 20 m", {15, 0, 0}, false},
        {"the listener walks 30 m away", {30, 0, 0}, false},
        {"the listener becomes the speaker's survivor neighbour, 6 m off", {6, 0, 0}, true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& k = cases[i];
        SCOPED_TRACE(k.what);
        const Vector3 at(0, 0, 1000.0f * static_cast<float>(i));
        auto speaker = MakeSpeaker(Role::Survivor, at);
        auto killer = MakeSpeaker(Role::Killer, at + Vector3(10, 0, 0), false);
        auto survivor = MakeSpeaker(Role::Survivor, at + Vector3(0, 0, 3), false);
        speaker.voice->SetListenerCharacter(killer.character);
        speaker.voice->Play(VoiceId::Unlocked);
        RunFrames(2);
        ASSERT_EQ(speaker.Sounding(), VoiceId::Unlocked);
        if (k.changeListener) {
            // The survivor is moved before it becomes the listener, so the controller never sees
            // it at its first place, 3 m away, where the line would be kept.
            survivor.MoveTo(at + k.moveTo);
            speaker.voice->SetListenerCharacter(survivor.character);
        } else {
            killer.MoveTo(at + k.moveTo);
        }
        RunFrames(1);
        // Yields true for 15 m only; 30 m is too far, and the third case is cut by the change of
        // listener whatever the killer's distance.
        const bool kept = !k.changeListener && k.moveTo.x <= 20;
        EXPECT_EQ(speaker.Sounding(), kept ? VoiceId::Unlocked : VoiceId::None);
        EXPECT_EQ(speaker.voice->CurrentVoiceId(), kept ? VoiceId::Unlocked : VoiceId::None);
    }
}

TEST_F(VoiceControllerTest, ARequestWaitsOutItsCoolTimePerVoiceAndARefusalDoesNotExtendIt) {
    auto speaker = MakeSpeaker(Role::Survivor, {0, 0, 0});
    Hear(speaker);
    speaker.voice->Request(VoiceId::Idle, InGameVoiceTarget::Self, 1.0f, false);
    speaker.voice->Request(VoiceId::Idle, InGameVoiceTarget::Self, 1.0f, false);
    speaker.voice->Request(VoiceId::Call, InGameVoiceTarget::All, 1.0f, false);
    EXPECT_EQ(requested, (std::vector<VoiceId>{VoiceId::Idle, VoiceId::Call}))
        << "the second Idle is dropped though nobody heard the first; Call cools on its own";
    EXPECT_EQ(speaker.Sounding(), VoiceId::None) << "a request plays nothing by itself";

    // Frames last 1/60 s, so this is 0.5 s of the 1 s cool time.
    RunFrames(30);
    speaker.voice->Request(VoiceId::Idle, InGameVoiceTarget::Self, 1.0f, false);
    EXPECT_EQ(requested.size(), 2u) << "half-way through";
    // Brings the total to 61 frames, one more than a full second, so rounding cannot decide the
    // result. Had the refusal at 0.5 s restarted the cool time, this request would be refused as
    // well.
    RunFrames(31);
    speaker.voice->Request(VoiceId::Idle, InGameVoiceTarget::Self, 1.0f, false);
    EXPECT_EQ(requested.size(), 3u) << "once the second has passed";

    // A refused request stores no time: Jump asked while another line plays, then at once again.
    speaker.voice->SetListenerCharacter(speaker.character);
    // With a listener set, Unlocked really sounds, and the request that wants an empty voice is
    // refused for that reason. The cool time of 100 s makes the next check strict: a stored time
    // would block the second Jump too.
    speaker.voice->Play(VoiceId::Unlocked);
    speaker.voice->Request(VoiceId::Jump, InGameVoiceTarget::Self, 100.0f, true);
    EXPECT_EQ(requested.size(), 3u);
    speaker.voice->Request(VoiceId::Jump, InGameVoiceTarget::Self, 100.0f, false);
    EXPECT_EQ(requested.back(), VoiceId::Jump);
    EXPECT_EQ(requested.size(), 4u);
}

TEST_F(VoiceControllerTest, WhenEmptyRequestsAndTheCallPassOnlyWhileNothingButABreathPlays) {
    struct Case {
        const char* what;
        VoiceId playing;
        bool accepted;
    };
    const Case cases[] = {
        {"idle", VoiceId::None, true},
        {"breathing", VoiceId::BreathB, true},
        {"speaking", VoiceId::Healed, false},
        {"jumping", VoiceId::Jump, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The list is shared by the cases, so what the last one published is dropped first.
        requested.clear();
        auto speaker = MakeSpeaker(Role::Survivor, {0, 0, 0});
        Hear(speaker);
        speaker.voice->SetListenerCharacter(speaker.character);
        if (k.playing != VoiceId::None) speaker.voice->Play(k.playing);
        // No frame runs between Play and the checks below. The body's breath state is None, and
        // the controller's next update would stop BreathB.
        ASSERT_EQ(speaker.Sounding(), k.playing);
        EXPECT_EQ(speaker.voice->IsAvailableCall(), k.accepted);
        EXPECT_EQ(speaker.voice->IsPlaying(), k.playing != VoiceId::None);
        // The long cool time does not reach into the next case, because cool times belong to a
        // controller and each case makes a new one.
        speaker.voice->Request(VoiceId::Idle, InGameVoiceTarget::Self, 120.0f, true);
        EXPECT_EQ(requested, k.accepted ? std::vector<VoiceId>{VoiceId::Idle} : std::vector<VoiceId>{});
        Platform::Core::Object::Destroy(speaker.character->gameObject());
        RunFrames(1);
    }
}

TEST_F(VoiceControllerTest, WithoutAVoicePlayerOrADefinitionNothingIsRequestedOrPlayed) {
    auto mute = MakeSpeaker(Role::Survivor, {0, 0, 0}, false);
    Hear(mute);
    // It listens to itself, so the silence below comes from the missing player and not from a
    // missing listener.
    mute.voice->SetListenerCharacter(mute.character);
    mute.body->breath = BreathState::Dying;
    // A cool time of 0 rules out cooling as the reason for the refusal.
    mute.voice->Request(VoiceId::Idle, InGameVoiceTarget::Self, 0, false);
    mute.voice->Play(VoiceId::Idle);
    RunFrames(2);
    EXPECT_TRUE(requested.empty());
    EXPECT_FALSE(mute.voice->IsPlaying());
    EXPECT_EQ(mute.voice->CurrentVoiceId(), VoiceId::None);

    // Ends the recording of the mute character before the member is reused for the second speaker.
    subscription->Dispose();
    auto speaker = MakeSpeaker(Role::Survivor, {5, 0, 0});
    Hear(speaker);
    speaker.voice->Request(VoiceId::Win, InGameVoiceTarget::All, 0, false);
    EXPECT_TRUE(requested.empty()) << "Kira has no Win line";
    // The control for the check above: the same speaker does publish a line that its voice set
    // holds.
    speaker.voice->Request(VoiceId::Idle, InGameVoiceTarget::All, 0, false);
    EXPECT_EQ(requested, std::vector<VoiceId>{VoiceId::Idle});
}

TEST_F(VoiceControllerTest, TheOwnCharacterBreathesByItsBreathStateAndYieldsToOtherLines) {
    auto self = MakeSpeaker(Role::Survivor, {0, 0, 0});
    auto other = MakeSpeaker(Role::Survivor, {1, 0, 0});
    self.voice->SetListenerCharacter(self.character);
    other.voice->SetListenerCharacter(self.character);
    // The neighbour has a breath to give and a player to give it with, so its silence shows that
    // the listener decides.
    other.body->breath = BreathState::Normal;

    struct Step {
        BreathState state;
        VoiceId breath;
    };
    // The sequence goes through the three breaths, back to the first and then to None, so it
    // covers a change from one breath to another as well as a stop. One frame is enough for each
    // change.
    for (const Step& s : {Step{BreathState::Normal, VoiceId::BreathA}, Step{BreathState::UnWell, VoiceId::BreathB},
                          Step{BreathState::Dying, VoiceId::BreathC}, Step{BreathState::Normal, VoiceId::BreathA},
                          Step{BreathState::None, VoiceId::None}}) {
        SCOPED_TRACE(static_cast<int>(s.state));
        self.body->breath = s.state;
        RunFrames(1);
        EXPECT_EQ(self.Sounding(), s.breath);
        EXPECT_EQ(other.Sounding(), VoiceId::None) << "only the listener's own character breathes";
    }

    self.body->breath = BreathState::UnWell;
    RunFrames(1);
    // Jump lasts 0.5 s, about 30 frames, so it still sounds after five.
    self.voice->Play(VoiceId::Jump);
    RunFrames(5);
    EXPECT_EQ(self.Sounding(), VoiceId::Jump) << "a breath does not cut a line";
    // Waits at most 2 s, well beyond the length of Jump, and fails here if the line never ends.
    ASSERT_TRUE(RunUntil([&] { return self.Sounding() != VoiceId::Jump; }, 120));
    // The breath may start only in the frame after the line has ended.
    RunFrames(1);
    EXPECT_EQ(self.Sounding(), VoiceId::BreathB) << "and comes back once it ends";

    // Healed lasts 10 s, so if it fell silent within two frames, the None state would have cut it.
    self.body->breath = BreathState::None;
    self.voice->Play(VoiceId::Healed);
    RunFrames(2);
    EXPECT_EQ(self.Sounding(), VoiceId::Healed) << "a still breath stops breaths only";
}

}  // namespace
}  // namespace Orvik::Testing
