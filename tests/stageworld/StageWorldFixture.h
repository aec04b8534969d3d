#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/reactive/Disposables.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourStateMachine.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/world/InGameSituation.h"
#include "src/battle/world/LockDeviceBehaviour.h"
#include "src/battle/world/LockDeviceTerminal.h"
#include "src/battle/world/NetworkInGameSituation.h"
#include "src/battle/world/NetworkLockDevice.h"
#include "src/masterdata/StageRuleMasterData.h"
#include "src/network/NetworkSession.h"
#include "src/network/OrvikNetwork.h"
#include "src/network/OrvikServer.h"
#include "src/network/match/OrvikGameServer.h"
#include "src/network/match/OrvikGameTaskServer.h"
#include "tests/network/NetworkFixture.h"
#include "tests/testing/stageworld/StageWorldStage.h"

namespace Orvik::Testing {

// A shipped stage whose rule asks for 3 towers; its scene is replaced by the code-built stage world.
inline constexpr const char* StageWorldStageId = "144b3d6a-734d-4a9e-9a1c-e61b43f298e6";

// The host (the killer's player) and two survivor clients (or up to four) on the code-built stage world with its
// five towers, loaded additively like a stage scene; the game is started as the starter does it.
class StageWorldFixture : public NetworkFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // The stage's layout before the scene is built.
    virtual StageWorldStage::Layout StageLayout() { return {}; }
    // Survivor clients beside the host's killer (the stage has points for four).
    virtual int Survivors() const { return 2; }

    // The rule the host's battle plays by instead of the stage's own, read from a record.
    std::shared_ptr<const MasterData::StageRuleMasterData> Rule(int minimumTowers, int timeLimit);

    Platform::Realtime::NetworkRunner* HostRunner() const { return peers[0].network->Runner(); }
    Battle::InGameSituation* HostSituation() const { return gameServer->Situation(); }
    // Each peer's situation, the host's first.
    std::vector<Battle::InGameSituation*> Situations() const;
    // The host's towers in the layout's order (by position).
    std::vector<Battle::LockDeviceBehaviour*> HostTowers() const;
    template <class T>
    T* CopyOn(const MatchPeer& peer, const Platform::Realtime::NetworkBehaviour* hostSide) const {
        auto* object = peer.network->Runner()->FindObject(hostSide->Object()->Id());
        return object ? object->GetComponent<T>() : nullptr;
    }
    // The tower's copy on a peer.
    Battle::LockDeviceBehaviour* TowerOn(const MatchPeer& peer, const Battle::LockDeviceBehaviour* hostTower) const;
    static Battle::LockDeviceTerminal* TerminalOf(const Battle::LockDeviceBehaviour* tower);
    static Battle::CharacterStateType StateOf(const Battle::NetworkCharacter* character) {
        return character->CharacterBehaviour()->StateMachine()->CurrentStateType();
    }
    // The survivor (host's copy) starts the contextual action at the tower's terminal.
    void StartUnlocking(Battle::NetworkCharacter* survivor, Battle::LockDeviceBehaviour* tower);
    // Runs with the manual clock at `delta` seconds a frame until the host's battle is `seconds` old.
    // Game time (the battle's clock) runs `timeScale` times as fast as the frames and the network's
    // ticks, which keep their real-time pace; the physics then steps at most once a frame's worth.
    bool RunBattleSeconds(int seconds, double delta = 0.1, double timeScale = 1);
    double Now() const { return engine->clock().Now(); }

    std::vector<MatchPeer> peers;
    Network::OrvikServer* server = nullptr;
    Network::OrvikGameServer* gameServer = nullptr;
    Network::OrvikGameTaskServer* tasks = nullptr;
    Battle::NetworkCharacter* killer = nullptr;
    std::vector<Battle::NetworkCharacter*> survivors;  // host's copies, in spawn order
    std::vector<std::string> problems;                   // warnings and errors from the start on
    std::vector<std::string> logs;                       // every line from the start on
    Platform::Reactive::CompositeDisposable subscriptions;

private:
    int sink_ = 0;
    int rules_ = 0;
    std::unique_ptr<TempDir> ruleDir_;
};

}  // namespace Orvik::Testing
