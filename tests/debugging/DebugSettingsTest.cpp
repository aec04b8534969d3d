#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/PlayerPrefs.h"
#include "src/debugging/BattleTopDebugView.h"
#include "src/debugging/DebugSettings.h"
#include "src/matchmaking/battletop/BattleTopScenes.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Debugging {
namespace {

using DebugSettingsTest = Orvik::Testing::EngineFixture;

TEST_F(DebugSettingsTest, EverySwitchReadsFalseRightAfterItIsSetAndNothingIsStored) {
    struct Case {
        const char* name;
        std::function<void(bool)> set;
        std::function<bool()> get;
    };
    const Case cases[] = {
        {"DebugMatchMakingEnabled", DebugSettings::SetDebugMatchMakingEnabled, DebugSettings::DebugMatchMakingEnabled},
        {"StatsMonitorEnabled", DebugSettings::SetStatsMonitorEnabled, DebugSettings::StatsMonitorEnabled},
        {"LogEnabled", DebugSettings::SetLogEnabled, DebugSettings::LogEnabled},
        {"UseCustomId", DebugSettings::SetUseCustomId, DebugSettings::UseCustomId},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string key = DebugSettings::Key(c.name);
        EXPECT_EQ(key, std::string("Orvik:Debug:") + c.name);
        c.set(true);
        EXPECT_FALSE(c.get());
        EXPECT_EQ(DebugSettings::GetString(key, "fallback"), "fallback");
        EXPECT_FALSE(Platform::Core::PlayerPrefs::HasKey(key));
    }
}

TEST_F(DebugSettingsTest, TheBattleTopsDebugPanelStaysHiddenWithTheSwitchSet) {
    DebugSettings::SetDebugMatchMakingEnabled(true);
    auto battleTop = BattleTopScenes::BattleTopUITemplate();
    auto* shown = Platform::Core::Instantiate(battleTop.get());
    RunFrames(2);
    auto* panel = shown->GetComponentInChildren<BattleTopDebugView>(true);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Orvik::Debugging
