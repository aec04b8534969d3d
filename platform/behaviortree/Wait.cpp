/*
 * Compares game time with a stored start time, which a resume moves forward by the length of the
 * pause.
 */
#include "platform/behaviortree/Wait.h"

#include "platform/behaviortree/TaskSettings.h"
#include "platform/core/Time.h"

namespace Platform::BehaviorTree {

void Wait::DeclareSettings(TaskSettings& settings) { settings.Shared("waitTime", waitTime); }

void Wait::OnStart() {
    startTime_ = Platform::Core::Time::time();
    paused_ = false;
}

TaskStatus Wait::OnUpdate() {
    return Platform::Core::Time::time() - startTime_ >= waitTime.Value() ? TaskStatus::Success : TaskStatus::Running;
}

void Wait::OnPause(bool paused) {
    const float now = Platform::Core::Time::time();
    // Started at 10, paused at 12 and resumed at 15, the start becomes 13. A repeated pause call
    // must leave pauseTime_ alone, or part of the pause would count as waiting.
    if (paused && !paused_) pauseTime_ = now;
    else if (!paused && paused_) startTime_ += now - pauseTime_;
    paused_ = paused;
}

void Wait::OnReset() { waitTime = 1.0f; }

}  // namespace Platform::BehaviorTree
