/*
 * Plays one whole match with real client processes against services running inside the test. Five
 * devices are seeded as returning players, the services start on that same data, and each client
 * gets its own data directory and input script. Once the clients have ended, the first one's log
 * and screenshots are checked for signs that it passed through each screen. Seeding must come
 * before the services start, and the services must run until the last client has ended.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "apps/orvik/EmbeddedServices.h"
#include "tests/e2e/ClientRoad.h"
#include "tests/testing/EngineFixture.h"
#include "tests/testing/SpawnedProcess.h"
#include "tests/testing/XvfbDisplay.h"

namespace Orvik::Testing::ClickRoad {

using namespace ClientRoad;

// The screens the road looks at, in its order ("# look: NAME" lines of the script).
const char* const kLooks[] = {"title", "home", "battle-top", "matchmaking", "room", "battle", "result", "home-again"};

// The killer plays the shipped click road in a window; four survivors join its match headless and
// leave once the battle is theirs, so their characters fall and the battle ends in a result.
TEST(ClickRoadTest, DISABLED_TheKillerGoesFromTheTitleThroughABattleAndItsResultBackHomeByClicks) {
    XvfbDisplay display;
    if (!display.started()) GTEST_SKIP() << "no virtual display: " << display.error();
    TempDir dir;
    std::vector<std::string> devices;
    for (int i = 1; i <= 5; ++i) devices.push_back("c11c" + std::string(26, '0') + "d" + std::to_string(i));
    const auto players = SeedReturningPlayers(dir.path() + "/services", devices);
    // A fatal assertion inside the helper returns only from the helper, so the test has to stop
    // here itself.
    if (HasFailure() || players.size() != devices.size()) return;
    Client::EmbeddedServicesOptions servicesOptions;
    servicesOptions.assetsRoot = ORVIK_SOURCE_DIR "/assets";
    servicesOptions.dataDir = dir.path() + "/services";
    Client::EmbeddedServices services(servicesOptions);
    services.Start();

    // Kept for a person to look at when asked for.
    const char* keep = std::getenv("ORVIK_SCREENS_DIR");
    const std::string shots = keep ? std::string(keep) : dir.path();
    // Declared after the display, the directory and the services, so an early return destroys the
    // process handles first, while the things the clients use still exist.
    std::vector<std::unique_ptr<SpawnedProcess>> clients;
    for (int i = 0; i < 5; ++i) {
        const bool road = i == 0;
        const std::string data = dir.path() + "/client-" + std::to_string(i + 1);
        MakeDevice(data, devices[i]);
        std::string script;
        if (road) {
            // Each look mark turns into a screenshot command: "# look: home" gives a picture named
            // road-home.png, 8 being the length of the mark. Other lines pass through as they are.
            std::istringstream lines(ReadText(ORVIK_SOURCE_DIR "/scripts/input/click-road.script"));
            for (std::string line; std::getline(lines, line);)
                script += line.rfind("# look: ", 0) == 0 ? "screenshot " + shots + "/road-" + line.substr(8) + ".png\n" : line + "\n";
        } else {
            script = ReadText(ORVIK_SOURCE_DIR "/scripts/input/normal-match-survivor.script") + "\nwait 5s\nquit\n";
        }
        std::ofstream(data + ".script") << script;
        std::vector<std::string> argv{ORVIK_CLIENT_PATH, road ? "--window" : "--headless", "--data-dir", data, "--input-script", data + ".script"};
        const auto serviceOptions = ServiceOptions(services);
        argv.insert(argv.end(), serviceOptions.begin(), serviceOptions.end());
        clients.push_back(std::make_unique<SpawnedProcess>(
            argv, data + ".log",
            SpawnedProcess::Environment({"DISPLAY", "WAYLAND_DISPLAY", "SDL_RENDER_DRIVER"},
                                        {"DISPLAY=" + display.display(), "SDL_RENDER_DRIVER=software"})));
        ASSERT_TRUE(clients.back()->started()) << clients.back()->error();
    }
    std::vector<std::string> logs;
    for (int i = 0; i < 5; ++i) {
        int exitCode = -1;
        // The killer is waited for first and longest, since it still has the result and the way
        // home to go after the survivors leave.
        const bool stopped = clients[i]->Wait(i == 0 ? 540 : 60, &exitCode);
        logs.push_back(ReadText(dir.path() + "/client-" + std::to_string(i + 1) + ".log"));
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
        const Picture shot = ReadPicture(path);
        EXPECT_EQ(shot.width, 1200) << look << " was not looked at";
        // One percent of a 1200 by 540 picture: 1200 * 540 / 100 = 6480, and the drawn count must
        // be above it.
        EXPECT_GT(shot.drawn, 1200u * 540u / 100u) << look << " is a blank window";
        pictures[look] = ReadText(path);
    }
    // Whole files are compared, so this tells only that neighbouring screens differ, not what they
    // show.
    EXPECT_NE(pictures["room"], pictures["battle"]);
    EXPECT_NE(pictures["battle"], pictures["result"]) << "the result is a screen of its own";
    EXPECT_NE(pictures["result"], pictures["home-again"]);
    if (HasFailure()) std::cerr << "the killer's log:\n" << log;
}

}  // namespace Orvik::Testing::ClickRoad
