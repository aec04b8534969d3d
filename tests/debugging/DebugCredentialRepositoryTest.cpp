#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/PlayerPrefs.h"
#include "src/debugging/DebugCredentialRepository.h"
#include "src/device/SharedPrefs.h"
#include "src/login/CredentialJson.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Debugging {
namespace {

using Authentication::BackendCredential;
using Authentication::BackendCustomIdCredential;
using EncryptedSharedPreference::SharedPrefs;
using Platform::Core::PlayerPrefs;

const std::string kKey(DebugCredentialRepository::StoredProfilesKey);

std::shared_ptr<BackendCredential> Credential(const char* type, const char* key, const char* titleId = "T",
                                              const char* player = "") {
    return std::make_shared<BackendCredential>(titleId, type, key, player);
}

std::vector<std::string> Keys(const DebugCredentialCollection& collection) {
    std::vector<std::string> keys;
    for (const auto& credential : collection.Entries()) keys.push_back(credential->Key);
    return keys;
}

using DebugCredentialRepositoryTest = Orvik::Testing::EngineFixture;

TEST_F(DebugCredentialRepositoryTest, TheListIsKeptInTheSecureStoreInItsJsonForm) {
    DebugCredentialRepository repository;
    EXPECT_EQ(repository.GetAll().Count(), 0u) << "nothing stored";
    repository.Add(std::make_shared<BackendCustomIdCredential>("ORVIK", "aaaa-1"));
    repository.Add(Credential("AndroidDeviceId", "dev-2", "ORVIK", "P2"));
    EXPECT_EQ(SharedPrefs::Get(kKey),
              R"({"credentials":[{"TitleId":"ORVIK","Type":"CustomId","Key":"aaaa-1","PlayFabId":""},)"
              R"({"TitleId":"ORVIK","Type":"AndroidDeviceId","Key":"dev-2","PlayFabId":"P2"}]})");
    EXPECT_FALSE(PlayerPrefs::HasKey(kKey)) << "never in the plain preferences";
    auto all = DebugCredentialRepository().GetAll();
    ASSERT_EQ(all.Count(), 2u);
    EXPECT_NE(std::dynamic_pointer_cast<BackendCustomIdCredential>(all[0]), nullptr) << "restored as its kind";
    EXPECT_NE(std::dynamic_pointer_cast<Authentication::BackendAndroidDeviceIdCredential>(all[1]), nullptr);
}

TEST_F(DebugCredentialRepositoryTest, AListLeftInThePreferencesMovesToTheSecureStoreOnce) {
    std::string earlier = Authentication::CredentialJson::WriteCollection({BackendCredential("T", "CustomId", "old-1")});
    PlayerPrefs::SetString(kKey, earlier);
    PlayerPrefs::Save();
    DebugCredentialRepository repository;
    EXPECT_EQ(Keys(repository.GetAll()), std::vector<std::string>{"old-1"});
    EXPECT_FALSE(PlayerPrefs::HasKey(kKey));
    EXPECT_EQ(SharedPrefs::Get(kKey), earlier);
    EXPECT_EQ(Keys(repository.GetAll()), std::vector<std::string>{"old-1"}) << "later reads take the secure copy";
}

TEST_F(DebugCredentialRepositoryTest, AddReplacesTheSameKindAndKeyAndRemoveGoesByKeyAlone) {
    DebugCredentialRepository repository;
    repository.Add(Credential("CustomId", "a"));
    repository.Add(Credential("CustomId", "b"));
    repository.Add(Credential("AndroidDeviceId", "a"));
    repository.Add(Credential("CustomId", "a", "T2", "P9"));
    auto all = repository.GetAll();
    ASSERT_EQ(Keys(all), (std::vector<std::string>{"a", "b", "a"}));
    EXPECT_EQ(all[0]->TitleId, "T2") << "replaced in place";
    EXPECT_EQ(all[0]->PlayFabId, "P9");
    repository.Remove(Credential("IOSDeviceId", "a"));
    EXPECT_EQ(Keys(repository.GetAll()), std::vector<std::string>{"b"}) << "every kind with that key goes";
    repository.Clear();
    EXPECT_EQ(repository.GetAll().Count(), 0u);
}

TEST_F(DebugCredentialRepositoryTest, UnknownKindsAreDroppedAndUnreadableTextFails) {
    SharedPrefs::Put(kKey, Authentication::CredentialJson::WriteCollection(
                               {BackendCredential("T", "Steam", "x"), BackendCredential("T", "CustomId", "y")}));
    DebugCredentialRepository repository;
    EXPECT_EQ(Keys(repository.GetAll()), std::vector<std::string>{"y"});
    repository.Add(Credential("CustomId", "z"));
    EXPECT_EQ(SharedPrefs::Get(kKey)->find("Steam"), std::string::npos) << "gone with the next store";
    SharedPrefs::Put(kKey, "{not json");
    EXPECT_THROW(repository.GetAll(), Authentication::CredentialFormatError);
}

TEST(DebugCredentialCollectionTest, GoingThroughTheEntriesSeesThemAsTheyWere) {
    DebugCredentialCollection collection({Credential("CustomId", "a"), Credential("CustomId", "b")});
    std::vector<std::string> seen;
    for (const auto& entry : collection.Entries()) {
        seen.push_back(entry->Key);
        collection.Add(Credential("CustomId", ("new-" + entry->Key).c_str()));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(collection.Count(), 4u);
    EXPECT_EQ(collection.FindIndex(nullptr), -1);
    EXPECT_EQ(collection.FindIndex(Credential("AndroidDeviceId", "a")), -1) << "kind and key both count";
}

}  // namespace
}  // namespace Orvik::Debugging
