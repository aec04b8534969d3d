// Runs the local backend service alone, for several clients.
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <iostream>
#include <memory>
#include <string>

#include "platform/resources/Resources.h"
#include "services/backend/BackendService.h"
#include "services/backend/ServerApi.h"
#include "services/backend/functions/GameFunctions.h"
#include "services/content/ContentService.h"
#include "services/identity/IdentityProvider.h"
#include "services/pubsub/PubSubService.h"
#include "services/pubsub/protocol/PubSubAccessToken.h"
#include "services/realtime/SessionDirectory.h"
#include "services/identity/TokenEncoding.h"
#include "services/push/PushSender.h"
#include "services/push/PushService.h"
#include "apps/orvik-services/SendPushCommand.h"

namespace {

// The caller picks the stream: standard output when help was asked for, standard error after a
// mistake, so a redirected output does not fill with usage text on a failed call.
void Usage(std::ostream& out) {
    out << "usage: orvik-services [--address ADDRESS] [--port PORT] [--content-port PORT] [--identity-port PORT]\n"
           "                      [--realtime-port PORT] [--pubsub-port PORT] [--push-port PORT] [--data-dir FOLDER]\n"
           "                      [--assets FOLDER] [--max-connections N] [--io-threads N]\n"
           "                      [--request-deadline-ms MS] [--store-public-key FILE]\n"
           "       orvik-services send-push --help\n"
           "  --address        address to listen on (default 127.0.0.1)\n"
           "  --port           backend port, 0 for any free one (default 8080)\n"
           "  --content-port   remote content port, 0 for any free one (default 8081); the title data's\n"
           "                   CDNBaseURL is set to it\n"
           "  --identity-port  sign-in identity provider port (default 8082)\n"
           "  --realtime-port  realtime session directory port (default 8083)\n"
           "  --pubsub-port    pub/sub websocket port (default 8084)\n"
           "  --push-port      push messaging port (default 8085)\n"
           "  --data-dir  folder of the service's database (default $XDG_DATA_HOME/orvik/services)\n"
           "  --assets    the assets folder whose services/ holds the seed (default $ORVIK_ASSETS, beside the executable, or installed)\n"
           "  --max-connections      backend connections served at once; more are closed (default 1024)\n"
           "  --io-threads           backend threads reading and answering requests (default 4)\n"
           "  --request-deadline-ms  a backend request not done by then is rolled back (default 10000)\n"
           "  --store-public-key     the device store's public key (PEM; a client writes its own as store.pub in\n"
           "                         its data folder); without it no purchase receipt validates\n";
}

// Takes the first variable that is set and not empty. With HOME=/home/u and no XDG_DATA_HOME it
// answers /home/u/.local/share/orvik/services; with neither, a folder relative to the working
// directory. The folder is only named here, not created.
std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/orvik/services";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/orvik/services";
    return "orvik-services-data";
}

}  // namespace

