#pragma once
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Platform::Assets {
class ContentCatalog;
}

namespace Orvik::Testing {

// One thing the content names that the client cannot find. `kind` and `name` identify it;
// `where` says who names it or why it fails.
struct ContentMiss {
    std::string kind;
    std::string name;
    std::string where;

    bool operator<(const ContentMiss& other) const {
        return kind != other.kind ? kind < other.kind : name < other.name;
    }
};

// A miss that stands on the list of known ones, with who brings what is missing.
struct KnownContentMiss {
    const char* kind;
    const char* name;
    const char* bringer;
};

// Walks a folder laid out as the shipped assets/ against what is registered at the moment (the
// client's registrations) and reports everything the content names and the client lacks:
// - "address": an "Assets/…" or "MasterData/…" value (or an asset GUID) in master data, settings,
//   title data, stages, bodies, brains, animations, cue sheets and every file the catalog lists,
//   found neither in the catalog nor among the registered templates and scenes;
// - "catalog asset": a local catalog entry that does not load (no file, no loader, no template,
//   a dependency missing, a scene not registered);
// - "template": a registered template the asset loader cannot reach, having no catalog entry
//   (network templates, which the realtime runner takes from the registry, need none);
// - "scene": a scene of the scene collection that is not registered;
// - "stage": a stage file of the stage index that does not read;
// - "marker kind": a marker kind of a shipped stage without a builder;
// - "cue": a cue that master data names and its shipped cue sheet lacks.
// Needs a running engine: catalog assets are loaded and templates built to tell.
class ShippedContentCheck {
public:
    static constexpr const char* Address = "address";
    static constexpr const char* CatalogAsset = "catalog asset";
    static constexpr const char* Template = "template";
    static constexpr const char* Scene = "scene";
    static constexpr const char* Stage = "stage";
    static constexpr const char* MarkerKind = "marker kind";
    static constexpr const char* Cue = "cue";

    explicit ShippedContentCheck(std::filesystem::path assetsRoot);
    ~ShippedContentCheck();

    // Every miss once, by kind and name.
    std::vector<ContentMiss> Run();

    // What differs between the misses and the known list: each unknown miss, and each known one
    // that no longer misses (the list only shrinks). Empty when they agree.
    static std::vector<std::string> Compare(const std::vector<ContentMiss>& misses, const std::vector<KnownContentMiss>& known);

private:
    void WalkDataFiles();
    void WalkValue(const nlohmann::json& value, const std::string& file, const std::string& path, int depth);
    void CheckReference(const std::string& reference, const std::string& where);
    void CheckCue(const nlohmann::json& object, const std::string& where);
    void CheckCatalogAssets();
    void CheckRegisteredTemplates();
    void CheckSceneCollection();
    void CheckMarkerKinds();
    void Miss(const std::string& kind, const std::string& name, const std::string& where);

    std::filesystem::path root_;
    std::shared_ptr<const Platform::Assets::ContentCatalog> catalog_;
    std::set<ContentMiss> misses_;
};

}  // namespace Orvik::Testing
