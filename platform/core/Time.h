/*
 * Pairs a static query interface with the plain record of times that backs it.
 */
#pragma once

namespace Platform::Core {

// Frame time as the engine reports it. Inside FixedUpdate, `time` and `deltaTime` report the fixed step.
class Time {
public:
    static float time();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float fixedTime();
    static float fixedUnscaledTime();
    static float timeScale();
    static int frameCount();
    static float realtimeSinceStartup();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static float maximumDeltaTime();
    static bool inFixedTimeStep();

    static void SetTimeScale(float scale);
    static void SetFixedDeltaTime(float delta);
    static void SetMaximumDeltaTime(float delta);
};

// Times are doubles because they grow: past 131072 seconds a float moves in steps of 1/64 second,
// about one frame at 60 Hz.
struct TimeState {
    double time = 0;
    double deltaTime = 0;
    double unscaledTime = 0;
    double unscaledDeltaTime = 0;
    double fixedTime = 0;
    double fixedUnscaledTime = 0;
    // 50 steps per second of game time.
    double fixedDeltaTime = 0.02;
    double timeScale = 1;
    double maximumDeltaTime = 1.0 / 3.0;
    double realtimeAtFrameStart = 0;
    int frameCount = 0;
    // While true, Time::time and Time::deltaTime report the fixed values.
    bool inFixedStep = false;
};

}  // namespace Platform::Core
