#include "tests/sound/VoiceSoundFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "platform/assets/Addressables.h"
#include "platform/audio/AudioMiddleware.h"
#include "platform/audio/CueSheet.h"
#include "platform/audio/CueSheetRegistry.h"
#include "platform/audio/SoundRecorder.h"
#include "src/sound/Listener.h"
#include "src/sound/SoundRoot.h"

namespace Orvik::Testing {

void VoiceSoundFixture::SetUp() {
    EngineFixture::SetUp();
    assetsDir_ = std::make_unique<TempDir>();
    WriteCatalog();
    Platform::Audio::CueSheet::EnsureRegistered();
    Platform::Audio::AudioMiddleware::SetInitializationDelayFrames(0);
    Platform::Audio::SoundRecorder::Clear();
    Platform::Core::GameObject::Create("SoundRoot")->AddComponent<Sound::SoundRoot>();
    auto listener = Sound::Listener::GetOrCreate(world);
    ASSERT_TRUE(RunUntil([&] { return listener.IsCompleted(); }));
    RunFrames(1);
}

void VoiceSoundFixture::TearDown() {
    EngineFixture::TearDown();
    Platform::Assets::Addressables::Configure({});
    Platform::Audio::SoundRecorder::Clear();
    assetsDir_.reset();
}

std::map<std::string, std::shared_ptr<const Sound::SoundMasterData>> VoiceSoundFixture::AddSheet(
    const std::string& sheet, const std::vector<CueEntry>& cues) {
    nlohmann::json list = nlohmann::json::array();
    std::map<std::string, std::shared_ptr<const Sound::SoundMasterData>> records;
    const std::string address = "Sound/" + sheet + ".acb";
    for (size_t i = 0; i < cues.size(); ++i) {
        const int id = static_cast<int>(i) + 1;
        list.push_back({{"id", id},
                        {"name", cues[i].name},
                        {"category", "Voice"},
                        {"length", cues[i].length},
                        {"loop", cues[i].loop}});
        records[cues[i].name] =
            std::make_shared<Sound::SoundMasterData>(sheet + "." + cues[i].name, address, id, cues[i].name);
    }
    const auto file = std::filesystem::path(assetsDir_->path()) / "Assets" / address;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << nlohmann::json{{"cues", list}}.dump();
    sheets_.push_back(address);
    WriteCatalog();
    return records;
}

std::shared_ptr<const Sound::SoundMasterData> VoiceSoundFixture::MissingCue(const std::string& name) {
    return std::make_shared<Sound::SoundMasterData>("Missing." + name, "Sound/Missing.acb", 1, name);
}

Sound::SoundSource* VoiceSoundFixture::AddSourceChild(Platform::Core::GameObject* parent, const std::string& name,
                                                      std::shared_ptr<const Sound::SoundMasterData> record) {
    auto* source = Platform::Core::GameObject::Create(name, parent->transform())->AddComponent<Sound::SoundSource>();
    source->soundMasterData = std::move(record);
    return source;
}

void VoiceSoundFixture::AwaitLoaded(Platform::Core::GameObject* root) {
    auto sources = root->GetComponentsInChildren<Sound::SoundSource>(true);
    ASSERT_TRUE(RunUntil([&] {
        for (auto* source : sources)
            if (!source->Loaded() || !source->AtomSourceInitialized()) return false;
        return true;
    })) << "the sources did not load";
}

std::vector<std::string> VoiceSoundFixture::Events() {
    std::vector<std::string> out;
    for (const auto& record : Platform::Audio::SoundRecorder::Records()) {
        if (record.kind == Platform::Audio::SoundRecord::Kind::Update) continue;
        out.push_back(std::string(record.kind == Platform::Audio::SoundRecord::Kind::Start ? "Start " : "Stop ") +
                      record.source + " " + record.cueName);
    }
    return out;
}

std::vector<std::string> VoiceSoundFixture::Starts() {
    std::vector<std::string> out;
    for (const auto& record : Platform::Audio::SoundRecorder::Records())
        if (record.kind == Platform::Audio::SoundRecord::Kind::Start) out.push_back(record.source + " " + record.cueName);
    return out;
}

void VoiceSoundFixture::ClearRecords() { Platform::Audio::SoundRecorder::Clear(); }

void VoiceSoundFixture::WriteCatalog() {
    nlohmann::json catalog = {{"catalogId", "OrvikVoiceTest"}, {"assets", nlohmann::json::array()}};
    for (const auto& address : sheets_)
        catalog["assets"].push_back({{"address", address}, {"type", "CueSheet"}, {"file", "Assets/" + address}});
    std::ofstream(std::filesystem::path(assetsDir_->path()) / "AddressableCatalog.json") << catalog.dump(2);
    // The catalog is read again by the next runtime.
    Platform::Assets::AddressablesSettings settings;
    settings.assetsRoot = assetsDir_->path();
    Platform::Assets::Addressables::Configure(settings);
}

}  // namespace Orvik::Testing
