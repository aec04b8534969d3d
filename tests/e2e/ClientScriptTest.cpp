#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/orvik/EmbeddedServices.h"
#include "platform/core/Debug.h"
#include "services/backend/BackendService.h"
#include "services/backend/ServerApi.h"
#include "tests/e2e/ClientRoad.h"
#include "tests/testing/EngineFixture.h"
#include "tests/testing/SpawnedProcess.h"
#include "tests/testing/XvfbDisplay.h"

namespace {

using Orvik::Testing::SpawnedProcess;
using Orvik::Testing::TempDir;
using namespace Orvik::Testing::ClientRoad;

// A whole start road on the wall clock, loaded as the suite runs beside it.
constexpr double kRunSeconds = 240;

using json = nlohmann::json;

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

TEST(ClientScriptTest, TheShippedTitleToHomeScriptTakesAReturningPlayerHomeInTheWindow) {
    Orvik::Testing::XvfbDisplay display;
    if (!display.started()) GTEST_SKIP() << "no virtual display: " << display.error();
    TempDir dir;
    const std::string deviceId = "e2e0000000000000000000000000ab1e";  // 32 hexadecimal digits, as a device makes
    SeedReturningPlayers(dir.path() + "/services", {deviceId});
    if (HasFailure()) return;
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

// Where the five-client test leaves its screenshots and logs: the folder CTest names (under the
// build tree), else the test's own temporary folder.
std::string ArtefactsDir(const std::string& fallback) {
    const char* dir = std::getenv("ORVIK_E2E_ARTEFACTS");
    if (!dir || !*dir) return fallback;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// `text` with `line` (a whole line of it) followed by `after`.
std::string InsertAfter(std::string text, const std::string& line, const std::string& after) {
    const auto at = text.find(line + "\n");
    if (at == std::string::npos) ADD_FAILURE() << "no line \"" << line << "\"";
    else text.insert(at + line.size() + 1, after);
    return text;
}
std::string InsertBefore(std::string text, const std::string& line, const std::string& before) {
    const auto at = text.find(line + "\n");
    if (at == std::string::npos) ADD_FAILURE() << "no line \"" << line << "\"";
    else text.insert(at, before);
    return text;
}

std::string Script(const std::string& name) { return ReadText(ORVIK_SOURCE_DIR "/scripts/input/" + name); }

// A stored record of one player, read from the backend's database in `servicesDir`.
json ReadOnlyRecord(Orvik::Services::Backend::BackendService& backend, const std::string& playerId, const std::string& key) {
    json value;
    backend.RunServer([&](Orvik::Services::Backend::ServerApi& api) {
        auto records = api.GetUserReadOnlyData(playerId, std::vector<std::string>{key});
        if (auto found = records.find(key); found != records.end()) value = json::parse(found->second.value, nullptr, false);
    });
    return value;
}

// Five real clients through the services from the title to one normal match and back home: one of
// the survivors in the window on a virtual display, the others headless, each played by the
// shipped scripts. In the battle one survivor works to unlock a tower, the killer takes a mob over, and all
// four survivors go after the stage's mobs, which bring them down: the game is set, every client
// shows the result and goes home, and the backend has recorded the battle for all five. Minutes
// long, so CTest runs it under the "e2e" label (tests/e2e/CMakeLists.txt), not with the quick ones.
TEST(ClientScriptTest, DISABLED_FiveClientsPlayOneMatchFromTheTitleToTheResultAndHome) {
    Orvik::Testing::XvfbDisplay display;
    if (!display.started()) GTEST_SKIP() << "no virtual display: " << display.error();
    TempDir dir;
    const std::string out = ArtefactsDir(dir.path());
    std::vector<std::string> devices;
    for (int i = 1; i <= 5; ++i) devices.push_back("e2e000000000000000000000000000c" + std::to_string(i));
    const auto players = SeedReturningPlayers(dir.path() + "/services", devices);
    if (HasFailure() || players.size() != devices.size()) return;
    Orvik::Client::EmbeddedServicesOptions servicesOptions;
    servicesOptions.assetsRoot = ORVIK_SOURCE_DIR "/assets";
    servicesOptions.dataDir = dir.path() + "/services";
    Orvik::Client::EmbeddedServices services(servicesOptions);
    // What the services report of their own failures, shown with the test's output.
    Platform::Core::LogCapture servicesLog;
    services.Start();

    const std::vector<std::string> shots{out + "/1-home.png", out + "/2-room.png", out + "/3-battle.png", out + "/4-result.png"};
    std::vector<std::unique_ptr<SpawnedProcess>> clients;
    // One survivor who goes after the mobs plays in the window; the others, the killer (the battle's
    // host) among them, run headless, so the host's game keeps the wall clock's pace.
    constexpr int shown = 2;
    for (int i = 0; i < 5; ++i) {
        const bool killer = i == 0;
        const std::string data = dir.path() + "/client-" + std::to_string(i + 1);
        MakeDevice(data, devices[i]);
        std::string script = Script(killer ? "normal-match-killer.script" : "normal-match-survivor.script");
        std::string battle = Script(killer ? "battle-killer.script" : i == 1 ? "battle-unlock-tower.script" : "battle-to-the-mobs.script");
        std::string result = Script("result-to-home.script");
        if (i == shown) {
            // Its window is looked at home, in the room, in the battle and at the result.
            script = InsertBefore(script, "tap @HomeBattleButton", "screenshot " + shots[0] + "\n");
            script = InsertAfter(script, "wait log \"BattleMatchMakingRoomSceneRoot Scene ready\" 120s", "wait 1s\nscreenshot " + shots[1] + "\n");
            battle = InsertAfter(battle, "wait log \"InGamePresenter Battle started\" 180s", "wait 3s\nscreenshot " + shots[2] + "\n");
            result = InsertAfter(result, "wait object CharacterGrowthView/Tap 60s", "screenshot " + shots[3] + "\n");
        }
        script += battle + result + "wait 2s\nquit\n";
        std::ofstream(data + ".script") << script;
        std::vector<std::string> argv{ORVIK_CLIENT_PATH, i == shown ? "--window" : "--headless", "--data-dir", data, "--input-script", data + ".script"};
        for (const auto& option : ServiceOptions(services)) argv.push_back(option);
        clients.push_back(std::make_unique<SpawnedProcess>(
            argv, out + "/client-" + std::to_string(i + 1) + ".log",
            SpawnedProcess::Environment({"DISPLAY", "WAYLAND_DISPLAY", "SDL_RENDER_DRIVER"},
                                        {"DISPLAY=" + display.display(), "SDL_RENDER_DRIVER=software"})));
        ASSERT_TRUE(clients.back()->started()) << clients.back()->error();
    }
    std::vector<std::string> logs;
    for (int i = 0; i < 5; ++i) {
        int exitCode = -1;
        const bool stopped = clients[i]->Wait(i == 0 ? 600 : 120, &exitCode);
        logs.push_back(ReadText(out + "/client-" + std::to_string(i + 1) + ".log"));
        EXPECT_TRUE(stopped && exitCode == 0) << "client " << i + 1 << " exit " << exitCode << "\n" << logs.back();
    }
    services.Stop();
    for (const auto& entry : servicesLog.Entries())
        if (entry.type == Platform::Core::LogType::Error || entry.type == Platform::Core::LogType::Exception)
            std::cerr << "services: " << entry.message << "\n";

    // Each client's road by its own log: the scenes in order, its side, the battle, the result, home.
    int hosts = 0;
    for (int i = 0; i < 5; ++i) {
        const auto& log = logs[i];
        std::size_t at = 0;
        for (const char* line : {"TitleScene Scene ready", "HomeScene Scene ready", "BattleTopSceneRoot Scene ready",
                                 "Matched 5 players", "BattleMatchMakingRoomSceneRoot Scene ready", "InGameNetworkScene Scene ready",
                                 "Local Control Character Changed", "InGamePresenter Battle started", "BattleResultScene Scene ready",
                                 "HomeScene Scene ready"}) {
            const auto found = log.find(line, at);
            EXPECT_NE(found, std::string::npos) << "client " << i + 1 << " has no \"" << line << "\" after what came before";
            if (found != std::string::npos) at = found;
        }
        EXPECT_NE(log.find(i == 0 ? "You are <color='#FFFF00'>Killer" : "You are <color='#FFFF00'>Survivor"), std::string::npos)
            << "client " << i + 1;
        EXPECT_EQ(log.find("The script failed"), std::string::npos) << "client " << i + 1;
        hosts += log.find("OrvikGameServer Started") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(hosts, 1) << "one client hosts the battle";
    EXPECT_NE(logs[1].find("/Terminal/InteractPoint after"), std::string::npos) << "the survivor reached a tower";
    // A mob may keep the unlocking survivor down through every round (about one run in five), so
    // the unlock is recorded rather than required.
    const bool unlocked = logs[0].find("UnlockLog//Tower") != std::string::npos;
    ::testing::Test::RecordProperty("tower_unlocked", unlocked ? "yes" : "no");
    if (unlocked)
        EXPECT_NE(logs[1].find("InGamePresenter Tower unlocked"), std::string::npos) << "the unlocking survivor saw it open";
    EXPECT_NE(logs[0].find("Local Control Character Changed", logs[0].find("InGamePresenter Battle started")), std::string::npos)
        << "the killer took a mob over";
    EXPECT_NE(logs[0].find("=>hp:0"), std::string::npos) << "a survivor was brought down";

    // The pictures: each drawn, and each unlike the one before.
    std::string previous;
    for (const auto& shot : shots) {
        const Picture picture = ReadPicture(shot);
        EXPECT_EQ(picture.width, 1200) << shot;
        EXPECT_GT(picture.drawn, 1200u * 540u / 100u) << shot << " is drawn, not blank";
        const std::string bytes = ReadText(shot);
        EXPECT_NE(bytes, previous) << shot << " differs from the one before";
        previous = bytes;
    }

    // The upload: the backend recorded the same battle for all five, with their growth and rates.
    Orvik::Services::Backend::BackendServiceOptions backendOptions;
    backendOptions.dataDir = dir.path() + "/services";
    backendOptions.seedDir = ORVIK_SOURCE_DIR "/assets/services";
    auto backend = Orvik::Client::EmbeddedServices::OpenBackend(backendOptions);
    std::string matchId;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("player " + std::to_string(i + 1));
        const json last = ReadOnlyRecord(*backend, players[i], "LastBattleResult");
        ASSERT_TRUE(last.is_object()) << "no last battle result";
        if (matchId.empty()) matchId = last.value("RoomId", "");
        EXPECT_FALSE(matchId.empty());
        EXPECT_EQ(last.value("RoomId", ""), matchId) << "one battle for all";
        EXPECT_EQ(last.value("Role", -1), i == 0 ? 0 : 1) << "killer 0, survivor 1";
        const json& growth = last["PlayerGrowth"];
        // A survivor whose character died before the end is scored as retired (with the penalty
        // when nobody escaped) and gains nothing; the others gain the battle's experience.
        if (i == 0) EXPECT_GT(growth["PlayerExpChange"].value("To", 0), growth["PlayerExpChange"].value("From", 0)) << "experience gained";
        else EXPECT_GE(growth["PlayerExpChange"].value("To", 0), growth["PlayerExpChange"].value("From", 0));
        const json& rate = last["RateChange"];
        const int result = last["BattleRecord"].value("Result", 0);
        EXPECT_GE(result, 4) << "the killer side won: the mobs brought every survivor down";
        if (i == 0) EXPECT_GT(rate.value("To", 0), rate.value("From", 0)) << "the winning killer's rate rises";
        else EXPECT_LT(rate.value("To", 0), rate.value("From", 0)) << "a losing survivor's rate falls";
        EXPECT_EQ(last["BattleRecord"]["PlayerRecords"].size(), 5u);
        const json status = ReadOnlyRecord(*backend, players[i], "PlayerStatus");
        EXPECT_EQ(status.value("Exp", -1), growth["PlayerExpChange"].value("To", -2)) << "the status holds the new experience";
        const json records = ReadOnlyRecord(*backend, players[i], "BattleRecords");
        ASSERT_TRUE(records.is_array());
        ASSERT_EQ(records.size(), 1u) << "one battle record";
        EXPECT_EQ(records[0].value("MatchId", ""), matchId);
    }
    if (HasFailure()) std::cerr << "the killer's (the host's) log:\n" << logs[0];
}

}  // namespace
