/*
 * Carries out addressable requests for one engine. A public call creates an AsyncOperation, takes
 * the catalog in use and starts a Run coroutine, which has the needed bundles fetched into the
 * cache, waits until a later frame than the call's and then completes the operation. Coroutines
 * hold the runtime and their catalog by shared pointer, so both outlast a Reset or a catalog
 * update. Transfers are shared through inFlight_, loaded objects are remembered weakly in
 * objects_, and tracked instances in instances_. Current() builds the runtime on demand and drops
 * it at engine shutdown.
 */
#include "platform/assets/AddressablesRuntime.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/assets/Addressables.h"
#include "platform/assets/AssetExceptions.h"
#include "platform/assets/AssetTypeRegistry.h"
#include "platform/assets/ContentHash.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineLocal.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Resources.h"

namespace Platform::Assets {
namespace {

namespace fs = std::filesystem;
using Platform::Async::Task;
using Platform::Core::Debug;
using Platform::Core::Engine;
using Platform::Core::GameObject;
using Platform::Core::Object;

// Upper bounds in bytes for fetched text, handed to the HTTP client by FetchText: 16 * 1024 * 1024
// is 16777216 for a catalog, 1024 for its hash.
constexpr std::size_t kCatalogLimit = 16 * 1024 * 1024;
constexpr std::size_t kHashLimit = 1024;

// A runtime with the engine it was built for. The flag is shared with that engine's shutdown hook,
// so a later engine that happens to get the same address is not taken for the old one.
struct CurrentRuntime {
    Engine* engine = nullptr;
    std::shared_ptr<bool> alive;
    std::shared_ptr<AddressablesRuntime> runtime;
};

// Each engine (each client of a process) has its own loaded assets.
CurrentRuntime& Slot() {
    static Platform::Core::EngineLocal<CurrentRuntime> slot;
    return slot.Get();
}

// Returns nullopt when the file cannot be opened and an empty string when it is empty, so callers
// can tell the two apart. Binary mode keeps the bytes unchanged, which hashing and parsing rely
// on.
std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Writes to a neighbour first, catalog.json.part for catalog.json, and renames it over the target,
// so an interrupted write leaves the earlier file whole. An error from creating the directory is
// not looked at here; it shows when the stream cannot be written.
bool WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    fs::path temporary = path;
    temporary += ".part";
    {
        // The inner scope closes the stream before the rename, as some platforms refuse to rename
        // an open file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) return false;
    }
    fs::rename(temporary, path, ec);
    if (ec) fs::remove(temporary, ec);
    return !ec;
}

// Puts the failed action in front of the cause's message and keeps the cause as the inner
// exception: "Unable to load "x"" around "Cannot read y" reads "Unable to load "x": Cannot read
// y".
std::exception_ptr Wrap(const std::string& message, std::exception_ptr inner) {
    // An unknown key stays what it is: callers and logs name it directly.
    try {
        std::rethrow_exception(inner);
    } catch (const InvalidKeyException&) {
        return inner;
    } catch (...) {
    }
    return std::make_exception_ptr(OperationException(message + ": " + Debug::MessageOf(inner), inner));
}

// Builds the key for objects_: hash H with GUID 12ab gives "H/12ab", and an asset without a GUID
// at address ui/menu gives "H/@ui/menu". The "@" keeps addresses apart from GUIDs.
std::string ObjectKey(const ContentCatalog& catalog, const CatalogAsset& asset) {
    // The catalog's hash keeps objects of an older catalog from standing in for a newer one's.
    return catalog.Hash() + "/" + (asset.guid.empty() ? "@" + asset.address : asset.guid);
}

}  // namespace

std::shared_ptr<AddressablesRuntime> AddressablesRuntime::Current() {
    Engine& engine = Engine::Require();
    auto& slot = Slot();
    // The stored runtime is reused only while it belongs to this very engine and that engine has
    // not shut down; otherwise the slot is overwritten below.
    if (slot.runtime && slot.engine == &engine && slot.alive && *slot.alive) return slot.runtime;
    slot.engine = &engine;
    slot.alive = std::make_shared<bool>(true);
    slot.runtime = std::make_shared<AddressablesRuntime>(Addressables::Settings());
    // The hook holds the flag, not the runtime, so it does not keep the runtime alive. Configure
    // can lead to several runtimes on one engine, each with its own hook; comparing flags makes a
    // hook reset the slot only if it still holds the runtime that hook was added for.
    engine.AddShutdownHook([alive = slot.alive] {
        *alive = false;
        if (Slot().alive == alive) Reset();
    });
    return slot.runtime;
}

