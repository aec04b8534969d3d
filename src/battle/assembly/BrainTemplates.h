#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/network/TemplateIndexEntry.h"

#include "src/battle/world/ai/MoodScore.h"

namespace Platform::Core {
class GameObject;
}

namespace Orvik::Battle {

// The brain templates the client ships, registered by address from the brain index
// (assets/Brains/BrainTemplates.json): instantiating an address builds a CharacterBrain with the
// mood settings of its file and a tree component running the tree asset the file names.
class BrainTemplates {
public:
    static constexpr const char* IndexFile = "Brains/BrainTemplates.json";
    static constexpr std::size_t MaxIndexBytes = 64 * 1024;
    static constexpr std::size_t MaxTemplates = 256;
    static constexpr std::size_t MaxBrainBytes = 16 * 1024;

    using Entry = Network::TemplateIndexEntry;  // file under assets/Brains/

    // What a brain file authors; anything it leaves out keeps the brain's own default.
    struct Settings {
        std::string name;
        std::string behaviorTree;  // address of a "BehaviorTree" asset
        float mood = 0.0f;
        MoodScore moodOnAttackedScore;
        MoodScore moodOnTargetNotFoundScore;
        MoodScore moodOnTargetFoundScore;
        float alertRange = 30.0f;
        float searchIntervalSeconds = 0.5f;
    };

    // Reads the index under the assets root; an unusable index is logged and registers nothing.
    static void Register();
    static void Unregister();
    static const std::vector<Entry>& Entries();
    // The addresses of the trees the registered brains run (read from their files).
    static std::vector<std::string> TreeAddresses();

    // Throw Network::StageAssetException naming `source` and the problem.
    static std::vector<Entry> ParseIndex(const std::string& text, const std::string& source);
    static Settings Parse(std::string_view text, const std::string& source);
    static Settings Load(const std::string& path);

    // The template object: the brain and its tree component on one object. The tree is loaded
    // through the addressables at once; a tree that cannot be loaded throws, and no brain is made.
    static std::shared_ptr<Platform::Core::GameObject> Build(const Settings& settings);
};

}  // namespace Orvik::Battle
