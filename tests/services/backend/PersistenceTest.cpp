/*
 * Checks what the backend keeps in its data folder when the service is stopped and started again.
 * State is written through player calls and the server API, the service is restarted, and the same
 * values are read back. The other tests take the seed folder away, once with stored data and once
 * without.
 */
#include <gtest/gtest.h>

#include "services/backend/ServerApi.h"
#include "tests/services/backend/BackendFixture.h"

namespace Orvik::Services::Backend {
namespace {

using nlohmann::json;

using BackendPersistenceTest = BackendFixture;

TEST_F(BackendPersistenceTest, StateSurvivesARestartOnTheSameDataFolder) {
    auto login = LoginWithCustomId("keeper");
    CallAs(login, "UpdateUserData", {{"Data", {{"TutorialProgression", "done"}}}});
    Service().RunServer([&](ServerApi& server) {
        server.UpdateUserReadOnlyData(login.playerId, {{"PlayerStatus", "level 3"}}, UserDataPermission::Public);
        // The balance of 750 read after the restart is the starting 1000 less these 250.
        server.SubtractVirtualCurrency(login.playerId, "GD", 250);
        server.GrantItems(login.playerId, "0.0.1", {"cf12ef1b-43d1-4618-9a06-61e7687cdd7b"});
    });

    RestartService();

    auto again = LoginWithCustomId("keeper", false);
    EXPECT_EQ(again.playerId, login.playerId);
    EXPECT_FALSE(again.newlyCreated);
    // A ticket issued before the restart is still good.
    EXPECT_EQ(CallAs(login, "GetUserData").Data()["Data"]["TutorialProgression"]["Value"], "done");
    EXPECT_EQ(CallAs(again, "GetUserReadOnlyData").Data()["Data"]["PlayerStatus"]["Value"], "level 3");
    auto inventory = CallAs(again, "GetUserInventory").Data();
    EXPECT_EQ(inventory["VirtualCurrency"]["GD"], 750);
    EXPECT_EQ(inventory["Inventory"].size(), 1u);
}

TEST_F(BackendPersistenceTest, WithoutASeedFolderTheStoredTitleConfigurationServes) {
    auto login = LoginWithCustomId("p");
    // The login has already started the service with its seed, so the title configuration is
    // stored before the seed folder is taken away.
    options_.seedDir.clear();
    RestartService();
    EXPECT_EQ(CallAs(login, "GetTitleData", {{"Keys", {"CDNBaseURL"}}}).Data()["Data"]["CDNBaseURL"], "http://127.0.0.1:8081/");
}

TEST_F(BackendPersistenceTest, AFreshDataFolderNeedsASeed) {
    // With neither a seed nor stored data there is no title configuration to serve, so the start
    // itself must throw.
    options_.seedDir.clear();
    EXPECT_THROW(StartService(), std::runtime_error);
}

}  // namespace
}  // namespace Orvik::Services::Backend