void AddressablesRuntime::Reset() {
    auto& slot = Slot();
    // The runtime is moved out and destroyed last, so anything its destruction sets off finds an
    // empty slot instead of a half-cleared one.
    auto dropped = std::move(slot.runtime);
    slot = {};
    dropped.reset();
}

// Empty paths fall back to the resources root and to AssetCache under the persistent data path. An
// unreadable catalog does not stop construction: the reason is kept in catalogError_, and requests
// that need the catalog fail with it later.
AddressablesRuntime::AddressablesRuntime(AddressablesSettings settings)
    : settings_(std::move(settings)),
      assetsRoot_(settings_.assetsRoot.empty() ? Platform::Resources::Resources::Root() : settings_.assetsRoot),
      cacheDirectory_(settings_.cacheDirectory.empty()
                          ? (fs::path(Platform::Core::Application::persistentDataPath()) / "AssetCache").string()
                          : settings_.cacheDirectory),
      cache_((fs::path(cacheDirectory_) / "bundles").string(), settings_.maximumAvailableStorageSpace),
      http_(std::make_unique<Platform::Net::HttpClient>(settings_.http)) {
    LoadShippedCatalog();
}

AddressablesRuntime::~AddressablesRuntime() = default;

std::string AddressablesRuntime::CatalogCacheFile(const char* name) const {
    return (fs::path(cacheDirectory_) / "catalog" / name).string();
}

// Settles which catalog is in use at start: the shipped one is read first and must parse, then a
// downloaded one may take its place. With no usable shipped catalog the downloaded one is not
// tried, since there is nothing to compare its origin with.
void AddressablesRuntime::LoadShippedCatalog() {
    fs::path path = settings_.catalogPath.empty() ? fs::path(assetsRoot_) / "AddressableCatalog.json" : fs::path(settings_.catalogPath);
    auto text = ReadFile(path);
    if (!text) {
        catalogError_ = "No content catalog at " + path.string();
        Debug::LogError("[Addressables] " + catalogError_);
        return;
    }
    try {
        catalog_ = ContentCatalog::Parse(*text, path.string());
        // Stored before a downloaded catalog can replace catalog_, because RunUpdate later writes
        // the shipped hash, not the current one, as the origin.
        shippedHash_ = catalog_->Hash();
    } catch (const std::exception& e) {
        catalogError_ = e.what();
        Debug::LogError("[Addressables] " + catalogError_);
        return;
    }
    // A catalog downloaded earlier wins, unless the application has since shipped another one.
    auto origin = ReadFile(CatalogCacheFile("origin"));
    auto cached = ReadFile(CatalogCacheFile("catalog.json"));
    // The origin file names the shipped catalog that was installed when the download was saved. If
    // it says A and the application now ships B, the download is ignored; if both say A, it is
    // used.
    if (!origin || !cached || *origin != shippedHash_) return;
    try {
        // catalog_ is assigned only after Parse returns, so a damaged download leaves the shipped
        // catalog in use.
        catalog_ = ContentCatalog::Parse(*cached, CatalogCacheFile("catalog.json"));
    } catch (const std::exception& e) {
        Debug::LogWarning(std::string("[Addressables] ignoring the downloaded catalog: ") + e.what());
    }
}

std::shared_ptr<const ContentCatalog> AddressablesRuntime::Catalog() const {
    // Repeats the reason recorded at start, so every request made without a catalog reports the
    // same cause.
    if (!catalog_) throw OperationException(catalogError_);
    return catalog_;
}

std::string AddressablesRuntime::Transform(const ResourceLocation& location) const {
    const auto& transform = Addressables::InternalIdTransformFunc();
    // With no transform set the id is used unchanged. The function is looked up on each call, so
    // one set after the runtime was built still applies.
    return transform ? transform(location) : location.InternalId;
}

int AddressablesRuntime::Frame() const { return Engine::Require().time().frameCount; }

// Guarantees that an operation does not complete in the frame that created it, which gives the
// caller time to attach to the handle. Created in frame 10 and still in 10, it waits for the next
// PreUpdate; if a download has already lasted until 12, it returns at once. Without an engine it
// does not wait.
Task<> AddressablesRuntime::LaterFrame(int createdFrame) {
    auto* engine = Engine::Current();
    if (engine && engine->time().frameCount <= createdFrame) {
        auto nextFrame = Platform::Async::NextFrame(Platform::Core::PlayerLoopTiming::PreUpdate);
        co_await nextFrame;
    }
}

// --- downloads ---

