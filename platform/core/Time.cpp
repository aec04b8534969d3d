/*
 * Answers time queries from the current engine's TimeState, narrowing its doubles to float at the
 * last moment. During a fixed step, the plain time and delta switch to the fixed values.
 */
#include "platform/core/Time.h"

#include "platform/core/Engine.h"

namespace Platform::Core {
namespace {
// Without an engine, reads and writes share a static fallback, so callers always get a valid
// reference.
TimeState& T() {
    static TimeState none;
    auto* e = Engine::Current();
    return e ? e->time() : none;
}
}  // namespace

// With time 0.05 and fixedTime 0.04, this gives 0.04 inside a fixed step and 0.05 outside.
float Time::time() { return static_cast<float>(T().inFixedStep ? T().fixedTime : T().time); }
double Time::timeAsDouble() { return T().inFixedStep ? T().fixedTime : T().time; }
float Time::deltaTime() { return static_cast<float>(T().inFixedStep ? T().fixedDeltaTime : T().deltaTime); }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
double Time::unscaledTimeAsDouble() { return T().unscaledTime; }
float Time::unscaledDeltaTime() { return static_cast<float>(T().unscaledDeltaTime); }
float Time::fixedDeltaTime() { return static_cast<float>(T().fixedDeltaTime); }
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
float Time::fixedUnscaledTime() { return static_cast<float>(T().fixedUnscaledTime); }
float Time::timeScale() { return static_cast<float>(T().timeScale); }
int Time::frameCount() { return T().frameCount; }
float Time::maximumDeltaTime() { return static_cast<float>(T().maximumDeltaTime); }
bool Time::inFixedTimeStep() { return T().inFixedStep; }
// Asks the engine's clock at each call instead of using a value stored for the frame.
float Time::realtimeSinceStartup() {
    auto* e = Engine::Current();
    return e ? static_cast<float>(e->clock().Now()) : 0.0f;
}
// A negative scale becomes 0.
void Time::SetTimeScale(float scale) { T().timeScale = scale < 0 ? 0 : scale; }
void Time::SetFixedDeltaTime(float delta) { T().fixedDeltaTime = delta; }
void Time::SetMaximumDeltaTime(float delta) { T().maximumDeltaTime = delta; }

}  // namespace Platform::Core
