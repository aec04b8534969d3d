#pragma once
#include <cstdint>
#include <optional>

#include "platform/math/Vector3.h"

namespace Orvik::Battle {

// How far the host lets a character move toward the positions its controlling peer reports. The
// reach is measured from where the host's character last stood at a report (its anchor) and grows
// with the reports since, one tick of travel each at the body's speeds with a margin, plus one tick
// of slack: a peer that stays silent gains nothing by it. Each axis is held on its own: sideways
// by the top speed, upwards by the rise speed, downwards by the fall speed. A report within reach
// is the host's target as it stands; one beyond it is approached by the reach. After
// MaxCountedSeconds of reports still beyond reach the host's pose becomes the anchor again, so a
// peer far ahead is approached at the margin's pace and never faster.
class ReportedPositionReach {
public:
    static constexpr float SpeedMargin = 1.5f;
    // No stage reaches beyond this on any axis; a report beyond it (or not a number) is refused.
    static constexpr float WorldLimit = 8000.0f;
    // The most reports the reach counts before it starts again from the host's pose.
    static constexpr float MaxCountedSeconds = 1.0f;

    // Units a second.
    struct Speeds {
        float top = 0.0f;
        float rise = 0.0f;
        float fall = 0.0f;
    };

    // The host's character stands here; the next report is measured from it.
    void Reset(const Platform::Math::Vector3& position);
    void Clear() { hasReference = false; }
    bool HasReference() const { return hasReference; }
    // Where the host's character stands.
    const Platform::Math::Vector3& Reference() const { return pose; }
    // Where the reach is measured from.
    const Platform::Math::Vector3& Anchor() const { return anchor; }

    // One report (one tick of tickDelta seconds): the point the host may move its character to on
    // its way to the report. None for a report outside the world or not a number. The first report
    // is taken as it stands.
    std::optional<Platform::Math::Vector3> Toward(const Platform::Math::Vector3& reported, const Speeds& speeds,
                                                  float tickDelta);
    // Where the host's character ended up after moving toward the point: short of it (it met
    // geometry), that is where the next report is measured from.
    void Reached(const Platform::Math::Vector3& position);

private:
    bool hasReference = false;
    Platform::Math::Vector3 anchor;
    Platform::Math::Vector3 pose;
    Platform::Math::Vector3 target;
    std::int32_t counted = 0;
};

}  // namespace Orvik::Battle
