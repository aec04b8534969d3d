#pragma once
#include <memory>

#include "platform/async/Task.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/network/IServerComponent.h"

namespace Orvik::Network {

class NetworkPlayer;
class OrvikGameServer;
class OrvikGameTaskServer;
class PlayerScoreRecorder;

// The host's score keeper: adds to each player's recorder from the characters' events and from the
// task module's results, and marks survivors who leave without escaping as retired. It only adds;
// the game set reads the recorders.
class OrvikGameScoringServer : public IServerComponent {
public:
    OrvikGameScoringServer() = default;
    OrvikGameScoringServer(const OrvikGameScoringServer&) = delete;
    OrvikGameScoringServer& operator=(const OrvikGameScoringServer&) = delete;

    Platform::Async::Task<> OnStart(OrvikServer& server) override;
    void FixedUpdate() override {}
    void OnCharacterAdd(AbstractNetworkCharacter* networkCharacter) override;
    void OnCharacterRemove(AbstractNetworkCharacter*) override {}
    void Dispose() override { disposed_ = true; }
    bool IsDisposed() const override { return disposed_; }

    OrvikServer* Server = nullptr;
    Network::OrvikGameServer* GameServer = nullptr;
    Network::OrvikGameTaskServer* OrvikGameTaskServer = nullptr;

private:
    void ObserveSurvivor(AbstractNetworkCharacter* networkCharacter);
    void ObserveKillerSide(AbstractNetworkCharacter* networkCharacter);
    std::shared_ptr<PlayerScoreRecorder> RecorderOf(const NetworkPlayer* player) const;

    // A survivor's detections by a sensing, passed on to the killer-role characters' counting.
    Platform::Reactive::Subject<Platform::Reactive::Unit> onDetectedBySensing;
    bool disposed_ = false;
};

}  // namespace Orvik::Network
