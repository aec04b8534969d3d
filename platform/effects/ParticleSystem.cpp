/*
 * Runs particle playback as a small state machine with no drawing. Update and Simulate both cut
 * their time into short steps and feed them to Step, which ages particles, emits new ones and
 * notices when the system has run out. The public calls log themselves and then act on each
 * target, while the engine callbacks go straight to PlayOne and leave no log entry. finished_ ties
 * these paths together: it lets Finish carry out the stop action once per play.
 */
#include "platform/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace Platform::Effects {

namespace {
// Long steps are cut so that a particle born in one is aged by the rest of it, not by the whole.
constexpr float kMaxStep = 1.0f / 30.0f;

// Non-finite input gives 0, and the clamp keeps the result within a byte: 0.5 becomes 127.5 and
// rounds to 128.
std::uint8_t Channel(float value) {
    if (!std::isfinite(value)) return 0;
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

// Members not listed take their in-class initial values, so a copy begins Stopped with finished_
// true and an empty log.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Behaviour(other), main(other.main), emission(other.emission), onStopped(other.onStopped) {}

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren || !gameObject()) return {this};
    return gameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (auto* system : Targets(withChildren)) {
        system->calls_.push_back("Play");
        system->PlayOne();
    }
}

void ParticleSystem::PlayOne() {
    if (state_ == State::Playing) return;
    // Only a stopped system starts over; a paused one keeps its clock and the fraction it owes.
    if (state_ == State::Stopped) {
        time_ = 0;
        elapsed_ = 0;
        toEmit_ = 0;
    }
    state_ = State::Playing;
    // Also set when resuming a one-shot that is past its duration; the next Step then finds no
    // time left to emit in and clears it again.
    emitting_ = true;
    finished_ = false;
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (auto* system : Targets(withChildren)) {
        system->calls_.push_back(behavior == ParticleSystemStopBehavior::StopEmittingAndClear ? "Stop(Clear)" : "Stop");
        system->StopOne(behavior);
    }
}

void ParticleSystem::StopOne(ParticleSystemStopBehavior behavior) {
    state_ = State::Stopped;
    emitting_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles_.clear();
    // With particles still alive the stop action waits for Step to see the last one go. finished_
    // keeps a repeated Stop from running it again.
    if (particles_.empty() && !finished_) Finish();
}

