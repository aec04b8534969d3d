#pragma once
#include <memory>
#include <vector>

#include "platform/async/Task.h"

namespace Platform::Scenario {

// A routine the engine advances once a frame, as its own loop steps coroutines. A step may hand
// over a nested routine, which runs to its end (one step a frame) before this one steps again.
class Routine {
public:
    virtual ~Routine() = default;
    // One frame's step; false once the routine has nothing more to do.
    virtual bool MoveNext() = 0;
    std::unique_ptr<Routine> TakeNested() { return std::move(nested_); }

protected:
    void RunNested(std::unique_ptr<Routine> nested) { nested_ = std::move(nested); }

private:
    std::unique_ptr<Routine> nested_;
};

// Runs while its task has not finished; a failure is logged when the routine ends.
class TaskRoutine : public Routine {
public:
    explicit TaskRoutine(Platform::Async::Task<> task) : task_(std::move(task)) {}
    bool MoveNext() override;

private:
    Platform::Async::Task<> task_;
};

// Steps a routine and whatever it nests, once per Step.
class RoutineRunner {
public:
    explicit RoutineRunner(std::unique_ptr<Routine> routine);
    // False once everything has ended.
    bool Step();
    bool Done() const { return stack_.empty(); }

private:
    std::vector<std::unique_ptr<Routine>> stack_;
};

}  // namespace Platform::Scenario
