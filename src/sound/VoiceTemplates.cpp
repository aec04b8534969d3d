/*
 * Reads the index of voice set files and registers one factory per address, which loads and builds
 * its set when called. Register and Unregister share the list behind Registered, which names the
 * addresses to withdraw later. ParseIndex and Build check their json with Array, Text and Named,
 * and report bad content through Fail, which throws with the source and the member's path.
 * Register catches and logs a bad index, while a bad set throws out of its factory.
 */
#include "src/sound/VoiceTemplates.h"

#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/assets/TemplateRegistry.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "src/data/Json.h"
#include "src/sound/SoundContentFile.h"
#include "src/sound/SoundMasterDataJson.h"
#include "src/sound/VoicePlayer.h"

namespace Orvik::Sound {
namespace {

// The local static is built on first use, so it is ready even for a call made during another
// file's static initialisation.
std::vector<VoiceTemplates::Entry>& Registered() {
    static std::vector<VoiceTemplates::Entry> entries;
    return entries;
}

// Caps the list of definitions in Build. As None is refused and an id cannot repeat there, at most
// 56 entries can pass.
constexpr std::size_t kVoiceIds = 57;  // None to Psychokinesis

// An empty path stands for the whole document: source "a.json" with problem "x" reads "a.json: x",
// and with path "b" it reads "a.json b: x".
[[noreturn]] void Fail(const std::string& source, const std::string& path, const std::string& problem) {
    throw std::invalid_argument(source + (path.empty() ? "" : " " + path) + ": " + problem);
}

// A missing list counts as empty, while a member of another type or one longer than max fails. The
// result is a reference, into either the caller's json or the static empty array, so the json
// passed in must outlive its use.
const nlohmann::json& Array(const nlohmann::json& object, const char* name, const std::string& source,
                            const std::string& path, std::size_t max) {
    static const nlohmann::json empty = nlohmann::json::array();
    const auto found = object.find(name);
    if (found == object.end()) return empty;
    const std::string at = path + (path.empty() ? "" : ".") + name;
    if (!found->is_array()) Fail(source, at, "not a list");
    if (found->size() > max) Fail(source, at, "more than " + std::to_string(max) + " entries");
    return *found;
}

std::string Text(const nlohmann::json& object, const char* name, const std::string& source, const std::string& path) {
    const auto found = object.find(name);
    const std::string at = path + (path.empty() ? "" : ".") + name;
    if (found == object.end() || !found->is_string() || found->get_ref<const std::string&>().empty())
        Fail(source, at, "missing or not a text");
    // The size counts UTF-8 bytes, so text outside ASCII reaches the limit with fewer characters.
    if (found->get_ref<const std::string&>().size() > SoundMasterDataJson::MaxTextLength) Fail(source, at, "too long");
    return found->get<std::string>();
}

// Enumerations by their value names, as the other content files write them.
template <class E>
E Named(const nlohmann::json& object, const char* name, const std::string& source, const std::string& path) {
    const auto text = Text(object, name, source, path);
    const auto value = EnumFromName<E>(text, false);
    if (!value) Fail(source, path + "." + name, "\"" + text + "\" names no value");
    return *value;
}

}  // namespace

std::vector<VoiceTemplates::Entry> VoiceTemplates::ParseIndex(const nlohmann::json& index, const std::string& source) {
    // is_object has to come first, because value throws on json that is not an object.
    if (!index.is_object() || index.value("$type", "") != "VoiceTemplateIndex")
        Fail(source, "", "not a VoiceTemplateIndex");
    std::vector<Entry> entries;
    std::set<std::string> addresses;
    const auto& templates = Array(index, "templates", source, "", MaxTemplates);
    for (std::size_t i = 0; i < templates.size(); ++i) {
        const std::string path = "templates[" + std::to_string(i) + "]";
        if (!templates[i].is_object()) Fail(source, path, "not an object");
        Entry entry{Text(templates[i], "address", source, path), Text(templates[i], "file", source, path)};
        // Register appends this name to Folder, so "../x.json" and "/x.json" are refused. Two dots
        // in a row are refused anywhere, which also rules out "a..b.json".
        if (entry.file.find("..") != std::string::npos || entry.file.starts_with("/")) Fail(source, path + ".file", "leaves the folder");
        if (!addresses.insert(entry.address).second) Fail(source, path + ".address", "listed twice");
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::shared_ptr<Platform::Core::GameObject> VoiceTemplates::Build(const nlohmann::json& voiceSet, const std::string& source) {
    if (!voiceSet.is_object() || voiceSet.value("$type", "") != "VoiceSet") Fail(source, "", "not a VoiceSet");
    const auto prefix = Text(voiceSet, "prefix", source, "");
    auto root = Platform::Core::GameObject::CreateTemplate(prefix + "Voice");
    auto* player = root->AddComponent<VoicePlayer>();
    player->prefix = prefix;
    std::set<VoiceId> defined;
    const auto& definitions = Array(voiceSet, "voiceDefinitions", source, "", kVoiceIds);
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        const std::string path = "voiceDefinitions[" + std::to_string(i) + "]";
        const auto& definition = definitions[i];
        if (!definition.is_object()) Fail(source, path, "not an object");
        const auto id = Named<VoiceId>(definition, "voiceId", source, path);
        if (id == VoiceId::None) Fail(source, path + ".voiceId", "None has no voice");
        // VoicePlayer::Set would silently replace the earlier definition, so a repeated id must be
        // caught before that call.
        if (!defined.insert(id).second) Fail(source, path + ".voiceId", "defined twice");
        std::vector<std::shared_ptr<const SoundMasterData>> masters;
        for (const auto& master : Array(definition, "soundMasters", source, path, MaxCuesPerVoice)) {
            try {
                auto record = SoundMasterDataJson::Read(Json::Reader(master));
                if (!record) Fail(source, path + ".soundMasters", "an empty record");
                masters.push_back(std::move(record));
            } catch (const Json::ReadError& e) {
                // Rethrown through Fail so that a record error carries the file and the voice's
                // path like the other checks.
                Fail(source, path + ".soundMasters", e.what());
            }
        }
        std::vector<VoiceDefinition::SoundHearableDistance> rules;
        for (const auto& rule : Array(definition, "hearableDistances", source, path, MaxRulesPerVoice)) {
            const std::string at = path + ".hearableDistances";
            // contains must be tested before the index operator: on const json, indexing a missing
            // key is undefined behaviour and does not add the key.
            if (!rule.is_object() || !rule.contains("distance") || !rule["distance"].is_number()) Fail(source, at, "no distance");
            const double distance = rule["distance"].get<double>();
            // Both limits pass, so 0 and 1000 are accepted and 1000.5 is not. The negated form
            // also refuses NaN, for which both comparisons are false. The check runs on the
            // double, before it is narrowed to float.
            if (!(distance >= 0 && distance <= MaxDistance)) Fail(source, at, "distance out of 0 to " + std::to_string(MaxDistance));
            rules.emplace_back(Named<SharedModels::PlayerRole>(rule, "senderRole", source, at),
                               Named<SharedModels::PlayerRole>(rule, "listenerRole", source, at), static_cast<float>(distance));
        }
        // Set works out the priority from the id, so the file has no say in it.
        player->Set(id, std::move(masters), std::move(rules));
    }
    return root;
}

void VoiceTemplates::Register() {
    // The earlier addresses must be withdrawn while their list still exists; the assignment below
    // would overwrite it.
    Unregister();
    try {
        // ParseIndex returns a full list or throws before the assignment, so after a bad index the
        // list stays empty.
        Registered() = ParseIndex(SoundContentFile::Load(IndexFile), IndexFile);
    } catch (const std::exception& e) {
        Platform::Core::Debug::LogError(std::string("[VoiceTemplates] ") + e.what());
        return;
    }
    for (const auto& entry : Registered()) {
        const std::string file = std::string(Folder) + "/" + entry.file;
        // The factory holds its own copy of the path, as the local is gone by the time it is
        // called. Reading and checking the set happen inside it, so a faulty set file does not
        // stop the other addresses from being registered.
        Platform::Assets::TemplateRegistry::Register(entry.address, [file] { return Build(SoundContentFile::Load(file), file); });
    }
}

void VoiceTemplates::Unregister() {
    for (const auto& entry : Registered()) Platform::Assets::TemplateRegistry::Unregister(entry.address);
    Registered().clear();
}

const std::vector<VoiceTemplates::Entry>& VoiceTemplates::Entries() { return Registered(); }

}  // namespace Orvik::Sound
