/*
 * Joins the master's steps with the player's status by position and links them into a chain, so
 * that a step can ask the one before whether it is open. What is learned is worked out from the
 * candidate levels on each call, not stored. The links point into the vector of steps, so a Step
 * pointer is valid only while some copy of the model holds that vector.
 */
#include "src/models/SkillStairsModel.h"

#include <algorithm>

#include "src/data/Exceptions.h"
#include "src/masterdata/SkillMasterData.h"
#include "src/masterdata/SkillStairsMasterData.h"

namespace Orvik {

SkillStairsModel::Step::Step(const MasterData::SkillStep& master, const SharedModel::SkillStatus* status) {
    for (auto& candidate : master.Candidates()) {
        // With candidates A and B and a status naming B at 3, A gets 0 and B gets 3. Worked out
        // first, because the next line may leave the candidate moved from.
        const auto level = status && status->SkillId == candidate->Id() ? status->Level : 0;
        candidates_.emplace_back(std::move(candidate), level);
    }
}

std::int32_t SkillStairsModel::Step::Level() const {
    // Comes before front(), which is undefined on an empty vector.
    if (candidates_.empty()) {
        throw InvalidOperationException("Step " + std::to_string(index_) + " of the skill stairs has no candidates");
    }
    std::int32_t level = candidates_.front().Level();
    for (const auto& candidate : candidates_) level = std::max(level, candidate.Level());
    return level;
}

bool SkillStairsModel::Step::IsLevelMax() const {
    // Unlike Level(), this answers false for a step without candidates, so the step after it stays
    // closed.
    return std::any_of(candidates_.begin(), candidates_.end(), [](const SkillModel& skill) { return skill.IsLevelMax(); });
}

SkillStairsModel::SkillStairsModel(const std::shared_ptr<const MasterData::SkillStairsMasterData>& masterData,
                                   const SharedModel::SkillStairsStatus& status) {
    auto steps = std::make_shared<std::vector<Step>>();
    if (masterData) {
        const auto& masterSteps = masterData->Steps();
        steps->reserve(masterSteps.size());
        for (std::size_t i = 0; i < masterSteps.size(); ++i) {
            // The status pointer is read only inside the Step constructor; the model keeps no tie
            // to `status`.
            steps->emplace_back(masterSteps[i], i < status.Steps.size() ? &status.Steps[i] : nullptr);
        }
    }
    // Linked only once the vector no longer moves.
    for (std::size_t i = 0; i < steps->size(); ++i) {
        auto& step = (*steps)[i];
        step.index_ = static_cast<std::int32_t>(i);
        step.prev_ = i > 0 ? &(*steps)[i - 1] : nullptr;
        step.next_ = i + 1 < steps->size() ? &(*steps)[i + 1] : nullptr;
    }
    // Moves only the pointer; the steps stay where they are, so the links remain valid.
    steps_ = std::move(steps);
}

const SkillStairsModel::Step* SkillStairsModel::HeadStep() const {
    const Step* head = nullptr;
    for (const auto& step : *steps_) {
        // Does not stop at a gap: levels 3, 0, 1 give the step at index 2.
        if (step.Level() > 0) head = &step;
    }
    return head;
}

std::vector<SkillModel> SkillStairsModel::LearnedSkills() const {
    std::vector<SkillModel> learned;
    for (const auto& step : *steps_) {
        if (step.Level() <= 0) continue;
        const auto& candidates = step.Candidates();
        // The search cannot come back empty: Level() is the highest candidate level, and it was
        // just found to be above 0.
        learned.push_back(*std::find_if(candidates.begin(), candidates.end(),
                                        [](const SkillModel& skill) { return skill.Level() > 0; }));
    }
    return learned;
}

std::vector<SkillModel> SkillStairsModel::LearnedShareableSkills() const {
    std::vector<SkillModel> shareable;
    for (auto& skill : LearnedSkills()) {
        // Moves out of the temporary list that LearnedSkills() returned, so the model's own steps
        // are untouched.
        if (skill.MasterData()->SkillType() == MasterData::SkillType::ShareablePassiveSkill) shareable.push_back(std::move(skill));
    }
    return shareable;
}

}  // namespace Orvik