std::shared_ptr<BundleTransfer> AddressablesRuntime::StartTransfer(const CatalogBundle& bundle) {
    // Name and hash together identify the content, so operations needing the same bundle share one
    // download, while another version of it is fetched separately.
    std::string key = bundle.name + "/" + bundle.hash;
    if (auto it = inFlight_.find(key); it != inFlight_.end()) return it->second;
    auto transfer = std::make_shared<BundleTransfer>();
    transfer->size = bundle.size;
    // Entered before Fetch starts, because Fetch erases the entry when it ends; one added
    // afterwards would stay and hand later callers a transfer that is already over.
    inFlight_[key] = transfer;
    Fetch(shared_from_this(), bundle, transfer).Forget();
    return transfer;
}

// Downloads one bundle into the cache. Failures are stored in the transfer instead of thrown, as
// several operations may be waiting on it. The bundle is taken by value, so the coroutine does not
// depend on the catalog it came from.
Task<> AddressablesRuntime::Fetch(Self self, CatalogBundle bundle, std::shared_ptr<BundleTransfer> transfer) {
    // Starts as the untransformed location, so an exception from the transform itself can still be
    // reported with an address.
    std::string url = bundle.location;
    try {
        url = self->Transform({bundle.location, bundle.name, "AssetBundle"});
        // Room is checked before the request is sent, so a full cache costs no download.
        if (!self->cache_.HasRoomFor(bundle.size)) throw RemoteFetchException(BundleCache::WriteError().what(), url);
        Platform::Net::HttpRequest request;
        request.url = url;
        // The catalog states the bundle's size, so a response is not accepted beyond it.
        request.maxResponseBytes = static_cast<std::size_t>(bundle.size);
        // The weak pointer lets the progress callback outlive the transfer without keeping it
        // alive.
        request.onProgress = [weak = std::weak_ptr<BundleTransfer>(transfer)](std::uint64_t received, std::optional<std::uint64_t>) {
            if (auto t = weak.lock()) t->received = static_cast<std::int64_t>(received);
        };
        auto sent = self->http_->Send(std::move(request));
        auto response = co_await sent;
        if (!response.HasAnswer()) throw RemoteFetchException(response.error, url);
        if (!response.IsSuccessStatus())
            throw RemoteFetchException("HTTP/1.1 " + std::to_string(response.status) + " " + response.reason, url, response.status);
        // A cache error is rethrown as a fetch error here, where the response status is still at
        // hand; the outer handler would report it without one.
        try {
            self->cache_.Store(bundle, response.body);
        } catch (const std::exception& e) {
            throw RemoteFetchException(e.what(), url, response.status);
        }
    } catch (const RemoteFetchException&) {
        // Already carries address and status, so it is kept as it is; other exceptions are wrapped
        // below.
        transfer->failure = std::current_exception();
    } catch (const std::exception& e) {
        transfer->failure = std::make_exception_ptr(RemoteFetchException(e.what(), url));
    }
    // Finished state and removal from inFlight_ come before the result is set, so code resumed by
    // it sees a completed transfer and, after a failure, can start a new one for the same bundle.
    transfer->finished = true;
    self->inFlight_.erase(bundle.name + "/" + bundle.hash);
    transfer->done.TrySetResult();
}

// Completes when every bundle the assets need is in the cache, or throws. The catalog is held by
// the coroutine because the asset and bundle pointers lead into it.
Task<> AddressablesRuntime::EnsureBundles(Self self, CatalogPtr catalog, std::vector<const CatalogAsset*> assets,
                                          std::shared_ptr<AsyncOperation> op) {
    std::vector<std::shared_ptr<BundleTransfer>> transfers;
    for (const auto* bundle : catalog->BundlesFor(assets)) {
        // Cached bundles are skipped, so with everything on the device there is nothing to await.
        // The rest are all started before the first await and so can download side by side.
        if (self->cache_.Contains(*bundle)) continue;
        auto transfer = self->StartTransfer(*bundle);
        op->AddTransfer(transfer);
        transfers.push_back(std::move(transfer));
    }
    // All transfers are awaited before any failure is looked at. If the first of three fails, the
    // other two still reach their end, and then the first failure in bundle order is thrown.
    for (auto& transfer : transfers) {
        auto done = transfer->done.GetTask();
        co_await done;
    }
    for (auto& transfer : transfers)
        if (transfer->failure) std::rethrow_exception(transfer->failure);
}

