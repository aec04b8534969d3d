#include "src/addressable/AssetLoader.h"

#include <algorithm>
#include <optional>

#include "platform/assets/Addressables.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineLocal.h"
#include "src/addressable/AddressableUtil.h"
#include "src/addressable/AssetDownloadModule.h"
#include "src/addressable/ObjectDisposedException.h"

namespace Orvik {

using Platform::Assets::Addressables;
using Platform::Assets::AsyncOperationHandle;
using Platform::Assets::AsyncOperationStatus;
using Platform::Assets::RuntimeKey;
using Platform::Async::Task;
using Platform::Core::Debug;
using Platform::Core::GameObject;
using Platform::Core::Object;

namespace {

constexpr const char* kDisposed = "AssetLoader is disposed";
constexpr const char* kInvalidHandle = "handle is not valid";

std::shared_ptr<AssetDownloadModule>& ModuleSlot() {
    static Platform::Core::EngineLocal<std::shared_ptr<AssetDownloadModule>> modulePerEngine;
    auto& module = modulePerEngine.Get();
    return module;
}

}  // namespace

struct AssetLoader::State {
    struct Instance {
        Platform::Core::Ref<GameObject> object;
        AsyncOperationHandle<> handle;
    };

    std::vector<AsyncOperationHandle<>> activeAssets;
    std::map<int, Instance> activeInstanceMap;  // by instance id: an address may be reused once freed
    std::optional<Platform::Async::CancellationTokenSource> cancellationTokenSource{std::in_place};
    bool isDisposed = false;

    Platform::Async::CancellationToken Token() const {
        return cancellationTokenSource ? cancellationTokenSource->Token() : Platform::Async::CancellationToken::Canceled();
    }

