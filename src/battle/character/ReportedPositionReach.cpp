/*
 * Limits each reported position to what the body could have travelled since the anchor. Toward
 * counts the report, turns the count into a time allowance and cuts the horizontal and vertical
 * parts separately. Reached then moves the anchor if the actual move fell short, so it belongs
 * after the move that Toward allowed.
 */
#include "src/battle/character/ReportedPositionReach.h"

#include <algorithm>
#include <cmath>

namespace Orvik::Battle {

namespace {

// A move the controller made to within this of its target reached it.
constexpr float ReachedWithin = 0.001f;

}  // namespace

void ReportedPositionReach::Reset(const Platform::Math::Vector3& position) {
    hasReference = true;
    anchor = position;
    pose = position;
    target = position;
    counted = 0;
}

std::optional<Platform::Math::Vector3> ReportedPositionReach::Toward(const Platform::Math::Vector3& reported,
                                                                     const Speeds& speeds, float tickDelta) {
    auto inWorld = [](float v) { return std::isfinite(v) && std::fabs(v) <= WorldLimit; };
    if (!inWorld(reported.x) || !inWorld(reported.y) || !inWorld(reported.z)) return std::nullopt;
    if (!hasReference) {
        Reset(reported);
        return reported;
    }
    const float tick = std::isfinite(tickDelta) ? std::clamp(tickDelta, 0.0f, 1.0f) : 0.0f;
    const auto maxCounted = tick > 0.0f ? static_cast<std::int32_t>(std::lround(MaxCountedSeconds / tick)) : 1;
    counted = std::min(counted + 1, std::max(maxCounted, 1));
    // At a tick of 0.02 the first report after a reset makes the count 1 and allows 2 * 0.02 * 1.5
    // = 0.06 seconds; a top speed of 5 then reaches 0.3.
    const float seconds = static_cast<float>(counted + 1) * tick * SpeedMargin;
    const float top = std::max(speeds.top, 0.0f);
    // Rising is never held below the top speed.
    const float rise = std::max(std::max(speeds.rise, speeds.top), 0.0f);
    const float fall = std::max(speeds.fall, 0.0f);

    Platform::Math::Vector3 d = reported - anchor;
    bool within = true;
    const float horizontal = std::sqrt(d.x * d.x + d.z * d.z);
    const float horizontalReach = top * seconds;
    if (horizontal > horizontalReach) {
        // The distance exceeds a reach of at least 0, so the divisor is not 0 here.
        const float scale = horizontalReach / horizontal;
        d.x *= scale;
        d.z *= scale;
        within = false;
    }
    const float vertical = std::clamp(d.y, -fall * seconds, rise * seconds);
    within = within && vertical == d.y;
    d.y = vertical;
    // An accepted report is returned itself, since rebuilding it from the anchor could round
    // differently.
    target = within ? reported : anchor + d;
    pose = target;
    if (within) {
        anchor = reported;
        counted = 0;
    } else if (counted >= maxCounted) {
        // Still beyond after the longest count: start again from where the host is going.
        anchor = target;
        counted = 0;
    }
    return target;
}

void ReportedPositionReach::Reached(const Platform::Math::Vector3& position) {
    pose = position;
    // Arriving as allowed leaves the anchor alone: after a cut report it stays back and the
    // allowance keeps growing with the count.
    if ((position - target).magnitude() <= ReachedWithin) return;
    // Stopped short: the reach starts again from there.
    anchor = position;
    counted = 0;
}

}  // namespace Orvik::Battle
