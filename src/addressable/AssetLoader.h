#pragma once
#include <map>
#include <memory>
#include <string>
#include <functional>
#include <vector>

#include "platform/assets/AssetReference.h"
#include "platform/assets/AsyncOperationHandle.h"
#include "platform/assets/RuntimeKey.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Orvik {

class AssetDownloadModule;

// The one way the program loads addressable assets and creates objects from templates. It remembers
// every handle it obtained so that its owner gives everything back with Release or Dispose, and it
// downloads remote content through the shared module first when that is still needed. A failed
// load or instantiation answers null; a disposed loader answers null and logs a warning.
class AssetLoader {
public:
    AssetLoader();
    virtual ~AssetLoader();  // disposes
    AssetLoader(const AssetLoader&) = delete;
    AssetLoader& operator=(const AssetLoader&) = delete;

    // The single module of the program, shared by every loader (made anew after an engine shuts down).
    static AssetDownloadModule& DownloadModule();

    template <class T>
    Platform::Async::Task<std::shared_ptr<T>> LoadAsync(Platform::Assets::RuntimeKey runtimeKey) {
        return Cast<T>(LoadObjectAsync(std::move(runtimeKey), [](const Platform::Core::Object& object) {
            return dynamic_cast<const T*>(&object) != nullptr;
        }));
    }

    Platform::Async::Task<Platform::Core::GameObject*> InstantiateByRuntimeKeyAsync(Platform::Assets::RuntimeKey runtimeKey);
    Platform::Async::Task<Platform::Core::GameObject*> InstantiateByRuntimeKeyAsync(Platform::Assets::RuntimeKey runtimeKey,
                                                                                  Platform::Math::Vector3 position,
                                                                                  Platform::Math::Quaternion rotation,
                                                                                  Platform::Core::Transform* parent);
    [[deprecated("InstantiateByRuntimeKeyAsync を使ってください")]]
    Platform::Async::Task<Platform::Core::GameObject*> InstantiateAsync(Platform::Assets::RuntimeKey runtimeKey);
    Platform::Async::Task<Platform::Core::GameObject*> InstantiateAsync(const Platform::Assets::AssetReference& assetReference,
                                                                      Platform::Math::Vector3 position,
                                                                      Platform::Math::Quaternion rotation,
                                                                      Platform::Core::Transform* parent);
    Platform::Async::Task<Platform::Core::GameObject*> InstantiateAsync(const Platform::Assets::AssetReference& assetReference,
                                                                      Platform::Core::Transform* parent,
                                                                      bool instantiateInWorldSpace);

    // Destroys the object; gives its handle back when this loader created it.
    void Destroy(Platform::Core::GameObject* instance);
    // Gives back the first load handle whose result is this very asset.
    void Release(const Platform::Core::Object* loadedAsset);
    template <class T>
    void Release(const std::shared_ptr<T>& loadedAsset) {
        Release(static_cast<const Platform::Core::Object*>(loadedAsset.get()));
    }
    // Gives back everything; the loader stays usable.
    void Release();

    Platform::Async::Task<> Download(Platform::Assets::RuntimeKey runtimeKey);
    Platform::Async::Task<> Download(const Platform::Assets::AssetReference& assetReference);
    Platform::Async::Task<> DownloadByTag(std::string tagName);
    Platform::Async::Task<bool> IsDownloadRequired(const Platform::Assets::AssetReference& assetReference);

    virtual void Dispose();
    bool IsDisposed() const;

private:
    struct State;
    struct Placement;

    Platform::Async::Task<std::shared_ptr<Platform::Core::Object>> LoadObjectAsync(
        Platform::Assets::RuntimeKey runtimeKey, std::function<bool(const Platform::Core::Object&)> accepts);
    Platform::Async::Task<Platform::Core::GameObject*> Instantiate(Platform::Assets::RuntimeKey key, std::shared_ptr<Placement> placement);

    template <class T>
    static Platform::Async::Task<std::shared_ptr<T>> Cast(Platform::Async::Task<std::shared_ptr<Platform::Core::Object>> load) {
        auto object = co_await load;
        co_return std::dynamic_pointer_cast<T>(object);
    }

    // Flows hold the state, not the loader, so a loader may go while they wait.
    std::shared_ptr<State> state_;
};

}  // namespace Orvik
