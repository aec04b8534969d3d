/*
 * Checks a folder of shipped content against the client's registrations and collects whatever does
 * not resolve. Run parses the catalog first, because several passes query it, then configures the
 * addressable system for the folder and makes five passes that report into one set. Compare sets
 * the result against a list of known misses. The registries and the Addressables settings are
 * process-wide, so the outcome depends on what is registered when Run is called.
 */
#include "tests/addressable/ShippedContentCheck.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <utility>
#include <vector>
#include <stdexcept>

#include "platform/animation/AnimationAssets.h"
#include "platform/assets/Addressables.h"
#include "platform/assets/AssetTypeRegistry.h"
#include "platform/assets/ContentCatalog.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/audio/CueSheet.h"
#include "platform/behaviortree/TreeReader.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/sprites/SpriteAssets.h"
#include "platform/timeline/TimelineJson.h"
#include "src/network/StageAsset.h"
#include "src/network/StageObjectBuilders.h"

namespace Orvik::Testing {

namespace fs = std::filesystem;
using json = nlohmann::json;
using Platform::Assets::Addressables;
using Platform::Assets::TemplateRegistry;
using Platform::Scenes::SceneRegistry;

namespace {

// The folders whose files name assets, below the assets root.
constexpr const char* kDataFolders[] = {"MasterData", "Resources", "Stages", "Bodies", "Brains", "Animation", "Sound", "Timelines", "Tutorials"};
// Lies outside the data folders, so WalkDataFiles adds it by name.
constexpr const char* kTitleData = "services/title-data.json";
// Read by its own check: its scenes must be registered, a catalog entry alone does not load one.
constexpr const char* kSceneCollection = "Resources/SceneCollectionInstaller.json";
// Read twice for different ends: WalkDataFiles looks for addresses in it, CheckMarkerKinds takes
// the scenes and their stage files from it.
constexpr const char* kStageIndex = "Stages/StageScenes.json";
// The stage builder places these itself; they need no builder of their own.
constexpr const char* kBuiltInMarkerKinds[] = {"PlacedNetworkObject"};
// Bounds the recursion of WalkValue. JSON nested inside strings counts towards it too.
constexpr int kMaxDepth = 64;

// Throws instead of returning empty text, so an unreadable file cannot pass for an empty one.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool IsDataFile(const fs::path& path) { return path.extension() == ".json" || path.extension() == ".asset"; }

bool IsAddress(const std::string& text) { return text.starts_with("Assets/") || text.starts_with("MasterData/"); }

// "key[part]" names a part of the asset at "key".
std::string AssetKeyOf(const std::string& reference) {
    // "Atlas[Icon]" gives "Atlas". A reference that starts with the bracket or does not end in one
    // stays whole: "[0]" and "a[b]c" come back unchanged. Empty text never reaches back(), as the
    // failed find stops the test first.
    const auto open = reference.find('[');
    return open != std::string::npos && open > 0 && reference.back() == ']' ? reference.substr(0, open) : reference;
}

bool Registered(const std::string& address) {
    return static_cast<bool>(TemplateRegistry::Find(address)) || static_cast<bool>(SceneRegistry::Find(address));
}

// Visits a parent before its children and builds the path from names, such as "Yard/Gate/Lock" for
// an object two levels down.
void WalkStageObjects(const std::vector<Network::StageObject>& objects, const std::string& parent,
                      const std::function<void(const Network::StageObject&, const std::string&)>& visit) {
    for (const auto& object : objects) {
        const std::string path = parent.empty() ? object.name : parent + "/" + object.name;
        visit(object, path);
        WalkStageObjects(object.children, path, visit);
    }
}

}  // namespace

ShippedContentCheck::ShippedContentCheck(fs::path assetsRoot) : root_(std::move(assetsRoot)) {}

ShippedContentCheck::~ShippedContentCheck() = default;

std::vector<ContentMiss> ShippedContentCheck::Run() {
    // Lets the same checker run again without the misses of the run before.
    misses_.clear();
    try {
        catalog_ = Platform::Assets::ContentCatalog::Parse(ReadText(root_ / "AddressableCatalog.json"), "AddressableCatalog.json");
    } catch (const std::exception& e) {
        // Nothing loads without it.
        Miss(CatalogAsset, "AddressableCatalog.json", e.what());
        return {misses_.begin(), misses_.end()};
    }
    // The passes below load assets through Addressables, which therefore needs this root before
    // they start.
    Platform::Assets::AddressablesSettings settings;
    settings.assetsRoot = root_.string();
    Addressables::Configure(settings);
    // The data kinds the client reads through its loader; their readers register on first use.
    Platform::Sprites::SpriteAssets::EnsureRegistered();
    Platform::Audio::CueSheet::EnsureRegistered();
    Platform::BehaviorTree::TreeReader::EnsureRegistered();
    Platform::Animation::AnimationAssets::EnsureRegistered();
    Platform::Timeline::TimelineJson::EnsureRegistered();

    WalkDataFiles();
    CheckCatalogAssets();
    CheckRegisteredTemplates();
    CheckSceneCollection();
    CheckMarkerKinds();

    // The settings are static; without this reset, later code in the process would go on reading
    // from the checked folder.
    Addressables::Configure({});
    return {misses_.begin(), misses_.end()};
}

// Problems come in two groups: unknown misses in the order given, then known entries that no
// longer miss, in order of kind and name. With A and R known and A and N missing, the result is N
// as missing and R as resolved.
std::vector<std::string> ShippedContentCheck::Compare(const std::vector<ContentMiss>& misses,
                                                      const std::vector<KnownContentMiss>& known) {
    std::map<std::pair<std::string, std::string>, const KnownContentMiss*> expected;
    for (const auto& entry : known) expected[{entry.kind, entry.name}] = &entry;
    std::vector<std::string> problems;
    for (const auto& miss : misses) {
        // Erasing both looks the miss up and uses up its entry. What remains after the loop was
        // expected but did not miss. A second miss with the same kind and name would count as
        // unknown, which the set behind Run rules out.
        if (expected.erase({miss.kind, miss.name})) continue;
        problems.push_back("missing " + miss.kind + " \"" + miss.name + "\" (" + miss.where + ")");
    }
    for (const auto& [key, entry] : expected)
        problems.push_back("resolves now, drop it from the known misses: " + key.first + " \"" + key.second + "\" (" +
                           entry->bringer + ")");
    return problems;
}

// Inserting leaves an equal entry as it is, and `where` takes no part in the comparison: a thing
// missed in several places keeps the first place reported.
void ShippedContentCheck::Miss(const std::string& kind, const std::string& name, const std::string& where) {
    misses_.insert({kind, name, where});
}

void ShippedContentCheck::WalkDataFiles() {
    // A set, since the catalog may list files that the folder walk finds as well. Its order also
    // makes the reported place independent of the order in which the directory is read.
    std::set<fs::path> files;
    for (const char* folder : kDataFolders) {
        if (!fs::is_directory(root_ / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root_ / folder)) {
            if (entry.is_regular_file() && IsDataFile(entry.path())) files.insert(entry.path());
        }
    }
    files.insert(root_ / kTitleData);
    // Pictures and other files that are not JSON name nothing.
    for (const auto& asset : catalog_->Assets())
        if (!asset.file.empty() && Platform::Assets::IsSafeRelativePath(asset.file) && fs::is_regular_file(root_ / asset.file) &&
            IsDataFile(root_ / asset.file))
            files.insert(root_ / asset.file);
    // Has to come after both sources of files, as either could have put it in.
    files.erase(root_ / kSceneCollection);

    for (const auto& path : files) {
        const std::string file = fs::relative(path, root_).generic_string();
        // With exceptions turned off a parse error gives a discarded value, so a broken file
        // becomes one miss and the walk goes on.
        json content = json::parse(ReadText(path), nullptr, false);
        if (content.is_discarded()) {
            Miss(Address, file, "the file is not JSON");
            continue;
        }
        WalkValue(content, file, "", 0);
    }
}

// Carries the path along for the report: in `{"a":[{"b":"Assets/X"}]}` of f.json, the string is
// placed at "f.json a[0].b".
void ShippedContentCheck::WalkValue(const json& value, const std::string& file, const std::string& path, int depth) {
    if (depth > kMaxDepth) return;
    const std::string where = file + (path.empty() ? "" : " " + path);
    if (value.is_object()) {
        // The contains test has to come first: operator[] on a const object requires the key to
        // exist.
        if (value.contains("cueName") && value["cueName"].is_string()) CheckCue(value, where);
        // An asset reference in its GUID form.
        if (auto guid = value.find("guid"); guid != value.end() && guid->is_string() && !guid->get<std::string>().empty())
            if (!catalog_->FindAsset(guid->get<std::string>())) Miss(Address, guid->get<std::string>(), where);
        for (const auto& [key, member] : value.items()) WalkValue(member, file, path.empty() ? key : path + "." + key, depth + 1);
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) WalkValue(value[i], file, path + "[" + std::to_string(i) + "]", depth + 1);
    } else if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (IsAddress(text)) {
            CheckReference(text, where);
        } else if (text.starts_with("{") || text.starts_with("[")) {
            // Title data and settings keep some values as JSON inside a string.
            json inner = json::parse(text, nullptr, false);
            // The inner value keeps the path of the string, so an `icon` in the text at `config`
            // is reported as `config.icon`. Text that only looks like JSON is passed over without
            // a miss.
            if (!inner.is_discarded()) WalkValue(inner, file, path, depth + 1);
        }
    }
}

