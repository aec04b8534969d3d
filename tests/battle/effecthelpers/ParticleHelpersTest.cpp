/*
 * Checks components that steer a particle system from outside: copying particles from another
 * system, timing shakes and replays, moving particles along a curve and turning them to the
 * camera. Tests that need particles run one frame so the component starts, then put hand-made
 * particles into a system that emits none, run another frame and read the live particles back. The
 * timing tests count frames of 1/60 s and stop a little before and after a deadline, so rounding
 * in the summed time can't decide the result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/camerarig/ImpulseSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/Camera.h"
#include "src/battle/hud/effecthelpers/Qo_ParticleControl.h"
#include "src/battle/hud/effecthelpers/Qo_ParticleControl_AnimationCurve.h"
#include "src/battle/hud/effecthelpers/Qo_ParticleControl_Billboard.h"
#include "src/battle/hud/effecthelpers/Qo_ParticleControl_ToParticle.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Orvik::Battle;
using Platform::Core::GameObject;
using Platform::Effects::Particle;
using Platform::Effects::ParticleSystem;
using Platform::Math::Color32;
using Platform::Math::Vector3;

// Systems that hold the particles a test gives them: no emission, no motion.
class ParticleHelpersTest : public Orvik::Testing::EngineFixture {
protected:
    ParticleSystem* System(const std::string& name) {
        auto* system = GameObject::Create(name)->AddComponent<ParticleSystem>();
        // With automatic play off, plays can be counted without one from the system's own start.
        system->main.playOnAwake = false;
        // Far longer than any test runs, so particles don't expire and their number stays the one
        // a test set.
        system->main.startLifetime = 100;
        system->emission.enabled = false;
        return system;
    }
    // `count` particles at (1, i, 0), i from 1, opaque white, halfway through their life.
    static void Fill(ParticleSystem* system, int count, float yOffset = 0) {
        // Positions start at y = 1 plus the offset, so with the offsets used here no particle lies
        // at the origin, the place expected when there is no source particle.
        std::vector<Particle> particles(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            auto& p = particles[static_cast<std::size_t>(i)];
            p.position = {1, static_cast<float>(i + 1) + yOffset, 0};
            p.startLifetime = 100;
            p.remainingLifetime = 50;
        }
        system->SetParticles(particles, count);
    }
    static std::vector<Particle> Live(const ParticleSystem* system) {
        std::vector<Particle> out;
        system->GetParticles(out);
        return out;
    }
    // Counts over the whole log since it was last cleared; a test that wants plays from a certain
    // moment clears the log first.
    int Plays(const ParticleSystem* system) const {
        int plays = 0;
        for (const auto& call : system->callLog()) plays += call == "Play";
        return plays;
    }
};

TEST_F(ParticleHelpersTest, CopiedParticlesTakeTheSourcePositionsInTurn) {
    struct Case {
        int own;
        int source;
        std::vector<int> sourceIndex;  // -1: the world origin
    };
    // Ten own particles over four sources wrap around, so particle 5 takes source 1. With fewer
    // own than source particles the surplus sources go unused. An empty source leaves nothing to
    // wrap over, and the particles go to the origin.
    for (const Case& c : {Case{10, 4, {0, 1, 2, 3, 0, 1, 2, 3, 0, 1}}, Case{3, 5, {0, 1, 2}}, Case{3, 0, {-1, -1, -1}}}) {
        auto* own = System("Own");
        auto* source = System("Source");
        auto* copier = own->gameObject()->AddComponent<Qo_ParticleControl_ToParticle>();
        copier->OtherPS = source;
        RunFrames(1);
        // The offset puts own particles at y = 101 and up, so one that was not moved can't pass
        // for a copy of a source at y 1 to 5.
        Fill(own, c.own, 100);
        Fill(source, c.source);
        RunFrames(1);
        const auto particles = Live(own);
        // Stops here on a wrong count, because the loop uses the particle index to read
        // `sourceIndex`.
        ASSERT_EQ(particles.size(), static_cast<std::size_t>(c.own));
        for (std::size_t i = 0; i < particles.size(); ++i) {
            const int from = c.sourceIndex[i];
            const Vector3 expected = from < 0 ? Vector3::zero() : Vector3{1, static_cast<float>(from + 1), 0};
            EXPECT_EQ(particles[i].position, expected) << c.own << " from " << c.source << ", particle " << i;
            // Without a source the colour must change too, from opaque white to fully transparent.
            EXPECT_EQ(particles[i].startColor, from < 0 ? Color32(0, 0, 0, 0) : Color32(255, 255, 255, 255)) << i;
        }
        GameObject::Destroy(own->gameObject());
        GameObject::Destroy(source->gameObject());
        RunFrames(1);
    }
}

// The shake goes through the impulse source of the object with the shake tag: at once after start
// (the counter starts at 0), then once `shakeCall_delay` after each play, never twice a play.
TEST_F(ParticleHelpersTest, TheShakeComesOnceAPlayAfterItsDelay) {
    auto* shaker = GameObject::Create("CameraEffects");
    // The control finds the impulse source by this tag, so the spelling here has to match the one
    // it looks up.
    shaker->SetTag("CameraEffectControll");
    auto* impulses = shaker->AddComponent<Platform::CameraRig::ImpulseSource>();
    auto* system = System("Effect");
    auto* control = system->gameObject()->AddComponent<Qo_ParticleControl>();
    control->ps = system;
    control->shakeCall_On = true;
    control->shakeCall_delay = 0.5f;
    RunFrames(1);
    EXPECT_EQ(control->virtualCameraImpulseSource.get(), impulses);
    RunFrames(1);
    EXPECT_EQ(impulses->GeneratedImpulses().size(), 1u) << "the first frame after start";
    // Two seconds, four times the delay: a counter that kept running would have fired again.
    RunFrames(120);
    EXPECT_EQ(impulses->GeneratedImpulses().size(), 1u) << "parked until the next play";

    // A play arms the counter again, this time with the full delay ahead.
    control->ptcPlay();
    RunFrames(29);
    EXPECT_EQ(impulses->GeneratedImpulses().size(), 1u) << "29 frames are less than 0.5 s";
    // 31 frames are about 0.517 s, just past the delay.
    RunFrames(2);
    EXPECT_EQ(impulses->GeneratedImpulses().size(), 2u);
    RunFrames(120);
    EXPECT_EQ(impulses->GeneratedImpulses().size(), 2u);

    // No shake without the switch, nor without a tagged object.
    control->shakeCall_On = false;
    // The switch is off before the play, and one second is twice the delay.
    control->ptcPlay();
    RunFrames(60);
    EXPECT_EQ(impulses->GeneratedImpulses().size(), 2u);
}

TEST_F(ParticleHelpersTest, TheLoopReplaysTheSystemEveryLoopTime) {
    auto* system = System("Effect");
    auto* control = system->gameObject()->AddComponent<Qo_ParticleControl>();
    control->ps = system;
    control->loopOn = true;
    control->loopTime = 0.5f;
    RunFrames(1);
    // Drops what was logged during the first frame, so the counts below cover only replays by the
    // loop.
    system->ClearCallLog();
    RunFrames(28);
    EXPECT_EQ(Plays(system), 0) << "29 frames since start";
    // Frame 31 since start is past 0.5 s, and 30 more frames bring the second replay.
    RunFrames(2);
    EXPECT_EQ(Plays(system), 1);
    RunFrames(30);
    EXPECT_EQ(Plays(system), 2);
    // Without a restart of the timer the next replay would come due at about frame 90, close to
    // the end of these 29 frames.
    control->ptcStop();
    RunFrames(29);
    EXPECT_EQ(Plays(system), 2) << "stopping restarts the timer";
    // Switched off before the restarted timer runs out; the two seconds that follow would
    // otherwise hold several replays.
    control->loopOn = false;
    RunFrames(120);
    EXPECT_EQ(Plays(system), 2);
}

// With no curve offsets and no noise a particle sits on the line from the emitter to the target at
// the curve's value of its age; the tint multiplies the current colour every frame.
TEST_F(ParticleHelpersTest, CurveParticlesFollowTheLineToTheTargetAndTakeTheTint) {
    auto* system = System("Effect");
    system->transform()->SetPosition({0, 0, 0});
    auto* target = GameObject::Create("Target")->transform();
    target->SetPosition({10, 0, 0});
    auto* mover = system->gameObject()->AddComponent<Qo_ParticleControl_AnimationCurve>();
    mover->targetPos = target;
    // With a linear curve and a line from 0 to 10 on x, the expected x is ten times the particle's
    // age as a fraction of its life.
    mover->curveAge = Platform::Animation::AnimationCurve::Linear(0, 0, 1, 1);
    RunFrames(1);

    std::vector<Particle> particles(3);
    // Out of 100 s these make ages of 0, 0.5 and 0.99, hence x at 0, 5 and 9.9.
    const float remaining[] = {100, 50, 1};
    for (std::size_t i = 0; i < particles.size(); ++i) {
        particles[i].startLifetime = 100;
        particles[i].remainingLifetime = remaining[i];
        particles[i].startColor = {200, 101, 3, 77};
    }
    system->SetParticles(particles, 3);
    RunFrames(1);
    auto live = Live(system);
    ASSERT_EQ(live.size(), 3u);
    // One frame of ageing (1/60 s of 100 s) moves them a hair along.
    EXPECT_NEAR(live[0].position.x, 0.0f, 0.01f);
    EXPECT_NEAR(live[1].position.x, 5.0f, 0.01f);
    EXPECT_NEAR(live[2].position.x, 9.9f, 0.01f);
    for (const auto& p : live) {
        EXPECT_FLOAT_EQ(p.position.y, 0.0f);
        EXPECT_EQ(p.startColor, Color32(200, 101, 3, 77)) << "a tint of 1 keeps the colour";
    }

    // 101 × 0.5 = 50.5 rounds to even (50), 3 × 0.5 = 1.5 to 2; alpha is kept; again next frame.
    mover->tintPower = {0.5f, 0.5f, 2.0f};
    RunFrames(1);
    // Blue doubles from 3 to 6 while red halves and green rounds down to 50.
    EXPECT_EQ(Live(system)[1].startColor, Color32(100, 50, 6, 77));
    // The second frame starts from the first one's result, not from the original colour: 100, 50,
    // 6 becomes 50, 25, 12.
    RunFrames(1);
    EXPECT_EQ(Live(system)[1].startColor, Color32(50, 25, 12, 77));
}

TEST_F(ParticleHelpersTest, CurveNoiseStaysWithinHalfItsScale) {
    auto* mover = GameObject::Create("Effect")->AddComponent<Qo_ParticleControl_AnimationCurve>();
    mover->noiseRate = 2;
    mover->noiseScale = {1, 3, 0};
    // Sampling after every seven frames reads the noise at 18 different moments, for three seeds
    // each.
    for (int frame = 0; frame < 120; frame += 7) {
        RunFrames(7);
        for (float seed : {0.0f, 0.5f, 7.25f}) {
            const auto noise = mover->CreateVector3Noise(seed);
            // The bound is half of rate times scale: 1 for x and 3 for y, plus a little slack for
            // float error. A scale of 0 must give exactly 0 on z.
            EXPECT_LE(std::abs(noise.x), 0.5f * 2 * 1 + 1e-5f);
            EXPECT_LE(std::abs(noise.y), 0.5f * 2 * 3 + 1e-5f);
            EXPECT_EQ(noise.z, 0.0f);
        }
    }
}

TEST_F(ParticleHelpersTest, BillboardParticlesTurnAsTheMainCamera) {
    auto* cameraObject = GameObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Platform::UI::Camera>();
    // The negative pitch checks the form of the result: -30 degrees is expected back as 330.
    cameraObject->transform()->SetRotation(Platform::Math::Quaternion::Euler(-30, 90, 0));
    auto* system = System("Effect");
    system->gameObject()->AddComponent<Qo_ParticleControl_Billboard>();
    RunFrames(1);
    Fill(system, 2);
    RunFrames(1);
    for (const auto& p : Live(system)) {
        EXPECT_NEAR(p.rotation3D.x, 330.0f, 1e-3f);
        EXPECT_NEAR(p.rotation3D.y, 90.0f, 1e-3f);
        EXPECT_NEAR(p.rotation3D.z, 0.0f, 1e-3f);
    }
}

}  // namespace
