/*
 * Builds cue sheets from JSON text and ties them to the asset system. Parse checks the text from
 * the outside in (size, nesting, root, list, then the cues one by one) and throws at the first
 * problem, so a sheet is created only when all its cues passed. EnsureRegistered makes Parse the
 * loader for the asset type, named after the asset's file. Whether a sheet is loaded is decided by
 * CueSheetRegistry, not by parsing.
 */
#include "platform/audio/CueSheet.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "platform/assets/AssetTypeRegistry.h"
#include "platform/audio/CueSheetRegistry.h"
#include "platform/core/JsonText.h"

namespace Platform::Audio {
namespace {

using json = nlohmann::json;

constexpr std::size_t kMaxTextBytes = 1 << 20;
constexpr int kMaxDepth = 8;
constexpr std::size_t kMaxCues = 4096;
constexpr std::size_t kMaxNameLength = 256;
constexpr double kMaxLengthSeconds = 24 * 60 * 60;

// Does not return, which is why the callers need no return or break after it.
[[noreturn]] void Fail(const std::string& sheet, const std::string& what) {
    throw std::invalid_argument("cue sheet \"" + sheet + "\": " + what);
}

// A missing or null key gives an empty string, while a value of another type is an error. The
// length limit counts bytes, not characters.
std::string Text(const json& cue, const char* key, const std::string& sheet, const std::string& where) {
    auto it = cue.find(key);
    if (it == cue.end() || it->is_null()) return {};
    if (!it->is_string()) Fail(sheet, where + "." + key + " is not a string");
    auto value = it->get<std::string>();
    if (value.size() > kMaxNameLength) Fail(sheet, where + "." + key + " is too long");
    return value;
}

}  // namespace

CueSheet::CueSheet(std::string name, std::vector<Cue> cues) : cues_(std::move(cues)) { SetName(std::move(name)); }

// The pointer leads into the sheet's own list, so it must not outlive the sheet.
const CueSheet::Cue* CueSheet::FindCue(std::int32_t id) const {
    for (const auto& cue : cues_)
        if (cue.id == id) return &cue;
    return nullptr;
}

bool CueSheet::IsLoaded() const { return CueSheetRegistry::IsLoaded(name()); }

std::shared_ptr<CueSheet> CueSheet::Parse(const std::string& name, const std::string& text) {
    // Checked before parsing, so oversized text costs no parsing work. The limit is 1,048,576
    // bytes.
    if (text.size() > kMaxTextBytes) Fail(name, "larger than " + std::to_string(kMaxTextBytes) + " bytes");
    json root;
    std::string error;
    switch (Platform::Core::JsonText::Parse(text, kMaxDepth, root, &error)) {
        case Platform::Core::JsonText::Problem::TooDeep: Fail(name, "nested too deep");
        case Platform::Core::JsonText::Problem::Malformed: Fail(name, "not JSON: " + error);
        case Platform::Core::JsonText::Problem::None: break;
    }
    if (!root.is_object()) Fail(name, "not an object");
    auto list = root.find("cues");
    if (list == root.end() || !list->is_array()) Fail(name, "has no \"cues\" list");
    if (list->size() > kMaxCues) Fail(name, "more than " + std::to_string(kMaxCues) + " cues");
    std::vector<Cue> cues;
    std::set<std::int32_t> ids;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& entry = (*list)[i];
        const std::string where = "cue " + std::to_string(i);
        if (!entry.is_object()) Fail(name, where + " is not an object");
        Cue cue;
        auto id = entry.find("id");
        if (id == entry.end() || !id->is_number_integer()) Fail(name, where + " has no integer id");
        // Read in a wider type so that the range check sees the real number: 2147483648 is refused
        // here, but would no longer be recognisable after narrowing to 32 bits.
        const auto idValue = id->get<long long>();
        if (idValue < 0 || idValue > 0x7fffffff) Fail(name, where + ".id is out of range");
        cue.id = static_cast<std::int32_t>(idValue);
        // insert reports false for an id already present. Ids must be unique because FindCue
        // returns the first match and would hide a second one.
        if (!ids.insert(cue.id).second) Fail(name, where + " repeats id " + std::to_string(cue.id));
        cue.name = Text(entry, "name", name, where);
        cue.category = Text(entry, "category", name, where);
        if (auto length = entry.find("length"); length != entry.end() && !length->is_null()) {
            if (!length->is_number()) Fail(name, where + ".length is not a number");
            cue.length = length->get<double>();
            // Zero and exactly 86400 seconds are allowed. An absent or null length keeps the
            // default of 0.
            if (!std::isfinite(cue.length) || cue.length < 0 || cue.length > kMaxLengthSeconds)
                Fail(name, where + ".length is out of range");
        }
        if (auto loop = entry.find("loop"); loop != entry.end() && !loop->is_null()) {
            if (!loop->is_boolean()) Fail(name, where + ".loop is not a boolean");
            cue.loop = loop->get<bool>();
        }
        cues.push_back(std::move(cue));
    }
    return std::make_shared<CueSheet>(name, std::move(cues));
}

void CueSheet::EnsureRegistered() {
    // The static makes repeated calls cheap and registers the type once.
    static const bool registered = [] {
        Platform::Assets::AssetTypeRegistry::Register(TypeName, [](const Platform::Assets::AssetSource& source) {
            // The sheet's registry name is its file name without folders and extension.
            std::string name = source.address;
            // Folders go first, so a dot in a folder name cannot cut the name short:
            // "a.b/title.v2.json" becomes "title.v2.json" and then "title.v2". A name whose only
            // dot comes first, such as ".json", stays whole.
            if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
            if (auto dot = name.find_last_of('.'); dot != std::string::npos && dot > 0) name = name.substr(0, dot);
            return Parse(name, source.text);
        });
        return true;
    }();
    (void)registered;
}

}  // namespace Platform::Audio
