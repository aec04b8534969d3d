#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "src/settings/SoundMasterData.h"

namespace Orvik::Sound {

// The battle's sounds: the three music pieces and the starting tension, the ambience cue, the
// cues of the movement sources of runner, killer and four-footed bodies, and the cue sheets the
// battle scene preloads. Read once from "Sound/BattleSounds.json" of the assets; a file that
// cannot be read gives an empty setting (no records) and an error in the log.
class BattleSoundSetting {
public:
    using Record = std::shared_ptr<const SoundMasterData>;
    static constexpr const char* File = "Sound/BattleSounds.json";
    static constexpr std::size_t MaxVariants = 8;
    static constexpr std::size_t MaxPreloads = 32;

    struct Footsteps {
        Record run, walk, stealth, crawl, jump, land, squat;
    };
    struct Killer {
        Record move, copyMimicTarget, releasePossession;
    };
    struct FourFootedAnimal {
        std::vector<Record> walks, runs;
        Record land, releasePossession;
        Record voiceIdle, voiceWalk, voiceTension, voiceRun, voiceAttack, voiceSkill, voiceDead;
    };

    Record fieldBgm, chaseBgm, bossBgm;
    float tension = 0;
    Record ambience;
    Footsteps footsteps;
    Killer killer;
    FourFootedAnimal fourFootedAnimal;
    std::vector<std::string> preloadCueSheets;

    static const BattleSoundSetting& Instance();
    // Replaces the kept setting; null reads the file again on the next use.
    static void SetInstance(std::shared_ptr<const BattleSoundSetting> setting);
    // std::invalid_argument naming the member at fault.
    static std::shared_ptr<const BattleSoundSetting> FromJson(const nlohmann::json& document, const std::string& source);
};

}  // namespace Orvik::Sound
