/*
 * Turns catalog JSON into an immutable, indexed set of assets and bundles, and answers lookups on
 * it. Parse reads the bundles, then the assets, then checks dependencies, and throws on the first
 * problem, so a caller gets a fully checked catalog or none. The indexes hold positions in the
 * asset and bundle vectors rather than pointers, which stays valid while those vectors grow.
 * Lookups return pointers into the vectors, so the catalog must outlive what they return.
 */
#include "platform/assets/ContentCatalog.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <stdexcept>

#include "platform/assets/ContentHash.h"

namespace Platform::Assets {
namespace {

using nlohmann::json;

// Carries a message that names only the place inside the catalog, such as "bundles[2].size"; Parse
// catches it and puts the source in front.
class Problem : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An explicit null counts as missing. A required member may still be an empty string, so callers
// that need content test for that themselves.
std::string Text(const json& object, const char* member, const std::string& path, bool required) {
    auto it = object.find(member);
    if (it == object.end() || it->is_null()) {
        if (required) throw Problem(path + "." + member + " is missing");
        return {};
    }
    if (!it->is_string()) throw Problem(path + "." + member + " is not text");
    return it->get<std::string>();
}

std::vector<std::string> TextList(const json& object, const char* member, const std::string& path) {
    std::vector<std::string> out;
    auto it = object.find(member);
    if (it == object.end() || it->is_null()) return out;
    if (!it->is_array()) throw Problem(path + "." + member + " is not a list");
    for (const auto& item : *it) {
        // Empty entries are refused, so no asset is indexed under an empty label.
        if (!item.is_string() || item.get<std::string>().empty())
            throw Problem(path + "." + member + " holds something that is not a non-empty text");
        out.push_back(item.get<std::string>());
    }
    return out;
}

bool IsGuid(std::string_view text) {
    return text.size() == 32 &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

// Cuts a trailing sub-object off a key: "abc[Icon]" gives "abc", while "abc" and "[Icon]" come
// back unchanged. The shortest key it shortens has three characters, such as "a[]".
std::string StripSubObject(const std::string& key) {
    if (key.size() < 3 || key.back() != ']') return key;
    auto open = key.find('[');
    return open == std::string::npos || open == 0 ? key : key.substr(0, open);
}

}  // namespace

bool IsSafeBundleName(std::string_view name) {
    // Refusing a leading dot rules out "." and "..", and the character set has no slash, so an
    // accepted name is exactly one path segment.
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
    });
}

