/*
 * Tests the player that speaks the voices of one character, one at a time, with priorities
 * deciding which voice may interrupt. Each play finds the voice's definition, picks one of its
 * cues and plays it on a child source named after the prefix and the cue, loading the sheet on
 * first use. The tests tell voices apart by those object names in the recorded events, and use the
 * returned tasks to see when a play is over. The last ones cover plain lookups that need no sound:
 * hearing distances and voice targets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/CueSheetRegistry.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/math/Random.h"
#include "src/sound/VoicePlayer.h"
#include "tests/sound/VoiceSoundFixture.h"

namespace Orvik::Sound {
namespace {

using SharedModels::PlayerRole;
using Rule = VoiceDefinition::SoundHearableDistance;

class VoicePlayerTest : public Testing::VoiceSoundFixture {
protected:
    void SetUp() override {
        VoiceSoundFixture::SetUp();
        // The result is keyed by cue name, so tests pick records by the same text that later
        // appears in the recorded events.
        cues = AddSheet("Kira", {{"Attack"}, {"Dying"}, {"BreathA"}, {"Jump"}, {"Lobby"}, {"Title"}, {"Short", 0.5},
                                 {"VariantA", 0.2}, {"VariantB", 0.2}});
    }

    // Every voice of the set but Short and the variants, each with its own cue of the same name.
    VoicePlayer* MakePlayer() {
        // The enum name doubles as the cue name, and at() throws if the sheet has no such cue. The
        // empty second list leaves these voices without distance rules.
        auto* player = Platform::Core::GameObject::Create("KiraVoice")->AddComponent<VoicePlayer>();
        player->prefix = "Kira";
        player->SetLayer(world);
        for (auto id : {VoiceId::Attack, VoiceId::Dying, VoiceId::BreathA, VoiceId::Jump, VoiceId::Lobby, VoiceId::Title})
            player->Set(id, {cues.at(std::string(EnumName(id)))}, {});
        return player;
    }

    // A start is recorded as the object name, a space and the cue, for example "Voice_Kira:Attack
    // Attack". The list is kept in a local so that both iterators come from the same vector.
    static bool Started(const std::string& cue) {
        const auto starts = Starts();
        return std::find(starts.begin(), starts.end(), "Voice_Kira:" + cue + " " + cue) != starts.end();
    }
    // Stops are searched for in the list of all events, where they carry the prefix "Stop ".
    static bool Stopped(const std::string& cue) {
        const auto events = Events();
        return std::find(events.begin(), events.end(), "Stop Voice_Kira:" + cue + " " + cue) != events.end();
    }

    std::map<std::string, std::shared_ptr<const SoundMasterData>> cues;
};

// Pins the numeric values, so a voice inserted in the middle of the enum shifts the later ones and
// fails here. The 57 entries match the numbers 0 to 56 with None included.
TEST_F(VoicePlayerTest, VoiceIdsKeepTheirNumbers) {
    EXPECT_EQ(EnumToNumber(VoiceId::None), 0);
    EXPECT_EQ(EnumToNumber(VoiceId::Dying), 3);
    EXPECT_EQ(EnumToNumber(VoiceId::Win), 18);
    EXPECT_EQ(EnumToNumber(VoiceId::Lose), 19);
    EXPECT_EQ(EnumToNumber(VoiceId::BreathA), 24);
    EXPECT_EQ(EnumToNumber(VoiceId::PlayerLevelUp), 30);
    EXPECT_EQ(EnumToNumber(VoiceId::CharacterLevelUp), 31);
    EXPECT_EQ(EnumToNumber(VoiceId::Title), 48);
    EXPECT_EQ(EnumToNumber(VoiceId::Psychokinesis), 56);
    EXPECT_EQ(EnumEntries(VoiceId{}).size(), 57u);
}

// A new voice of equal or higher priority replaces the current one, and a lower one is ignored.
// The cases put Dying above Attack, Lobby level with Title, and breaths below the other voices
// tried against them.
TEST_F(VoicePlayerTest, PriorityDecidesWhetherANewVoiceCutsIn) {
    struct Case {
        const char* name;
        VoiceId first;
        VoiceId second;
        bool cuts;
    };
    const Case cases[] = {
        {"Dying cuts Attack", VoiceId::Attack, VoiceId::Dying, true},
        {"Attack leaves Dying", VoiceId::Dying, VoiceId::Attack, false},
        {"equal priorities replace", VoiceId::Lobby, VoiceId::Title, true},
        {"a breath leaves a voice", VoiceId::Lobby, VoiceId::BreathA, false},
        {"a breath leaves Attack", VoiceId::Attack, VoiceId::BreathA, false},
        {"Jump cuts a breath", VoiceId::BreathA, VoiceId::Jump, true},
        {"Attack cuts a breath", VoiceId::BreathA, VoiceId::Attack, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearRecords();
        auto* player = MakePlayer();
        const std::string first(EnumName(c.first)), second(EnumName(c.second));
        auto firstPlay = player->Play(c.first);
        // The first voice must be audible before the second is requested; otherwise the case would
        // test replacing a voice that is still loading.
        ASSERT_TRUE(RunUntil([&] { return Started(first); }));

        auto secondPlay = player->Play(c.second);
        if (c.cuts) ASSERT_TRUE(RunUntil([&] { return Started(second); }));
        // An ignored voice has no event to wait for, so a full second passes to show that it does
        // not start late.
        RunFrames(60);
        EXPECT_EQ(Started(second), c.cuts);
        EXPECT_EQ(Stopped(first), c.cuts);
        EXPECT_TRUE(player->IsPlaying());
        ASSERT_NE(player->CurrentVoice(), nullptr);
        EXPECT_EQ(player->CurrentVoice()->VoiceId(), c.cuts ? c.second : c.first);
        // The first task is finished exactly when its voice was cut. For the second, only the
        // ignored case is checked, because a voice that cut in may still be playing.
        EXPECT_EQ(firstPlay.IsCompleted(), c.cuts) << "a replaced play ends quietly";
        EXPECT_TRUE(secondPlay.IsCompleted() || c.cuts) << "an ignored play ends at once";
        // The next case builds a player with the same object names, so this one has to be gone
        // before the records are cleared and read again.
        Platform::Core::Object::Destroy(player->gameObject());
        RunFrames(1);
    }
}

TEST_F(VoicePlayerTest, AnEndedVoiceStopsThePlayerAndLetsAnyVoiceIn) {
    auto* player = MakePlayer();
    // Replaces the definition made by MakePlayer, so that Dying speaks a cue short enough to end
    // by itself and complete the awaited task.
    player->Set(VoiceId::Dying, {cues.at("Short")}, {});
    Await(player->Play(VoiceId::Dying));
    EXPECT_EQ(player->State(), VoicePlayer::PlayerState::Stop);
    EXPECT_TRUE(Started("Short"));

    ClearRecords();
    Await(player->Stop());
    EXPECT_TRUE(Events().empty()) << "stopping a stopped player does nothing";

    // A breath gives way to an ongoing voice, so its start here shows that the priority of Dying
    // does not outlive its sound.
    player->Play(VoiceId::BreathA).Forget();
    EXPECT_TRUE(RunUntil([&] { return Started("BreathA"); }));
    EXPECT_TRUE(player->IsPlaying());
}

TEST_F(VoicePlayerTest, AVoiceStoppedOrReplacedWhileLoadingStaysSilent) {
    struct Case {
        const char* name;
        bool replace;  // by Dying, else stopped
        std::vector<std::string> starts;
    };
    for (const Case& c : {Case{"stopped", false, {}}, Case{"replaced", true, {"Voice_Kira:Dying Dying"}}}) {
        SCOPED_TRACE(c.name);
        ClearRecords();
        // With a load delay of 30 frames and only 3 of them run, Attack is still loading when it
        // is stopped or replaced.
        Platform::Audio::CueSheetRegistry::SetLoadDelayFrames(30);
        auto* player = MakePlayer();
        auto play = player->Play(VoiceId::Attack);
        RunFrames(3);
        if (c.replace) {
            player->Play(VoiceId::Dying).Forget();
        } else {
            player->Stop().Forget();
            EXPECT_EQ(player->State(), VoicePlayer::PlayerState::Stop) << "at once";
        }
        auto* attack = player->transform()->Find("Voice_Kira:Attack");
        ASSERT_NE(attack, nullptr);
        // Waits until the abandoned cue has really loaded, and then 60 frames more. Without this,
        // the silence could simply mean that the sheet had not arrived yet.
        ASSERT_TRUE(RunUntil([&] { return attack->gameObject()->GetComponent<SoundSource>()->Loaded(); }));
        RunFrames(60);
        EXPECT_EQ(Starts(), c.starts);
        EXPECT_TRUE(play.IsCompleted());
        EXPECT_EQ(player->IsPlaying(), c.replace);

        // The cue loaded for nothing plays on the next request.
        Await(player->Stop());
        // The Stop before this matters in the replaced case, where Dying may still be playing and
        // would keep Attack out. The limit of 10 frames is shorter than the load delay, so the
        // start must come from the cue loaded earlier.
        player->Play(VoiceId::Attack).Forget();
        EXPECT_TRUE(RunUntil([&] { return Started("Attack"); }, 10));
        Platform::Core::Object::Destroy(player->gameObject());
        RunFrames(1);
    }
}

TEST_F(VoicePlayerTest, EachCueKeepsOneSourceThatFollowsTheLayer) {
    // A fixed seed makes the choice between the two variants repeatable, so the 16 plays below
    // pick the same sequence on each run.
    Platform::Math::Random::InitState(7);
    auto* player = MakePlayer();
    player->Set(VoiceId::Lobby, {cues.at("VariantA"), cues.at("VariantB")}, {});
    for (int i = 0; i < 16; ++i) Await(player->Play(VoiceId::Lobby));

    // A multiset keeps duplicate names, so a second source made for the same variant would show up
    // where a plain set would hide it.
    std::multiset<std::string> children;
    for (int i = 0; i < player->transform()->childCount(); ++i)
        children.insert(player->transform()->GetChild(i)->gameObject()->name());
    EXPECT_EQ(children, (std::multiset<std::string>{"Voice_Kira:VariantA", "Voice_Kira:VariantB"}));

    const SoundLayer ui("Ui");
    // Changing the layer reaches the two sources that exist. Title has not been played yet, so its
    // source is made afterwards and has to take the layer from the player.
    player->SetLayer(ui);
    for (auto* source : player->gameObject()->GetComponentsInChildren<SoundSource>()) EXPECT_EQ(source->layer, ui);
    Await(player->Play(VoiceId::Title));
    EXPECT_EQ(player->transform()->Find("Voice_Kira:Title")->gameObject()->GetComponent<SoundSource>()->layer, ui)
        << "a source made later takes the player's layer";
}

TEST_F(VoicePlayerTest, UndefinedVoicesWarnAndPlayNothing) {
    auto* player = MakePlayer();
    // Attack stays defined but has no cue, which gives a different warning from Win, which has no
    // definition at all.
    player->Set(VoiceId::Attack, {}, {});
    Platform::Core::LogCapture log;
    struct Case {
        const char* name;
        std::function<void()> call;
        // Null means that the case must produce neither of the two warnings: None is a quiet
        // request for nothing.
        const char* warning;
    };
    const Case cases[] = {
        {"no definition", [&] { player->Play(VoiceId::Win).Forget(); }, "Kira Win is not defined"},
        {"no cue", [&] { player->Play(VoiceId::Attack).Forget(); }, "Kira Attack not contains any voice"},
        {"hearing of no definition", [&] { EXPECT_FALSE(player->IsHearable(VoiceId::Escaped, PlayerRole::Killer, PlayerRole::Survivor, 0)); },
         "Kira Escaped is not defined"},
        {"None", [&] { player->Play(VoiceId::None).Forget(); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        ClearRecords();
        c.call();
        RunFrames(30);
        if (c.warning) {
            EXPECT_TRUE(log.Contains(Platform::Core::LogType::Warning, c.warning));
        } else {
            EXPECT_EQ(log.Count(" is not defined") + log.Count(" not contains any voice"), 0);
        }
        EXPECT_TRUE(Starts().empty());
        EXPECT_FALSE(player->IsPlaying());
    }
}

// When several rules fit the same pair of roles, the widest one decides: with limits of 5 and 20,
// Attack is heard at 20 but not at 20.5. A pair without a rule has no limit, hence a survivor's
// Attack reaching a killer at 1000. None is never hearable, even at distance 0.
TEST_F(VoicePlayerTest, HearingDistancesIncludeTheirLimit) {
    auto* player = MakePlayer();
    player->Set(VoiceId::Attack, {cues.at("Attack")},
                {Rule(PlayerRole::Killer, PlayerRole::Survivor, 5), Rule(PlayerRole::Killer, PlayerRole::Survivor, 20)});
    player->Set(VoiceId::Lobby, {cues.at("Lobby")}, {Rule(PlayerRole::Survivor, PlayerRole::Survivor, 3)});
    struct Case {
        VoiceId id;
        PlayerRole sender;
        PlayerRole listener;
        float distance;
        bool hearable;
    };
    const Case cases[] = {
        {VoiceId::Attack, PlayerRole::Killer, PlayerRole::Survivor, 20, true},
        {VoiceId::Attack, PlayerRole::Killer, PlayerRole::Survivor, 20.5f, false},
        {VoiceId::Attack, PlayerRole::Killer, PlayerRole::Survivor, 4, true},
        {VoiceId::Attack, PlayerRole::Survivor, PlayerRole::Killer, 1000, true},
        {VoiceId::Lobby, PlayerRole::Killer, PlayerRole::Survivor, 1000, true},
        {VoiceId::Lobby, PlayerRole::Survivor, PlayerRole::Survivor, 3, true},
        {VoiceId::Lobby, PlayerRole::Survivor, PlayerRole::Survivor, 3.1f, false},
        {VoiceId::None, PlayerRole::Killer, PlayerRole::Killer, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.id)) + " at " + std::to_string(c.distance));
        EXPECT_EQ(player->IsHearable(c.id, c.sender, c.listener, c.distance), c.hearable);
    }
}

// None of the ids listed here is defined by MakePlayer, so the target must come from the id itself
// and not from a definition.
TEST_F(VoicePlayerTest, VoiceTargetsFollowTheTable) {
    auto* player = MakePlayer();
    const std::pair<VoiceId, InGameVoiceTarget> cases[] = {
        {VoiceId::None, InGameVoiceTarget::All},
        {VoiceId::Stun, InGameVoiceTarget::All},
        {VoiceId::BreathB, InGameVoiceTarget::Self},
        {VoiceId::BattleStart, InGameVoiceTarget::Self},
        {VoiceId::DestroyEnemy, InGameVoiceTarget::Self},
        {VoiceId::Heal, InGameVoiceTarget::SelfAndSurvivor},
        {VoiceId::Sensing, InGameVoiceTarget::SelfAndNotSurvivor},
        {VoiceId::TransformImmortalKiller, InGameVoiceTarget::SelfAndNotSurvivor},
        {VoiceId::Escaped, InGameVoiceTarget::All},
        {VoiceId::CopyMimic, InGameVoiceTarget::All},
        {VoiceId::Psychokinesis, InGameVoiceTarget::All},
    };
    for (const auto& [id, target] : cases) EXPECT_EQ(player->VoiceTarget(id), target) << EnumName(id);
}

}  // namespace
}  // namespace Orvik::Sound
