#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/assets/TextAsset.h"
#include "platform/core/Object.h"
#include "platform/scenario/Routine.h"
#include "platform/ui/Sprite.h"

namespace Platform::Scenario {

class AssetFileManager;

enum class AssetFileType { Text = 0, Texture = 1, Sound = 2, Object = 3 };

// Preload: needed before the label plays; Normal: needed now; DownloadOnly: fetched ahead for a
// later label, nothing loaded.
enum class AssetFileLoadPriority { Preload = 0, Normal = 1, DownloadOnly = 2 };

// What the engine knows of a file it needs.
struct AssetFileInfo {
    std::string fileName;
    AssetFileType fileType = AssetFileType::Object;
    AssetFileLoadPriority priority = AssetFileLoadPriority::Normal;
};

// Where the data asked for the file.
struct AssetFileSettingData {
    std::string label;
    std::string command;
};

// The base of the file objects the engine loads its files through; a file manager's hook makes
// them. The load is a routine the file manager steps once a frame; its callbacks report the end,
// of which the first decides (a file that failed stays failed).
class AssetFileBase : public std::enable_shared_from_this<AssetFileBase> {
public:
    using OnComplete = std::function<void()>;
    using OnFailed = std::function<void()>;

    AssetFileBase(AssetFileManager& manager, AssetFileInfo info, AssetFileSettingData settingData);
    virtual ~AssetFileBase() = default;
    AssetFileBase(const AssetFileBase&) = delete;
    AssetFileBase& operator=(const AssetFileBase&) = delete;

    const std::string& FileName() const { return info_.fileName; }
    AssetFileType FileType() const { return info_.fileType; }
    AssetFileLoadPriority Priority() const { return info_.priority; }
    const AssetFileInfo& FileInfo() const { return info_; }
    const AssetFileSettingData& SettingData() const { return settingData_; }
    AssetFileManager& FileManager() const { return *manager_; }
    bool IsLoadEnd() const { return isLoadEnd_; }

    // The loaded result of each file type.
    const std::shared_ptr<Platform::Assets::TextAsset>& Text() const { return text_; }
    const std::shared_ptr<Platform::UI::Sprite>& Texture() const { return texture_; }
    const std::shared_ptr<Platform::Core::Object>& Sound() const { return sound_; }
    const std::shared_ptr<Platform::Core::Object>& ObjectAsset() const { return object_; }

    // Whether the file is on the device already (the manager then loads it without downloading).
    virtual bool CheckCacheOrLocal() = 0;
    virtual std::unique_ptr<Routine> LoadAsync(OnComplete onComplete, OnFailed onFailed) = 0;
    virtual void Unload() = 0;

protected:
    friend class AssetFileManager;
    void SetLoadEnd(bool value) { isLoadEnd_ = value; }
    void SetPriority(AssetFileLoadPriority priority) { info_.priority = priority; }

    std::shared_ptr<Platform::Assets::TextAsset> text_;
    std::shared_ptr<Platform::UI::Sprite> texture_;
    std::shared_ptr<Platform::Core::Object> sound_;
    std::shared_ptr<Platform::Core::Object> object_;

private:
    AssetFileManager* manager_;
    AssetFileInfo info_;
    AssetFileSettingData settingData_;
    bool isLoadEnd_ = false;
};

}  // namespace Platform::Scenario