// Fetches a small text into memory without touching the cache. Unlike Fetch it throws directly,
// since it has a single waiter.
Task<std::string> AddressablesRuntime::FetchText(Self self, ResourceLocation location, std::size_t maxBytes) {
    std::string url = self->Transform(location);
    Platform::Net::HttpRequest request;
    request.url = url;
    request.maxResponseBytes = maxBytes;
    auto sent = self->http_->Send(std::move(request));
    auto response = co_await sent;
    if (!response.HasAnswer()) throw RemoteFetchException(response.error, url);
    if (!response.IsSuccessStatus())
        throw RemoteFetchException("HTTP/1.1 " + std::to_string(response.status) + " " + response.reason, url, response.status);
    co_return std::move(response.body);
}

// --- loading ---

std::string AddressablesRuntime::ReadContent(const ContentCatalog& catalog, const CatalogAsset& asset) const {
    // Local assets are read from their own file under the assets root, remote ones from the cached
    // bundle that holds them.
    if (!asset.IsRemote()) {
        if (asset.file.empty()) throw OperationException("\"" + asset.address + "\" has no file");
        auto text = ReadFile(fs::path(assetsRoot_) / asset.file);
        if (!text) throw OperationException("Cannot read " + asset.file + " under " + assetsRoot_);
        return *text;
    }
    const CatalogBundle* bundle = catalog.FindBundle(asset.bundle);
    // A bundle the catalog does not list and one the cache cannot read end in the same error.
    auto bytes = bundle ? cache_.Read(*bundle) : std::nullopt;
    if (!bytes) throw OperationException("The bundle " + asset.bundle + " is not on the device");
    nlohmann::json content;
    try {
        content = nlohmann::json::parse(*bytes);
    } catch (const nlohmann::json::exception& e) {
        throw OperationException("The bundle " + asset.bundle + " is damaged: " + e.what());
    }
    if (!content.is_object() || !content.contains("assets") || !content["assets"].is_object() ||
        !content["assets"].contains(asset.address))
        throw OperationException("The bundle " + asset.bundle + " does not hold \"" + asset.address + "\"");
    const auto& entry = content["assets"][asset.address];
    // A string entry is returned as its bare text, without JSON quotes; any other value, such as
    // {"a":1}, is turned back into JSON text for the factory to parse.
    return entry.is_string() ? entry.get<std::string>() : entry.dump();
}

std::shared_ptr<Object> AddressablesRuntime::LoadNow(const ContentCatalog& catalog, const CatalogAsset& asset,
                                                     std::set<const CatalogAsset*>& visiting) {
    // objects_ holds weak pointers, so an asset still in use is returned as the same object, and
    // one that nobody holds is built again.
    std::string key = ObjectKey(catalog, asset);
    if (auto it = objects_.find(key); it != objects_.end())
        if (auto existing = it->second.lock()) return existing;
    // `visiting` holds the assets being built further up this call chain. If A refers to B and B
    // to A, the second insertion of A fails here instead of recursing without end.
    if (!visiting.insert(&asset).second) throw OperationException("\"" + asset.address + "\" refers back to itself");

    std::shared_ptr<Object> object;
    if (asset.type == "GameObject") {
        // The template is built by registered code and not from the bundle's bytes, but a remote
        // one still counts as available only once its bundle is cached.
        if (asset.IsRemote()) {
            const CatalogBundle* bundle = catalog.FindBundle(asset.bundle);
            if (!bundle || !cache_.Contains(*bundle)) throw OperationException("The bundle " + asset.bundle + " is not on the device");
        }
        auto builder = TemplateRegistry::Find(asset.address);
        if (!builder) throw OperationException("No template is registered for \"" + asset.address + "\"");
        object = builder();
    } else {
        auto factory = AssetTypeRegistry::Find(asset.type);
        if (!factory) throw OperationException("No loader for assets of type " + asset.type);
        AssetSource source;
        source.address = asset.address;
        source.guid = asset.guid;
        source.type = asset.type;
        source.text = ReadContent(catalog, asset);
        // Lets a factory load the assets its source refers to. The lambda refers to this call's
        // catalog and `visiting`, so the factory may use it only while it runs and must not store
        // it.
        source.resolve = [this, &catalog, &visiting](const std::string& reference) {
            const CatalogAsset* target = catalog.FindAsset(reference);
            if (!target) throw InvalidKeyException(reference);
            return LoadNow(catalog, *target, visiting);
        };
        object = factory(source);
    }
    // Taken out again so that shared references are not mistaken for a cycle: when A uses B and C
    // and both use D, D has left the set before C asks for it.
    visiting.erase(&asset);
    if (!object) throw OperationException("\"" + asset.address + "\" loaded as nothing");
    // Expired entries are swept out whenever an object is added, which keeps the map from growing
    // with assets long since dropped.
    std::erase_if(objects_, [](const auto& entry) { return entry.second.expired(); });
    objects_[key] = object;
    return object;
}

