#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/assets/AddressablesSettings.h"
#include "platform/assets/AssetReference.h"
#include "platform/assets/AsyncOperationHandle.h"
#include "platform/assets/ResourceLocation.h"
#include "platform/assets/RuntimeKey.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Platform::Assets {

class ContentCatalog;

// The addressable asset system: keys and labels resolved through the content catalog, remote
// bundles downloaded over HTTP into the device cache, assets loaded and templates instantiated by
// operation handle. One runtime exists per running engine; operations complete on the main thread
// on a later frame. Failures are reported by the handle (status Failed and its exception), never
// thrown by these calls.
class Addressables {
public:
    // Applies to the next runtime; the current one (and everything it holds) is dropped.
    static void Configure(AddressablesSettings settings);
    static const AddressablesSettings& Settings();

    // Rewrites a location's internal id just before it is fetched; kept for the whole process.
    using TransformFunc = std::function<std::string(const ResourceLocation&)>;
    static void SetInternalIdTransformFunc(TransformFunc transform);
    static const TransformFunc& InternalIdTransformFunc();

    template <class T>
    static AsyncOperationHandle<T> LoadAssetAsync(const RuntimeKey& key) {
        auto handle = LoadAssetUntyped(
            key, [](const Platform::Core::Object& object) { return dynamic_cast<const T*>(&object) != nullptr; },
            typeid(T).name());
        return AsyncOperationHandle<T>(handle.Operation());
    }

    // Loads at once from content already on the device (a remote bundle must be in the cache),
    // for lookups that cannot wait a frame; throws what LoadAssetAsync's handle would fail with.
    template <class T>
    static std::shared_ptr<T> LoadAssetImmediate(const RuntimeKey& key) {
        return std::static_pointer_cast<T>(LoadAssetImmediateUntyped(
            key, [](const Platform::Core::Object& object) { return dynamic_cast<const T*>(&object) != nullptr; },
            typeid(T).name()));
    }

    static AsyncOperationHandle<Platform::Core::GameObject> InstantiateAsync(const RuntimeKey& key,
                                                                           Platform::Core::Transform* parent = nullptr,
                                                                           bool instantiateInWorldSpace = false,
                                                                           bool trackHandle = true);
    static AsyncOperationHandle<Platform::Core::GameObject> InstantiateAsync(const RuntimeKey& key,
                                                                           const Platform::Math::Vector3& position,
                                                                           const Platform::Math::Quaternion& rotation,
                                                                           Platform::Core::Transform* parent = nullptr,
                                                                           bool trackHandle = true);
    // Destroys a tracked instance and gives its handle back; false when it is not one.
    static bool ReleaseInstance(Platform::Core::GameObject* instance);
    // Gives an operation back: its handles become invalid; an instance it created is destroyed.
    static void Release(const AsyncOperationHandle<>& handle);

    // Bytes still to download for everything the key (address, GUID or label) needs.
    static AsyncOperationHandle<std::int64_t> GetDownloadSizeAsync(const RuntimeKey& key);
    static AsyncOperationHandle<> DownloadDependenciesAsync(const RuntimeKey& key, bool autoReleaseHandle = false);

    // Deletes the cached bundles the key needs; the handle's result tells whether any was stored.
    static AsyncOperationHandle<bool> ClearDependencyCacheAsync(const RuntimeKey& key, bool autoReleaseHandle = true);
    // The engine's bundle unload: later loads read the content anew; loaded objects stay unless asked.
    static void UnloadAllAssetBundles(bool unloadAllObjects);

    // The ids of catalogs whose published version differs from the one in use.
    static AsyncOperationHandle<std::vector<std::string>> CheckForCatalogUpdates(bool autoReleaseHandle = true);
    // Fetches and applies those catalogs (empty: every catalog the last check found changed).
    static AsyncOperationHandle<> UpdateCatalogs(std::vector<std::string> catalogs = {}, bool autoReleaseHandle = true);

    // The catalog in use; throws when none could be read.
    static std::shared_ptr<const ContentCatalog> Catalog();

private:
    static std::shared_ptr<Platform::Core::Object> LoadAssetImmediateUntyped(
        const RuntimeKey& key, std::function<bool(const Platform::Core::Object&)> accepts, std::string typeName);
    static AsyncOperationHandle<> LoadAssetUntyped(const RuntimeKey& key,
                                                   std::function<bool(const Platform::Core::Object&)> accepts,
                                                   std::string typeName);
};

}  // namespace Platform::Assets
