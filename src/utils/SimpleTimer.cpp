/*
 * Stores a start time and a period and compares them with the current time on each call, so a
 * stopped timer reads as finished.
 */
#include "src/utils/SimpleTimer.h"

#include "platform/core/Time.h"

namespace Orvik::Utils {

using Platform::Core::Time;

bool SimpleTimer::Finished() const { return Time::time() >= StartAt + Period; }
float SimpleTimer::DeltaTime() const { return Time::time() - StartAt; }
void SimpleTimer::Start(float period) {
    StartAt = Time::time();
    Period = period;
}
void SimpleTimer::Stop() {
    Period = 0.0f;
    StartAt = Time::time();
}

}  // namespace Orvik::Utils