std::shared_ptr<Object> AddressablesRuntime::LoadKeyNow(const ContentCatalog& catalog, const RuntimeKey& key,
                                                        const std::function<bool(const Object&)>& accepts,
                                                        const std::string& typeName) {
    // A key such as a label can match several assets; the first the catalog returns is the one
    // loaded.
    auto assets = catalog.Find(key.Text());
    if (assets.empty()) throw InvalidKeyException(key.Text());
    const CatalogAsset& asset = *assets.front();
    std::set<const CatalogAsset*> visiting;
    auto object = LoadNow(catalog, asset, visiting);
    const std::string& text = key.Text();
    const auto open = text.find('[');
    // A key equal to the full address, GUID or a label means the whole asset, even if its text
    // ends in "]". Only other keys are split into asset and part.
    const bool whole = text == asset.address || text == asset.guid ||
                       std::find(asset.labels.begin(), asset.labels.end(), text) != asset.labels.end();
    if (!whole && !text.empty() && text.back() == ']' && open != std::string::npos && open > 0) {
        // "key[name]": a part of the asset.
        const std::string name = text.substr(open + 1, text.size() - open - 2);
        auto resolve = AssetTypeRegistry::FindSubObjects(asset.type);
        auto part = resolve ? resolve(object, name) : nullptr;
        // Also reached when the asset's type has no resolver for parts, as `part` is null then
        // too.
        if (!part) throw OperationException("\"" + asset.address + "\" has no part \"" + name + "\"");
        object = part;
    }
    // The type is checked after the part has been picked, so it is the part, not the asset around
    // it, that must be of the requested type.
    if (!accepts(*object)) throw OperationException("\"" + text + "\" is a " + asset.type + ", not a " + typeName);
    return object;
}

std::shared_ptr<Object> AddressablesRuntime::LoadAssetImmediate(const RuntimeKey& key,
                                                                const std::function<bool(const Object&)>& accepts,
                                                                const std::string& typeName) {
    auto catalog = Catalog();
    auto assets = catalog->Find(key.Text());
    if (assets.empty()) throw InvalidKeyException(key.Text());
    // Checks every bundle the asset needs, dependencies included, before anything is built, as
    // this path cannot wait for a download. Errors up to here are thrown unwrapped.
    for (const auto* bundle : catalog->BundlesFor({assets.front()}))
        if (!cache_.Contains(*bundle)) throw OperationException("The bundle " + bundle->name + " is not on the device");
    try {
        return LoadKeyNow(*catalog, key, accepts, typeName);
    } catch (...) {
        std::rethrow_exception(Wrap("Unable to load \"" + key.Text() + "\"", std::current_exception()));
    }
}

// Null means that the operation has already been failed; callers then return it without starting a
// coroutine.
AddressablesRuntime::CatalogPtr AddressablesRuntime::CatalogFor(AsyncOperation& op) {
    try {
        return Catalog();
    } catch (...) {
        // No catalog: the operation fails at once, as the engine's does.
        op.Fail(std::current_exception());
        return nullptr;
    }
}

std::shared_ptr<AsyncOperation> AddressablesRuntime::LoadAsset(const RuntimeKey& key,
                                                               std::function<bool(const Object&)> accepts,
                                                               std::string typeName) {
    auto op = std::make_shared<AsyncOperation>("LoadAsset(" + key.Text() + ")");
    CatalogPtr catalog = CatalogFor(*op);
    if (!catalog) return op;
    // The frame is read now, at the call, so the coroutine can later tell whether a new frame has
    // begun. The key is copied into the coroutine, since the caller's reference may be gone when
    // it resumes.
    RunLoad(shared_from_this(), op, catalog, key, std::move(accepts), std::move(typeName), Frame()).Forget();
    return op;
}

Task<> AddressablesRuntime::RunLoad(Self self, std::shared_ptr<AsyncOperation> op, CatalogPtr catalog, RuntimeKey key,
                                    std::function<bool(const Object&)> accepts, std::string typeName, int createdFrame) {
    std::exception_ptr failure;
    try {
        auto assets = catalog->Find(key.Text());
        if (assets.empty()) throw InvalidKeyException(key.Text());
        // Only the first match is loaded, so only its bundles are fetched, even for a label that
        // names many assets.
        std::vector<const CatalogAsset*> first{assets.front()};
        auto bundles = EnsureBundles(self, catalog, first, op);
        co_await bundles;
        // Waiting comes before the load, so the object is built in the frame that hands it out.
        co_await LaterFrame(createdFrame);
        op->Succeed(self->LoadKeyNow(*catalog, key, accepts, typeName));
    } catch (...) {
        failure = std::current_exception();
    }
    // Handled outside the catch block because co_await is not allowed in a handler. The second
    // wait covers failures that came before the first, such as an unknown key, so these too are
    // reported on a later frame.
    if (failure) {
        co_await LaterFrame(createdFrame);
        op->Fail(Wrap("Unable to load \"" + key.Text() + "\"", failure));
    }
}

