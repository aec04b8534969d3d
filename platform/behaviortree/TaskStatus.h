#pragma once

namespace Platform::BehaviorTree {

// What a node reports when evaluated; Running means "evaluate me again at the next tick".
enum class TaskStatus { Inactive = 0, Failure = 1, Success = 2, Running = 3 };

// A leaf is an action (does something) or a conditional (tests something; composites with an
// abort setting re-check their conditionals each tick).
enum class TaskKind { Action = 0, Conditional = 1 };

}  // namespace Platform::BehaviorTree
