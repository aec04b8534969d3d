#pragma once
#include <vector>

#include "platform/core/Object.h"
#include "src/battle/skill/AbstractEffectVolume.h"
#include "src/battle/skill/SkillTargetCharacterFilter.h"

namespace Orvik::Battle {

// An upright cylinder around the volume's position, reaching `height` above and below it; both
// limits are inclusive. It starts looking only once both of its streams are heard.
class CylinderEffectVolume : public AbstractEffectVolume {
public:
    float radius = 0.0f;
    float height = 0.0f;
    SkillTargetCharacterFilter targetCharacterFilter;

    CylinderEffectVolume() = default;
    CylinderEffectVolume(const CylinderEffectVolume& other)
        : AbstractEffectVolume(other), radius(other.radius), height(other.height),
          targetCharacterFilter(other.targetCharacterFilter) {}

    // The characters inside, in entering order (destroyed ones already dropped).
    std::vector<CharacterBehaviour*> InVolumeCharacters() const;
    bool IsReady() const { return isReady; }
    // One step of the membership.
    void Step();

protected:
    void FixedUpdate() override { Step(); }
    void OnDestroy() override;

private:
    bool Inside(const CharacterBehaviour& character) const;

    std::vector<Platform::Core::Ref<CharacterBehaviour>> inVolumeCharacters;
    bool isReady = false;
};

}  // namespace Orvik::Battle
