#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/Addressables.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/audio/CueSheet.h"
#include "platform/audio/SoundRecorder.h"
#include "platform/core/GameObject.h"
#include "platform/render/Volume.h"
#include "platform/ui/Camera.h"
#include "platform/ui/EventSystem.h"
#include "src/battle/world/BattleSoundObjects.h"
#include "src/network/StageAsset.h"
#include "src/network/StageObjectBuilders.h"
#include "src/network/StageObjectMarker.h"
#include "src/sound/AmbiencePlayer.h"
#include "src/sound/BattleSoundSetting.h"
#include "src/sound/InGameBGMPlayer.h"
#include "src/sound/SoundResourcePreloader.h"
#include "src/sound/UISoundPlayer.h"
#include "src/sound/VoicePlayer.h"
#include "src/sound/VoiceTemplates.h"
#include "src/ui/OrvikButton.h"
#include "src/ui/OrvikButtonSetting.h"
#include "tests/sound/VoiceSoundFixture.h"

namespace Orvik::Sound::Testing {
namespace {

namespace fs = std::filesystem;
using Platform::Core::GameObject;
using SharedModels::PlayerRole;

const fs::path kShipped = fs::path(ORVIK_SOURCE_DIR) / "assets";

nlohmann::json ReadShipped(const std::string& file) {
    std::ifstream in(kShipped / file);
    return nlohmann::json::parse(in);
}

// The sound fixture on the shipped catalog, with the shipped voice sets registered.
class ShippedSoundContentTest : public VoiceSoundFixture {
protected:
    void SetUp() override {
        VoiceSoundFixture::SetUp();
        Platform::Assets::AddressablesSettings settings;
        settings.assetsRoot = kShipped.string();
        Platform::Assets::Addressables::Configure(settings);
        VoiceTemplates::Register();
        BattleSoundSetting::SetInstance(nullptr);
        Orvik::UI::OrvikButtonSetting::SetInstance(nullptr);
    }
    void TearDown() override {
        VoiceTemplates::Unregister();
        BattleSoundSetting::SetInstance(nullptr);
        Orvik::UI::OrvikButtonSetting::SetInstance(nullptr);
        VoiceSoundFixture::TearDown();
    }

    // The record's cue is in its sheet, by id and by name.
    static void ExpectResolves(const std::shared_ptr<const SoundMasterData>& record, const std::string& what) {
        ASSERT_TRUE(record) << what << ": no record";
        std::shared_ptr<Platform::Audio::CueSheet> sheet;
        ASSERT_NO_THROW(sheet = Platform::Assets::Addressables::LoadAssetImmediate<Platform::Audio::CueSheet>(
                            record->AcbAssetReference()))
            << what << ": " << record->AcbAssetReference();
        ASSERT_TRUE(sheet) << what;
        bool found = false;
        for (const auto& cue : sheet->Cues()) found = found || (cue.id == record->CueId() && cue.name == record->CueName());
        EXPECT_TRUE(found) << what << ": " << record->AcbAssetReference() << " has no cue " << record->CueId() << " "
                           << record->CueName();
    }

