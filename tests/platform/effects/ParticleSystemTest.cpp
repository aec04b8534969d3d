#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/effects/ParticleSystem.h"
#include "tests/testing/EngineFixture.h"

namespace {

using namespace Platform::Effects;
using Platform::Core::GameObject;

// An effect of ten particles a second living one second each, with a child system below it
// (60 frames a second).
class ParticleSystemTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* go = GameObject::Create("Effect");
        system = go->AddComponent<ParticleSystem>();
        system->main.playOnAwake = false;
        system->main.startLifetime = 1;
        child = GameObject::Create("Sparks", go->transform())->AddComponent<ParticleSystem>();
        child->main.playOnAwake = false;
    }
    ParticleSystem* system = nullptr;
    ParticleSystem* child = nullptr;
};

TEST_F(ParticleSystemTest, CallsAreLoggedOnEverySystemTheyReach) {
    system->Play();
    system->Pause(false);
    system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    child->Clear();
    system->Simulate(0.1f, false);
    EXPECT_EQ(system->callLog(), (std::vector<std::string>{"Play", "Pause", "Stop(Clear)", "Simulate"}));
    EXPECT_EQ(child->callLog(), (std::vector<std::string>{"Play", "Stop(Clear)", "Clear"}));
    system->ClearCallLog();
    EXPECT_TRUE(system->callLog().empty());
}

TEST_F(ParticleSystemTest, StatesAfterEachCall) {
    EXPECT_TRUE(system->isStopped());
    EXPECT_FALSE(system->IsAlive());
    system->Play(false);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_TRUE(system->isEmitting());
    EXPECT_TRUE(child->isStopped());
    RunFrames(30);
    system->Pause();
    EXPECT_TRUE(system->isPaused());
    EXPECT_FALSE(system->isPlaying());
    EXPECT_FALSE(system->isEmitting());
    int count = system->particleCount();
    float time = system->time();
    RunFrames(30);
    EXPECT_EQ(system->particleCount(), count);  // frozen
    EXPECT_EQ(system->time(), time);
    system->Play(false);  // resumes where it was
    RunFrames(6);
    EXPECT_NEAR(system->time(), time + 0.1f, 1e-3);
}

TEST_F(ParticleSystemTest, AStoppedSystemStaysAliveUntilItsParticlesLifetimePasses) {
    child->main.startLifetime = 1;
    system->Play();
    RunFrames(30);
    EXPECT_NEAR(system->particleCount(), 5, 1);
    system->Stop();
    EXPECT_TRUE(system->isStopped());
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->IsAlive());
    RunFrames(30);
    EXPECT_TRUE(system->IsAlive());  // the last ones were born just before the stop
    RunFrames(31);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->IsAlive());

    system->Play();
    RunFrames(30);
    system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, ChildrenKeepTheParentAlive) {
    child->main.startLifetime = 3;
    system->Play();
    RunFrames(30);
    system->Stop();
    RunFrames(90);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->IsAlive(false));
    EXPECT_TRUE(system->IsAlive(true));
}

TEST_F(ParticleSystemTest, OneShotEndsAndRunsItsStopAction) {
    // stop action; then whether the object is active, destroyed, and the callback count
    const std::vector<std::tuple<ParticleSystemStopAction, bool, bool, int>> cases = {
        {ParticleSystemStopAction::None, true, false, 0},
        {ParticleSystemStopAction::Disable, false, false, 0},
        {ParticleSystemStopAction::Callback, true, false, 1},
        {ParticleSystemStopAction::Destroy, true, true, 0},
    };
    for (const auto& [action, active, destroyed, callbacks] : cases) {
        auto* go = GameObject::Create("OneShot");
        auto* shot = go->AddComponent<ParticleSystem>();
        shot->main.loop = false;
        shot->main.duration = 1;
        shot->main.startLifetime = 0.5f;
        shot->main.stopAction = action;
        int called = 0;
        shot->onStopped = [&](ParticleSystem*) { ++called; };
        Platform::Core::Ref<GameObject> ref(go);
        RunFrames(61);  // plays on awake; its emission ends at 1 s
        ASSERT_TRUE(ref.get());
        EXPECT_TRUE(shot->isPlaying());
        EXPECT_FALSE(shot->isEmitting());
        EXPECT_FLOAT_EQ(shot->time(), 1.0f);
        RunFrames(40);
        EXPECT_EQ(ref.get() == nullptr, destroyed) << static_cast<int>(action);
        if (!destroyed) {
            EXPECT_TRUE(shot->isStopped());
            EXPECT_EQ(go->activeSelf(), active) << static_cast<int>(action);
        }
        EXPECT_EQ(called, callbacks) << static_cast<int>(action);
    }
}

TEST_F(ParticleSystemTest, SimulateRunsAheadAndPauses) {
    system->Simulate(0.55f, false);
    EXPECT_TRUE(system->isPaused());
    EXPECT_EQ(system->particleCount(), 5);
    EXPECT_NEAR(system->time(), 0.55f, 1e-4);
    system->Simulate(0.25f, false, false);  // on from where it was
    EXPECT_NEAR(system->time(), 0.8f, 1e-4);
    EXPECT_EQ(system->particleCount(), 8);
}

TEST_F(ParticleSystemTest, SpeedUnscaledTimeAndTheParticleCap) {
    system->main.simulationSpeed = 2;
    system->Play(false);
    RunFrames(30);
    EXPECT_NEAR(system->time(), 1.0f, 1e-3);
    system->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);

    Platform::Core::Time::SetTimeScale(0);
    system->main.simulationSpeed = 1;
    system->Play(false);
    RunFrames(30);
    EXPECT_EQ(system->time(), 0.0f);
    system->main.useUnscaledTime = true;
    RunFrames(30);
    EXPECT_NEAR(system->time(), 0.5f, 1e-3);
    Platform::Core::Time::SetTimeScale(1);

    system->main.maxParticles = 3;
    system->Clear(false);
    system->Emit(10);
    EXPECT_EQ(system->particleCount(), 3);
}

TEST_F(ParticleSystemTest, LiveParticlesReadAndWrittenBack) {
    system->main.startSpeed = 2;
    system->Emit(2);
    RunFrames(30);  // not playing: the emitted ones still age and move
    std::vector<Particle> live;
    ASSERT_EQ(system->GetParticles(live), 2);
    EXPECT_NEAR(live[0].position.z, 1.0f, 1e-3);
    EXPECT_NEAR(live[0].remainingLifetime, 0.5f, 1e-3);
    live[1].remainingLifetime = 5;
    system->SetParticles(live, 2);
    RunFrames(60);
    EXPECT_EQ(system->particleCount(), 1);
    system->SetParticles(live, 99);  // at most what was given
    EXPECT_EQ(system->particleCount(), 2);
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsWithTheObjectAndAgainWhenReEnabled) {
    auto* go = GameObject::Create("Ambient");
    auto* ambient = go->AddComponent<ParticleSystem>();
    RunFrames(1);
    EXPECT_TRUE(ambient->isPlaying());
    RunFrames(10);
    go->SetActive(false);
    EXPECT_TRUE(ambient->isStopped());
    EXPECT_EQ(ambient->particleCount(), 0);
    go->SetActive(true);
    EXPECT_TRUE(ambient->isPlaying());
    EXPECT_EQ(ambient->time(), 0.0f);
}

}  // namespace
