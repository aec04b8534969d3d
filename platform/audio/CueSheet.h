#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace Platform::Audio {

// A cue-sheet asset (catalog type "CueSheet"): JSON
// {"cues": [{"id": 3, "name": "...", "category": "Music", "length": 2.5, "loop": false}]}.
// The sheet's name is its registry key; it reports itself loaded once the registry has loaded it.
class CueSheet : public Platform::Core::Object {
public:
    struct Cue {
        std::int32_t id = 0;
        std::string name;
        std::string category;
        double length = 0;  // seconds
        bool loop = false;
    };

    static constexpr const char* TypeName = "CueSheet";

    CueSheet(std::string name, std::vector<Cue> cues);

    const std::vector<Cue>& Cues() const { return cues_; }
    const Cue* FindCue(std::int32_t id) const;
    // The registry holds it and has finished loading it.
    bool IsLoaded() const;

    // Parses the JSON form; throws std::invalid_argument on anything malformed or out of bounds.
    static std::shared_ptr<CueSheet> Parse(const std::string& name, const std::string& json);
    // Registers the asset type with the addressables (once).
    static void EnsureRegistered();

private:
    std::vector<Cue> cues_;
};

}  // namespace Platform::Audio
