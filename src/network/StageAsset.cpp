/*
 * Turns the text of a stage file into a checked tree of objects or throws. Load bounds the file
 * and hands its text to Parse, which checks size and bracket nesting before the JSON library sees
 * it. A Reader then walks the objects recursively, testing marker fields against the table in
 * Kinds and filling in defaults from it. Path fields are only collected during the walk; Parse
 * looks them up with Find once the whole tree exists. The Reader's object count and reference list
 * span one document, so each Parse uses a new one.
 */
#include "src/network/StageAsset.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/core/LayerMask.h"
#include "src/data/PlayerRole.h"
#include "src/network/StageJsonReader.h"

namespace Orvik::Network {

using Platform::Math::Vector2;
using Platform::Math::Vector3;
using json = nlohmann::json;

// --- fields ---

namespace {

// Asks for the exact alternative held, with no conversion: a Number field read as a string throws
// just as a missing one does. The reference points into the map, so it must not be kept across a
// Set of the same field.
template <class T>
const T& FieldAs(const std::map<std::string, StageFieldValue>& values, const std::string& name) {
    auto it = values.find(name);
    if (it == values.end()) throw std::out_of_range("No field \"" + name + "\"");
    const T* value = std::get_if<T>(&it->second);
    if (!value) throw std::out_of_range("The field \"" + name + "\" is of another type");
    return *value;
}

}  // namespace

bool StageFields::Bool(const std::string& name) const { return FieldAs<bool>(values_, name); }
double StageFields::Number(const std::string& name) const { return FieldAs<double>(values_, name); }
// Whole numbers are stored as doubles, so the cast restores them. On a fractional field it cuts
// towards zero: 0.5 reads as 0.
int StageFields::Int(const std::string& name) const { return static_cast<int>(FieldAs<double>(values_, name)); }
const std::string& StageFields::String(const std::string& name) const { return FieldAs<std::string>(values_, name); }
const std::vector<double>& StageFields::Numbers(const std::string& name) const { return FieldAs<std::vector<double>>(values_, name); }
const std::vector<std::string>& StageFields::Strings(const std::string& name) const {
    return FieldAs<std::vector<std::string>>(values_, name);
}

// --- kinds ---

namespace {

// Selects the check, not the storage: Role, Address and Path are all kept as strings, Paths as a
// list of strings, and Int as a double.
enum class FieldType { Bool, Number, Int, String, Address, Path, Paths, Role, Numbers };

struct FieldRule {
    const char* name;
    FieldType type;
    // Stored unchecked when the asset omits the field, so it must already hold the alternative the
    // getter expects. An Int therefore needs a double, such as the 5.0 of spawnCount.
    StageFieldValue fallback;
    // The bounds apply to Number, Int and each entry of Numbers. Other types ignore them; path
    // rules pass 0, 0 only to reach the members that follow.
    double min = -StageAssetLimits::MaxCoordinate;
    double max = StageAssetLimits::MaxCoordinate;
    bool required = false;
    // Tested only against a list the asset supplies, never against the fallback.
    std::size_t minCount = 0;  // lists
};

struct KindRule {
    const char* kind;
    std::vector<FieldRule> fields;
};

// Built on the first call and kept for the life of the program, so pointers into it, such as those
// from FindKind, stay valid.
const std::vector<KindRule>& Kinds() {
    using F = FieldType;
    using Paths = std::vector<std::string>;
    // A row gives name, type, fallback, min, max, required and minCount, and whatever is left off
    // keeps FieldRule's default. For example, maxProgress with 10.0, 0.001, 10000 becomes 10 when
    // omitted and refuses 0.
    static const std::vector<KindRule> kinds = {
        {"SpawnPoint", {{"targetRole", F::Role, std::string("Killer")}}},
        {"SpawnPointGroup", {{"targetRole", F::Role, std::string("Survivor")}, {"spawnPoints", F::Paths, Paths{}}}},
        {"TreasureSpawnPoint", {}},
        {"PositionTarget", {{"id", F::String, std::string()}}},
        {"HeightLimit", {{"height", F::Number, 100.0}}},
        {"StageIntroCinematics", {{"cinematicsObject", F::Address, std::string()}}},
        {"Territory",
         {{"mobMasterData", F::Address, std::string()},
          {"isOverrideDivineBeast", F::Bool, false},
          {"spawnCount", F::Int, 5.0, 0, 100},
          {"initialWaitInSeconds", F::Number, 0.0, 0, 3600},
          {"respawnIntervalInSeconds", F::Number, 30.0, 0, 3600}}},
        {"LockDevice", {{"maxProgress", F::Number, 10.0, 0.001, 10000}}},
        {"LockDeviceTerminal",
         {{"lockDevice", F::Path, std::string(), 0, 0, true},
          {"interactPoint", F::Path, std::string()},
          {"interactableArea", F::Path, std::string(), 0, 0, true},
          {"seats", F::Paths, Paths{}, 0, 0, true, 1}}},
        {"ItemBox",
         {{"maxProgress", F::Number, 10.0, 0.001, 10000},
          {"itemMaster", F::Address, std::string()},
          {"useCount", F::Int, 1.0, 0, 999},
          {"spawnPosition", F::Path, std::string()},
          {"lockDevice", F::Path, std::string()},
          {"lids", F::Paths, Paths{}},
          {"openSec", F::Number, 0.5, 0, 60},
          {"openRadius", F::Number, 8.0, 0, 360},
          {"openRadiusRatio", F::Number, 0.5, 0, 1}}},
        {"Exit", {{"openSEDelay", F::Number, 0.5, 0, 60}}},
        {"StealthArea", {}},
        {"Harmful",
         {{"damage", F::Int, 5.0, 0, 10000}, {"cooldownTime", F::Number, 0.5, 0, 3600}, {"canHarm", F::Bool, true}}},
        {"PlacedNetworkObject",
         {{"template", F::Address, std::string(), 0, 0, true}, {"relatedObject", F::Path, std::string()}}},
        {"SplinePath", {{"points", F::Numbers, std::vector<double>{}, -StageAssetLimits::MaxCoordinate, StageAssetLimits::MaxCoordinate, true, 6},
                        {"closed", F::Bool, false}}},
        {"Weather", {{"type", F::String, std::string("Rain")}, {"intensity", F::Number, 1.0, 0, 1}}},
        // A volume of the stage's ambience: global, or a box of `size` about the object.
        {"Ambience",
         {{"type", F::String, std::string("None")},
          {"volume", F::Number, 1.0, 0, 1},
          {"pitch", F::Number, 0.0, -1200, 1200},
          {"global", F::Bool, false},
          {"size", F::Numbers, std::vector<double>{1, 1, 1}, 0, StageAssetLimits::MaxCoordinate, false, 3},
          {"blendDistance", F::Number, 0.0, 0, StageAssetLimits::MaxCoordinate},
          {"priority", F::Number, 0.0, -1000, 1000}}},
    };
    return kinds;
}

// Matches the exact spelling, including case. Null means an unknown kind, which Object reports as
// a failure.
const KindRule* FindKind(const std::string& kind) {
    for (const auto& rule : Kinds())
        if (kind == rule.kind) return &rule;
    return nullptr;
}

// --- reading ---

struct Reader : StageAssetDetail::JsonReader {
    // Counts over the whole document at every depth, so many small child lists cannot add up past
    // the limit.
    std::size_t objects = 0;
    // Path fields to check once every object is known: (object path, field, target path).
    std::vector<std::tuple<std::string, std::string, std::string>> references;

