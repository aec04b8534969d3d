/*
 * Checks the settings a player keeps per character: which one is selected for each role, how
 * skills and skin are replaced, and how the records are read from and written to JSON. The
 * collection tests start from the same five settings and read the selection back as a string of
 * flags, so one comparison covers both the setting that changed and those that had to stay.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "src/data/Json.h"
#include "src/models/CharacterSetting.h"
#include "src/models/CharacterSettingCollection.h"
#include "src/models/CharacterSkillPoint.h"
#include "src/models/LobbyCharacterSettingModel.h"

namespace Orvik {
namespace {

using MasterData::InGameCharacterRole;
using json = nlohmann::json;

// The last group has eleven zeros before the digit, so n must be a single digit for the text to
// keep the length of a GUID.
CharacterId Id(int n) { return CharacterId("00000000-0000-4000-8000-00000000000" + std::to_string(n)); }

// Two killers (1, 2) and three survivors (3, 4, 5); killer 1 and survivor 4 selected.
std::vector<std::shared_ptr<CharacterSettingModel>> Settings() {
    // New objects on each call, since selecting changes them in place and tests must not see each
    // other's selection.
    std::vector<std::shared_ptr<CharacterSettingModel>> settings;
    for (int n = 1; n <= 5; ++n) {
        const auto role = n <= 2 ? InGameCharacterRole::Killer : InGameCharacterRole::Survivor;
        settings.push_back(std::make_shared<CharacterSettingModel>(role, Id(n), CharacterSkinId::Empty,
                                                                   std::vector<std::string>{}, n == 1 || n == 4));
    }
    return settings;
}

// One flag per setting in the collection's order: "10010" means that characters 1 and 4 are
// selected.
std::string Selected(const CharacterSettingCollection& collection) {
    std::string flags;
    for (const auto& setting : collection) flags += setting->IsSelected() ? '1' : '0';
    return flags;
}

TEST(CharacterSettingCollection, SelectingDeselectsOnlyTheOthersOfTheSameRole) {
    CharacterSettingCollection collection(Settings());
    EXPECT_EQ(Selected(collection), "10010");
    // Survivor 5 takes over from survivor 4, while killer 1 keeps its flag because it has another
    // role.
    collection.Select(Id(5));
    EXPECT_EQ(Selected(collection), "10001");
    collection.Select(Id(2));
    EXPECT_EQ(Selected(collection), "01001");
    // Selecting the selected character again is not a toggle; it stays selected.
    collection.Select(Id(2));
    EXPECT_EQ(Selected(collection), "01001");
}

TEST(CharacterSettingCollection, AnUnknownIdChangesNothing) {
    CharacterSettingCollection collection(Settings());
    // The exception must come before any flag is cleared, or the role would be left with nothing
    // selected.
    EXPECT_THROW(collection.Select(Id(9)), std::out_of_range);
    EXPECT_EQ(Selected(collection), "10010");
    CharacterSettingCollection empty({});
    // With no settings at all, the same unknown id is accepted silently instead of throwing.
    EXPECT_NO_THROW(empty.Select(Id(9)));
}

TEST(CharacterSettingCollection, RefusesTwoSettingsOfOneCharacter) {
    auto settings = Settings();
    settings.push_back(std::make_shared<CharacterSettingModel>(InGameCharacterRole::Survivor, Id(3),
                                                               CharacterSkinId::Empty, std::vector<std::string>{}, false));
    // The braces matter: with parentheses the statement would declare a variable named settings
    // instead of building a collection from it.
    EXPECT_THROW(CharacterSettingCollection{settings}, std::invalid_argument);
}

TEST(CharacterSettingModel, SkillsAreACopyAndNoneIsEmpty) {
    CharacterSettingModel setting(InGameCharacterRole::Killer, Id(1), CharacterSkinId::Empty, {"a"}, false);
    std::vector<std::string> source = {"b", "c"};
    // The source grows after the call, so a setting that only referred to it would show "d" as
    // well.
    setting.SetSkills(source);
    source.push_back("d");
    EXPECT_EQ(setting.SkillIds(), (std::vector<std::string>{"b", "c"}));
    setting.SetSkills(std::nullopt);
    EXPECT_TRUE(setting.SkillIds().empty());

    const CharacterSkinId skin("00000000-0000-4000-8000-0000000000aa");
    setting.SetSkin(skin);
    EXPECT_EQ(setting.CharacterWithSkin(), CharacterWithSkin(Id(1), skin));
}

TEST(CharacterSetting, StoresTheCanonicalIdText) {
    // The id goes in with capital letters and is stored as lower-case text.
    const CharacterSetting setting(CharacterId("6C382994-2625-4D92-BE28-32923F0A6C08"), "skin", {"s"}, true);
    EXPECT_EQ(setting.CharacterId, "6c382994-2625-4d92-be28-32923f0a6c08");
}

TEST(CharacterSettingJson, RecordsKeepTheirMemberNames) {
    const auto setting =
        R"({"CharacterId": "c", "SkinId": "s", "SkillIds": ["a", "b"], "IsSelected": true})";
    // Both sides are compared as parsed JSON, so member order and spacing do not matter, but a
    // renamed or lost member does.
    EXPECT_EQ(json::parse(Json::Dump(Json::Parse<CharacterSetting>(setting))), json::parse(setting));

    const auto lobby =
        R"({"Role": 1, "KillerId": "k", "SurvivorId": "s", "KillerSkinId": "ks", "SurvivorSkinId": "ss"})";
    EXPECT_EQ(json::parse(Json::Dump(Json::Parse<LobbyCharacterSettingModel>(lobby))), json::parse(lobby));
    // Members absent from the JSON keep their defaults: the killer role and empty ids.
    const auto defaults = Json::Parse<LobbyCharacterSettingModel>("{}");
    EXPECT_EQ(defaults.Role, SharedModels::PlayerRole::Killer);
    EXPECT_TRUE(defaults.KillerId.empty());

    // Skill points are read out of the character status entries, whose other members are ignored.
    const auto points = Json::Parse<std::map<std::string, CharacterSkillPoint>>(
        R"({"x": {"CharacterId": "c", "Level": 4, "Exp": 10, "SkillPoint": 6}})");
    EXPECT_EQ(points.at("x").CharacterId, "c");
    EXPECT_EQ(points.at("x").SkillPoint, 6);
}

}  // namespace
}  // namespace Orvik
