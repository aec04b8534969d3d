/*
 * Reads another player's profile, character settings and lobby setting through objects that cache
 * what they fetch. `context` is the reader and `other` the player read; the data is put in place
 * on the service or written by the other session. Cache hits are told from new reads by counting
 * the requests the transport recorded, and expiry is reached by moving a fixed clock, so no test
 * waits.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>

#include "platform/backend/BackendClientAPI.h"
#include "platform/core/SystemClock.h"
#include "services/backend/ServerApi.h"
#include "src/remoteapi/ApiCacheController.h"
#include "src/remoteapi/BackendOtherPlayerAPI.h"
#include "src/remoteapi/BackendProfileAPI.h"
#include "tests/remoteapi/RemoteApiFixture.h"

namespace Orvik::RemoteAPI::Testing {
namespace {

using namespace std::chrono_literals;
using Services::Backend::UserDataPermission;

class OtherPlayerAPITest : public RemoteApiFixture {
protected:
    // The base has to run first, since it builds the service and transport the second login goes
    // through. That login is then wiped from the record so that a test's counts start at zero.
    void SetUp() override {
        RemoteApiFixture::SetUp();
        other = Login("other");
        transport->sent.clear();
    }
    std::string OtherId() const { return other.Session->BackendId(); }
    void StoreReadOnly(const std::map<std::string, std::string>& values,
                       UserDataPermission permission = UserDataPermission::Public) {
        Service().RunServer([&](Services::Backend::ServerApi& server) {
            server.UpdateUserReadOnlyData(OtherId(), values, permission);
        });
    }
    std::size_t ReadOnlyReads() const { return Sent("GetUserReadOnlyData"); }

    // 2026-01-01T10:00:00Z
    Platform::Core::ScopedFixedClock clock{std::chrono::sys_days{std::chrono::year{2026} / 1 / 1} + 10h};
    APIContext other;
    // Entries live 15 minutes and end strictly after that: one stored at 10:00:00 is served at
    // 10:15:00 and read again at 10:15:01.
    BackendOtherPlayerAPI players{15};
};

TEST_F(OtherPlayerAPITest, APublicProfileIsKeptFifteenMinutesOfWallClock) {
    // Nothing is stored for the other player yet, so level 1 and both rates of 200 are defaults,
    // and the message is the one passed in.
    auto first = Await(players.GetPublicProfile(context, OtherId(), "Hello"));
    EXPECT_EQ(first->Level, 1);
    EXPECT_EQ(first->KillerBattleRate, 200);
    EXPECT_EQ(first->SurvivorRankRate, 200);
    EXPECT_EQ(first->Message, "Hello");
    EXPECT_EQ(ReadOnlyReads(), 1u);

    clock.Advance(15min);  // 10:15:00 still counts
    EXPECT_EQ(Await(players.GetPublicProfile(context, OtherId(), "Hello")), first);
    EXPECT_EQ(ReadOnlyReads(), 1u);

    StoreReadOnly({{"PublicProfile", R"({"Level":7,"Message":"Mine"})"}});
    clock.Advance(1s);
    auto fresh = Await(players.GetPublicProfile(context, OtherId(), "Hello"));
    EXPECT_EQ(ReadOnlyReads(), 2u);
    EXPECT_EQ(fresh->Level, 7);
    EXPECT_EQ(fresh->Message, "Mine");
}

TEST_F(OtherPlayerAPITest, AnEmptyStoredMessageReadsAsTheDefaultAndPrivateDataStaysHidden) {
    StoreReadOnly({{"PublicProfile", R"({"Level":4,"Message":""})"}});
    // The permission goes with the whole call, so the private key needs a call of its own. The
    // reader gets an empty list for it, not a failure.
    StoreReadOnly({{"CharacterSetting", R"([{"CharacterId":"x"}])"}}, UserDataPermission::Private);
    auto [profile, settings] = Await(players.GetPublicProfileAndCharacterSettings(context, OtherId(), "Default"));
    EXPECT_EQ(profile->Level, 4);
    EXPECT_EQ(profile->Message, "Default");
    EXPECT_TRUE(settings->empty());
    EXPECT_EQ(transport->Bodies("GetUserReadOnlyData").at(0)["Keys"],
              nlohmann::json({"CharacterSetting", "PublicProfile"}));

    // The empty list is kept like a real one; dropping the public profile makes the pair read again.
    Await(players.GetPublicProfileAndCharacterSettings(context, OtherId(), "Default"));
    EXPECT_EQ(ReadOnlyReads(), 1u);
    // `players` is a member of the fixture, so the shared_ptr gets a deleter that does nothing;
    // the default one would delete an object that was never allocated alone.
    ApiCacheController controller(std::vector<std::shared_ptr<IApiCacheControllable>>{
        std::shared_ptr<IApiCacheControllable>(&players, [](IApiCacheControllable*) {})});
    controller.Clear(ApiCacheClearType::BattleFinished);  // no clear type ends an entry
    Await(players.GetPublicProfile(context, OtherId(), "Default"));
    EXPECT_EQ(ReadOnlyReads(), 1u);
    controller.ClearOtherPublicProfile(OtherId());
    Await(players.GetPublicProfileAndCharacterSettings(context, OtherId(), "Default"));
    EXPECT_EQ(ReadOnlyReads(), 2u);
}

TEST_F(OtherPlayerAPITest, ALobbySettingReadsAsASurvivorUntilThePlayerPublishesOne) {
    auto none = Await(players.GetLobbyCharacterSetting(context, OtherId()));
    EXPECT_EQ(none->Role, SharedModels::PlayerRole::Survivor);
    EXPECT_TRUE(none->KillerId.empty());

    // The other player publishes the setting with their own credentials. It has to be public for
    // `context` to read it. Role 0 comes back as Killer.
    Platform::Backend::UpdateUserDataRequest write;
    write.AuthenticationContext = other.Session->AuthenticationContext();
    write.Data = {{"LobbyCharacterSetting", R"({"Role":0,"KillerId":"k"})"}};
    write.Permission = Platform::Backend::UserDataPermission::Public;
    ASSERT_TRUE(Await(Platform::Backend::BackendClientAPI::UpdateUserData(write)).Succeeded());
    // Goes past the 15 minutes, so that a Survivor default kept from the first read cannot answer
    // the second.
    clock.Advance(16min);
    auto published = Await(players.GetLobbyCharacterSetting(context, OtherId()));
    EXPECT_EQ(published->Role, SharedModels::PlayerRole::Killer);
    EXPECT_EQ(published->KillerId, "k");
}

TEST_F(OtherPlayerAPITest, ProfilesFillTheDefaultNameAndFailuresKeepNothing) {
    auto profile = Await(players.GetProfile(context, OtherId(), "Guest"));
    EXPECT_EQ(profile->DisplayName, "Guest");
    // The default name is filled in when the entry is made: this call passes "Other" and still
    // gets the kept profile named "Guest".
    EXPECT_EQ(Await(players.GetProfile(context, OtherId(), "Other")), profile);
    EXPECT_EQ(Sent("GetPlayerProfile"), 1u);

    EXPECT_TRUE(Failure(players.GetProfile(context, "FFFFFFFFFFFFFFFF", "Guest")));
    EXPECT_TRUE(Failure(players.GetProfile(context, "FFFFFFFFFFFFFFFF", "Guest")));
    EXPECT_EQ(Sent("GetPlayerProfile"), 3u);

    // Here the request succeeds and parsing the value fails. That is not cached either, so two
    // tries make two reads.
    StoreReadOnly({{"PublicProfile", "not json"}});
    EXPECT_TRUE(Failure(players.GetPublicProfile(context, OtherId(), "x")));
    EXPECT_TRUE(Failure(players.GetPublicProfile(context, OtherId(), "x")));
    EXPECT_EQ(ReadOnlyReads(), 2u);
}

TEST_F(OtherPlayerAPITest, BackendProfilesAreKeptUntilARename) {
    BackendProfileAPI profiles;
    EXPECT_TRUE(Await(profiles.GetBackendProfile(context, OtherId())).DisplayName.empty());
    for (auto type : {ApiCacheClearType::BattleFinished, ApiCacheClearType::Purchased}) {
        profiles.Clear(type);
        Await(profiles.GetBackendProfile(context, OtherId()));
    }
    // Three reads and two clears have cost one request, so neither of these types drops the
    // profile.
    EXPECT_EQ(Sent("GetPlayerProfile"), 1u);
    profiles.Clear(ApiCacheClearType::PlayerRenamed);
    Await(profiles.GetBackendProfile(context, OtherId()));
    EXPECT_EQ(Sent("GetPlayerProfile"), 2u);
}

}  // namespace
}  // namespace Orvik::RemoteAPI::Testing
