#include <gtest/gtest.h>

#include <png.h>

#include <cstring>
#include <fstream>
#include <algorithm>
#include <filesystem>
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

namespace {

using Orvik::Testing::SpawnedProcess;
using Orvik::Testing::TempDir;

// A whole start road on the wall clock, loaded as the suite runs beside it.
constexpr double kRunSeconds = 240;

using json = nlohmann::json;

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct ClientRun {
    int exitCode = -1;
    std::string log;
};

ClientRun RunClient(const std::vector<std::string>& args, const std::string& logPath, const std::string& display = {}) {
    std::vector<std::string> argv{ORVIK_CLIENT_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> add{"SDL_RENDER_DRIVER=software"};
    if (!display.empty()) add.push_back("DISPLAY=" + display);
    SpawnedProcess client(argv, logPath, SpawnedProcess::Environment({"DISPLAY", "WAYLAND_DISPLAY", "SDL_RENDER_DRIVER"}, add));
    ClientRun run;
    if (!client.started()) {
        run.log = client.error();
        return run;
    }
    if (!client.Wait(kRunSeconds, &run.exitCode)) {
        run.exitCode = -1;
        run.log = "the client did not stop in time\n";
    }
    run.log += ReadText(logPath);
    return run;
}

// What a screenshot shows: its size and how many of its pixels differ from its commonest colour
// (none when it cannot be read).
struct Picture {
    int width = 0;
    int height = 0;
    std::size_t drawn = 0;
};

Picture ReadPicture(const std::string& path) {
    Picture picture;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return picture;
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    std::map<std::uint32_t, std::size_t> counts;
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) ++counts[rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2]];
    std::size_t commonest = 0;
    for (const auto& [colour, count] : counts) commonest = std::max(commonest, count);
    picture.drawn = rgb.size() / 3 - commonest;
    return picture;
}

// Players who have done the tutorials, one on each device of `deviceIds`, in the backend database
// of `servicesDir` (whose title is the shipped one), so that the title's start leads home.
void SeedReturningPlayers(const std::string& servicesDir, const std::vector<std::string>& deviceIds) {
    Orvik::Services::Backend::BackendServiceOptions options;
    options.dataDir = servicesDir;
    options.seedDir = ORVIK_SOURCE_DIR "/assets/services";
    std::filesystem::create_directories(servicesDir);
    auto backend = Orvik::Client::EmbeddedServices::OpenBackend(options);
    auto call = [&](const std::string& operation, const json& body, const std::string& ticket = {}) {
        Orvik::Services::Http::HttpRequest request;
        request.method = "POST";
        request.target = "/api/" + operation;
        request.body = body.dump();
        if (!ticket.empty()) request.headers.emplace_back("X-SessionTicket", ticket);
        return json::parse(backend->Handle(request).body);
    };
    for (const auto& deviceId : deviceIds) {
        auto login = call("LoginWithAndroidDeviceId",
                          {{"TitleId", Orvik::AppSetting::BackendTitleId()}, {"AndroidDeviceId", deviceId}, {"CreateAccount", true}});
        ASSERT_TRUE(login.contains("Data")) << login.dump();
        json tutorials = {{"KillerTutorial", true}, {"SurvivorTutorial", true}, {"CharacterStoryTutorial", true},
                          {"GachaTutorial", true}, {"PortableItemTutorial", true}};
        auto update = call("UpdateUserData", {{"Data", {{"TutorialProgression", tutorials.dump()}}}},
                           login["Data"]["SessionTicket"].get<std::string>());
        ASSERT_TRUE(update.contains("Data")) << update.dump();
    }
}

// The client's data folder as the device `deviceId`.
void MakeDevice(const std::string& dataDir, const std::string& deviceId) {
    std::filesystem::create_directories(dataDir);
    std::ofstream(dataDir + "/device-id") << deviceId << "\n";
}

// The client options that reach the services.
std::vector<std::string> ServiceOptions(const Orvik::Client::EmbeddedServices& services) {
    return {"--backend-url", services.BackendUrl(), "--identity-url", services.IdentityUrl(), "--realtime-url",
            services.RealtimeDirectoryUrl(), "--push-url", services.PushUrl()};
}

