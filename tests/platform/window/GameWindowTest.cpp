/*
 * Opens a real SDL window on a virtual display and checks its size, its events, its screenshots
 * and the pixels it draws. The fixture makes a window with the software renderer for each test and
 * skips the test where no display could be started. Window events are either handed straight to
 * the window or, for a true resize, pumped from SDL. Pictures are checked through a screenshot
 * file or by reading the pixels back. An attached window draws as the engine runs frames;
 * otherwise a test calls Draw itself. The viewport arithmetic is tested at the end without a
 * window.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <png.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/render/window/GameWindow.h"
#include "platform/render/window/ScreenViewport.h"
#include "platform/ui/Canvas.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RenderTexture.h"
#include "tests/testing/EngineFixture.h"
#include "tests/testing/XvfbDisplay.h"

using Platform::Core::Application;
using Platform::Core::GameObject;
using Platform::Core::Screen;
using Platform::Render::GameWindow;
using Platform::Render::GameWindowOptions;

namespace {

// One virtual display for the binary's window tests.
Orvik::Testing::XvfbDisplay& GameWindowDisplay() {
    // Started on first use and kept until the process ends, so the tests share it.
    static Orvik::Testing::XvfbDisplay display;
    return display;
}

class GameWindowTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto& display = GameWindowDisplay();
        // The skip returns from here, so `window` stays null; TearDown still runs, and resetting a
        // null pointer does nothing.
        if (!display.started()) GTEST_SKIP() << "no virtual display: " << display.error();
        ::setenv("DISPLAY", display.display().c_str(), 1);
        GameWindowOptions options;
        options.software = true;
        window = std::make_unique<GameWindow>(options);
    }
    void TearDown() override {
        // The window goes before the engine it may have been attached to.
        window.reset();
        EngineFixture::TearDown();
    }

    // Passes the event straight to the window instead of through SDL's queue. The real window is
    // not resized or closed by it; the test sees just how the handler reacts.
    void SendWindowEvent(Uint8 kind, int data1 = 0, int data2 = 0) {
        SDL_Event event;
        // Zeroed first, so the fields not set below have a known value.
        std::memset(&event, 0, sizeof event);
        event.type = SDL_WINDOWEVENT;
        // The event carries the window's own id, as one from SDL would.
        event.window.windowID = SDL_GetWindowID(window->window());
        event.window.event = kind;
        event.window.data1 = data1;
        event.window.data2 = data2;
        window->HandleEvent(event);
    }

    std::unique_ptr<GameWindow> window;
};

TEST_F(GameWindowTest, OpensLandscapeWithTheSoftwareRendererAndShowsTheWholeScreen) {
    EXPECT_EQ(window->rendererName(), "software");
    EXPECT_EQ(window->WindowSize(), Platform::Math::Vector2(1200, 540));
    EXPECT_EQ(Screen::width(), 2400);
    EXPECT_EQ(Screen::height(), 1080);
    // The window's corners are the Screen's.
    EXPECT_EQ(window->WindowToScreen(0, 540), Platform::Math::Vector2(0, 0));
    // Window y runs down and Screen y runs up, so the window's top right is the Screen's highest
    // corner. Each window pixel is two Screen units here.
    EXPECT_EQ(window->WindowToScreen(1200, 0), Platform::Math::Vector2(2400, 1080));
}

TEST_F(GameWindowTest, AResizeGivesTheScreenTheWindowsAspectAndAPortraitOneIsUndone) {
    // 1600 / 540 times the height of 1080 gives 3200.
    SendWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1600, 540);
    EXPECT_EQ(Screen::width(), 3200) << "the height stays, the width follows the aspect";
    EXPECT_EQ(Screen::height(), 1080);

    SendWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 500, 900);
    EXPECT_EQ(Screen::width(), 3200) << "a portrait shape changes nothing";
    int w = 0, h = 0;
    // The sizes in the event were made up, so the window itself is asked for its shape.
    SDL_GetWindowSize(window->window(), &w, &h);
    EXPECT_GE(w, h) << "the window went back to landscape";
}

TEST_F(GameWindowTest, ClosingTheWindowStopsTheApplication) {
    EXPECT_FALSE(Application::QuitRequested());
    SendWindowEvent(SDL_WINDOWEVENT_CLOSE);
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_EQ(Application::ExitCode(), 0);
}

// Reads a PNG as RGBA bytes, top row first with no padding between rows. Returns false if the file
// cannot be opened or decoded; the outputs may already be changed when decoding fails.
bool GameWindowReadPng(const std::string& path, std::vector<std::uint8_t>& rgba, int& width, int& height) {
    png_image image;
    // libpng's simplified reader wants the structure zeroed and its version set before the first
    // call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    // The format is chosen before the buffer is sized, because PNG_IMAGE_SIZE counts the channels
    // of the format set here.
    image.format = PNG_FORMAT_RGBA;
    rgba.resize(PNG_IMAGE_SIZE(image));
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr) != 0;
}

TEST_F(GameWindowTest, TheAttachedWindowDrawsEachFrameAndItsScreenshotLetterboxesAnotherAspect) {
    auto* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<Platform::UI::RectTransform>();
    canvasObject->AddComponent<Platform::UI::Canvas>();
    auto* fill = GameObject::Create("Fill", canvasObject->transform());
    auto* rect = fill->AddComponent<Platform::UI::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    fill->AddComponent<Platform::UI::Image>()->color = Platform::Math::Color::red();
    window->Attach(*engine);
    // A 4:3 resolution in the 20:9 window: bars left and right.
    Screen::SetResolution(1440, 1080, true);
    RunFrames(2);

    Orvik::Testing::TempDir dir;
    std::string path = dir.path() + "/shot.png";
    window->SaveScreenshot(path);
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    ASSERT_TRUE(GameWindowReadPng(path, rgba, width, height));
    EXPECT_EQ(width, 1200);
    EXPECT_EQ(height, 540);
    // Points at the red byte of a pixel, with green, blue and alpha after it; y counts from the
    // top.
    auto pixel = [&](int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; };
    EXPECT_EQ(pixel(600, 270)[0], 255) << "the Screen's content in the middle";
    EXPECT_EQ(pixel(600, 270)[1], 0);
    // 1440 x 1080 fits as 720 x 540, centred: 240 pixels of bar each side.
    EXPECT_EQ(pixel(100, 270)[0], 0) << "a bar";
    EXPECT_EQ(pixel(250, 270)[0], 255) << "just inside the Screen";
    // Detached while both the engine and the window still exist.
    window->Detach();
}

TEST_F(GameWindowTest, ARawImageShowsWhatACameraDrawsIntoItsTextureFrameAfterFrame) {
    auto texture = std::make_shared<Platform::UI::RenderTexture>(64, 64, 8, Platform::UI::GraphicsFormat::R8G8B8A8_UNorm);
    auto* camera = GameObject::Create("BoothCamera")->AddComponent<Platform::UI::Camera>();
    camera->backgroundColor = Platform::Math::Color(0, 0, 1, 1);
    camera->targetTexture = texture;
    auto* cube = GameObject::Create("Cube");
    // Five units ahead of the camera, which stays at the origin, so the cube covers the middle of
    // the texture but not its edge.
    cube->transform()->SetPosition({0, 0, 5});
    auto* renderer = cube->AddComponent<Platform::Render::MeshRenderer>();
    renderer->localBounds = Platform::Render::Bounds({0, 0, 0}, {1, 1, 1});
    auto material = std::make_shared<Platform::Render::Material>("Orvik/Character");
    material->SetColor("_Color", Platform::Math::Color::red());
    // The test keeps its own pointer to this material, so the colour set on it later is the one
    // the renderer draws with.
    renderer->SetSharedMaterial(material);

    auto* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<Platform::UI::RectTransform>();
    canvasObject->AddComponent<Platform::UI::Canvas>();
    auto* shot = GameObject::Create("Shot", canvasObject->transform());
    auto* rect = shot->AddComponent<Platform::UI::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    shot->AddComponent<Platform::UI::RawImage>()->texture = texture;
    window->Attach(*engine);

    // The middle of the window is the middle of the texture: the cube; its edge the clear colour.
    const auto middle = [&] {
        // A new directory for each call, so the second picture cannot be read from the first one's
        // file.
        Orvik::Testing::TempDir dir;
        const std::string path = dir.path() + "/shot.png";
        window->SaveScreenshot(path);
        std::vector<std::uint8_t> rgba;
        int width = 0, height = 0;
        EXPECT_TRUE(GameWindowReadPng(path, rgba, width, height));
        const std::uint8_t* centre = &rgba[(static_cast<std::size_t>(height / 2) * width + width / 2) * 4];
        // Two pixels in from the left on the middle row, where the cube does not reach.
        const std::uint8_t* edge = &rgba[(static_cast<std::size_t>(height / 2) * width + 2) * 4];
        EXPECT_EQ(edge[2], 255) << "the clear colour";
        return std::vector<int>{centre[0], centre[1], centre[2]};
    };
    RunFrames(2);
    EXPECT_EQ(middle(), (std::vector<int>{255, 0, 0}));
    // A new picture in the same texture reaches the window.
    material->SetColor("_Color", Platform::Math::Color::green());
    RunFrames(2);
    EXPECT_EQ(middle(), (std::vector<int>{0, 255, 0}));
    window->Detach();
}

TEST_F(GameWindowTest, ASoftwareWindowsPixelsAreWrittenDirectlyAndStayRightAcrossAResize) {
    auto* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<Platform::UI::RectTransform>();
    canvasObject->AddComponent<Platform::UI::Canvas>();
    auto* fill = GameObject::Create("Fill", canvasObject->transform());
    auto* rect = fill->AddComponent<Platform::UI::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    fill->AddComponent<Platform::UI::Image>()->color = Platform::Math::Color(0, 1, 0, 0.5f);
    RunFrames(1);
    // The window is not attached in this test, so the frame run above does not draw it.
    window->Draw();
    EXPECT_TRUE(window->canvases().drewDirectly()) << "the window's surface takes direct writes";

    // A real resize: SDL makes the window a new surface and its renderer draws there from then on.
    SDL_SetWindowSize(window->window(), 1400, 540);
    int w = 0, h = 0;
    // The resize arrives as events some time later, so it is polled for: 200 rounds of 10 ms,
    // about two seconds at most.
    for (int i = 0; i < 200; ++i) {
        window->PumpEvents();
        SDL_GetWindowSize(window->window(), &w, &h);
        if (w == 1400) break;
        SDL_Delay(10);
    }
    // Without the new size the checks below would say nothing about a resize, so the test is
    // skipped, not failed.
    if (w != 1400) GTEST_SKIP() << "the virtual display did not resize the window";
    RunFrames(1);
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    window->Draw();
    ASSERT_TRUE(window->ReadPixels(rgba, width, height));
    EXPECT_TRUE(window->canvases().drewDirectly());
    ASSERT_EQ(width, 1400);
    // Half green over the background, up to the new right edge: written into the surface SDL reads.
    for (int x : {5, 700, 1395}) {
        // Row 270 is the middle of the 540; the three columns lie near the left edge, at the
        // middle and near the new right edge. A surface left at the old width of 1200 would miss
        // the last.
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(270) * width + x) * 4];
        // The fill's alpha of 0.5 gives 128 of green, and half the background's 23 adds 11. The
        // fill has no red, so the red of about 10 comes from the background alone.
        EXPECT_NEAR(p[1], 128 + 23 / 2, 3) << "x " << x;
        EXPECT_NEAR(p[0], 10, 3) << "x " << x;
    }
}

TEST(ScreenViewportTest, FitsTheScreenCentredAndMapsWindowPointsBack) {
    // The smaller ratio wins: 1200 / 2400 = 0.5 against 600 / 1080 = 0.56. The Screen is then 540
    // high, and the 60 pixels left over make two bars of 30.
    auto v = Platform::Render::ScreenViewport::Fit(2400, 1080, 1200, 600);
    EXPECT_FLOAT_EQ(v.scale, 0.5f);
    EXPECT_FLOAT_EQ(v.x, 0.0f);
    EXPECT_FLOAT_EQ(v.y, 30.0f) << "bars above and below";
    // The first row under the upper bar is the top of the Screen, where y is 1080.
    EXPECT_EQ(v.WindowToScreen(0, 30), Platform::Math::Vector2(0, 1080));
    EXPECT_EQ(v.WindowToScreen(600, 300), Platform::Math::Vector2(1200, 540));
    // Scales a local point by 2, moves it by 100 and then maps it to the window. (10, 10) becomes
    // (120, 120) on the Screen, so x is 60 and y is 30 + (1080 - 120) * 0.5 = 510.
    auto t = v.ToWindow({100, 100}, {2, 2});
    EXPECT_EQ(t.Apply({0, 0}), Platform::Math::Vector2(50, 30 + 490));
    EXPECT_EQ(t.Apply({10, 10}), Platform::Math::Vector2(60, 30 + 480));
}

}  // namespace
