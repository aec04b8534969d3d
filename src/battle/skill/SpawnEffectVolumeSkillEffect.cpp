/*
 * Works out a pose on the ground and sends it with the volume's master ID as a request through the
 * owner.
 */
#include "src/battle/skill/SpawnEffectVolumeSkillEffect.h"

#include "platform/core/Transform.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/skill/SkillEffectAim.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/masterdata/EffectVolumeMasterData.h"

namespace Orvik::Battle {

void SpawnEffectVolumeSkillEffect::Privilege(CharacterBehaviour* owner, CharacterBehaviour* /*target*/) {
    if (!owner || !owner->ControlEnabled() || !effectVolumeMasterData) return;
    auto rotation = owner->transform()->rotation();
    // The offset is turned by the owner's rotation, so it is relative to its facing. A look-at hit
    // replaces the whole position, offset included.
    auto position = owner->transform()->position() + rotation * offset;
    if (spawnOnLookAt)
        if (auto hit = SkillEffectAim::LookAt(owner, maxDistance)) position = *hit;
    GameEnvironment::ProjectToGround(position, rotation);
    owner->RequestSpawnEffectVolume(effectVolumeMasterData->Id(), position, rotation);
}

}  // namespace Orvik::Battle
