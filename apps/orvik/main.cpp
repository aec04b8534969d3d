// The client: boots through the boot scene and runs the frame loop on the wall clock at the target
// frame rate. Without outside addresses it starts the local services inside its own process.
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/orvik/ClientInputScript.h"
#include "apps/orvik/ClientRegistrations.h"
#include "apps/orvik/EmbeddedServices.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/purchasing/StorePurchasing.h"
#include "platform/audio/SoundRecorder.h"
#include "platform/backend/BackendClientAPI.h"
#include "platform/backend/BackendSettings.h"
#include "platform/backend/HttpBackendTransport.h"
#include "platform/signin/SignInSettings.h"
#include "platform/core/Application.h"
#include "platform/core/CommandLine.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/PlayerLoopTiming.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/input/script/InputScript.h"
#include "platform/input/script/InputScriptError.h"
#include "platform/input/sdl/SdlInputBackend.h"
#include "platform/push/PushMessaging.h"
#include "platform/realtime/BackendClientAuthenticator.h"
#include "platform/realtime/EnetTransport.h"
#include "platform/realtime/HttpSessionDirectory.h"
#include "platform/realtime/RealtimeServices.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/window/GameWindow.h"
#include "platform/render/window/PhysicsWorldViewSource.h"
#include "platform/render/window/WorldView.h"
#include "platform/resources/Resources.h"
#include "platform/scenes/SceneManager.h"
#include "src/app/App.h"
#include "src/battle/hud/input/VirtualPadTemplates.h"
#include "src/battle/world/BattleWorldViewSource.h"
#include "src/ui/ThemeWorldView.h"
#include "src/settings/AppSetting.h"
#include "src/ui/Theme.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void OnSignal(int) { stopRequested = 1; }

bool DisplayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}

