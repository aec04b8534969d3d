#pragma once
#include <cstdint>
#include <memory>

namespace Platform::Audio {

class CueSheet;

// One cue of one sheet: what a source starts.
struct CueReference {
    std::shared_ptr<CueSheet> acbAsset;
    std::int32_t cueId = 0;

    bool IsEmpty() const { return !acbAsset; }
};

}  // namespace Platform::Audio
