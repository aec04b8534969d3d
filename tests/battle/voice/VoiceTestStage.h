/*
 * Sets up real voice playback for tests without shipped assets: it writes a small catalog and cue
 * sheets into a temporary directory and registers a voice template made in code. SetUp fills the
 * table of lines, from which both the sheet and the template are derived, then starts the sound
 * root and waits for a listener. MakeSpeaker loads a body and, if wanted, the voice set through
 * the character's composition. Tests then read the result from Sounding or from the starts kept by
 * the sound recorder.
 */
#pragma once
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/Addressables.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/audio/AudioMiddleware.h"
#include "platform/audio/CueSheet.h"
#include "platform/audio/SoundRecorder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "src/battle/body/BreathState.h"
#include "src/battle/character/CharacterComposition.h"
#include "src/battle/body/CharacterInGameVoiceController.h"
#include "src/battle/body/SurvivorCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/data/Enum.h"
#include "src/settings/SoundLayer.h"
#include "src/settings/SoundMasterData.h"
#include "src/sound/Listener.h"
#include "src/sound/SoundRoot.h"
#include "src/sound/SoundSource.h"
#include "src/sound/VoicePlayer.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {

// A body whose breath the test sets.
class VoiceTestBody : public Battle::SurvivorCharacterBody {
public:
    // Has to be spelled out, because declaring the copy constructor below removes the implicit
    // one.
    VoiceTestBody() = default;
    // Copies the base part only; the breath of the copy starts again at None.
    VoiceTestBody(const VoiceTestBody& other) : SurvivorCharacterBody(other) {}
    Battle::BreathState breath = Battle::BreathState::None;
    Battle::BreathState BreathState() const override { return breath; }
};

// Plain pointers to components of one character, which the scene owns. They must not be used after
// the character is destroyed, and `player` stays null for a character made without a voice.
struct VoiceTestCharacter {
    Battle::CharacterBehaviour* character = nullptr;
    Battle::CharacterInGameVoiceController* voice = nullptr;
    VoiceTestBody* body = nullptr;
    Sound::VoicePlayer* player = nullptr;

    void MoveTo(const Platform::Math::Vector3& position) const { character->transform()->SetPosition(position); }
    // The line the character's voice player sounds now on this peer, None when silent.
    Sound::VoiceId Sounding() const {
        // A missing player, a stopped one and one without a current voice all count as silent, so
        // a test can ask about a mute character as well.
        if (!player || !player->IsPlaying() || !player->CurrentVoice()) return Sound::VoiceId::None;
        return player->CurrentVoice()->VoiceId();
    }
};

// An engine with a sound root, a started listener on the layer "World", one cue sheet of voice
// lines ("Sound/VoiceLines.acb", one cue per line, named after it) and the voice set "Kira"
// behind the addressables, loaded into each character through its composition.
//
// Kira's lines and who hears them besides the speaker: Skill (nobody), Healed (survivors),
// Possession (non-survivors), Unlocked (everybody: a killer within 20 m of a survivor speaker, a
// survivor within 5 m of one, any distance otherwise), Idle and Call (everybody), Jump (everybody,
// 0.5 s long), the three breaths (nobody). Lines last 10 s unless said.
class VoiceStageFixture : public EngineFixture {
protected:
    using Role = MasterData::InGameCharacterRole;
    using VoiceId = Sound::VoiceId;
    using Vector3 = Platform::Math::Vector3;

    // One row per line. Its place in the table, counted from 1, is its cue id in the sheet as well
    // as in the template.
    struct VoiceCue {
        VoiceId id;
        double length;
        bool loop;
    };

    void SetUp() override {
        EngineFixture::SetUp();
        Platform::Audio::SoundRecorder::Clear();
        Platform::Audio::CueSheet::EnsureRegistered();
        Platform::Audio::AudioMiddleware::SetInitializationDelayFrames(0);
        // Has to be filled before the catalog is written and before the template is first asked
        // for, since both read it.
        voiceCues = {{VoiceId::Skill, 10, false},     {VoiceId::Healed, 10, false}, {VoiceId::Possession, 10, false},
                     {VoiceId::Unlocked, 10, false},  {VoiceId::Idle, 10, false},   {VoiceId::Call, 10, false},
                     {VoiceId::Jump, 0.5, false},     {VoiceId::BreathA, 3, true},  {VoiceId::BreathB, 3, true},
                     {VoiceId::BreathC, 3, true}};
        // The callback captures this fixture, so TearDown has to unregister it before the fixture
        // goes away.
        Platform::Assets::TemplateRegistry::Register(VoiceTemplateAddress, [this] { return VoiceTemplate(); });
        WriteVoiceCatalog();
        // Created after the catalog is configured, so that whatever it loads finds the entries.
        Platform::Core::GameObject::Create("SoundRoot")->AddComponent<Sound::SoundRoot>();
        auto listener = Sound::Listener::GetOrCreate(voiceWorld);
        // Without a started listener a line could be refused for reasons that have nothing to do
        // with the test.
        ASSERT_TRUE(RunUntil([&] { return listener.IsCompleted(); }));
        RunFrames(1);
    }

