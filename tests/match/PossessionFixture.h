#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Random.h"
#include "platform/core/Transform.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/masterdata/MobMasterData.h"
#include "src/masterdata/MobMasterDataRepository.h"
#include "src/network/NetworkPlayer.h"
#include "src/network/match/OrvikGameLogicServer.h"
#include "src/settings/GameSetting.h"
#include "tests/match/GameServerFixture.h"

namespace Orvik::Testing {

// A started game (the host's player is the killer, four survivors) with its rules module, and mobs
// spawned next to the killer through the game server.
class PossessionFixture : public GameServerFixture {
protected:
    static constexpr const char* PossessionWanderer = "c2d1f19e-0489-48fe-8d40-17aa8f97dde6";  // a shipped mob

    void SetUp() override {
        // The mobs' brains wander on the engine's random stream: a fixed seed gives every run the
        // same walks, so whether a mob stands where a case needs it no longer varies from run to run.
        Platform::Math::Random::InitState(20261230);
        GameServerFixture::SetUp();
        StartGame();
        logic = server->GetServerComponent<Network::OrvikGameLogicServer>().get();
        killerPlayer = peers[0].Me();
        for (auto* character : gameServer->MainCharacters()) {
            auto* behaviour = character ? character->CharacterBehaviour() : nullptr;
            if (!behaviour) continue;
            if (behaviour->CharacterRole == MasterData::InGameCharacterRole::Killer)
                killer = character;
            else if (!survivor)
                survivor = character;
        }
        ASSERT_NE(logic, nullptr);
        ASSERT_NE(killer, nullptr);
        ASSERT_NE(survivor, nullptr);
        ASSERT_TRUE(Steers(killer));
    }

    Battle::NetworkCharacter* SpawnMob(Platform::Math::Vector3 offset) {
        std::shared_ptr<const MasterData::MobMasterData> wanderer;
        {
            MasterData::MobMasterDataRepository repository;
            wanderer = Await(repository.Get(PossessionWanderer));
        }
        Battle::CharacterBehaviour* spawned = nullptr;
        gameServer->SpawnMob(wanderer, killer->CharacterBehaviour()->transform()->position() + offset,
                             [&](Battle::CharacterBehaviour* mob) { spawned = mob; });
        EXPECT_TRUE(RunUntil([&] { return spawned != nullptr; }, 1200));
        RunFrames(2);
        return spawned ? spawned->GetComponent<Battle::NetworkCharacter>() : nullptr;
    }
    // The killer's player steers `character` now.
    bool Steers(Battle::NetworkCharacter* character) const {
        return character && killerPlayer->AttachedObject.Get() == character->Object() &&
               character->Object()->InputAuthority() == killerPlayer->PlayerRef.Get();
    }
    static Battle::CharacterStateType StateOf(const Battle::NetworkCharacter* character) {
        return character->CharacterBehaviour()->StateMachine()->CurrentStateType();
    }
    static Platform::Math::Vector3 PositionOf(const Battle::NetworkCharacter* character) {
        return character->CharacterBehaviour()->transform()->position();
    }
    // Runs until the killer's player steers `character`, at most `seconds` of frames.
    bool RunUntilSteered(Battle::NetworkCharacter* character, double seconds) {
        return RunUntil([&] { return Steers(character); }, static_cast<int>(seconds * 60.0) + 2);
    }
    // The killer takes over `mob` from `from` (the killer or the mob it possesses).
    void Possess(Battle::NetworkCharacter* from, Battle::NetworkCharacter* mob) {
        from->onRequestPossession.OnNext(mob->CharacterBehaviour());
        ASSERT_TRUE(RunUntilSteered(mob, GameSetting::Possession().TotalPossessionPeriod() + 1.0));
    }
    bool GoneEverywhere(Platform::Realtime::NetworkId id, int frames) {
        return RunUntil(
            [&] {
                return std::all_of(peers.begin(), peers.end(),
                                   [&](const MatchPeer& peer) { return !peer.network->Runner()->FindObject(id); });
            },
            frames);
    }

    Network::OrvikGameLogicServer* logic = nullptr;
    Network::NetworkPlayer* killerPlayer = nullptr;
    Battle::NetworkCharacter* killer = nullptr;
    Battle::NetworkCharacter* survivor = nullptr;
};

}  // namespace Orvik::Testing