std::shared_ptr<AsyncOperation> AddressablesRuntime::Instantiate(const RuntimeKey& key, InstantiationParameters parameters) {
    auto op = std::make_shared<AsyncOperation>("Instantiate(" + key.Text() + ")");
    CatalogPtr catalog = CatalogFor(*op);
    if (!catalog) return op;
    RunInstantiate(shared_from_this(), op, catalog, key, std::move(parameters), Frame()).Forget();
    return op;
}

// Loads the template like any asset, copies it into the scene and ties the copy's life to the
// operation: releasing the operation destroys the instance.
Task<> AddressablesRuntime::RunInstantiate(Self self, std::shared_ptr<AsyncOperation> op, CatalogPtr catalog, RuntimeKey key,
                                           InstantiationParameters parameters, int createdFrame) {
    std::exception_ptr failure;
    try {
        auto assets = catalog->Find(key.Text());
        if (assets.empty()) throw InvalidKeyException(key.Text());
        std::vector<const CatalogAsset*> first{assets.front()};
        auto bundles = EnsureBundles(self, catalog, first, op);
        co_await bundles;
        co_await LaterFrame(createdFrame);
        // Nobody can receive an object any more: make none.
        if (op->Released()) throw OperationException("The operation was released before it completed");
        std::set<const CatalogAsset*> visiting;
        auto templateObject = std::dynamic_pointer_cast<GameObject>(self->LoadNow(*catalog, *assets.front(), visiting));
        if (!templateObject) throw OperationException("\"" + key.Text() + "\" is not a template");
        Platform::Core::Transform* parent = parameters.parent.get();
        // The parent reference is read only now, after the downloads, and may have become null in
        // the meantime. Without this check the instance would end up at the scene's root.
        if (parameters.hasParent && !parent)
            throw OperationException("The parent was destroyed before the instance was made");

        GameObject* instance = nullptr;
        if (parameters.position || parameters.rotation) {
            instance = Platform::Core::Instantiate(templateObject.get(), parent, false);
            // Whichever of the two was not given is filled in: zero for the position, identity for
            // the rotation.
            instance->transform()->SetPositionAndRotation(parameters.position.value_or(Platform::Math::Vector3{0, 0, 0}),
                                                          parameters.rotation.value_or(Platform::Math::Quaternion::identity()));
        } else {
            instance = Platform::Core::Instantiate(templateObject.get(), parent, parameters.instantiateInWorldSpace);
        }
        // Taken by value for the release hook, which may run when the instance no longer exists to
        // be asked.
        int id = instance->GetInstanceID();
        std::weak_ptr<AddressablesRuntime> weakSelf = self;
        // The template stays loaded while its instance is held.
        op->SetOnRelease([weakSelf, ref = Platform::Core::Ref<GameObject>(instance), id, templateObject] {
            if (auto* alive = ref.get()) Object::Destroy(alive);
            if (auto runtime = weakSelf.lock()) runtime->instances_.erase(id);
        });
        // An untracked instance is unknown to ReleaseInstance, which returns false for it;
        // releasing its handle still destroys it.
        if (parameters.trackHandle) self->instances_[id] = op;
        op->Succeed(std::static_pointer_cast<Object>(instance->shared_from_this()));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        co_await LaterFrame(createdFrame);
        op->Fail(Wrap("Unable to instantiate \"" + key.Text() + "\"", failure));
    }
}

bool AddressablesRuntime::ReleaseInstance(GameObject* instance) {
    if (!instance) return false;
    auto it = instances_.find(instance->GetInstanceID());
    if (it == instances_.end()) return false;
    auto op = it->second.lock();
    // Erased before Release, whose hook erases the same id: that second erase by key then finds
    // nothing, whereas the iterator would be invalid if the hook ran first.
    instances_.erase(it);
    if (!op) return false;
    op->Release();
    return true;
}

// --- sizes and downloads ---

std::shared_ptr<AsyncOperation> AddressablesRuntime::GetDownloadSize(const RuntimeKey& key) {
    auto op = std::make_shared<AsyncOperation>("GetDownloadSize(" + key.Text() + ")");
    CatalogPtr catalog = CatalogFor(*op);
    if (!catalog) return op;
    RunDownloadSize(shared_from_this(), op, catalog, key, Frame()).Forget();
    return op;
}

