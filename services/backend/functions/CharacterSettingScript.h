#pragma once
#include <cstddef>
#include <nlohmann/json_fwd.hpp>

namespace Orvik::Services::Backend::Functions {

class FunctionArguments;
class FunctionSession;

// The older cloud script "SetUserSetting": the parameter is the whole list of character settings
// ({"CharacterId", "SkinId", "SkillIds", "IsSelected"}), stored as read-only data "CharacterSetting"
// with canonical ids and answered back. Characters and skins must be catalog items, each character
// once; at most four known skills each. A list that breaks these fails the script and stores nothing.
class CharacterSettingScript {
public:
    static constexpr const char* Name = "SetUserSetting";
    static constexpr std::size_t kMaxSettings = 64;
    static constexpr std::size_t kMaxSkills = 4;
    static nlohmann::json Run(FunctionSession& session, const FunctionArguments& args);
};

}  // namespace Orvik::Services::Backend::Functions
