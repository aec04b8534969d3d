/*
 * Maps the player's option settings to and from JSON through one member list for both directions.
 * The texts are keys of a stored preference, so changing one cuts the link to values saved under
 * the old key.
 */
#include "src/data/OptionSettingModel.h"

#include "src/data/Json.h"

namespace Orvik {
namespace {
constexpr auto kMembers = [](auto& v, auto& r) {
    v("AutoFireEnabled", r.AutoFireEnabled);
    v("TapFireEnabled", r.TapFireEnabled);
    v("IsToggleBehindLook", r.IsToggleBehindLook);
    v("CameraShakeDisabled", r.CameraShakeDisabled);
    v("ResolutionLevel", r.ResolutionLevel);
    v("FrameRateLevel", r.FrameRateLevel);
    v("LodBiasLevel", r.LodBiasLevel);
    v("TrackableLevel", r.TrackableLevel);
    v("CameraSensitivity", r.CameraSensitivity);
};
}  // namespace

void ReadJson(const Json::Reader& in, OptionSettingModel& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const OptionSettingModel& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik
