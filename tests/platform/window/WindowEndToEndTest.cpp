#include <gtest/gtest.h>

#include <png.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/testing/EngineFixture.h"
#include "tests/testing/SpawnedProcess.h"
#include "tests/testing/XvfbDisplay.h"

namespace {

// Frames of the wall-clock run: the boot road reaches the attention notice within a few seconds;
// the notice's text stays up for two seconds after its fades.
constexpr int kEndToEndFrames = 85;
constexpr int kEndToEndTimeoutSeconds = 240;

struct EndToEndRun {
    int exitCode = -1;
    std::string log;
};

// Runs the client with `args` on `display`; its output goes to `logPath`.
EndToEndRun RunEndToEndClient(const std::vector<std::string>& args, const std::string& display, const std::string& logPath) {
    std::vector<std::string> argv{ORVIK_CLIENT_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    Orvik::Testing::SpawnedProcess client(
        argv, logPath,
        Orvik::Testing::SpawnedProcess::Environment({"DISPLAY", "WAYLAND_DISPLAY", "SDL_RENDER_DRIVER"},
                                                    {"DISPLAY=" + display, "SDL_RENDER_DRIVER=software"}));
    EndToEndRun run;
    if (!client.started()) {
        run.log = client.error();
        return run;
    }
    if (!client.Wait(kEndToEndTimeoutSeconds, &run.exitCode)) {
        run.exitCode = -1;
        run.log = "the client did not stop in time\n";
    }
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

// What a screenshot shows of the notice. The 2400 x 1080 Screen is drawn at half size: the notice's
// 1600 x 200 rectangle (its label's too) lies at 200..1000 x 220..320 in window pixels.
struct EndToEndNotice {
    static constexpr int X0 = 200, Y0 = 220, X1 = 1000, Y1 = 320;
    static constexpr int Area = (X1 - X0) * (Y1 - Y0);
    int drawn = 0;        // pixels of the rectangle that are not the window's background
    int text = 0;         // bright pixels in it
    int brightAbove = 0;  // bright pixels above it

    static bool Bright(const std::uint8_t* p) { return p[0] + p[1] + p[2] > 3 * 128; }

    explicit EndToEndNotice(const EndToEndPicture& picture) {
        const std::uint8_t background[3] = {20, 23, 28};
        drawn = CountEndToEndPixels(picture, X0, Y0, X1, Y1, [&](const std::uint8_t* p) {
            return std::abs(p[0] - background[0]) + std::abs(p[1] - background[1]) + std::abs(p[2] - background[2]) > 12;
        });
        text = CountEndToEndPixels(picture, X0, Y0, X1, Y1, Bright);
        brightAbove = CountEndToEndPixels(picture, 0, 0, picture.width, Y0 - 50, Bright);
    }
    // The backdrop covers the rectangle and text, not a filled box, is inside it alone.
    bool Shown() const { return drawn > Area / 2 && text > 300 && text < Area / 2 && brightAbove == 0; }
    std::string Describe() const {
        return "drawn " + std::to_string(drawn) + ", text " + std::to_string(text) + ", bright above " + std::to_string(brightAbove);
    }
};

TEST(WindowEndToEndTest, TheClientInAWindowShowsTheAttentionNoticeWithItsText) {
    Orvik::Testing::XvfbDisplay display;
    if (!display.started()) GTEST_SKIP() << "no virtual display: " << display.error();
    // The run is on the wall clock: how many frames the boot road takes before the notice's two
    // seconds depends on the machine's load, so a run that ended before or after them is tried
    // again with other counts.
    const int frameCounts[] = {kEndToEndFrames, kEndToEndFrames * 3 / 4, kEndToEndFrames * 5 / 4, kEndToEndFrames / 2,
                               kEndToEndFrames * 3 / 2};
    std::string attempts, lastLog;
    for (int frames : frameCounts) {
        Orvik::Testing::TempDir dir;
        std::string shot = dir.path() + "/title.png";
        auto run = RunEndToEndClient({"--window", "--screenshot", shot, "--frames", std::to_string(frames), "--data-dir", dir.path() + "/data"},
                             display.display(), dir.path() + "/client.log");
        ASSERT_EQ(run.exitCode, 0) << run.log;
        EndToEndPicture picture;
        ASSERT_TRUE(ReadEndToEndPng(shot, picture)) << run.log;
        EXPECT_EQ(picture.width, 1200) << "the window's configured size";
        EXPECT_EQ(picture.height, 540);
        if (picture.width != 1200 || picture.height != 540) return;
        EndToEndNotice notice(picture);
        if (notice.Shown()) return;
        attempts += std::to_string(frames) + " frames: " + notice.Describe() + "\n";
        lastLog = run.log;
    }
    ADD_FAILURE() << "no screenshot showed the notice with its text:\n" << attempts << lastLog;
}

TEST(WindowEndToEndTest, ForcingTheWindowWithoutADisplayFailsClearly) {
    Orvik::Testing::TempDir dir;
    auto run = RunEndToEndClient({"--window", "--frames", "1", "--data-dir", dir.path() + "/data"}, ":1999", dir.path() + "/client.log");
    EXPECT_EQ(run.exitCode, 1) << run.log;
    EXPECT_NE(run.log.find("cannot open a window"), std::string::npos) << run.log;
}

}  // namespace
