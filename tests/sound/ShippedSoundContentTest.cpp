/*
 * Checks the sound content that ships with the game against the code that reads it, so a renamed
 * cue, a missing sheet or a wrong id shows up as a test failure. Data is followed from a master
 * data record or setting to the cue sheet it names, and for voices and buttons on to the recorder,
 * which shows what really started. Other tests feed broken JSON to the parsers and expect
 * std::invalid_argument. Since the recorder keeps adding to its list, tests clear it before an
 * action whose sounds they want to see alone.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/assets/TemplateRegistry.h"
#include "platform/audio/SoundRecorder.h"
#include "platform/core/GameObject.h"
#include "src/sound/BattleSoundSetting.h"
#include "src/sound/UISoundPlayer.h"
#include "src/sound/VoicePlayer.h"
#include "src/sound/VoiceTemplates.h"
#include "src/ui/OrvikButton.h"
#include "src/ui/OrvikButtonSetting.h"
#include "tests/sound/ShippedSoundFixture.h"

namespace Orvik::Sound::Testing {
namespace {

using Platform::Core::GameObject;
using SharedModels::PlayerRole;
using ShippedSoundContentTest = ShippedSoundFixture;

// Every character and mob that master data lists speaks from its own set: the battle, result,
// level-up and home lines it may say resolve in its own sheet and sound when played.
TEST_F(ShippedSoundContentTest, EveryShippedCharacterAndMobSpeaksItsLinesFromItsOwnVoiceSet) {
    // One speaker to check. The lines are those the set must define; it may define more, and the
    // loop over its definitions checks those as well.
    struct Case {
        std::string record;  // master data file
        std::string prefix;
        std::vector<VoiceId> lines;
    };
    const std::vector<VoiceId> survivor = {VoiceId::BattleStart, VoiceId::Dying, VoiceId::Escaped, VoiceId::Attack,
                                           VoiceId::BreathA, VoiceId::Win, VoiceId::Lose, VoiceId::CharacterLevelUp,
                                           VoiceId::PlayerLevelUp, VoiceId::Lobby, VoiceId::CharacterSelected};
    const std::vector<VoiceId> killer = {VoiceId::BattleStart, VoiceId::Attack, VoiceId::Possession, VoiceId::Sensing,
                                         VoiceId::DestroyEnemy, VoiceId::Win, VoiceId::Lose, VoiceId::CharacterLevelUp,
                                         VoiceId::Lobby, VoiceId::CharacterSelected};
    const std::vector<Case> cases = {
        {"MasterData/Character/Aoi.asset", "Aoi", survivor},
        {"MasterData/Character/Ren.asset", "Ren", survivor},
        {"MasterData/Character/Onibi.asset", "Onibi", killer},
        {"MasterData/Character/Kagekiri.asset", "Kagekiri", killer},
        {"MasterData/ImmortalKiller/Gouka.asset", "Gouka",
         {VoiceId::TransformImmortalKiller, VoiceId::Attack, VoiceId::DestroyEnemy, VoiceId::Win, VoiceId::CharacterLevelUp}},
        {"MasterData/Mob/Wanderer.asset", "Wanderer", {VoiceId::Attack, VoiceId::TakeDamage, VoiceId::Dying, VoiceId::ReleasePossession}},
        {"MasterData/Mob/Byakko.asset", "Byakko", {VoiceId::Attack, VoiceId::TakeDamage, VoiceId::Dying, VoiceId::ReleasePossession}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        // A record without this key makes at() throw, which fails the test here instead of leading
        // to a lookup with an empty address.
        const auto address = ReadShipped(c.record).at("voicePlayerTemplateAsset").get<std::string>();
        auto builder = Platform::Assets::TemplateRegistry::Find(address);
        ASSERT_TRUE(builder) << address << " is not registered";
        // The builder yields a template, and the test plays an instance made from it, so each row
        // of the table starts with a fresh player.
        auto voiceTemplate = builder();
        auto* player = Platform::Core::Instantiate(voiceTemplate->GetComponent<VoicePlayer>());
        ASSERT_TRUE(player);
        EXPECT_EQ(player->Prefix(), c.prefix);
        player->SetLayer(world);
        // First pass: whatever the set defines must have at least one sound, and each of its
        // sounds must resolve, whether or not the line is in the table.
        for (const auto& definition : player->VoiceDefinitions()) {
            EXPECT_FALSE(definition.SoundMasters().empty()) << EnumName(definition.VoiceId());
            for (const auto& master : definition.SoundMasters()) {
                ExpectResolves(master, c.prefix + " " + std::string(EnumName(definition.VoiceId())));
                // One set's lines come from its own sheet.
                EXPECT_EQ(master->AcbAssetReference(), "Assets/Orvik/Sound/CueSheets/Voice_" + c.prefix);
            }
        }
        // Second pass: the lines the table demands must be defined and must really sound, which
        // the resolve check alone does not show.
        for (auto id : c.lines) {
            SCOPED_TRACE(EnumName(id));
            ASSERT_TRUE(player->IsDefined(id));
            // Cleared for each line, so that front() below is the first cue this Play started and
            // not one left from the line before.
            Platform::Audio::SoundRecorder::Clear();
            auto play = player->Play(id);
            ASSERT_TRUE(RunUntil([&] { return !StartedCues().empty(); }, 600)) << "nothing sounded";
            // For "Aoi" and Win the cue must begin with "VO_Aoi_Win_". The closing underscore
            // keeps out cues of a longer id that merely begins with the same letters.
            EXPECT_TRUE(StartedCues().front().starts_with("VO_" + c.prefix + "_" + std::string(EnumName(id)) + "_"))
                << StartedCues().front();
            // The stop is not awaited. The frame that follows lets it take effect before the
            // recorder is cleared for the next line.
            player->Stop().Forget();
            RunFrames(1);
        }
        // The player is removed, and a frame run, before the next speaker's player is made, so
        // that two of them do not overlap.
        GameObject::Destroy(player->gameObject());
        RunFrames(1);
    }
}

// The other side hears a survivor's fall from further than its other lines, and lines meant only
// for the speaker carry no distance at all.
TEST_F(ShippedSoundContentTest, ShippedHearingRulesReachTheOtherSideAsFarAsTheyShould) {
    // The hearing rules are asked of the template itself; nothing has to be instantiated or played
    // for that.
    auto aoi = Platform::Assets::TemplateRegistry::Find("Assets/Orvik/Characters/Aoi/Voice")();
    const auto* voice = aoi->GetComponent<VoicePlayer>();
    // The limit is inclusive: a killer hears a survivor's Dying at exactly 30 and no longer at
    // 30.5.
    EXPECT_TRUE(voice->IsHearable(VoiceId::Dying, PlayerRole::Survivor, PlayerRole::Killer, 30));
    EXPECT_FALSE(voice->IsHearable(VoiceId::Dying, PlayerRole::Survivor, PlayerRole::Killer, 30.5f));
    // The answer depends on the pair of roles as well as on the distance: at 25 the killer does
    // not hear Unlocked, while a fellow survivor hears it even at 500.
    EXPECT_FALSE(voice->IsHearable(VoiceId::Unlocked, PlayerRole::Survivor, PlayerRole::Killer, 25));
    EXPECT_TRUE(voice->IsHearable(VoiceId::Unlocked, PlayerRole::Survivor, PlayerRole::Survivor, 500));
    // A killer is still in range of BreathA at 500, so a short limit like the one on Dying does
    // not apply to this line.
    EXPECT_TRUE(voice->IsHearable(VoiceId::BreathA, PlayerRole::Survivor, PlayerRole::Killer, 500));
    // The priorities follow from the ids.
    for (const auto& definition : voice->VoiceDefinitions())
        if (definition.VoiceId() == VoiceId::Dying) EXPECT_EQ(definition.Priority(), 1);
}

TEST_F(ShippedSoundContentTest, AMalformedVoiceSetIsRefusedNamingWhatIsWrong) {
    // A well-formed sound entry. Cases that are meant to fail for another reason use it, so that
    // the entry itself cannot be what is refused.
    const auto cue = R"({"id": "a", "acbAssetReference": "Assets/Orvik/Sound/CueSheets/Voice_Aoi", "cueId": 1, "cueName": "x"})";
    // The message must contain the text in mentions, so a set refused for a different reason than
    // the intended one still fails the test.
    struct Case {
        const char* name;
        std::string set;
        const char* mentions;
    };
    const std::vector<Case> cases = {
        {"not a set", R"({"$type": "Other", "prefix": "A"})", "not a VoiceSet"},
        {"no prefix", R"({"$type": "VoiceSet"})", "prefix"},
        {"unknown id", R"({"$type": "VoiceSet", "prefix": "A", "voiceDefinitions": [{"voiceId": "Shout"}]})", "Shout"},
        {"None", R"({"$type": "VoiceSet", "prefix": "A", "voiceDefinitions": [{"voiceId": "None"}]})", "None"},
        {"twice", R"({"$type": "VoiceSet", "prefix": "A", "voiceDefinitions": [{"voiceId": "Win"}, {"voiceId": "Win"}]})", "twice"},
        {"record without sheet",
         R"({"$type": "VoiceSet", "prefix": "A", "voiceDefinitions": [{"voiceId": "Win", "soundMasters": [{"id": "a"}]}]})",
         "acbAssetReference"},
        {"negative cue id",
         R"({"$type": "VoiceSet", "prefix": "A", "voiceDefinitions": [{"voiceId": "Win", "soundMasters": [{"id": "a", "acbAssetReference": "s", "cueId": -1}]}]})",
         "soundMasters"},
        {"far distance",
         std::string(R"({"$type": "VoiceSet", "prefix": "A", "voiceDefinitions": [{"voiceId": "Win", "soundMasters": [)") + cue +
             R"(], "hearableDistances": [{"senderRole": "Survivor", "listenerRole": "Killer", "distance": 1e9}]}]})",
         "distance"},
        {"unknown role",
         std::string(R"({"$type": "VoiceSet", "prefix": "A", "voiceDefinitions": [{"voiceId": "Win", "hearableDistances": [{"senderRole": "Mob", "listenerRole": "Killer", "distance": 1}]}]})"),
         "Mob"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // The set is parsed inside the try, yet a typing slip in a case cannot pass as a
            // refusal: the JSON library's parse error is not a std::invalid_argument and so
            // escapes the catch below.
            VoiceTemplates::Build(nlohmann::json::parse(c.set), "Test.json");
            // Reached when Build returns normally. The failure is recorded without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
    std::string tooMany = R"({"$type": "VoiceSet", "prefix": "A", "voiceDefinitions": [{"voiceId": "Win", "soundMasters": [)";
    // The loop runs up to and including the maximum, which gives one entry too many: a maximum of
    // 4 would write entries 0 to 4, five in all. The comma goes before each entry but the first,
    // because JSON allows none at the end.
    for (int i = 0; i <= static_cast<int>(VoiceTemplates::MaxCuesPerVoice); ++i) tooMany += std::string(i ? "," : "") + cue;
    EXPECT_THROW(VoiceTemplates::Build(nlohmann::json::parse(tooMany + "]}]}"), "Test.json"), std::invalid_argument);
    // The index is checked too: an entry whose file path climbs out of its folder with ".." has to
    // be refused.
    EXPECT_THROW(VoiceTemplates::ParseIndex(nlohmann::json::parse(
                                                R"({"$type": "VoiceTemplateIndex", "templates": [{"address": "A", "file": "../x.json"}]})"),
                                            "Index.json"),
                 std::invalid_argument);
}

// Every battle sound the setting names resolves; the runner, killer and four-footed sources have
// all their cues.
TEST_F(ShippedSoundContentTest, EveryShippedBattleSoundResolvesInItsSheet) {
    // The fixture cleared the stored instance in SetUp, so this does not see a setting that an
    // earlier test put in place.
    const auto& s = BattleSoundSetting::Instance();
    // Each record is paired with a label that ends up in the failure message. An unset record can
    // sit in this list as a null pointer, and ExpectResolves reports it under its label.
    const std::vector<std::pair<const char*, std::shared_ptr<const SoundMasterData>>> records = {
        {"field", s.fieldBgm},
        {"chase", s.chaseBgm},
        {"boss", s.bossBgm},
        {"ambience", s.ambience},
        {"run", s.footsteps.run},
        {"walk", s.footsteps.walk},
        {"stealth", s.footsteps.stealth},
        {"crawl", s.footsteps.crawl},
        {"jump", s.footsteps.jump},
        {"land", s.footsteps.land},
        {"squat", s.footsteps.squat},
        {"killer move", s.killer.move},
        {"killer copy", s.killer.copyMimicTarget},
        {"killer release", s.killer.releasePossession},
        {"animal land", s.fourFootedAnimal.land},
        {"animal release", s.fourFootedAnimal.releasePossession},
        {"animal idle", s.fourFootedAnimal.voiceIdle},
        {"animal walk", s.fourFootedAnimal.voiceWalk},
        {"animal tension", s.fourFootedAnimal.voiceTension},
        {"animal run", s.fourFootedAnimal.voiceRun},
        {"animal attack", s.fourFootedAnimal.voiceAttack},
        {"animal skill", s.fourFootedAnimal.voiceSkill},
        {"animal dead", s.fourFootedAnimal.voiceDead},
        {"click", Orvik::UI::OrvikButtonSetting::Instance().clickSound},
        {"inactive click", Orvik::UI::OrvikButtonSetting::Instance().inactiveClickSound},
        {"toggle on", Orvik::UI::OrvikButtonSetting::Instance().toggleOnSound},
        {"toggle off", Orvik::UI::OrvikButtonSetting::Instance().toggleOffSound},
        {"tab", Orvik::UI::OrvikButtonSetting::Instance().tabSound},
    };
    // The assertions inside ExpectResolves return from that helper alone, so one broken record
    // does not hide the ones after it.
    for (const auto& [what, record] : records) ExpectResolves(record, what);
    // The sizes are checked first because the loops below would pass without checking anything if
    // the lists were empty.
    ASSERT_EQ(s.fourFootedAnimal.walks.size(), 3u);
    ASSERT_EQ(s.fourFootedAnimal.runs.size(), 3u);
    for (const auto& record : s.fourFootedAnimal.walks) ExpectResolves(record, "animal walks");
    for (const auto& record : s.fourFootedAnimal.runs) ExpectResolves(record, "animal runs");
    // A preload entry names a sheet and no cue, so being able to load it is all there is to check.
    for (const auto& sheet : s.preloadCueSheets)
        EXPECT_NO_THROW(Platform::Assets::Addressables::LoadAssetImmediate<Platform::Audio::CueSheet>(sheet)) << sheet;

    // A value out of range must be refused, here a tension of 2, and not quietly clamped.
    EXPECT_THROW(BattleSoundSetting::FromJson(nlohmann::json::parse(R"({"$type": "BattleSoundSetting", "tension": 2})"), "x"),
                 std::invalid_argument);
    // An id of the wrong type, a number here, must also surface as std::invalid_argument. The JSON
    // library's own type error is not derived from it and would fail this check.
    EXPECT_THROW(BattleSoundSetting::FromJson(nlohmann::json::parse(R"({"$type": "BattleSoundSetting", "fieldBgm": {"id": 1}})"), "x"),
                 std::invalid_argument);
}

// A button, a toggle and a tab authored without sounds of their own play the shipped UI sounds.
TEST_F(ShippedSoundContentTest, AButtonWithoutASoundOfItsOwnClicksWithTheShippedClick) {
    // The button is given no sound of its own, and the player that sounds it exists, with its
    // layer set, before the first frame runs.
    auto* sounds = GameObject::Create("UISoundPlayer")->AddComponent<Sound::UI::UISoundPlayer>();
    sounds->layer = SoundLayer("UI");
    auto* button = GameObject::Create("Button")->AddComponent<Orvik::UI::OrvikButton>();
    // Two frames let both objects start up, and the clear after them drops anything recorded
    // meanwhile.
    RunFrames(2);
    Platform::Audio::SoundRecorder::Clear();
    button->PlayClickSound();
    ASSERT_TRUE(RunUntil([&] { return Started("SE_UI_Click"); }, 600));
    // No clear is needed in between: Started compares whole names, so the "SE_UI_Click" already
    // recorded does not count as "SE_UI_ClickInactive".
    button->PlayInactiveSound();
    ASSERT_TRUE(RunUntil([&] { return Started("SE_UI_ClickInactive"); }, 600));
    // The button's own sound still wins.
    Platform::Audio::SoundRecorder::Clear();
    // The tab sound serves as the override because its cue name differs from the default click,
    // which lets the two be told apart.
    button->clickSoundOverride = Orvik::UI::OrvikButtonSetting::Instance().tabSound;
    button->PlayClickSound();
    ASSERT_TRUE(RunUntil([&] { return Started("SE_UI_Tab"); }, 600));
    // This can hold only because the recorder was cleared after the first click. It is checked
    // after the wait, when the override has already sounded.
    EXPECT_FALSE(Started("SE_UI_Click"));
}

}  // namespace
}  // namespace Orvik::Sound::Testing
