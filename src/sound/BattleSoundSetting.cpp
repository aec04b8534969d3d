/*
 * Builds the battle's sound setting from a JSON document and keeps one shared copy of it. Instance
 * loads the file on first use through FromJson, which checks the document's type marker and then
 * fills the setting member by member with a Reader. Absent members keep their defaults, while a
 * malformed one throws and rejects the whole document. Instance answers such a failure with an
 * empty setting, and SetInstance replaces whatever is kept.
 */
#include "src/sound/BattleSoundSetting.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "src/data/Json.h"
#include "src/sound/SoundContentFile.h"
#include "src/sound/SoundMasterDataJson.h"

namespace Orvik::Sound {
namespace {

// The one slot that Instance and SetInstance share, returned by reference so that both can assign
// it. As a local static it is built at the first call, whatever the order in which other files
// initialize their globals.
std::shared_ptr<const BattleSoundSetting>& Cached() {
    static std::shared_ptr<const BattleSoundSetting> setting;
    return setting;
}

// Looks up members and puts the source name and the member's path into its errors, so a bad run
// cue reads "Sound/BattleSounds.json footsteps.run: ..." when the file is loaded by Instance.
class Reader {
public:
    explicit Reader(std::string source) : source(std::move(source)) {}

    // A missing or null member gives an empty object, so the caller can look up names in it
    // without a test and find none. That object is static because the result is a reference that
    // must outlive the call.
    const nlohmann::json& Object(const nlohmann::json& parent, const char* name, const std::string& path) const {
        static const nlohmann::json empty = nlohmann::json::object();
        const auto found = parent.find(name);
        if (found == parent.end() || found->is_null()) return empty;
        if (!found->is_object()) Fail(Join(path, name), "not an object");
        return *found;
    }

    // An absent member gives a null record. An explicit null is not taken as absent here, unlike
    // in Object, but goes to SoundMasterDataJson::Read.
    BattleSoundSetting::Record Record(const nlohmann::json& parent, const char* name, const std::string& path) const {
        const auto found = parent.find(name);
        if (found == parent.end()) return nullptr;
        try {
            return SoundMasterDataJson::Read(Json::Reader(*found));
        } catch (const Json::ReadError& e) {
            Fail(Join(path, name), e.what());
        }
    }

    // An absent list is empty. Eight elements are accepted and nine refused, and one bad element
    // rejects the whole list; the error names the list, not the element's position.
    std::vector<BattleSoundSetting::Record> Records(const nlohmann::json& parent, const char* name, const std::string& path) const {
        std::vector<BattleSoundSetting::Record> records;
        const auto found = parent.find(name);
        if (found == parent.end()) return records;
        if (!found->is_array() || found->size() > BattleSoundSetting::MaxVariants)
            Fail(Join(path, name), "not a list of at most " + std::to_string(BattleSoundSetting::MaxVariants));
        for (const auto& element : *found) {
            try {
                records.push_back(SoundMasterDataJson::Read(Json::Reader(element)));
            } catch (const Json::ReadError& e) {
                Fail(Join(path, name), e.what());
            }
        }
        return records;
    }

