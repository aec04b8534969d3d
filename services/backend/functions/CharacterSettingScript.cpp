/*
 * Checks a client's list of character settings and stores a rebuilt copy of it. Each setting is
 * validated against the title's tables and added to a new array, which is written in one go after
 * the last one has passed. The same array is the answer, so the client sees the ids as they were
 * stored.
 */
#include "services/backend/functions/CharacterSettingScript.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "services/backend/CloudFunctionRegistry.h"
#include "services/backend/functions/FunctionArguments.h"
#include "services/backend/functions/FunctionSession.h"

namespace Orvik::Services::Backend::Functions {
namespace {

using nlohmann::json;

// Never returns, which lets the callers use an iterator or optional straight after the check that
// guards it.
[[noreturn]] void Refuse(const std::string& message) { throw CloudFunctionError("InvalidCharacterSetting", message); }

std::string Text(const json& setting, const char* name) {
    auto it = setting.find(name);
    if (it == setting.end() || !it->is_string()) Refuse(std::string(name) + " must be text");
    return it->get<std::string>();
}

// A skill is known if it has a sharing range, whichever character is being set, or if it stands in
// this character's own stairs. A character without stairs can use only the first kind.
bool KnownSkill(GameTables& tables, const std::string& characterId, const std::string& skillId) {
    if (tables.SkillSharingRange(skillId)) return true;
    const auto* stairs = tables.SkillStairs(characterId);
    return stairs &&
           std::any_of(stairs->Skills.begin(), stairs->Skills.end(), [&](const auto& s) { return s.Id == skillId; });
}

}  // namespace

json CharacterSettingScript::Run(FunctionSession& session, const FunctionArguments& args) {
    const auto& list = args.Raw();
    if (!list.is_array()) Refuse("the parameter must be the list of settings");
    if (list.size() > kMaxSettings) Refuse("too many settings");
    auto& tables = session.Tables();
    json stored = json::array();
    std::set<std::string> characters;
    for (const auto& setting : list) {
        if (!setting.is_object()) Refuse("a setting must be an object");
        auto characterId = GameTables::CanonicalId(Text(setting, "CharacterId"));
        if (!characterId || !tables.IsCatalogItemOfClass(*characterId, "Character")) Refuse("unknown character");
        // The set holds canonical ids, so two spellings of one character count as the same and are
        // refused.
        if (!characters.insert(*characterId).second) Refuse("character " + *characterId + " is set twice");
        auto skinId = GameTables::CanonicalId(Text(setting, "SkinId"));
        if (!skinId || !tables.IsCatalogItemOfClass(*skinId, "Skin")) Refuse("unknown skin");
        json skills = json::array();
        // A missing or null SkillIds is stored as an empty list; a value of another type is
        // refused.
        if (auto it = setting.find("SkillIds"); it != setting.end() && !it->is_null()) {
            if (!it->is_array() || it->size() > kMaxSkills) Refuse("SkillIds must be at most four texts");
            for (const auto& skill : *it) {
                if (!skill.is_string()) Refuse("SkillIds must be texts");
                const auto& skillId = skill.get_ref<const std::string&>();
                // An empty text skips the lookup but is still stored, so the skills after it keep
                // their positions.
                if (!skillId.empty() && !KnownSkill(tables, *characterId, skillId)) Refuse("unknown skill " + skillId);
                skills.push_back(skillId);
            }
        }
        bool selected = false;
        if (auto it = setting.find("IsSelected"); it != setting.end() && !it->is_null()) {
            if (!it->is_boolean()) Refuse("IsSelected must be true or false");
            selected = it->get<bool>();
        }
        // Built from the checked values alone, so members of the client's object other than these
        // four are not stored.
        stored.push_back(
            {{"CharacterId", *characterId}, {"SkinId", *skinId}, {"SkillIds", skills}, {"IsSelected", selected}});
    }
    session.Caller().WriteText("CharacterSetting", stored.dump());
    return stored;
}

}  // namespace Orvik::Services::Backend::Functions
