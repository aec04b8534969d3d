#pragma once

namespace Orvik::Utils {

// A timer on game time (the engine's scaled time since start).
struct SimpleTimer {
    float StartAt = 0.0f;
    float Period = 0.0f;

    float EndAt() const { return StartAt + Period; }
    bool Finished() const;
    float DeltaTime() const;
    void Start(float period);
    void Stop();
};

}  // namespace Orvik::Utils