// Adds up the bundles not yet cached for all matching assets, not just the first. With bundles of
// 100, 200 and 300 bytes and the second one cached, the result is 400; with everything cached it
// is 0.
Task<> AddressablesRuntime::RunDownloadSize(Self self, std::shared_ptr<AsyncOperation> op, CatalogPtr catalog, RuntimeKey key,
                                            int createdFrame) {
    co_await LaterFrame(createdFrame);
    auto assets = catalog->Find(key.Text());
    if (assets.empty()) {
        op->Fail(std::make_exception_ptr(InvalidKeyException(key.Text())));
        co_return;
    }
    std::int64_t size = 0;
    for (const auto* bundle : catalog->BundlesFor(assets))
        if (!self->cache_.Contains(*bundle)) size += bundle->size;
    op->Succeed(size);
}

std::shared_ptr<AsyncOperation> AddressablesRuntime::ClearDependencyCache(const RuntimeKey& key, bool autoRelease) {
    auto op = std::make_shared<AsyncOperation>("ClearDependencyCache(" + key.Text() + ")");
    // Set before the catalog is asked for, since a missing catalog completes the operation right
    // there.
    op->SetAutoRelease(autoRelease);
    CatalogPtr catalog = CatalogFor(*op);
    if (!catalog) return op;
    RunClearCache(shared_from_this(), op, catalog, key, Frame()).Forget();
    return op;
}

Task<> AddressablesRuntime::RunClearCache(Self self, std::shared_ptr<AsyncOperation> op, CatalogPtr catalog, RuntimeKey key,
                                          int createdFrame) {
    co_await LaterFrame(createdFrame);
    auto assets = catalog->Find(key.Text());
    if (assets.empty()) {
        op->Fail(std::make_exception_ptr(InvalidKeyException(key.Text())));
        co_return;
    }
    bool removed = false;
    // Remove stands on the left of ||, so it runs for every bundle; the other way round, the first
    // success would skip the rest.
    for (const auto* bundle : catalog->BundlesFor(assets)) removed = self->cache_.Remove(*bundle) || removed;
    op->Succeed(removed);
}

void AddressablesRuntime::UnloadAllAssetBundles(bool unloadAllObjects) {
    // Nothing here owns a loaded object, so destroying them is not ours to do either way.
    (void)unloadAllObjects;
    // Only the lookup is cleared. Objects in use stay valid for their holders, but the next load
    // of the same asset builds a new one.
    objects_.clear();
}

std::shared_ptr<AsyncOperation> AddressablesRuntime::DownloadDependencies(const RuntimeKey& key, bool autoRelease) {
    auto op = std::make_shared<AsyncOperation>("DownloadDependencies(" + key.Text() + ")");
    op->SetAutoRelease(autoRelease);
    CatalogPtr catalog = CatalogFor(*op);
    if (!catalog) return op;
    RunDownload(shared_from_this(), op, catalog, key, Frame()).Forget();
    return op;
}

Task<> AddressablesRuntime::RunDownload(Self self, std::shared_ptr<AsyncOperation> op, CatalogPtr catalog, RuntimeKey key,
                                        int createdFrame) {
    std::exception_ptr failure;
    try {
        auto assets = catalog->Find(key.Text());
        if (assets.empty()) throw InvalidKeyException(key.Text());
        // Covers every asset the key matches, so a label downloads its whole group. Nothing is
        // loaded; the bundles are only put in the cache.
        auto bundles = EnsureBundles(self, catalog, assets, op);
        co_await bundles;
    } catch (...) {
        failure = std::current_exception();
    }
    // Placed after the try so that success and failure share the one wait. Success carries an
    // empty value, as there is no result beyond the cached files.
    co_await LaterFrame(createdFrame);
    if (failure)
        op->Fail(Wrap("Unable to download the dependencies of \"" + key.Text() + "\"", failure));
    else
        op->Succeed(std::any{});
}

// --- catalogs ---

std::shared_ptr<AsyncOperation> AddressablesRuntime::CheckForCatalogUpdates(bool autoRelease) {
    auto op = std::make_shared<AsyncOperation>("CheckForCatalogUpdates");
    op->SetAutoRelease(autoRelease);
    // The catalog is not looked up here but inside the coroutine, so a missing one fails the
    // operation on a later frame instead of at once.
    RunCheck(shared_from_this(), op, Frame()).Forget();
    return op;
}

