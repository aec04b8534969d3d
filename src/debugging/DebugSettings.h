#pragma once
#include <string>
#include <string_view>

namespace Orvik::Debugging {

// The developer switches. They sit on a store that keeps nothing (reads give the caller's default,
// writes are dropped), so every switch reads false and the features behind them stay off in the
// shipped client whatever a panel sets.
class DebugSettings {
public:
    static constexpr std::string_view Prefix = "Orvik:Debug";

    // The battle top screen's debug matchmaking panel.
    static bool DebugMatchMakingEnabled() { return GetBool("DebugMatchMakingEnabled"); }
    static void SetDebugMatchMakingEnabled(bool value) { SetBool("DebugMatchMakingEnabled", value); }
    // The frame rate overlay.
    static bool StatsMonitorEnabled() { return GetBool("StatsMonitorEnabled"); }
    static void SetStatsMonitorEnabled(bool value) { SetBool("StatsMonitorEnabled", value); }
    // The debug log window.
    static bool LogEnabled() { return GetBool("LogEnabled"); }
    static void SetLogEnabled(bool value) { SetBool("LogEnabled", value); }
    // New test accounts as custom ids.
    static bool UseCustomId() { return GetBool("UseCustomId"); }
    static void SetUseCustomId(bool value) { SetBool("UseCustomId", value); }

    // The store's key of a switch: the prefix, a colon and the switch's name.
    static std::string Key(std::string_view name) { return std::string(Prefix) + ":" + std::string(name); }
    static std::string GetString(const std::string& /*key*/, const std::string& defaultValue) { return defaultValue; }
    static void SetString(const std::string& /*key*/, const std::string& /*value*/) {}

private:
    static bool GetBool(std::string_view name) { return GetString(Key(name), "False") == "True"; }
    static void SetBool(std::string_view name, bool value) { SetString(Key(name), value ? "True" : "False"); }
};

}  // namespace Orvik::Debugging
