#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Color32.h"
#include "platform/math/Vector3.h"

namespace Platform::Effects {

using Platform::Math::Color;
using Platform::Math::Color32;
using Platform::Math::Vector3;

// What a system does once it has stopped and its last particle is gone.
enum class ParticleSystemStopAction { None = 0, Disable = 1, Destroy = 2, Callback = 3 };
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

// One live particle, in the system's own space.
struct Particle {
    Vector3 position{0, 0, 0};
    Vector3 velocity{0, 0, 0};
    Vector3 rotation3D{0, 0, 0};  // degrees
    Color32 startColor{255, 255, 255, 255};
    float startSize = 1;
    float startLifetime = 1;
    float remainingLifetime = 1;
};

// A particle system without drawing: it emits at its rate, ages its particles on frame time and
// answers the state and counts callers read. Every Play, Stop, Pause, Clear, Simulate and Emit
// called on it is written to `callLog()` (calls that reach it as a child too), so tests can see
// what the game asked of its effects.
class ParticleSystem : public Platform::Core::Behaviour {
public:
    struct MainModule {
        float duration = 5;
        bool loop = true;
        float startDelay = 0;
        float startLifetime = 5;
        float startSpeed = 5;
        float startSize = 1;
        Color startColor = Color::white();
        int maxParticles = 1000;
        float simulationSpeed = 1;
        bool useUnscaledTime = false;
        bool playOnAwake = true;  // plays when the system starts and each time it is enabled again
        ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;  // particles a second
    };

    MainModule main;
    EmissionModule emission;
    // Called when the system has stopped and its particles are gone, with stop action Callback.
    std::function<void(ParticleSystem*)> onStopped;

    ParticleSystem() = default;
    // A copy has the settings, not the particles or the playback.
    ParticleSystem(const ParticleSystem& other);

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Runs the system `t` seconds at once (from its start when `restart`) and leaves it paused.
    void Simulate(float t, bool withChildren = true, bool restart = true);
    void Emit(int count);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    // Playing and still within its emission (a non-looping system stops emitting after `duration`).
    bool isEmitting() const;
    // Emitting or with living particles (itself, or any system below it).
    bool IsAlive(bool withChildren = true) const;
    // Seconds into the current cycle of `duration`.
    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    // Copies the live particles into `out` (resized to fit); their count.
    int GetParticles(std::vector<Particle>& out) const;
    // Replaces the live particles with the first `count` of `particles` (at most maxParticles).
    void SetParticles(const std::vector<Particle>& particles, int count);

    const std::vector<std::string>& callLog() const { return calls_; }
    void ClearCallLog() { calls_.clear(); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class State { Stopped, Playing, Paused };

    std::vector<ParticleSystem*> Targets(bool withChildren);
    void PlayOne();
    void StopOne(ParticleSystemStopBehavior behavior);
    void Step(float delta);
    void EmitOne();
    void Finish();

    State state_ = State::Stopped;
    bool emitting_ = false;
    bool finished_ = true;  // nothing left from the last play; the stop action is done
    float time_ = 0;
    float elapsed_ = 0;  // since Play, the start delay included
    float toEmit_ = 0;   // the fraction of a particle owed by the rate
    std::vector<Particle> particles_;
    std::vector<std::string> calls_;
};

}  // namespace Platform::Effects
