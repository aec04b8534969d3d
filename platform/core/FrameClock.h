#pragma once
#include <chrono>
#include <memory>

namespace Platform::Core {

// The source of real time for the frame loop. `BeginFrame` is called once at the start of every frame
// and returns the real time since start-up, in seconds.
class IFrameClock {
public:
    virtual ~IFrameClock() = default;
    virtual double BeginFrame(int targetFrameRate) = 0;
    virtual double Now() const = 0;
};

// Tests: every frame advances by a fixed delta, as fast as the CPU allows.
class ManualClock final : public IFrameClock {
public:
    explicit ManualClock(double frameDelta = 1.0 / 60.0) : delta_(frameDelta) {}
    double BeginFrame(int) override {
        now_ += delta_ + pending_;
        pending_ = 0;
        return now_;
    }
    double Now() const override { return now_; }
    void SetFrameDelta(double delta) { delta_ = delta; }
    double FrameDelta() const { return delta_; }
    // Adds real time to the next frame only (a stall, a long load).
    void Stall(double seconds) { pending_ += seconds; }

private:
    double delta_;
    double pending_ = 0;
    double now_ = 0;
};

// The main job: paced at the target frame rate on the steady clock.
class WallClock final : public IFrameClock {
public:
    WallClock();
    double BeginFrame(int targetFrameRate) override;
    double Now() const override;

private:
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point nextFrame_;
    bool first_ = true;
};

}  // namespace Platform::Core
