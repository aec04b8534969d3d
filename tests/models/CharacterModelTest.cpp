/*
 * Checks what a character model answers about availability, side and name, when a story scenario
 * counts as released, and that the models refuse to be built without master records. The models
 * wrap records read from the fixture's temporary files, so each test goes through the real
 * repositories first. Time is fixed at one instant, which lets trial periods be placed exactly
 * around it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/SystemClock.h"
#include "src/data/DateTime.h"
#include "src/masterdata/CharacterMasterData.h"
#include "src/masterdata/RepairMemoriesMasterData.h"
#include "src/models/CharacterModel.h"
#include "tests/models/ModelFixture.h"

namespace Orvik {
namespace {

using namespace std::chrono;
using Testing::ModelFixture;

class CharacterModelTest : public ModelFixture {
protected:
    // Only the id, ownership and trial vary; the remaining arguments are fixed, so a difference
    // between two cases comes from these three. The record is awaited from the repository made in
    // SetUp.
    CharacterModel Model(const char* id, bool owned, std::optional<SharedModels::TrialCharacter> trial = std::nullopt) {
        const auto master = CharacterRecord(id);
        return CharacterModel(CharacterId(id), master, {}, {}, SkillStairsModel(master->SkillStairs(), {id, {}}),
                              SkillSlot::Empty(), 0, 1, owned, std::move(trial));
    }
    static SharedModels::TrialCharacter Trial(DateTime start, DateTime end) { return {Survivor, start, end}; }

    const DateTime now = ParseIsoDateTime("2024-06-01T12:00:00Z");
    // Members are initialised in declaration order, so now has to stay above the clock that is
    // built from it.
    Platform::Core::ScopedFixedClock clock{time_point_cast<system_clock::duration>(now)};
};

TEST_F(CharacterModelTest, AvailableWhenOwnedOrWhileTheTrialRuns) {
    struct Case {
        const char* name;
        bool owned;
        std::optional<SharedModels::TrialCharacter> trial;
        bool inTrial;
        bool available;
    };
    // The start of a trial is inside it and the end is not: a period from now to now + 1h runs,
    // while one from now - 1h to now is over. Ownership keeps a character available after its
    // trial but does not make the trial count as running.
    const std::vector<Case> cases = {
        {"owned, no trial", true, std::nullopt, false, true},
        {"not owned, no trial", false, std::nullopt, false, false},
        {"trial starts now", false, Trial(now, now + hours{1}), true, true},
        {"trial ends now", false, Trial(now - hours{1}, now), false, false},
        {"trial not begun", false, Trial(now + seconds{1}, now + hours{1}), false, false},
        {"owned, trial over", true, Trial(now - hours{2}, now - hours{1}), false, true},
    };
    for (const auto& c : cases) {
        const auto model = Model(Survivor, c.owned, c.trial);
        EXPECT_EQ(model.Trial(), c.inTrial) << c.name;
        EXPECT_EQ(model.Available(), c.available) << c.name;
    }
}

TEST_F(CharacterModelTest, OnlyTheKillerRolePlaysOnTheKillerSide) {
    EXPECT_EQ(Model(Killer, true).Role(), SharedModels::PlayerRole::Killer);
    EXPECT_EQ(Model(Survivor, true).Role(), SharedModels::PlayerRole::Survivor);
    // The role text alone does not decide the side: a record with the role "ImmortalKiller" still
    // plays as a survivor.
    EXPECT_EQ(Model(ImmortalKiller, true).Role(), SharedModels::PlayerRole::Survivor);
    EXPECT_EQ(Model(MimicSurvivor, true).Role(), SharedModels::PlayerRole::Survivor);
    EXPECT_EQ(Model(Killer, true).DisplayName(), "鬼火");
}

TEST_F(CharacterModelTest, AScenarioIsReleasedWhenReadOrReleased) {
    const auto master = Await(scenarios->Get("killer-1"));
    // Held by a shared pointer because the next scenario takes it as its predecessor.
    const auto readOnly = std::make_shared<const CharacterScenarioModel>(nullptr, true, false, master);
    const CharacterScenarioModel releasedOnly(readOnly, false, true, master);
    const CharacterScenarioModel neither(nullptr, false, false, master);
    EXPECT_TRUE(readOnly->IsRead());
    EXPECT_TRUE(readOnly->IsReleased());
    EXPECT_FALSE(releasedOnly.IsRead());
    EXPECT_TRUE(releasedOnly.IsReleased());
    EXPECT_FALSE(neither.IsReleased());
    // Shared pointers compare by address, so this asks for the very same predecessor and not an
    // equal one.
    EXPECT_EQ(releasedOnly.Prev(), readOnly);
    EXPECT_EQ(releasedOnly.Id(), "killer-1");
}

TEST_F(CharacterModelTest, ModelsNeedTheirMasterRecords) {
    EXPECT_THROW(CharacterModel(CharacterId(Killer), nullptr, {}, {}, SkillStairsModel(nullptr, {}), SkillSlot::Empty(), 0,
                                1, true, std::nullopt),
                 std::invalid_argument);
    EXPECT_THROW(CharacterSkin(CharacterSkinId(KillerSkin), nullptr), std::invalid_argument);
    EXPECT_THROW(CharacterScenarioModel(nullptr, false, false, nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace Orvik
