/*
 * Times a wait against the game clock and runs the subclass's step at each update, finishing when
 * the time is over or the step reports Success. OnStart fixes the duration once per run, and
 * OnPause moves the start time so that OnUpdate needs no knowledge of pauses.
 */
#include "src/battle/world/ai/tasks/AbstractWait.h"

#include "platform/behaviortree/TaskSettings.h"
#include "platform/core/Time.h"
#include "platform/math/Random.h"
#include "src/battle/world/ai/tasks/TaskTargets.h"

namespace Orvik::Battle {

using Platform::BehaviorTree::TaskStatus;

void AbstractWait::DeclareSettings(Platform::BehaviorTree::TaskSettings& settings) {
    settings.Shared("waitTime", waitTime);
    settings.Shared("randomWait", randomWait);
    settings.Shared("randomWaitMin", randomWaitMin);
    settings.Shared("randomWaitMax", randomWaitMax);
}

void AbstractWait::OnAwake() { brain = TaskTargets::BrainOn(gameObject()); }

void AbstractWait::OnStart() {
    isPaused = false;
    startTime = Platform::Core::Time::time();
    // The random length is drawn here, not per update, so the end does not shift during a wait.
    waitDuration = randomWait.Value() ? Platform::Math::Random::Range(randomWaitMin.Value(), randomWaitMax.Value())
                                      : waitTime.Value();
}

TaskStatus AbstractWait::OnUpdate() {
    if (OnWhileWaiting() == TaskStatus::Success) return TaskStatus::Success;
    // A failing step never ends the wait early.
    return startTime + waitDuration < Platform::Core::Time::time() ? TaskStatus::Success : TaskStatus::Running;
}

void AbstractWait::OnPause(bool paused) {
    const float now = Platform::Core::Time::time();
    if (paused) {
        pauseTime = now;
        isPaused = true;
    } else if (isPaused) {
        // Started at 10, paused at 12 and resumed at 15, the start becomes 13, so the two seconds
        // already waited still count.
        startTime += now - pauseTime;
        isPaused = false;
    }
}

void AbstractWait::OnReset() {
    waitTime = Platform::BehaviorTree::SharedFloat(1.0f);
    randomWait = Platform::BehaviorTree::SharedBool(false);
    randomWaitMin = Platform::BehaviorTree::SharedFloat(1.0f);
    randomWaitMax = Platform::BehaviorTree::SharedFloat(1.0f);
}

}  // namespace Orvik::Battle
