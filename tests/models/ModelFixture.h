/*
 * Gives the model tests a small set of master data and the repositories that read it. SetUp points
 * the resource and master data roots at a temporary directory, writes the JSON assets there and
 * only then makes the repositories; TearDown undoes this. Assets refer to one another by address,
 * so records are written from the leaves up, each returning the address its user needs, and index
 * files then map ids to those addresses. Tests fetch records through Await, which runs frames
 * until the repository's task has finished.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/async/Task.h"
#include "platform/localization/LocalizationSettings.h"
#include "platform/resources/Resources.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/masterdata/MasterDataAssetSource.h"
#include "src/masterdata/RepairMemoriesMasterDataRepository.h"
#include "src/masterdata/SkillMasterDataRepository.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {

// Small master data of the tests' own, written into a temporary assets root that the repositories
// read: four characters (a survivor, a killer with three-step stairs, an immortal killer and a
// mimic survivor without stairs), their skills, skins and story scenarios.
class ModelFixture : public EngineFixture {
protected:
    using json = nlohmann::json;

    // An id constant is used both as the id inside its record and as its key in the index, so a
    // test looks a record up by the same constant it was written under.
    static constexpr const char* Survivor = "22222222-2222-4222-8222-222222222222";
    static constexpr const char* Killer = "1111111a-1111-4111-8111-11111111111b";
    static constexpr const char* ImmortalKiller = "33333333-3333-4333-8333-333333333333";
    static constexpr const char* MimicSurvivor = "44444444-4444-4444-8444-444444444444";
    static constexpr const char* KillerSkin = "aaaaaaaa-0000-4000-8000-000000000001";
    static constexpr const char* KillerAshSkin = "aaaaaaaa-0000-4000-8000-000000000002";
    static constexpr const char* SurvivorSkin = "aaaaaaaa-0000-4000-8000-000000000003";
    static constexpr const char* Weapon = "cccccccc-0000-4000-8000-000000000001";
    static constexpr const char* Support = "cccccccc-0000-4000-8000-000000000002";
    static constexpr const char* Frame = "dddddddd-0000-4000-8000-000000000001";
    static constexpr const char* Icon = "dddddddd-0000-4000-8000-000000000002";
    static constexpr const char* Title = "dddddddd-0000-4000-8000-000000000003";

    // The base fixture comes first, then the roots, then the files, and the repositories last. A
    // derived fixture that overrides this must call it before using any lookup helper.
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::Resources::Resources::SetRoot(root.path());
        MasterData::MasterDataAssetSource::UseFilesUnder(root.path());
        Platform::Localization::LocalizationSettings::Reset();
        WriteContent();
        WriteItems();
        // Made after the file root is set, which sources read when they are made.
        characters = std::make_shared<MasterData::CharacterMasterDataRepository>();
        skins = std::make_shared<MasterData::CharacterSkinMasterDataRepository>();
        skills = std::make_shared<MasterData::SkillMasterDataRepository>();
        scenarios = std::make_shared<MasterData::RepairMemoriesMasterDataRepository>();
    }
    // Runs in the reverse direction: the repositories are released while the roots are still in
    // place, and the base fixture is torn down last. The roots are static settings that outlive a
    // test, so they must not keep pointing at a directory that goes away with this object.
    void TearDown() override {
        characters.reset();
        skins.reset();
        skills.reset();
        scenarios.reset();
        Platform::Localization::LocalizationSettings::Reset();
        MasterData::MasterDataAssetSource::UseFilesUnder("");
        Platform::Resources::Resources::SetRoot("");
        EngineFixture::TearDown();
    }

    // The address is a path relative to the temporary root, and missing folders are created.
    // Writing to an address again replaces the file.
    void Write(const std::string& address, const json& value) {
        const auto file = std::filesystem::path(root.path()) / address;
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything can read it.
        std::ofstream(file, std::ios::binary) << value.dump();
    }
    // Removing an address that has no file is not an error.
    void Remove(const std::string& address) { std::filesystem::remove(std::filesystem::path(root.path()) / address); }

    // A record at "MasterData/Test/<name>.asset"; answers its address.
    std::string Record(const std::string& name, json fields) {
        // The name alone decides the file, so two records with one name would overwrite each
        // other; characters, skins and scenarios therefore carry a prefix. The name "dash" gives
        // "MasterData/Test/dash.asset".
        const std::string address = "MasterData/Test/" + name + ".asset";
        Write(address, fields);
        return address;
    }
    void Index(const std::string& kind, const std::vector<std::pair<std::string, std::string>>& entries) {
        // Keys and values are parallel arrays: the address at a position belongs to the id at the
        // same position, so both must be filled in one pass. The order of the entries is kept.
        json keys = json::array();
        json values = json::array();
        for (const auto& [id, address] : entries) {
            keys.push_back(id);
            values.push_back(address);
        }
        // The kind names the file and is also its "$type", so it has to match the index type
        // exactly.
        Write("MasterData/Repository/" + kind + ".asset", {{"$type", kind}, {"map", {{"keys", keys}, {"values", values}}}});
    }
    // Refers to a text by table and entry and does not hold the text itself. The entry must exist
    // in the TestMaster table written by WriteContent to resolve to the expected words.
    static json Text(const std::string& entry) { return {{"table", "TestMaster"}, {"entry", entry}}; }
    // The candidates are addresses of skill records, not skill ids.
    static json Step(std::vector<std::string> candidates) { return {{"candidates", candidates}}; }

    // A skill with one level entry per cost; the second level, when there is one, has an effect.
    std::string Skill(const std::string& id, const char* type, std::vector<int> costs) {
        // Costs {0, 100, 200} give three levels, of which the second, at index 1, carries the
        // effect. A single cost such as {5} gives one level and no effect.
        json levels = json::array();
        for (std::size_t i = 0; i < costs.size(); ++i) {
            json level = {{"levelUpCost", costs[i]}};
            // Uses the address in the effect member, so the effect record must be written before
            // any skill with two levels or more.
            if (i == 1) level["skillEffects"] = json::array({effect});
            levels.push_back(level);
        }
        return Record(id, {{"$type", "SkillMasterData"}, {"id", id}, {"displayName", id}, {"skillType", type},
                           {"skillLevels", levels}});
    }

    // The order follows the references: effect, skills, stairs, characters, then skins and
    // scenarios. Moving a block above one it refers to would leave it without the address it
    // needs.
    void WriteContent() {
        Write("Resources/Localization/TestMaster_ja.json",
              {{"entries",
                {{"Killer", "鬼火"}, {"Survivor", "葵"}, {"KillerSkin", "鬼火 通常"}, {"KillerAshSkin", "鬼火 灰"},
                 {"SurvivorSkin", "葵 通常"}, {"SkinText", "skin text"}, {"SupportText", "support text"},
                 {"Frame", "frame"}, {"FrameText", "frame text"}, {"Icon", "icon"}, {"IconText", "icon text"},
                 {"Title", "title"}, {"TitleText", "title text"}}}});
        // Kept in a member because Skill reads it from there.
        effect = Record("SecondLevelEffect", {{"$type", "SkillEffectMasterData"}, {"id", "second-level-effect"}});

        // dash: 3 levels; stealth: shareable, 2 levels; guard: 1 level; roar: 2 levels.
        const auto dash = Skill("dash", "UniqueActiveSkill", {0, 100, 200});
        const auto stealth = Skill("stealth", "ShareablePassiveSkill", {10, 20});
        const auto guard = Skill("guard", "BuffPassiveSkill", {5});
        const auto roar = Skill("roar", "UniquePassiveSkill", {30, 40});
        Index("SkillMasterDataRepositoryIndex", {{"dash", dash}, {"stealth", stealth}, {"guard", guard}, {"roar", roar}});

        // Three steps: the first offers a choice of dash or guard, the others a single skill each.
        const auto killerStairs = Record("KillerStairs", {{"$type", "SkillStairsMasterData"},
                                                          {"id", "killer-stairs"},
                                                          {"steps", json::array({Step({dash, guard}), Step({stealth}), Step({roar})})}});
        // Uses the same stealth record as the killer's second step, so one skill is reachable from
        // two characters.
        const auto survivorStairs = Record("SurvivorStairs", {{"$type", "SkillStairsMasterData"},
                                                              {"id", "survivor-stairs"},
                                                              {"steps", json::array({Step({stealth})})}});

        const auto character = [&](const char* id, const char* role, int listOrder, json more) {
            // The shared fields are merged over the given ones, so a "role" or "listOrder" passed
            // in more would be replaced by the arguments.
            more.update({{"$type", "CharacterMasterData"}, {"id", id}, {"role", role}, {"listOrder", listOrder}});
            return Record(std::string("Character-") + id, more);
        };
        // The killer has list order 2 and the survivor 1, while the index below names the killer
        // first. Sorting by list order and keeping index order therefore give different results,
        // and a test can tell them apart.
        const auto killer = character(Killer, "Killer", 2, {{"displayName", Text("Killer")}, {"skillStairs", killerStairs}});
        const auto survivor =
            character(Survivor, "Survivor", 1, {{"displayName", Text("Survivor")}, {"skillStairs", survivorStairs}});
        // Neither this character nor the next has a name or stairs, which gives tests a record
        // with those fields absent.
        const auto immortal = character(ImmortalKiller, "ImmortalKiller", 3, json::object());
        const auto mimic = character(MimicSurvivor, "MimicSurvivor", 4, json::object());
        Index("CharacterMasterDataRepositoryIndex",
              {{Killer, killer}, {Survivor, survivor}, {ImmortalKiller, immortal}, {MimicSurvivor, mimic}});

        // The owner is the address of a character record, as returned by the lambda above, and not
        // the character's id.
        const auto skin = [&](const char* id, const std::string& owner, const char* name) {
            return Record(std::string("Skin-") + id, {{"$type", "CharacterSkinMasterData"},
                                                      {"id", id},
                                                      {"characterMasterData", owner},
                                                      {"displayName", Text(name)},
                                                      {"description", Text("SkinText")}});
        };
        // The killer has two skins and the survivor one, so a lookup by character has both a
        // plural and a single case.
        Index("CharacterSkinMasterDataRepositoryIndex", {{KillerSkin, skin(KillerSkin, killer, "KillerSkin")},
                                                         {KillerAshSkin, skin(KillerAshSkin, killer, "KillerAshSkin")},
                                                         {SurvivorSkin, skin(SurvivorSkin, survivor, "SurvivorSkin")}});

        const auto scenario = [&](const char* id, const std::string& owner) {
            json fields = {{"$type", "RepairMemoriesMasterData"}, {"id", id}};
            // An empty owner leaves the field out altogether, as for "nobody-1", a scenario that
            // belongs to no character.
            if (!owner.empty()) fields["character"] = owner;
            return Record(std::string("Scenario-") + id, fields);
        };
        // Index order, not the characters', orders a character's scenarios.
        Index("RepairMemoriesMasterDataRepositoryIndex", {{"killer-1", scenario("killer-1", killer)},
                                                          {"survivor-1", scenario("survivor-1", survivor)},
                                                          {"nobody-1", scenario("nobody-1", "")},
                                                          {"killer-2", scenario("killer-2", killer)}});
    }

    // Portable items and profile decorations, by the repositories that serve them.
    void WriteItems() {
        // The weapon has a use count but no texts. The support item's name is a plain string,
        // while its description is a reference into the text table.
        Index("PortableItemMasterDataRepositoryIndex",
              {{Weapon, Record("Weapon", {{"$type", "PortableWeaponMasterData"}, {"id", Weapon}, {"weaponUseCount", 3}})},
               {Support, Record("Support", {{"$type", "PortableSupportItemMasterData"},
                                            {"id", Support},
                                            {"displayName", "霊薬"},
                                            {"description", Text("SupportText")}})}});
        Index("ProfileFrameMasterDataRepositoryIndex",
              {{Frame, Record("Frame", {{"$type", "ProfileFrameMasterData"},
                                        {"id", Frame},
                                        {"displayName", Text("Frame")},
                                        {"description", Text("FrameText")}})}});
        Index("ProfileIconMasterDataRepositoryIndex",
              {{Icon, Record("Icon", {{"$type", "ProfileIconMasterData"},
                                      {"id", Icon},
                                      {"displayName", Text("Icon")},
                                      {"description", Text("IconText")}})}});
        // A title keeps its name under "title", where frames and icons use "displayName".
        Index("ProfileTitleMasterDataRepositoryIndex",
              {{Title, Record("Title", {{"$type", "ProfileTitleMasterData"},
                                        {"id", Title},
                                        {"title", Text("Title")},
                                        {"description", Text("TitleText")}})}});
    }

    // One record through a repository of its own, which the record outlives.
    template <class Repository>
    auto Lookup(const std::string& id) {
        // The repository is local and gone when the call returns, so only the awaited record is
        // handed out. It reads the files at the current roots, so this works only between SetUp
        // and TearDown.
        Repository repository;
        return Await(repository.Get(id));
    }

    // Runs frames until the task finishes and answers its outcome (rethrowing its failure).
    template <class T>
    T Await(const Platform::Async::Task<T>& task) {
        // The wait is bounded, so a task that hangs fails the test with a message. It is an EXPECT
        // because a gtest ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 60)) << "the task did not finish";
        return task.GetResult();
    }

    std::shared_ptr<const MasterData::SkillMasterData> SkillRecord(const std::string& id) {
        return Await(skills->Get(id));
    }
    std::shared_ptr<const MasterData::CharacterMasterData> CharacterRecord(const std::string& id) {
        return Await(characters->Get(id));
    }

    // gtest makes a new fixture object for each test, so every test has a directory of its own and
    // can rewrite or remove files without touching another test's data.
    TempDir root;
    // Address of the effect record, empty until WriteContent has written it.
    std::string effect;
    // The four repositories are null outside the span from SetUp to TearDown.
    std::shared_ptr<MasterData::CharacterMasterDataRepository> characters;
    std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> skins;
    std::shared_ptr<MasterData::SkillMasterDataRepository> skills;
    std::shared_ptr<MasterData::RepairMemoriesMasterDataRepository> scenarios;
};

}  // namespace Orvik::Testing