    static std::vector<std::string> StartedCues() {
        std::vector<std::string> cues;
        for (const auto& record : Platform::Audio::SoundRecorder::Records())
            if (record.kind == Platform::Audio::SoundRecord::Kind::Start) cues.push_back(record.cueName);
        return cues;
    }
    static bool Started(const std::string& cue) {
        for (const auto& name : StartedCues())
            if (name == cue) return true;
        return false;
    }
};

// Every character and mob that master data lists speaks from its own set: the battle, result,
// level-up and home lines it may say resolve in its own sheet and sound when played.
TEST_F(ShippedSoundContentTest, EveryShippedCharacterAndMobSpeaksItsLinesFromItsOwnVoiceSet) {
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
        const auto address = ReadShipped(c.record).at("voicePlayerTemplateAsset").get<std::string>();
        auto builder = Platform::Assets::TemplateRegistry::Find(address);
        ASSERT_TRUE(builder) << address << " is not registered";
        auto voiceTemplate = builder();
        auto* player = Platform::Core::Instantiate(voiceTemplate->GetComponent<VoicePlayer>());
        ASSERT_TRUE(player);
        EXPECT_EQ(player->Prefix(), c.prefix);
        player->SetLayer(world);
        for (const auto& definition : player->VoiceDefinitions()) {
            EXPECT_FALSE(definition.SoundMasters().empty()) << EnumName(definition.VoiceId());
            for (const auto& master : definition.SoundMasters()) {
                ExpectResolves(master, c.prefix + " " + std::string(EnumName(definition.VoiceId())));
                // One set's lines come from its own sheet.
                EXPECT_EQ(master->AcbAssetReference(), "Assets/Orvik/Sound/CueSheets/Voice_" + c.prefix);
            }
        }
        for (auto id : c.lines) {
            SCOPED_TRACE(EnumName(id));
            ASSERT_TRUE(player->IsDefined(id));
            Platform::Audio::SoundRecorder::Clear();
            auto play = player->Play(id);
            ASSERT_TRUE(RunUntil([&] { return !StartedCues().empty(); }, 600)) << "nothing sounded";
            EXPECT_TRUE(StartedCues().front().starts_with("VO_" + c.prefix + "_" + std::string(EnumName(id)) + "_"))
                << StartedCues().front();
            player->Stop().Forget();
            RunFrames(1);
        }
        GameObject::Destroy(player->gameObject());
        RunFrames(1);
    }
}

// The other side hears a survivor's fall from further than its other lines, and lines meant only
// for the speaker carry no distance at all.
TEST_F(ShippedSoundContentTest, ShippedHearingRulesReachTheOtherSideAsFarAsTheyShould) {
    auto aoi = Platform::Assets::TemplateRegistry::Find("Assets/Orvik/Characters/Aoi/Voice")();
    const auto* voice = aoi->GetComponent<VoicePlayer>();
    EXPECT_TRUE(voice->IsHearable(VoiceId::Dying, PlayerRole::Survivor, PlayerRole::Killer, 30));
    EXPECT_FALSE(voice->IsHearable(VoiceId::Dying, PlayerRole::Survivor, PlayerRole::Killer, 30.5f));
    EXPECT_FALSE(voice->IsHearable(VoiceId::Unlocked, PlayerRole::Survivor, PlayerRole::Killer, 25));
    EXPECT_TRUE(voice->IsHearable(VoiceId::Unlocked, PlayerRole::Survivor, PlayerRole::Survivor, 500));
    EXPECT_TRUE(voice->IsHearable(VoiceId::BreathA, PlayerRole::Survivor, PlayerRole::Killer, 500));
    // The priorities follow from the ids.
    for (const auto& definition : voice->VoiceDefinitions())
        if (definition.VoiceId() == VoiceId::Dying) EXPECT_EQ(definition.Priority(), 1);
}

TEST_F(ShippedSoundContentTest, AMalformedVoiceSetIsRefusedNamingWhatIsWrong) {
    const auto cue = R"({"id": "a", "acbAssetReference": "Assets/Orvik/Sound/CueSheets/Voice_Aoi", "cueId": 1, "cueName": "x"})";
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
            VoiceTemplates::Build(nlohmann::json::parse(c.set), "Test.json");
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
    std::string tooMany = R"({"$type": "VoiceSet", "prefix": "A", "voiceDefinitions": [{"voiceId": "Win", "soundMasters": [)";
    for (int i = 0; i <= static_cast<int>(VoiceTemplates::MaxCuesPerVoice); ++i) tooMany += std::string(i ? "," : "") + cue;
    EXPECT_THROW(VoiceTemplates::Build(nlohmann::json::parse(tooMany + "]}]}"), "Test.json"), std::invalid_argument);
    EXPECT_THROW(VoiceTemplates::ParseIndex(nlohmann::json::parse(
                                                R"({"$type": "VoiceTemplateIndex", "templates": [{"address": "A", "file": "../x.json"}]})"),
                                            "Index.json"),
                 std::invalid_argument);
}

// Every battle sound the setting names resolves; the runner, killer and four-footed sources have
// all their cues.
TEST_F(ShippedSoundContentTest, EveryShippedBattleSoundResolvesInItsSheet) {
    const auto& s = BattleSoundSetting::Instance();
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
    for (const auto& [what, record] : records) ExpectResolves(record, what);
    ASSERT_EQ(s.fourFootedAnimal.walks.size(), 3u);
    ASSERT_EQ(s.fourFootedAnimal.runs.size(), 3u);
    for (const auto& record : s.fourFootedAnimal.walks) ExpectResolves(record, "animal walks");
    for (const auto& record : s.fourFootedAnimal.runs) ExpectResolves(record, "animal runs");
    for (const auto& sheet : s.preloadCueSheets)
        EXPECT_NO_THROW(Platform::Assets::Addressables::LoadAssetImmediate<Platform::Audio::CueSheet>(sheet)) << sheet;

    EXPECT_THROW(BattleSoundSetting::FromJson(nlohmann::json::parse(R"({"$type": "BattleSoundSetting", "tension": 2})"), "x"),
                 std::invalid_argument);
    EXPECT_THROW(BattleSoundSetting::FromJson(nlohmann::json::parse(R"({"$type": "BattleSoundSetting", "fieldBgm": {"id": 1}})"), "x"),
                 std::invalid_argument);
}

// The battle scene's sound objects on the shipped setting: field music at once, chase music while
// a threat is near, the boss music over it from the transformation, back to the chase after.
TEST_F(ShippedSoundContentTest, TheBattleScenesMusicFollowsTheBattleAndItsSheetsArePreloaded) {
    Platform::Audio::SoundRecorder::Clear();
    auto* root = GameObject::Create("InGameNetworkScene");
    Battle::BattleSoundObjects::Build(root->transform());
    auto* music = InGameBGMPlayer::Instance();
    ASSERT_TRUE(music);
    ASSERT_TRUE(RunUntil([&] { return Started("BGM_Battle_Field"); }, 600)) << "no field music";
    music->PlayChaser();
    ASSERT_TRUE(RunUntil([&] { return Started("BGM_Battle_Chase"); }, 600)) << "no chase music";
    Platform::Audio::SoundRecorder::Clear();
    music->PlayBoss();
    ASSERT_TRUE(RunUntil([&] { return Started("BGM_Battle_Boss"); }, 600)) << "no boss music";
    music->PlayBattle();  // the boss music stays
    RunFrames(30);
    EXPECT_FALSE(Started("BGM_Battle_Field"));
    music->PlayChaser();
    music->StopBoss();
    ASSERT_TRUE(RunUntil([&] { return Started("BGM_Battle_Chase"); }, 600));

    auto* preloader = root->GetComponentInChildren<SoundResourcePreloader>();
    ASSERT_TRUE(preloader);
    ASSERT_TRUE(RunUntil([&] { return preloader->Acbs().size() == BattleSoundSetting::Instance().preloadCueSheets.size(); }, 600));
    for (const auto& sheet : preloader->Acbs()) EXPECT_TRUE(sheet) << "a preloaded sheet did not load";
}

// The shipped stages' ambience markers make the volumes the ambience player blends at the camera.
TEST_F(ShippedSoundContentTest, EachShippedStagesAmbienceSoundsWhereTheCameraIs) {
    Battle::BattleSoundObjects::Install();
    struct Case {
        const char* stage;
        const char* label;
    };
    for (const Case& c : {Case{"Stages/OldSchool.json", "Plain"}, Case{"Stages/AbandonedVillage.json", "Forest"}}) {
        SCOPED_TRACE(c.stage);
        Platform::Audio::SoundRecorder::Clear();
        const auto stage = Network::StageAsset::Load((kShipped / c.stage).string());
        const Network::StageObject* marker = nullptr;
        for (const auto& object : stage.objects)
            if (object.kind == "Ambience") marker = &object;
        ASSERT_TRUE(marker) << "no ambience on the stage";
        auto* volumeObject = GameObject::Create(marker->name);
        volumeObject->AddComponent<Network::StageObjectMarker>()->Set(marker->kind, marker->fields);
        Network::StageObjectBuilders::Find("Ambience")(*volumeObject->GetComponent<Network::StageObjectMarker>());
        ASSERT_TRUE(volumeObject->GetComponent<Platform::Render::Volume>());

        auto* scene = GameObject::Create("Scene");
        Battle::BattleSoundObjects::Build(scene->transform());
        auto* camera = GameObject::Create("Camera")->AddComponent<Platform::UI::Camera>();
        ASSERT_TRUE(RunUntil([&] { return Started("AMB_Stage"); }, 600)) << "no ambience";
        bool labelled = false;
        for (const auto& record : Platform::Audio::SoundRecorder::Records())
            for (const auto& [selector, label] : record.labels) labelled = labelled || (selector == "Ambience" && label == c.label);
        EXPECT_TRUE(labelled) << "the ambience did not take " << c.label;
        GameObject::Destroy(scene);
        GameObject::Destroy(camera->gameObject());
        GameObject::Destroy(volumeObject);
        RunFrames(2);
    }
    Battle::BattleSoundObjects::Uninstall();
}

// A button, a toggle and a tab authored without sounds of their own play the shipped UI sounds.
TEST_F(ShippedSoundContentTest, AButtonWithoutASoundOfItsOwnClicksWithTheShippedClick) {
    auto* sounds = GameObject::Create("UISoundPlayer")->AddComponent<Sound::UI::UISoundPlayer>();
    sounds->layer = SoundLayer("UI");
    auto* button = GameObject::Create("Button")->AddComponent<Orvik::UI::OrvikButton>();
    RunFrames(2);
    Platform::Audio::SoundRecorder::Clear();
    button->PlayClickSound();
    ASSERT_TRUE(RunUntil([&] { return Started("SE_UI_Click"); }, 600));
    button->PlayInactiveSound();
    ASSERT_TRUE(RunUntil([&] { return Started("SE_UI_ClickInactive"); }, 600));
    // The button's own sound still wins.
    Platform::Audio::SoundRecorder::Clear();
    button->clickSoundOverride = Orvik::UI::OrvikButtonSetting::Instance().tabSound;
    button->PlayClickSound();
    ASSERT_TRUE(RunUntil([&] { return Started("SE_UI_Tab"); }, 600));
    EXPECT_FALSE(Started("SE_UI_Click"));
}

}  // namespace
}  // namespace Orvik::Sound::Testing
