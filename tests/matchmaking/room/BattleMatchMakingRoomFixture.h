/*
 * Sets up two clients, a killer and a survivor, that tests can bring into the same match room.
 * Before boot it registers the room's scenes and a bare home scene, and after boot it adds the
 * clients and grants each a character. ToRoom then runs both matchmaking jobs until the room shows
 * both players on both peers. The remaining helpers look inside one client's engine through In, so
 * a test can compare what the host holds with what the other peer shows.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/scenes/SceneContext.h"
#include "platform/scenes/SceneRegistry.h"
#include "services/backend/BackendService.h"
#include "services/backend/ServerApi.h"
#include "src/app/AbstractSceneRoot.h"
#include "src/app/Boot.h"
#include "src/data/CharacterWithSkin.h"
#include "src/data/Guid.h"
#include "src/matchmaking/ChatTemplates.h"
#include "src/matchmaking/RoomPlayer.h"
#include "src/matchmaking/room/BattleMatchMakingRoomPresenter.h"
#include "src/matchmaking/room/BattleMatchMakingRoomSceneRoot.h"
#include "src/matchmaking/room/BattleMatchMakingRoomScenes.h"
#include "src/matchmaking/room/BattleMatchMakingRoomView.h"
#include "src/network/NetworkPlayer.h"
#include "tests/matchmaking/job/MatchMakerJobTestFixture.h"

namespace Orvik::Testing {

// These index the clients in the order SetUp adds them, and also pick the entries of records and
// jobs. Changing that order would swap the sides.
constexpr int Killer = 0;
constexpr int Survivor = 1;

// Content of the shipped master data.
constexpr const char* Onibi = "4a64530e-3995-4c36-b25c-6730071a7bfd";  // killer, the killers' default
constexpr const char* OnibiSkin = "9b325017-8628-4a66-a5d5-88772e25f18d";
constexpr const char* Aoi = "42a9a3af-c89a-40f4-80d2-b0a2a432fb37";  // survivor, the survivors' default
constexpr const char* AoiSkin = "3bf33b96-8175-4747-9a46-d9a7cd7dc7ee";
constexpr const char* AoiFestivalSkin = "67904392-a3fd-4df8-8583-6a39899d481d";
constexpr const char* Ren = "db251068-9e02-4535-9811-04cf75d3f98b";  // survivor
constexpr const char* RenSkin = "1cb9dd76-41f1-4b22-87fa-9f26c128d420";
constexpr const char* SmokeCharm = "cf12ef1b-43d1-4618-9a06-61e7687cdd7b";  // portable item
constexpr const char* LuckyBell = "a6ae687c-6998-4a4a-a1dc-6f87444d6274";   // portable item

// A null skin gives a default CharacterSkinId and is never handed to the parser. Pair(Aoi,
// nullptr) is thus Aoi without a chosen skin.
inline CharacterWithSkin Pair(const char* character, const char* skin) {
    return CharacterWithSkin(CharacterId(Guid::Parse(character)), skin ? CharacterSkinId(Guid::Parse(skin)) : CharacterSkinId());
}

// Where the room sends its players after a shutdown.
class HomeStandIn : public AbstractSceneRoot {
protected:
    // Finishes at once, so arriving home depends on no content.
    Platform::Async::Task<> Preload() override { co_return; }
    void SceneReady() override {}
};

// A killer and a survivor matched on "DebugMatch" and sent to the match room, each owning its
// side's default character.
class BattleMatchMakingRoomTest : public MatchMakerJobTestFixture {
protected:
    void BeforeBoot() override {
        MatchMakerJobTestFixture::BeforeBoot();
        BattleMatchMakingRoomScenes::Register();
        AddCatalogAsset(BattleMatchMakingRoomScenes::RoomUIAddress, "GameObject");
        AddCatalogAsset(ChatTemplates::ChatUIAddress, "GameObject");
        // The address needs both a scene factory and a catalog entry, which is added right after
        // it.
        Platform::Scenes::SceneRegistry::Register(Boot::HomeSceneAddress, [] {
            Platform::Core::GameObject::Create("SceneContext")->AddComponent<Platform::Scenes::SceneContext>();
            Platform::Core::GameObject::Create("Home")->AddComponent<HomeStandIn>();
        });
        AddCatalogAsset(Boot::HomeSceneAddress, "Scene");
    }
    void SetUp() override {
        MatchMakerJobTestFixture::SetUp();
        AddClient("KillerPlayer");
        AddClient("SurvivorPlayer");
        // Each player owns one character only. Tests that need a character or skin that is not
        // owned rely on this, so further grants belong in the single test.
        Grant(Killer, Onibi);
        Grant(Survivor, Aoi);
    }
    void TearDown() override {
        // The base goes first, so the scenes stay registered while it tears down what may still
        // use them.
        MatchMakerJobTestFixture::TearDown();
        BattleMatchMakingRoomScenes::Unregister();
        Platform::Scenes::SceneRegistry::Unregister(Boot::HomeSceneAddress);
    }

    void Grant(int client, const std::string& itemId) {
        const std::string player = PlayerId(client);
        backend->RunServer([&](Services::Backend::ServerApi& server) { server.GrantItems(player, "0.0.1", {itemId}); });
    }

    // Both search, notice and reach the room; true once each room shows both players.
    bool ToRoom() {
        // Both searches are started before either is awaited, so they overlap and can be matched
        // with each other.
        auto killer = Start(Killer, "DebugMatch", true);
        auto survivor = Start(Survivor, "DebugMatch", false);
        if (!Await(killer) || !Await(survivor)) return false;
        // The count must be exactly 1. A job that announced the room twice between two checks
        // would let this wait run out.
        if (!RunUntil([&] { return records[Killer].joinedRoom == 1 && records[Survivor].joinedRoom == 1; }, 60 * 40)) return false;
        for (int client : {Killer, Survivor}) In(client, [&] { jobs[static_cast<std::size_t>(client)]->NotifyJoinedRoom(); });
        // Slot 0 is the peer's own player. The killer sees the survivor in slot 1, while the
        // survivor sees the killer in slot 4, so the two peers wait on different indexes.
        return RunUntil([&] { return Shown(Killer, 0) && Shown(Killer, 1) && Shown(Survivor, 0) && Shown(Survivor, 4); }, 60 * 10);
    }

    // Searches the client's own engine for the room's scene root. The result is null while that
    // client has no room, which tests use to wait for the room or to see it gone.
    BattleMatchMakingRoomPresenter* Presenter(int client) {
        return In(client, []() -> BattleMatchMakingRoomPresenter* {
            for (auto* go : Platform::Core::Engine::Current()->AllGameObjects())
                if (auto* root = go->GetComponent<BattleMatchMakingRoomSceneRoot>()) return root->Presenter();
            return nullptr;
        });
    }
    std::shared_ptr<RoomPlayer> Slot(int client, int index) {
        auto* presenter = Presenter(client);
        // Null means either that there is no room or that the slot is empty.
        return presenter ? In(client, [&] { return presenter->RoomPlayers().Get(index); }) : nullptr;
    }
    bool Shown(int client, int index) { return Slot(client, index) != nullptr; }
    std::string CountDownText(int client) {
        auto* presenter = Presenter(client);
        // The room must be present here, as the presenter is used without the null test that Slot
        // makes.
        return In(client, [&] { return presenter->view->countdownText->text(); });
    }
    bool AtHome(int client) {
        return In(client, [] { return App::Instance()->CurrentSceneName() == "Home"; });
    }
    // The host's record of the survivor's player.
    Network::NetworkPlayer* SurvivorOnHost() {
        // Found by the replicated player id, and null if the host has no such player. The object
        // belongs to the killer's session, so tests read it inside In(Killer, ...).
        return In(Killer, [&]() -> Network::NetworkPlayer* {
            for (auto* player : NetworkOf(Killer)->Session()->Players())
                if (player->PlayerId.Get().ToString() == PlayerId(Survivor)) return player;
            return nullptr;
        });
    }
};

}  // namespace Orvik::Testing