    // True when the loader was disposed while downloading.
    static Task<bool> DownloadIfRequired(std::shared_ptr<State> state, RuntimeKey key) {
        auto& module = DownloadModule();
        auto required = module.IsDownloadRequired(key);
        if (co_await required) {
            auto download = module.Download(key, state->Token());
            co_await download;
            if (state->isDisposed) {
                Debug::LogWarning(kDisposed);
                co_return true;
            }
        }
        co_return false;
    }
};

struct AssetLoader::Placement {
    bool byPosition = false;
    Platform::Math::Vector3 position{0, 0, 0};
    Platform::Math::Quaternion rotation;
    Platform::Core::Transform* parent = nullptr;
    bool instantiateInWorldSpace = false;
};

AssetLoader::AssetLoader() : state_(std::make_shared<State>()) { DownloadModule(); }

AssetLoader::~AssetLoader() { Dispose(); }

AssetDownloadModule& AssetLoader::DownloadModule() {
    static bool hooked = [] {
        Platform::Core::Engine::AddGlobalShutdownListener([] { ModuleSlot().reset(); });
        return true;
    }();
    (void)hooked;
    auto& module = ModuleSlot();
    if (!module) module = std::make_shared<AssetDownloadModule>();
    return *module;
}

bool AssetLoader::IsDisposed() const { return state_->isDisposed; }

Task<std::shared_ptr<Object>> AssetLoader::LoadObjectAsync(RuntimeKey runtimeKey, std::function<bool(const Object&)> accepts) {
    auto state = state_;
    if (state->isDisposed) {
        Debug::LogWarning(kDisposed);
        co_return nullptr;
    }
    auto download = State::DownloadIfRequired(state, runtimeKey);
    if (co_await download) co_return nullptr;

    auto handle = Addressables::LoadAssetAsync<Object>(runtimeKey);
    state->activeAssets.push_back(handle);

    // The load wait.
    if (!handle.IsValid()) {
        Debug::LogWarning(kInvalidHandle);
        co_return nullptr;
    }
    auto wait = AddressableUtil::WaitForComplete(handle, state->Token());
    co_await wait;
    if (state->isDisposed) {
        Debug::LogWarning(kDisposed);
        co_return nullptr;
    }
    if (!handle.IsValid()) {
        Debug::LogWarning(std::string(kInvalidHandle) + " " + handle.DebugName() + " ");
        co_return nullptr;
    }
    if (handle.Status() == AsyncOperationStatus::Failed) co_return nullptr;
    // An asset of another type is a failed load, like one that did not load at all.
    auto object = handle.Result();
    if (object && !accepts(*object)) co_return nullptr;
    co_return object;
}

Task<GameObject*> AssetLoader::Instantiate(RuntimeKey key, std::shared_ptr<Placement> placement) {
    auto state = state_;
    if (state->isDisposed) {
        Debug::LogWarning(kDisposed);
        co_return nullptr;
    }
    // The parent is held across the download so that its destruction meanwhile is seen.
    Platform::Core::Ref<Platform::Core::Transform> parent(placement->parent);
    auto download = State::DownloadIfRequired(state, key);
    if (co_await download) co_return nullptr;

    AsyncOperationHandle<GameObject> handle;
    if (placement->parent && !parent) {
        // Created without it, the object would land in the scene root; give no object instead.
        co_return nullptr;
    }
    if (placement->byPosition)
        handle = Addressables::InstantiateAsync(key, placement->position, placement->rotation, parent.get());
    else
        handle = Addressables::InstantiateAsync(key, parent.get(), placement->instantiateInWorldSpace);

    // The instantiation wait.
    if (!handle.IsValid()) {
        Debug::LogWarning(kInvalidHandle);
        co_return nullptr;
    }
    auto wait = AddressableUtil::WaitForComplete(handle, state->Token());
    co_await wait;
    auto instance = handle.Result();
    if (state->isDisposed) {
        Debug::LogWarning(kDisposed);
        if (instance) Object::Destroy(instance.get());
        if (handle.IsValid()) Addressables::Release(handle);
        co_return nullptr;
    }
    if (!instance) {
        if (handle.IsValid()) Addressables::Release(handle);
        co_return nullptr;
    }
    state->activeInstanceMap[instance->GetInstanceID()] = {Platform::Core::Ref<GameObject>(instance.get()), handle};
    co_return instance.get();
}

Task<GameObject*> AssetLoader::InstantiateByRuntimeKeyAsync(RuntimeKey runtimeKey) {
    return Instantiate(std::move(runtimeKey), std::make_shared<Placement>());
}

Task<GameObject*> AssetLoader::InstantiateByRuntimeKeyAsync(RuntimeKey runtimeKey, Platform::Math::Vector3 position,
                                                            Platform::Math::Quaternion rotation, Platform::Core::Transform* parent) {
    auto placement = std::make_shared<Placement>();
    placement->byPosition = true;
    placement->position = position;
    placement->rotation = rotation;
    placement->parent = parent;
    return Instantiate(std::move(runtimeKey), std::move(placement));
}

Task<GameObject*> AssetLoader::InstantiateAsync(RuntimeKey runtimeKey) { return InstantiateByRuntimeKeyAsync(std::move(runtimeKey)); }

Task<GameObject*> AssetLoader::InstantiateAsync(const Platform::Assets::AssetReference& assetReference,
                                                Platform::Math::Vector3 position, Platform::Math::Quaternion rotation,
                                                Platform::Core::Transform* parent) {
    return InstantiateByRuntimeKeyAsync(RuntimeKey(assetReference), position, rotation, parent);
}

Task<GameObject*> AssetLoader::InstantiateAsync(const Platform::Assets::AssetReference& assetReference,
                                                Platform::Core::Transform* parent, bool instantiateInWorldSpace) {
    auto placement = std::make_shared<Placement>();
    placement->parent = parent;
    placement->instantiateInWorldSpace = instantiateInWorldSpace;
    return Instantiate(RuntimeKey(assetReference), std::move(placement));
}

void AssetLoader::Destroy(GameObject* instance) {
    if (!instance) return;
    auto it = state_->activeInstanceMap.find(instance->GetInstanceID());
    if (it == state_->activeInstanceMap.end()) {
        Object::Destroy(instance);
        return;
    }
    auto handle = it->second.handle;
    state_->activeInstanceMap.erase(it);
    Object::Destroy(instance);
    if (handle.IsValid()) Addressables::Release(handle);
}

void AssetLoader::Release(const Object* loadedAsset) {
    auto& assets = state_->activeAssets;
    auto it = std::find_if(assets.begin(), assets.end(), [loadedAsset](const AsyncOperationHandle<>& handle) {
        return loadedAsset && handle.ResultObject().get() == loadedAsset;
    });
    if (it == assets.end()) return;
    if (it->IsValid()) Addressables::Release(*it);
    assets.erase(it);
}

void AssetLoader::Release() {
    auto assets = std::move(state_->activeAssets);
    auto instances = std::move(state_->activeInstanceMap);
    state_->activeAssets.clear();
    state_->activeInstanceMap.clear();
    for (auto& handle : assets)
        if (handle.IsValid()) Addressables::Release(handle);
    for (auto& [id, entry] : instances) {
        if (auto* object = entry.object.get()) Object::Destroy(object);
        if (entry.handle.IsValid()) Addressables::Release(entry.handle);
    }
}

Task<> AssetLoader::Download(RuntimeKey runtimeKey) {
    if (!state_->cancellationTokenSource) return Task<>::FromException(std::make_exception_ptr(ObjectDisposedException("AssetLoader")));
    return DownloadModule().Download(std::move(runtimeKey), state_->Token());
}

Task<> AssetLoader::Download(const Platform::Assets::AssetReference& assetReference) { return Download(RuntimeKey(assetReference)); }

Task<> AssetLoader::DownloadByTag(std::string tagName) {
    if (!state_->cancellationTokenSource) return Task<>::FromException(std::make_exception_ptr(ObjectDisposedException("AssetLoader")));
    return DownloadModule().DownloadByTag(std::move(tagName), state_->Token());
}

Task<bool> AssetLoader::IsDownloadRequired(const Platform::Assets::AssetReference& assetReference) {
    return DownloadModule().IsDownloadRequired(RuntimeKey(assetReference));
}

void AssetLoader::Dispose() {
    if (state_->isDisposed) return;
    if (state_->cancellationTokenSource) {
        state_->cancellationTokenSource->Cancel();
        state_->cancellationTokenSource->Dispose();
        state_->cancellationTokenSource.reset();
    }
    Release();
    state_->isDisposed = true;
}

}  // namespace Orvik
