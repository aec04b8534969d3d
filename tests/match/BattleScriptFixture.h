#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/world/InGameSituation.h"
#include "src/masterdata/MobMasterData.h"
#include "src/masterdata/MobMasterDataRepository.h"
#include "src/network/NetworkPlayer.h"
#include "src/settings/GameSetting.h"
#include "tests/match/ActionStage.h"

namespace Orvik::Testing {

// The shipped sword record (ActionWeaponId) names this model; fixtures that hold it build it here.
inline constexpr const char* BattleSwordAddress = "Assets/Orvik/Items/Youtou/Weapon";

// One started battle for a whole script: the killer is the host's player, four survivor clients,
// mobs spawned by the game server on demand, and the game set's upload caught for its records.
class BattleScriptFixture : public ActionStage {
protected:
    void SetUp() override;

    // A wanderer mob the host spawns `offset` away from the killer, loaded on every peer.
    Battle::NetworkCharacter* SpawnBattleMob(Platform::Math::Vector3 offset) {
        std::shared_ptr<const MasterData::MobMasterData> wanderer;
        {
            MasterData::MobMasterDataRepository repository;
            wanderer = Await(repository.Get(ActionWandererId));
        }
        Battle::CharacterBehaviour* spawned = nullptr;
        gameServer->SpawnMob(wanderer, PositionOf(killer) + offset, [&](Battle::CharacterBehaviour* mob) { spawned = mob; });
        if (!RunUntil([&] { return spawned != nullptr; }, 1200)) return nullptr;
        RunFrames(2);
        return spawned->GetComponent<Battle::NetworkCharacter>();
    }
    bool Steers(const Battle::NetworkCharacter* character) const {
        return character && killerPlayer->AttachedObject.Get() == character->Object() &&
               character->Object()->InputAuthority() == killerPlayer->PlayerRef.Get();
    }
    Battle::NetworkCharacter* Steered() const {
        auto* object = killerPlayer->AttachedObject.Get();
        return object ? object->GetComponent<Battle::NetworkCharacter>() : nullptr;
    }
    bool RunUntilSteered(const Battle::NetworkCharacter* character, double seconds) {
        return RunUntil([&] { return Steers(character); }, static_cast<int>(seconds * 60.0) + 2);
    }
    // The peer whose player steers `character` on the host.
    const MatchPeer* SteeringPeerOf(const Battle::NetworkCharacter* character) const {
        for (const auto& peer : peers)
            if (auto* player = peers[0].PlayerOf(peer); player && player->AttachedObject.Get() == character->Object())
                return &peer;
        return nullptr;
    }
    static Platform::Math::Vector3 PositionOf(const Battle::NetworkCharacter* character) {
        return character->CharacterBehaviour()->transform()->position();
    }
    bool GoneEverywhere(Platform::Realtime::NetworkId id, int frames) {
        return RunUntil(
            [&] {
                return std::all_of(peers.begin(), peers.end(),
                                   [&](const MatchPeer& peer) { return !peer.network->Runner()->FindObject(id); });
            },
            frames);
    }
    // A player's uploaded score: each number of its record's score by name.
    using BattleScoreRow = std::map<std::string, double>;
    // Decides the battle and runs until the host has uploaded it; the scores by player id, none
    // when nothing was uploaded.
    std::map<std::string, BattleScoreRow> GameSetScores(SharedModels::BattleResult result);

    // The warnings and errors so far.
    std::vector<std::string> BattleProblems() const { return problems; }

    // The sword's model for the shipped record: one motion whose hit objects live 0.5 s, at the
    // weapon. From BeforeBoot; Unregister it in TearDown.
    void RegisterBattleSword();
    // The host's copy of `character` swings the sword, taken in hand the first time with its weapon
    // records left as they were: the attack the host must see for a hit of it to count.
    void SwingOnHost(Battle::NetworkCharacter* character);

    // From BuildStage: the shipped stage scene at `address` as the host and the last client (the
    // one whose input this process polls) each have it, loaded twice: one copy's placed objects on
    // the host, the other's on that client, so its player acts on its own copies as in a real
    // client. The stage's wandering mobs stay away. Answers the client's copy of the scene.
    Platform::Core::Scene* LoadStageForHostAndSteeringClient(const std::string& address);

    Network::NetworkPlayer* killerPlayer = nullptr;
    std::string finishArguments;  // the upload's arguments as they came
};

}  // namespace Orvik::Testing
