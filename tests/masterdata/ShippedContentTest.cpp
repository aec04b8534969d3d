/*
 * Checks the JSON assets under the resource root for consistency, both as raw files and as the
 * typed records that repositories build from them. The fixture keeps the root path and the opened
 * repositories. Its helpers read a file, open a repository, run the engine until a task completes,
 * and list the record files by address. On these the tests check ids, reachability from the
 * indexes, localisation references and references between records. The last two tests compare the
 * same records with the backend's catalog and title data. Most checks are non-fatal, so one run
 * can report many bad records, each named in its message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/localization/LocalizationSettings.h"
#include "platform/resources/Resources.h"
#include "src/data/Guid.h"
#include "src/masterdata/BattlePassMasterDataRepository.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/masterdata/EffectVolumeMasterDataRepository.h"
#include "src/masterdata/FeedMessageMasterDataRepository.h"
#include "src/masterdata/ImmortalKillerMasterDataRepository.h"
#include "src/masterdata/InGameItemMasterDataRepository.h"
#include "src/masterdata/MobMasterData.h"
#include "src/masterdata/MobMasterDataRepository.h"
#include "src/masterdata/PortableItemMasterDataRepository.h"
#include "src/masterdata/PortableWeaponMasterData.h"
#include "src/masterdata/ProfileFrameMasterDataRepository.h"
#include "src/masterdata/ProfileIconMasterDataRepository.h"
#include "src/masterdata/ProfileTitleMasterDataRepository.h"
#include "src/masterdata/RepairMemoriesMasterDataRepository.h"
#include "src/masterdata/SeasonMasterDataRepository.h"
#include "src/masterdata/SkillMasterDataRepository.h"
#include "src/masterdata/SkillOverrideEffectMasterData.h"
#include "src/masterdata/SkillStairsMasterData.h"
#include "src/masterdata/StageMasterDataRepository.h"
#include "src/masterdata/StageRuleMasterData.h"
#include "src/masterdata/StageSetMasterDataRepository.h"
#include "src/masterdata/WeaponMasterData.h"
#include "tests/testing/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace Orvik::MasterData;
using json = nlohmann::json;

// Parses the whole file as one JSON value. A file that cannot be opened gives the parser no input,
// so it throws just as it does on malformed text, and the calling test fails.
json ReadJsonFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return json::parse(in);
}

// The master data this project ships, loaded by the repositories from the assets folder, with its
// string tables served by the localisation system.
class ShippedContentTest : public Orvik::Testing::EngineFixture {
protected:
    // The base set-up runs first, and the root is read afterwards and kept in assets, from which
    // the tests build their file paths. The localisation reset then makes a test start without
    // settings left by an earlier one.
    void SetUp() override {
        EngineFixture::SetUp();
        assets = Platform::Resources::Resources::Root();
        Platform::Localization::LocalizationSettings::Reset();
    }
    // Undoes the set-up in reverse: the localisation state and the resource root are static, so
    // they would otherwise carry over into the next test. The base fixture is torn down last.
    void TearDown() override {
        Platform::Localization::LocalizationSettings::Reset();
        Platform::Resources::Resources::SetRoot("");
        EngineFixture::TearDown();
    }

    fs::path MasterData() const { return fs::path(assets) / "MasterData"; }

    // Builds a new repository with its own asset source on each call and hands out a plain
    // reference. The fixture keeps the owning pointer, so the reference stays valid for the rest
    // of the test, also while tasks started on it are still running.
    template <class Repository>
    Repository& Open() {
        auto repository = std::make_shared<Repository>(std::make_unique<MasterDataAssetSource>());
        repositories.push_back(repository);
        return *repository;
    }

    // Turns an asynchronous load into a plain value by running the engine until the task
    // completes. The check is an EXPECT because the ASSERT macros return without a value and so
    // cannot be used in a function that returns one. Callers that expect a look-up to succeed wrap
    // this call in EXPECT_NO_THROW, so an exception from the load counts as a failure of that
    // record.
    template <class T>
    T Await(const Platform::Async::Task<T>& task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 60)) << "the task did not finish";
        return task.GetResult();
    }

    // Every record asset file (indexes excluded) by address.
    std::map<std::string, json> RecordFiles() const {
        // The map is sorted by address, so the tests that walk it report failures in a stable
        // order whatever order the file system lists the files in.
        std::map<std::string, json> files;
        for (const auto& entry : fs::recursive_directory_iterator(MasterData())) {
            if (entry.path().extension() != ".asset") continue;
            // The address is relative to the root and uses forward slashes on every platform. The
            // prefix test below and the comparison with addresses written inside the assets both
            // depend on that form.
            const auto address = fs::relative(entry.path(), assets).generic_string();
            // Indexes list records and are not records themselves. With them included, the
            // reachability test would demand that something refer to each index.
            if (address.starts_with("MasterData/Repository/")) continue;
            files.emplace(address, ReadJsonFile(entry.path()));
        }
        return files;
    }

    std::string assets;
    // The pointers are type-erased so that one list can own repositories of different classes. A
    // shared_ptr<void> made from a typed shared_ptr still destroys the object as its real type.
    std::vector<std::shared_ptr<void>> repositories;
};

TEST_F(ShippedContentTest, EveryIndexLoadsWithRowsAndItsDefaults) {
    // The type_identity argument is empty and serves only to carry the repository type, which lets
    // a plain call choose the lambda's template argument. An index that loads but holds no rows
    // fails here, with its path in the message.
    auto rows = [&]<class Repository>(std::type_identity<Repository>) {
        EXPECT_FALSE(Await(Open<Repository>().GetAll()).empty()) << Repository::IndexPath;
    };
    rows(std::type_identity<BattlePassMasterDataRepository>{});
    rows(std::type_identity<CharacterMasterDataRepository>{});
    rows(std::type_identity<CharacterSkinMasterDataRepository>{});
    rows(std::type_identity<EffectVolumeMasterDataRepository>{});
    rows(std::type_identity<FeedMessageMasterDataRepository>{});
    rows(std::type_identity<ImmortalKillerMasterDataRepository>{});
    rows(std::type_identity<InGameItemMasterDataRepository>{});
    rows(std::type_identity<MobMasterDataRepository>{});
    rows(std::type_identity<PortableItemMasterDataRepository>{});
    rows(std::type_identity<ProfileFrameMasterDataRepository>{});
    rows(std::type_identity<ProfileIconMasterDataRepository>{});
    rows(std::type_identity<ProfileTitleMasterDataRepository>{});
    rows(std::type_identity<RepairMemoriesMasterDataRepository>{});
    rows(std::type_identity<SeasonMasterDataRepository>{});
    rows(std::type_identity<SkillMasterDataRepository>{});
    rows(std::type_identity<StageMasterDataRepository>{});
    rows(std::type_identity<StageSetMasterDataRepository>{});

    auto& characters = Open<CharacterMasterDataRepository>();
    // A default character is checked for its side as well as its presence, so swapping the two
    // defaults in the index would fail both lines.
    EXPECT_EQ(Await(characters.GetDefaultKiller())->Role(), InGameCharacterRole::Killer);
    EXPECT_EQ(Await(characters.GetDefaultSurvivor())->Role(), InGameCharacterRole::Survivor);
    EXPECT_NE(Await(Open<ProfileIconMasterDataRepository>().Get("")), nullptr);
    EXPECT_NE(Await(Open<ProfileFrameMasterDataRepository>().Get("")), nullptr);
    EXPECT_NE(Await(Open<ProfileTitleMasterDataRepository>().Get("")), nullptr);
}

TEST_F(ShippedContentTest, RecordIdsAreUniqueGuidsOrTheirFileNames) {
    // Maps an id to the address of the first file that uses it. One map serves all record types,
    // so a skill and a skin may not share an id either.
    std::map<std::string, std::string> owners;
    for (const auto& [address, record] : RecordFiles()) {
        if (!record.contains("id")) continue;  // stage rules
        const std::string id = record["id"];
        const std::string type = record.at("$type");
        if (type == "SeasonMasterData" || type == "BattlePassMasterData") {
            // Seasons and battle passes use readable ids that must equal the file name without its
            // extension: a season stored in Season01.asset must have the id Season01.
            EXPECT_EQ(id, fs::path(address).stem().string()) << address;
        } else {
            const auto guid = Orvik::Guid::TryParse(id);
            // Parsing alone is not enough. The id must also come back unchanged from ToString, so
            // a spelling that parses but is written differently by the Guid class fails. This
            // matters because ids are compared as plain text elsewhere in these tests.
            EXPECT_TRUE(guid && guid->ToString() == id) << address << ": " << id << " is no canonical GUID";
        }
        // On a duplicate, emplace changes nothing and returns the existing entry, so the message
        // can name both files that claim the id.
        const auto [owner, unique] = owners.emplace(id, address);
        EXPECT_TRUE(unique) << id << " is the id of " << owner->second << " and " << address;
    }
}

TEST_F(ShippedContentTest, EveryRecordFileIsReachedFromAnIndex) {
    // Holds the addresses found so far, and doubles as the guard that ends the recursion.
    std::set<std::string> reached;
    // Walks a JSON value in depth and treats any string that starts with MasterData/ as the
    // address of another file to open. It is a std::function because the lambda has to call itself
    // by name.
    std::function<void(const json&)> follow = [&](const json& value) {
        if (value.is_string()) {
            const std::string text = value;
            // The address is recorded before its file is followed. Two records that refer to each
            // other therefore stop at the second visit instead of recursing without end, and a
            // shared record is read once.
            if (text.starts_with("MasterData/") && reached.insert(text).second) {
                const auto file = fs::path(assets) / text;
                // The ASSERT leaves only this call of the lambda, so a missing file is reported
                // and the walk goes on with the remaining references.
                ASSERT_TRUE(fs::exists(file)) << text;
                follow(ReadJsonFile(file));
            }
        }
        // Structured means array or object. Iterating over an object yields its member values, so
        // references are found at any depth and under any member name.
        if (value.is_structured())
            for (const auto& element : value) follow(element);
    };
    for (const auto& index : fs::directory_iterator(MasterData() / "Repository")) follow(ReadJsonFile(index.path()));
    // Compares the exact address text, so a reference that differs from the file's path in letter
    // case does not count as reaching it.
    for (const auto& [address, record] : RecordFiles()) EXPECT_TRUE(reached.contains(address)) << address;
}

TEST_F(ShippedContentTest, EveryTextReferenceHasAnEntry) {
    // Keyed by table name, with the table's entries as the value. Text and asset tables are kept
    // apart because they are read from different members of the file.
    std::map<std::string, json> tables;
    std::map<std::string, json> assetTables;  // the logos' tables
    for (const auto& table : fs::directory_iterator(fs::path(assets) / "Resources" / "Localization")) {
        const auto name = table.path().stem().string();
        // rfind with position 0 can match only at the start, so this skips tables whose names do
        // not begin with Master.
        if (name.rfind("Master", 0) != 0) continue;
        const auto content = ReadJsonFile(table.path());
        auto& into = content.contains("assets") ? assetTables : tables;
        // Cuts the language suffix, so a file named MasterSkill_ja would be stored as MasterSkill,
        // the form that references use. A name without the suffix is kept whole, because rfind
        // then returns npos and substr takes everything.
        into[name.substr(0, name.rfind("_ja"))] = content.at(content.contains("assets") ? "assets" : "entries");
    }
    // Searches a record for objects that have a table member and looks their entry up. The member
    // name is passed down because it decides which group of tables applies.
    std::function<void(const std::string&, const std::string&, const json&)> check =
        [&](const std::string& address, const std::string& member, const json& value) {
            if (value.is_object() && value.contains("table")) {
                const std::string table = value["table"];
                const std::string entry = value["entry"];
                auto& in = member == "logoSprite" ? assetTables : tables;
                // The contains test must come first: operator[] on the map would add an empty
                // table for an unknown name.
                EXPECT_TRUE(in.contains(table) && in[table].contains(entry))
                    << address << ": " << member << " names " << table << "/" << entry;
                // A reference is a leaf, so its own members are not searched further.
                return;
            }
            if (value.is_object())
                for (const auto& [name, element] : value.items()) check(address, name, element);
            // Elements of an array keep the name of the member that holds the array, so a list
            // under logoSprite is still looked up in the asset tables.
            if (value.is_array())
                for (const auto& element : value) check(address, member, element);
        };
    for (const auto& [address, record] : RecordFiles()) check(address, "", record);

    // And the localisation system reads those tables.
    for (const auto& character : Await(Open<CharacterMasterDataRepository>().GetAll())) {
        // A failed look-up is recognised by this marker text, not by an exception. The skill
        // descriptions further down are instead checked for not throwing.
        EXPECT_NE(character->DisplayName(), "【ERROR】") << character->Id();
        EXPECT_NE(character->Title(), "【ERROR】") << character->Id();
    }
    const auto season = Await(Open<SeasonMasterDataRepository>().Get("Season01"));
    // Pins one exact text, which proves that the served string comes from the Japanese table; the
    // checks above show only that it is not the error marker.
    EXPECT_EQ(season->Title(), "第1シーズン");
    for (const auto& skill : Await(Open<SkillMasterDataRepository>().GetAll()))
        for (const auto& level : skill->SkillLevels()) EXPECT_NO_THROW(level.Description()) << skill->Id();
}

TEST_F(ShippedContentTest, CrossReferencesAreListedInTheirOwnIndexes) {
    // One repository per record type is opened here and reused for all look-ups below, so the
    // indexes are not opened again for each reference.
    auto& characters = Open<CharacterMasterDataRepository>();
    auto& skins = Open<CharacterSkinMasterDataRepository>();
    auto& skills = Open<SkillMasterDataRepository>();
    auto& items = Open<InGameItemMasterDataRepository>();
    auto& immortals = Open<ImmortalKillerMasterDataRepository>();
    auto& mobs = Open<MobMasterDataRepository>();
    auto& stages = Open<StageMasterDataRepository>();
    // A reference resolves at run time only when its record is listed under its id.
    auto listed = [&](auto& repository, const auto& record, const std::string& from) {
        // This ASSERT ends only the lambda, and the caller goes on to the next reference. A null
        // record counts as a failure, so callers test optional references themselves before
        // passing them in.
        ASSERT_NE(record, nullptr) << from;
        EXPECT_NO_THROW(Await(repository.Get(record->Id()))) << from << " refers to " << record->Id();
    };
    // Besides the skills in the list, this looks up the skill that a level overrides. It goes one
    // step only: for a skill A whose level targets B, both A and B are looked up, but the levels
    // of B are not walked from here.
    auto skillsListed = [&](const std::vector<std::shared_ptr<const SkillMasterData>>& list, const std::string& from) {
        for (const auto& skill : list) {
            listed(skills, skill, from);
            for (const auto& level : skill->SkillLevels())
                if (const auto enhance = level.SkillOverrideEffect()) listed(skills, enhance->TargetSkill(), skill->Id());
        }
    };

    for (const auto& character : Await(characters.GetAll())) {
        const auto& id = character->Id();
        skillsListed(character->UniqueSkills(), id);
        // The references guarded by an if are optional, and a character without them passes. The
        // immortal form's default weapon below has no such guard, so it is required once that form
        // exists.
        if (const auto dying = character->DyingSkill()) listed(skills, dying, id);
        if (const auto weapon = character->DefaultWeapon()) listed(items, weapon, id);
        if (const auto divine = character->DivineMasterData()) listed(mobs, divine, id);
        if (const auto immortal = character->ImmortalKillerMasterData()) {
            listed(immortals, immortal, id);
            skillsListed(immortal->UniqueSkills(), immortal->Id());
            listed(items, immortal->DefaultWeapon(), immortal->Id());
        }
        // Unlike the ASSERT inside the lambdas, this one ends the whole test, because the loop
        // below dereferences the stairs.
        ASSERT_NE(character->SkillStairs(), nullptr) << id;
        for (const auto& step : character->SkillStairs()->Steps()) skillsListed(step.Candidates(), id);
        int defaults = 0;
        // Adds the flags up as 0 or 1. A character with no skins, or with no default among them,
        // ends at 0, and one with two defaults ends at 2; both fail.
        for (const auto& skin : Await(skins.GetByCharacterId(id))) defaults += skin->IsDefault();
        EXPECT_EQ(defaults, 1) << id << " has " << defaults << " default skins";
    }
    for (const auto& skin : Await(skins.GetAll())) listed(characters, skin->CharacterMasterData(), skin->Id());
    for (const auto& mob : Await(mobs.GetAll())) skillsListed(mob->UniqueSkills(), mob->Id());
    // Portable items come in several kinds, and the cast yields null for those that are not
    // weapons, which have no weapon parameter to look up.
    for (const auto& item : Await(Open<PortableItemMasterDataRepository>().GetAll()))
        if (const auto weapon = std::dynamic_pointer_cast<const PortableWeaponMasterData>(item))
            listed(items, weapon->WeaponParameter(), item->Id());
    for (const auto& set : Await(Open<StageSetMasterDataRepository>().GetAll()))
        for (const auto& stage : set->Stages()) listed(stages, stage, set->Id());
    for (const auto& stage : Await(stages.GetAll())) {
        EXPECT_NE(stage->StageRuleMasterData(), nullptr) << stage->Id();
        EXPECT_FALSE(stage->StageSceneAssetReferences().empty()) << stage->Id();
    }
    std::set<std::pair<std::string, int>> numbers;
    for (const auto& scenario : Await(Open<RepairMemoriesMasterDataRepository>().GetAll())) {
        listed(characters, scenario->Character(), scenario->Id());
        // A scenario number must be unique within its character only: (A, 1), (A, 2) and (B, 1)
        // may stand together, while a second (A, 1) fails.
        EXPECT_TRUE(numbers.emplace(scenario->Character()->Id(), scenario->ScenarioNo()).second) << scenario->Id();
    }
}

TEST_F(ShippedContentTest, TheBackendCatalogAndTheMasterDataNameTheSameThings) {
    // The ids from all versions in the catalog file are merged, so an item listed in any one
    // version counts as known.
    std::map<std::string, std::set<std::string>> catalog;  // item class -> item ids
    for (const auto& version : ReadJsonFile(fs::path(assets) / "services" / "catalogs.json"))
        for (const auto& item : version.at("Items")) catalog[item.at("ItemClass")].insert(item.at("ItemId"));

    // Compares one item class with one repository. The catalog's ids must resolve to records, and
    // with bothWays the records must also be in the catalog. A class missing from the catalog
    // reads as an empty set, so the first loop passes with nothing to check and the second reports
    // each record.
    auto same = [&]<class Repository>(std::type_identity<Repository>, const std::string& itemClass, bool bothWays) {
        auto& repository = Open<Repository>();
        for (const auto& id : catalog[itemClass])
            EXPECT_NO_THROW(Await(repository.Get(id))) << itemClass << " " << id << " has no master record";
        if (!bothWays) return;
        for (const auto& record : Await(repository.GetAll()))
            EXPECT_TRUE(catalog[itemClass].contains(record->Id())) << itemClass << " " << record->Id() << " is not in the catalog";
    };
    same(std::type_identity<CharacterMasterDataRepository>{}, "Character", true);
    same(std::type_identity<CharacterSkinMasterDataRepository>{}, "Skin", true);
    same(std::type_identity<ProfileIconMasterDataRepository>{}, "Icon", true);
    same(std::type_identity<ProfileFrameMasterDataRepository>{}, "Frame", true);
    same(std::type_identity<ProfileTitleMasterDataRepository>{}, "Title", true);
    // Portable weapons given by the game settings need not be sold.
    same(std::type_identity<PortableItemMasterDataRepository>{}, "Portable", false);

    // A scenario may reward an item of any class, so its reward is looked up among the ids of all
    // classes together.
    std::set<std::string> everything;
    for (const auto& [itemClass, ids] : catalog) everything.insert(ids.begin(), ids.end());
    for (const auto& scenario : Await(Open<RepairMemoriesMasterDataRepository>().GetAll()))
        EXPECT_TRUE(everything.contains(scenario->RewardItemId())) << scenario->Id() << " rewards " << scenario->RewardItemId();
}

// The backend's seed title data names the same roles, stairs, shareable skills, skins and scenarios as the master
// data, by the master records' ids.
TEST_F(ShippedContentTest, TheSeedTitleDataTablesNameTheMasterRecords) {
    const auto titleData = ReadJsonFile(fs::path(assets) / "services" / "title-data.json");
    // A title data value may be JSON itself or a string that contains JSON text. Both come back as
    // a parsed copy, so the loops below need not care which form a table uses.
    auto table = [&](const char* key) {
        const auto& value = titleData.at(key);
        return value.is_string() ? json::parse(value.get<std::string>()) : value;
    };
    // The seed tables store roles as numbers, so the enum's numeric values are part of the data
    // format: renumbering its members makes these comparisons fail until the seed is changed too.
    auto roleNumber = [](auto role) { return static_cast<int>(role); };

    // Each character's stairs: every candidate once, with its step and one cost for each of its levels.
    using StairsRow = std::tuple<std::string, int, std::size_t>;  // skill id, step, number of levels
    // The rows are vectors, so their order counts as well as their content. Steps {A, B} and {C}
    // give A with step 0, B with step 0 and C with step 1, and the seed must list them in that
    // order.
    std::map<std::string, std::vector<StairsRow>> masterStairs, seedStairs;
    std::map<std::string, int> masterRoles, seedRoles;
    for (const auto& character : Await(Open<CharacterMasterDataRepository>().GetAll())) {
        masterRoles[character->Id()] = roleNumber(character->Role());
        auto& rows = masterStairs[character->Id()];
        // Declared inside the loop, so a skill may stand on the stairs of several characters but
        // only once on those of one.
        std::set<std::string> named;
        const auto stairs = character->SkillStairs();
        ASSERT_NE(stairs, nullptr) << character->Id();
        for (std::size_t step = 0; step < stairs->Steps().size(); ++step) {
            for (const auto& skill : stairs->Steps()[step].Candidates()) {
                EXPECT_TRUE(named.insert(skill->Id()).second)
                    << character->Id() << " names " << skill->Id() << " on more than one step";
                rows.emplace_back(skill->Id(), static_cast<int>(step), skill->SkillLevels().size());
            }
        }
    }
    for (const auto& row : table("CharacterRoleTable"))
        seedRoles[row.at("CharacterId").get<std::string>()] = row.at("Role").get<int>();
    // Comparing whole maps works in both directions: a character missing from the seed, an extra
    // one there and a differing role all fail here.
    EXPECT_EQ(seedRoles, masterRoles);
    for (const auto& row : table("SkillStairsTable")) {
        const std::string character = row.at("CharacterId");
        // Must run before the next line, whose operator[] creates the entry and would make this
        // check fail for the first row too.
        EXPECT_FALSE(seedStairs.contains(character)) << character << " has two stairs rows";
        auto& rows = seedStairs[character];
        for (const auto& skill : row.at("Skills")) {
            const auto& costs = skill.at("LevelUpCost");
            // A zero cost is allowed. The number of costs goes into the row and is compared with
            // the number of skill levels, so a skill with three levels needs three costs.
            for (const auto& cost : costs) EXPECT_GE(cost.get<int>(), 0) << skill.at("Id");
            rows.emplace_back(skill.at("Id").get<std::string>(), skill.at("StepIndex").get<int>(), costs.size());
        }
    }
    EXPECT_EQ(seedStairs, masterStairs);

    // The shareable skills with the side that may carry them, and no other skill.
    std::map<std::string, int> masterSharing, seedSharing;
    for (const auto& skill : Await(Open<SkillMasterDataRepository>().GetAll()))
        if (skill->SkillType() == SkillType::ShareablePassiveSkill)
            masterSharing[skill->Id()] = roleNumber(skill->SharingRange().PlayerRole());
    for (const auto& row : table("SkillSharingRangeTable")) {
        const std::string skill = row.at("SkillId");
        // The row is inserted inside the check. If a skill comes twice, the first row stays and
        // the second is reported here, since the map comparison alone could not show it.
        EXPECT_TRUE(seedSharing.emplace(skill, row.at("Role").get<int>()).second) << skill << " is listed twice";
    }
    EXPECT_EQ(seedSharing, masterSharing);

    // Each skin with its character, whether it is a default one (what "StartBattle" lets a player
    // wear without owning it), its rarity (what a held one is worth in crystals) and its series.
    using SkinRow = std::tuple<std::string, bool, std::string, std::string>;
    std::map<std::string, SkinRow> masterSkins, seedSkins;
    for (const auto& skin : Await(Open<CharacterSkinMasterDataRepository>().GetAll())) {
        const auto character = skin->CharacterMasterData();
        ASSERT_NE(character, nullptr) << skin->Id();
        // The rarity is compared by its enum name, because the seed stores it as text.
        masterSkins[skin->Id()] = {character->Id(), skin->IsDefault(), std::string(Orvik::EnumName(skin->Rarity())),
                                   skin->SeriesId()};
    }
    for (const auto& row : table("CharacterSkinTable")) {
        const std::string skin = row.at("SkinId");
        // A row may leave out its rarity, which then reads as N, and its series, which reads as
        // empty. The omission passes only if the master skin has those same values. The other
        // members are required, and at throws without them.
        const SkinRow seed{row.at("CharacterId").get<std::string>(), row.at("IsDefault").get<bool>(),
                           row.value("Rarity", std::string("N")), row.value("SeriesId", std::string())};
        EXPECT_TRUE(seedSkins.emplace(skin, seed).second) << skin << " is listed twice";
    }
    EXPECT_EQ(seedSkins, masterSkins);
    // Every rarity a held character or skin can be turned in at.
    const auto& amounts = table("RedeemCrystalAmounts");
    // SS is asked for by itself because the loop below covers only the rarities that skins have,
    // and no skin need be SS.
    EXPECT_TRUE(amounts.contains("SS")) << "characters count as SS";
    for (const auto& [id, skin] : masterSkins) EXPECT_TRUE(amounts.contains(std::get<2>(skin))) << id;

    // The sides' default characters, which "StartBattle" lets every player play.
    auto& characters = Open<CharacterMasterDataRepository>();
    const auto defaultKiller = Await(characters.GetDefaultKiller());
    const auto defaultSurvivor = Await(characters.GetDefaultSurvivor());
    // Fatal, because both pointers are dereferenced when the expected set is built.
    ASSERT_NE(defaultKiller, nullptr);
    ASSERT_NE(defaultSurvivor, nullptr);
    std::set<std::string> seedDefaults;
    for (const auto& id : table("DefaultCharacters")) seedDefaults.insert(id.get<std::string>());
    // The extra parentheses are needed: the preprocessor would otherwise split the braced list at
    // its comma and pass the macro too many arguments. As both sides are sets, the order of the
    // ids in the seed does not matter.
    EXPECT_EQ(seedDefaults, (std::set<std::string>{defaultKiller->Id(), defaultSurvivor->Id()}));

    // The scenarios with their character, required level and reward.
    using ScenarioRow = std::tuple<std::string, int, std::string>;
    std::map<std::string, ScenarioRow> masterScenarios, seedScenarios;
    for (const auto& scenario : Await(Open<RepairMemoriesMasterDataRepository>().GetAll()))
        masterScenarios[scenario->Id()] = {scenario->Character()->Id(), scenario->RequiredLevel(),
                                           scenario->RewardItemId()};
    for (const auto& row : table("ScenarioRewardTable")) {
        const std::string id = row.at("Id");
        const ScenarioRow scenario{row.at("CharacterId").get<std::string>(), row.at("RequiredLevel").get<int>(),
                                   row.at("RewardItemId").get<std::string>()};
        // As with the skins, the first row for an id is kept and a repeat is reported here, before
        // the comparison of the whole maps finds missing, extra or differing scenarios.
        EXPECT_TRUE(seedScenarios.emplace(id, scenario).second) << id << " is listed twice";
    }
    EXPECT_EQ(seedScenarios, masterScenarios);
}

}  // namespace
