/*
 * Exercises the repositories that keep their values in PlayerPrefs on the device: options,
 * equipped portable items, released scenarios and the battle role. Values are written through a
 * repository and read back from the raw preference, from a new object, or after the engine has
 * been taken down and rebuilt on the same data directory. OptionSettingRepository also holds its
 * value in memory, so a change made directly in PlayerPrefs shows up after Clear.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/PlayerPrefs.h"
#include "src/repositories/BattleCharacterSettingRepository.h"
#include "src/repositories/EquippedPortableItemIdRepository.h"
#include "src/repositories/OptionSettingRepository.h"
#include "src/repositories/ReleasedScenarioRepository.h"
#include "tests/repositories/RepositoryFixture.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Repository::Testing {
namespace {

using Platform::Core::PlayerPrefs;
using SharedModels::PlayerRole;

class LocalSettingsTest : public Orvik::Testing::EngineFixture {
protected:
    // The console switch is set through a static call and not on the fixture, so TearDown puts it
    // back for the tests that follow.
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::Core::Debug::SetConsoleEnabled(false);
    }
    void TearDown() override {
        Platform::Core::Debug::SetConsoleEnabled(true);
        EngineFixture::TearDown();
    }
    // The engine goes down (saving the preferences as it does) and a new one reads them again.
    void RestartEngine() {
        // The old engine must be gone before the new one is built, because its shutdown saves the
        // preferences. Assigning the new engine straight over it would construct the new one
        // first, before that save.
        engine.reset();
        Platform::Core::EngineOptions options;
        options.clock = clock;
        // The same directory lets the new engine find what the old one saved.
        options.dataDir = dataDir;
        engine = std::make_unique<Platform::Core::Engine>(options);
        PlayerPrefs::Reload();
    }
    // Two calls give two repositories, so a value seen through the second cannot come from the
    // first one's memory. They share one detector and so start from the same device quality.
    OptionSettingRepository NewOptions() { return OptionSettingRepository("", detector); }

    std::shared_ptr<FixedQualityDetector> detector = std::make_shared<FixedQualityDetector>();
};

TEST_F(LocalSettingsTest, OptionSettingsStartFromTheDeviceQualityAndSurviveARestart) {
    auto options = NewOptions();
    EXPECT_EQ(options.PreferenceKey(), "OptionSetting");
    const auto& first = options.Get();
    EXPECT_EQ(first.ResolutionLevel, ResolutionLevel::Low);
    EXPECT_EQ(first.FrameRateLevel, FrameRateLevel::VeryLow);
    EXPECT_EQ(first.LodBiasLevel, LodBiasLevel::Low);
    EXPECT_TRUE(first.AutoFireEnabled);
    EXPECT_FALSE(PlayerPrefs::HasKey("OptionSetting"));  // nothing stored until Set

    // A copy, so the edits below do not touch the repository's own value before Set.
    auto changed = first;
    changed.CameraSensitivity = 75.0f;
    changed.TrackableLevel = TrackableLevel::Mid;
    options.Set(changed);
    EquippedPortableItemIdRepository::Set("item-1", PortableItemSlotIndex::Second, PlayerRole::Survivor);
    ReleasedScenarioRepository::Save("scenario-1");
    BattleCharacterSettingRepository().SetRole(PlayerRole::Killer);  // not saved at once

    // This restart is what carries the Killer role over, since the engine's shutdown does the
    // saving.
    RestartEngine();
    EXPECT_EQ(BattleCharacterSettingRepository().GetRole(), PlayerRole::Killer);
    // The repository is a temporary that ends with this statement, so the settings are copied and
    // not bound by reference.
    auto after = NewOptions().Get();
    EXPECT_FLOAT_EQ(after.CameraSensitivity, 75.0f);
    EXPECT_EQ(after.TrackableLevel, TrackableLevel::Mid);
    EXPECT_EQ(EquippedPortableItemIdRepository::Get(PortableItemSlotIndex::Second, PlayerRole::Survivor), "item-1");
    EXPECT_EQ(ReleasedScenarioRepository::GetAll(), std::vector<std::string>{"scenario-1"});
}

TEST_F(LocalSettingsTest, AnUnreadableValueReadsAsTheDeviceDefaultsInMemoryOnly) {
    PlayerPrefs::SetString("OptionSetting", "{not json");
    // Capturing starts before the repository exists, so an error logged in its constructor or on
    // first read is counted either way.
    Platform::Core::LogCapture log;
    auto options = NewOptions();
    EXPECT_EQ(options.Get().ResolutionLevel, ResolutionLevel::Low);
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].type, Platform::Core::LogType::Error);
    // Falling back does not overwrite the unreadable text.
    EXPECT_EQ(PlayerPrefs::GetString("OptionSetting"), "{not json");

    // Clear(true) reads the store again; Clear(false) forgets the stored value too.
    PlayerPrefs::SetString("OptionSetting", R"({"CameraSensitivity":10})");
    options.Clear(true);
    EXPECT_FLOAT_EQ(options.Get().CameraSensitivity, 10.0f);
    options.Clear(false);
    EXPECT_FALSE(PlayerPrefs::HasKey("OptionSetting"));
    // With the key gone the sensitivity is the default 50, no longer the stored 10.
    EXPECT_FLOAT_EQ(options.Get().CameraSensitivity, 50.0f);
}

TEST_F(LocalSettingsTest, PortableItemKeysAndReleasedScenarios) {
    // The key is the slot name, the role name and a fixed ending, so the same slot holds separate
    // items for the two roles.
    EXPECT_EQ(EquippedPortableItemIdRepository::CreateKey(PortableItemSlotIndex::Second, PlayerRole::Survivor),
              "SecondSurvivorPortableItemId");
    EXPECT_EQ(EquippedPortableItemIdRepository::CreateKey(PortableItemSlotIndex::First, PlayerRole::Killer),
              "FirstKillerPortableItemId");
    EquippedPortableItemIdRepository::Set("a", PortableItemSlotIndex::First, PlayerRole::Killer);
    EquippedPortableItemIdRepository::Clear();
    // An empty slot reads as an empty string, not as an error.
    EXPECT_EQ(EquippedPortableItemIdRepository::Get(PortableItemSlotIndex::First, PlayerRole::Killer), "");

    ReleasedScenarioRepository::Save("b");
    ReleasedScenarioRepository::Save("a");
    ReleasedScenarioRepository::Save("b");
    ReleasedScenarioRepository::Save("c");
    // Saving b, a, b, c keeps the order of first saving: the repeated "b" is dropped and nothing
    // is sorted.
    EXPECT_EQ(PlayerPrefs::GetString("ReleasedScenarios"), "b,a,c");
    PlayerPrefs::SetString("ReleasedScenarios", "x,,y");
    // Splitting at commas keeps the empty middle part, giving three entries.
    EXPECT_EQ(ReleasedScenarioRepository::GetAll(), (std::vector<std::string>{"x", "", "y"}));
    ReleasedScenarioRepository::Clear();
    // A cleared store gives an empty list, not a list with one empty string.
    EXPECT_TRUE(ReleasedScenarioRepository::GetAll().empty());
}

}  // namespace
}  // namespace Orvik::Repository::Testing
