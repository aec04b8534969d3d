/*
 * Steps routines a frame at a time; a stack holds the nested ones, and only its top is stepped.
 */
#include "platform/scenario/Routine.h"

#include "platform/core/Debug.h"

namespace Platform::Scenario {

bool TaskRoutine::MoveNext() {
    if (!task_.IsCompleted()) return true;
    if (auto failure = task_.Exception()) Platform::Core::Debug::LogException(failure);
    return false;
}

RoutineRunner::RoutineRunner(std::unique_ptr<Routine> routine) {
    if (routine) stack_.push_back(std::move(routine));
}

bool RoutineRunner::Step() {
    if (stack_.empty()) return false;
    Routine& top = *stack_.back();
    const bool more = top.MoveNext();
    // Taken before the pop, which destroys top; a routine that ends while nesting is replaced by
    // what it nested.
    auto nested = top.TakeNested();
    if (!more) stack_.pop_back();
    if (nested) stack_.push_back(std::move(nested));
    return !stack_.empty();
}

}  // namespace Platform::Scenario
