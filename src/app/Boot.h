#pragma once
#include <optional>
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/scenes/SceneReference.h"
#include "src/app/BootOptions.h"
#include "src/debugging/DebugCredentialRepository.h"

namespace Orvik {

// The one component of the boot scene (build index 0), run at every start and after every reboot:
// logs the environment, reads the command line, brings up the online-services core (retrying with
// a bounded back-off while it fails), decides whether this is an auto-login start and loads the
// application-context scene.
class Boot : public Platform::Core::Behaviour {
public:
    static constexpr const char* HomeSceneAddress = "Assets/Orvik/Scenes/Home.scene";
    static constexpr double FirstRetrySeconds = 1.0;
    static constexpr double MaxRetrySeconds = 30.0;

    // Authored.
    Platform::Scenes::SceneReference applicationContextScene;

    Boot() = default;
    Boot(const Boot&) = delete;

    // The parsed options; none when the command line did not parse (kept across reboots).
    static const std::optional<Orvik::BootOptions>& Options();
    static const BootContext& CurrentContext();
    // The "[ENV]" log line: the names of the environment's variables, never their values.
    static std::string EnvironmentLogLine();

protected:
    void Awake() override;

private:
    Platform::Async::Task<> StartClient();
    Platform::Async::Task<> Load();
    std::optional<int> AutoLoginUserIndex() const;

    Debugging::DebugCredentialRepository debugCredentialRepository;
};

}  // namespace Orvik
