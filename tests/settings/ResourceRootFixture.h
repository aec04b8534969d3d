#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/localization/LocalizationSettings.h"
#include "platform/resources/Resources.h"
#include "src/settings/AppSetting.h"
#include "src/settings/GameSetting.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {

// Built-in resources of the test's own in a temporary assets root; the settings caches and the
// localisation state start empty and are emptied again afterwards.
class ResourceRootFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Resources::Resources::SetRoot(root.path());
        Reset();
    }
    void TearDown() override {
        Reset();
        Platform::Resources::Resources::SetRoot("");
    }

    void Write(const std::string& resource, const std::string& json) {
        std::filesystem::path file = std::filesystem::path(root.path()) / "Resources" / (resource + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << json;
    }

    static void Reset() {
        AppSetting::SetInstance(nullptr);
        GameSetting::SetInstance(nullptr);
        Platform::Localization::LocalizationSettings::Reset();
    }

    TempDir root;
};

}  // namespace Orvik::Testing
