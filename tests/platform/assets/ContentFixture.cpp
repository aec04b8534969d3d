/*
 * Implements the test environment for content: a temporary folder of local files, a loopback HTTP
 * server, and catalogs generated from what a test has added. Adding bundles and assets fills lists
 * that have no effect on the asset system until a catalog is installed or published from them. The
 * server answers from a map of published bodies and counts requests by path; a mutex guards both,
 * since the handler and the test may run on different threads. Waiting helpers advance engine
 * frames until an operation is done.
 */
#include "tests/platform/assets/ContentFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "platform/assets/Addressables.h"
#include "platform/assets/AssetExceptions.h"
#include "platform/assets/ContentHash.h"

namespace Platform::Assets::Testing {

namespace fs = std::filesystem;
using nlohmann::json;

void ContentFixture::SetUp() {
    EngineFixture::SetUp();
    dir_ = std::make_unique<Orvik::Testing::TempDir>();
    root = dir_->path();
    // The cache lies outside the content root and keeps its path for the whole test, so downloads
    // survive a second Configure.
    cacheDirectory = (fs::path(dataDir) / "AssetCache").string();
    server_ = std::make_unique<Orvik::Services::Http::HttpServer>(
        Orvik::Services::Http::HttpServerOptions{}, [this](const Orvik::Services::Http::HttpRequest& request) {
            std::lock_guard lock(mutex_);
            std::string path(request.Path());
            // Counted before the lookup, so a request answered with 404 is counted too.
            ++requests_[path];
            auto it = published_.find(path);
            if (it == published_.end()) return Orvik::Services::Http::HttpResponse::Text(404, "Not Found");
            Orvik::Services::Http::HttpResponse response;
            response.contentType = "application/octet-stream";
            response.body = it->second;
            return response;
        });
    server_->Start();
}

// The asset system is detached from the folder and the server before they go. The server must be
// stopped here: its handler uses the mutex and maps, which are declared after server_ and would be
// destroyed before it. The temporary folder goes last.
void ContentFixture::TearDown() {
    Addressables::Configure({});
    Addressables::SetInternalIdTransformFunc({});
    server_.reset();
    EngineFixture::TearDown();
    dir_.reset();
}

// The port is read from the running server, so this can be used from the end of SetUp until
// TearDown.
std::string ContentFixture::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(server_->Port()) + path;
}

// Size and hash are computed from the very bytes that are published, so a download matches its
// catalog entry. Adding a name again replaces both the bundle and the published body. The returned
// reference points into the map; changing it affects later catalog texts but not the body already
// published.
TestBundle& ContentFixture::AddBundle(const std::string& name, const std::map<std::string, std::string>& assets) {
    json content = {{"assets", json::object()}};
    for (const auto& [address, text] : assets) content["assets"][address] = text;
    TestBundle bundle;
    bundle.name = name;
    bundle.bytes = content.dump();
    bundle.location = Url("/" + name + ".bundle");
    bundle.size = static_cast<std::int64_t>(bundle.bytes.size());
    bundle.hash = ContentHash(bundle.bytes);
    Publish("/" + name + ".bundle", bundle.bytes);
    return bundles[name] = std::move(bundle);
}

void ContentFixture::AddLocalFile(const std::string& path, const std::string& text) {
    fs::path file = fs::path(root) / path;
    fs::create_directories(file.parent_path());
    // Binary mode keeps line endings as given. The temporary stream closes at the end of the
    // statement, so the file is complete when this returns.
    std::ofstream(file, std::ios::binary) << text;
}

// The same lists give the same text on every call, because bundles come sorted by name and assets
// in the order added. Tests that compare hashes depend on this.
std::string ContentFixture::CatalogText(const std::string& catalogId, bool remote) const {
    json catalog = {{"catalogId", catalogId}, {"bundles", json::array()}, {"assets", json::array()}};
    if (remote) {
        catalog["remoteCatalog"] = Url("/catalog.json");
        catalog["remoteHash"] = Url("/catalog.hash");
    }
    for (const auto& [name, b] : bundles)
        catalog["bundles"].push_back({{"name", b.name}, {"location", b.location}, {"size", b.size}, {"hash", b.hash}});
    for (const auto& a : assets) {
        json entry = {{"address", a.address}, {"type", a.type}};
        // Optional fields are left out when unset, so the parser sees them as absent rather than
        // as empty values.
        if (!a.guid.empty()) entry["guid"] = a.guid;
        if (!a.labels.empty()) entry["labels"] = a.labels;
        if (!a.bundle.empty()) entry["bundle"] = a.bundle;
        if (!a.file.empty()) entry["file"] = a.file;
        if (!a.dependencies.empty()) entry["dependencies"] = a.dependencies;
        catalog["assets"].push_back(entry);
    }
    return catalog.dump(2);
}

// The file is written before Configure points the system at it. Calling this again replaces the
// installed catalog, as a newly shipped application would.
void ContentFixture::InstallCatalog(const std::string& catalogId, bool remote) {
    AddLocalFile("AddressableCatalog.json", CatalogText(catalogId, remote));
    AddressablesSettings settings;
    settings.assetsRoot = root;
    settings.cacheDirectory = cacheDirectory;
    Addressables::Configure(settings);
}

// Uses the form with remote addresses, so the text equals an installed catalog of the same id and
// content. The hash file ends with a newline that is not part of the hash, so its reader has to
// ignore it.
void ContentFixture::PublishCatalog(const std::string& catalogId) {
    auto text = CatalogText(catalogId, true);
    Publish("/catalog.json", text);
    Publish("/catalog.hash", ContentHash(text) + "\n");
}

void ContentFixture::Publish(const std::string& path, std::string body) {
    std::lock_guard lock(mutex_);
    published_[path] = std::move(body);
}

void ContentFixture::Unpublish(const std::string& path) {
    std::lock_guard lock(mutex_);
    published_.erase(path);
}

int ContentFixture::Requests(const std::string& path) const {
    std::lock_guard lock(mutex_);
    // Uses find because operator[] would insert an entry, which a const method can't do. A path
    // that was not requested counts as 0.
    auto it = requests_.find(path);
    return it == requests_.end() ? 0 : it->second;
}

// Waits for the end of the operation, not for its success; callers check the status themselves. A
// failed ASSERT here returns from this helper alone, and the calling test continues.
void ContentFixture::Await(const AsyncOperationHandle<>& handle, int maxFrames) {
    auto op = handle.Operation();
    ASSERT_TRUE(op);
    ASSERT_TRUE(RunUntil([&] { return op->IsDone(); }, maxFrames)) << handle.DebugName() << " did not finish";
}

std::string ContentFixture::WebRequestErrorOf(const AsyncOperationHandle<>& handle) {
    std::exception_ptr e = handle.Operation() ? handle.Operation()->Exception() : nullptr;
    // Each pass rethrows the exception to learn its type. A fetch error ends the search with its
    // text, and a wrapper hands over to its inner exception. A wrapper without an inner one, or a
    // foreign type, gives an empty string.
    while (e) {
        try {
            std::rethrow_exception(e);
        } catch (const RemoteFetchException& fetch) {
            return fetch.WebRequestError();
        } catch (const AssetException& wrapped) {
            // Replacing the pointer inside the handler is fine: the exception being handled stays
            // alive until the handler is left.
            e = wrapped.InnerException();
        } catch (...) {
            return {};
        }
    }
    return {};
}

}  // namespace Platform::Assets::Testing
