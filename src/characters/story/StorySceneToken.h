#pragma once
#include <memory>

#include "src/app/ISceneLoadToken.h"
#include "src/models/CharacterScenarioModel.h"

namespace Orvik::Characters {

// The story scene's argument: the scenario to play (none plays the screen's fallback data).
class StorySceneToken : public ISceneLoadToken {
public:
    std::shared_ptr<const CharacterScenarioModel> ScenarioModel;
};

}  // namespace Orvik::Characters
