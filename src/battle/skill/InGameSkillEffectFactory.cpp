/*
 * Builds one skill in two stages: the record is checked before anything exists in the scene, then
 * a child object is created and the skill loads its parts onto it. Either a fully attached skill
 * comes back or null, with the half-built object removed, so callers must test the result.
 */
#include "src/battle/skill/InGameSkillEffectFactory.h"

#include <exception>
#include <string>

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
    // A missing record gives null without a log entry, unlike the failures below.
    if (!skillEffectMaster) co_return nullptr;
    if (!skillEffectMaster->SkillTriggerTemplateAsset().RuntimeKeyIsValid()) {
        Platform::Core::Debug::LogError("Skill effect " + skillEffectMaster->Id() +
                                            " names no trigger: it could not be made; the character goes on without it",
                                        character);
        co_return nullptr;
    }
    auto* object = Platform::Core::GameObject::Create("Passive - " + displayName,
                                                      character ? character->transform() : nullptr);
    // The character, and this child with it, may be destroyed while the parts load, so the cleanup
    // asks this reference instead of the raw pointer.
    Platform::Core::Ref<Platform::Core::GameObject> objectRef(object);
    // Copied now because the record is moved into AttachEffect, and the failure message still
    // needs its id.
    const auto id = skillEffectMaster->Id();
    auto skill = std::make_shared<InGameSkill>();
    std::string failure;
    try {
        co_await skill->AttachEffect(character, std::move(displayName), std::move(skillEffectMaster),
                                     std::move(skillOverrideEffectMasterDataList), object);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure.empty()) co_return skill;
    // One skill whose parts cannot be loaded must not keep the character from the battle.
    Platform::Core::Debug::LogError("Skill effect " + id +
                                    " could not be made; the character goes on without it: " + failure);
    // The skill is released before the object it was assembled on.
    skill.reset();
    if (auto* live = objectRef.get()) Platform::Core::Object::Destroy(live);
    co_return nullptr;
}

}  // namespace Orvik::Battle
