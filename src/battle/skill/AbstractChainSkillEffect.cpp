/*
 * Builds an invoker from the authored templates, runs it for a character and, if it is still
 * active afterwards, hands its ownership to a component on that character's object.
 */
#include "src/battle/skill/AbstractChainSkillEffect.h"

#include <memory>

#include "platform/core/GameObject.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/ChainedSkillInvokers.h"
#include "src/battle/skill/InGameSkillInvoker.h"

namespace Orvik::Battle {

void AbstractChainSkillEffect::Chain(CharacterBehaviour* character) {
    if (!character || character->IsDestroyRequested()) return;
    auto invoker = std::make_unique<InGameSkillInvoker>(
        character, displayName, activationMessage, isShowMessageInStatus, GetInstanceID(), skillEffectTemplate,
        skillLifeCycleTemplate, rangeTemplate, nullptr, MasterData::SkillTargetType::None,
        visualEffectOnCharacterTemplate);
    invoker->Invoke();
    // An activation can already be over when Invoke returns; the local pointer then destroys the
    // invoker and no keeper is added. Without Keep, a running one would also be destroyed at this
    // scope's end.
    if (!invoker->HasActiveInstance()) return;
    auto* keeper = character->gameObject()->GetComponent<ChainedSkillInvokers>();
    if (!keeper) keeper = character->gameObject()->AddComponent<ChainedSkillInvokers>();
    keeper->Keep(std::move(invoker));
}

}  // namespace Orvik::Battle
