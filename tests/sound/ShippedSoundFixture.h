/*
 * Points the sound fixture at the assets in the source tree in place of sheets made for the test,
 * and gives tests helpers to read that data and to see what sounded. SetUp lets the base build its
 * world first, then switches the addressables to the shipped catalog, registers the voice
 * templates and drops stored settings; TearDown undoes this before the base goes down.
 * ExpectResolves checks a record on paper, while StartedCues and Started look at what the recorder
 * kept since it was last cleared.
 */
#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Addressables.h"
#include "platform/audio/CueSheet.h"
#include "platform/audio/SoundRecorder.h"
#include "src/sound/BattleSoundSetting.h"
#include "src/sound/SoundRoot.h"
#include "src/sound/VoiceTemplates.h"
#include "src/ui/OrvikButtonSetting.h"
#include "tests/sound/VoiceSoundFixture.h"

namespace Orvik::Sound::Testing {

// The build has to define ORVIK_SOURCE_DIR as the root of the source tree.
inline const std::filesystem::path kShipped = std::filesystem::path(ORVIK_SOURCE_DIR) / "assets";

// A missing file is not reported as such: the stream yields nothing, and parse throws on the empty
// input.
inline nlohmann::json ReadShipped(const std::string& file) {
    std::ifstream in(kShipped / file);
    return nlohmann::json::parse(in);
}

// The sound fixture on the shipped catalog, with the shipped voice sets registered.
class ShippedSoundFixture : public VoiceSoundFixture {
protected:
    void SetUp() override {
        // The base comes first because the next statement already uses the sound root.
        VoiceSoundFixture::SetUp();
        // As the application's root has it: the music plays on its own layer.
        SoundRoot::Instance()->bgmLayer = SoundLayer("BGM");
        Platform::Assets::AddressablesSettings settings;
        settings.assetsRoot = kShipped.string();
        Platform::Assets::Addressables::Configure(settings);
        VoiceTemplates::Register();
        BattleSoundSetting::SetInstance(nullptr);
        Orvik::UI::OrvikButtonSetting::SetInstance(nullptr);
    }
    void TearDown() override {
        // Templates and settings are shared by the whole process, so they are taken back here;
        // otherwise a later test would find the shipped ones.
        VoiceTemplates::Unregister();
        BattleSoundSetting::SetInstance(nullptr);
        Orvik::UI::OrvikButtonSetting::SetInstance(nullptr);
        VoiceSoundFixture::TearDown();
    }

    // The record's cue is in its sheet, by id and by name.
    static void ExpectResolves(const std::shared_ptr<const SoundMasterData>& record, const std::string& what) {
        // ASSERT macros need a function that returns void, and they leave just this function, so
        // the caller goes on with its next record.
        ASSERT_TRUE(record) << what << ": no record";
        std::shared_ptr<Platform::Audio::CueSheet> sheet;
        ASSERT_NO_THROW(sheet = Platform::Assets::Addressables::LoadAssetImmediate<Platform::Audio::CueSheet>(
                            record->AcbAssetReference()))
            << what << ": " << record->AcbAssetReference();
        ASSERT_TRUE(sheet) << what;
        bool found = false;
        // Id and name must match on the same cue. With cues 1 "Click" and 2 "Cancel", a record for
        // 2 "Click" is not found.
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
    // Compares whole names and does not look at how often or in which order the cue started.
    static bool Started(const std::string& cue) {
        for (const auto& name : StartedCues())
            if (name == cue) return true;
        return false;
    }
};

}  // namespace Orvik::Sound::Testing
