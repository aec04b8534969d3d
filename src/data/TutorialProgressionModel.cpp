/*
 * Answers which tutorials a player has finished and converts that progress to and from JSON.
 * Battle and out-of-game tutorials each have a flag of their own, chosen by an enum value, while
 * simple tutorials are looked up by key in an optional map.
 */
#include "src/data/TutorialProgressionModel.h"

#include <string>

#include "src/data/Exceptions.h"
#include "src/data/Json.h"

namespace Orvik {
namespace {
constexpr auto kMembers = [](auto& v, auto& r) {
    v("KillerTutorial", r.KillerTutorial);
    v("SurvivorTutorial", r.SurvivorTutorial);
    v("CharacterStoryTutorial", r.CharacterStoryTutorial);
    v("GachaTutorial", r.GachaTutorial);
    v("PortableItemTutorial", r.PortableItemTutorial);
    v("SimpleTutorials", r.SimpleTutorials);
};
}  // namespace

bool TutorialProgressionModel::IsTutorialCompleted(SharedModels::PlayerRole role) const {
    switch (role) {
        case SharedModels::PlayerRole::Survivor: return SurvivorTutorial;
        case SharedModels::PlayerRole::Killer: return KillerTutorial;
    }
    // Reached by a role without a case above; the message carries its number.
    throw NotImplementedException("No battle tutorial for role " + std::to_string(EnumToNumber(role)));
}

bool TutorialProgressionModel::IsTutorialCompleted(OutGameTutorialScenarioType type) const {
    switch (type) {
        case OutGameTutorialScenarioType::CharacterStory: return CharacterStoryTutorial;
        case OutGameTutorialScenarioType::Gacha: return GachaTutorial;
        case OutGameTutorialScenarioType::PortableItem: return PortableItemTutorial;
    }
    // A new scenario type needs its own flag, a member table entry and a case above, or asking for
    // it ends here.
    throw NotImplementedException("No tutorial of type " + std::to_string(EnumToNumber(type)));
}

// A missing map, an unknown key and a stored false all answer false.
bool TutorialProgressionModel::IsSimpleTutorialCompleted(std::string_view key) const {
    if (!SimpleTutorials) return false;
    // The map is keyed by std::string with the default ordering, which cannot search by
    // string_view, hence the temporary string.
    const auto found = SimpleTutorials->find(std::string(key));
    return found != SimpleTutorials->end() && found->second;
}

void ReadJson(const Json::Reader& in, TutorialProgressionModel& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const TutorialProgressionModel& value) {
    Json::WriteMembers(out, value, kMembers);
}

}  // namespace Orvik
