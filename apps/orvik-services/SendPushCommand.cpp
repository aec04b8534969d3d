/*
 * Turns one command line into a push message, reads the server key from the data folder and hands
 * both to PushSender, whose outcome becomes the exit code. Bad arguments end with 2 before the key
 * is looked for; a missing key or a refused send ends with 1. The key is read only after the whole
 * line is parsed, because --data-dir may stand anywhere in it.
 */
#include "apps/orvik-services/SendPushCommand.h"

#include <iostream>
#include <optional>
#include <string>

#include "services/push/PushSender.h"

namespace Orvik::ServicesApp {
namespace {

void Usage(std::ostream& out) {
    out << "usage: orvik-services send-push (--token TOKEN | --player PLAYER_ID) [--title TEXT] [--body TEXT]\n"
           "                                [--data KEY=VALUE]... [--push-url URL] [--data-dir FOLDER]\n"
           "  --token     a device token the push service issued\n"
           "  --player    the player whose registered device gets the message\n"
           "  --push-url  the running push service (default http://127.0.0.1:8085)\n"
           "  --data-dir  the services' data folder holding push-server-key (default as orvik-services)\n";
}

}  // namespace

int SendPushCommand(int argc, char** argv, const std::string& defaultDataDir) {
    std::optional<std::string> token, player;
    std::string url = "http://127.0.0.1:8085", dataDir = defaultDataDir;
    std::optional<std::string> title, body;
    Services::Push::PushMessage message;
    // Starts at 2 because argv[1] is the word send-push, by which main chose this command.
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            Usage(std::cout);
            return 0;
        }
        // Apart from help, each option takes a value, so this test comes before the name is looked
        // at: an unknown word in last place is reported as needing a value.
        if (i + 1 >= argc) {
            std::cerr << "orvik-services send-push: " << arg << " needs a value\n";
            Usage(std::cerr);
            return 2;
        }
        std::string value = argv[++i];
        if (arg == "--token") {
            token = value;
        } else if (arg == "--player") {
            player = value;
        } else if (arg == "--title") {
            title = value;
        } else if (arg == "--body") {
            body = value;
        } else if (arg == "--data") {
            // Splits at the first equals sign: a=b=c gives the key a and the value b=c. An empty
            // value (a=) passes, an empty key (=b) does not.
            auto equals = value.find('=');
            if (equals == std::string::npos || equals == 0) {
                std::cerr << "orvik-services send-push: --data takes KEY=VALUE\n";
                return 2;
            }
            message.Data[value.substr(0, equals)] = value.substr(equals + 1);
        } else if (arg == "--push-url") {
            url = value;
        } else if (arg == "--data-dir") {
            dataDir = value;
        } else {
            std::cerr << "orvik-services send-push: unknown option " << arg << "\n";
            Usage(std::cerr);
            return 2;
        }
    }
    // Equal when both or neither were given, so exactly one target gets through.
    if (token.has_value() == player.has_value()) {
        std::cerr << "orvik-services send-push: give --token or --player\n";
        Usage(std::cerr);
        return 2;
    }
    // Without a title or body the message carries data alone; giving just one of them leaves the
    // other as empty text.
    if (title || body) message.Notification = Services::Push::PushNotificationContent{title.value_or(""), body.value_or("")};
    auto key = Services::Push::PushSender::ReadServerKey(dataDir);
    if (key.empty()) {
        std::cerr << "orvik-services send-push: no server key in " << Services::Push::PushSender::ServerKeyPath(dataDir)
                  << " (is orvik-services running with that --data-dir?)\n";
        return 1;
    }
    auto outcome = Services::Push::PushSender::Send(url, key, token, player, message);
    if (!outcome.Sent()) {
        std::cerr << "orvik-services send-push: not sent: " << outcome.error << "\n";
        return 1;
    }
    std::cout << "orvik-services send-push: sent message " << outcome.messageId << "\n";
    return 0;
}

}  // namespace Orvik::ServicesApp
