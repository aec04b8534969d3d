#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/AddressablesSettings.h"
#include "platform/assets/AsyncOperation.h"
#include "platform/assets/BundleCache.h"
#include "platform/assets/ContentCatalog.h"
#include "platform/assets/ResourceLocation.h"
#include "platform/assets/RuntimeKey.h"
#include "platform/async/Task.h"
#include "platform/core/Object.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/net/HttpClient.h"

namespace Platform::Core {
class GameObject;
class Transform;
}  // namespace Platform::Core

namespace Platform::Assets {

// Where and how an instantiation places its copy.
struct InstantiationParameters {
    Platform::Core::Ref<Platform::Core::Transform> parent;
    bool hasParent = false;
    bool instantiateInWorldSpace = false;
    std::optional<Platform::Math::Vector3> position;
    std::optional<Platform::Math::Quaternion> rotation;
    bool trackHandle = true;
};

// The state of the addressable system for one engine: the catalog in use, the bundle cache, the
// downloads in flight, loaded objects (shared while anyone holds them) and tracked instances.
class AddressablesRuntime : public std::enable_shared_from_this<AddressablesRuntime> {
public:
    // The runtime of the running engine, created on first use and dropped when that engine shuts down.
    static std::shared_ptr<AddressablesRuntime> Current();
    static void Reset();

    explicit AddressablesRuntime(AddressablesSettings settings);
    ~AddressablesRuntime();

    std::shared_ptr<AsyncOperation> LoadAsset(const RuntimeKey& key, std::function<bool(const Platform::Core::Object&)> accepts,
                                              std::string typeName);
    // Loads at once from content already on the device; throws what a load operation would fail with.
    std::shared_ptr<Platform::Core::Object> LoadAssetImmediate(const RuntimeKey& key,
                                                               const std::function<bool(const Platform::Core::Object&)>& accepts,
                                                               const std::string& typeName);
    std::shared_ptr<AsyncOperation> Instantiate(const RuntimeKey& key, InstantiationParameters parameters);
    bool ReleaseInstance(Platform::Core::GameObject* instance);
    std::shared_ptr<AsyncOperation> GetDownloadSize(const RuntimeKey& key);
    std::shared_ptr<AsyncOperation> DownloadDependencies(const RuntimeKey& key, bool autoRelease);
    std::shared_ptr<AsyncOperation> ClearDependencyCache(const RuntimeKey& key, bool autoRelease);
    // Forgets the loaded objects; whoever holds one keeps it, and later loads read the content anew.
    void UnloadAllAssetBundles(bool unloadAllObjects);
    std::shared_ptr<AsyncOperation> CheckForCatalogUpdates(bool autoRelease);
    std::shared_ptr<AsyncOperation> UpdateCatalogs(std::vector<std::string> catalogs, bool autoRelease);

    // Throws when no catalog could be read.
    std::shared_ptr<const ContentCatalog> Catalog() const;

private:
    using Self = std::shared_ptr<AddressablesRuntime>;
    using CatalogPtr = std::shared_ptr<const ContentCatalog>;

    void LoadShippedCatalog();
    // The catalog, or null after failing `op` with the reason there is none.
    CatalogPtr CatalogFor(AsyncOperation& op);
    std::string CatalogCacheFile(const char* name) const;
    std::string Transform(const ResourceLocation& location) const;
    int Frame() const;

    // Downloads the bundles the assets need that the cache lacks; the transfers count for `op`.
    static Platform::Async::Task<> EnsureBundles(Self self, CatalogPtr catalog, std::vector<const CatalogAsset*> assets,
                                                 std::shared_ptr<AsyncOperation> op);
    std::shared_ptr<BundleTransfer> StartTransfer(const CatalogBundle& bundle);
    static Platform::Async::Task<> Fetch(Self self, CatalogBundle bundle, std::shared_ptr<BundleTransfer> transfer);
    static Platform::Async::Task<> LaterFrame(int createdFrame);
    static Platform::Async::Task<std::string> FetchText(Self self, ResourceLocation location, std::size_t maxBytes);

    // Builds an asset (and what it refers to) from content already on the device.
    std::shared_ptr<Platform::Core::Object> LoadNow(const ContentCatalog& catalog, const CatalogAsset& asset,
                                                    std::set<const CatalogAsset*>& visiting);
    std::string ReadContent(const ContentCatalog& catalog, const CatalogAsset& asset) const;
    // The asset a key names, or its part for "key[name]", checked against the type asked for.
    std::shared_ptr<Platform::Core::Object> LoadKeyNow(const ContentCatalog& catalog, const RuntimeKey& key,
                                                       const std::function<bool(const Platform::Core::Object&)>& accepts,
                                                       const std::string& typeName);

    static Platform::Async::Task<> RunLoad(Self self, std::shared_ptr<AsyncOperation> op, CatalogPtr catalog, RuntimeKey key,
                                           std::function<bool(const Platform::Core::Object&)> accepts, std::string typeName,
                                           int createdFrame);
    static Platform::Async::Task<> RunInstantiate(Self self, std::shared_ptr<AsyncOperation> op, CatalogPtr catalog,
                                                  RuntimeKey key, InstantiationParameters parameters, int createdFrame);
    static Platform::Async::Task<> RunDownloadSize(Self self, std::shared_ptr<AsyncOperation> op, CatalogPtr catalog,
                                                   RuntimeKey key, int createdFrame);
    static Platform::Async::Task<> RunDownload(Self self, std::shared_ptr<AsyncOperation> op, CatalogPtr catalog, RuntimeKey key,
                                               int createdFrame);
    static Platform::Async::Task<> RunClearCache(Self self, std::shared_ptr<AsyncOperation> op, CatalogPtr catalog,
                                                 RuntimeKey key, int createdFrame);
    static Platform::Async::Task<> RunCheck(Self self, std::shared_ptr<AsyncOperation> op, int createdFrame);
    static Platform::Async::Task<> RunUpdate(Self self, std::shared_ptr<AsyncOperation> op, std::vector<std::string> catalogs,
                                             int createdFrame);

    AddressablesSettings settings_;
    std::string assetsRoot_;
    std::string cacheDirectory_;
    CatalogPtr catalog_;
    std::string catalogError_;
    std::string shippedHash_;
    std::optional<std::string> publishedHash_;  // the remote hash the last check saw, when it differed
    BundleCache cache_;
    std::unique_ptr<Platform::Net::HttpClient> http_;
    std::map<std::string, std::weak_ptr<Platform::Core::Object>> objects_;
    std::map<std::string, std::shared_ptr<BundleTransfer>> inFlight_;
    std::map<int, std::weak_ptr<AsyncOperation>> instances_;
};

}  // namespace Platform::Assets