TEST(ClientScriptTest, TheShippedTitleToHomeScriptTakesAReturningPlayerHomeInTheWindow) {
    Orvik::Testing::XvfbDisplay display;
    if (!display.started()) GTEST_SKIP() << "no virtual display: " << display.error();
    TempDir dir;
    const std::string deviceId = "e2e0000000000000000000000000ab1e";  // 32 hexadecimal digits, as a device makes
    SeedReturningPlayers(dir.path() + "/services", {deviceId});
    if (HasFatalFailure()) return;
    Orvik::Client::EmbeddedServicesOptions servicesOptions;
    servicesOptions.assetsRoot = ORVIK_SOURCE_DIR "/assets";
    servicesOptions.dataDir = dir.path() + "/services";
    Orvik::Client::EmbeddedServices services(servicesOptions);
    services.Start();
    MakeDevice(dir.path() + "/data", deviceId);

    const std::string shot = dir.path() + "/home.png";
    // The shipped script, then a look at home and the end.
    const std::string script = dir.path() + "/title-to-home.script";
    std::ofstream(script) << ReadText(ORVIK_SOURCE_DIR "/scripts/input/title-to-home.script") << "\nwait 1s\nscreenshot " << shot
                          << "\nquit\n";
    std::vector<std::string> args{"--window", "--data-dir", dir.path() + "/data", "--input-script", script};
    for (const auto& option : ServiceOptions(services)) args.push_back(option);
    auto run = RunClient(args, dir.path() + "/client.log", display.display());
    services.Stop();
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find(": object UserAgreementDialog/DecideButton after"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find(": scene Home after"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find(": object DailyInformationWebViewDialog/CloseButton after"), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("BattleTutorialScene"), std::string::npos) << "a returning player goes home: " << run.log;
    EXPECT_NE(run.log.find("screenshot written to " + shot), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("The script failed"), std::string::npos) << run.log;
    const Picture picture = ReadPicture(shot);
    EXPECT_EQ(picture.width, 1200);
    EXPECT_EQ(picture.height, 540);
    EXPECT_GT(picture.drawn, static_cast<std::size_t>(picture.width * picture.height / 100)) << "home is drawn, not a blank window";
}

TEST(ClientScriptTest, AScriptThatCannotBePlayedIsRefusedBeforeTheClientStarts) {
    TempDir dir;
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"wait scene Title\ntap 10 10 10\n", ": line 2: unexpected \"10\""},
        {"wait 1f\n\nscreenshot home.png\n", ": line 3: a screenshot needs the window"},
    };
    for (const auto& c : cases) {
        const std::string script = dir.path() + "/bad.script";
        std::ofstream(script) << c.script;
        auto run = RunClient({"--headless", "--frames", "600", "--data-dir", dir.path() + "/data", "--input-script", script},
                             dir.path() + "/client.log");
        EXPECT_EQ(run.exitCode, 1) << run.log;
        EXPECT_NE(run.log.find("orvik: " + script + c.message), std::string::npos) << run.log;
        EXPECT_EQ(run.log.find("Frame loop started"), std::string::npos) << "refused before the start: " << run.log;
    }
    auto missing = RunClient({"--headless", "--input-script", dir.path() + "/none.script"}, dir.path() + "/client.log");
    EXPECT_EQ(missing.exitCode, 1) << missing.log;
    EXPECT_NE(missing.log.find("none.script: cannot be read"), std::string::npos) << missing.log;
}

TEST(ClientScriptTest, AWaitThatTimesOutStopsTheClientWithCodeThree) {
    TempDir dir;
    const std::string script = dir.path() + "/late.script";
    std::ofstream(script) << "wait log \"Frame loop started\" 120s\nwait scene Nowhere 1s\nquit\n";
    auto run = RunClient({"--headless", "--data-dir", dir.path() + "/data", "--input-script", script}, dir.path() + "/client.log");
    EXPECT_EQ(run.exitCode, 3) << run.log;
    EXPECT_NE(run.log.find("The script failed at line 2: no scene Nowhere within 1 s"), std::string::npos) << run.log;
}

