#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "platform/async/Task.h"
#include "platform/localization/LocalizationSettings.h"
#include "platform/resources/Resources.h"
#include "src/masterdata/MasterDataAssetSource.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {

// Master-data assets of the test's own in a temporary assets root, which repositories created
// without a source read from; localisation tables go under its Resources/Localization.
class MasterDataFixture : public EngineFixture {
protected:
    using json = nlohmann::json;

    void SetUp() override {
        EngineFixture::SetUp();
        Platform::Resources::Resources::SetRoot(root.path());
        Orvik::MasterData::MasterDataAssetSource::UseFilesUnder(root.path());
        Platform::Localization::LocalizationSettings::Reset();
    }
    void TearDown() override {
        Platform::Localization::LocalizationSettings::Reset();
        Orvik::MasterData::MasterDataAssetSource::UseFilesUnder("");
        Platform::Resources::Resources::SetRoot("");
        EngineFixture::TearDown();
    }

    void WriteText(const std::string& address, const std::string& text) {
        const auto file = std::filesystem::path(root.path()) / address;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    void Write(const std::string& address, const json& value) { WriteText(address, value.dump()); }

    // A record asset at "MasterData/Test/<name>.asset"; answers its address.
    std::string Record(const std::string& name, json fields) {
        const std::string address = "MasterData/Test/" + name + ".asset";
        Write(address, fields);
        return address;
    }

    // The index of `kind` (its file name without ".asset") listing id -> address, plus `extra` members.
    void Index(const std::string& kind, std::initializer_list<std::pair<std::string, std::string>> entries,
               json extra = json::object()) {
        json keys = json::array();
        json values = json::array();
        for (const auto& [id, address] : entries) {
            keys.push_back(id);
            values.push_back(address);
        }
        extra["$type"] = kind;
        extra["map"] = {{"keys", keys}, {"values", values}};
        Write("MasterData/Repository/" + kind + ".asset", extra);
    }

    // A string table of the localisation system for the locale "ja".
    void Table(const std::string& name, json entries) {
        Write("Resources/Localization/" + name + "_ja.json", json{{"entries", std::move(entries)}});
    }

    void RemoveAll() { std::filesystem::remove_all(std::filesystem::path(root.path()) / "MasterData"); }

    // Runs frames until the task finishes and answers its outcome (rethrowing its failure).
    template <class T>
    T Await(const Platform::Async::Task<T>& task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 60)) << "the task did not finish";
        return task.GetResult();
    }

    TempDir root;
};

}  // namespace Orvik::Testing
