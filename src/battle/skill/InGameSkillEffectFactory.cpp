#include "src/battle/skill/InGameSkillEffectFactory.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/InGameSkill.h"
#include "src/masterdata/SkillEffectMasterData.h"

namespace Orvik::Battle {

Platform::Async::Task<std::shared_ptr<InGameSkill>> InGameSkillEffectFactory::Create(
    CharacterBehaviour* character, std::string displayName,
    std::shared_ptr<const MasterData::SkillEffectMasterData> skillEffectMaster,
    std::vector<std::shared_ptr<const MasterData::SkillOverrideEffectMasterData>> skillOverrideEffectMasterDataList) {
    if (!skillEffectMaster) co_return nullptr;
    if (!skillEffectMaster->SkillTriggerTemplateAsset().RuntimeKeyIsValid()) {
        Platform::Core::Debug::LogError("Skill effect " + skillEffectMaster->Id() + " names no trigger; it is skipped",
                                        character);
        co_return nullptr;
    }
    auto* object = Platform::Core::GameObject::Create("Passive - " + displayName,
                                                      character ? character->transform() : nullptr);
    auto skill = std::make_shared<InGameSkill>();
    co_await skill->AttachEffect(character, std::move(displayName), std::move(skillEffectMaster),
                                 std::move(skillOverrideEffectMasterDataList), object);
    co_return skill;
}

}  // namespace Orvik::Battle
