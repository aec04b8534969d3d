#pragma once
#include <algorithm>
#include <vector>

#include "platform/core/Object.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/behaviour/UniqueBehaviour.h"

namespace Orvik::Battle {

// The stage scene's environment, one per scene: the characters of the stage.
class GameEnvironment : public UniqueBehaviour<GameEnvironment> {
public:
    // Every registered character that is still there, in registration order.
    std::vector<CharacterBehaviour*> characters() const {
        std::vector<CharacterBehaviour*> live;
        for (const auto& character : characters_)
            if (auto* c = character.get()) live.push_back(c);
        return live;
    }
    void RegisterCharacter(CharacterBehaviour* character) {
        if (!character) return;
        for (const auto& known : characters_)
            if (known.get() == character) return;
        characters_.emplace_back(character);
    }
    void UnregisterCharacter(CharacterBehaviour* character) {
        std::erase_if(characters_, [&](const auto& known) { return !known || known.get() == character; });
    }

private:
    std::vector<Platform::Core::Ref<CharacterBehaviour>> characters_;
};

}  // namespace Orvik::Battle
