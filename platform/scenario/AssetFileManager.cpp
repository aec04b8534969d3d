/*
 * Keeps one entry per file name, with its file object, its running load and a state. Load makes
 * the entry through the handlers and hands it to Begin, which starts the file's load routine;
 * Update steps the running ones. The routine answers through two callbacks, and the first answer
 * sets the state that State and IsDownloadEnd read. UnloadAll stops the loads and drops the
 * entries.
 */
#include "platform/scenario/AssetFileManager.h"

#include <algorithm>

#include "platform/core/Debug.h"

namespace Platform::Scenario {

namespace {

// What a file no hook answered for loads as: nothing, failing, since the engine has no file access of its own.
class UnresolvedAssetFile final : public AssetFileBase {
public:
    using AssetFileBase::AssetFileBase;
    bool CheckCacheOrLocal() override { return false; }
    // The failure is reported from the first MoveNext, not from here, so it arrives through Update
    // like another file's answer.
    std::unique_ptr<Routine> LoadAsync(OnComplete, OnFailed onFailed) override {
        class Fail final : public Routine {
        public:
            explicit Fail(OnFailed onFailed) : onFailed_(std::move(onFailed)) {}
            bool MoveNext() override {
                if (onFailed_) onFailed_();
                return false;
            }

        private:
            OnFailed onFailed_;
        };
        Platform::Core::Debug::LogWarning("No file loader gives \"" + FileName() + "\"");
        return std::make_unique<Fail>(std::move(onFailed));
    }
    void Unload() override { SetLoadEnd(false); }
};

}  // namespace

int AssetFileManager::AddFindAsset(FindAsset handler) {
    const int id = nextHandlerId_++;
    findAsset_.emplace_back(id, std::move(handler));
    return id;
}

void AssetFileManager::RemoveFindAsset(int id) {
    std::erase_if(findAsset_, [id](const auto& entry) { return entry.first == id; });
}

std::shared_ptr<AssetFileBase> AssetFileManager::Create(const AssetFileInfo& info, const AssetFileSettingData& settingData) {
    std::shared_ptr<AssetFileBase> file;
    // A copy: a handler may add or remove handlers.
    auto handlers = findAsset_;
    // The handlers share one file variable, so a later one sees what an earlier one gave and may
    // replace it.
    for (auto& [id, handler] : handlers) {
        (void)id;
        if (handler) handler(*this, info, settingData, file);
    }
    if (!file) file = std::make_shared<UnresolvedAssetFile>(*this, info, settingData);
    return file;
}

// A name asked for again gives the same file object without a new load, even after a failure. The
// exception is a download-only file now wanted with another priority: it takes that priority and
// goes through Begin a second time.
AssetFileBase* AssetFileManager::Load(const AssetFileInfo& info, const AssetFileSettingData& settingData) {
    auto it = files_.find(info.fileName);
    if (it != files_.end()) {
        auto& entry = it->second;
        const bool fetchedAheadOnly = entry->file->Priority() == AssetFileLoadPriority::DownloadOnly;
        if (fetchedAheadOnly && info.priority != AssetFileLoadPriority::DownloadOnly) {
            entry->file->SetPriority(info.priority);
            Begin(entry);
        }
        return entry->file.get();
    }
    auto entry = std::make_shared<Entry>();
    entry->file = Create(info, settingData);
    files_.emplace(info.fileName, entry);
    Begin(entry);
    return entry->file.get();
}

void AssetFileManager::Begin(const std::shared_ptr<Entry>& entry) {
    entry->state = FileState::Loading;
    // Needed for the second run after a download: with the old answer still standing, the
    // callbacks would change nothing.
    entry->decided = false;
    entry->runner.reset();
    auto& file = *entry->file;
    const bool downloadOnly = file.Priority() == AssetFileLoadPriority::DownloadOnly;
    // Nothing to fetch, so the entry is settled without a runner and Update passes it by. Other
    // priorities go on to LoadAsync even when the file is on the device.
    if (downloadOnly && file.CheckCacheOrLocal()) {
        entry->decided = true;
        entry->state = FileState::Downloaded;
        return;
    }
    // The entry owns the runner, whose routine may hold these callbacks; a strong pointer would
    // close a cycle and keep the entry alive. Once the entry is gone, a late answer is dropped.
    std::weak_ptr<Entry> weak = entry;
    auto complete = [weak, downloadOnly] {
        auto e = weak.lock();
        if (!e || e->decided) return;
        e->decided = true;
        e->state = downloadOnly ? FileState::Downloaded : FileState::Loaded;
    };
    auto failed = [weak] {
        auto e = weak.lock();
        if (!e || e->decided) return;
        e->decided = true;
        e->state = FileState::Failed;
        Platform::Core::Debug::LogWarning("The scenario file \"" + e->file->FileName() + "\" failed to load");
    };
    entry->runner = std::make_unique<RoutineRunner>(file.LoadAsync(complete, failed));
}

void AssetFileManager::Update() {
    // A copy: a step may ask for or unload files.
    std::vector<std::shared_ptr<Entry>> running;
    for (auto& [name, entry] : files_) {
        (void)name;
        if (entry->runner) running.push_back(entry);
    }
    for (auto& entry : running) {
        // An earlier step in this pass may have unloaded the files and reset this runner, hence
        // the first test.
        if (!entry->runner || entry->runner->Step()) continue;
        entry->runner.reset();
        if (!entry->decided) {
            entry->decided = true;
            entry->state = FileState::Failed;
            Platform::Core::Debug::LogWarning("The scenario file \"" + entry->file->FileName() + "\" ended its load without an answer");
        }
    }
}

AssetFileBase* AssetFileManager::Find(const std::string& fileName) const {
    auto it = files_.find(fileName);
    return it == files_.end() ? nullptr : it->second->file.get();
}

std::optional<AssetFileManager::FileState> AssetFileManager::State(const std::string& fileName) const {
    auto it = files_.find(fileName);
    if (it == files_.end()) return std::nullopt;
    return it->second->state;
}

// A file whose priority was raised since no longer counts, and with no files the answer is true.
bool AssetFileManager::IsDownloadEnd() const {
    return std::none_of(files_.begin(), files_.end(), [](const auto& entry) {
        return entry.second->state == FileState::Loading && entry.second->file->Priority() == AssetFileLoadPriority::DownloadOnly;
    });
}

void AssetFileManager::UnloadAll() {
    // Moved out first, so an Unload that calls back into the manager can't change the map being
    // walked.
    auto files = std::move(files_);
    files_.clear();
    for (auto& [name, entry] : files) {
        (void)name;
        entry->runner.reset();
        if (entry->file->IsLoadEnd()) entry->file->Unload();
    }
}

}  // namespace Platform::Scenario