int main(int argc, char** argv) {
    // Comes before the option loop, which would refuse send-push as an unknown option. Both
    // commands take the same default folder, so send-push finds the key of a run started without
    // --data-dir.
    if (argc > 1 && std::string(argv[1]) == "send-push") return Orvik::ServicesApp::SendPushCommand(argc, argv, DefaultDataDir());
    Orvik::Services::Backend::BackendServiceOptions options;
    // This port and those set below hold until an option replaces them.
    options.port = 8080;
    options.dataDir = DefaultDataDir();
    std::string assets = Platform::Resources::Resources::Root();

    Orvik::Services::Content::ContentServiceOptions content;
    content.port = 8081;
    Orvik::Services::Identity::IdentityProviderOptions identity;
    identity.port = 8082;
    Orvik::Services::Realtime::SessionDirectoryOptions realtime;
    realtime.port = 8083;
    Orvik::Services::Push::PushServiceOptions push;
    push.port = 8085;

    Orvik::Services::PubSub::PubSubServiceOptions pubsub;
    pubsub.port = 8084;

    // Writes to out only when the whole text is a number from 0 to 65535; otherwise out keeps its
    // value. strtol stops at the first character it cannot use, so 80a leaves end on the a and is
    // refused. Empty text would leave end on the terminator, which is why it has its own test. A
    // number too big for long comes back as the largest long and falls to the range test.
    auto parsePort = [](const std::string& text, std::uint16_t& out) {
        char* end = nullptr;
        long port = std::strtol(text.c_str(), &end, 10);
        if (text.empty() || *end != '\0' || port < 0 || port > 65535) return false;
        out = static_cast<std::uint16_t>(port);
        return true;
    };

    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the word after the option and moves i onto it, so the loop's own increment goes on
        // to the next option. Call it once per option: a second call would swallow the following
        // word. When no word is left it ends the process with 2; no service has been made yet, so
        // exit skips no shutdown.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "orvik-services: " << arg << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--address") {
            options.address = value();
        } else if (arg == "--port" || arg == "--content-port" || arg == "--identity-port" || arg == "--realtime-port" ||
                   arg == "--pubsub-port" || arg == "--push-port") {
            std::string text = value();
            // A reference to the chosen field, so that parsePort writes straight into the right
            // options. The last branch stands for --pubsub-port, the one name of the condition
            // above that is not tested here; a port option added to that condition needs its own
            // branch, or it would set this one.
            std::uint16_t& port = arg == "--port"            ? options.port
                                  : arg == "--content-port"  ? content.port
                                  : arg == "--identity-port" ? identity.port
                                  : arg == "--realtime-port" ? realtime.port
                                  : arg == "--push-port"     ? push.port
                                                             : pubsub.port;
            if (!parsePort(text, port)) {
                std::cerr << "orvik-services: bad port " << text << "\n";
                return 2;
            }
        } else if (arg == "--max-connections" || arg == "--io-threads" || arg == "--request-deadline-ms") {
            std::string text = value();
            char* end = nullptr;
            long number = std::strtol(text.c_str(), &end, 10);
            // The upper limit depends on the option: 64 threads, 1000000 connections, or 3600000
            // milliseconds, which is one hour.
            long most = arg == "--io-threads" ? 64 : arg == "--max-connections" ? 1000000 : 3600000;
            // Unlike a port, zero is refused here. Text after the number is refused too, so 10s is
            // not read as 10.
            if (text.empty() || *end != '\0' || number < 1 || number > most) {
                std::cerr << "orvik-services: " << arg << " takes a number from 1 to " << most << "\n";
                return 2;
            }
            // The range test has already kept the number between 1 and its limit, so these casts
            // lose nothing.
            if (arg == "--max-connections") options.maxConnections = static_cast<std::size_t>(number);
            else if (arg == "--io-threads") options.ioThreads = static_cast<unsigned>(number);
            else options.requestDeadline = std::chrono::milliseconds(number);
        } else if (arg == "--data-dir") {
            options.dataDir = value();
        } else if (arg == "--store-public-key") {
            const auto path = value();
            std::ifstream in(path);
            std::stringstream key;
            key << in.rdbuf();
            // A file that could not be opened leaves the stream failed, and an empty one leaves
            // the text empty; both are refused, as is a text over 4096 bytes. Whether the text is
            // a usable key is not looked at here.
            if (!in || key.str().empty() || key.str().size() > 4096) {
                std::cerr << "orvik-services: cannot read the store key " << path << "\n";
                return 2;
            }
            options.storePublicKey = key.str();
        } else if (arg == "--assets") {
            assets = value();
        } else if (arg == "--help" || arg == "-h") {
            Usage(std::cout);
            return 0;
        } else {
            std::cerr << "orvik-services: unknown option " << arg << "\n";
            Usage(std::cerr);
            return 2;
        }
    }
    // The paths and addresses are derived only after the loop, because --assets and --address may
    // come in any order. A service that gets its address earlier would miss the option.
    options.seedDir = (std::filesystem::path(assets) / "services").string();
    content.address = options.address;
    realtime.address = options.address;
    pubsub.address = options.address;
    // The backend signs the pub/sub clients' tokens with a secret that lives as long as this run.
    pubsub.tokenSecret = Orvik::Services::PubSub::PubSubAccessToken::NewSecret();
    content.root = (std::filesystem::path(assets) / "remote").string();
    identity.address = options.address;
    push.address = options.address;

    // Block the stop signals before any thread starts, so only sigwait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // A new thread inherits the mask of the thread that creates it, so the services' threads keep
    // both signals blocked as well. A signal that comes during the start stays pending, and
    // sigwait takes it as soon as it is reached.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // A std::exception thrown in here ends the run with one message and exit code 1. The objects
    // made so far are destroyed, last one first, before the handler runs.
    try {
        identity.identities = Orvik::Services::Identity::IdentityProvider::LoadIdentities(
            (std::filesystem::path(assets) / "services" / "identities.json").string());
        auto identityProvider = std::make_shared<Orvik::Services::Identity::IdentityProvider>(identity);
        options.identityVerifier = identityProvider;
        auto pubsubService = std::make_shared<Orvik::Services::PubSub::PubSubService>(pubsub);
        // Started this early because its BaseUrl is read below for the game functions.
        pubsubService->Start();
        // The team hub follows the backend's groups: a player taken out of one leaves its group there.
        options.groupMemberRemoved = [weak = std::weak_ptr(pubsubService)](const std::string& group,
                                                                           const std::string& player) {
            // The weak pointer keeps this callback from holding the pub/sub service alive; once
            // the service is gone, a removal is passed over.
            if (auto service = weak.lock()) service->RemoveGroupMember("Team", group, player);
        };
        // A fresh key per run, left where send-push finds it; only this user can read it.
        push.serverKey = Orvik::Services::Identity::TokenEncoding::Base64Url(Orvik::Services::Identity::TokenEncoding::RandomBytes(32));
        // A key that cannot be written ends the start, since send-push would have nothing to read.
        if (!Orvik::Services::Push::PushSender::WriteServerKey(options.dataDir, push.serverKey))
            throw std::runtime_error("cannot write " + Orvik::Services::Push::PushSender::ServerKeyPath(options.dataDir));
        auto pushService = std::make_shared<Orvik::Services::Push::PushService>(push);
        options.pushRegistry = pushService;
        // The options must be complete by this line: the identity verifier, the group callback and
        // the push registry were all set above for this constructor.
        Orvik::Services::Backend::BackendService service(options);
        // Device tokens only for players of this backend; the push service stops before it goes.
        pushService->SetPlayerAuthenticator([&service](std::string_view ticket) { return service.SessionTicketPlayer(ticket); });
        Orvik::Services::Backend::Functions::GameFunctionsOptions functions;
        functions.pubSub.baseUrl = pubsubService->BaseUrl();
        // Must be the secret the pub/sub service was built with; tokens signed with another one
        // would not match there.
        functions.pubSub.tokenSecret = pubsub.tokenSecret;
        functions.pubSub.publisher = pubsubService;
        // The functions are registered, and the title data set, before service.Start, so the
        // backend does not start without them.
        Orvik::Services::Backend::Functions::GameFunctions::Register(service.Functions(), std::move(functions));
        Orvik::Services::Content::ContentService contentService(content);
        // Started ahead of the backend, because its BaseUrl goes into the title data.
        contentService.Start();
        // The seed names port 8081; the clients download from the content this run serves.
        const std::string contentUrl = contentService.BaseUrl();
        service.RunServer([&](Orvik::Services::Backend::ServerApi& api) { api.SetTitleData("CDNBaseURL", contentUrl); });
        service.Start();
        identityProvider->Start();
        // Declared after the service it is given, so it is also destroyed before it, even when a
        // later line throws.
        Orvik::Services::Realtime::SessionDirectory directory(realtime, service);
        directory.Start();
        pushService->Start();
        // Asks the service for its port, since options.port may be 0 for any free one. The endl at
        // the end flushes, so a program reading this output through a pipe sees the addresses at
        // once.
        std::cout << "orvik-services: backend on http://" << options.address << ":" << service.Port()
                  << "/ (data in " << options.dataDir << "), remote content on " << contentService.BaseUrl()
                  << ", sign-in identities on " << identityProvider->BaseUrl() << ", realtime sessions on "
                  << directory.BaseUrl() << ", pub/sub on " << pubsubService->BaseUrl() << ", push messaging on "
                  << pushService->BaseUrl() << std::endl;
        int signal = 0;
        // The main thread waits here for the whole run. sigwait takes the signal without running a
        // handler, so the shutdown below is ordinary code and may lock, allocate and join threads.
        sigwait(&stopSignals, &signal);
        std::cout << "orvik-services: stopping" << std::endl;
        // The push service and the directory stop before the backend they were given. Pub/sub
        // stops last, because the backend's group callback and its functions still reach it until
        // the backend has stopped.
        pushService->Stop();
        directory.Stop();
        identityProvider->Stop();
        contentService.Stop();
        service.Stop();
        pubsubService->Stop();
    } catch (const std::exception& e) {
        std::cerr << "orvik-services: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
