#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Object.h"
#include "src/battle/skill/AbstractSkillEffect.h"

namespace Orvik::Battle {

class CharacterBodySilhouette;

// Shows a survivor the mobs around it; on the survivor's own peer they are marked as sensed.
class DetectMobSkillEffect : public AbstractSkillEffect {
public:
    float range = 100.0f;
    float time = 5.0f;
    bool infinity = false;

    void Privilege(CharacterBehaviour* owner, CharacterBehaviour* target) override;
    void Deprivation(CharacterBehaviour* character) override;

    CharacterBehaviour* Character() const { return character_.get(); }
    // The mobs found, without those that are gone; none outside a detection.
    std::optional<std::vector<CharacterBehaviour*>> DetectedCharacters() const;
    const std::vector<std::shared_ptr<CharacterBodySilhouette>>& Silhouettes() const { return silhouettes; }

private:
    Platform::Core::Ref<CharacterBehaviour> character_;
    // Kept as references: a mob may be despawned while listed.
    std::optional<std::vector<Platform::Core::Ref<CharacterBehaviour>>> detectedCharacters_;
    std::vector<std::shared_ptr<CharacterBodySilhouette>> silhouettes;
};

}  // namespace Orvik::Battle
