/*
 * Builds a small stage whose intro marker names a timeline that cannot be loaded, and checks that
 * this costs only the cinematics. The stage is parsed from text and built with the battle's
 * builders installed, while a log sink collects the errors that the build reports.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "src/battle/world/StageIntroCinematics.h"
#include "src/battle/world/StageWorldBuilders.h"
#include "src/network/StageAsset.h"
#include "src/network/StageSceneBuilder.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {
namespace {

class StageIntroCinematicsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The builders are installed for the whole process, so TearDown removes them again before
        // the engine goes.
        Battle::StageWorldBuilders::Install();
    }
    void TearDown() override {
        Battle::StageWorldBuilders::Uninstall();
        EngineFixture::TearDown();
    }
};

// A timeline the catalog does not have leaves the marker without cinematics (the opening then ends
// at once) and names the address; the rest of the stage still builds.
TEST_F(StageIntroCinematicsTest, ATimelineThatDoesNotLoadLeavesTheMarkerWithoutCinematicsAndNamesIt) {
    // The second object comes after the broken one, so finding it later shows that the build went
    // on.
    const auto asset = Network::StageAsset::Parse(R"({"$type": "StageAsset", "name": "Tiny", "objects": [
        {"name": "Intro", "kind": "StageIntroCinematics", "fields": {"cinematicsObject": "Assets/Orvik/Stages/Nowhere/IntroCinematics"}},
        {"name": "Point", "kind": "SpawnPoint"}]})",
                                                  "tiny.json");
    std::vector<std::string> errors;
    // The sink writes into a local vector, so it is removed right after the build. Only errors are
    // kept; other log output cannot upset the count.
    const int sink = Platform::Core::Debug::AddSink([&](const Platform::Core::LogEntry& entry) {
        if (entry.type == Platform::Core::LogType::Error) errors.push_back(entry.message);
    });
    Network::StageSceneBuilder::Build(asset);
    Platform::Core::Debug::RemoveSink(sink);
    auto* intro = Platform::Core::GameObject::Find("Intro")->GetComponent<Battle::StageIntroCinematics>();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->CinematicsObject(), nullptr);
    // Exactly one error is expected, and the assertion also protects the access to errors[0]
    // below.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("[StageIntroCinematics] The intro cinematics \"Assets/Orvik/Stages/Nowhere/IntroCinematics\" do not load"),
              std::string::npos)
        << errors[0];
    EXPECT_NE(Platform::Core::GameObject::Find("Point"), nullptr);
}

}  // namespace
}  // namespace Orvik::Testing