bool IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    // The bound is <= so that a trailing slash is caught: for "a/" the second round starts at 2,
    // equal to the size, finds an empty segment and refuses the path. With < the loop would end
    // first and accept it.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        auto segment = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::shared_ptr<const ContentCatalog> ContentCatalog::Parse(std::string_view text, const std::string& source) {
    auto catalog = std::make_shared<ContentCatalog>();
    try {
        json root = json::parse(text.begin(), text.end());
        if (!root.is_object()) throw Problem("the catalog is not a JSON object");
        // Taken over the raw text, so a change in whitespace alone gives another hash.
        catalog->hash_ = ContentHash(text);
        catalog->catalogId_ = Text(root, "catalogId", "catalog", true);
        if (catalog->catalogId_.empty()) throw Problem("catalog.catalogId is empty");
        catalog->remoteCatalog_ = Text(root, "remoteCatalog", "catalog", false);
        catalog->remoteHash_ = Text(root, "remoteHash", "catalog", false);
        if (catalog->remoteCatalog_.empty() != catalog->remoteHash_.empty())
            throw Problem("catalog.remoteCatalog and catalog.remoteHash go together");

        // Stands in for an absent list and must live as long as the references below. An explicit
        // null is not replaced and fails the list check.
        const json empty = json::array();
        const json& bundles = root.contains("bundles") ? root["bundles"] : empty;
        const json& assets = root.contains("assets") ? root["assets"] : empty;
        if (!bundles.is_array()) throw Problem("catalog.bundles is not a list");
        if (!assets.is_array()) throw Problem("catalog.assets is not a list");

        // Bundles come before assets because each remote asset is checked against bundleByName_.
        for (size_t i = 0; i < bundles.size(); ++i) {
            std::string path = "bundles[" + std::to_string(i) + "]";
            const json& b = bundles[i];
            if (!b.is_object()) throw Problem(path + " is not an object");
            CatalogBundle bundle;
            bundle.name = Text(b, "name", path, true);
            if (!IsSafeBundleName(bundle.name)) throw Problem(path + ".name \"" + bundle.name + "\" is not a safe file name");
            bundle.location = Text(b, "location", path, true);
            if (bundle.location.empty()) throw Problem(path + ".location is empty");
            auto size = b.find("size");
            // A number written with a fraction or exponent, such as 12.0, is not an integer to the
            // parser and is refused.
            if (size == b.end() || !size->is_number_integer() || size->get<std::int64_t>() < 0)
                throw Problem(path + ".size is not a byte count");
            bundle.size = size->get<std::int64_t>();
            bundle.hash = Text(b, "hash", path, true);
            if (!IsContentHash(bundle.hash)) throw Problem(path + ".hash is not a SHA-256 in lowercase hexadecimal");
            // The size before push_back is the position this bundle is about to take. emplace
            // leaves an existing entry alone and reports false, which reveals a duplicate name.
            if (!catalog->bundleByName_.emplace(bundle.name, catalog->bundles_.size()).second)
                throw Problem(path + ".name \"" + bundle.name + "\" appears twice");
            catalog->bundles_.push_back(std::move(bundle));
        }

        for (size_t i = 0; i < assets.size(); ++i) {
            std::string path = "assets[" + std::to_string(i) + "]";
            const json& a = assets[i];
            if (!a.is_object()) throw Problem(path + " is not an object");
            CatalogAsset asset;
            asset.address = Text(a, "address", path, true);
            if (asset.address.empty()) throw Problem(path + ".address is empty");
            asset.guid = Text(a, "guid", path, false);
            if (!asset.guid.empty() && !IsGuid(asset.guid)) throw Problem(path + ".guid is not 32 hexadecimal digits");
            asset.type = Text(a, "type", path, true);
            if (asset.type.empty()) throw Problem(path + ".type is empty");
            asset.labels = TextList(a, "labels", path);
            asset.bundle = Text(a, "bundle", path, false);
            if (asset.IsRemote() && !catalog->bundleByName_.count(asset.bundle))
                throw Problem(path + ".bundle names no bundle of the catalog: \"" + asset.bundle + "\"");
            asset.file = Text(a, "file", path, false);
            if (!asset.file.empty() && !IsSafeRelativePath(asset.file))
                throw Problem(path + ".file must be a relative path inside the assets folder: \"" + asset.file + "\"");
            if (!asset.file.empty() && asset.IsRemote()) throw Problem(path + " has both a bundle and a file");
            asset.dependencies = TextList(a, "dependencies", path);

            size_t index = catalog->assets_.size();
            // Addresses and GUIDs go into both indexes. Several assets may share one; positions
            // are appended in reading order, which gives Find its catalog order.
            for (const std::string* key : {&asset.address, &asset.guid}) {
                if (key->empty()) continue;
                catalog->byKey_[*key].push_back(index);
                catalog->byAssetKey_[*key].push_back(index);
            }
            // Labels go into byKey_ alone, so a dependency cannot be given as a label.
            for (const auto& label : asset.labels) catalog->byKey_[label].push_back(index);
            catalog->assets_.push_back(std::move(asset));
        }

        // This waits until every asset is indexed, so a dependency may name an asset that comes
        // later in the list.
        for (size_t i = 0; i < catalog->assets_.size(); ++i)
            for (const auto& dependency : catalog->assets_[i].dependencies)
                if (!catalog->FindAsset(dependency))
                    throw Problem("assets[" + std::to_string(i) + "].dependencies names no asset: \"" + dependency + "\"");
    } catch (const json::exception& e) {
        throw std::runtime_error(source + ": not valid JSON: " + e.what());
    } catch (const Problem& e) {
        throw std::runtime_error(source + ": " + e.what());
    }
    return catalog;
}

std::vector<const CatalogAsset*> ContentCatalog::Find(const std::string& key) const {
    std::vector<const CatalogAsset*> out;
    auto it = byKey_.find(key);
    // The exact key is tried first, so an address that itself ends in brackets wins over its
    // shortened form. An unknown key gives an empty list, not an error.
    if (it == byKey_.end()) it = byKey_.find(StripSubObject(key));
    if (it == byKey_.end()) return out;
    for (size_t index : it->second) out.push_back(&assets_[index]);
    return out;
}

const CatalogAsset* ContentCatalog::FindAsset(const std::string& key) const {
    auto it = byAssetKey_.find(key);
    if (it == byAssetKey_.end()) it = byAssetKey_.find(StripSubObject(key));
    // front() is valid because an entry is created only together with its first position.
    return it == byAssetKey_.end() ? nullptr : &assets_[it->second.front()];
}

const CatalogBundle* ContentCatalog::FindBundle(const std::string& name) const {
    auto it = bundleByName_.find(name);
    return it == bundleByName_.end() ? nullptr : &bundles_[it->second];
}

std::vector<const CatalogBundle*> ContentCatalog::BundlesFor(const std::vector<const CatalogAsset*>& assets) const {
    // Walks dependencies depth first. seen ends cycles: if A and B refer to each other, the second
    // visit to A returns at once. needed holds bundle positions in a sorted set, so bundles
    // reached in the order 2, 0, 2 come out as 0, 2. The assets must be non-null and come from
    // this catalog, since their bundle names are looked up with at().
    std::set<const CatalogAsset*> seen;
    std::set<size_t> needed;
    std::function<void(const CatalogAsset*)> visit = [&](const CatalogAsset* asset) {
        if (!seen.insert(asset).second) return;
        if (asset->IsRemote()) needed.insert(bundleByName_.at(asset->bundle));
        for (const auto& dependency : asset->dependencies)
            if (const auto* next = FindAsset(dependency)) visit(next);
    };
    for (const auto* asset : assets) visit(asset);
    std::vector<const CatalogBundle*> out;
    for (size_t index : needed) out.push_back(&bundles_[index]);
    return out;
}

}  // namespace Platform::Assets
