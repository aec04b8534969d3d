#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "platform/securestorage/SecureStore.h"
#include "src/device/SharedPrefs.h"
#include "src/login/CredentialJson.h"
#include "src/login/CredentialRepository.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Authentication {
namespace {

using EncryptedSharedPreference::SharedPrefs;

constexpr const char* kCustomT = R"({"TitleId":"T","Type":"CustomId","Key":"cid-1","PlayFabId":"P1"})";

// The secure store of a fresh data folder; every repository object reads and writes it.
class CredentialRepositoryTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::Core::Debug::SetConsoleEnabled(false);
    }
    void TearDown() override {
        Platform::Core::Debug::SetConsoleEnabled(true);
        EngineFixture::TearDown();
    }
    std::optional<std::string> Stored(const char* key) { return SharedPrefs::Get(key); }
    static std::string Map(const std::string& keys, const std::string& values) {
        return R"({"Map":{"m_keys":[)" + keys + R"(],"m_values":[)" + values + "]}}";
    }

    CredentialRepository repository;
};

TEST_F(CredentialRepositoryTest, NothingStoredReadsAsNoneAndWritesNothing) {
    EXPECT_EQ(repository.Get("T"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(Platform::SecureStorage::SecureStore::DefaultPath()));
}

TEST_F(CredentialRepositoryTest, ACredentialIsStoredAsCompactJsonAndReadBackAsItsKind) {
    repository.Set("T", std::make_shared<BackendAndroidDeviceIdCredential>("T", "device-1"));
    auto custom = std::make_shared<BackendCustomIdCredential>("U", "cid-2");
    custom->PlayFabId = "P2";
    CredentialRepository().Set("U", custom);

    EXPECT_EQ(Stored("Credentials"),
              Map(R"("T","U")", R"({"TitleId":"T","Type":"AndroidDeviceId","Key":"device-1","PlayFabId":""},)"
                                R"({"TitleId":"U","Type":"CustomId","Key":"cid-2","PlayFabId":"P2"})"));
    auto device = std::dynamic_pointer_cast<BackendAndroidDeviceIdCredential>(CredentialRepository().Get("T"));
    ASSERT_TRUE(device);
    EXPECT_EQ(device->DeviceId(), "device-1");
    auto read = std::dynamic_pointer_cast<BackendCustomIdCredential>(repository.Get("U"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->CustomId(), "cid-2");
    EXPECT_EQ(read->PlayFabId, "P2");

    // Replacing keeps the entry's place; removing drops it.
    repository.Set("T", std::make_shared<BackendIOSDeviceIdCredential>("T", "device-2"));
    repository.Set("T", nullptr);
    EXPECT_EQ(Stored("Credentials"), Map(R"("U")", R"({"TitleId":"U","Type":"CustomId","Key":"cid-2","PlayFabId":"P2"})"));
}

TEST_F(CredentialRepositoryTest, RemovingFromAMapWithoutTheTitleWritesTheMapBackAsItWas) {
    repository.Set("T", nullptr);
    EXPECT_EQ(Stored("Credentials"), Map("", ""));
    SharedPrefs::Put("Credentials", Map(R"("U")", kCustomT));
    repository.Set("T", nullptr);
    EXPECT_EQ(Stored("Credentials"), Map(R"("U")", kCustomT));
}

TEST_F(CredentialRepositoryTest, AnOldEntryMovesIntoTheMapUnderItsOwnTitleOnce) {
    struct Case {
        const char* name;
        std::optional<std::string> mapBefore;
        const char* askedFor;
        bool answered;
    };
    const Case cases[] = {
        {"nothing else stored", std::nullopt, "T", true},
        {"replaces the map's entry of that title",
         Map(R"("T")", R"({"TitleId":"T","Type":"IOSDeviceId","Key":"old-map-entry","PlayFabId":""})"), "T", true},
        {"asked for another title", std::nullopt, "V", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SharedPrefs::Delete("Credentials");
        if (c.mapBefore) SharedPrefs::Put("Credentials", *c.mapBefore);
        SharedPrefs::Put("Credential", kCustomT);

        auto first = repository.Get(c.askedFor);
        EXPECT_FALSE(Stored("Credential").has_value());
        EXPECT_EQ(Stored("Credentials"), Map(R"("T")", kCustomT));
        auto again = CredentialRepository().Get(c.askedFor);
        if (!c.answered) {
            EXPECT_EQ(first, nullptr);
            EXPECT_EQ(again, nullptr);
            continue;
        }
        for (const auto& read : {first, again}) {
            auto custom = std::dynamic_pointer_cast<BackendCustomIdCredential>(read);
            ASSERT_TRUE(custom);
            EXPECT_EQ(custom->CustomId(), "cid-1");
            EXPECT_EQ(custom->PlayFabId, "P1");
        }
    }
}

TEST_F(CredentialRepositoryTest, AnOldEntryThatCannotBeTakenStaysWhereItIs) {
    for (const char* old : {R"({"TitleId":"T","Type":"Steam","Key":"k"})", "not json", R"({"TitleId":7})"}) {
        SCOPED_TRACE(old);
        SharedPrefs::Put("Credential", old);
        SharedPrefs::Put("Credentials", Map(R"("T")", kCustomT));
        ASSERT_TRUE(repository.Get("T"));  // answered from the map
        EXPECT_EQ(Stored("Credential"), old);
        EXPECT_EQ(Stored("Credentials"), Map(R"("T")", kCustomT));
    }
}

TEST_F(CredentialRepositoryTest, StoredMapsAreReadAsTheFormatSays) {
    struct Case {
        const char* name;
        std::string stored;
        const char* titleId;
        const char* key;  // null: no credential
    };
    const Case cases[] = {
        {"arrays of different lengths", Map(R"("T","U")", kCustomT), "T", nullptr},
        {"no m_values", R"({"Map":{"m_keys":["T"]}})", "T", nullptr},
        {"no Map", R"({"Other":1})", "T", nullptr},
        {"a later duplicate replaces", Map(R"("T","T")", std::string(kCustomT) + R"(,{"Type":"CustomId","Key":"cid-9"})"),
         "T", "cid-9"},
        {"absent and null members read as empty, others are ignored",
         Map(R"("T")", R"({"Type":"CustomId","Key":"cid-3","TitleId":null,"Extra":[1]})"), "T", "cid-3"},
        {"an unknown type", Map(R"("T")", R"({"TitleId":"T","Type":"customid","Key":"k"})"), "T", nullptr},
        {"an empty type", Map(R"("T")", R"({"TitleId":"T","Key":"k"})"), "T", nullptr},
        {"not JSON", "{\"Map\":", "T", nullptr},
        {"too deep", std::string(40, '[') + std::string(40, ']'), "T", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SharedPrefs::Put("Credentials", c.stored);
        auto read = repository.Get(c.titleId);
        if (!c.key) {
            EXPECT_EQ(read, nullptr);
            continue;
        }
        ASSERT_TRUE(read);
        EXPECT_EQ(read->Key, c.key);
    }
    auto unknown = CredentialJson::ReadStored(Map(R"("T")", R"({"TitleId":"T","Type":"Steam","Key":"k"})"));
    EXPECT_TRUE(unknown.ContainsTitleId("T"));
    EXPECT_EQ(unknown.Get("T"), nullptr);
}

// An unreadable map used to make every store fail, so a new player's credential was never kept.
TEST_F(CredentialRepositoryTest, AnUnreadableMapIsKeptAsideAndANewCredentialIsStored) {
    const std::string unreadable[] = {"not json", "[1]", Map("1", "{}"), Map(R"("T")", R"("text")"),
                                      R"({"Map":{"m_keys":"T","m_values":[]}})"};
    for (const auto& stored : unreadable) {
        SCOPED_TRACE(stored);
        Platform::Core::LogCapture log;
        SharedPrefs::Put("Credentials", stored);
        repository.Set("T", std::make_shared<BackendAndroidDeviceIdCredential>("T", "device-1"));

        auto read = repository.Get("T");
        ASSERT_TRUE(read);
        EXPECT_EQ(read->Key, "device-1");
        EXPECT_TRUE(log.Contains(Platform::Core::LogType::Warning, "kept as Credentials.unreadable-"));
        EXPECT_FALSE(log.Contains(stored));
        // The damaged value is still there, under a key of its own.
        auto file = Platform::SecureStorage::SecureStore::DefaultPath();
        std::ifstream in(file);
        auto values = nlohmann::json::parse(in);
        int kept = 0;
        for (const auto& [key, value] : values.items()) {
            if (key.rfind("Credentials.unreadable-", 0) == 0 && value == stored) ++kept;
        }
        EXPECT_EQ(kept, 1);
    }
}

TEST(BackendCredentialTest, SubstantiateMakesTheKindItsTypeNames) {
    struct Case {
        const char* type;
        const char* kind;  // null: no credential
    };
    const Case cases[] = {{"CustomId", "custom"}, {"IOSDeviceId", "ios"}, {"AndroidDeviceId", "android"},
                          {"androiddeviceid", nullptr}, {"", nullptr}, {"AppleId", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        BackendCredential stored("T", c.type, "key", "P");
        auto kind = stored.Substantiate();
        if (!c.kind) {
            EXPECT_EQ(kind, nullptr);
            continue;
        }
        ASSERT_TRUE(kind);
        std::string found = std::dynamic_pointer_cast<BackendCustomIdCredential>(kind)          ? "custom"
                            : std::dynamic_pointer_cast<BackendIOSDeviceIdCredential>(kind)     ? "ios"
                            : std::dynamic_pointer_cast<BackendAndroidDeviceIdCredential>(kind) ? "android"
                                                                                                : "";
        EXPECT_EQ(found, c.kind);
        EXPECT_EQ(kind->Type, c.type);
        EXPECT_EQ(kind->TitleId, "T");
        EXPECT_EQ(kind->Key, "key");
        EXPECT_EQ(kind->PlayFabId, "P");
    }
    EXPECT_EQ(BackendAndroidDeviceIdCredential("T", "d").Type, "AndroidDeviceId");
    EXPECT_TRUE(BackendIOSDeviceIdCredential("T", "d").PlayFabId.empty());
}

}  // namespace
}  // namespace Orvik::Authentication
