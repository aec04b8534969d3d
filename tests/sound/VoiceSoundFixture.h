#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "src/settings/SoundLayer.h"
#include "src/settings/SoundMasterData.h"
#include "src/sound/SoundSource.h"
#include "tests/sound/SoundFixture.h"

namespace Orvik::Sound::Testing {

// The sound fixture with a sound root and a started listener of the layer "World", for the voice,
// movement and mob sound players.
class VoiceSoundFixture : public SoundFixture {
protected:
    struct CueEntry {
        std::string name;
        double length = 10;  // seconds
        bool loop = false;
    };

    void SetUp() override;
    void TearDown() override;

    // A sheet of "Voice" cues in order (ids from 1); answers their records by cue name.
    std::map<std::string, std::shared_ptr<const SoundMasterData>> AddSheet(const std::string& sheet,
                                                                          const std::vector<CueEntry>& cues);

    // A template child carrying a source that loads `record` once made.
    static SoundSource* AddSourceChild(Platform::Core::GameObject* parent, const std::string& name,
                                       std::shared_ptr<const SoundMasterData> record);
    // Runs frames until every source below `root` has loaded its record and made its player.
    void AwaitLoaded(Platform::Core::GameObject* root);

    // Starts and stops since the last ClearRecords, as "Start <source> <cue>" / "Stop <source> <cue>".
    static std::vector<std::string> Events();
    // Starts only, as "<source> <cue>".
    static std::vector<std::string> Starts();
    static void ClearRecords();

    const SoundLayer world{"World"};
};

}  // namespace Orvik::Sound::Testing