    void TearDown() override {
        // The engine goes first, while the template and the catalog its objects use are still
        // there.
        EngineFixture::TearDown();
        Platform::Assets::TemplateRegistry::Unregister(VoiceTemplateAddress);
        // Drops the settings that point into this fixture's temporary directory.
        Platform::Assets::Addressables::Configure({});
        Platform::Audio::SoundRecorder::Clear();
    }

    // A character of `role` standing at `position`, its voice controller attached; without
    // `withVoice` its composition holds no voice player.
    VoiceTestCharacter MakeSpeaker(Role role, const Vector3& position, bool withVoice = true) {
        using Platform::Core::GameObject;
        VoiceTestCharacter c;
        auto* object = GameObject::Create("Speaker");
        object->transform()->SetPosition(position);
        c.character = object->AddComponent<Battle::CharacterBehaviour>();
        // Set before the composition and the voice are attached, so both find the character with
        // its final role.
        c.character->CharacterRole = role;
        auto* composition = object->AddComponent<Battle::CharacterComposition>();
        c.character->composition = composition;
        composition->Attach(*c.character);
        c.voice = object->AddComponent<Battle::CharacterInGameVoiceController>();
        auto* bodyObject = GameObject::Create("Body", object->transform());
        // Inactive until the agent type is set, so the body does not start without it.
        bodyObject->SetActive(false);
        c.body = bodyObject->AddComponent<VoiceTestBody>();
        c.body->navMeshAgentTypeName = "Humanoid";
        bodyObject->SetActive(true);
        composition->SetBody(c.body);
        // The body has to be complete before the voice controller is attached, as the breath state
        // is read from it.
        Await(composition->LoadBody({}));
        if (withVoice) {
            Await(composition->LoadVoicePlayer(Platform::Assets::AssetReference(VoiceTemplateGuid)));
            c.player = composition->VoicePlayer();
            // The same layer as the listener started in SetUp.
            c.player->SetLayer(voiceWorld);
        }
        // Comes last, when the composition already holds the body and, if there is one, the voice
        // player.
        c.voice->Attach(*c.character);
        return c;
    }

    // A sheet of its own cues behind the addressables beside the voice lines.
    void AddVoiceSheet(const std::string& name, std::vector<std::pair<std::string, double>> cues) {
        // A name used twice replaces the earlier sheet, and the name "VoiceLines" would replace
        // the voice lines. The whole catalog is written again, so sheets added before remain
        // available.
        extraSheets[name] = std::move(cues);
        WriteVoiceCatalog();
    }

    static std::shared_ptr<const Sound::SoundMasterData> VoiceCueRecord(const std::string& sheet, int cueId, const std::string& cue) {
        // The path has to match the address WriteVoiceCatalog gives the sheet. For "Cries", 2 and
        // "Run" the record is named "Cries:Run" and points to cue 2 in "Sound/Cries.acb".
        return std::make_shared<Sound::SoundMasterData>(sheet + ":" + cue, "Sound/" + sheet + ".acb", cueId, cue);
    }

    // The starts recorded since the last clear, as "<source object> <cue>".
    static std::vector<std::string> VoiceStarts() {
        std::vector<std::string> out;
        // Other kinds of record are skipped, so the result lists starts in the order they were
        // recorded, such as "CryWalk Walk".
        for (const auto& record : Platform::Audio::SoundRecorder::Records())
            if (record.kind == Platform::Audio::SoundRecord::Kind::Start) out.push_back(record.source + " " + record.cueName);
        return out;
    }

    const Sound::SoundLayer voiceWorld{"World"};

private:
    // The registry knows the template by its address while MakeSpeaker loads it by its guid; the
    // catalog entry ties the two together.
    static constexpr const char* VoiceTemplateAddress = "Test/Voice/Kira.prefab";
    static constexpr const char* VoiceTemplateGuid = "00000000000000000000000000000f0e";

