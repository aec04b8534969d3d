#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Platform::Core {
class GameObject;
}

namespace Orvik::Sound {

// The shipped voice sets: templates whose root carries a VoicePlayer, registered by address from
// the index "Sound/Voices/VoiceTemplates.json" of the assets. Each set file holds its prefix and
// its voice definitions; a definition's priority follows from its id, as VoicePlayer::Set gives it.
class VoiceTemplates {
public:
    static constexpr const char* IndexFile = "Sound/Voices/VoiceTemplates.json";
    static constexpr const char* Folder = "Sound/Voices";
    static constexpr std::size_t MaxTemplates = 64;
    static constexpr std::size_t MaxCuesPerVoice = 16;
    static constexpr std::size_t MaxRulesPerVoice = 8;
    static constexpr float MaxDistance = 1000.0f;

    struct Entry {
        std::string address;
        std::string file;  // under Folder
    };

    // std::invalid_argument naming the member at fault.
    static std::vector<Entry> ParseIndex(const nlohmann::json& index, const std::string& source);
    static std::shared_ptr<Platform::Core::GameObject> Build(const nlohmann::json& voiceSet, const std::string& source);

    // A malformed index is logged and registers nothing; a malformed set fails its own build.
    static void Register();
    static void Unregister();
    static const std::vector<Entry>& Entries();
};

}  // namespace Orvik::Sound
