#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"

namespace Orvik::MasterData {
class SkillEffectMasterData;
class SkillOverrideEffectMasterData;
}  // namespace Orvik::MasterData

namespace Orvik::Battle {

class CharacterBehaviour;
class InGameSkill;

// Makes a character's skill on a scene object of its own below the character.
class InGameSkillEffectFactory {
public:
    // Null, with an error in the log, for a record that names no trigger (its activations would
    // have no key) and for one whose parts fail to load.
    static Platform::Async::Task<std::shared_ptr<InGameSkill>> Create(
        CharacterBehaviour* character, std::string displayName,
        std::shared_ptr<const MasterData::SkillEffectMasterData> skillEffectMaster,
        std::vector<std::shared_ptr<const MasterData::SkillOverrideEffectMasterData>> skillOverrideEffectMasterDataList);
};

}  // namespace Orvik::Battle
