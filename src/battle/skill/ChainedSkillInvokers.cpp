/*
 * Owns the invokers of running activations until they finish. Keep adds one, Update drops those
 * without an active instance, and OnDestroy disposes the rest. An invoker must already be active
 * when it is kept, or the next Update discards it.
 */
#include "src/battle/skill/ChainedSkillInvokers.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "src/battle/skill/InGameSkillInvoker.h"

namespace Orvik::Battle {

ChainedSkillInvokers::ChainedSkillInvokers() = default;
// The invokers have a single owner, so only the base part is copied.
ChainedSkillInvokers::ChainedSkillInvokers(const ChainedSkillInvokers& other) : Behaviour(other) {}
ChainedSkillInvokers::~ChainedSkillInvokers() = default;

void ChainedSkillInvokers::Keep(std::unique_ptr<InGameSkillInvoker> invoker) {
    if (invoker) invokers_.push_back(std::move(invoker));
}

std::size_t ChainedSkillInvokers::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(invokers_.begin(), invokers_.end(),
                                                  [](const auto& invoker) { return invoker->HasActiveInstance(); }));
}

void ChainedSkillInvokers::Update() {
    // A finished activation has been disposed by its invoker; only the invoker is left to drop.
    std::erase_if(invokers_, [](const auto& invoker) { return !invoker->HasActiveInstance(); });
}

void ChainedSkillInvokers::OnDestroy() {
    // The list is moved out first, so a Dispose that reaches back into this component does not
    // change the vector being walked.
    auto ending = std::move(invokers_);
    invokers_.clear();
    for (auto& invoker : ending) invoker->Dispose();
}

}  // namespace Orvik::Battle
