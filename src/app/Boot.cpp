/*
 * Starts the client: logs the environment, reads the command line, initialises online services and
 * then loads the application-context scene. Awake starts the work without waiting for it, and
 * StartClient repeats the initialisation until it succeeds. Load then leaves the login choice in
 * App's static members, where the next scene can find it. The options and context are process-wide
 * too, so they outlast the boot scene.
 */
#include "src/app/Boot.h"

#include <algorithm>

#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/CommandLine.h"
#include "platform/core/Debug.h"
#include "platform/onlineservices/OnlineServices.h"
#include "platform/scenes/SceneManager.h"
#include "src/app/App.h"
#include "src/login/BackendCustomIdAuthProvider.h"
#include "src/settings/AppSetting.h"

extern char** environ;

namespace Orvik {

using Platform::Async::Task;
using Platform::Core::Debug;

namespace {
std::optional<BootOptions>& StoredOptions() {
    static std::optional<BootOptions> options;
    return options;
}
BootContext& StoredContext() {
    static BootContext context;
    return context;
}
}  // namespace

const std::optional<BootOptions>& Boot::Options() { return StoredOptions(); }
const BootContext& Boot::CurrentContext() { return StoredContext(); }

std::string Boot::EnvironmentLogLine() {
    std::string line = "[ENV]\n";
    bool first = true;
    // The array ends with a null pointer, and environ itself can be null once the environment has
    // been cleared.
    for (char** entry = environ; entry && *entry; ++entry) {
        std::string variable = *entry;
        // Values hold secrets (tokens, passwords) and never reach the log.
        std::string name = variable.substr(0, variable.find('='));
        if (!first) line += "\n";
        line += name;
        first = false;
    }
    return line;
}

void Boot::Awake() {
    Debug::Log(EnvironmentLogLine());
    // Replaced only when parsing yields options; otherwise those of an earlier boot stay in force.
    if (auto parsed = BootOptions::Parse(Platform::Core::CommandLine::GetCommandLineArgs())) StoredOptions() = parsed;
    StoredContext().IsHeadlessMode = false;
    Debug::LogWarning("Run as client");
    StartClient().Forget();
}

std::optional<int> Boot::AutoLoginUserIndex() const {
    return StoredOptions() ? StoredOptions()->AutoLoginUserIndex : std::nullopt;
}

Task<> Boot::StartClient() {
    // The object can be destroyed while the coroutine is suspended, so it is checked through this
    // reference before Load is called.
    Platform::Core::Ref<Boot> self(this);
    auto cancellation = Platform::Async::GetCancellationTokenOnDestroy(this);
    double delay = FirstRetrySeconds;
    while (true) {
        // Carried out of the handler because C++ does not allow co_await inside a catch block, and
        // the wait has to come after it.
        std::string failure;
        try {
            auto awaited31 = Platform::OnlineServices::OnlineServices::InitializeAsync("production");
            co_await awaited31;
            break;
        } catch (const Platform::Async::OperationCanceledException&) {
            // Must stand before the general handler, so that a cancellation ends the coroutine
            // instead of counting as a failure to retry.
            throw;
        } catch (const std::exception& e) {
            failure = e.what();
        }
        // No application object exists yet to show a dialog: stay on the boot scene and try again.
        Debug::LogError("[Boot] Online services initialisation failed: " + failure + " (retrying in " +
                        std::to_string(static_cast<int>(delay)) + " s)");
        // Destroying this object cancels the wait, which ends the retries.
        auto awaited32 = Platform::Async::Delay(delay, true, Platform::Core::PlayerLoopTiming::Update, cancellation);
        co_await awaited32;
        // Doubles up to the cap: a first delay of 2 with a cap of 30 would give 2, 4, 8, 16, 30,
        // 30.
        delay = std::min(delay * 2.0, MaxRetrySeconds);
    }
    if (!self) co_return;
    co_await self->Load();
}

Task<> Boot::Load() {
    if (auto index = AutoLoginUserIndex()) {
        auto stored = debugCredentialRepository.GetAll();
        std::shared_ptr<Authentication::BackendCredential> credential;
        // With two stored accounts, index 1 picks the second, while index 2 creates a new one.
        if (static_cast<std::size_t>(*index) < stored.Count()) {
            credential = stored[static_cast<std::size_t>(*index)];
        } else {
            // Past the end of the list: one more test account, kept before the application starts.
            credential = std::make_shared<Authentication::BackendCustomIdCredential>(
                AppSetting::BackendTitleId(), Authentication::BackendCustomIdAuthProvider::NewUuid());
            debugCredentialRepository.Add(credential);
        }
        // Set before the scene load starts, so objects in the new scene already see them.
        App::Credential = credential;
        App::OverriddenInitialScene = HomeSceneAddress;
        App::AuthRequired = true;
    } else {
        // Static members keep their values across a reboot, so leftovers of an earlier automatic
        // login are cleared.
        App::Credential.reset();
        App::OverriddenInitialScene.reset();
        App::AuthRequired = false;
    }
    auto op = Platform::Scenes::SceneManager::LoadSceneAsync(applicationContextScene.Address(),
                                                             {Platform::Scenes::LoadSceneMode::Single, true, 100});
    co_await op->GetTask();
}

}  // namespace Orvik
