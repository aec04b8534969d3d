/*
 * Runs feed requests from the organizer to the slot on a survivor's item, against record files and
 * an asset catalog written to a temporary folder. SetUp writes the files, registers the templates
 * and points the asset and master data loaders at the folder before a repository or organizer
 * exists. A request resolves a feed type or an explicit id to a record, loads the record's
 * template and hands it to the item, which queues and shows it. The tests check that path through
 * the returned task, the repository's cache, the item's waiting count and the objects under its
 * slot.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/assets/Addressables.h"
#include "platform/assets/AddressablesSettings.h"
#include "platform/assets/TemplateRegistry.h"
#include "src/battle/hud/FeedMessageOrganizer.h"
#include "src/battle/hud/FeedMessageRepository.h"
#include "src/masterdata/MasterDataAssetSource.h"
#include "tests/battle/hudsurvivors/SurvivorsFixture.h"

namespace Orvik::Testing {
namespace {

using MasterData::FeedMessageType;

// Feed records under a folder of their own: "feed-a" and "feed-b" name templates that load,
// "feed-broken" one the catalog does not list.
class FeedOrganizerTest : public SurvivorsFixture {
protected:
    void SetUp() override {
        SurvivorsFixture::SetUp();
        const std::filesystem::path root = folder.path();
        // Keys and values pair up by position, so "feed-b" leads to B.asset. The paths must match
        // the file names WriteRecord builds.
        Write(root / "MasterData/Repository/FeedMessageMasterDataRepositoryIndex.asset",
              R"({"$type": "FeedMessageMasterDataRepositoryIndex", "map": {"keys": ["feed-a", "feed-b", "feed-broken"],
                  "values": ["MasterData/FeedMessage/A.asset", "MasterData/FeedMessage/B.asset", "MasterData/FeedMessage/Broken.asset"]}})");
        WriteRecord(root, "A", "feed-a", "StartUnlock", "Feeds/A");
        WriteRecord(root, "B", "feed-b", "Dying", "Feeds/B");
        WriteRecord(root, "Broken", "feed-broken", "Guard", "Feeds/Missing");
        // Feeds/Missing is left out on purpose: the record of "feed-broken" can be read, but its
        // template address leads nowhere.
        Write(root / "AddressableCatalog.json",
              R"({"catalogId": "FeedOrganizerTest", "assets": [{"address": "Feeds/A", "guid": "000000000000000000000000000000a1", "type": "GameObject"},
                  {"address": "Feeds/B", "guid": "000000000000000000000000000000b1", "type": "GameObject"}]})");
        // The lambda copies only the pointer. That is enough, because the string literals outlive
        // the loop and the registration.
        for (const char* address : {"Feeds/A", "Feeds/B"})
            Platform::Assets::TemplateRegistry::Register(address, [address] { return GameObject::CreateTemplate(address); });
        Platform::Assets::AddressablesSettings settings;
        settings.assetsRoot = folder.path();
        Platform::Assets::Addressables::Configure(settings);
        MasterData::MasterDataAssetSource::UseFilesUnder(folder.path());

        repository = GameObject::Create("Feeds")->AddComponent<Battle::FeedMessageRepository>();
        organizer = GameObject::Create("Organizer")->AddComponent<Battle::FeedMessageOrganizer>();
        // StartUnlock has a full path to a template, Guard fails at the template, and Escaped
        // names an id the index does not hold. Types not listed here, such as KillerFound, have no
        // default at all.
        organizer->defaultFeedMessageMap = {{FeedMessageType::StartUnlock, "feed-a"}, {FeedMessageType::Guard, "feed-broken"},
                                            {FeedMessageType::Escaped, "feed-unknown"}};
        other = MakeCharacter("Other", InGameCharacterRole::Survivor, true);
        // The view has to know the character first; the lookup by instance id on the next line
        // depends on it.
        view->SetSurvivor(other);
        item = view->ItemOf(other->GetInstanceID());
        RunFrames(5);
    }
    void TearDown() override {
        SurvivorsFixture::TearDown();
        // Templates and loader settings are global, so they are undone here, or the next test
        // would start with this one's registrations and folder.
        for (const char* address : {"Feeds/A", "Feeds/B"}) Platform::Assets::TemplateRegistry::Unregister(address);
        MasterData::MasterDataAssetSource::UseFilesUnder("");
        Platform::Assets::Addressables::Configure({});
    }

    static void Write(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // The arguments are pasted into the JSON without escaping, so they must not contain quotes or
    // backslashes.
    static void WriteRecord(const std::filesystem::path& root, const std::string& file, const std::string& id, const std::string& type,
                            const std::string& templateAddress) {
        Write(root / ("MasterData/FeedMessage/" + file + ".asset"),
              R"({"$type": "FeedMessageMasterData", "id": ")" + id + R"(", "feedMessageType": ")" + type +
                  R"(", "feedMessageTemplateAsset": ")" + templateAddress + R"(", "description": ""})");
    }
    // The feeds on the item's slot by name.
    std::vector<std::string> ShownFeeds() const {
        std::vector<std::string> names;
        auto* slot = item->feedMessageRoot->transform();
        for (int i = 0; i < slot->childCount(); ++i) names.push_back(slot->GetChild(i)->gameObject()->name());
        return names;
    }

    // A fixture member, so it outlives TearDown, which turns the loaders away from the folder
    // first.
    TempDir folder;
    Battle::FeedMessageRepository* repository = nullptr;
    Battle::FeedMessageOrganizer* organizer = nullptr;
    Battle::CharacterBehaviour* other = nullptr;
    Battle::InGameSurvivorsViewItem* item = nullptr;
};

TEST_F(FeedOrganizerTest, TheFirstFeedOfAnIdLoadsItsTemplateAndLaterOnesComeFromTheCache) {
    auto first = organizer->Show(other, FeedMessageType::StartUnlock);
    EXPECT_FALSE(first.IsCompleted()) << "waits for the record and the template";
    Await(first);
    EXPECT_TRUE(repository->IsCached("feed-a"));
    RunFrames(3);
    EXPECT_EQ(ShownFeeds(), std::vector<std::string>{"Feeds/A(Clone)"});

    // Another type with the same feed id: no load this time.
    auto again = organizer->Show(other, FeedMessageType::HalfUnlocked, "feed-a");
    EXPECT_TRUE(again.IsCompleted());
    // The first feed has already left the queue to be shown, so only the new one counts as
    // waiting.
    EXPECT_EQ(item->WaitingFeedCount(), 1u);
}

TEST_F(FeedOrganizerTest, TwoRequestsOfOneIdInAFrameBothLoadAndBothShow) {
    // Both calls start before a frame runs, so the second finds nothing cached yet. Different
    // types keep the item from dropping one as a duplicate.
    auto first = organizer->Show(other, FeedMessageType::Dying, "feed-b");
    auto second = organizer->Show(other, FeedMessageType::GetWeapon, "feed-b");
    Await(first);
    Await(second);
    EXPECT_TRUE(repository->IsCached("feed-b"));
    EXPECT_TRUE(RunUntil([&] { return ShownFeeds() == std::vector<std::string>{"Feeds/B(Clone)"}; }));
    // The queue is empty and one feed stands in the slot only once the second has replaced the
    // first. A feed stays three seconds at most, so 300 frames, or five seconds, are enough.
    EXPECT_TRUE(RunUntil([&] { return item->WaitingFeedCount() == 0u && ShownFeeds().size() == 1u; }, 60 * 5));
}

// Each failure fails the task and shows nothing.
TEST_F(FeedOrganizerTest, AMissingDefaultAnUnknownIdOrAFailedLoadFailsAndShowsNothing) {
    EXPECT_NE(Failure(organizer->Show(other, FeedMessageType::KillerFound)), nullptr) << "no default";
    EXPECT_NE(Failure(organizer->Show(other, FeedMessageType::Escaped)), nullptr) << "unknown id";
    EXPECT_NE(Failure(organizer->Show(other, FeedMessageType::Guard)), nullptr) << "template missing";
    RunFrames(5);
    EXPECT_TRUE(ShownFeeds().empty());
    EXPECT_EQ(item->WaitingFeedCount(), 0u);
    // A failed load must leave no cache entry, or a later request would take the id for loaded.
    EXPECT_FALSE(repository->IsCached("feed-broken"));
}

TEST_F(FeedOrganizerTest, AFeedForACharacterThatWentWhileLoadingShowsNothing) {
    // Nothing is cached in a fresh fixture, so the load is still pending when the character is
    // destroyed on the next line.
    auto feed = organizer->Show(other, FeedMessageType::StartUnlock);
    Platform::Core::Object::Destroy(other->gameObject());
    Await(feed);
    RunFrames(5);
    EXPECT_TRUE(ShownFeeds().empty());
}

}  // namespace
}  // namespace Orvik::Testing