// Five real clients through the services from the title into one normal match: the killer's in
// the window on a virtual display, the four survivors headless. Minutes long, so CTest runs it
// on its own under the "e2e" label (tests/e2e/CMakeLists.txt), not with the quick ones.
TEST(ClientScriptTest, DISABLED_FiveClientsMatchThroughTheServicesIntoTheBattle) {
    Orvik::Testing::XvfbDisplay display;
    if (!display.started()) GTEST_SKIP() << "no virtual display: " << display.error();
    TempDir dir;
    std::vector<std::string> devices;
    for (int i = 1; i <= 5; ++i) devices.push_back("e2e000000000000000000000000000c" + std::to_string(i));
    SeedReturningPlayers(dir.path() + "/services", devices);
    if (HasFatalFailure()) return;
    Orvik::Client::EmbeddedServicesOptions servicesOptions;
    servicesOptions.assetsRoot = ORVIK_SOURCE_DIR "/assets";
    servicesOptions.dataDir = dir.path() + "/services";
    Orvik::Client::EmbeddedServices services(servicesOptions);
    services.Start();

    const std::string room = dir.path() + "/room.png", battle = dir.path() + "/battle.png";
    std::vector<std::unique_ptr<SpawnedProcess>> clients;
    for (int i = 0; i < 5; ++i) {
        const bool killer = i == 0;
        const std::string data = dir.path() + "/client-" + std::to_string(i + 1);
        MakeDevice(data, devices[i]);
        std::string script = ReadText(ORVIK_SOURCE_DIR "/scripts/input/normal-match-" + std::string(killer ? "killer" : "survivor") + ".script");
        // The shipped script ends in the battle; the killer's window is looked at in the room and there.
        if (killer) {
            const std::string roomWait = "wait log \"BattleMatchMakingRoomSceneRoot Scene ready\" 120s\n";
            script.replace(script.find(roomWait), roomWait.size(), roomWait + "wait 1s\nscreenshot " + room + "\n");
        }
        // The survivors leave first: the killer hosts, and a host that goes ends the battle for all.
        std::string hostLeaves;
        for (int left = 0; left < 4; ++left) hostLeaves += "wait log OnPlayerLeft 120s\n";
        // The killer hosts: its battle is looked at once its game has started and the loading cover lifted.
        script += killer ? "wait log \"OrvikGameLogicServer Started\" 120s\nwait 3s\nscreenshot " + battle + "\n" + hostLeaves + "wait 2s\nquit\n"
                         : "wait 30s\nquit\n";
        std::ofstream(data + ".script") << script;
        std::vector<std::string> argv{ORVIK_CLIENT_PATH, killer ? "--window" : "--headless", "--data-dir", data, "--input-script", data + ".script"};
        for (const auto& option : ServiceOptions(services)) argv.push_back(option);
        clients.push_back(std::make_unique<SpawnedProcess>(
            argv, data + ".log",
            SpawnedProcess::Environment({"DISPLAY", "WAYLAND_DISPLAY", "SDL_RENDER_DRIVER"},
                                        {"DISPLAY=" + display.display(), "SDL_RENDER_DRIVER=software"})));
        ASSERT_TRUE(clients.back()->started()) << clients.back()->error();
    }
    std::vector<std::string> logs;
    for (int i = 0; i < 5; ++i) {
        int exitCode = -1;
        const bool stopped = clients[i]->Wait(i == 0 ? 360 : 30, &exitCode);
        logs.push_back(ReadText(dir.path() + "/client-" + std::to_string(i + 1) + ".log"));
        EXPECT_TRUE(stopped && exitCode == 0) << "client " << i + 1 << " exit " << exitCode << "\n" << logs.back();
    }
    services.Stop();
    int hosts = 0;
    for (int i = 0; i < 5; ++i) {
        const auto& log = logs[i];
        for (const char* line : {"Matched 5 players", "Connected to room", "BattleMatchMakingRoomSceneRoot Scene ready",
                                 "InGameNetworkScene Scene ready", "Local Control Character Changed"})
            EXPECT_NE(log.find(line), std::string::npos) << "client " << i + 1 << " has no \"" << line << "\"\n" << log;
        EXPECT_NE(log.find(i == 0 ? "You are <color='#FFFF00'>Killer" : "You are <color='#FFFF00'>Survivor"), std::string::npos)
            << "client " << i + 1 << "\n" << log;
        hosts += log.find("OrvikGameServer Started") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(hosts, 1) << "one client hosts the battle";
    const Picture inRoom = ReadPicture(room), inBattle = ReadPicture(battle);
    EXPECT_GT(inRoom.drawn, 1200u * 540u / 100u) << "the room is drawn";
    EXPECT_EQ(inBattle.width, 1200) << "the battle's picture was taken";
    EXPECT_GT(inBattle.drawn, 1200u * 540u / 100u) << "the battle and its HUD are drawn, not the loading cover";
    EXPECT_NE(ReadText(room), ReadText(battle)) << "the battle is not the room";
    if (HasFailure()) std::cerr << "the killer's log:\n" << logs[0];
}

}  // namespace
