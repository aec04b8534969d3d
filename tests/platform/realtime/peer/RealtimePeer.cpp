// One peer of the realtime tests between processes: logs in to the backend, takes a realtime token
// for the session and hosts it or joins it over ENet, then plays a fixed exchange and prints what
// it saw as "RESULT key=value" lines on stdout.
//
//   realtime_test_peer --role host|client --session NAME --backend URL --directory URL --user ID
//                      [--clients N] [--refusals N] [--bad-token] [--linger SECONDS] [--port N]
//                      --data-dir DIR
//
// A host says "host-ready" once its session runs and stays `linger` seconds after its exchange; a
// client says how long its join took ("join-seconds").
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "platform/assets/TemplateRegistry.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/backend/BackendClientAPI.h"
#include "platform/backend/BackendSettings.h"
#include "platform/backend/HttpBackendTransport.h"
#include "platform/backend/RealtimeAuthenticationAPI.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/GameObject.h"
#include "platform/realtime/BackendClientAuthenticator.h"
#include "platform/realtime/EnetTransport.h"
#include "platform/realtime/HttpSessionDirectory.h"
#include "platform/realtime/NetworkRunner.h"
#include "tests/platform/realtime/support/RecordingCallbacks.h"
#include "tests/platform/realtime/support/TestBehaviours.h"

// The flood tests read this process's resident memory, which the sanitizer's default quarantine of
// freed blocks (256 MB) would swamp.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }

namespace {

using namespace Platform::Realtime;
using Orvik::Testing::ProbeBehaviour;
using Platform::Async::Task;

// Filled by main from the command line and copied into Play's coroutine frame, so it lasts across
// the waits.
struct Options {
    std::string role, session, backend, directory, user, dataDir;
    int clients = 2;
    int refusals = 0;  // a host waits until it has refused this many connections
    bool badToken = false;
    double linger = 0;
    int port = 0;  // a host's port; 0: any free one
};

// -1 while Play is still at work; the first value from Done ends main's frame loop and becomes the
// process's exit code.
int exitCode = -1;
// Counted by the log sink in main and awaited by a host in Play.
int refusedConnections = 0;

// std::endl flushes each line, so a parent reading through a pipe sees it while this process still
// runs.
void Result(const std::string& key, const std::string& value) {
    std::cout << "RESULT " << key << "=" << value << std::endl;
}

// The first code stays; later calls change nothing.
void Done(int code) {
    if (exitCode < 0) exitCode = code;
}

// Null while this peer has no probe; the client polls it until the host's spawn has arrived.
ProbeBehaviour* FindProbe(NetworkRunner* runner) {
    auto probes = runner->GetBehaviours<ProbeBehaviour>();
    return probes.empty() ? nullptr : probes[0];
}

// The whole exchange as one coroutine, advanced by main's frames. The host waits for its clients,
// spawns a probe, sets its Count and calls each client; a client waits for both, answers with one
// call and stays until its runner shuts down. It ends through Done: 3 when login or token fails, 4
// when a start with a real token is refused, 0 otherwise.
Task<> Play(Options options) {
    Platform::Backend::LoginWithCustomIdRequest login;
    login.CustomId = options.user;
    login.CreateAccount = true;
    auto pendingLogin = Platform::Backend::BackendClientAPI::LoginWithCustomId(login);
    auto logged = co_await pendingLogin;
    if (!logged.Succeeded()) {
        Result("error", "login " + logged.Error->GenerateErrorReport());
        Done(3);
        co_return;
    }
    Result("login", logged.Result.PlayFabId);

    // With --bad-token this text goes out in place of an issued token. The login has still
    // succeeded, so the token alone is wrong.
    std::string token = "not-a-token-of-ours";
    if (!options.badToken) {
        Platform::Backend::GetRealtimeAuthenticationTokenRequest request;
        request.AuthenticationContext = logged.Result.AuthenticationContext;
        request.RealtimeAppId = "orvik";
        request.SessionName = options.session;
        request.Role = options.role == "host" ? "Host" : "Client";
        auto pendingToken = Platform::Backend::RealtimeAuthenticationAPI::GetRealtimeAuthenticationToken(request);
        auto issued = co_await pendingToken;
        if (!issued.Succeeded()) {
            Result("error", "token " + issued.Error->GenerateErrorReport());
            Done(3);
            co_return;
        }
        token = issued.Result.AuthenticationToken;
    }

    auto* go = Platform::Core::GameObject::Create("Peer");
    // Holding the shared record lets the client read the shutdown reason even if the runner's
    // object has gone.
    auto record = go->AddComponent<Orvik::Testing::RecordingCallbacks>()->record;
    auto* runner = go->AddComponent<NetworkRunner>();
    StartGameArgs args;
    args.GameMode = options.role == "host" ? GameMode::Host : GameMode::Client;
    args.SessionName = options.session;
    // The login id travels twice: here as raw bytes, and below as the username beside the
    // authentication token.
    args.ConnectionToken = std::vector<std::uint8_t>(logged.Result.PlayFabId.begin(), logged.Result.PlayFabId.end());
    args.AuthValues.AddAuthParameter("username", logged.Result.PlayFabId);
    args.AuthValues.AddAuthParameter("token", token);
    auto joinStarted = std::chrono::steady_clock::now();
    auto pendingStart = runner->StartGame(args);
    auto started = co_await pendingStart;
    // Printed before the outcome is checked, so a refused client also reports how long its attempt
    // took.
    Result(options.role == "host" ? "host-ready" : "join-seconds",
           std::to_string(std::chrono::duration<double>(std::chrono::steady_clock::now() - joinStarted).count()));
    if (!started.Ok) {
        Result("refused", std::string(ShutdownReasonName(started.ShutdownReason)));
        // A refusal is the wanted outcome for a bad token and a failure for an issued one.
        Done(options.badToken ? 0 : 4);
        co_return;
    }

    if (options.role == "host") {
        // The host counts among the active players: two clients mean waiting for three.
        std::size_t players = static_cast<std::size_t>(options.clients) + 1;
        co_await Platform::Async::WaitUntil([&] { return runner->ActivePlayers().size() >= players; });
        // Find returns a factory, and the second pair of parentheses calls it to build the
        // template object whose NetworkObject goes to Spawn.
        auto original = Platform::Assets::TemplateRegistry::Find(ProbeBehaviour::Address)();
        auto* probe = runner->Spawn(original->GetComponent<NetworkObject>(), {}, {})->GetComponent<ProbeBehaviour>();
        probe->Count = 7;
        for (auto player : runner->ActivePlayers()) {
            // The player's number is part of the value: player 2 gets 102, so a call that reached
            // the wrong client would show.
            if (player != runner->LocalPlayer()) probe->RPC_S2C_One(player, 100 + player.PlayerId());
        }
        // A client sends one RPC_C2S_Any, so as many recorded calls as clients means that they
        // have answered.
        co_await Platform::Async::WaitUntil([&] { return probe->calls.size() >= static_cast<std::size_t>(options.clients); });
        co_await Platform::Async::WaitUntil([&] { return refusedConnections >= options.refusals; });
        for (const auto& info : probe->callInfos) Result("host-call-from", info.SourceUserId);
        Result("host-players", std::to_string(runner->ActivePlayers().size()));
        if (options.linger > 0) {
            auto pendingLinger = Platform::Async::Delay(options.linger, true);
            co_await pendingLinger;
        }
        // Clients wait for their shutdown callback, so ending the session here also lets them
        // finish.
        runner->Shutdown(true, ShutdownReason::Error);
        Done(0);
        co_return;
    }

    Result("client-user", runner->UserId());
    ProbeBehaviour* probe = nullptr;
    // The wait covers the property as well as the call, so it does not matter which arrives first.
    // The lookup repeats at each check because the probe may appear later than the join.
    co_await Platform::Async::WaitUntil([&] {
        probe = FindProbe(runner);
        return probe && probe->Count.Get() == 7 && !probe->calls.empty();
    });
    Result("client-spawned", std::to_string(probe->spawned));
    Result("client-count", std::to_string(probe->Count.Get()));
    // Prints "mine" for the value meant for this player, otherwise the text received, so the test
    // can show what came instead.
    Result("client-one", probe->calls[0] == "One " + std::to_string(100 + runner->LocalPlayer().PlayerId()) ? "mine" : probe->calls[0]);
    probe->RPC_C2S_Any(42);
    co_await Platform::Async::WaitUntil([&] { return record->shutdown.has_value(); });
    Result("client-shutdown", std::string(ShutdownReasonName(*record->shutdown)));
    Done(0);
}

}  // namespace

