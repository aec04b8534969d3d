/*
 * Builds, for each music test, a throwaway asset folder that holds cue sheets and a catalog, and
 * creates a sound root with a "BGM" layer once that folder is in place. Tests ask for a record
 * with Music, which writes a sheet, lists it in the catalog and configures the addressables again,
 * so the record's address can be found from then on. After the code under test has run, Starts and
 * Stops give the cue names the recorder kept, which is what a test compares.
 */
#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/Addressables.h"
#include "platform/audio/AudioMiddleware.h"
#include "platform/audio/CueSheetRegistry.h"
#include "platform/audio/SoundRecorder.h"
#include "platform/core/GameObject.h"
#include "src/settings/SoundLayer.h"
#include "src/settings/SoundMasterData.h"
#include "src/sound/SoundRoot.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Sound::Testing {

// A sound root with a music layer, the middleware ready at once and cue sheets as files the
// addressables find by address ("Sound/<sheet>"); what would sound is read from the recorder.
class MusicFixture : public Orvik::Testing::EngineFixture {
protected:
    // The defaults describe a minute of looping music, so a test that gives just an id and a name
    // gets a track that does not run out by itself.
    struct Cue {
        int id;
        std::string name;
        std::string category = "Music";
        double length = 60;
        bool loop = true;
    };

    void SetUp() override {
        Orvik::Testing::EngineFixture::SetUp();
        // The folder has to exist before Configure, which writes the catalog into it. As sheets_
        // is still empty here, that first catalog lists no assets.
        assetsDir_ = std::make_unique<Orvik::Testing::TempDir>();
        Platform::Audio::AudioMiddleware::SetInitializationDelayFrames(0);
        Platform::Audio::SoundRecorder::Clear();
        Configure();
        auto* rootObject = Platform::Core::GameObject::Create("SoundRoot");
        root = rootObject->AddComponent<Sound::SoundRoot>();
        root->bgmLayer = Sound::SoundLayer("BGM");
    }

    // The engine goes down while the folder still exists. The addressables then go back to default
    // settings before the folder is dropped, so no setting is left naming a deleted path.
    void TearDown() override {
        Orvik::Testing::EngineFixture::TearDown();
        Platform::Assets::Addressables::Configure({});
        assetsDir_.reset();
    }

    // A cue-sheet asset named `sheet`, and its address.
    std::string AddSheet(const std::string& sheet, const std::vector<Cue>& cues) {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& cue : cues)
            list.push_back({{"id", cue.id}, {"name", cue.name}, {"category", cue.category}, {"length", cue.length}, {"loop", cue.loop}});
        const std::string address = "Sound/" + sheet;
        const auto file = std::filesystem::path(assetsDir_->path()) / "Assets" / (address + ".json");
        std::filesystem::create_directories(file.parent_path());
        // The unnamed stream closes at the end of this statement, so the sheet is fully written
        // before Configure announces it.
        std::ofstream(file, std::ios::binary) << nlohmann::json{{"cues", list}}.dump();
        // The address is appended without a lookup, so each sheet of a test needs a name of its
        // own to be listed once.
        sheets_.push_back(address);
        Configure();
        return address;
    }

    // A record of its own sheet with one looping cue, both named `name`.
    std::shared_ptr<const Sound::SoundMasterData> Music(const std::string& name) {
        // The id and name given here must match those in the record below: Music("Title") writes
        // cue 1 "Title" and returns a record for cue 1 "Title" at "Sound/Title".
        const auto address = AddSheet(name, {Cue{1, name}});
        return std::make_shared<Sound::SoundMasterData>(name, address, 1, name);
    }

    // Cue names of the recorded starts (or stops) so far, in order.
    static std::vector<std::string> Recorded(Platform::Audio::SoundRecord::Kind kind) {
        std::vector<std::string> names;
        for (const auto& record : Platform::Audio::SoundRecorder::Records())
            if (record.kind == kind) names.push_back(record.cueName);
        return names;
    }
    static std::vector<std::string> Starts() { return Recorded(Platform::Audio::SoundRecord::Kind::Start); }
    static std::vector<std::string> Stops() { return Recorded(Platform::Audio::SoundRecord::Kind::Stop); }

    Sound::SoundRoot* root = nullptr;

private:
    // Rewrites the whole catalog from sheets_ on each call. For "Sound/Title" the entry's file is
    // "Assets/Sound/Title.json", relative to assetsRoot and the same path that AddSheet wrote.
    void Configure() {
        nlohmann::json catalog = {{"catalogId", "OrvikMusicTest"}, {"assets", nlohmann::json::array()}};
        for (const auto& address : sheets_)
            catalog["assets"].push_back({{"address", address}, {"type", "CueSheet"}, {"file", "Assets/" + address + ".json"}});
        std::ofstream(std::filesystem::path(assetsDir_->path()) / "AddressableCatalog.json") << catalog.dump(2);
        Platform::Assets::AddressablesSettings settings;
        settings.assetsRoot = assetsDir_->path();
        Platform::Assets::Addressables::Configure(settings);
    }

    std::unique_ptr<Orvik::Testing::TempDir> assetsDir_;
    std::vector<std::string> sheets_;
};

}  // namespace Orvik::Sound::Testing
