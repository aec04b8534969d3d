/*
 * Reads the stage index and registers each listed scene with the SceneRegistry under its address.
 * Register parses the index and stores the entries; the asset files themselves are loaded only
 * when a scene is built, by BuildScene. The stored entries also answer IsStageScene and tell
 * Unregister which addresses to withdraw.
 */
#include "src/network/StageScenes.h"

#include "src/network/StageIndexReader.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "platform/resources/Resources.h"
#include "platform/scenes/SceneRegistry.h"
#include "src/network/StageAsset.h"
#include "src/network/StageNavigation.h"
#include "src/network/StageSceneBuilder.h"
#include "platform/core/GameObject.h"

namespace Orvik::Network {

namespace {

constexpr std::size_t kMaxIndexBytes = 64 * 1024;
constexpr std::size_t kMaxScenes = 64;
constexpr std::size_t kMaxAssetsPerScene = 8;

std::vector<StageScenes::Entry>& Registered() {
    static std::vector<StageScenes::Entry> entries;
    return entries;
}

// Looked up at each scene build, so a hook set after Register still applies to the scenes already
// registered.
std::function<void()>& SceneBuiltHook() {
    static std::function<void()> hook;
    return hook;
}

// A file name under the stage folder: relative, never climbing out.
void BuildScene(const StageScenes::Entry& entry) {
    const auto folder = std::filesystem::path(Platform::Resources::Resources::Root()) / "Stages";
    // A scene may consist of several assets, built in index order; one navigation object then
    // serves them all.
    for (const auto& file : entry.assets) StageSceneBuilder::Build(StageAsset::Load((folder / file).string()));
    Platform::Core::GameObject::Create("StageNavigation")->AddComponent<StageNavigation>();
    // Runs last, when the stage objects and the navigation object have been created.
    if (auto& hook = SceneBuiltHook()) hook();
}

}  // namespace

// Checks the whole index before returning, so one bad entry rejects all scenes and not just its
// own.
std::vector<StageScenes::Entry> StageScenes::ParseIndex(const std::string& text, const std::string& source) {
    const auto scenes = StageIndexReader::Entries(text, source, kMaxIndexBytes, "StageSceneIndex", "scenes", kMaxScenes);
    auto fail = [&](const std::string& what) -> void { throw StageAssetException(source + ": " + what); };
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        const auto where = "scenes[" + std::to_string(i) + "]";
        const auto& scene = scenes[i];
        if (!scene.is_object() || !scene.contains("address") || !scene["address"].is_string() || !scene.contains("assets") ||
            !scene["assets"].is_array())
            fail(where + ": needs an address and a list of assets");
        Entry entry;
        entry.address = scene["address"].get<std::string>();
        StageIndexReader::CheckAddress(entry.address, entries, where, source);
        const auto& assets = scene["assets"];
        if (assets.empty() || assets.size() > kMaxAssetsPerScene)
            fail(where + ".assets: needs 1 to " + std::to_string(kMaxAssetsPerScene) + " files");
        for (const auto& file : assets) {
            // The type test must come first: get on a non-string throws the JSON library's own
            // exception, not the StageAssetException that Register catches.
            if (!file.is_string() || !StageIndexReader::IsSafeJsonFile(file.get<std::string>()))
                fail(where + ".assets: not a .json file under the stage folder");
            entry.assets.push_back(file.get<std::string>());
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

void StageScenes::Register() {
    // Withdraws the earlier scenes first, so a repeated call leaves no outdated addresses behind.
    // If reading then fails, the error is logged and no stage scene is registered.
    Unregister();
    const auto path = (std::filesystem::path(Platform::Resources::Resources::Root()) / IndexFile).string();
    try {
        Registered() = ParseIndex(StageAssetDetail::ReadBounded(path, kMaxIndexBytes), path);
    } catch (const StageAssetException& e) {
        Platform::Core::Debug::LogError(std::string("[StageScenes] ") + e.what());
        return;
    }
    for (const auto& entry : Registered())
        Platform::Scenes::SceneRegistry::Register(entry.address, [entry] { BuildScene(entry); });
}

void StageScenes::Unregister() {
    // The registry must be told before the list is cleared, as the addresses are taken from it.
    for (const auto& entry : Registered()) Platform::Scenes::SceneRegistry::Unregister(entry.address);
    Registered().clear();
}

bool StageScenes::IsStageScene(const std::string& address) {
    for (const auto& entry : Registered())
        if (entry.address == address) return true;
    return false;
}

// Returns the live list, not a copy: Register and Unregister change it, so don't hold iterators or
// element references across those calls.
const std::vector<StageScenes::Entry>& StageScenes::Entries() { return Registered(); }

void StageScenes::SetSceneBuiltHook(std::function<void()> hook) { SceneBuiltHook() = std::move(hook); }

}  // namespace Orvik::Network