Task<> AddressablesRuntime::RunCheck(Self self, std::shared_ptr<AsyncOperation> op, int createdFrame) {
    std::exception_ptr failure;
    std::vector<std::string> changed;
    try {
        auto catalog = self->Catalog();
        // A catalog that names no remote hash cannot be compared, so the check succeeds with an
        // empty list.
        if (!catalog->RemoteHashLocation().empty()) {
            // Named, and the task awaited by name: GCC 12 destroys temporaries made inside a
            // co_await expression twice.
            ResourceLocation location{catalog->RemoteHashLocation(), "catalog.hash", "CatalogHash"};
            auto fetch = FetchText(self, location, kHashLimit);
            auto text = co_await fetch;
            // Trailing blanks and line ends are cut, as a published hash file often ends with a
            // newline: for "abc\n" the last other character is at 2, so 3 characters are kept.
            auto published = text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
            if (!IsContentHash(published))
                throw RemoteFetchException("The published catalog hash is not a SHA-256", self->Transform(location));
            if (published != catalog->Hash()) {
                // Remembered so that a later UpdateCatalogs without names knows there is something
                // to fetch. The catalog itself is not changed by a check.
                self->publishedHash_ = published;
                changed.push_back(catalog->CatalogId());
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    co_await LaterFrame(createdFrame);
    if (failure) {
        Debug::LogWarning("[Addressables] Checking for catalog updates failed: " + Debug::MessageOf(failure));
        op->Fail(failure);
    } else {
        op->Succeed(std::move(changed));
    }
}

std::shared_ptr<AsyncOperation> AddressablesRuntime::UpdateCatalogs(std::vector<std::string> catalogs, bool autoRelease) {
    auto op = std::make_shared<AsyncOperation>("UpdateCatalogs");
    op->SetAutoRelease(autoRelease);
    RunUpdate(shared_from_this(), op, std::move(catalogs), Frame()).Forget();
    return op;
}

// Replaces the catalog in use with the published one. The steps run from fetching and verifying to
// parsing, saving and switching, so a failure before the switch leaves the current catalog in
// place.
Task<> AddressablesRuntime::RunUpdate(Self self, std::shared_ptr<AsyncOperation> op, std::vector<std::string> catalogs,
                                      int createdFrame) {
    std::exception_ptr failure;
    try {
        auto catalog = self->Catalog();
        // There is one catalog, so any other id is refused before the network is used.
        for (const auto& name : catalogs)
            if (name != catalog->CatalogId()) throw InvalidKeyException(name);
        // Without names, an update goes ahead only if an earlier check found a difference;
        // otherwise the operation succeeds without doing anything.
        bool wanted = !catalogs.empty() || self->publishedHash_.has_value();
        if (wanted && !catalog->RemoteCatalogLocation().empty()) {
            // The hash is fetched again, so that what is applied is exactly what is published now.
            ResourceLocation hashLocation{catalog->RemoteHashLocation(), "catalog.hash", "CatalogHash"};
            auto fetchHash = FetchText(self, hashLocation, kHashLimit);
            auto hashText = co_await fetchHash;
            auto published = hashText.substr(0, hashText.find_last_not_of(" \t\r\n") + 1);
            if (published != catalog->Hash()) {
                ResourceLocation location{catalog->RemoteCatalogLocation(), "catalog.json", "ContentCatalog"};
                auto fetchCatalog = FetchText(self, location, kCatalogLimit);
                auto text = co_await fetchCatalog;
                // The raw text is compared before it is parsed or saved, so a cut-off download, or
                // one published between the two requests, is not applied.
                if (ContentHash(text) != published)
                    throw RemoteFetchException("The downloaded catalog does not match its published hash", self->Transform(location));
                auto updated = ContentCatalog::Parse(text, self->Transform(location));
                // The origin is written after the catalog and holds the shipped hash, which
                // LoadShippedCatalog compares at the next start. A failed write only warns, as the
                // new catalog can still serve this run.
                if (!WriteFileAtomically(self->CatalogCacheFile("catalog.json"), text) ||
                    !WriteFileAtomically(self->CatalogCacheFile("origin"), self->shippedHash_))
                    Debug::LogWarning("[Addressables] the updated catalog could not be kept for the next start");
                // Operations already running keep the old catalog through their own pointer. Later
                // loads use the new hash in their object keys and so do not pick up objects of the
                // old one.
                self->catalog_ = std::move(updated);
            }
            // Also cleared when the hashes already match, so a later call without names does not
            // fetch again until a check finds a new difference.
            self->publishedHash_.reset();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    co_await LaterFrame(createdFrame);
    if (failure)
        op->Fail(Wrap("Unable to update the catalogs", failure));
    else
        op->Succeed(std::any{});
}

}  // namespace Platform::Assets
