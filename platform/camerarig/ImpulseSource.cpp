/*
 * Records each shake twice, in the source's own list and in a list per engine that does not depend
 * on the source staying alive. The engine's list is emptied by a shutdown listener or by
 * ClearAllImpulses(); neither touches the lists held by the sources.
 */
#include "platform/camerarig/ImpulseSource.h"

#include "platform/core/Engine.h"
#include "platform/core/EngineLocal.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Platform::CameraRig {
namespace {

std::vector<CameraImpulse>& Recorded() {
    static Platform::Core::EngineLocal<std::vector<CameraImpulse>> impulsesPerEngine;
    auto& impulses = impulsesPerEngine.Get();
    // A static initializer runs once per process, so the listener is added a single time however
    // often this is called.
    static const bool listening = [] {
        Platform::Core::Engine::AddGlobalShutdownListener([] { impulsesPerEngine.Get().clear(); });
        return true;
    }();
    (void)listening;
    return impulses;
}

}  // namespace

void ImpulseSource::GenerateImpulse() {
    // A source without a transform sends its shake from the origin.
    GenerateImpulseAt(transform() ? transform()->position() : Platform::Math::Vector3{}, defaultVelocity);
}

void ImpulseSource::GenerateImpulseAt(const Platform::Math::Vector3& position, const Platform::Math::Vector3& velocity) {
    CameraImpulse impulse{GetInstanceID(), position, velocity, impulseDuration, Platform::Core::Time::time()};
    generated_.push_back(impulse);
    Recorded().push_back(impulse);
}

const std::vector<CameraImpulse>& ImpulseSource::AllImpulses() { return Recorded(); }

void ImpulseSource::ClearAllImpulses() { Recorded().clear(); }

}  // namespace Platform::CameraRig
