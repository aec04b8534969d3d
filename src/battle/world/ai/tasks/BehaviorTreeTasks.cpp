/*
 * Registers the battle AI's behaviour tree tasks with the task registry, each under a text name
 * equal to its class name. Actions come first and conditions second, in alphabetical order within
 * each group. A new task needs both its include above and a line in Register, because the template
 * argument has to be a complete type.
 */
#include "src/battle/world/ai/tasks/BehaviorTreeTasks.h"

#include "platform/behaviortree/TaskRegistry.h"
#include "src/battle/world/ai/tasks/AnyAttackingNeighbors.h"
#include "src/battle/world/ai/tasks/Approach.h"
#include "src/battle/world/ai/tasks/ApproachWhileWaiting.h"
#include "src/battle/world/ai/tasks/ApproachingCharacterCountComparison.h"
#include "src/battle/world/ai/tasks/Attack.h"
#include "src/battle/world/ai/tasks/DoContextualAction.h"
#include "src/battle/world/ai/tasks/DoesNotHaveApproachingTarget.h"
#include "src/battle/world/ai/tasks/Ease.h"
#include "src/battle/world/ai/tasks/FarFromPost.h"
#include "src/battle/world/ai/tasks/FarFromTarget.h"
#include "src/battle/world/ai/tasks/Follow.h"
#include "src/battle/world/ai/tasks/GiveUpApproachingEnemy.h"
#include "src/battle/world/ai/tasks/GotoObjectTarget.h"
#include "src/battle/world/ai/tasks/GotoPositionTarget.h"
#include "src/battle/world/ai/tasks/HasApproachingCandidate.h"
#include "src/battle/world/ai/tasks/HasApproachingTarget.h"
#include "src/battle/world/ai/tasks/HasFollowTarget.h"
#include "src/battle/world/ai/tasks/IsRevealed.h"
#include "src/battle/world/ai/tasks/IsTreasureExisted.h"
#include "src/battle/world/ai/tasks/Patrol.h"
#include "src/battle/world/ai/tasks/ReturnToPost.h"
#include "src/battle/world/ai/tasks/Rotate.h"
#include "src/battle/world/ai/tasks/SearchCharacter.h"
#include "src/battle/world/ai/tasks/SearchFollowTarget.h"
#include "src/battle/world/ai/tasks/SearchWhileWaiting.h"
#include "src/battle/world/ai/tasks/SetMovement.h"
#include "src/battle/world/ai/tasks/StartApproaching.h"

namespace Orvik::Battle {

// AbstractWait has no entry: its step is pure virtual, so it cannot be created itself, and only
// tasks derived from it are listed.
void BehaviorTreeTasks::Register() {
    using Platform::BehaviorTree::TaskRegistry;
    // Actions.
    TaskRegistry::Register<Approach>("Approach");
    // Stays Running until its wait is over, whereas Approach finishes at each update; the two are
    // not interchangeable in a sequence.
    TaskRegistry::Register<ApproachWhileWaiting>("ApproachWhileWaiting");
    // Fails at once when the brain cannot attack at the start, so it needs no separate check
    // before it.
    TaskRegistry::Register<Attack>("Attack");
    TaskRegistry::Register<DoContextualAction>("DoContextualAction");
    TaskRegistry::Register<Ease>("Ease");
    TaskRegistry::Register<Follow>("Follow");
    TaskRegistry::Register<GiveUpApproachingEnemy>("GiveUpApproachingEnemy");
    TaskRegistry::Register<GotoObjectTarget>("GotoObjectTarget");
    TaskRegistry::Register<GotoPositionTarget>("GotoPositionTarget");
    TaskRegistry::Register<Patrol>("Patrol");
    TaskRegistry::Register<ReturnToPost>("ReturnToPost");
    TaskRegistry::Register<Rotate>("Rotate");
    TaskRegistry::Register<SearchCharacter>("SearchCharacter");
    TaskRegistry::Register<SearchFollowTarget>("SearchFollowTarget");
    TaskRegistry::Register<SearchWhileWaiting>("SearchWhileWaiting");
    TaskRegistry::Register<SetMovement>("SetMovement");
    TaskRegistry::Register<StartApproaching>("StartApproaching");
    // Conditions.
    TaskRegistry::Register<AnyAttackingNeighbors>("AnyAttackingNeighbors");
    // Fails without a target, while AnyAttackingNeighbors succeeds without one; this matters when
    // one replaces the other.
    TaskRegistry::Register<ApproachingCharacterCountComparison>("ApproachingCharacterCountComparison");
    TaskRegistry::Register<DoesNotHaveApproachingTarget>("DoesNotHaveApproachingTarget");
    TaskRegistry::Register<FarFromPost>("FarFromPost");
    TaskRegistry::Register<FarFromTarget>("FarFromTarget");
    TaskRegistry::Register<HasApproachingCandidate>("HasApproachingCandidate");
    TaskRegistry::Register<HasApproachingTarget>("HasApproachingTarget");
    TaskRegistry::Register<HasFollowTarget>("HasFollowTarget");
    TaskRegistry::Register<IsRevealed>("IsRevealed");
    TaskRegistry::Register<IsTreasureExisted>("IsTreasureExisted");
}

}  // namespace Orvik::Battle
