#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace Platform::CameraRig {

// One camera shake as a source sent it.
struct CameraImpulse {
    int sourceId = 0;
    Platform::Math::Vector3 position;
    Platform::Math::Vector3 velocity;
    float duration = 0.0f;
    float time = 0.0f;  // game time when it was sent
};

// Sends camera shakes from a point. Headless nothing shakes: each shake is recorded, on the source
// and in the process-wide list, for whoever wants to know.
class ImpulseSource : public Platform::Core::Behaviour {
public:
    Platform::Math::Vector3 defaultVelocity{0.0f, -1.0f, 0.0f};
    float impulseDuration = 0.2f;

    ImpulseSource() = default;
    ImpulseSource(const ImpulseSource& other)
        : Behaviour(other), defaultVelocity(other.defaultVelocity), impulseDuration(other.impulseDuration) {}

    // One shake at its own position with its authored settings.
    void GenerateImpulse();
    void GenerateImpulseAt(const Platform::Math::Vector3& position, const Platform::Math::Vector3& velocity);

    const std::vector<CameraImpulse>& GeneratedImpulses() const { return generated_; }
    // Every shake since the engine started (or the last clear), oldest first.
    static const std::vector<CameraImpulse>& AllImpulses();
    static void ClearAllImpulses();

private:
    std::vector<CameraImpulse> generated_;
};

}  // namespace Platform::CameraRig
