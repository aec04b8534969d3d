/*
 * Finds a label by linear search; the first exact, case-sensitive match wins.
 */
#include "platform/scenario/ScenarioData.h"

namespace Platform::Scenario {

const ScenarioLabel* ScenarioData::FindLabel(const std::string& name) const {
    for (const auto& label : labels)
        if (label.name == name) return &label;
    return nullptr;
}

}  // namespace Platform::Scenario
