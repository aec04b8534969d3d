#pragma once
#include <memory>
#include <utility>

#include "src/models/CharacterScenarioModel.h"

namespace Orvik::Characters {

// The scenario the story screen plays; null when the scene was entered without one.
class StoryUIArg {
public:
    explicit StoryUIArg(std::shared_ptr<const CharacterScenarioModel> scenarioModel) : scenarioModel_(std::move(scenarioModel)) {}

    const std::shared_ptr<const CharacterScenarioModel>& ScenarioModel() const { return scenarioModel_; }

private:
    std::shared_ptr<const CharacterScenarioModel> scenarioModel_;
};

}  // namespace Orvik::Characters
