#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/realtime/NetworkRunner.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/world/NetworkPickable.h"
#include "src/masterdata/MobMasterData.h"
#include "src/masterdata/MobMasterDataRepository.h"
#include "tests/match/GameServerFixture.h"

namespace Orvik::Testing {
namespace {

constexpr const char* GameServerSpawnItem = "100a0088-230a-44cc-92e3-3fdf6b12bab3";  // a shipped in-game item
constexpr const char* GameServerSpawnWanderer = "c2d1f19e-0489-48fe-8d40-17aa8f97dde6";  // a shipped mob

class GameServerSpawnTest : public GameServerFixture {
protected:
    // The host's network characters now.
    int HostCharacters() const {
        int count = 0;
        for (auto* go : engine->AllGameObjects()) {
            auto* character = go->GetComponent<Battle::NetworkCharacter>();
            if (character && !go->IsDestroyRequested() && character->Runner() == peers[0].network->Runner()) ++count;
        }
        return count;
    }
};

// Mob spawns asked for in one step run one after the other: the second object is made only once
// the first mob has reached its caller.
TEST_F(GameServerSpawnTest, TwoMobSpawnsAskedInOneStepRunOneAfterTheOther) {
    ASSERT_NE(StartGameServer(), nullptr);
    std::shared_ptr<const MasterData::MobMasterData> wanderer;
    {
        MasterData::MobMasterDataRepository repository;
        wanderer = Await(repository.Get(GameServerSpawnWanderer));
    }
    ASSERT_NE(wanderer, nullptr);
    int before = HostCharacters();
    std::vector<int> charactersAtCallback;
    std::vector<Battle::CharacterBehaviour*> mobs;
    for (int i = 0; i < 2; ++i) {
        gameServer->SpawnMob(wanderer, {static_cast<float>(i * 3), 0, -10}, [&](Battle::CharacterBehaviour* mob) {
            mobs.push_back(mob);
            charactersAtCallback.push_back(HostCharacters() - before);
        });
    }
    ASSERT_TRUE(RunUntil([&] { return mobs.size() == 2; }, 1200));
    EXPECT_EQ(charactersAtCallback, (std::vector<int>{1, 2}));
    EXPECT_NE(mobs[0], mobs[1]);
}

// An item is loaded only once every (slow) peer has reported its copy, with identity rotation.
TEST_F(GameServerSpawnTest, AnItemIsLoadedOnceEveryPeerHasItsCopy) {
    ASSERT_NE(StartGameServer(), nullptr);
    // Slow clients: each copy is made 0.5 s after the spawn and its report takes 0.5 s back.
    transportNetwork->SetConditions({0.5, 0, 0, 0});
    double asked = engine->clock().Now();
    auto spawn = gameServer->SpawnItem(GameServerSpawnItem, {1, 0, 1}, 1, 2, true);
    auto* pickable = Await(spawn, 600);
    ASSERT_NE(pickable, nullptr);
    EXPECT_GE(engine->clock().Now() - asked, 1.0);
    EXPECT_EQ(pickable->transform()->rotation(), Platform::Math::Quaternion::identity());
    // The load message reaches every copy, which existed before it was sent.
    auto id = pickable->Object()->Id();
    EXPECT_TRUE(RunUntil([&] {
        for (const auto& peer : peers) {
            auto* copy = peer.network->Runner()->FindObject(id);
            auto* item = copy ? copy->GetComponent<Battle::NetworkPickable>() : nullptr;
            if (!item || !item->IsInitialized()) return false;
        }
        return true;
    }));
}

}  // namespace
}  // namespace Orvik::Testing
