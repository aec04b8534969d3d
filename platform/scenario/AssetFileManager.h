#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/scenario/AssetFile.h"

namespace Platform::Scenario {

// Where the engine's own file access would read from; the program's hook replaces all of them.
enum class AssetFileLoadType { Local = 0, Server = 1, StreamingAssets = 2, Advanced = 3 };

// The engine's file manager: makes a file object for every file the engine needs through its
// custom load hook, steps each load once a frame, and keeps the files until they are unloaded.
class AssetFileManager : public Platform::Core::Behaviour {
public:
    // The custom load hook: (manager, file information, setting data, out file). Handlers run in
    // the order added; the last to give a file wins.
    using FindAsset = std::function<void(AssetFileManager&, const AssetFileInfo&, const AssetFileSettingData&,
                                         std::shared_ptr<AssetFileBase>& file)>;

    enum class FileState { Loading, Loaded, Failed, Downloaded };

    AssetFileManager() = default;
    // A copy takes the setting; hooks and files are its own.
    AssetFileManager(const AssetFileManager& other) : Behaviour(other), loadType_(other.loadType_) {}

    AssetFileLoadType LoadType() const { return loadType_; }
    void SetLoadType(AssetFileLoadType type) { loadType_ = type; }

    int AddFindAsset(FindAsset handler);
    void RemoveFindAsset(int id);

    // Asks for a file: made through the hook the first time, then loaded from the next frame on. A
    // file fetched ahead (download-only) is loaded when asked for again with another priority.
    AssetFileBase* Load(const AssetFileInfo& info, const AssetFileSettingData& settingData);
    // Null when never asked for.
    AssetFileBase* Find(const std::string& fileName) const;
    std::optional<FileState> State(const std::string& fileName) const;
    // No download-only request is running.
    bool IsDownloadEnd() const;
    // Unloads and forgets every file.
    void UnloadAll();

protected:
    void Update() override;
    void OnDestroy() override { UnloadAll(); }

private:
    struct Entry {
        std::shared_ptr<AssetFileBase> file;
        std::unique_ptr<RoutineRunner> runner;
        FileState state = FileState::Loading;
        bool decided = false;
    };

    std::shared_ptr<AssetFileBase> Create(const AssetFileInfo& info, const AssetFileSettingData& settingData);
    void Begin(const std::shared_ptr<Entry>& entry);

    AssetFileLoadType loadType_ = AssetFileLoadType::Local;
    std::vector<std::pair<int, FindAsset>> findAsset_;
    int nextHandlerId_ = 1;
    std::map<std::string, std::shared_ptr<Entry>> files_;
};

}  // namespace Platform::Scenario
