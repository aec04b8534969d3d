#pragma once
#include <memory>
#include <string_view>

namespace Platform::Timeline {
class TimelineAsset;
}  // namespace Platform::Timeline

namespace Orvik::GachaStage {

// Reads a step of the staged draw: a timeline in the platform's JSON with, beside its tracks, an
// "events" list of the show's event clips on one event track. Each names its event ("PopItemCapsule",
// "OpenItemCapsule", "PlayUnlockVariationAnimationIfNeed", "PlayBGM", "PlaySoundEffect"), the
// director's reference of its receiver, its span and, for sounds, the cue. Bounded like the
// platform's reader; anything out of bounds or unknown is refused with std::invalid_argument.
class GachaTimelineJson {
public:
    static constexpr std::size_t kMaxEvents = 256;
    static constexpr std::size_t kMaxNameLength = 256;
    static constexpr double kMaxTime = 3600;
    static constexpr const char* AssetType = "GachaTimelineAsset";

    static std::shared_ptr<Platform::Timeline::TimelineAsset> Parse(std::string_view text);
    // Lets the asset system load "GachaTimelineAsset" entries.
    static void EnsureRegistered();
};

}  // namespace Orvik::GachaStage
