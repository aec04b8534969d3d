#pragma once
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/AsyncOperationHandle.h"
#include "platform/async/Task.h"
#include "services/content/ContentService.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {

// An engine, a content service publishing the bundles added, and a shipped catalog naming them
// under the placeholder address, rewritten to the service by the location transform.
class RemoteContentFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A bundle holding `assets` (address → text) with every asset listed under `labels`.
    void AddBundle(const std::string& name, const std::map<std::string, std::string>& assets,
                   const std::vector<std::string>& labels = {});
    // Catalog entry whose bundle location points at a port that accepts and never answers.
    void AddSilentBundle(const std::string& name, const std::string& address, std::int64_t size);
    void AddLocalAsset(const std::string& address, const std::string& text, const std::string& type = "TextAsset");
    void AddTemplate(const std::string& address, const std::string& guid);
    void RemoveBundleFile(const std::string& name);
    // Writes the catalog and points the addressable system at it (optionally with a storage limit).
    void InstallCatalog(std::optional<std::int64_t> storage = std::nullopt,
                        std::chrono::milliseconds httpTimeout = std::chrono::seconds(30));
    // Publishes the catalog as the service's remote one.
    void PublishCatalog();

    template <class T>
    T Await(Platform::Async::Task<T> task, int maxFrames = 200000) {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, maxFrames));
        return task.GetResult();
    }
    void Await(Platform::Async::Task<> task, int maxFrames = 200000) {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, maxFrames));
        task.GetResult();
    }

    std::int64_t BundleSize(const std::string& name) const { return bundleSizes_.at(name); }

    std::string remoteDir;
    std::string localDir;
    std::unique_ptr<Services::Content::ContentService> service;

private:
    std::string CatalogText() const;

    std::unique_ptr<TempDir> dir_;
    struct Bundle {
        std::string name, location, hash;
        std::int64_t size;
    };
    struct Asset {
        std::string address, guid, type, bundle, file;
        std::vector<std::string> labels;
    };
    std::vector<Bundle> bundles_;
    std::vector<Asset> assets_;
    std::map<std::string, std::int64_t> bundleSizes_;
    struct Silent;
    std::shared_ptr<Silent> silent_;
};

}  // namespace Orvik::Testing
