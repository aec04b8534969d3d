/*
 * Defines the player's option settings, their defaults and the level enumerations they use.
 * Because the levels are stored as numbers, renumbering an enumerator would change the meaning of
 * preferences already saved.
 */
#pragma once
#include <array>
#include <cstdint>

#include "src/data/Enum.h"
#include "src/data/JsonFwd.h"

namespace Orvik {

// The same word has different numbers across these scales: Low is 1 here, 0 in LodBiasLevel and 3
// in TrackableLevel, so a number is only meaningful with its own type.
enum class ResolutionLevel : std::int32_t { VeryLow = 0, Low = 1, Middle = 2, High = 3, VeryHigh = 4 };
enum class FrameRateLevel : std::int32_t { VeryLow = 0, Low = 1, Middle = 2, High = 3, VeryHigh = 4 };
enum class LodBiasLevel : std::int32_t { Low = 0, Middle = 1, High = 2 };
// Which kinds of trackable targets get HUD markers, from all kinds to none.
enum class TrackableLevel : std::int32_t { All = 0, Hi = 1, Mid = 2, Low = 3, None = 4 };

// The argument's type alone selects the overload; its value is not used. Keep one entry per
// enumerator.
constexpr auto EnumEntries(ResolutionLevel) {
    using enum ResolutionLevel;
    return std::to_array<EnumEntry<ResolutionLevel>>(
        {{VeryLow, "VeryLow"}, {Low, "Low"}, {Middle, "Middle"}, {High, "High"}, {VeryHigh, "VeryHigh"}});
}
constexpr auto EnumEntries(FrameRateLevel) {
    using enum FrameRateLevel;
    return std::to_array<EnumEntry<FrameRateLevel>>(
        {{VeryLow, "VeryLow"}, {Low, "Low"}, {Middle, "Middle"}, {High, "High"}, {VeryHigh, "VeryHigh"}});
}
constexpr auto EnumEntries(LodBiasLevel) {
    using enum LodBiasLevel;
    return std::to_array<EnumEntry<LodBiasLevel>>({{Low, "Low"}, {Middle, "Middle"}, {High, "High"}});
}
constexpr auto EnumEntries(TrackableLevel) {
    using enum TrackableLevel;
    return std::to_array<EnumEntry<TrackableLevel>>(
        {{All, "All"}, {Hi, "Hi"}, {Mid, "Mid"}, {Low, "Low"}, {None, "None"}});
}

// Stored preference "OptionSetting"; enumerations are stored as their numbers.
struct OptionSettingModel {
    bool AutoFireEnabled = true;
    bool TapFireEnabled = false;
    bool IsToggleBehindLook = false;
    // Phrased as a negative, unlike the two fire options: false leaves the shake on.
    bool CameraShakeDisabled = false;
    // The member hides the enumeration of the same name inside the struct, hence the Orvik::
    // qualification. High is 3 here, one step below the top, whereas for LodBiasLevel it is the
    // top.
    Orvik::ResolutionLevel ResolutionLevel = Orvik::ResolutionLevel::High;
    Orvik::FrameRateLevel FrameRateLevel = Orvik::FrameRateLevel::High;
    Orvik::LodBiasLevel LodBiasLevel = Orvik::LodBiasLevel::High;
    Orvik::TrackableLevel TrackableLevel = Orvik::TrackableLevel::All;
    float CameraSensitivity = 50.0f;
};

void ReadJson(const Json::Reader& in, OptionSettingModel& value);
void WriteJson(const Json::Writer& out, const OptionSettingModel& value);

}  // namespace Orvik