void ShippedContentCheck::CheckReference(const std::string& reference, const std::string& where) {
    // The lookup uses the asset's key, but the miss carries the full reference. Two parts of one
    // missing asset are therefore two misses.
    const std::string key = AssetKeyOf(reference);
    if (catalog_->FindAsset(key) || Registered(key)) return;
    Miss(Address, reference, where);
}

// The caller has made sure that cueName is a string; get_ref throws on another type. Nothing says
// which member names the sheet, so each string member is looked up and those that are cue sheets
// in the catalog are used. An object naming two sheets needs the cue in both.
void ShippedContentCheck::CheckCue(const json& object, const std::string& where) {
    const auto& cueName = object["cueName"].get_ref<const std::string&>();
    for (const auto& [key, member] : object.items()) {
        if (!member.is_string()) continue;
        const auto* sheet = catalog_->FindAsset(member.get<std::string>());
        // A sheet the catalog lacks is an address miss already.
        if (!sheet || sheet->type != Platform::Audio::CueSheet::TypeName) continue;
        std::shared_ptr<Platform::Audio::CueSheet> cues;
        try {
            cues = Addressables::LoadAssetImmediate<Platform::Audio::CueSheet>(sheet->address);
        } catch (...) {
            continue;  // the catalog check names what fails
        }
        bool found = false;
        for (const auto& cue : cues->Cues()) found = found || cue.name == cueName;
        // Sheet and cue together form the name, so a cue lacking in two sheets gives two misses.
        if (!found) Miss(Cue, sheet->address + " " + cueName, where);
    }
}

