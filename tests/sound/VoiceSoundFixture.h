#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/SoundRecord.h"
#include "platform/core/GameObject.h"
#include "src/settings/SoundLayer.h"
#include "src/settings/SoundMasterData.h"
#include "src/sound/SoundSource.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {

// An engine with a sound root, a started listener of the layer "World" and cue sheets written as
// local assets, for the voice, movement and mob sound players.
class VoiceSoundFixture : public EngineFixture {
protected:
    struct CueEntry {
        std::string name;
        double length = 10;  // seconds
        bool loop = false;
    };

    void SetUp() override;
    void TearDown() override;

    // A cue sheet "<sheet>" with the cues in order (ids from 1); answers their records by cue name,
    // each record's id being "<sheet>.<cue>".
    std::map<std::string, std::shared_ptr<const Sound::SoundMasterData>> AddSheet(const std::string& sheet,
                                                                                 const std::vector<CueEntry>& cues);
    // A record naming a sheet that is not in the catalog.
    static std::shared_ptr<const Sound::SoundMasterData> MissingCue(const std::string& name);

    // A template child carrying a source that loads `record` once made.
    static Sound::SoundSource* AddSourceChild(Platform::Core::GameObject* parent, const std::string& name,
                                              std::shared_ptr<const Sound::SoundMasterData> record);
    // Runs frames until every source below `root` has loaded its record.
    void AwaitLoaded(Platform::Core::GameObject* root);

    // The records of the middleware made since the last Clear, as "<kind> <source> <cue>".
    static std::vector<std::string> Events();
    // Starts only, as "<source> <cue>".
    static std::vector<std::string> Starts();
    static void ClearRecords();

    const Sound::SoundLayer world{"World"};

private:
    void WriteCatalog();

    std::unique_ptr<TempDir> assetsDir_;
    std::vector<std::string> sheets_;
};

}  // namespace Orvik::Testing