    std::shared_ptr<Platform::Core::GameObject> VoiceTemplate() const {
        using Rule = Sound::VoiceDefinition::SoundHearableDistance;
        using SharedModels::PlayerRole;
        auto root = Platform::Core::GameObject::CreateTemplate("Kira");
        auto* player = root->AddComponent<Sound::VoicePlayer>();
        player->prefix = "Kira";
        for (std::size_t i = 0; i < voiceCues.size(); ++i) {
            const VoiceId id = voiceCues[i].id;
            std::vector<Rule> rules;
            // Only Unlocked gets distance rules. An empty list leaves a line without a limit on
            // distance.
            if (id == VoiceId::Unlocked)
                rules = {Rule(PlayerRole::Survivor, PlayerRole::Killer, 20), Rule(PlayerRole::Survivor, PlayerRole::Survivor, 5)};
            // The cue id is the row's index plus one, as in WriteVoiceCatalog: Jump at index 6 is
            // cue 7. The two have to be changed together.
            player->Set(id, {VoiceCueRecord("VoiceLines", static_cast<int>(i) + 1, std::string(EnumName(id)))}, rules);
        }
        return root;
    }

    // Writes one JSON file per sheet and then the catalog that lists them, and points the
    // addressables at the directory. It can be called again at any time to take in new sheets.
    void WriteVoiceCatalog() {
        namespace fs = std::filesystem;
        std::string lines;
        for (std::size_t i = 0; i < voiceCues.size(); ++i) {
            // An entry has to fit into 200 bytes, since snprintf cuts off the rest and the JSON
            // would no longer parse. Cue names are therefore kept short and free of characters
            // that need escaping.
            char entry[200];
            std::snprintf(entry, sizeof entry, R"(%s{"id": %zu, "name": "%s", "category": "Voice", "length": %g, "loop": %s})",
                          i ? "," : "", i + 1, std::string(EnumName(voiceCues[i].id)).c_str(), voiceCues[i].length,
                          voiceCues[i].loop ? "true" : "false");
            lines += entry;
        }
        std::map<std::string, std::string> sheets{{"VoiceLines", "[" + lines + "]"}};
        for (const auto& [name, cues] : extraSheets) {
            std::string list;
            for (std::size_t i = 0; i < cues.size(); ++i) {
                char entry[200];
                // Extra sheets carry no loop flag. The separator is left out for the first cue
                // only, as JSON allows no stray comma.
                std::snprintf(entry, sizeof entry, R"(%s{"id": %zu, "name": "%s", "category": "Voice", "length": %g})",
                              i ? "," : "", i + 1, cues[i].first.c_str(), cues[i].second);
                list += entry;
            }
            sheets[name] = "[" + list + "]";
        }
        // The template's entry comes first, so each sheet's entry below can begin with a comma.
        std::string entries = std::string(R"({"address": ")") + VoiceTemplateAddress + R"(", "guid": ")" +
                              VoiceTemplateGuid + R"(", "type": "GameObject"})";
        for (const auto& [name, cues] : sheets) {
            const auto file = fs::path(voiceAssets.path()) / "Sound" / (name + ".json");
            fs::create_directories(file.parent_path());
            // The temporary stream closes at the end of the statement, so the file is complete
            // before the addressables are configured.
            std::ofstream(file, std::ios::binary) << R"({"cues": )" << cues << "}";
            entries += R"(, {"address": "Sound/)" + name + R"(.acb", "type": "CueSheet", "file": "Sound/)" + name + R"(.json"})";
        }
        std::ofstream(fs::path(voiceAssets.path()) / "AddressableCatalog.json", std::ios::binary)
            << R"({"catalogId": "VoiceStage", "assets": [)" << entries << "]}";
        Platform::Assets::AddressablesSettings settings;
        settings.assetsRoot = voiceAssets.path();
        // Comes after the files are written, so the new settings never refer to a catalog that is
        // not there yet.
        Platform::Assets::Addressables::Configure(settings);
    }

    std::vector<VoiceCue> voiceCues;
    std::map<std::string, std::vector<std::pair<std::string, double>>> extraSheets;
    // Lives as long as the fixture, because assets may be loaded from it at any point of a test.
    TempDir voiceAssets;
};

}  // namespace Orvik::Testing