// The window, its input devices (played by the input script, when there is one) and its top-down
// view on the running engine.
std::unique_ptr<Platform::Render::GameWindow> OpenWindow(Platform::Core::Engine& engine,
                                                         std::optional<Platform::Input::InputScript>& script) {
    auto window = std::make_unique<Platform::Render::GameWindow>();
    // Texts are coloured against the theme's ground where nothing else lies under them.
    window->background = Orvik::UI::Theme::Instance().color(Orvik::UI::ThemeColor::ScreenBackground);
    auto* shown = window.get();
    Platform::Input::SdlInputBackend::Mapping mapping;
    mapping.windowToScreen = [shown](float x, float y) { return shown->WindowToScreen(x, y); };
    mapping.windowSize = [shown] { return shown->WindowSize(); };
    auto input = std::make_shared<Platform::Input::SdlInputBackend>(mapping);
    input->onOtherEvent = [shown](const SDL_Event& event) { shown->HandleEvent(event); };
    if (script) {
        Platform::Input::InputSystem::SetBackend(Orvik::Client::ClientInputScript::Make(std::move(*script), shown, input));
        script.reset();
    } else {
        Platform::Input::InputSystem::SetBackend(input);
    }
    // The view in the theme's colours.
    const auto palette = Orvik::UI::ThemeWorldView::Palette();
    auto colliders = std::make_shared<Platform::Render::PhysicsWorldViewSource>();
    colliders->palette = palette;
    auto battle = std::make_shared<Orvik::Battle::BattleWorldViewSource>();
    battle->palette = palette;
    window->worldView().AddSource(colliders);
    window->worldView().AddSource(battle);
    window->Attach(engine);
    return window;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Platform::Core;
    CLI::App cli{"orvik: the game client"};
    int maxFrames = -1;
    std::string storeKey;
    std::string dataDir, assets, backendUrl, contentUrl, identityUrl, pushUrl, realtimeUrl, autologin;
    bool debugBot = false;
    bool headless = false, forceWindow = false;
    std::string screenshot, inputScriptPath;
    cli.add_option("--frames", maxFrames, "Exit after N frames (default: run until stopped)")->check(CLI::NonNegativeNumber);
    cli.add_option("--data-dir", dataDir, "The user's data folder (default $XDG_DATA_HOME/orvik)");
    cli.add_option("--store-key", storeKey,
                   "The device store's Ed25519 key (PEM; default store.key in the data folder, made when missing)");
    cli.add_option("--assets", assets, "The assets folder (default $ORVIK_ASSETS, beside the executable, or installed)");
    cli.add_option("--backend-url", backendUrl, "A running backend (http://host:port); none: start the local services in-process");
    cli.add_option("--content-url", contentUrl, "Remote content base address; none: serve it in-process");
    cli.add_option("--identity-url", identityUrl,
                   "The sign-in identity provider of a running backend (http://host:port); in-process with the local services");
    cli.add_option("--realtime-url", realtimeUrl,
                   "The realtime session directory of a running backend (http://host:port); none with --backend-url: no battles");
    cli.add_option("--push-url", pushUrl, "A running push service (http://host:port); none with --backend-url: no push messages");
    auto* headlessFlag = cli.add_flag("--headless", headless, "No window, even where a display is available");
    cli.add_flag("--window", forceWindow, "Open the window; fail when no display can be opened")->excludes(headlessFlag);
    cli.add_option("--screenshot", screenshot, "Write a PNG of the window's last frame at exit (needs the window)");
    cli.add_option("--input-script", inputScriptPath,
                   "Play a player's input from FILE, one step a line (see below); a failed wait exits with code 3");
    // The start-up's own options: read leniently by the boot scene, so any value is taken here.
    cli.add_option("--autologin", autologin, "AutoLogin.");
    cli.add_flag("--debugbot", debugBot, "StartDebugBot.");
    bool soundLog = false;
    cli.add_flag("--sound-log", soundLog, "Log every sound the audio middleware starts and stops");
    cli.footer(std::string("Input script steps (times 30f or 1.5s; POS is X Y in Screen pixels from the bottom left, or @NAME,\n"
                           "the centre of a shown object; a wait's time-out is 60 s unless given; docs/input-and-controls.md):\n"
                           "  wait TIME | wait scene NAME [TIME] | wait log TEXT [TIME] | wait object NAME [TIME]\n"
                           "  tap POS | touch down|move|up FINGER POS | touch cancel FINGER | key down|up|press KEY\n"
                           "  mouse move POS | mouse down|up BUTTON | mouse click BUTTON POS | mouse scroll DX DY\n"
                           "  pad down|up|press BUTTON | stick left|right X Y | screenshot FILE | quit [CODE]\n"
                           "  walk to NAME [TIME] | repeat N [until scene|log|object TEXT] ... end\n"
                           "  try STEP (a wait, a walk, a step at @NAME or a repeat until, that skips itself instead of failing)\n\n"
                           "Battle controls (move with WASD or the left stick; drag the battle view or use the right stick to\n"
                           "turn the camera; tap or click it to attack). Each action by layout, keys first, then the pad:\n") +
               Orvik::Battle::VirtualPadTemplates::KeysText());
    CLI11_PARSE(cli, argc, argv);

    // A script that cannot be played is refused before anything starts, as a bad option is.
    std::optional<Platform::Input::InputScript> inputScript;
    if (!inputScriptPath.empty()) {
        try {
            inputScript = Platform::Input::InputScript::Load(inputScriptPath);
        } catch (const Platform::Input::InputScriptError& e) {
            std::cerr << "orvik: " << e.what() << "\n";
            return 1;
        }
    }
    const int scriptScreenshotLine = inputScript ? inputScript->FirstScreenshotLine() : 0;

    std::vector<std::string> bootArgs{argv[0]};
    if (!autologin.empty()) bootArgs.insert(bootArgs.end(), {"--autologin", autologin});
    if (debugBot) bootArgs.push_back("--debugbot");
    CommandLine::SetCommandLineArgs(bootArgs);
    if (soundLog) Platform::Audio::SoundRecorder::AddSink([](const auto& record) { Debug::Log("[Sound] " + record.ToString()); });
    if (!assets.empty()) Platform::Resources::Resources::SetRoot(std::filesystem::absolute(assets).string());

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    bool wantWindow = forceWindow || (!headless && DisplayAvailable());
    if (!screenshot.empty() && !wantWindow) {
        std::cerr << "orvik: --screenshot needs the window (a display, or --window)\n";
        return 1;
    }
    if (scriptScreenshotLine > 0 && !wantWindow) {
        std::cerr << "orvik: " << inputScriptPath << ": line " << scriptScreenshotLine
                  << ": a screenshot needs the window (a display, or --window)\n";
        return 1;
    }

    EngineOptions options;
    options.clock = std::make_shared<WallClock>();
    options.dataDir = dataDir;
    Engine engine(options);
    // Layouts measure texts with the font the window draws them in, in either mode.
    if (Platform::Render::FontLibrary::InstallTextMeasurer())
        Debug::Log("[Orvik] Texts measured with " + Platform::Render::FontLibrary::Default().path());

    std::unique_ptr<Platform::Render::GameWindow> window;
    if (wantWindow) {
        try {
            window = OpenWindow(engine, inputScript);
            Debug::Log("[Orvik] Window open (" + window->rendererName() + " renderer)");
        } catch (const std::exception& e) {
            if (forceWindow || !screenshot.empty() || scriptScreenshotLine > 0) {
                std::cerr << "orvik: " << e.what() << "\n";
                return 1;
            }
            Debug::LogWarning(std::string("[Orvik] Running headless: ") + e.what());
        }
    }
    // Headless, the script is the only device.
    if (inputScript) Platform::Input::InputSystem::SetBackend(Orvik::Client::ClientInputScript::Make(std::move(*inputScript), nullptr, nullptr));
    engine.AddAction(PlayerLoopTiming::EarlyUpdate, [] {
        if (stopRequested) Application::Quit(0);
        return true;
    });

    // The device store: its key and the purchases it has not yet seen confirmed live in the data folder.
    const auto storeFolder = std::filesystem::path(Application::persistentDataPath());
    Platform::Purchasing::StorePurchasing::Configure(
        {(std::filesystem::path(Platform::Resources::Resources::Root()) / "services" / "store-products.json").string(),
         storeKey.empty() ? (storeFolder / "store.key").string() : storeKey, (storeFolder / "store-purchases.json").string()});
    const auto storePublicKey = Platform::Purchasing::StorePurchasing::PublicKeyPem();
    // Beside the key, for `orvik-services --store-public-key`.
    if (!storePublicKey.empty()) Platform::Core::WriteFileAtomically((storeFolder / "store.pub").string(), storePublicKey);

    std::unique_ptr<Orvik::Client::EmbeddedServices> services;
    try {
        if (backendUrl.empty()) {
            Orvik::Client::EmbeddedServicesOptions embedded;
            embedded.assetsRoot = Platform::Resources::Resources::Root();
            embedded.dataDir = Orvik::Client::EmbeddedServices::DataDirFor(Application::persistentDataPath(),
                                                                           Orvik::AppSetting::BackendTitleId());
            embedded.contentUrl = contentUrl;
            embedded.storePublicKey = storePublicKey;
            services = std::make_unique<Orvik::Client::EmbeddedServices>(embedded);
            services->Start();
            backendUrl = services->BackendUrl();
            identityUrl = services->IdentityUrl();
            if (pushUrl.empty()) pushUrl = services->PushUrl();
            realtimeUrl = services->RealtimeDirectoryUrl();
            Debug::Log("[Orvik] Local services: backend " + backendUrl + ", remote content " + services->ContentUrl() +
                       ", sign-in identities " + identityUrl + ", realtime sessions " +
                       services->RealtimeDirectoryUrl() + ", push messaging " + services->PushUrl() +
                       " (data in " + embedded.dataDir + ")");
        }
        // Tokens are asked for the player logged in to the backend.
        Platform::Push::PushMessaging::Configure({pushUrl, 1.0, [] {
                                                      auto login = Platform::Backend::BackendClientAPI::ProcessLogin();
                                                      return login ? login->SessionTicket : std::string();
                                                  }});
        Platform::Backend::BackendSettings::SetTransport(std::make_shared<Platform::Backend::HttpBackendTransport>(backendUrl));
        // Without one, Apple, Google and Facebook sign-ins fail; everything else works.
        if (!identityUrl.empty())
            Platform::SignIn::SignInSettings::SetTransport(std::make_shared<Platform::Backend::HttpBackendTransport>(identityUrl));
        // Battles: ENet between the peers, hosts found through the directory, clients checked by the backend.
        if (!realtimeUrl.empty()) {
            Platform::Realtime::RealtimeServices realtime;
            realtime.transport = [] { return std::make_unique<Platform::Realtime::EnetTransport>(); };
            realtime.directory = std::make_shared<Platform::Realtime::HttpSessionDirectory>(realtimeUrl);
            realtime.authenticator = std::make_shared<Platform::Realtime::BackendClientAuthenticator>();
            Platform::Realtime::RealtimeServices::SetDefault(realtime);
        }
    } catch (const std::exception& e) {
        std::cerr << "orvik: " << e.what() << "\n";
        Platform::Input::InputSystem::SetBackend(nullptr);
        return 1;
    }

    Orvik::Client::ClientRegistrations::Register();
    Platform::Scenes::SceneManager::LoadSceneAsync(0);

    Debug::Log("[Orvik] Frame loop started at " + std::to_string(Application::targetFrameRate()) + " fps");
    int frames = engine.RunMainLoop(maxFrames);
    Debug::Log("[Orvik] Stopped after " + std::to_string(frames) + " frames (" +
               std::to_string(Time::realtimeSinceStartup()) + " s)");
    // A run that ends on an error notice nobody closed (a failed start road, a backend error)
    // failed, whatever the frame count said.
    int exitCode = Application::ExitCode();
    if (window && !screenshot.empty()) {
        try {
            window->SaveScreenshot(screenshot);
            Debug::Log("[Orvik] Screenshot written to " + screenshot);
        } catch (const std::exception& e) {
            std::cerr << "orvik: " << e.what() << "\n";
            if (exitCode == 0) exitCode = 1;
        }
    }
    if (auto* app = Orvik::App::Instance()) {
        for (const auto& notice : app->OpenErrorNotices()) {
            std::cerr << "orvik: the run ended with an error notice open: " << notice << "\n";
            if (exitCode == 0) exitCode = 2;
        }
    }
    engine.Shutdown();
    window.reset();
    Platform::Backend::BackendSettings::SetTransport(nullptr);
    Platform::SignIn::SignInSettings::SetTransport(nullptr);
    Platform::Realtime::RealtimeServices::SetDefault({});
    if (services) services->Stop();
    return exitCode;
}
