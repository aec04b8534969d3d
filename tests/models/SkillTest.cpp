/*
 * Checks single skills, the slot that holds them, and the factory that builds a slot from saved
 * status. A skill is a master record plus a level, and a slot is an ordered list of entries that
 * may be empty. The helpers turn lists of ids into slots and back, so the slot tests can be read
 * as plain lists. The factory joins three inputs: records by id, entries from the slot status and
 * levels from the stairs status.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "src/data/Exceptions.h"
#include "src/masterdata/SkillEffectMasterData.h"
#include "src/masterdata/SkillMasterData.h"
#include "src/models/SkillModel.h"
#include "src/models/SkillSlot.h"
#include "src/models/SkillSlotFactory.h"
#include "tests/models/ModelFixture.h"

namespace Orvik {
namespace {

using Testing::ModelFixture;

class SkillTest : public ModelFixture {
protected:
    SkillModel Skill(const std::string& id, int level = 1) { return SkillModel(SkillRecord(id), level); }

    // Entries by skill id, "" for an empty one.
    static std::vector<std::string> Ids(const SkillSlot& slot) {
        std::vector<std::string> ids;
        for (const auto& entry : slot.Skills()) ids.push_back(entry ? entry->Id() : "");
        return ids;
    }
    // The reverse of Ids, with named skills at level 1. The slot is as long as the list, which
    // lets a test build one of three entries.
    SkillSlot Slot(const std::vector<std::string>& ids) {
        std::vector<std::optional<SkillModel>> entries;
        for (const auto& id : ids) {
            if (id.empty()) {
                entries.emplace_back();
            } else {
                entries.emplace_back(Skill(id));
            }
        }
        return SkillSlot(entries);
    }
};

TEST_F(SkillTest, LevelsAgainstTheNumberOfLevelEntries) {
    // The maximum comes from the record's three level entries and does not depend on the current
    // level, which is 0 here.
    EXPECT_EQ(Skill("dash", 0).MaxLevel(), 3);
    EXPECT_FALSE(Skill("dash", 0).Learned());
    EXPECT_TRUE(Skill("dash", 1).Learned());
    EXPECT_FALSE(Skill("dash", 2).IsLevelMax());
    EXPECT_TRUE(Skill("dash", 3).IsLevelMax());
    EXPECT_FALSE(Skill("dash", 4).IsLevelMax());  // only the exact top counts
}

TEST_F(SkillTest, LevelUpCostSumsTheEntriesBetweenTheLevels) {
    // Entry k holds the cost of going from level k to k + 1: 0, 100, 200.
    EXPECT_EQ(Skill("dash", 1).CalculateLevelUpCost(3), 300);
    // From level 0 the sum begins at entry 0, so learning stealth costs the 10 held there.
    EXPECT_EQ(Skill("stealth", 0).CalculateLevelUpCost(1), 10);
    // A target at or below the current level covers no entries and costs 0; going down gives
    // nothing back.
    EXPECT_EQ(Skill("dash", 2).CalculateLevelUpCost(2), 0);
    EXPECT_EQ(Skill("dash", 3).CalculateLevelUpCost(1), 0);
    // Reaching level 4 would need entry 3, but dash has entries 0 to 2.
    EXPECT_THROW((void)Skill("dash", 1).CalculateLevelUpCost(4), std::out_of_range);
}

TEST_F(SkillTest, EffectsAreThoseOfTheCurrentLevel) {
    // Level n reads entry n - 1, so level 1 reads the first entry, which has no effects, and level
    // 2 reads the second.
    EXPECT_TRUE(Skill("dash", 1).GetEffects().empty());
    const auto effects = Skill("dash", 2).GetEffects();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->Id(), "second-level-effect");
    // A level without an override effect gives null; the exceptions below are for levels that have
    // no entry.
    EXPECT_EQ(Skill("dash", 2).GetOverrideEffect(), nullptr);
    // Not learned, or beyond the entries: no level entry to read.
    EXPECT_THROW((void)Skill("dash", 0).GetEffects(), std::out_of_range);
    EXPECT_THROW((void)Skill("dash", 0).GetOverrideEffect(), std::out_of_range);
    EXPECT_THROW((void)Skill("guard", 2).GetEffects(), std::out_of_range);
}

TEST_F(SkillTest, SkillsAreEqualByIdWhateverTheirLevels) {
    EXPECT_EQ(Skill("dash", 1), Skill("dash", 3));
    EXPECT_NE(Skill("dash", 1), Skill("guard", 1));
    // The hash has to agree with equality: dash at levels 1 and 2 falls together, which leaves
    // dash and guard.
    const std::unordered_set<SkillModel> set{Skill("dash", 1), Skill("dash", 2), Skill("guard", 1)};
    EXPECT_EQ(set.size(), 2u);
    // A null record is refused on construction, before anything can ask the model for its id.
    EXPECT_THROW(SkillModel(nullptr, 1), std::invalid_argument);
}

// One row of the toggle table: the slot's ids before, the skill that is set, and the ids expected
// after. The name is printed when the row fails.
struct ToggleCase {
    const char* name;
    std::vector<std::string> before;
    const char* skill;
    std::vector<std::string> after;
};

TEST_F(SkillTest, SetSkillTogglesTheSkillInTheSlot) {
    // In the third row roar goes into entry 0 and entry 2 stays empty. The fourth row holds dash
    // twice, so a slot may contain duplicates.
    const std::vector<ToggleCase> cases = {
        {"held in entry 2 of a full slot: emptied", {"dash", "guard", "stealth", "roar"}, "stealth", {"dash", "guard", "", "roar"}},
        {"then again: back into the only empty entry", {"dash", "guard", "", "roar"}, "stealth", {"dash", "guard", "stealth", "roar"}},
        {"first empty entry is filled", {"", "dash", "", "guard"}, "roar", {"roar", "dash", "", "guard"}},
        {"full slot without it: unchanged", {"dash", "guard", "stealth", "dash"}, "roar", {"dash", "guard", "stealth", "dash"}},
        {"an empty slot takes it first", {"", "", "", ""}, "dash", {"dash", "", "", ""}},
    };
    for (const auto& c : cases) {
        auto slot = Slot(c.before);
        // The skill is passed at level 2 while the slot holds its skills at level 1, so a held
        // skill must be recognised by id alone.
        slot.SetSkill(Skill(c.skill, 2));
        EXPECT_EQ(Ids(slot), c.after) << c.name;
    }
}

TEST_F(SkillTest, SlotsAreTheSameWhenEveryEntryHoldsTheSameSkill) {
    auto levelOne = Slot({"dash", "", "guard", ""});
    // Built by hand because Slot gives its skills level 1, and dash needs level 3 here.
    std::vector<std::optional<SkillModel>> entries = {Skill("dash", 3), std::nullopt, Skill("guard", 1), std::nullopt};
    EXPECT_TRUE(levelOne.IsSame(SkillSlot(entries)));                // levels do not count
    EXPECT_FALSE(levelOne.IsSame(Slot({"guard", "", "dash", ""})));  // order does
    EXPECT_FALSE(levelOne.IsSame(Slot({"dash", "", "guard"})));      // length does
    EXPECT_FALSE(levelOne.IsSame(Slot({"dash", "", "", ""})));
    EXPECT_TRUE(SkillSlot::Empty().IsSame(Slot({"", "", "", ""})));
    EXPECT_EQ(SkillSlot::Empty().Skills().size(), 4u);
}

TEST_F(SkillTest, SlotFactoryTakesEachLevelFromTheStairs) {
    const auto records = Await(skills->GetAll()).Records();
    // Five entries, one more than an empty slot has, show that the length follows the status.
    const SharedModel::SkillSlotStatus slot{ModelFixture::Killer, {"", "dash", "", "stealth", "guard"}};
    // Dash is listed twice, at levels 3 and 1, to show which of them is taken.
    const SharedModel::SkillStairsStatus stairs{ModelFixture::Killer, {{"dash", 3}, {"stealth", 2}, {"dash", 1}}};

    const auto built = SkillSlotFactory::Build(records, slot, stairs);
    EXPECT_EQ(Ids(built), (std::vector<std::string>{"", "dash", "", "stealth", "guard"}));  // as long as the status
    EXPECT_EQ(built.Skills()[1]->Level(), 3);  // the first step naming it
    EXPECT_EQ(built.Skills()[3]->Level(), 2);
    EXPECT_EQ(built.Skills()[4]->Level(), 1);  // not on the stairs

    const SharedModel::SkillSlotStatus unknown{ModelFixture::Killer, {"dash", "no-such-skill"}};
    // Dash resolves but the second id has no record, and the build throws instead of leaving that
    // entry empty.
    EXPECT_THROW(SkillSlotFactory::Build(records, unknown, stairs), InvalidOperationException);
}

}  // namespace
}  // namespace Orvik