void ParticleSystem::Pause(bool withChildren) {
    for (auto* system : Targets(withChildren)) {
        system->calls_.push_back("Pause");
        system->state_ = State::Paused;
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (auto* system : Targets(withChildren)) {
        system->calls_.push_back("Clear");
        system->particles_.clear();
    }
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    for (auto* system : Targets(withChildren)) {
        system->calls_.push_back("Simulate");
        if (restart) {
            system->particles_.clear();
            system->state_ = State::Stopped;
        }
        system->PlayOne();
        // The cap bounds the loop to roughly 108,000 steps, and a non-finite time runs none.
        float left = std::isfinite(t) ? std::clamp(t, 0.0f, 3600.0f) : 0.0f;
        while (left > 0 && system->state_ == State::Playing) {
            float step = std::min(left, kMaxStep);
            system->Step(step);
            left -= step;
        }
        // Paused, so Update leaves the simulated result alone. A system that ran out on the way
        // stays Stopped.
        if (system->state_ == State::Playing) system->state_ = State::Paused;
    }
}

void ParticleSystem::Emit(int count) {
    calls_.push_back("Emit");
    for (int i = 0; i < count; ++i) EmitOne();
    // Particles emitted into a stopped system open a new run, so the stop action follows when they
    // die.
    if (!particles_.empty()) finished_ = false;
}

bool ParticleSystem::isEmitting() const { return state_ == State::Playing && emitting_; }

bool ParticleSystem::IsAlive(bool withChildren) const {
    if ((state_ != State::Stopped && emitting_) || !particles_.empty()) return true;
    if (!withChildren || !gameObject()) return false;
    // Children are asked about themselves only, as this list already covers the whole subtree.
    for (auto* child : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        if (child != this && child->IsAlive(false)) return true;
    return false;
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out.assign(particles_.begin(), particles_.end());
    return particleCount();
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles, int count) {
    // The inner max keeps the upper bound from going negative, which std::clamp needs. Given 3
    // particles, count 5 and maxParticles 2, n is 2.
    int n = std::clamp(count, 0, std::min(static_cast<int>(particles.size()), std::max(main.maxParticles, 0)));
    particles_.assign(particles.begin(), particles.begin() + n);
}

void ParticleSystem::Start() {
    if (main.playOnAwake) PlayOne();
}

void ParticleSystem::OnEnable() {
    // Before Start has run, playing is left to Start.
    if (HasStarted() && main.playOnAwake) PlayOne();
}

void ParticleSystem::OnDisable() {
    // A hidden system is put back to nothing, as the window would stop drawing it.
    state_ = State::Stopped;
    emitting_ = false;
    particles_.clear();
    // Marks the run as done without calling Finish, so hiding a system does not trigger its stop
    // action.
    finished_ = true;
}

void ParticleSystem::Update() {
    if (state_ == State::Paused) return;
    // A stopped system with live particles still steps, so they can age out.
    if (state_ == State::Stopped && particles_.empty()) return;
    float delta = (main.useUnscaledTime ? Platform::Core::Time::unscaledDeltaTime() : Platform::Core::Time::deltaTime()) *
                  std::max(main.simulationSpeed, 0.0f);
    while (delta > 0 && !(state_ == State::Stopped && particles_.empty())) {
        // A 0.05 s delta becomes steps of about 0.033 and 0.017.
        float step = std::min(delta, kMaxStep);
        Step(step);
        delta -= step;
    }
}

void ParticleSystem::Step(float delta) {
    // Age and move what lives; the ones whose lifetime ran out go.
    for (auto& p : particles_) {
        p.remainingLifetime -= delta;
        p.position += p.velocity * delta;
    }
    // Removal comes before emission, which frees room under maxParticles and leaves new particles
    // unaged until the next step.
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });

    if (state_ == State::Playing && emitting_) {
        elapsed_ += delta;
        float active = elapsed_ - std::max(main.startDelay, 0.0f);
        if (active > 0) {
            float duration = std::max(main.duration, 1e-3f);
            float emitFor = delta;
            if (!main.loop && active >= duration) {
                // Only the part of the step before the end counts: with duration 5, active 5.01
                // and delta 0.03, emitFor is 0.02.
                emitFor = std::max(0.0f, delta - (active - duration));
                emitting_ = false;
                time_ = duration;
            } else {
                time_ = main.loop ? std::fmod(active, duration) : active;
            }
            // Trims the step in which the start delay runs out: if active is only 0.01, a 0.03
            // step emits for 0.01.
            emitFor = std::min(emitFor, active);
            if (emission.enabled && emission.rateOverTime > 0) {
                // At rate 10, steps of 0.03 s add 0.3 each; the fourth reaches 1.2, emits one
                // particle and carries 0.2 over.
                toEmit_ += emission.rateOverTime * emitFor;
                while (toEmit_ >= 1) {
                    EmitOne();
                    toEmit_ -= 1;
                }
            }
        }
    }
    // A one-shot becomes Stopped only once its last particle is gone, and the next line then
    // finishes it in the same step.
    if (!emitting_ && state_ == State::Playing && particles_.empty()) state_ = State::Stopped;
    if (state_ == State::Stopped && particles_.empty() && !finished_) Finish();
}

void ParticleSystem::EmitOne() {
    // Step still subtracts a particle refused here, so no backlog bursts out when room returns.
    if (static_cast<int>(particles_.size()) >= main.maxParticles) return;
    Particle p;
    p.velocity = Vector3::forward() * main.startSpeed;
    p.startColor = {Channel(main.startColor.r), Channel(main.startColor.g), Channel(main.startColor.b),
                    Channel(main.startColor.a)};
    p.startSize = main.startSize;
    p.startLifetime = p.remainingLifetime = std::max(main.startLifetime, 0.0f);
    if (p.startLifetime > 0) particles_.push_back(p);
}

void ParticleSystem::Finish() {
    // Set before the action, so an onStopped that calls Play can clear it for the new run.
    finished_ = true;
    switch (main.stopAction) {
        case ParticleSystemStopAction::None: break;
        case ParticleSystemStopAction::Disable:
            if (gameObject()) gameObject()->SetActive(false);
            break;
        case ParticleSystemStopAction::Destroy: Object::Destroy(gameObject()); break;
        case ParticleSystemStopAction::Callback:
            if (onStopped) onStopped(this);
            break;
    }
}

}  // namespace Platform::Effects
