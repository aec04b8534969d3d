/*
 * Builds a temporary remote and local folder, serves the remote one through a content service and
 * writes catalogs that describe the content. The Add methods append to lists in memory, and write
 * a file where there is content to hold. The addressable system sees none of it until
 * InstallCatalog writes those lists locally or PublishCatalog writes them remotely, so a test adds
 * first and repeats one of the two after adding more. Bundles made by AddBundle are listed under
 * the placeholder prefix, which the transform set during SetUp turns into the base URL of the
 * service.
 */
#include "tests/addressable/RemoteContentFixture.h"

#include <nlohmann/json.hpp>

#include <boost/asio.hpp>
#include <filesystem>
#include <fstream>

#include "platform/assets/Addressables.h"
#include "platform/assets/ContentHash.h"
#include "src/addressable/IDTransformer.h"

namespace Orvik::Testing {

namespace fs = std::filesystem;
using nlohmann::json;

// Port 0 lets the system pick a free port. Nothing accepts or runs the context, so a client can
// connect through the listen backlog but gets no reply. The context is declared first because the
// acceptor is built on it and has to be destroyed before it.
struct RemoteContentFixture::Silent {
    boost::asio::io_context ioc;
    boost::asio::ip::tcp::acceptor acceptor{ioc, {boost::asio::ip::make_address("127.0.0.1"), 0}};
};

namespace {
// Binary mode keeps the bytes equal to the text that callers hash and measure. The stream is a
// temporary, so the file is closed on return.
void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}
}  // namespace

void RemoteContentFixture::SetUp() {
    EngineFixture::SetUp();
    dir_ = std::make_unique<TempDir>();
    remoteDir = (fs::path(dir_->path()) / "remote").string();
    localDir = (fs::path(dir_->path()) / "local").string();
    fs::create_directories(remoteDir);
    fs::create_directories(localDir);
    Services::Content::ContentServiceOptions options;
    options.root = remoteDir;
    service = std::make_unique<Services::Content::ContentService>(options);
    service->Start();
    IDTransformer::SetRemoteBaseUrl(service->BaseUrl());
    IDTransformer::SetInternalIdTransform();
}

// Static settings are cleared first, and the folder goes last, after the service and the engine
// that read from it.
void RemoteContentFixture::TearDown() {
    Platform::Assets::Addressables::Configure({});
    Platform::Assets::Addressables::SetInternalIdTransformFunc({});
    IDTransformer::SetRemoteDomain("");
    service.reset();
    EngineFixture::TearDown();
    dir_.reset();
}

void RemoteContentFixture::AddBundle(const std::string& name, const std::map<std::string, std::string>& assets,
                                     const std::vector<std::string>& labels) {
    json content = {{"assets", json::object()}};
    for (const auto& [address, text] : assets) {
        content["assets"][address] = text;
        assets_.push_back({address, "", "TextAsset", name, "", labels});
    }
    // Size and hash come from the very bytes written, or the catalog would not match the download.
    // One asset Remote/News with text "old" gives `{"assets":{"Remote/News":"old"}}`, 32 bytes.
    auto bytes = content.dump();
    WriteFile(fs::path(remoteDir) / name, bytes);
    bundles_.push_back({name, std::string(IDTransformer::PlaceholderPrefix) + name, Platform::Assets::ContentHash(bytes),
                        static_cast<std::int64_t>(bytes.size())});
    bundleSizes_[name] = static_cast<std::int64_t>(bytes.size());
}

// One listener serves all silent bundles of a test. The size is whatever the caller states, since
// no file stands behind it.
void RemoteContentFixture::AddSilentBundle(const std::string& name, const std::string& address, std::int64_t size) {
    if (!silent_) silent_ = std::make_shared<Silent>();
    auto location = "http://127.0.0.1:" + std::to_string(silent_->acceptor.local_endpoint().port()) + "/" + name;
    bundles_.push_back({name, location, std::string(64, '0'), size});
    bundleSizes_[name] = size;
    assets_.push_back({address, "", "TextAsset", name, "", {}});
}

// The address doubles as the path below localDir, so slashes in it become folders.
void RemoteContentFixture::AddLocalAsset(const std::string& address, const std::string& text, const std::string& type) {
    WriteFile(fs::path(localDir) / address, text);
    assets_.push_back({address, "", type, "", address, {}});
}

void RemoteContentFixture::AddTemplate(const std::string& address, const std::string& guid) {
    assets_.push_back({address, guid, "GameObject", "", "", {}});
}

// Only the file goes; the catalog entry and the recorded size stay, so a load finds a listed
// bundle that cannot be downloaded.
void RemoteContentFixture::RemoveBundleFile(const std::string& name) { fs::remove(fs::path(remoteDir) / name); }

// Depends on the lists alone, so two calls without an Add between them give the same text and
// hash. Empty guid, bundle and file are left out instead of being written as empty strings.
std::string RemoteContentFixture::CatalogText() const {
    std::string prefix(IDTransformer::PlaceholderPrefix);
    json catalog = {{"catalogId", "Orvik"},
                    {"remoteCatalog", prefix + "catalog.json"},
                    {"remoteHash", prefix + "catalog.hash"},
                    {"bundles", json::array()},
                    {"assets", json::array()}};
    for (const auto& b : bundles_)
        catalog["bundles"].push_back({{"name", b.name}, {"location", b.location}, {"size", b.size}, {"hash", b.hash}});
    for (const auto& a : assets_) {
        json entry = {{"address", a.address}, {"type", a.type}, {"labels", a.labels}};
        if (!a.guid.empty()) entry["guid"] = a.guid;
        if (!a.bundle.empty()) entry["bundle"] = a.bundle;
        if (!a.file.empty()) entry["file"] = a.file;
        catalog["assets"].push_back(entry);
    }
    return catalog.dump(2);
}

// The file has to be written before Configure points the system at its folder.
void RemoteContentFixture::InstallCatalog(std::optional<std::int64_t> storage, std::chrono::milliseconds httpTimeout) {
    WriteFile(fs::path(localDir) / "AddressableCatalog.json", CatalogText());
    Platform::Assets::AddressablesSettings settings;
    settings.assetsRoot = localDir;
    settings.maximumAvailableStorageSpace = storage;
    settings.http.timeout = httpTimeout;
    Platform::Assets::Addressables::Configure(settings);
}

// The hash covers the text exactly as written. The newline belongs to the hash file only.
void RemoteContentFixture::PublishCatalog() {
    auto text = CatalogText();
    WriteFile(fs::path(remoteDir) / "catalog.json", text);
    WriteFile(fs::path(remoteDir) / "catalog.hash", Platform::Assets::ContentHash(text) + "\n");
}

}  // namespace Orvik::Testing
