#include <gtest/gtest.h>

#include <png.h>

#include <cstring>
#include <fstream>
#include <algorithm>
#include <filesystem>
#include <map>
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

// A player who has done the tutorials, on the device `deviceId`, in the backend database of
// `servicesDir` (whose title is the shipped one), so that the title's start leads home.
void SeedReturningPlayer(const std::string& servicesDir, const std::string& deviceId) {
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
    auto login = call("LoginWithAndroidDeviceId",
                      {{"TitleId", Orvik::AppSetting::BackendTitleId()}, {"AndroidDeviceId", deviceId}, {"CreateAccount", true}});
    ASSERT_TRUE(login.contains("Data")) << login.dump();
    json tutorials = {{"KillerTutorial", true}, {"SurvivorTutorial", true}, {"CharacterStoryTutorial", true},
                      {"GachaTutorial", true}, {"PortableItemTutorial", true}};
    auto update = call("UpdateUserData", {{"Data", {{"TutorialProgression", tutorials.dump()}}}},
                       login["Data"]["SessionTicket"].get<std::string>());
    ASSERT_TRUE(update.contains("Data")) << update.dump();
}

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

TEST(ClientScriptTest, TheShippedTitleToHomeScriptTakesAReturningPlayerHomeInTheWindow) {
    Orvik::Testing::XvfbDisplay display;
    if (!display.started()) GTEST_SKIP() << "no virtual display: " << display.error();
    TempDir dir;
    const std::string deviceId = "e2e0000000000000000000000000ab1e";  // 32 hexadecimal digits, as a device makes
    SeedReturningPlayer(dir.path() + "/services", deviceId);
    if (HasFatalFailure()) return;
    Orvik::Client::EmbeddedServicesOptions servicesOptions;
    servicesOptions.assetsRoot = ORVIK_SOURCE_DIR "/assets";
    servicesOptions.dataDir = dir.path() + "/services";
    Orvik::Client::EmbeddedServices services(servicesOptions);
    services.Start();
    std::filesystem::create_directories(dir.path() + "/data");
    std::ofstream(dir.path() + "/data/device-id") << deviceId << "\n";

    const std::string shot = dir.path() + "/home.png";
    // The shipped script, then a look at home and the end.
    const std::string script = dir.path() + "/title-to-home.script";
    std::ofstream(script) << ReadText(ORVIK_SOURCE_DIR "/scripts/input/title-to-home.script") << "\nwait 1s\nscreenshot " << shot
                          << "\nquit\n";
    auto run = RunClient({"--window", "--data-dir", dir.path() + "/data", "--input-script", script, "--backend-url",
                          services.BackendUrl(), "--identity-url", services.IdentityUrl(), "--realtime-url",
                          services.RealtimeDirectoryUrl(), "--push-url", services.PushUrl()},
                         dir.path() + "/client.log", display.display());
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

}  // namespace