    // Checks one value that the asset supplies and stores it under the rule's name. The object's
    // path is needed only for the references queued for the later lookup.
    void Field(const FieldRule& rule, const json& value, const std::string& where, const std::string& objectPath, StageFields& fields) {
        const std::string at = where + ".fields." + rule.name;
        // The name is tested against the enum, but the text itself is stored, so whoever reads the
        // field converts it again.
        auto roleName = [&](const json& v, const std::string& w) {
            auto text = String(v, w);
            if (!EnumFromName<SharedModels::PlayerRole>(text)) Fail(w, "unknown role \"" + text + "\"");
            return text;
        };
        switch (rule.type) {
        case FieldType::Bool:
            fields.Set(rule.name, Bool(value, at));
            break;
        case FieldType::Number:
            fields.Set(rule.name, static_cast<double>(Number(value, at, rule.min, rule.max)));
            break;
        case FieldType::Int:
            // The test is on how the number is written: 5 passes, while 5.0 is refused because the
            // JSON library holds it as a floating-point value.
            if (!value.is_number_integer()) Fail(at, "not a whole number");
            fields.Set(rule.name, static_cast<double>(Number(value, at, rule.min, rule.max)));
            break;
        case FieldType::String:
        // Both kinds are kept as plain text; an address is not looked up here.
        case FieldType::Address:
            fields.Set(rule.name, String(value, at));
            break;
        case FieldType::Role:
            fields.Set(rule.name, roleName(value, at));
            break;
        case FieldType::Path: {
            auto target = String(value, at);
            // An empty path stands for no target. It is stored, but queuing it would make the
            // later lookup fail.
            if (!target.empty()) references.emplace_back(objectPath, rule.name, target);
            fields.Set(rule.name, target);
            break;
        }
        case FieldType::Paths: {
            const auto& list = Array(value, at, StageAssetLimits::MaxListLength);
            std::vector<std::string> entries;
            for (std::size_t i = 0; i < list.size(); ++i) {
                const auto item = at + "[" + std::to_string(i) + "]";
                auto target = String(list[i], item);
                // Unlike a single path, a list has no use for an empty entry, since a shorter list
                // already says the same.
                if (target.empty()) Fail(item, "an empty path");
                // The reference takes its copy before the next line moves the string away.
                references.emplace_back(objectPath, rule.name, target);
                entries.push_back(std::move(target));
            }
            if (entries.size() < rule.minCount) Fail(at, "needs at least " + std::to_string(rule.minCount) + " entries");
            fields.Set(rule.name, std::move(entries));
            break;
        }
        case FieldType::Numbers: {
            const auto& list = Array(value, at, StageAssetLimits::MaxListLength);
            std::vector<double> numbers;
            for (std::size_t i = 0; i < list.size(); ++i)
                numbers.push_back(Number(list[i], at + "[" + std::to_string(i) + "]", rule.min, rule.max));
            // This is a lower limit only: with the 6 that SplinePath sets for points, five numbers
            // are refused and six pass.
            if (numbers.size() < rule.minCount) Fail(at, "needs at least " + std::to_string(rule.minCount) + " numbers");
            fields.Set(rule.name, std::move(numbers));
            break;
        }
        }
    }

