/*
 * Gives sound tests a small world of their own: cue sheets kept as JSON text in a map, written to
 * a temporary folder and published through a catalog. Whenever the map changes, WriteCatalog
 * writes out all sheets and the catalog again and configures the addressables, so the files and
 * the map agree. Tests then make a root, build records with Master and read the result from the
 * recorder.
 */
#include "tests/sound/SoundFixture.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/assets/Addressables.h"
#include "platform/audio/AudioMiddleware.h"
#include "platform/audio/CueSheet.h"
#include "platform/audio/CueSheetRegistry.h"
#include "platform/audio/SoundRecorder.h"
#include "platform/core/GameObject.h"
#include "src/sound/SoundRoot.h"

namespace Orvik::Sound::Testing {

namespace fs = std::filesystem;

void SoundFixture::SetUp() {
    EngineFixture::SetUp();
    // WriteCatalog, at the end of SetUp, needs this folder.
    assets_ = std::make_unique<Orvik::Testing::TempDir>();
    Platform::Audio::CueSheet::EnsureRegistered();
    Platform::Audio::AudioMiddleware::SetInitializationDelayFrames(0);
    sheets_["SE"] = R"([{"id": 1, "name": "Click", "category": "Sfx", "length": 0.5},
        {"id": 2, "name": "Cancel", "category": "Sfx", "length": 0.5},
        {"id": 3, "name": "Step", "category": "Sfx", "length": 0.3}])";
    sheets_["BGM"] = R"([{"id": 1, "name": "Title", "category": "Music", "length": 60, "loop": true},
        {"id": 2, "name": "Home", "category": "Music", "length": 60, "loop": true},
        {"id": 3, "name": "Battle", "category": "Music", "length": 60, "loop": true}])";
    sheets_["Voice"] = R"([{"id": 1, "name": "Hello", "category": "Voice", "length": 1},
        {"id": 2, "name": "Scream", "category": "Voice", "length": 2}])";
    sheets_["Jingle"] = R"([{"id": 1, "name": "Win", "category": "Jingle", "length": 3}])";
    WriteCatalog();
}

// The folder is deleted last, after the engine is down and the addressables no longer point to it.
void SoundFixture::TearDown() {
    EngineFixture::TearDown();
    Platform::Assets::Addressables::Configure({});
    assets_.reset();
}

void SoundFixture::AddSheet(const std::string& name, const std::string& cues) {
    sheets_[name] = cues;
    WriteCatalog();
}

void SoundFixture::WriteCatalog() {
    std::string entries;
    for (const auto& [name, cues] : sheets_) {
        const auto file = fs::path(assets_->path()) / "Sound" / (name + ".json");
        fs::create_directories(file.parent_path());
        // The cue list goes in as raw text, so it must already be a valid JSON array.
        std::ofstream(file, std::ios::binary) << R"({"cues": )" << cues << "}";
        if (!entries.empty()) entries += ",\n";
        // For "SE" this gives the address "Sound/SE.acb" and the file "Sound/SE.json"; the address
        // is a lookup key and need not match the file name. The name is not escaped, so it must
        // not contain quotes or backslashes.
        entries += R"({"address": ")" + SheetAddress(name) + R"(", "type": "CueSheet", "file": "Sound/)" + name + R"(.json"})";
    }
    std::ofstream(fs::path(assets_->path()) / "AddressableCatalog.json", std::ios::binary)
        << R"({"catalogId": "SoundFixture", "assets": [)" << entries << "]}";
    Platform::Assets::AddressablesSettings settings;
    settings.assetsRoot = assets_->path();
    Platform::Assets::Addressables::Configure(settings);
}

// Nothing is compared with the sheet here; the caller must pass an id and a name that belong
// together. The record's own id joins sheet and cue, as in "SE:Click".
std::shared_ptr<const SoundMasterData> SoundFixture::Master(const std::string& sheet, int cueId, const std::string& cueName) {
    return std::make_shared<SoundMasterData>(sheet + ":" + cueName, SheetAddress(sheet), cueId, cueName);
}

SoundRoot* SoundFixture::CreateRoot() { return Platform::Core::GameObject::Create("SoundRoot")->AddComponent<SoundRoot>(); }

// Rounds up to whole frames at 60 a second: 0.5 gives 30 and 0.51 gives 31. The tiny subtraction
// keeps a product that lands a hair above a whole number from costing an extra frame.
void SoundFixture::RunSeconds(double seconds) { RunFrames(static_cast<int>(std::ceil(seconds * 60 - 1e-6))); }

std::vector<std::string> SoundFixture::Recorded(Platform::Audio::SoundRecord::Kind kind) {
    std::vector<std::string> out;
    for (const auto& record : Platform::Audio::SoundRecorder::Records())
        if (record.kind == kind) out.push_back(record.source + ":" + record.cueName);
    return out;
}

}  // namespace Orvik::Sound::Testing
