#pragma once
#include <cstdint>
#include <map>
#include <string>

namespace Platform::Audio {

// One start, stop or parameter update of a source, as the recorder keeps it.
struct SoundRecord {
    enum class Kind { Start, Stop, Update };

    Kind kind = Kind::Start;
    int frame = 0;
    std::string source;    // the source's object name
    std::string sheet;
    std::int32_t cueId = 0;
    std::string cueName;
    std::string category;
    std::string listener;  // the followed listener's object name, or empty
    float volume = 0;      // source volume times category volume
    float pitch = 0;
    std::map<std::string, std::string> labels;
    std::map<std::string, float> controls;

    // One line: "Start BGMPlayer BGM/3 Title [Music] volume=0.4 ...".
    std::string ToString() const;
};

}  // namespace Platform::Audio
