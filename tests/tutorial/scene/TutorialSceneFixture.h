#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/reactive/Disposables.h"
#include "src/data/PlayerRole.h"
#include "src/login/session/BackendSession.h"
#include "src/strings/StringTableKey.h"
#include "tests/network/NetworkFixture.h"

namespace Orvik::Network {
class NetworkSession;
class OrvikNetwork;
class OrvikServer;
}  // namespace Orvik::Network
namespace Orvik::Tutorial {
class BattleTutorialScene;
}

namespace Orvik::Testing {

// The battle tutorial scene as the client registers it, on the shipped tutorial stage, with the
// backend in process and the application logged in as a new account; the scripts are empty unless
// a test names its own, so nothing but the scene runs. The home scene is a test scene.
class TutorialSceneFixture : public NetworkFixture {
protected:
    void BeforeBoot() override;
    void SetUp() override;
    void TearDown() override;

    // Starts loading the tutorial scene with that token (none: no token).
    void Enter(std::shared_ptr<ISceneLoadToken> token);
    void Enter(SharedModels::PlayerRole role);
    // Runs until the scene is ready (true) or its load ended otherwise; the overlay's texts are
    // recorded meanwhile.
    bool WaitReady(int maxFrames = 3600);

    Tutorial::BattleTutorialScene* Scene() const;
    Network::OrvikNetwork* TutorialNetwork() const;
    Network::OrvikServer* TutorialServer() const;
    Network::NetworkSession* TutorialSession() const;
    bool OnScene(const std::string& name, int maxFrames = 600);
    // The loading overlay's text while it is shown, else empty.
    std::string OverlayText();
    // The title and message of each error notice shown.
    std::vector<std::vector<std::string>> Notices();
    static std::string Text(StringTableKey key);
    // The account's tutorial progression as the backend holds it ("{}" when never written).
    std::string StoredProgression();
    // Whether the stored progression marks that tutorial ("SurvivorTutorial", "KillerTutorial") done.
    bool StoredTutorialDone(const char* key);

    // The kinds of the analytics events sent so far ("SkipHumanTutorial" …).
    static std::vector<std::string> AttributionEvents();

    // What the scene's scripts are set to when it is built: files under the assets root.
    std::string killerScript;
    std::string survivorScript;
    SharedModels::PlayerRole debugRole = SharedModels::PlayerRole::Survivor;
    // Off: the tutorial stage's scene is not registered, so its load fails.
    bool stageRegistered = true;
    std::shared_ptr<const Authentication::BackendSession> account;
    std::vector<std::string> overlayTexts;  // each text the overlay showed, in turn
    Platform::Async::Task<> load;
    int homeLoads = 0;
    Platform::Reactive::DisposablePtr sceneChanges;
};

}  // namespace Orvik::Testing
