/*
 * Checks how the character model factory merges the backend's answer for a player with the master
 * data into one list of character models. Each test fills a plain struct with the backend state it
 * needs, and the fixture passes it to the factory and waits for the resulting task. From there the
 * tests look at defaults for a new player, the merged values, how ids are matched, which inputs
 * make the call fail, and who has to stay alive while it runs.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/SystemClock.h"
#include "src/data/Exceptions.h"
#include "src/masterdata/CharacterMasterData.h"
#include "src/masterdata/MasterDataExceptions.h"
#include "src/models/CharacterModelFactory.h"
#include "tests/models/ModelFixture.h"

namespace Orvik {
namespace {

using namespace std::chrono;
using Testing::ModelFixture;

// The backend state a character repository hands over; empty for a new player.
struct Backend {
    // Plain id texts, compared as text. The status, skill point and slot maps are keyed by
    // CharacterId instead, which accepts other spellings of the same guid.
    std::vector<std::string> ownedCharacterIds;
    CharacterModelFactory::CharacterStatusMap characterStatuses;
    CharacterModelFactory::ScenarioStatusMap scenarioStatuses;
    std::set<std::string> releasedScenarios;
    std::vector<std::string> ownedSkinIds;
    CharacterModelFactory::SkillPointMap skillPoints;
    // Keyed by text, unlike the two maps around it, so a key in another spelling is not found.
    CharacterModelFactory::SkillStairsStatusMap skillStairs;
    CharacterModelFactory::SkillSlotStatusMap skillSlots;
    // Absent when the backend sent no trial characters.
    std::optional<std::vector<SharedModels::TrialCharacter>> trialCharacters;
};

class CharacterModelFactoryTest : public ModelFixture {
protected:
    // Returns the task without waiting, so a test can change the fixture while the call is
    // pending.
    Platform::Async::Task<std::vector<CharacterModel>> Start(const Backend& b) {
        return factory->FromAPIResponse(b.ownedCharacterIds, b.characterStatuses, b.scenarioStatuses, b.releasedScenarios,
                                        b.ownedSkinIds, b.skillPoints, b.skillStairs, b.skillSlots, b.trialCharacters);
    }
    // Waits for the task; a failure inside it comes out here as an exception, which the
    // EXPECT_THROW checks rely on.
    std::vector<CharacterModel> Build(const Backend& b) { return Await(Start(b)); }
    static const CharacterModel& Of(const std::vector<CharacterModel>& models, const char* id) {
        for (const auto& model : models) {
            if (model.Id() == CharacterId(id)) return model;
        }
        throw std::out_of_range(id);
    }
    // An empty slot is a null entry and becomes an empty text, which keeps the positions of the
    // filled slots visible.
    static std::vector<std::string> SlotIds(const CharacterModel& model) {
        std::vector<std::string> ids;
        for (const auto& entry : model.SkillSlot().Skills()) ids.push_back(entry ? entry->Id() : "");
        return ids;
    }
    static std::string Upper(std::string text) {
        // toupper is undefined for negative values, which a plain char may hold, hence the cast to
        // unsigned char.
        for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return text;
    }

    void SetUp() override {
        ModelFixture::SetUp();
        // The factory takes the repositories as they are now; a test that replaces one has to
        // build a new factory.
        factory = std::make_unique<CharacterModelFactory>(characters, skins, skills, scenarios);
    }
    void TearDown() override {
        // Reset before the base fixture tears down, in the reverse order of SetUp. A test that
        // already reset it does no harm.
        factory.reset();
        ModelFixture::TearDown();
    }

    std::unique_ptr<CharacterModelFactory> factory;
};

TEST_F(CharacterModelFactoryTest, ANewPlayerGetsEveryCharacterWithDefaults) {
    // The empty state still gives a full list, because the characters come from the master data
    // and not from what the player owns.
    const auto models = Build({});

    std::vector<std::string> ids;
    for (const auto& model : models) ids.push_back(model.Id().ToString());
    EXPECT_EQ(ids, (std::vector<std::string>{Survivor, Killer, ImmortalKiller, MimicSurvivor}));  // list order
    for (const auto& model : models) {
        const auto name = model.Id().ToString();
        EXPECT_EQ(model.Level(), 1) << name;
        EXPECT_EQ(model.SkillPoint(), 0) << name;
        EXPECT_FALSE(model.Owned()) << name;
        EXPECT_FALSE(model.Available()) << name;
        EXPECT_FALSE(model.TrialCharacter()) << name;
        EXPECT_TRUE(model.Skins().empty()) << name;
        // Without a slot status there are four empty slots.
        EXPECT_EQ(SlotIds(model), (std::vector<std::string>{"", "", "", ""})) << name;
        EXPECT_TRUE(model.SharedSkills().empty()) << name;
    }
    const auto& killer = Of(models, Killer);
    ASSERT_EQ(killer.SkillStairs().Steps().size(), 3u);
    // The steps exist before anything is learned; their candidates then stand at level 0.
    for (const auto& step : killer.SkillStairs().Steps()) {
        for (const auto& candidate : step.Candidates()) EXPECT_EQ(candidate.Level(), 0);
    }
    EXPECT_TRUE(Of(models, ImmortalKiller).SkillStairs().Steps().empty());  // it has no stairs

    // A character's scenarios in index order, each after the one before; none read or released.
    ASSERT_EQ(killer.Scenarios().size(), 2u);
    EXPECT_EQ(killer.Scenarios()[0]->Id(), "killer-1");
    EXPECT_EQ(killer.Scenarios()[0]->Prev(), nullptr);
    EXPECT_EQ(killer.Scenarios()[1]->Id(), "killer-2");
    // Compares pointers: the predecessor is the same scenario object as the first entry, not an
    // equal copy.
    EXPECT_EQ(killer.Scenarios()[1]->Prev(), killer.Scenarios()[0]);
    EXPECT_FALSE(killer.Scenarios()[1]->IsReleased());
    ASSERT_EQ(Of(models, Survivor).Scenarios().size(), 1u);
    EXPECT_TRUE(Of(models, MimicSurvivor).Scenarios().empty());
}

TEST_F(CharacterModelFactoryTest, APlayerWithOwnedSkinsAndLearnedSkills) {
    Backend backend;
    backend.ownedCharacterIds = {Killer, Survivor};
    // KillerSkin is listed twice on purpose, to show that repeats survive.
    backend.ownedSkinIds = {KillerSkin, KillerAshSkin, KillerSkin};
    // The 7 is a skill point count inside the status. Points are taken from the separate
    // skillPoints map, which has no entry for the killer, so the model shows 0.
    backend.characterStatuses = {{CharacterId(Killer), {Killer, 5, 120, 7}}};
    backend.skillPoints = {{CharacterId(Survivor), {Survivor, 3}}};
    backend.skillStairs = {{Killer, {Killer, {{"dash", 3}, {"stealth", 2}}}}};
    // dash and stealth get their levels from the stairs, 3 and 2; guard has no entry there and
    // falls back to level 1. The empty text leaves the second slot free.
    backend.skillSlots = {{CharacterId(Killer), {Killer, {"stealth", "", "dash", "guard"}}}};
    backend.scenarioStatuses = {{"killer-1", {"killer-1", true}}};
    backend.releasedScenarios = {"killer-2"};
    const auto models = Build(backend);

    const auto& killer = Of(models, Killer);
    EXPECT_TRUE(killer.Owned());
    EXPECT_EQ(killer.Level(), 5);
    EXPECT_EQ(killer.SkillPoint(), 0);  // the status's own 7 does not count
    EXPECT_EQ(Of(models, Survivor).SkillPoint(), 3);
    EXPECT_EQ(Of(models, Survivor).Level(), 1);

    EXPECT_EQ(SlotIds(killer), (std::vector<std::string>{"stealth", "", "dash", "guard"}));
    EXPECT_EQ(killer.SkillSlot().Skills()[0]->Level(), 2);
    EXPECT_EQ(killer.SkillSlot().Skills()[2]->Level(), 3);
    EXPECT_EQ(killer.SkillSlot().Skills()[3]->Level(), 1);  // not on the stairs
    // Compares addresses, so HeadStep has to point into the model's own steps. With dash and
    // stealth learned it is the second of the three.
    EXPECT_EQ(killer.SkillStairs().HeadStep(), &killer.SkillStairs().Steps()[1]);
    ASSERT_EQ(killer.SharedSkills().size(), 1u);
    EXPECT_EQ(killer.SharedSkills()[0].Id(), "stealth");

    // Every model holds every owned skin, repeats kept, in the order owned.
    for (const auto& model : models) {
        // Skins are not filtered by character: the survivor's model also holds the killer's three
        // entries.
        ASSERT_EQ(model.Skins().size(), 3u);
        EXPECT_EQ(model.Skins()[0].SkinId(), CharacterSkinId(KillerSkin));
        EXPECT_EQ(model.Skins()[1].DisplayName(), "鬼火 灰");
        EXPECT_EQ(model.Skins()[2].SkinId(), CharacterSkinId(KillerSkin));
    }

    // The first scenario counts as released because its status exists and is read, although
    // releasedScenarios names just the second.
    EXPECT_TRUE(killer.Scenarios()[0]->IsRead());
    EXPECT_TRUE(killer.Scenarios()[0]->IsReleased());
    EXPECT_FALSE(killer.Scenarios()[1]->IsRead());
    EXPECT_TRUE(killer.Scenarios()[1]->IsReleased());
}

TEST_F(CharacterModelFactoryTest, MapsByIdTakeAnyGuidTextButTextComparisonsOnlyTheCanonical) {
    const auto now = ParseIsoDateTime("2024-06-01T12:00:00Z");
    // The trial windows run from 11:00 to 13:00 and the clock stands at 12:00, so a trial can fail
    // to match by its id alone. The clock has to outlive the Build call.
    Platform::Core::ScopedFixedClock clock(time_point_cast<system_clock::duration>(now));
    // The same guid in capitals. This needs a letter in the killer's id, since digits alone would
    // leave the text unchanged.
    const auto upper = Upper(Killer);
    Backend backend;
    backend.characterStatuses = {{CharacterId(upper), {upper, 9, 0, 0}}};
    backend.skillSlots = {{CharacterId(upper), {upper, {"guard"}}}};
    backend.skillStairs = {{upper, {upper, {{"dash", 3}}}}};
    backend.ownedCharacterIds = {upper};
    backend.trialCharacters = std::vector<SharedModels::TrialCharacter>{{upper, now - hours{1}, now + hours{1}},
                                                                        {Survivor, now - hours{1}, now + hours{1}}};
    const auto models = Build(backend);

    const auto& killer = Of(models, Killer);
    EXPECT_EQ(killer.Level(), 9);
    // A stored slot list keeps its own length; it is not filled up to the default four.
    EXPECT_EQ(SlotIds(killer), (std::vector<std::string>{"guard"}));
    EXPECT_EQ(killer.SkillStairs().HeadStep(), nullptr);  // stairs keyed by other text are not found
    EXPECT_FALSE(killer.Owned());
    EXPECT_FALSE(killer.TrialCharacter());
    EXPECT_FALSE(killer.Available());
    // The survivor's entry has the same window but the canonical text, which shows that the
    // killer's was lost to its spelling and not to the time.
    EXPECT_TRUE(Of(models, Survivor).Trial());
    EXPECT_TRUE(Of(models, Survivor).Available());
}

TEST_F(CharacterModelFactoryTest, NoOwnedSkinsMeansNoSkinLookups) {
    // With the skin index gone any skin lookup must fail, so a successful build proves that none
    // was made.
    Remove("MasterData/Repository/CharacterSkinMasterDataRepositoryIndex.asset");
    EXPECT_EQ(Build({}).size(), 4u);

    Backend withSkin;
    withSkin.ownedSkinIds = {KillerSkin};
    EXPECT_THROW(Build(withSkin), MasterData::MasterDataLoadException);
}

TEST_F(CharacterModelFactoryTest, FailuresEndTheCallWithoutAList) {
    Backend unknownSkin;
    // The first skin is known and the second is not; one unknown id fails the whole call rather
    // than being skipped.
    unknownSkin.ownedSkinIds = {KillerSkin, "bbbbbbbb-0000-4000-8000-000000000009"};
    EXPECT_THROW(Build(unknownSkin), MasterData::KeyNotFoundException);

    Backend unknownSlotSkill;
    // The leading empty text is a valid free slot, so the failure comes from the unknown skill
    // after it.
    unknownSlotSkill.skillSlots = {{CharacterId(Survivor), {Survivor, {"", "no-such-skill"}}}};
    EXPECT_THROW(Build(unknownSlotSkill), InvalidOperationException);

    // Here the master data itself is bad: the record loads, but its id cannot be turned into a
    // CharacterId, so even an empty backend state fails.
    Index("CharacterMasterDataRepositoryIndex",
          {{"not-a-guid", Record("NotAGuid", {{"$type", "CharacterMasterData"}, {"id", "not-a-guid"}})}});
    // A fresh repository reads the index just written, and the factory is rebuilt to use it.
    characters = std::make_shared<MasterData::CharacterMasterDataRepository>();
    factory = std::make_unique<CharacterModelFactory>(characters, skins, skills, scenarios);
    EXPECT_THROW(Build({}), FormatException);
}

TEST_F(CharacterModelFactoryTest, TheCallOutlivesTheFactory) {
    Backend backend;
    backend.ownedSkinIds = {SurvivorSkin};
    const auto task = Start(backend);
    // The task is still to be awaited when the factory and two of the fixture's repository handles
    // go away, so the call must hold what it needs itself. The backend struct stays in scope until
    // the end.
    factory.reset();
    characters.reset();
    skins.reset();
    const auto models = Await(task);
    ASSERT_EQ(models.size(), 4u);
    // The skin's name comes from a repository whose handle was dropped above, so reading it shows
    // the lookup still worked.
    EXPECT_EQ(models[0].Skins()[0].DisplayName(), "葵 通常");
}

}  // namespace
}  // namespace Orvik
