/*
 * Walks the shipped data from the master data records through the catalog to the scenario files,
 * so that a broken reference shows up in a test and not on the story screen. Addresses are
 * collected from the records first, then each scenario is parsed and its labels, pages and
 * commands are followed down to the files they name. It reads the source tree directly and boots
 * no application.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/scenario/ScenarioDataReader.h"
#include "src/characters/story/StoryScenes.h"

namespace Orvik::Testing {
namespace {

using Platform::Scenario::ScenarioCommand;

// A missing file gives a stream with nothing to read, on which the parser throws, so the running
// test fails.
nlohmann::json ReadShipped(const std::string& path) {
    std::ifstream in(std::string(ORVIK_SOURCE_DIR "/assets/") + path);
    return nlohmann::json::parse(in);
}

// Every scenario the records name, and the fallback, ships: checked data titled by its record,
// each label closing with End or Jump, every picture and sound in the catalog under the view's root.
TEST(ShippedScenariosTest, EveryRecordsScenarioShipsWithItsTitleItsEndAndItsFiles) {
    std::map<std::string, nlohmann::json> catalog;
    const auto shipped = ReadShipped("AddressableCatalog.json");
    for (const auto& asset : shipped.at("assets")) catalog[asset.at("address").get<std::string>()] = asset;
    // Keyed by address, so two records that share a scenario would collapse into one entry and the
    // count below would fall short.
    std::map<std::string, std::string> scenarios;  // address -> title
    for (const auto& entry : std::filesystem::directory_iterator(ORVIK_SOURCE_DIR "/assets/MasterData/RepairMemories")) {
        const auto record = ReadShipped("MasterData/RepairMemories/" + entry.path().filename().string());
        scenarios[record.at("scenarioDataReference").get<std::string>()] = record.at("scenarioName").get<std::string>();
    }
    // Has to be adjusted when a record with a scenario of its own is added or removed.
    EXPECT_EQ(scenarios.size(), 6u);
    // No record names the fallback, so it has no title to compare and the title check passes over
    // it.
    scenarios[Characters::StoryScenes::FallbackScenarioAddress] = "";
    for (const auto& [address, title] : scenarios) {
        SCOPED_TRACE(address);
        // Checked before the lookup, because the map's index operator would insert an empty entry
        // for an unknown address.
        ASSERT_TRUE(catalog.contains(address));
        ASSERT_EQ(catalog[address].at("type"), "ScenarioData");
        std::ifstream in(std::string(ORVIK_SOURCE_DIR "/assets/") + catalog[address].at("file").get<std::string>());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto data = Platform::Scenario::ScenarioDataReader::Parse(text);
        if (!title.empty()) EXPECT_EQ(data->title, title);
        bool ends = false;
        for (const auto& label : data->labels) {
            // Relies on a label having at least one page, and its last page at least one command.
            const auto last = label.pages.back().commands.back().kind;
            EXPECT_TRUE(last == ScenarioCommand::Kind::End || last == ScenarioCommand::Kind::Jump) << label.name;
            // One End in the whole scenario is enough. With Jump as the close of every label, the
            // story could go round without finishing.
            ends = ends || last == ScenarioCommand::Kind::End;
            for (const auto& page : label.pages) {
                for (const auto& command : page.commands) {
                    if (command.file.empty()) continue;
                    const auto fileAddress = std::string(Characters::StoryScenes::FileRootAddress) + command.file;
                    ASSERT_TRUE(catalog.contains(fileAddress)) << fileAddress;
                    // Any other command that names a file is taken to play sound, so a new picture
                    // command has to be added here.
                    const bool picture = command.kind == ScenarioCommand::Kind::Background || command.kind == ScenarioCommand::Kind::Character;
                    EXPECT_EQ(catalog[fileAddress].at("type"), picture ? "Sprite" : "CueSheet") << fileAddress;
                }
            }
        }
        EXPECT_TRUE(ends);
    }
}

}  // namespace
}  // namespace Orvik::Testing
