/*
 * Follows master-data repositories from first load to disposal: lookups by id, role or related
 * record, defaults, broken assets, retries and calls still pending. The tests write an index of
 * ids and addresses plus the records behind it, then run frames until the returned tasks finish. A
 * successful load is kept and answers later calls without the files, while a failed one is
 * repeated by the next call. Loading also follows the addresses inside records, so an asset that
 * is merely referred to can make the whole load fail. Files therefore have to be complete before
 * the frames that load them run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/data/Exceptions.h"
#include "src/masterdata/CharacterMasterDataRepository.h"
#include "src/masterdata/CharacterSkinMasterDataRepository.h"
#include "src/masterdata/ImmortalKillerMasterData.h"
#include "src/masterdata/MasterDataExceptions.h"
#include "src/masterdata/ProfileFrameMasterDataRepository.h"
#include "src/masterdata/ProfileIconMasterDataRepository.h"
#include "src/masterdata/ProfileTitleMasterDataRepository.h"
#include "src/masterdata/SkillMasterDataRepository.h"
#include "src/masterdata/SkillOverrideEffectMasterData.h"
#include "src/masterdata/WeaponMasterData.h"
#include "tests/masterdata/MasterDataFixture.h"

namespace {

using namespace Orvik::MasterData;
using Orvik::Testing::MasterDataFixture;

// Keeps the order of the view, so comparing the result checks the sequence as well as the members.
std::vector<std::string> Ids(const MasterDataView<CharacterMasterData>& characters) {
    std::vector<std::string> ids;
    for (const auto& character : characters) ids.push_back(character->Id());
    return ids;
}

// The helpers write a record and answer its address without listing it; the tests put that address
// into an index or into another record's field.
class RepositoryTest : public MasterDataFixture {
protected:
    // The id doubles as the file name, so two records with one id would overwrite each other, even
    // if they were of different kinds.
    std::string Skill(const std::string& id) {
        return Record(id, {{"$type", "SkillMasterData"}, {"id", id}, {"displayName", "skill " + id}});
    }
    std::string Character(const std::string& id, const char* role, int listOrder, json more = json::object()) {
        // update() overwrites members that are already there, so "more" can add fields but can't
        // change the kind, id, role or list order passed as arguments.
        more.update({{"$type", "CharacterMasterData"}, {"id", id}, {"role", role}, {"listOrder", listOrder}});
        return Record(id, more);
    }
};

TEST_F(RepositoryTest, AnUnknownIdFailsAndTheLoadedIndexKeepsAnswering) {
    Index("SkillMasterDataRepositoryIndex", {{"a", Skill("a")}, {"b", Skill("b")}});
    SkillMasterDataRepository repository;

    // This first call loads the index, and what fails is the lookup alone. The loaded records
    // stay, which is why "b" is still answered once the files are gone.
    EXPECT_THROW(Await(repository.Get("missing")), KeyNotFoundException);
    EXPECT_THROW(Await(repository.Get("A")), KeyNotFoundException);  // ids compare exactly
    RemoveAll();  // a second load would fail now
    EXPECT_EQ(Await(repository.Get("b"))->DisplayName(), "skill b");
    const auto all = Await(repository.GetAll());
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->Id(), "a");
}

TEST_F(RepositoryTest, ProfileRepositoriesAnswerTheIndexDefaultForAnEmptyId) {
    const auto icon = Record("icon", {{"$type", "ProfileIconMasterData"}, {"id", "icon"}});
    const auto frame = Record("frame", {{"$type", "ProfileFrameMasterData"}, {"id", "frame"}});
    const auto title = Record("title", {{"$type", "ProfileTitleMasterData"}, {"id", "title"}});
    // The default is a separate member beside the map and holds a record address, not an id.
    Index("ProfileIconMasterDataRepositoryIndex", {{"icon", icon}}, {{"defaultMasterData", icon}});
    Index("ProfileFrameMasterDataRepositoryIndex", {{"frame", frame}}, {{"defaultMasterData", frame}});
    Index("ProfileTitleMasterDataRepositoryIndex", {{"title", title}});  // names no default

    ProfileIconMasterDataRepository icons;
    ProfileFrameMasterDataRepository frames;
    ProfileTitleMasterDataRepository titles;
    EXPECT_EQ(Await(icons.Get(""))->Id(), "icon");
    EXPECT_EQ(Await(frames.Get(""))->Id(), "frame");
    // An empty id with no default in the index gives null, so callers of Get have to allow for a
    // null record here.
    EXPECT_EQ(Await(titles.Get("")), nullptr);
    EXPECT_EQ(Await(titles.Get("title"))->Id(), "title");
    // The default serves the empty id only; an unknown id still fails, even though this index
    // names a default.
    EXPECT_THROW(Await(icons.Get("other")), KeyNotFoundException);
}

TEST_F(RepositoryTest, CharactersAreListedByListOrderAndFilteredByRole) {
    // Listed out of order on purpose. Order 0 is shared by mob, ik and k0, order 1 by s1 and k1,
    // order 2 by k2 and s2, so a sort that isn't stable could swap them.
    Index("CharacterMasterDataRepositoryIndex",
          {{"k2", Character("k2", "Killer", 2)},
           {"s1", Character("s1", "Survivor", 1)},
           {"mob", Character("mob", "Mob", 0)},
           {"k1", Character("k1", "Killer", 1)},
           {"s2", Character("s2", "Survivor", 2)},
           {"ik", Character("ik", "ImmortalKiller", 0)},
           {"mimic", Character("mimic", "MimicSurvivor", 3)},
           {"k0", Character("k0", "Killer", 0)}},
          {{"defaultKillerMasterData", "MasterData/Test/k1.asset"}});
    CharacterMasterDataRepository repository;

    // Stable: equal orders keep index order.
    EXPECT_EQ(Ids(Await(repository.GetAll())),
              (std::vector<std::string>{"mob", "ik", "k0", "s1", "k1", "k2", "s2", "mimic"}));
    // Roles are matched exactly: "ImmortalKiller" is not among the killers, nor "MimicSurvivor"
    // among the survivors below.
    EXPECT_EQ(Ids(Await(repository.GetKillerMasters())), (std::vector<std::string>{"k0", "k1", "k2"}));
    EXPECT_EQ(Ids(Await(repository.GetSurvivorsMasters())), (std::vector<std::string>{"s1", "s2"}));
    // Comes from the address in the index, not from the sorted list, whose first killer is k0. The
    // survivor default is absent and so gives null.
    EXPECT_EQ(Await(repository.GetDefaultKiller())->Id(), "k1");
    EXPECT_EQ(Await(repository.GetDefaultSurvivor()), nullptr);
    EXPECT_EQ(Await(repository.Get("s2"))->ListOrder(), 2);
}

TEST_F(RepositoryTest, ACharacterIsFoundByItsImmortalKillerInIndexOrder) {
    const auto form = Record("form", {{"$type", "ImmortalKillerMasterData"}, {"id", "form"}});
    // Both "late" and "early" refer to the same form. "late" is listed first but has list order 9
    // against 1, so finding it shows that this search ignores the list order used by GetAll.
    // "plain" has no form and must be passed over.
    Index("CharacterMasterDataRepositoryIndex",
          {{"plain", Character("plain", "Killer", 0)},
           {"late", Character("late", "Killer", 9, {{"immortalKillerMasterData", form}})},
           {"early", Character("early", "Killer", 1, {{"immortalKillerMasterData", form}})}});
    CharacterMasterDataRepository repository;

    EXPECT_EQ(Await(repository.GetByImmortalKillerId("form"))->Id(), "late");
    // No match gives null here, unlike Get, which throws for an unknown id.
    EXPECT_EQ(Await(repository.GetByImmortalKillerId("nobody")), nullptr);
    EXPECT_EQ(Await(repository.Get("late"))->ImmortalKillerMasterData()->Id(), "form");
}

TEST_F(RepositoryTest, SkinsAreFoundByTheirCharacterInIndexOrder) {
    const auto aoi = Character("aoi", "Survivor", 0);
    const auto ren = Character("ren", "Survivor", 0);
    // The second parameter is the character's address, although the repository is later asked by
    // character id; the id comes from the resolved record.
    auto skin = [&](const std::string& id, const std::string& character) {
        return Record(id, {{"$type", "CharacterSkinMasterData"}, {"id", id}, {"characterMasterData", character}});
    };
    const auto orphan = Record("orphan", {{"$type", "CharacterSkinMasterData"}, {"id", "orphan"}});
    Index("CharacterSkinMasterDataRepositoryIndex", {{"aoi-2", skin("aoi-2", aoi)},
                                                     {"orphan", orphan},  // names no character: never found
                                                     {"ren-1", skin("ren-1", ren)},
                                                     {"aoi-1", skin("aoi-1", aoi)}});
    CharacterSkinMasterDataRepository repository;

    // "aoi-2" comes before "aoi-1" as in the index, so the result is not sorted by id. A character
    // without skins gives an empty list, not a failure.
    const auto skins = Await(repository.GetByCharacterId("aoi"));
    ASSERT_EQ(skins.size(), 2u);
    EXPECT_EQ(skins[0]->Id(), "aoi-2");
    EXPECT_EQ(skins[1]->Id(), "aoi-1");
    EXPECT_TRUE(Await(repository.GetByCharacterId("nobody")).empty());
    EXPECT_EQ(Await(repository.Get("ren-1"))->CharacterMasterData()->Id(), "ren");
}

TEST_F(RepositoryTest, AnIndexWithoutTwoListsOfEqualLengthIsEmpty) {
    // The record itself exists and is valid, so an empty result can only come from the shape of
    // the map.
    const auto a = Skill("a");
    // Two keys against one value, keys without values, and a null map. All three count as an empty
    // index, so Get fails with KeyNotFoundException and not with a load error.
    for (const json& map : {json{{"keys", {"a", "b"}}, {"values", {a}}}, json{{"keys", {"a"}}}, json(nullptr)}) {
        // Written by hand because the Index helper adds keys and values in pairs and can't produce
        // lists of different lengths.
        Write("MasterData/Repository/SkillMasterDataRepositoryIndex.asset",
              {{"$type", "SkillMasterDataRepositoryIndex"}, {"map", map}});
        SkillMasterDataRepository repository;
        EXPECT_TRUE(Await(repository.GetAll()).empty()) << map;
        EXPECT_THROW(Await(repository.Get("a")), KeyNotFoundException) << map;
    }
}

TEST_F(RepositoryTest, CallsBeforeTheFirstLoadFinishesAllComplete) {
    Index("SkillMasterDataRepositoryIndex", {{"a", Skill("a")}, {"b", Skill("b")}});
    SkillMasterDataRepository repository;

    // No frame runs between these three calls, so all of them are waiting on a load that has not
    // finished.
    auto first = repository.Get("a");
    auto second = repository.Get("b");
    auto all = repository.GetAll();
    // Holds only while loading needs at least one frame; a load that completed inside Get would
    // break this check.
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_EQ(Await(first)->Id(), "a");
    EXPECT_EQ(Await(second)->Id(), "b");
    EXPECT_EQ(Await(all).size(), 2u);
}

TEST_F(RepositoryTest, AFailedLoadIsTriedAgainByTheNextCall) {
    // Created before any index exists, and the same object is used again after the failure.
    // Keeping the failed load would make the last lookup fail too.
    SkillMasterDataRepository repository;
    try {
        Await(repository.Get("a"));
        FAIL() << "the missing index loaded";
    } catch (const MasterDataLoadException& e) {
        // The error carries the address of the index, since that is the asset that is missing.
        EXPECT_EQ(e.Address(), SkillMasterDataRepository::IndexPath);
        EXPECT_NE(std::string(e.what()).find("could not be loaded"), std::string::npos) << e.what();
    }
    Index("SkillMasterDataRepositoryIndex", {{"a", Skill("a")}});
    EXPECT_EQ(Await(repository.Get("a"))->Id(), "a");
}

TEST_F(RepositoryTest, AMalformedIndexOrRecordFailsNamingTheAssetAtFault) {
    const std::string index = "MasterData/Repository/CharacterMasterDataRepositoryIndex.asset";
    const std::string onibi = "MasterData/Test/onibi.asset";
    const json character = {{"$type", "CharacterMasterData"}, {"id", "onibi"}};
    const json listing = {{"$type", "CharacterMasterDataRepositoryIndex"},
                          {"map", {{"keys", {"onibi"}}, {"values", {onibi}}}}};
    // merge_patch merges objects member by member but replaces arrays whole: patching "values"
    // keeps "keys", and a null inside a list stays an element instead of deleting something. The
    // base is taken by value, so the shared listing and character stay unchanged.
    auto with = [](json base, const json& patch) {
        base.merge_patch(patch);
        return base;
    };
    // The index is held as text so that it can be invalid JSON. "faulty" is the address the
    // exception must carry, and "problem" a fragment its message must contain.
    struct Case {
        const char* name;
        std::string indexText;
        json record;  // null: no record file
        std::string faulty;
        std::string problem;
    };
    // The index is at fault for what it lists: a missing or unset record, one of the wrong kind,
    // or one whose id differs from its key. A record is at fault for its own content, including
    // references that lead nowhere or to another kind. The reference case points "defaultWeapon"
    // back at the character itself to get an existing record of the wrong kind.
    const std::vector<Case> cases = {
        {"syntax", R"({"$type": "CharacterMasterDataRepositoryIndex", "map": )", character, index, "Invalid JSON"},
        {"not an object", "[]", character, index, "expected an object"},
        {"index of another kind", with(listing, {{"$type", "SkillMasterDataRepositoryIndex"}}).dump(), character,
         index, "is a SkillMasterDataRepositoryIndex, not a CharacterMasterDataRepositoryIndex"},
        {"key listed twice", with(listing, {{"map", {{"keys", {"onibi", "onibi"}}, {"values", {onibi, onibi}}}}}).dump(),
         character, index, "listed twice"},
        {"key is not the record's id", with(listing, {{"map", {{"keys", {"kagekiri"}}}}}).dump(), character, index,
         "its id is \"onibi\", not the key \"kagekiri\""},
        {"listed record missing", listing.dump(), nullptr, index, "which could not be loaded"},
        {"listed record outside the root", with(listing, {{"map", {{"values", {"../onibi.asset"}}}}}).dump(), nullptr,
         index, "which could not be loaded"},
        {"unset entry", with(listing, {{"map", {{"values", {""}}}}}).dump(), nullptr, index, "must be set"},
        {"record of another kind", listing.dump(), {{"$type", "SkillMasterData"}, {"id", "onibi"}}, index,
         "a SkillMasterData: expected a CharacterMasterData"},
        {"record without type", listing.dump(), {{"id", "onibi"}}, onibi, "names no \"$type\""},
        {"record of no known kind", listing.dump(), with(character, {{"$type", "Oni"}}), onibi, "no master-data kind"},
        {"bad field", listing.dump(), with(character, {{"maxHp", "ten"}}), onibi, "maxHp"},
        {"misspelt member", listing.dump(), with(character, {{"maxHP", 12}}), onibi, "\"maxHP\": no such member"},
        {"misspelt member of an inline record", listing.dump(),
         with(character, {{"uniqueSkills", {"MasterData/Test/skill.asset"}}}), "MasterData/Test/skill.asset",
         "skillLevels[0].levelUpcost"},
        {"misspelt member of the map", with(listing, {{"map", {{"key", {"onibi"}}}}}).dump(), character, index,
         "map.key"},
        {"bad enumeration", listing.dump(), with(character, {{"role", 7}}), onibi, "role"},
        {"reference of another kind", listing.dump(), with(character, {{"defaultWeapon", onibi}}), onibi,
         "\"defaultWeapon\" refers to \"" + onibi + "\", a CharacterMasterData: expected a WeaponMasterData"},
        {"unset list element", listing.dump(), with(character, {{"uniqueSkills", {nullptr}}}), onibi,
         "uniqueSkills[0]"},
        {"referenced record missing", listing.dump(),
         with(character, {{"dyingSkill", "MasterData/Test/none.asset"}}), onibi, "which could not be loaded"},
    };
    for (const auto& c : cases) {
        // Removes the assets of the previous case, so that a case without a record really finds
        // none.
        RemoveAll();
        WriteText(index, c.indexText);
        if (!c.record.is_null()) Write(onibi, c.record);
        // Misspells "levelUpCost" on purpose. The file is present in every case but does harm only
        // where the character lists it under "uniqueSkills".
        Write("MasterData/Test/skill.asset",
              {{"$type", "SkillMasterData"}, {"id", "skill"}, {"skillLevels", {{{"levelUpcost", 1}}}}});
        CharacterMasterDataRepository repository;
        try {
            Await(repository.Get("onibi"));
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const MasterDataLoadException& e) {
            EXPECT_EQ(e.Address(), c.faulty) << c.name;
            const std::string message = e.what();
            EXPECT_NE(message.find(c.problem), std::string::npos) << c.name << ": " << message;
            // The message names the index even when another asset is at fault, so a reader can see
            // which load failed.
            EXPECT_NE(message.find(index), std::string::npos) << c.name << ": " << message;
        }
    }
}

TEST_F(RepositoryTest, RecordsStayValidAfterTheRepositoryIsDisposed) {
    const auto weapon = Record("nata", {{"$type", "WeaponMasterData"}, {"id", "nata"}, {"damage", 3}});
    Index("CharacterMasterDataRepositoryIndex", {{"onibi", Character("onibi", "Killer", 0, {{"defaultWeapon", weapon}})}});
    // Declared outside the block so that the record outlives the repository that loaded it.
    std::shared_ptr<const CharacterMasterData> onibi;
    {
        CharacterMasterDataRepository repository;
        onibi = Await(repository.Get("onibi"));
        repository.Dispose();
        // Disposal ends lookups even for ids that were already loaded; only records handed out
        // earlier remain usable.
        EXPECT_THROW(Await(repository.Get("onibi")), Orvik::InvalidOperationException);
    }
    // The weapon was reached by reference and not requested directly, yet it stays alive together
    // with the character.
    EXPECT_EQ(onibi->DefaultWeapon()->Damage(), 3);
}

TEST_F(RepositoryTest, ARepositoryDestroyedWhileLoadingLeavesItsCallsToFinish) {
    Index("SkillMasterDataRepositoryIndex", {{"a", Skill("a")}});
    // Held by pointer so that it can be destroyed between the call and the first frame that would
    // carry on the load.
    auto repository = std::make_unique<SkillMasterDataRepository>();
    auto pending = repository->Get("a");
    repository.reset();
    // The pending task has to finish with an exception; a task left open would make Await report
    // that it did not finish.
    EXPECT_THROW(Await(pending), Orvik::InvalidOperationException);
}

TEST_F(RepositoryTest, RecordsReferredToTwiceOrInACycleAreOneObject) {
    const auto nata = Record("nata", {{"$type", "WeaponMasterData"}, {"id", "nata"}});
    // An enhance skill whose override targets the skill itself.
    const auto override = Record("override", {{"$type", "SkillOverrideEffectMasterData"},
                                              {"id", "override"},
                                              {"targetSkill", "MasterData/Test/enhance.asset"}});
    Record("enhance", {{"$type", "SkillMasterData"},
                       {"id", "enhance"},
                       {"skillType", "EnhanceSkill"},
                       {"skillLevels", {{{"overrideEffect", override}}}}});
    Index("CharacterMasterDataRepositoryIndex",
          {{"a", Character("a", "Killer", 0, {{"defaultWeapon", nata}, {"uniqueSkills", {"MasterData/Test/enhance.asset"}}})},
           {"b", Character("b", "Killer", 0, {{"defaultWeapon", nata}})}});
    CharacterMasterDataRepository repository;

    const auto a = Await(repository.Get("a"));
    const auto b = Await(repository.Get("b"));
    // Compares pointers, not contents: both characters must share one weapon object, not hold
    // equal copies.
    EXPECT_EQ(a->DefaultWeapon(), b->DefaultWeapon());
    const auto enhance = a->UniqueSkills().at(0);
    // Going from the skill to its override and on to the target returns to the same object, so
    // loading must link back to a record already begun instead of building it again without end.
    EXPECT_EQ(enhance->SkillLevels().at(0).SkillOverrideEffect()->TargetSkill(), enhance);
}

}  // namespace
