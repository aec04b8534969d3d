#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Platform::Assets {

// One remote bundle: fetched from `location` (after the location transform), `size` bytes whose
// SHA-256 is `hash`.
struct CatalogBundle {
    std::string name;
    std::string location;
    std::int64_t size = 0;
    std::string hash;
};

// One addressable asset. Remote assets live in `bundle`; local ones in `file` under the assets
// root, or, for templates, in the code that registered a builder for the address.
struct CatalogAsset {
    std::string address;
    std::string guid;
    std::string type;
    std::vector<std::string> labels;
    std::string bundle;
    std::string file;
    std::vector<std::string> dependencies;  // addresses or GUIDs of assets this one refers to

    bool IsRemote() const { return !bundle.empty(); }
};

// The content catalog: which assets exist, under which keys, and which bundles hold them.
// The format is described in assets/remote/README.md.
class ContentCatalog {
public:
    // Parses and checks a catalog; throws std::runtime_error naming the source and the problem.
    static std::shared_ptr<const ContentCatalog> Parse(std::string_view text, const std::string& source);

    const std::string& CatalogId() const { return catalogId_; }
    // SHA-256 of the text the catalog was parsed from.
    const std::string& Hash() const { return hash_; }
    // Where a newer catalog and its hash are published; empty when this catalog has no remote.
    const std::string& RemoteCatalogLocation() const { return remoteCatalog_; }
    const std::string& RemoteHashLocation() const { return remoteHash_; }

    const std::vector<CatalogAsset>& Assets() const { return assets_; }
    const std::vector<CatalogBundle>& Bundles() const { return bundles_; }

    // The assets a key names (address, GUID, "GUID[sub-object]" or label), in catalog order.
    std::vector<const CatalogAsset*> Find(const std::string& key) const;
    // The first asset under an address or GUID (labels excluded), or null.
    const CatalogAsset* FindAsset(const std::string& key) const;
    const CatalogBundle* FindBundle(const std::string& name) const;
    // Every bundle the assets need, their dependencies' included, each once, in catalog order.
    std::vector<const CatalogBundle*> BundlesFor(const std::vector<const CatalogAsset*>& assets) const;

private:
    std::string catalogId_;
    std::string hash_;
    std::string remoteCatalog_;
    std::string remoteHash_;
    std::vector<CatalogAsset> assets_;
    std::vector<CatalogBundle> bundles_;
    std::unordered_map<std::string, std::vector<size_t>> byKey_;        // address, GUID, label
    std::unordered_map<std::string, std::vector<size_t>> byAssetKey_;   // address, GUID
    std::unordered_map<std::string, size_t> bundleByName_;
};

// A bundle name is also a file name in the cache: letters, digits, '.', '_' and '-', not starting
// with '.'.
bool IsSafeBundleName(std::string_view name);
// A relative path below the assets root: no absolute path, no "." or ".." segment, no backslash.
bool IsSafeRelativePath(std::string_view path);

}  // namespace Platform::Assets
