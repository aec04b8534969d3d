#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/realtime/InProcessNetwork.h"
#include "platform/realtime/NetworkObject.h"
#include "platform/realtime/NetworkRunner.h"
#include "tests/platform/realtime/support/RecordingCallbacks.h"
#include "tests/platform/realtime/support/TestBehaviours.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {

// One peer of a test session: its runner, the callbacks it heard and its start.
struct Peer {
    Platform::Core::GameObject* object = nullptr;
    Platform::Realtime::NetworkRunner* runner = nullptr;
    std::shared_ptr<CallbackRecord> callbacks;
    Platform::Async::Task<Platform::Realtime::StartGameResult> start;

    bool Started() const { return start.IsCompleted(); }
    Platform::Realtime::StartGameResult Result() const { return start.GetResult(); }
    // This peer's copy of the object with that id, or none.
    ProbeBehaviour* Probe(Platform::Realtime::NetworkId id) const;
};

// Peers of one engine on an in-process network. A token is accepted when it is "token:" followed
// by the user name; the verified user id is "id-" followed by the user name.
class RealtimeFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    static std::string TokenFor(const std::string& user) { return "token:" + user; }

    Peer StartPeer(Platform::Realtime::GameMode mode, const std::string& session, const std::string& user,
                   std::optional<std::string> token = std::nullopt,
                   Platform::Realtime::InProcessNetwork* onNetwork = nullptr);
    // Runs frames until every start finished (false when frames ran out).
    bool WaitStarted(const std::vector<Peer*>& peers, int maxFrames = 600);
    // A host and `clients` clients, all started and seeing each other.
    std::vector<Peer> StartSession(const std::string& session, int clients);
    Platform::Realtime::NetworkObject* SpawnProbe(Peer& host,
                                                  std::optional<Platform::Realtime::PlayerRef> inputAuthority = {},
                                                  const char* address = ProbeBehaviour::Address);

    std::shared_ptr<Platform::Realtime::InProcessNetwork> network;
};

}  // namespace Orvik::Testing
