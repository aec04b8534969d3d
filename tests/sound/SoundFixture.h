#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/SoundRecord.h"
#include "src/settings/SoundMasterData.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Sound {
class SoundRoot;
}

namespace Orvik::Sound::Testing {

// An engine with cue sheets of the test's own behind the addressables ("Sound/{name}.acb"):
// "SE" (Sfx: 1 "Click" 0.5 s, 2 "Cancel" 0.5 s, 3 "Step" 0.3 s), "BGM" (Music, looping: 1 "Title",
// 2 "Home", 3 "Battle"), "Voice" (Voice: 1 "Hello" 1 s, 2 "Scream" 2 s), "Jingle" (Jingle: 1 "Win"
// 3 s). The middleware starts at once; a new sheet loads in 2 frames.
class SoundFixture : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Adds or replaces a sheet; `cues` is the JSON list of its cues.
    void AddSheet(const std::string& name, const std::string& cues);
    // A record of cue `cueId` of sheet `sheet`; a new record object each call.
    static std::shared_ptr<const SoundMasterData> Master(const std::string& sheet, int cueId, const std::string& cueName);
    static std::string SheetAddress(const std::string& sheet) { return "Sound/" + sheet + ".acb"; }
    // A sound root on a new object.
    SoundRoot* CreateRoot();
    void RunSeconds(double seconds);

    // The recorded starts (or stops) since the test began, as "source:cue".
    static std::vector<std::string> Recorded(Platform::Audio::SoundRecord::Kind kind);

private:
    void WriteCatalog();
    std::map<std::string, std::string> sheets_;
    std::unique_ptr<Orvik::Testing::TempDir> assets_;
};

}  // namespace Orvik::Sound::Testing
