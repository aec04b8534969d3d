/*
 * Holds a player's tutorial progress, with fixed flags for the known tutorials and an open-ended
 * map for the simple ones. A new record has every flag false and no map, so it reads as nothing
 * completed.
 */
#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "src/data/JsonFwd.h"
#include "src/data/OutGameTutorialScenarioType.h"
#include "src/data/PlayerRole.h"

namespace Orvik {

// User data "TutorialProgression".
struct TutorialProgressionModel {
    bool KillerTutorial = false;
    bool SurvivorTutorial = false;
    bool CharacterStoryTutorial = false;
    bool GachaTutorial = false;
    bool PortableItemTutorial = false;
    std::optional<std::map<std::string, bool>> SimpleTutorials;

    // Any other value throws NotImplementedException rather than answering false.
    bool IsTutorialCompleted(SharedModels::PlayerRole role) const;
    bool IsTutorialCompleted(OutGameTutorialScenarioType type) const;
    // Unlike the enum overloads, this does not throw for an unknown key.
    bool IsSimpleTutorialCompleted(std::string_view key) const;
};

void ReadJson(const Json::Reader& in, TutorialProgressionModel& value);
void WriteJson(const Json::Writer& out, const TutorialProgressionModel& value);

}  // namespace Orvik