    // Works in two passes: the first refuses names the kind does not declare, the second goes
    // through the rules so that each declared field ends up set. A null value means the object has
    // no fields member; the defaults still apply and a required field still fails.
    void Fields(const KindRule& kind, const json* value, const std::string& where, const std::string& objectPath, StageFields& fields) {
        if (value) {
            if (!value->is_object()) Fail(where + ".fields", "not an object");
            if (value->size() > StageAssetLimits::MaxFields) Fail(where + ".fields", "too many fields");
            // Without this pass a misspelt field would go unnoticed and its fallback would be
            // used. A kind with no rules, such as StealthArea, accepts only an empty object.
            for (const auto& [key, _] : value->items()) {
                bool known = false;
                for (const auto& rule : kind.fields) known = known || key == rule.name;
                if (!known) Fail(where + ".fields", "\"" + key + "\" is no field of " + kind.kind);
            }
        }
        for (const auto& rule : kind.fields) {
            if (value && value->contains(rule.name)) {
                Field(rule, (*value)[rule.name], where, objectPath, fields);
            } else {
                if (rule.required) Fail(where + ".fields", kind.kind + std::string(" needs \"") + rule.name + "\"");
                fields.Set(rule.name, rule.fallback);
            }
        }
    }

    // Reads one object and, through recursion, its children. Members the asset leaves out keep the
    // defaults of StageObject, such as the tag "Untagged".
    StageObject Object(const json& value, const std::string& parentPath, const std::string& where, int depth) {
        // Top-level objects have depth 1, so with a limit of 16 the sixteenth level is accepted
        // and the seventeenth refused.
        if (depth > StageAssetLimits::MaxObjectDepth) Fail(where, "objects nest deeper than " + std::to_string(StageAssetLimits::MaxObjectDepth));
        // The count rises before the comparison and before any child is read: object 4096 passes
        // and the next one stops the walk.
        if (++objects > StageAssetLimits::MaxObjects) Fail(where, "more than " + std::to_string(StageAssetLimits::MaxObjects) + " objects");
        if (!value.is_object()) Fail(where, "not an object");
        Members(value, where,
                {"name", "kind", "tag", "layer", "active", "position", "rotation", "scale", "collider", "physicsAttribute", "fields", "children"});
        StageObject object;
        if (!value.contains("name")) Fail(where, "no name");
        object.name = String(value["name"], where + ".name");
        // The slash separates names in paths, so an object with one in its name could not be found
        // by Find.
        if (object.name.empty() || object.name.find('/') != std::string::npos) Fail(where + ".name", "empty or with a '/'");
        // A top-level object's path is its bare name and a child's is like "Gate/Lock", the same
        // form Find takes.
        const std::string path = parentPath.empty() ? object.name : parentPath + "/" + object.name;
        // From here on messages carry both the place in the JSON and the path, for example
        // "objects[0] (Gate)".
        const std::string at = where + " (" + path + ")";
        if (value.contains("tag")) {
            object.tag = String(value["tag"], at + ".tag");
            if (object.tag.empty()) Fail(at + ".tag", "empty");
        }
        if (value.contains("layer")) {
            object.layer = String(value["layer"], at + ".layer");
            const auto& layers = StageLayerNames();
            if (std::find(layers.begin(), layers.end(), object.layer) == layers.end()) Fail(at + ".layer", "unknown layer \"" + object.layer + "\"");
        }
        if (value.contains("active")) object.active = Bool(value["active"], at + ".active");
        const double coordinate = StageAssetLimits::MaxCoordinate;
        if (value.contains("position")) object.position = Vec3(value["position"], at + ".position", -coordinate, coordinate);
        if (value.contains("rotation"))
            object.rotation = Vec3(value["rotation"], at + ".rotation", -StageAssetLimits::MaxAngle, StageAssetLimits::MaxAngle);
        // The lower bound keeps out zero and negative scales.
        if (value.contains("scale")) object.scale = Vec3(value["scale"], at + ".scale", 0.0001, StageAssetLimits::MaxScale);
        if (value.contains("collider")) object.collider = Collider(value["collider"], at + ".collider");
        if (value.contains("physicsAttribute")) {
            auto name = String(value["physicsAttribute"], at + ".physicsAttribute");
            object.physicsAttribute = EnumFromName<PhysicsAttributeType>(name);
            if (!object.physicsAttribute) Fail(at + ".physicsAttribute", "unknown attribute \"" + name + "\"");
        }
        // Points into the document instead of copying. The presence test must come first, as the
        // JSON library does not allow [] on a const object with a missing key.
        const json* fields = value.contains("fields") ? &value["fields"] : nullptr;
        if (value.contains("kind")) {
            object.kind = String(value["kind"], at + ".kind");
            const KindRule* kind = FindKind(object.kind);
            if (!kind) Fail(at + ".kind", "unknown kind \"" + object.kind + "\"");
            Fields(*kind, fields, at, path, object.fields);
        } else if (fields) {
            // Without a kind there are no rules to check the fields against, so they are refused
            // rather than dropped.
            Fail(at + ".fields", "fields belong to an object with a kind");
        }
        if (value.contains("children")) {
            const auto& children = Array(value["children"], at + ".children", StageAssetLimits::MaxObjects);
            std::set<std::string> names;
            for (std::size_t i = 0; i < children.size(); ++i) {
                object.children.push_back(Object(children[i], path, at + ".children[" + std::to_string(i) + "]", depth + 1));
                // Sibling names must be unique because FindIn follows only the first match; a
                // second one would be unreachable. The set belongs to this call, so children of
                // different parents may share a name.
                if (!names.insert(object.children.back().name).second)
                    Fail(at + ".children[" + std::to_string(i) + "]", "a second child named \"" + object.children.back().name + "\"");
            }
        }
        return object;
    }
};

// Splits off the part before the first slash and descends with the rest: "Gate/Lock/Core" looks
// for "Gate" here, then "Lock/Core" among its children. The result points into the given vectors
// and lasts only as long as they are unchanged.
const StageObject* FindIn(const std::vector<StageObject>& objects, std::string_view path) {
    auto slash = path.find('/');
    auto head = path.substr(0, slash);
    for (const auto& object : objects) {
        if (object.name != head) continue;
        if (slash == std::string_view::npos) return &object;
        // Returns whatever the branch gives, even null, without trying later siblings. This relies
        // on the unique names that Parse enforces.
        return FindIn(object.children, path.substr(slash + 1));
    }
    return nullptr;
}

}  // namespace

std::vector<std::string> StageObjectKinds() {
    std::vector<std::string> kinds;
    for (const auto& rule : Kinds()) kinds.emplace_back(rule.kind);
    return kinds;
}

const std::vector<std::string>& StageLayerNames() {
    // The names are gathered once, on the first call; a layer named after that would not appear.
    // Layers without a name are left out, so an asset with an empty layer name is refused.
    static const std::vector<std::string> layers = [] {
        std::vector<std::string> names;
        for (int layer = 0; layer < Platform::Core::LayerMask::LayerCount; ++layer)
            if (auto name = Platform::Core::LayerMask::LayerToName(layer); !name.empty()) names.push_back(std::move(name));
        return names;
    }();
    return layers;
}

namespace StageAssetDetail {

std::string ReadBounded(const std::string& path, std::size_t maxBytes) {
    std::error_code error;
    // The error_code form reports failure without throwing, so a missing file ends in
    // StageAssetException like other problems.
    auto size = std::filesystem::file_size(path, error);
    if (error) throw StageAssetException(path + ": cannot be read");
    // Comes before the buffer is allocated, so an oversized file costs no memory.
    if (size > maxBytes) throw StageAssetException(path + ": larger than " + std::to_string(maxBytes) + " bytes");
    // Binary mode keeps the byte count equal to the file size, with no line-end translation.
    std::ifstream in(path, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    // Asks for exactly the measured size, so a file that cannot be opened or has shrunk since then
    // fails here. An empty file yields empty text, which Parse then refuses as not JSON.
    if (!in.read(text.data(), static_cast<std::streamsize>(size))) throw StageAssetException(path + ": cannot be read");
    return text;
}

// Scans once without recursion and counts both bracket kinds alike. Mismatched brackets are not
// reported here but left to the parser.
void CheckNesting(std::string_view text, int maxDepth, const std::string& source) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        // Brackets inside strings do not count: {"a":"[["} reaches depth 1.
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string, while a quote after a double backslash does.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > maxDepth) throw StageAssetException(source + ": nests deeper than " + std::to_string(maxDepth) + " levels");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

}  // namespace StageAssetDetail

StageAsset StageAsset::Parse(std::string_view text, const std::string& source) {
    // Load has already bounded the file, but Parse can also be called directly with any text.
    if (text.size() > StageAssetLimits::MaxBytes)
        throw StageAssetException(source + ": larger than " + std::to_string(StageAssetLimits::MaxBytes) + " bytes");
    StageAssetDetail::CheckNesting(text, StageAssetLimits::MaxJsonDepth, source);
    json document;
    // The library's own exception is translated, so callers see malformed JSON as the same type as
    // a refused stage.
    try {
        document = json::parse(text);
    } catch (const json::exception& e) {
        throw StageAssetException(source + ": not JSON: " + e.what());
    }
    Reader reader;
    reader.source = source;
    if (!document.is_object()) reader.Fail("", "not an object");
    reader.Members(document, "", {"$type", "name", "objects"});
    // A $type that is not a string compares unequal instead of throwing, so it gets the same
    // message.
    if (!document.contains("$type") || document["$type"] != "StageAsset") reader.Fail("", "$type is not \"StageAsset\"");
    StageAsset asset;
    if (!document.contains("name")) reader.Fail("", "no name");
    asset.name = reader.String(document["name"], "name");
    if (asset.name.empty()) reader.Fail("name", "empty");
    if (!document.contains("objects")) reader.Fail("", "no objects");
    const auto& objects = reader.Array(document["objects"], "objects", StageAssetLimits::MaxObjects);
    std::set<std::string> names;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // Depth starts at 1 and the empty parent path marks the top level.
        asset.objects.push_back(reader.Object(objects[i], "", "objects[" + std::to_string(i) + "]", 1));
        if (!names.insert(asset.objects.back().name).second)
            reader.Fail("objects[" + std::to_string(i) + "]", "a second object named \"" + asset.objects.back().name + "\"");
    }
    // Waits until the tree is complete because a field may name an object that comes later in the
    // file. Paths start at the top level, not at the object holding the field: "Lock" does not
    // reach "Gate/Lock".
    for (const auto& [from, field, target] : reader.references)
        if (!asset.Find(target)) reader.Fail(from, "the field " + field + " names \"" + target + "\", which is no object of the stage");
    return asset;
}

StageAsset StageAsset::Load(const std::string& path) {
    // The path is passed a second time as the source named in error messages.
    return Parse(StageAssetDetail::ReadBounded(path, StageAssetLimits::MaxBytes), path);
}

// An empty path gives null, so an optional path field left at its default can be passed straight
// in.
const StageObject* StageAsset::Find(std::string_view path) const { return path.empty() ? nullptr : FindIn(objects, path); }

}  // namespace Orvik::Network
