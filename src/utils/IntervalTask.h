/*
 * Holds repeating actions with a timer each: Update runs those whose timer has finished and
 * restarts the timer afterwards. Also defines a three-state progress value that compares by its
 * state.
 */
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "src/utils/SimpleTimer.h"

namespace Orvik {

// Actions run again and again, each at its own interval of game time, ticked by the owner.
class IntervalTask {
public:
    struct TaskObject {
        float Interval = 0.0f;
        std::function<void(float)> Action;
        Utils::SimpleTimer Timer;

        // Has to run before Restart, so that the action receives the delta of the interval just
        // ended.
        void Invoke() { Action(Timer.DeltaTime()); }
        // Interval is read again at each restart, so a changed value takes effect from the next
        // round.
        void Restart() { Timer.Start(Interval); }
    };

    // The list shares ownership, so dropping the returned handle does not stop the task. The timer
    // is not started here; Update first starts it after the first run.
    std::shared_ptr<TaskObject> AddTask(std::function<void(float)> action, float interval);
    void Update();
    const std::vector<std::shared_ptr<TaskObject>>& TaskList() const { return taskList_; }

private:
    std::vector<std::shared_ptr<TaskObject>> taskList_;
};

enum class ProgressionType { None = 0, Running = 1, Completed = 2 };

// The progress of a one-shot operation.
struct Progression {
    ProgressionType Type = ProgressionType::None;

    constexpr Progression() = default;
    constexpr explicit Progression(ProgressionType type) : Type(type) {}
    constexpr bool IsNone() const { return Type == ProgressionType::None; }
    constexpr bool IsRunning() const { return Type == ProgressionType::Running; }
    constexpr bool IsCompleted() const { return Type == ProgressionType::Completed; }
    constexpr bool operator==(const Progression&) const = default;

    static const Progression None;
    static const Progression Running;
    static const Progression Completed;
};

inline constexpr Progression Progression::None{ProgressionType::None};
inline constexpr Progression Progression::Running{ProgressionType::Running};
inline constexpr Progression Progression::Completed{ProgressionType::Completed};

}  // namespace Orvik
