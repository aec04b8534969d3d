#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "src/data/SkillStairsStatus.h"
#include "src/models/SkillModel.h"

namespace Orvik::MasterData {
class SkillStairsMasterData;
class SkillStep;
}  // namespace Orvik::MasterData

namespace Orvik {

// A character's skill stairs as the player has grown them: on each step one candidate is learned
// and levelled; a step opens once the step before holds a skill at its maximum level. Immutable; a
// new status makes a new model. Copies share their steps.
class SkillStairsModel {
public:
    class Step {
    public:
        // Each candidate at the entry's level when the entry names it, else at 0.
        Step(const MasterData::SkillStep& master, const SharedModel::SkillStatus* status);

        const std::vector<SkillModel>& Candidates() const { return candidates_; }
        // Null for the first, respectively the last step.
        const Step* Prev() const { return prev_; }
        const Step* Next() const { return next_; }
        std::int32_t Index() const { return index_; }

        // The highest candidate level; a step without candidates throws InvalidOperationException.
        std::int32_t Level() const;
        bool IsLevelMax() const;
        bool OkPrecondition() const { return !prev_ || prev_->IsLevelMax(); }
        bool Learnable() const { return OkPrecondition() && Level() < 1; }
        bool Learned() const { return Level() > 0; }
        bool Unlocked() const { return Learnable() || Level() > 0; }

    private:
        friend class SkillStairsModel;

        std::vector<SkillModel> candidates_;
        const Step* prev_ = nullptr;
        const Step* next_ = nullptr;
        std::int32_t index_ = 0;
    };

    // Step i from master step i and status entry i (none when the status is shorter); status
    // entries beyond the master's steps are ignored. Stairs without a master record have no steps.
    SkillStairsModel(const std::shared_ptr<const MasterData::SkillStairsMasterData>& masterData,
                     const SharedModel::SkillStairsStatus& status);

    const std::vector<Step>& Steps() const { return *steps_; }

    // The last learned step; null when none is.
    const Step* HeadStep() const;
    // Of each learned step in order, its first candidate above level 0.
    std::vector<SkillModel> LearnedSkills() const;
    // The learned skills whose type is the shareable passive type.
    std::vector<SkillModel> LearnedShareableSkills() const;

private:
    std::shared_ptr<const std::vector<Step>> steps_;
};

}  // namespace Orvik
