#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

namespace Orvik::Battle {

// The celebration of one level reached: "{0} > {1}" from the level before to the level reached.
class LevelUpEffect : public Platform::Core::Behaviour {
public:
    static constexpr const char* LevelFormat = "{0} > {1}";

    // Authored.
    Platform::Core::Ref<Platform::UI::Text> text;

    LevelUpEffect() = default;
    LevelUpEffect(const LevelUpEffect& other) : Behaviour(other), text(other.text) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override { text = map.Map(text.get()); }

    void SetActive(bool active);
    void SetLevel(int level);
};

}  // namespace Orvik::Battle
