#include <gtest/gtest.h>

#include <png.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/orvik/EmbeddedServices.h"
#include "services/backend/BackendService.h"
#include "services/http/HttpRequest.h"
#include "src/settings/AppSetting.h"
#include "tests/testing/EngineFixture.h"
#include "tests/testing/SpawnedProcess.h"
#include "tests/testing/XvfbDisplay.h"

namespace Orvik::Testing::ClickRoad {

using json = nlohmann::json;

// The screens the road looks at, in its order ("# look: NAME" lines of the script).
const char* const kLooks[] = {"title", "home", "battle-top", "matchmaking", "room", "battle", "result", "home-again"};

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A screenshot's size and how many of its pixels differ from its commonest colour (0 when unreadable).
struct Shot {
    int width = 0, height = 0;
    std::size_t drawn = 0;
};

Shot ReadShot(const std::string& path) {
    Shot shot;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return shot;
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return shot;
    shot.width = static_cast<int>(image.width);
    shot.height = static_cast<int>(image.height);
    std::map<std::uint32_t, std::size_t> counts;
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) ++counts[rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2]];
    std::size_t commonest = 0;
    for (const auto& [colour, count] : counts) commonest = std::max(commonest, count);
    shot.drawn = rgb.size() / 3 - commonest;
    return shot;
}

// Players past the tutorials on these devices, in the services' database, so the title leads home.
void SeedPlayers(const std::string& servicesDir, const std::vector<std::string>& deviceIds) {
    Services::Backend::BackendServiceOptions options;
    options.dataDir = servicesDir;
    options.seedDir = ORVIK_SOURCE_DIR "/assets/services";
    std::filesystem::create_directories(servicesDir);
    auto backend = Client::EmbeddedServices::OpenBackend(options);
    auto call = [&](const std::string& operation, const json& body, const std::string& ticket = {}) {
        Services::Http::HttpRequest request;
        request.method = "POST";
        request.target = "/api/" + operation;
        request.body = body.dump();
        if (!ticket.empty()) request.headers.emplace_back("X-SessionTicket", ticket);
        return json::parse(backend->Handle(request).body);
    };
    for (const auto& deviceId : deviceIds) {
        auto login = call("LoginWithAndroidDeviceId", {{"TitleId", AppSetting::BackendTitleId()}, {"AndroidDeviceId", deviceId}, {"CreateAccount", true}});
        ASSERT_TRUE(login.contains("Data")) << login.dump();
        json tutorials = {{"KillerTutorial", true}, {"SurvivorTutorial", true}, {"CharacterStoryTutorial", true},
                          {"GachaTutorial", true}, {"PortableItemTutorial", true}};
        auto update = call("UpdateUserData", {{"Data", {{"TutorialProgression", tutorials.dump()}}}},
                           login["Data"]["SessionTicket"].get<std::string>());
        ASSERT_TRUE(update.contains("Data")) << update.dump();
    }
}

// The killer plays the shipped click road in a window; four survivors join its match headless and
// leave once the battle is theirs, so their characters fall and the battle ends in a result.
TEST(ClickRoadTest, DISABLED_TheKillerGoesFromTheTitleThroughABattleAndItsResultBackHomeByClicks) {
    XvfbDisplay display;
    if (!display.started()) GTEST_SKIP() << "no virtual display: " << display.error();
    TempDir dir;
    std::vector<std::string> devices;
    for (int i = 1; i <= 5; ++i) devices.push_back("c11c" + std::string(26, '0') + "d" + std::to_string(i));
    SeedPlayers(dir.path() + "/services", devices);
    if (HasFatalFailure()) return;
    Client::EmbeddedServicesOptions servicesOptions;
    servicesOptions.assetsRoot = ORVIK_SOURCE_DIR "/assets";
    servicesOptions.dataDir = dir.path() + "/services";
    Client::EmbeddedServices services(servicesOptions);
    services.Start();

    // Kept for a person to look at when asked for.
    const char* keep = std::getenv("ORVIK_SCREENS_DIR");
    const std::string shots = keep ? std::string(keep) : dir.path();
    std::vector<std::unique_ptr<SpawnedProcess>> clients;
    for (int i = 0; i < 5; ++i) {
        const bool road = i == 0;
        const std::string data = dir.path() + "/client-" + std::to_string(i + 1);
        std::filesystem::create_directories(data);
        std::ofstream(data + "/device-id") << devices[i] << "\n";
        std::string script;
        if (road) {
            std::istringstream lines(ReadAll(ORVIK_SOURCE_DIR "/scripts/input/click-road.script"));
            for (std::string line; std::getline(lines, line);)
                script += line.rfind("# look: ", 0) == 0 ? "screenshot " + shots + "/road-" + line.substr(8) + ".png\n" : line + "\n";
        } else {
            script = ReadAll(ORVIK_SOURCE_DIR "/scripts/input/normal-match-survivor.script") + "\nwait 5s\nquit\n";
        }
        std::ofstream(data + ".script") << script;
        std::vector<std::string> argv{ORVIK_CLIENT_PATH, road ? "--window" : "--headless", "--data-dir", data, "--input-script", data + ".script",
                                      "--backend-url", services.BackendUrl(), "--identity-url", services.IdentityUrl(),
                                      "--realtime-url", services.RealtimeDirectoryUrl(), "--push-url", services.PushUrl()};
        clients.push_back(std::make_unique<SpawnedProcess>(
            argv, data + ".log",
            SpawnedProcess::Environment({"DISPLAY", "WAYLAND_DISPLAY", "SDL_RENDER_DRIVER"},
                                        {"DISPLAY=" + display.display(), "SDL_RENDER_DRIVER=software"})));
        ASSERT_TRUE(clients.back()->started()) << clients.back()->error();
    }
    std::vector<std::string> logs;
    for (int i = 0; i < 5; ++i) {
        int exitCode = -1;
        const bool stopped = clients[i]->Wait(i == 0 ? 540 : 60, &exitCode);
        logs.push_back(ReadAll(dir.path() + "/client-" + std::to_string(i + 1) + ".log"));
        EXPECT_TRUE(stopped && exitCode == 0) << "client " << i + 1 << " exit " << exitCode << "\n" << logs.back();
    }
    services.Stop();

    const auto& log = logs[0];
    for (const char* line : {"BattleMatchMakingRoomSceneRoot Scene ready", "InGameNetworkScene Scene ready", "OrvikGameServer Started"})
        EXPECT_NE(log.find(line), std::string::npos) << "no \"" << line << "\"";
    EXPECT_EQ(log.find("The script failed"), std::string::npos);
    std::map<std::string, std::string> pictures;
    for (const char* look : kLooks) {
        const std::string path = shots + "/road-" + look + ".png";
        const Shot shot = ReadShot(path);
        EXPECT_EQ(shot.width, 1200) << look << " was not looked at";
        EXPECT_GT(shot.drawn, 1200u * 540u / 100u) << look << " is a blank window";
        pictures[look] = ReadAll(path);
    }
    EXPECT_NE(pictures["room"], pictures["battle"]);
    EXPECT_NE(pictures["battle"], pictures["result"]) << "the result is a screen of its own";
    EXPECT_NE(pictures["result"], pictures["home-again"]);
    if (HasFailure()) std::cerr << "the killer's log:\n" << log;
}

}  // namespace Orvik::Testing::ClickRoad
