#include <gtest/gtest.h>

#include <fcntl.h>
#include <png.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/testing/EngineFixture.h"
#include "tests/testing/XvfbDisplay.h"

extern char** environ;

namespace {

// Frames of the wall-clock run: the boot road reaches the attention notice within a few seconds;
// the notice's text stays up for two seconds after its fades.
constexpr int kEndToEndFrames = 150;
constexpr int kEndToEndTimeoutSeconds = 240;

struct EndToEndRun {
    int exitCode = -1;
    std::string log;
};

// Runs the client with `args` on `display`; its output goes to `logPath`.
EndToEndRun RunClient(const std::vector<std::string>& args, const std::string& display, const std::string& logPath) {
    std::vector<std::string> argStore{ORVIK_CLIENT_PATH};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStore;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        if (entry.rfind("DISPLAY=", 0) == 0 || entry.rfind("WAYLAND_DISPLAY=", 0) == 0 || entry.rfind("SDL_RENDER_DRIVER=", 0) == 0)
            continue;
        envStore.push_back(entry);
    }
    envStore.push_back("DISPLAY=" + display);
    envStore.push_back("SDL_RENDER_DRIVER=software");
    std::vector<char*> envp;
    for (auto& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    EndToEndRun run;
    int rc = posix_spawn(&pid, argStore[0].c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        run.log = std::string("cannot start the client: ") + std::strerror(rc);
        return run;
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kEndToEndTimeoutSeconds);
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            run.log = "the client did not stop in time\n";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    std::ifstream in(logPath);
    std::stringstream text;
    text << in.rdbuf();
    run.log += text.str();
    return run;
}

struct EndToEndPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    const std::uint8_t* At(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

bool ReadEndToEndPng(const std::string& path, EndToEndPicture& picture) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGBA;
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    return png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr) != 0;
}

// Pixels in the rectangle (window pixels, top-left origin) that pass `test`.
template <class Test>
int CountEndToEndPixels(const EndToEndPicture& p, int x0, int y0, int x1, int y1, Test test) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) count += test(p.At(x, y)) ? 1 : 0;
    return count;
}

TEST(WindowEndToEndTest, TheClientInAWindowShowsTheAttentionNoticeWithItsText) {
    Orvik::Testing::XvfbDisplay display;
    if (!display.started()) GTEST_SKIP() << "no virtual display: " << display.error();
    Orvik::Testing::TempDir dir;
    std::string shot = dir.path() + "/title.png";
    auto run = RunClient({"--window", "--screenshot", shot, "--frames", std::to_string(kEndToEndFrames), "--data-dir",
                          dir.path() + "/data"},
                         display.display(), dir.path() + "/client.log");
    ASSERT_EQ(run.exitCode, 0) << run.log;

    EndToEndPicture picture;
    ASSERT_TRUE(ReadEndToEndPng(shot, picture)) << run.log;
    EXPECT_EQ(picture.width, 1200);
    EXPECT_EQ(picture.height, 540);

    // The 2400 x 1080 Screen at half size: the notice's 1600 x 200 rectangle in its middle.
    const int x0 = 200, y0 = 170, x1 = 1000, y1 = 270;
    const std::uint8_t background[3] = {20, 23, 28};
    int drawn = CountEndToEndPixels(picture, x0, y0, x1, y1, [&](const std::uint8_t* p) {
        return std::abs(p[0] - background[0]) + std::abs(p[1] - background[1]) + std::abs(p[2] - background[2]) > 12;
    });
    EXPECT_GT(drawn, (x1 - x0) * (y1 - y0) / 2) << "the notice's backdrop covers its rectangle";
    auto bright = [](const std::uint8_t* p) { return p[0] + p[1] + p[2] > 3 * 128; };
    int text = CountEndToEndPixels(picture, x0, y0, x1, y1, bright);
    EXPECT_GT(text, 300) << "the notice's text is drawn\n" << run.log;
    EXPECT_LT(text, (x1 - x0) * (y1 - y0) / 2) << "text, not a filled box";
    EXPECT_EQ(CountEndToEndPixels(picture, 0, 0, 1200, 120, bright), 0) << "nothing bright above the notice";
}

TEST(WindowEndToEndTest, ForcingTheWindowWithoutADisplayFailsClearly) {
    Orvik::Testing::TempDir dir;
    auto run = RunClient({"--window", "--frames", "1", "--data-dir", dir.path() + "/data"}, ":1999", dir.path() + "/client.log");
    EXPECT_EQ(run.exitCode, 1) << run.log;
    EXPECT_NE(run.log.find("cannot open a window"), std::string::npos) << run.log;
}

}  // namespace
