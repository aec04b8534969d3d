/*
 * Checks what the parsers of stage files and of the two address indexes accept and refuse. Good
 * stages are parsed and read back through Find, to show defaults and mesh data. Refusals are a
 * table: each row builds a text on demand, often by one change to the same valid stage, and names
 * a piece of the expected error. The rows rely on the shape of that base stage, since they reach
 * its objects by position.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "src/network/BodyTemplateAsset.h"
#include "src/network/BodyTemplates.h"
#include "src/network/StageAsset.h"
#include "src/network/StageScenes.h"

namespace Orvik::Testing {
namespace {

using Network::StageAsset;
using Network::StageAssetException;
using nlohmann::json;

// The refusal rows address this stage by index, so its order matters: objects[0] is Ground with
// its Box collider, objects[1] is Tower, and children[0] of Tower is the Terminal with its fields.
// The fields name other objects by their path from the top, such as Tower/Terminal/Area.
json AssetMinimalStage() {
    return json::parse(R"({
      "$type": "StageAsset", "name": "Test",
      "objects": [
        {"name": "Ground", "collider": {"shape": "Box", "size": [10, 1, 10]}, "physicsAttribute": "Stone"},
        {"name": "Tower", "kind": "LockDevice", "children": [
          {"name": "Terminal", "kind": "LockDeviceTerminal",
           "fields": {"lockDevice": "Tower", "interactableArea": "Tower/Terminal/Area", "seats": ["Tower/Terminal/Seat"]},
           "children": [{"name": "Area", "collider": {"shape": "Box", "isTrigger": true}}, {"name": "Seat"}]}]}
      ]})");
}

// A chain of `levels` plain objects, each the only child of the one above.
json AssetNested(int levels) {
    json object = {{"name", "Leaf"}};
    for (int i = 0; i < levels - 1; ++i) object = {{"name", "Level" + std::to_string(i)}, {"children", {object}}};
    // Each level adds an array and an object around the next, so in JSON n levels nest 2n + 1
    // deep, 7 for 3 levels. The ObjectsTooDeep row needs that to stay within the plain JSON
    // nesting limit, or the other depth error would come first.
    return {{"$type", "StageAsset"}, {"name", "Deep"}, {"objects", {object}}};
}

TEST(StageAssetTest, AMinimalStageReadsWithItsKindsDefaults) {
    auto doc = AssetMinimalStage();
    doc["objects"].push_back({{"name", "Spawn"}, {"kind", "SpawnPoint"}});
    doc["objects"].push_back({{"name", "Limit"}, {"kind", "HeightLimit"}});
    // Only mobMasterData is given, so spawnCount, the respawn interval and the flag read below
    // come from the kind's defaults.
    doc["objects"].push_back({{"name", "Mobs"}, {"kind", "Territory"}, {"fields", {{"mobMasterData", "MasterData/Mob/Wanderer.asset"}}}});
    auto asset = StageAsset::Parse(doc.dump(), "test");
    EXPECT_EQ(asset.Find("Spawn")->fields.String("targetRole"), "Killer");
    EXPECT_DOUBLE_EQ(asset.Find("Limit")->fields.Number("height"), 100.0);
    const auto& territory = asset.Find("Mobs")->fields;
    EXPECT_EQ(territory.Int("spawnCount"), 5);
    EXPECT_DOUBLE_EQ(territory.Number("respawnIntervalInSeconds"), 30.0);
    EXPECT_FALSE(territory.Bool("isOverrideDivineBeast"));
    const auto* terminal = asset.Find("Tower/Terminal");
    ASSERT_NE(terminal, nullptr);
    EXPECT_EQ(terminal->fields.Strings("seats"), std::vector<std::string>{"Tower/Terminal/Seat"});
    EXPECT_TRUE(asset.Find("Tower/Terminal/Area")->collider->isTrigger);
    EXPECT_EQ(asset.Find("Ground")->physicsAttribute, PhysicsAttributeType::Stone);
    EXPECT_EQ(asset.Find("Ground")->layer, "Default");
}

TEST(StageAssetTest, AMeshKeepsItsTrianglesAndTextureCoordinates) {
    auto doc = AssetMinimalStage();
    // Nine numbers make three vertices and six make three coordinate pairs, so uvs[2] is the last
    // pair (1, 1). The corners 0, 2, 1 must come back in that order, which decides which way the
    // face points.
    doc["objects"].push_back({{"name", "Slope"},
                              {"collider",
                               {{"shape", "Mesh"},
                                {"vertices", {0, 0, 0, 1, 0, 0, 1, 1, 1}},
                                {"uvs", {0, 0, 1, 0, 1, 1}},
                                {"triangles", {0, 2, 1}}}}});
    auto asset = StageAsset::Parse(doc.dump(), "test");
    const auto& mesh = *asset.Find("Slope")->collider->mesh;
    EXPECT_EQ(mesh.vertices.size(), 3u);
    EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 2, 1}));
    EXPECT_FLOAT_EQ(mesh.uvs[2].y, 1.0f);
}

struct StageAssetBadCase {
    // Becomes the test's name suffix, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // A function and not a string, so the large texts are built when their own test runs and not
    // while the table is set up.
    std::function<std::string()> text;
    const char* message;  // part of the error
};

// Starts from a fresh base stage each time, so the refusal can be put down to the one change.
std::string AssetWith(const std::function<void(json&)>& change) {
    auto doc = AssetMinimalStage();
    change(doc);
    return doc.dump();
}

class StageAssetRefusalTest : public ::testing::TestWithParam<StageAssetBadCase> {};

TEST_P(StageAssetRefusalTest, IsRefusedWithAClearError) {
    try {
        // Going on to FAIL means nothing was thrown. An exception of another type isn't caught
        // here and fails the test as well, so errors of the JSON library must come out as
        // StageAssetException.
        StageAsset::Parse(GetParam().text(), "bad.json");
        FAIL() << "accepted";
    } catch (const StageAssetException& e) {
        EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

// Some rows also settle the order of checks. The TooLarge text is only spaces and the JsonTooDeep
// text is well-formed JSON but no stage, so size and depth have to be refused before the content
// is looked at, or another message would appear.
INSTANTIATE_TEST_SUITE_P(
    StageAssets, StageAssetRefusalTest,
    ::testing::Values(
        StageAssetBadCase{"TooLarge", [] { return std::string(Network::StageAssetLimits::MaxBytes + 1, ' '); }, "larger than"},
        StageAssetBadCase{"NotJson", [] { return std::string("{\"$type\": "); }, "not JSON"},
        StageAssetBadCase{"WrongType", [] { return AssetWith([](json& d) { d["$type"] = "Scene"; }); }, "$type"},
        StageAssetBadCase{"JsonTooDeep", [] { return std::string(100, '[') + std::string(100, ']'); }, "nests deeper"},
        StageAssetBadCase{"ObjectsTooDeep", [] { return AssetNested(Network::StageAssetLimits::MaxObjectDepth + 1).dump(); }, "objects nest deeper"},
        StageAssetBadCase{"TooManyObjects",
                          [] {
                              return AssetWith([](json& d) {
                                  // The base stage already holds 5 objects, so this goes to
                                  // MaxObjects + 5. The names differ so that the duplicate-name
                                  // refusal can't answer instead. The expected text spells out
                                  // 4096 and has to follow MaxObjects.
                                  for (std::size_t i = 0; i < Network::StageAssetLimits::MaxObjects; ++i)
                                      d["objects"].push_back({{"name", "Extra" + std::to_string(i)}});
                              });
                          },
                          "more than 4096"},
        StageAssetBadCase{"PositionOutOfRange",
                          [] { return AssetWith([](json& d) { d["objects"][0]["position"] = {0, 20000, 0}; }); }, "out of range"},
        StageAssetBadCase{"NegativeSize",
                          [] { return AssetWith([](json& d) { d["objects"][0]["collider"]["size"] = {1, -1, 1}; }); }, "out of range"},
        StageAssetBadCase{"NumberAsText",
                          [] { return AssetWith([](json& d) { d["objects"][0]["position"] = {0, "1", 0}; }); }, "not a number"},
        StageAssetBadCase{"FractionalCount",
                          [] {
                              return AssetWith([](json& d) {
                                  d["objects"].push_back({{"name", "T"}, {"kind", "Territory"}, {"fields", {{"spawnCount", 2.5}}}});
                              });
                          },
                          "not a whole number"},
        StageAssetBadCase{"CountOutOfRange",
                          [] {
                              return AssetWith([](json& d) {
                                  d["objects"].push_back({{"name", "T"}, {"kind", "Territory"}, {"fields", {{"spawnCount", 1000}}}});
                              });
                          },
                          "out of range"},
        StageAssetBadCase{"UnknownKind",
                          [] { return AssetWith([](json& d) { d["objects"].push_back({{"name", "X"}, {"kind", "Volcano"}}); }); },
                          "unknown kind \"Volcano\""},
        StageAssetBadCase{"UnknownField",
                          [] {
                              return AssetWith([](json& d) {
                                  // The kind's field is called targetRole; an unknown name is
                                  // refused and not ignored, so the default doesn't quietly take
                                  // its place.
                                  d["objects"].push_back({{"name", "X"}, {"kind", "SpawnPoint"}, {"fields", {{"role", "Killer"}}}});
                              });
                          },
                          "no field of SpawnPoint"},
        StageAssetBadCase{"UnknownRole",
                          [] {
                              return AssetWith([](json& d) {
                                  // Mob is a role in the battle code, yet not one that a spawn
                                  // point accepts.
                                  d["objects"].push_back({{"name", "X"}, {"kind", "SpawnPoint"}, {"fields", {{"targetRole", "Mob"}}}});
                              });
                          },
                          "unknown role"},
        StageAssetBadCase{"UnknownMember",
                          [] { return AssetWith([](json& d) { d["objects"][0]["colour"] = "red"; }); }, "unknown member \"colour\""},
        StageAssetBadCase{"UnknownLayer",
                          [] { return AssetWith([](json& d) { d["objects"][0]["layer"] = "Lava"; }); }, "unknown layer"},
        StageAssetBadCase{"UnknownShape",
                          [] { return AssetWith([](json& d) { d["objects"][0]["collider"]["shape"] = "Torus"; }); }, "unknown shape"},
        StageAssetBadCase{"UnknownAttribute",
                          [] { return AssetWith([](json& d) { d["objects"][0]["physicsAttribute"] = "Glass"; }); }, "unknown attribute"},
        StageAssetBadCase{"MissingRequiredField",
                          [] {
                              return AssetWith([](json& d) { d["objects"][1]["children"][0]["fields"].erase("seats"); });
                          },
                          "needs \"seats\""},
        StageAssetBadCase{"DanglingReference",
                          [] {
                              return AssetWith([](json& d) { d["objects"][1]["children"][0]["fields"]["lockDevice"] = "Nowhere"; });
                          },
                          "which is no object"},
        StageAssetBadCase{"DuplicateNames",
                          [] { return AssetWith([](json& d) { d["objects"].push_back({{"name", "Ground"}}); }); }, "a second object"},
        StageAssetBadCase{"NameWithSlash",
                          [] { return AssetWith([](json& d) { d["objects"][0]["name"] = "A/B"; }); }, "with a '/'"},
        StageAssetBadCase{"TriangleIndexOutOfMesh",
                          [] {
                              return AssetWith([](json& d) {
                                  // Three vertices allow the indexes 0 to 2, so 3 is the first one
                                  // past the end.
                                  d["objects"][0]["collider"] = {{"shape", "Mesh"}, {"vertices", {0, 0, 0, 1, 0, 0, 1, 1, 1}}, {"triangles", {0, 1, 3}}};
                              });
                          },
                          "no such vertex"},
        StageAssetBadCase{"UvsNotPerVertex",
                          [] {
                              return AssetWith([](json& d) {
                                  d["objects"][0]["collider"] = {
                                      {"shape", "Mesh"}, {"vertices", {0, 0, 0, 1, 0, 0, 1, 1, 1}}, {"uvs", {0, 0}}, {"triangles", {0, 1, 2}}};
                              });
                          },
                          "one coordinate pair per vertex"},
        StageAssetBadCase{"LongString",
                          [] { return AssetWith([](json& d) { d["objects"][0]["tag"] = std::string(300, 'x'); }); }, "longer than"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StageAssetTest, IndexesRefuseFilesOutsideTheirFolder) {
    auto index = [](const std::string& file) {
        return json{{"$type", "StageSceneIndex"}, {"scenes", {{{"address", "A"}, {"assets", {file}}}}}}.dump();
    };
    // The same builder with a plain file name is accepted, so the throws below come from the name
    // alone.
    EXPECT_EQ(Network::StageScenes::ParseIndex(index("Village.json"), "index").size(), 1u);
    // The names cover a step up, an absolute path, another extension and a path that enters a and
    // then climbs two levels, ending one above the folder.
    for (const char* file : {"../Secrets.json", "/etc/Stage.json", "Village.txt", "a/../../b.json"})
        EXPECT_THROW(Network::StageScenes::ParseIndex(index(file), "index"), StageAssetException) << file;
    auto bodies = json{{"$type", "BodyTemplateIndex"}, {"templates", {{{"address", "A"}, {"file", "../A.json"}}}}}.dump();
    EXPECT_THROW(Network::BodyTemplates::ParseIndex(bodies, "index"), StageAssetException);
    // A number as $type must end in the same exception as the other refusals and not in the JSON
    // library's own type error.
    EXPECT_THROW(Network::StageScenes::ParseIndex(R"({"$type": 1, "scenes": []})", "index"), StageAssetException);
    auto twice = json{{"$type", "StageSceneIndex"},
                      {"scenes", {{{"address", "A"}, {"assets", {"a.json"}}}, {{"address", "A"}, {"assets", {"b.json"}}}}}}
                     .dump();
    EXPECT_THROW(Network::StageScenes::ParseIndex(twice, "index"), StageAssetException);
}

}  // namespace
}  // namespace Orvik::Testing
