/*
 * Checks how a character's skill stairs combine a master record with the player's saved list of
 * skills and levels. Tests pass a list through Stairs, which joins it to the killer's record, and
 * read the steps directly or as short strings from States and Ids. Entry k of the list belongs to
 * step k, and a later step opens when the one before it is exactly at its top level. The last two
 * tests use a null record and a step without candidates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/data/Exceptions.h"
#include "src/masterdata/CharacterMasterData.h"
#include "src/models/SkillStairsModel.h"
#include "tests/models/ModelFixture.h"

namespace Orvik {
namespace {

using Testing::ModelFixture;

// The killer's stairs: step 0 offers dash (3 levels) or guard (1 level), step 1 stealth (shareable,
// 2 levels), step 2 roar (2 levels).
class SkillStairsModelTest : public ModelFixture {
protected:
    SkillStairsModel Stairs(std::vector<SharedModel::SkillStatus> steps) {
        return SkillStairsModel(CharacterRecord(Killer)->SkillStairs(), {Killer, std::move(steps)});
    }
    // A skill becomes id@level, so dash at level 3 reads "dash@3" and a single vector comparison
    // covers ids, levels and order.
    static std::vector<std::string> Ids(const std::vector<SkillModel>& skills) {
        std::vector<std::string> ids;
        for (const auto& skill : skills) ids.push_back(skill.Id() + "@" + std::to_string(skill.Level()));
        return ids;
    }
    // Per step: L learnable, U unlocked, D learned.
    static std::string States(const SkillStairsModel& stairs) {
        std::string states;
        for (const auto& step : stairs.Steps()) {
            // The blank goes in front of later steps only, so three steps give "LU- --- ---" with
            // nothing trailing.
            if (!states.empty()) states += ' ';
            states += step.Learnable() ? 'L' : '-';
            states += step.Unlocked() ? 'U' : '-';
            states += step.Learned() ? 'D' : '-';
        }
        return states;
    }
};

TEST_F(SkillStairsModelTest, ANewPlayerCanLearnOnlyTheFirstStep) {
    const auto stairs = Stairs({});
    ASSERT_EQ(stairs.Steps().size(), 3u);
    for (const auto& step : stairs.Steps()) {
        for (const auto& candidate : step.Candidates()) EXPECT_EQ(candidate.Level(), 0) << candidate.Id();
    }
    EXPECT_EQ(States(stairs), "LU- --- ---");
    // Nothing is learned yet, and that is reported as null rather than as the first step.
    EXPECT_EQ(stairs.HeadStep(), nullptr);
    EXPECT_TRUE(stairs.LearnedSkills().empty());
}

TEST_F(SkillStairsModelTest, StepsAreLinkedInOrder) {
    const auto stairs = Stairs({});
    const auto& steps = stairs.Steps();
    EXPECT_EQ(steps[0].Prev(), nullptr);
    // Addresses are compared, so the links must lead to the very steps the model hands out, not to
    // copies of them.
    EXPECT_EQ(steps[0].Next(), &steps[1]);
    EXPECT_EQ(steps[2].Prev(), &steps[1]);
    EXPECT_EQ(steps[2].Next(), nullptr);
    EXPECT_EQ(steps[2].Index(), 2);
    // A copy shares its steps.
    const auto copy = stairs;
    EXPECT_EQ(copy.Steps()[1].Prev(), &stairs.Steps()[0]);
}

TEST_F(SkillStairsModelTest, AStepOpensOnceTheStepBeforeIsAtItsTop) {
    struct Case {
        std::vector<SharedModel::SkillStatus> steps;
        const char* states;
    };
    // In the fifth row dash is at 3 of 3, which opens step 1, and stealth at 2 of 2 opens step 2.
    // Learned steps lose the L but keep the U. In the sixth row roar stands in the place of step
    // 1, where stealth is the candidate, so that step stays unlearned and step 2 stays shut.
    const std::vector<Case> cases = {
        {{{"dash", 2}}, "-UD --- ---"},                              // below its top: step 1 stays shut
        {{{"dash", 3}}, "-UD LU- ---"},                              // at its top
        {{{"guard", 1}}, "-UD LU- ---"},                             // any candidate at its top
        {{{"dash", 4}}, "-UD --- ---"},                              // above the top is not the top
        {{{"dash", 3}, {"stealth", 2}}, "-UD -UD LU-"},
        {{{"dash", 3}, {"roar", 2}}, "-UD LU- ---"},                 // not a candidate of step 1
        {{{"dash", 3}, {"stealth", 2}, {"roar", 1}, {"dash", 9}}, "-UD -UD -UD"},  // extra entries ignored
    };
    for (const auto& c : cases) EXPECT_EQ(States(Stairs(c.steps)), c.states) << ::testing::PrintToString(c.states);
}

TEST_F(SkillStairsModelTest, LearnedSkillsAndTheHeadStep) {
    const auto stairs = Stairs({{"dash", 3}, {"stealth", 1}});
    EXPECT_EQ(stairs.Steps()[0].Level(), 3);
    EXPECT_EQ(stairs.Steps()[0].Candidates()[1].Level(), 0);  // guard: not the one learned
    // Stealth is only at 1 of its 2 levels, so a step need not be at its top to be the head.
    EXPECT_EQ(stairs.HeadStep(), &stairs.Steps()[1]);
    EXPECT_EQ(Ids(stairs.LearnedSkills()), (std::vector<std::string>{"dash@3", "stealth@1"}));
    // Dash is learned too but is not shareable, so it is left out.
    EXPECT_EQ(Ids(stairs.LearnedShareableSkills()), (std::vector<std::string>{"stealth@1"}));
}

TEST_F(SkillStairsModelTest, StairsWithoutAMasterRecordHaveNoSteps) {
    // The saved level of dash has no step to attach to and is dropped without an error.
    const SkillStairsModel stairs(nullptr, {Killer, {{"dash", 3}}});
    EXPECT_TRUE(stairs.Steps().empty());
    EXPECT_EQ(stairs.HeadStep(), nullptr);
    EXPECT_TRUE(stairs.LearnedSkills().empty());
}

TEST_F(SkillStairsModelTest, AStepWithoutCandidatesHasNoLevel) {
    const auto empty = Record("EmptyStepStairs", {{"$type", "SkillStairsMasterData"},
                                                  {"id", "empty-step-stairs"},
                                                  {"steps", json::array({Step({})})}});
    // The index must be filled before CharacterRecord is called, so that the lookup finds the
    // killer with the single empty step.
    Index("CharacterMasterDataRepositoryIndex",
          {{Killer, Record("EmptyStepKiller", {{"$type", "CharacterMasterData"}, {"id", Killer}, {"skillStairs", empty}})}});
    const auto character = CharacterRecord(Killer);
    const SkillStairsModel stairs(character->SkillStairs(), {Killer, {}});
    ASSERT_EQ(stairs.Steps().size(), 1u);
    // Asking for the top is answered with false, while asking for the level throws.
    EXPECT_FALSE(stairs.Steps()[0].IsLevelMax());
    EXPECT_THROW((void)stairs.Steps()[0].Level(), InvalidOperationException);
    // Unlike stairs with no steps, which give a null head, a step without candidates makes the
    // search for the head fail.
    EXPECT_THROW((void)stairs.HeadStep(), InvalidOperationException);
}

}  // namespace
}  // namespace Orvik
