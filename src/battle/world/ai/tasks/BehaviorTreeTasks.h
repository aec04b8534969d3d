#pragma once

namespace Orvik::Battle {

// The game's own leaf tasks of the brains' trees.
class BehaviorTreeTasks {
public:
    // Registers every task by its type name; call before reading trees. Twice is once.
    static void Register();
};

}  // namespace Orvik::Battle
