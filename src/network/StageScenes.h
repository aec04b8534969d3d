#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Orvik::Network {

// The stage scenes the client ships, registered by address from the stage index
// (assets/Stages/StageScenes.json): loading one builds its stage assets in order.
class StageScenes {
public:
    static constexpr const char* IndexFile = "Stages/StageScenes.json";

    struct Entry {
        std::string address;
        std::vector<std::string> assets;  // files under assets/Stages/, built in this order
    };

    // Reads the index under the assets root; an unusable index is logged and registers nothing.
    static void Register();
    static void Unregister();

    // The entries of an index text; throws StageAssetException naming `source` and the problem.
    static std::vector<Entry> ParseIndex(const std::string& text, const std::string& source);
    // Whether the address is a registered stage scene (its network objects are placed objects).
    static bool IsStageScene(const std::string& address);
    // The registered entries, in index order.
    static const std::vector<Entry>& Entries();

    // Runs after a stage scene's assets are built, in that scene: the battle adds its world there
    // (the network cannot name it). Empty clears it.
    static void SetSceneBuiltHook(std::function<void()> hook);
};

}  // namespace Orvik::Network
