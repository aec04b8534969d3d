#pragma once
#include <map>

#include "platform/core/Object.h"
#include "src/battle/skill/AbstractSkillEffect.h"

namespace Orvik::Battle {

class AbstractRunnerCharacterBody;

// Speeds the target's crawl while down: its body's crawling speed is multiplied while given. The
// movement correction cannot do it, since a crawl never goes above the body's own crawling speed.
class CrawlSpeedSkillEffect : public AbstractSkillEffect {
public:
    float multiplier = 1.0f;

    void Privilege(CharacterBehaviour* owner, CharacterBehaviour* target) override;
    void Deprivation(CharacterBehaviour* character) override;
    bool Holds(const CharacterBehaviour* character) const;

private:
    // The body sped up, per target: a body changed meanwhile keeps its own speed.
    std::map<int, Platform::Core::Ref<AbstractRunnerCharacterBody>> bodies_;
};

}  // namespace Orvik::Battle
