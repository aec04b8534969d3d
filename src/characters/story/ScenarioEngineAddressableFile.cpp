/*
 * Loads one scenario engine file by address and keeps the result in the field for its file type.
 * LoadAsync returns a routine whose single step picks DownLoadAsync or LoadAsyncNormal by
 * priority. LoadAsyncNormal maps the file type to an asset type, and LoadAsyncNormalSub does the
 * load, reports failure, sets the load-end mark and passes the asset back to be stored. Unload
 * undoes this through the same file type, so the two mappings have to stay in step. Files must be
 * owned by a shared_ptr, because the loading methods call shared_from_this.
 */
#include "src/characters/story/ScenarioEngineAddressableFile.h"

#include <exception>

#include "platform/assets/TextAsset.h"
#include "platform/audio/CueSheet.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/scenario/AssetFileManager.h"
#include "platform/ui/Sprite.h"
#include "src/addressable/AssetLoader.h"
#include "src/characters/story/ScenarioEngineAddressableFileManager.h"

namespace Orvik::Characters {

using Platform::Async::Task;
using Platform::Scenario::AssetFileType;

namespace {

// The file's one step: the nested routine does the work.
class ScenarioFileLoadStep final : public Platform::Scenario::Routine {
public:
    // Only stores the callable; no load is started until MoveNext runs.
    explicit ScenarioFileLoadStep(std::function<Task<>()> start) : start_(std::move(start)) {}
    // Returning false means the step has no second pass, so start_ is called once and the
    // remaining waiting is left to the nested routine.
    bool MoveNext() override {
        RunNested(std::make_unique<Platform::Scenario::TaskRoutine>(start_()));
        return false;
    }

private:
    std::function<Task<>()> start_;
};

}  // namespace

ScenarioEngineAddressableFile::ScenarioEngineAddressableFile(Platform::Scenario::AssetFileManager& manager,
                                                             const Platform::Scenario::AssetFileInfo& fileInfo,
                                                             const Platform::Scenario::AssetFileSettingData& settingData)
    : AssetFileBase(manager, fileInfo, settingData), assetLoader(std::make_shared<AssetLoader>()) {
    // Looked up once, on the game object that holds the engine's file manager. Being a Ref, it can
    // still turn null later, which GetAdress handles.
    customFileManager = manager.gameObject()->GetComponent<ScenarioEngineAddressableFileManager>();
}

ScenarioEngineAddressableFile::~ScenarioEngineAddressableFile() { assetLoader->Dispose(); }

ScenarioEngineAddressableFileManager* ScenarioEngineAddressableFile::CustomFileManager() const { return customFileManager.get(); }

// Worked out anew on each call, so the answer changes if the custom manager goes away or its root
// address changes.
std::string ScenarioEngineAddressableFile::GetAdress() const {
    auto* custom = customFileManager.get();
    return custom ? custom->Resolve(FileName()) : FileName();
}

std::unique_ptr<Platform::Scenario::Routine> ScenarioEngineAddressableFile::LoadAsync(OnComplete onComplete, OnFailed onFailed) {
    // The routine holds the file, so a file the engine forgets mid-load ends its load first.
    auto self = std::static_pointer_cast<ScenarioEngineAddressableFile>(shared_from_this());
    return std::make_unique<ScenarioFileLoadStep>([self, onComplete, onFailed] {
        // Read when the step runs, not when LoadAsync is called, so a priority changed in between
        // still counts.
        if (self->Priority() == Platform::Scenario::AssetFileLoadPriority::DownloadOnly) return self->DownLoadAsync(onComplete, onFailed);
        return self->LoadAsyncNormal(onComplete, onFailed);
    });
}

// Reports completion at once and leaves the asset fields and the load-end mark as they were. The
// co_return is what makes this a coroutine, as the body awaits nothing.
Task<> ScenarioEngineAddressableFile::DownLoadAsync(OnComplete onComplete, OnFailed onFailed) {
    (void)onFailed;
    Platform::Core::Debug::Log("DownLoad" + GetAdress());
    if (onComplete) onComplete();
    co_return;
}

// Each case differs only in the asset type and the field it fills. The callbacks capture self, so
// the file outlives the load even if the engine drops it.
Task<> ScenarioEngineAddressableFile::LoadAsyncNormal(OnComplete onComplete, OnFailed onFailed) {
    auto self = std::static_pointer_cast<ScenarioEngineAddressableFile>(shared_from_this());
    switch (FileType()) {
        case AssetFileType::Text: {
            auto load = LoadAsyncNormalSub<Platform::Assets::TextAsset>(
                [self, onComplete](std::shared_ptr<Platform::Assets::TextAsset> text) {
                    // Stored before onComplete, so a handler that reads the file finds the asset
                    // in place. After a failed load the pointer is null, and that null is stored
                    // too. The other three cases keep the same order.
                    self->text_ = std::move(text);
                    if (onComplete) onComplete();
                },
                onFailed);
            co_await load;
            break;
        }
        case AssetFileType::Texture: {
            auto load = LoadAsyncNormalSub<Platform::UI::Sprite>(
                [self, onComplete](std::shared_ptr<Platform::UI::Sprite> texture) {
                    self->texture_ = std::move(texture);
                    if (onComplete) onComplete();
                },
                onFailed);
            co_await load;
            break;
        }
        case AssetFileType::Sound: {
            auto load = LoadAsyncNormalSub<Platform::Audio::CueSheet>(
                [self, onComplete](std::shared_ptr<Platform::Audio::CueSheet> sound) {
                    self->sound_ = std::move(sound);
                    if (onComplete) onComplete();
                },
                onFailed);
            co_await load;
            break;
        }
        case AssetFileType::Object: {
            // The general case asks for the base Object type, so the field does not tell which
            // concrete asset arrived.
            auto load = LoadAsyncNormalSub<Platform::Core::Object>(
                [self, onComplete](std::shared_ptr<Platform::Core::Object> object) {
                    self->object_ = std::move(object);
                    if (onComplete) onComplete();
                },
                onFailed);
            co_await load;
            break;
        }
    }
}

template <class T>
Task<> ScenarioEngineAddressableFile::LoadAsyncNormalSub(std::function<void(std::shared_ptr<T>)> onComplete, OnFailed onFailed) {
    auto self = std::static_pointer_cast<ScenarioEngineAddressableFile>(shared_from_this());
    // Resolved once before the await, so the log lines and the load all name the same address.
    const auto address = GetAdress();
    Platform::Core::Debug::Log("Load" + address);
    auto loader = assetLoader;
    // Declared outside the try so that a thrown load and a load that returns nothing both end up
    // as a null obj and share the failure path below.
    std::shared_ptr<T> obj;
    // A key the catalog lacks fails the load itself; the engine hears it as an empty result.
    try {
        auto load = loader->LoadAsync<T>(address);
        obj = co_await load;
    } catch (const std::exception& e) {
        Platform::Core::Debug::LogWarning("Load" + address + " failed: " + e.what());
    }
    // For a missing texture the order is: warning logged, onFailed, load end set to true, then the
    // callback stores a null texture and calls the engine's onComplete. A failed file therefore
    // still finishes, and the engine hears both callbacks.
    if (!obj && onFailed) onFailed();
    // Comes before onComplete so that a completion handler already sees the file as ended. The
    // asset itself is stored only inside that callback.
    self->SetLoadEnd(true);
    if (onComplete) onComplete(std::move(obj));
}

// The template's body is in this .cpp, so other translation units can link only against the types
// instantiated here. A further asset type used from elsewhere needs its own line.
template Task<> ScenarioEngineAddressableFile::LoadAsyncNormalSub<Platform::Assets::TextAsset>(
    std::function<void(std::shared_ptr<Platform::Assets::TextAsset>)>, OnFailed);
template Task<> ScenarioEngineAddressableFile::LoadAsyncNormalSub<Platform::UI::Sprite>(
    std::function<void(std::shared_ptr<Platform::UI::Sprite>)>, OnFailed);
template Task<> ScenarioEngineAddressableFile::LoadAsyncNormalSub<Platform::Audio::CueSheet>(
    std::function<void(std::shared_ptr<Platform::Audio::CueSheet>)>, OnFailed);
template Task<> ScenarioEngineAddressableFile::LoadAsyncNormalSub<Platform::Core::Object>(
    std::function<void(std::shared_ptr<Platform::Core::Object>)>, OnFailed);

// Runs in two passes: the loader is given the raw pointer while the field still holds the asset,
// and only then is the field reset. Resetting first could leave Release with a dangling pointer.
void ScenarioEngineAddressableFile::Unload() {
    const Platform::Core::Object* loaded = nullptr;
    switch (FileType()) {
        case AssetFileType::Text: loaded = text_.get(); break;
        case AssetFileType::Texture: loaded = texture_.get(); break;
        case AssetFileType::Sound: loaded = sound_.get(); break;
        case AssetFileType::Object: loaded = object_.get(); break;
    }
    // Null after a failed or download-only load, and then there is nothing to hand back.
    if (loaded) assetLoader->Release(loaded);
    switch (FileType()) {
        case AssetFileType::Text: text_.reset(); break;
        case AssetFileType::Texture: texture_.reset(); break;
        case AssetFileType::Sound: sound_.reset(); break;
        case AssetFileType::Object: object_.reset(); break;
    }
    // Cleared even when no asset was held, so the file does not go on counting as loaded.
    SetLoadEnd(false);
}

}  // namespace Orvik::Characters