void ShippedContentCheck::CheckCatalogAssets() {
    for (const auto& asset : catalog_->Assets()) {
        // Remote assets load from their bundles; the published-content test checks those.
        if (asset.IsRemote()) continue;
        // A scene is judged by its registration and is not loaded as an object.
        if (asset.type == "Scene") {
            if (!SceneRegistry::Find(asset.address)) Miss(CatalogAsset, asset.address, "no scene is registered for it");
            continue;
        }
        try {
            // The result is dropped; what counts is whether the load throws. The base type fits
            // here because the entries differ in type.
            Addressables::LoadAssetImmediate<Platform::Core::Object>(asset.address);
        } catch (...) {
            Miss(CatalogAsset, asset.address, Platform::Core::Debug::MessageOf(std::current_exception()));
        }
    }
}

void ShippedContentCheck::CheckRegisteredTemplates() {
    for (const auto& address : TemplateRegistry::Addresses()) {
        // A catalog entry is enough to make a template reachable, and CheckCatalogAssets tries the
        // local ones.
        if (catalog_->FindAsset(address)) continue;
        try {
            // Only a built object shows whether it carries a NetworkObject, which excuses it from
            // needing an entry. A builder that returns null ends in the miss below the try, one
            // that throws in the miss inside the catch.
            auto built = TemplateRegistry::Find(address)();
            if (built && built->GetComponent<Platform::Realtime::NetworkObject>()) continue;
        } catch (...) {
            Miss(Template, address, "its builder fails: " + Platform::Core::Debug::MessageOf(std::current_exception()));
            continue;
        }
        Miss(Template, address, "registered, but without a catalog entry the asset loader refuses it");
    }
}

