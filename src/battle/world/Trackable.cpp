/*
 * Decides whether a tracked object shows to an observing character and supplies its marker colour
 * and position. IsShowableTrack goes from the flags to the role list to the distance, and
 * subclasses can narrow the result by overriding it. Start and OnDestroy enter the object in the
 * RingCircle and take it out again, if there is an instance.
 */
#include "src/battle/world/Trackable.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/FieldOfView.h"
#include "src/battle/hud/RingCircle.h"

namespace Orvik::Battle {
namespace {

std::uint8_t TrackableChannel(float value) {
    // A middle value such as 0.5 gives 127.5, which becomes 128; 1.7 is clamped to 1 and gives
    // 255.
    const float scaled = std::clamp(value, 0.0f, 1.0f) * 255.0f;
    // The default rounding mode rounds halves to even.
    return static_cast<std::uint8_t>(std::nearbyint(scaled));
}

}  // namespace

Platform::Math::Color32 Trackable::ToColor32(const Platform::Math::Color& color) {
    return {TrackableChannel(color.r), TrackableChannel(color.g), TrackableChannel(color.b), TrackableChannel(color.a)};
}

Platform::Math::Color Trackable::FromColor32(const Platform::Math::Color32& color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

Platform::Math::Color32 Trackable::HudColor() const { return ToColor32(defaultColor); }

Platform::Core::Transform* Trackable::TrackingPoint() const { return transform(); }

bool Trackable::IsShowableTrack(CharacterBehaviour* from) const {
    if (!enabledTrack || !from) return false;
    // An empty showableRole turns away all observers unless IgnoredRole is set.
    if (!IgnoredRole && std::find(showableRole.begin(), showableRole.end(), from->CharacterRole) == showableRole.end())
        return false;
    // Returning here means that an object without a tracking point can still show.
    if (IgnoredDistance) return true;
    auto* point = TrackingPoint();
    if (!point) return false;
    float limit = showableDistance;
    if (useCharacterEye) {
        // Without an eye the observer sees nothing.
        auto* eye = from->EyeFov();
        limit = eye ? from->EyeParameterCorrection().GetValue(eye->CurrentRange()) : 0.0f;
    }
    // A distance equal to the limit still counts as in range.
    return Platform::Math::Vector3::Distance(point->position(), from->transform()->position()) <= limit;
}

bool Trackable::IsControlledHere(const CharacterBehaviour* target) { return target && target->ControlEnabled(); }

void Trackable::Start() {
    if (auto* ring = RingCircle::Instance()) ring->Register(this);
}

void Trackable::OnDestroy() {
    if (auto* ring = RingCircle::Instance()) ring->Unregister(this);
}

}  // namespace Orvik::Battle
