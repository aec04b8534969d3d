#pragma once
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/AsyncOperationHandle.h"
#include "services/http/HttpServer.h"
#include "tests/testing/EngineFixture.h"

namespace Platform::Assets::Testing {

// One catalog entry, built like TestAsset("A").Bundle("b").Labels({"Preload"}).
struct TestAsset {
    explicit TestAsset(std::string address) : address(std::move(address)) {}
    TestAsset& Guid(std::string value) { guid = std::move(value); return *this; }
    TestAsset& Type(std::string value) { type = std::move(value); return *this; }
    TestAsset& Labels(std::vector<std::string> value) { labels = std::move(value); return *this; }
    TestAsset& Bundle(std::string value) { bundle = std::move(value); return *this; }
    TestAsset& File(std::string value) { file = std::move(value); return *this; }
    TestAsset& Dependencies(std::vector<std::string> value) { dependencies = std::move(value); return *this; }

    std::string address;
    std::string guid;
    std::string type = "TextAsset";
    std::vector<std::string> labels;
    std::string bundle;
    std::string file;
    std::vector<std::string> dependencies;
};

struct TestBundle {
    std::string name;
    std::string bytes;
    std::string location;
    std::int64_t size = 0;
    std::string hash;
};

// An engine, a folder of local assets with a catalog, and an HTTP server publishing remote files.
class ContentFixture : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A bundle holding `assets` (address → text), published at "/<name>.bundle".
    TestBundle& AddBundle(const std::string& name, const std::map<std::string, std::string>& assets);
    void AddLocalFile(const std::string& path, const std::string& text);
    void AddAsset(TestAsset asset) { assets.push_back(std::move(asset)); }
    // The catalog text of everything added; with `remote`, it names "/catalog.json" and "/catalog.hash".
    std::string CatalogText(const std::string& catalogId = "main", bool remote = true) const;
    // Writes the catalog next to the local files and points the addressable system at it.
    void InstallCatalog(const std::string& catalogId = "main", bool remote = true);
    // Publishes the current catalog as the remote one.
    void PublishCatalog(const std::string& catalogId = "main");

    void Publish(const std::string& path, std::string body);
    void Unpublish(const std::string& path);
    int Requests(const std::string& path) const;
    std::string Url(const std::string& path) const;

    // Runs frames (bounded) until the handle's operation is done.
    void Await(const AsyncOperationHandle<>& handle, int maxFrames = 100000);
    // The innermost failure text of a failed handle's chain, or empty.
    static std::string WebRequestErrorOf(const AsyncOperationHandle<>& handle);

    std::string root;
    std::string cacheDirectory;
    std::map<std::string, TestBundle> bundles;
    std::vector<TestAsset> assets;  // what the next catalog text lists

private:
    std::unique_ptr<Orvik::Testing::TempDir> dir_;
    std::unique_ptr<Orvik::Services::Http::HttpServer> server_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> published_;
    std::map<std::string, int> requests_;
};

}  // namespace Platform::Assets::Testing