void ShippedContentCheck::CheckSceneCollection() {
    json collection = json::parse(ReadText(root_ / kSceneCollection), nullptr, false);
    // A discarded parse result is no object either, so broken JSON ends here as well.
    if (!collection.is_object()) {
        Miss(Scene, kSceneCollection, "the scene collection is not a JSON object");
        return;
    }
    for (const auto& [field, value] : collection.items()) {
        // Only fields holding text can name a scene, and an empty one names none.
        if (!value.is_string() || value.get<std::string>().empty()) continue;
        if (!SceneRegistry::Find(value.get<std::string>()))
            Miss(Scene, value.get<std::string>(), std::string(kSceneCollection) + " " + field);
    }
}

void ShippedContentCheck::CheckMarkerKinds() {
    // An index that does not parse yields no scenes here; WalkDataFiles reports it as not being
    // JSON.
    json index = json::parse(ReadText(root_ / kStageIndex), nullptr, false);
    // Scenes may share a file. The set has it loaded once, and its tower count is then added to
    // each scene that lists it.
    std::set<std::string> stageFiles;
    // Each scene's address with its files.
    std::vector<std::pair<std::string, std::vector<std::string>>> scenes;
    if (index.is_object() && index.contains("scenes") && index["scenes"].is_array())
        for (const auto& scene : index["scenes"])
            if (scene.is_object() && scene.contains("assets") && scene["assets"].is_array()) {
                // The entry is made before the address is known, so a scene without one is still
                // counted, under an empty name. The reference holds because the vector grows only
                // at the next scene.
                auto& entry = scenes.emplace_back();
                if (scene.contains("address") && scene["address"].is_string()) entry.first = scene["address"].get<std::string>();
                for (const auto& file : scene["assets"])
                    if (file.is_string()) {
                        stageFiles.insert(file.get<std::string>());
                        entry.second.push_back(file.get<std::string>());
                    }
            }
    std::map<std::string, int> towers;  // by file; a file that does not load has none counted
    for (const auto& file : stageFiles) {
        const std::string source = "Stages/" + file;
        Network::StageAsset stage;
        try {
            stage = Network::StageAsset::Load((root_ / source).string());
        } catch (const std::exception& e) {
            // The file also counts no towers, so a scene whose only towers it holds is reported
            // too.
            Miss(Stage, source, e.what());
            continue;
        }
        WalkStageObjects(stage.objects, "", [&](const Network::StageObject& object, const std::string& path) {
            // Counted ahead of the builder test, so a tower counts whether or not its kind has a
            // builder.
            if (object.kind == "LockDevice") ++towers[file];
            if (object.kind.empty() || Network::StageObjectBuilders::Find(object.kind)) return;
            for (const char* builtIn : kBuiltInMarkerKinds)
                if (object.kind == builtIn) return;
            Miss(MarkerKind, object.kind, source + " " + path);
        });
    }
    // A battle opens its exit once enough towers are unlocked: a variation without one would
    // open it as the battle starts.
    for (const auto& [address, files] : scenes) {
        // Sums over all files of the scene: one with two towers and one with none give 2 and pass,
        // while the second file alone gives 0 and is a miss.
        int count = 0;
        for (const auto& file : files) count += towers.contains(file) ? towers[file] : 0;
        if (count == 0) Miss(Stage, address, "no tower (LockDevice): its battle would open the exit at once");
    }
}

}  // namespace Orvik::Testing