    // Being noreturn, it lets Record end in its catch block without a return value.
    [[noreturn]] void Fail(const std::string& path, const std::string& problem) const {
        throw std::invalid_argument(source + " " + path + ": " + problem);
    }

private:
    static std::string Join(const std::string& path, const char* name) { return path.empty() ? name : path + "." + name; }
    std::string source;
};

}  // namespace

std::shared_ptr<const BattleSoundSetting> BattleSoundSetting::FromJson(const nlohmann::json& document, const std::string& source) {
    Reader in(source);
    // The object test comes first because value() throws a JSON type error on anything but an
    // object.
    if (!document.is_object() || document.value("$type", "") != "BattleSoundSetting")
        throw std::invalid_argument(source + ": not a BattleSoundSetting");
    auto setting = std::make_shared<BattleSoundSetting>();
    setting->fieldBgm = in.Record(document, "fieldBgm", "");
    setting->chaseBgm = in.Record(document, "chaseBgm", "");
    setting->bossBgm = in.Record(document, "bossBgm", "");
    if (const auto tension = document.find("tension"); tension != document.end()) {
        // The range is tested in its accepting form and then negated, so a NaN would fail as well.
        // The test uses the double: 1.00000001 is refused although it would round to 1 as a float.
        if (!tension->is_number() || !(tension->get<double>() >= 0 && tension->get<double>() <= 1)) in.Fail("tension", "not 0 to 1");
        setting->tension = tension->get<float>();
    }
    setting->ambience = in.Record(document, "ambience", "");
    const auto& steps = in.Object(document, "footsteps", "");
    auto& f = setting->footsteps;
    f.run = in.Record(steps, "run", "footsteps");
    f.walk = in.Record(steps, "walk", "footsteps");
    f.stealth = in.Record(steps, "stealth", "footsteps");
    f.crawl = in.Record(steps, "crawl", "footsteps");
    f.jump = in.Record(steps, "jump", "footsteps");
    f.land = in.Record(steps, "land", "footsteps");
    f.squat = in.Record(steps, "squat", "footsteps");
    const auto& killer = in.Object(document, "killer", "");
    // Filled by position, so the order must match the members of Killer. All three have the same
    // type, and a swap would still compile.
    setting->killer = {in.Record(killer, "move", "killer"), in.Record(killer, "copyMimicTarget", "killer"),
                       in.Record(killer, "releasePossession", "killer")};
    const auto& animal = in.Object(document, "fourFootedAnimal", "");
    auto& a = setting->fourFootedAnimal;
    const std::string at = "fourFootedAnimal";
    a.walks = in.Records(animal, "walks", at);
    a.runs = in.Records(animal, "runs", at);
    a.land = in.Record(animal, "land", at);
    a.releasePossession = in.Record(animal, "releasePossession", at);
    a.voiceIdle = in.Record(animal, "voiceIdle", at);
    a.voiceWalk = in.Record(animal, "voiceWalk", at);
    a.voiceTension = in.Record(animal, "voiceTension", at);
    a.voiceRun = in.Record(animal, "voiceRun", at);
    a.voiceAttack = in.Record(animal, "voiceAttack", at);
    a.voiceSkill = in.Record(animal, "voiceSkill", at);
    a.voiceDead = in.Record(animal, "voiceDead", at);
    if (const auto sheets = document.find("preloadCueSheets"); sheets != document.end()) {
        if (!sheets->is_array() || sheets->size() > MaxPreloads)
            in.Fail("preloadCueSheets", "not a list of at most " + std::to_string(MaxPreloads));
        for (const auto& sheet : *sheets) {
            // The string test must stay on the left, since get_ref throws a JSON type error on any
            // other type.
            if (!sheet.is_string() || sheet.get_ref<const std::string&>().empty()) in.Fail("preloadCueSheets", "not an address");
            setting->preloadCueSheets.push_back(sheet.get<std::string>());
        }
    }
    return setting;
}

// The reference is into the kept setting and lives as long as that does, so take a new one after
// SetInstance.
const BattleSoundSetting& BattleSoundSetting::Instance() {
    auto& cached = Cached();
    if (!cached) {
        try {
            cached = FromJson(SoundContentFile::Load(File), File);
        } catch (const std::exception& e) {
            Platform::Core::Debug::LogError(std::string("[BattleSoundSetting] ") + e.what() + ": the battle plays no sounds of its own");
            // The empty setting is kept like a good one, so a bad file is read and logged once,
            // not at each call, until SetInstance clears the slot.
            cached = std::make_shared<const BattleSoundSetting>();
        }
    }
    return *cached;
}

void BattleSoundSetting::SetInstance(std::shared_ptr<const BattleSoundSetting> setting) { Cached() = std::move(setting); }

}  // namespace Orvik::Sound
