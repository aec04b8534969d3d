#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "src/app/App.h"
#include "tests/testing/EngineFixture.h"
#include "tests/testing/backend/RecordingTransport.h"

namespace Orvik::Services::Backend {
class BackendService;
}
namespace Orvik::Services::Content {
class ContentService;
}

namespace Orvik::Testing {

// One client as the build ships it: the shipped assets, catalog and master data, the registrations
// the client makes at start (ClientRegistrations::Register), the backend in process with the shipped seed
// and the title's functions, and the remote content served on a loopback port as the title data's
// "CDNBaseURL". The device holds the credential of a returning player (made on the backend at set-up,
// every agreement given and every tutorial done), so the title's start goes home.
class ShippedClientFixture : public EngineFixture {
protected:
    ShippedClientFixture();
    ~ShippedClientFixture() override;
    void SetUp() override;
    void TearDown() override;

    // Boots from the boot scene to the title, until its start button can be pressed.
    bool BootToTitle();
    // Presses start on the title and waits for home with the lobby's first sequence passed.
    bool StartToHome();
    bool OnScene(const std::string& name, int maxFrames = 1800);
    // Closes what the lobby's first visit shows (the information page, login bonus screens and
    // the rewards over them) until its sequence is done.
    bool PassLobby();
    void Settle(int frames = 60) { RunFrames(frames); }
    App& app() { return App::Require(); }
    // Clicks the button, which must be shown.
    static bool Click(Platform::UI::Button* button);

    // Live components of a type across the loaded scenes, not being destroyed.
    template <class T>
    static std::vector<T*> Live() {
        std::vector<T*> out;
        for (auto* go : Platform::Core::Engine::Require().AllGameObjects())
            if (!go->IsDestroyRequested())
                for (auto* component : go->GetComponents<T>()) out.push_back(component);
        return out;
    }
    template <class T>
    T* Shown(int maxFrames = 900) {
        if (!RunUntil([] { return !Live<T>().empty(); }, maxFrames)) return nullptr;
        Settle(30);
        auto live = Live<T>();
        return live.empty() ? nullptr : live.front();
    }
    // How often a backend operation (or a cloud function, by name) was sent since the start.
    int Sent(const std::string& operation) const;
    int Calls(const std::string& function) const;
    // Off: every request fails as an unreachable backend's does.
    void SetBackendReachable(bool reachable);

    std::unique_ptr<Platform::Core::LogCapture> log;
    std::unique_ptr<Services::Backend::BackendService> backend;
    std::shared_ptr<RecordingTransport> transport;
    std::string playerId;
    // The device store's public key the backend checks receipts with; set before SetUp.
    std::string storePublicKey;

private:
    void MakeReturningPlayer();

    std::shared_ptr<bool> backendDown_;
    TempDir serviceDir_;
    TempDir cacheDir_;
    std::unique_ptr<Services::Content::ContentService> content_;
};

}  // namespace Orvik::Testing
