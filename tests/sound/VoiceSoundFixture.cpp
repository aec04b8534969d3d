/*
 * Prepares a world with a sound root and a completed listener, turns lists of cues into sheets and
 * sources, and renders the recorder's global log as short strings that tests can compare. The
 * records answered by AddSheet are what AddSourceChild hangs on template children, and AwaitLoaded
 * runs frames until the sources made from these are ready. The recorder's state is static, so it
 * is cleared both before and after a test.
 */
#include "tests/sound/VoiceSoundFixture.h"

#include <nlohmann/json.hpp>

#include "platform/audio/SoundRecorder.h"
#include "src/sound/Listener.h"

namespace Orvik::Sound::Testing {

void VoiceSoundFixture::SetUp() {
    SoundFixture::SetUp();
    Platform::Audio::SoundRecorder::Clear();
    CreateRoot();
    auto listener = Listener::GetOrCreate(world);
    ASSERT_TRUE(RunUntil([&] { return listener.IsCompleted(); }));
    RunFrames(1);
}

void VoiceSoundFixture::TearDown() {
    SoundFixture::TearDown();
    // Cleared after the base teardown, so that whatever is recorded while it runs is dropped too.
    Platform::Audio::SoundRecorder::Clear();
}

std::map<std::string, std::shared_ptr<const SoundMasterData>> VoiceSoundFixture::AddSheet(
    const std::string& sheet, const std::vector<CueEntry>& cues) {
    nlohmann::json list = nlohmann::json::array();
    std::map<std::string, std::shared_ptr<const SoundMasterData>> records;
    for (size_t i = 0; i < cues.size(); ++i) {
        // Ids follow the position in the list: the first cue gets 1, the third gets 3. Two cues of
        // one name would both enter the sheet, but the map would keep the later record.
        const int id = static_cast<int>(i) + 1;
        list.push_back({{"id", id},
                        {"name", cues[i].name},
                        {"category", "Voice"},
                        {"length", cues[i].length},
                        {"loop", cues[i].loop}});
        records[cues[i].name] = Master(sheet, id, cues[i].name);
    }
    // Qualified because this class's AddSheet hides the base one, which takes the sheet as JSON
    // text.
    SoundFixture::AddSheet(sheet, list.dump());
    return records;
}

SoundSource* VoiceSoundFixture::AddSourceChild(Platform::Core::GameObject* parent, const std::string& name,
                                               std::shared_ptr<const SoundMasterData> record) {
    auto* source = Platform::Core::GameObject::Create(name, parent->transform())->AddComponent<SoundSource>();
    source->soundMasterData = std::move(record);
    return source;
}

void VoiceSoundFixture::AwaitLoaded(Platform::Core::GameObject* root) {
    // The list is taken once, so a source added during the wait is not waited for.
    auto sources = root->GetComponentsInChildren<SoundSource>(true);
    ASSERT_TRUE(RunUntil([&] {
        for (auto* source : sources)
            if (!source->Loaded() || !source->AtomSourceInitialized()) return false;
        return true;
    })) << "the sources did not load";
}

std::vector<std::string> VoiceSoundFixture::Events() {
    std::vector<std::string> out;
    for (const auto& record : Platform::Audio::SoundRecorder::Records()) {
        // With updates skipped here, whatever is not a start is written as a stop below.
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

}  // namespace Orvik::Sound::Testing