// Sets up the engine and its services, starts Play and runs frames until a code is reported or the
// deadline passes. Returns 2 for missing options, 5 for a timeout, otherwise the code from Play.
int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Steps i past the value it takes. An option at the end of the line gets an empty text,
        // which atoi and atof turn into 0.
        auto value = [&] { return i + 1 < argc ? std::string(argv[++i]) : std::string(); };
        if (arg == "--role") options.role = value();
        else if (arg == "--session") options.session = value();
        else if (arg == "--backend") options.backend = value();
        else if (arg == "--directory") options.directory = value();
        else if (arg == "--user") options.user = value();
        else if (arg == "--data-dir") options.dataDir = value();
        else if (arg == "--clients") options.clients = std::atoi(value().c_str());
        else if (arg == "--refusals") options.refusals = std::atoi(value().c_str());
        else if (arg == "--bad-token") options.badToken = true;
        else if (arg == "--linger") options.linger = std::atof(value().c_str());
        else if (arg == "--port") options.port = std::atoi(value().c_str());
    }
    if (options.role.empty() || options.session.empty() || options.backend.empty() || options.directory.empty()) {
        std::cerr << "realtime_test_peer: missing options\n";
        return 2;
    }
    Platform::Core::Debug::SetConsoleEnabled(false);
    Platform::Core::Debug::AddSink([](const Platform::Core::LogEntry& entry) {
        // rfind with position 0 tests for a prefix. The count hangs on this exact log text: if it
        // changed, a host given --refusals would wait until the timeout.
        if (entry.message.rfind("[Realtime] Refused a connection", 0) == 0) ++refusedConnections;
        if (entry.type != Platform::Core::LogType::Log) std::cerr << entry.message << std::endl;
    });

    Platform::Core::EngineOptions engineOptions;
    // Peers in separate processes share no frame clock, so this one runs on real time.
    engineOptions.clock = std::make_shared<Platform::Core::WallClock>();
    engineOptions.dataDir = options.dataDir;
    Platform::Core::Engine engine(engineOptions);
    Platform::Backend::BackendSettings::SetTitleId("ORVIK");
    Platform::Backend::BackendSettings::SetTransport(
        std::make_shared<Platform::Backend::HttpBackendTransport>(options.backend));
    // These defaults are set before Play starts a runner, since the StartGameArgs built there name
    // no services.
    RealtimeServices services;
    EnetTransportOptions transportOptions;
    transportOptions.port = static_cast<std::uint16_t>(options.port);
    services.transport = [transportOptions] { return std::make_unique<EnetTransport>(transportOptions); };
    services.directory = std::make_shared<HttpSessionDirectory>(options.directory);
    services.authenticator = std::make_shared<BackendClientAuthenticator>();
    RealtimeServices::SetDefault(services);
    ProbeBehaviour::RegisterTemplates();

    // Nobody awaits the task; exitCode is its way of reporting back.
    Play(options).Forget();
    // Time spent lingering is added to the 60 seconds: --linger 2.5 allows 62.5.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60) +
                    std::chrono::milliseconds(static_cast<int>(options.linger * 1000));
    while (exitCode < 0 && std::chrono::steady_clock::now() < deadline) engine.RunFrame();
    // Let a host's last packets leave before the process ends.
    for (int i = 0; i < 10; ++i) engine.RunFrame();
    // Still -1 after the extra frames means that Play never reached Done.
    if (exitCode < 0) {
        Result("error", "timed out");
        return 5;
    }
    return exitCode;
}
