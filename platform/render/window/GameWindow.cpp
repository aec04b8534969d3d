#include "platform/render/window/GameWindow.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/render/window/CanvasRenderer.h"
#include "platform/render/window/WorldView.h"

namespace Platform::Render {
namespace {

using Platform::Core::Application;
using Platform::Core::Screen;

bool WantsSoftware(const GameWindowOptions& options) {
    if (options.software) return true;
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return driver && std::strcmp(driver, "software") == 0;
}

void WritePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), width * 4, nullptr)) {
        std::string why = image.message;
        png_image_free(&image);
        throw std::runtime_error("cannot write the screenshot " + path + ": " + why);
    }
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVIK_WINDOW_LEAK_CHECKED 1
#endif
#endif

// Under the leak checker: SDL unloads the display libraries it opened when it quits, and what they
// kept would be reported from nameless frames, past any suppression. Pinned, they keep their names.
void PinLoadedLibraries() {
#ifdef ORVIK_WINDOW_LEAK_CHECKED
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

// Whether what `renderer` draws lands in `surface`: two probe colours drawn through SDL and read
// back from the surface's first pixel.
bool DrawsInto(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface || !surface->pixels || SDL_MUSTLOCK(surface) || surface->format->BytesPerPixel != 4) return false;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    const SDL_Rect corner{0, 0, 1, 1};
    for (Uint8 probe : {Uint8{23}, Uint8{201}}) {
        SDL_SetRenderDrawColor(renderer, probe, static_cast<Uint8>(255 - probe), 77, 255);
        SDL_RenderFillRect(renderer, &corner);
        SDL_RenderFlush(renderer);
        Uint32 pixel = 0;
        std::memcpy(&pixel, surface->pixels, sizeof pixel);
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(pixel, surface->format, &r, &g, &b);
        if (r != probe || g != 255 - probe || b != 77) return false;
    }
    return true;
}

// Whether the GL context `renderer` draws through rasterises on the CPU (a virtual display has
// only such a GL): drawing there and copying through a GL texture costs several times what SDL's
// own software renderer takes for the same frame.
bool RasterisesOnCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    const std::string gl(reinterpret_cast<const char*>(name));
    for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader", "swrast"})
        if (gl.find(cpu) != std::string::npos) return true;
    return false;
}

}  // namespace

struct GameWindow::Attachment {
    Platform::Core::Engine* engine = nullptr;
    int action = 0;
};

GameWindow::GameWindow(GameWindowOptions options) {
    if (options.width < options.height) std::swap(options.width, options.height);
    options.width = std::clamp(options.width, MinWidth, MaxSide);
    options.height = std::clamp(options.height, MinHeight, MaxSide);
    // The client handles SIGINT itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    // A software picture goes straight to the window: through a GL texture (SDL's default where
    // GL exists, a software GL on a virtual display) presenting costs more than drawing.
    if (WantsSoftware(options)) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::string why = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("cannot open a window: " + why);
    }
    ownsSdl_ = true;
    // Without a display SDL may settle on a driver that shows nothing (offscreen, a console
    // framebuffer): only a desktop's counts, unless SDL_VIDEODRIVER names one on purpose.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    bool desktop = driver && (std::strcmp(driver, "x11") == 0 || std::strcmp(driver, "wayland") == 0);
    if (!desktop && !(chosen && *chosen)) {
        std::string name = driver ? driver : "none";
        Release();
        throw std::runtime_error("cannot open a window: no display (SDL's video driver is " + name + ")");
    }
    // Game controllers are optional: without the subsystem the input backend sees none.
    controllers_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;

    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        std::string why = SDL_GetError();
        Release();
        throw std::runtime_error("cannot open a window: " + why);
    }
    SDL_SetWindowMinimumSize(window_, MinWidth, MinHeight);
    if (!WantsSoftware(options)) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (renderer_ && RasterisesOnCpu(renderer_)) {
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        std::string why = SDL_GetError();
        Release();
        throw std::runtime_error("cannot draw in the window: " + why);
    }
    canvases_ = std::make_unique<CanvasRenderer>(renderer_);
    // A software renderer on a window draws into the window's surface (fetched again by SDL after
    // a resize): plain rectangles and sprites are written there directly, much faster than SDL's
    // own loops. Only once a probe shows SDL really draws into that surface.
    if (rendererName() == "software" && DrawsInto(renderer_, SDL_GetWindowSurface(window_))) {
        SDL_Window* window = window_;
        canvases_->SetDirectTarget([window] { return SDL_GetWindowSurface(window); });
    }
    worldView_ = std::make_unique<WorldView>(renderer_);
    lastWidth_ = options.width;
    lastHeight_ = options.height;
    Resized(options.width, options.height);
}

GameWindow::~GameWindow() { Release(); }

void GameWindow::Release() {
    Detach();
    // Textures first: they belong to the renderer.
    canvases_.reset();
    worldView_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (controllers_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    controllers_ = false;
    if (ownsSdl_) {
        PinLoadedLibraries();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        SDL_Quit();
    }
    ownsSdl_ = false;
}

void GameWindow::Attach(Platform::Core::Engine& engine) {
    Detach();
    auto attachment = std::make_shared<Attachment>();
    attachment->engine = &engine;
    // The frame is complete once every late update ran: draw it and show it.
    attachment->action = engine.AddAction(Platform::Core::PlayerLoopTiming::LastPostLateUpdate, [this] {
        Draw();
        Present();
        return true;
    });
    std::weak_ptr<Attachment> weak = attachment;
    engine.AddShutdownHook([weak] {
        if (auto a = weak.lock()) a->engine = nullptr;
    });
    attachment_ = std::move(attachment);
}

void GameWindow::Detach() {
    if (!attachment_) return;
    if (attachment_->engine && !attachment_->engine->IsShutDown()) attachment_->engine->RemoveAction(attachment_->action);
    attachment_.reset();
}

ScreenViewport GameWindow::Viewport() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return ScreenViewport::Fit(Screen::width(), Screen::height(), w, h);
}

void GameWindow::Draw() {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    ScreenViewport viewport = Viewport();
    // Bars only where the Screen leaves some; the background below covers the rest.
    if (viewport.x >= 0.5f || viewport.y >= 0.5f) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    SDL_SetRenderDrawColor(renderer_, byte(background.r), byte(background.g), byte(background.b), 255);
    // A pixel wider and taller: SDL fills rectangles as triangles, which leave their last column
    // and row out.
    SDL_FRect area{viewport.x, viewport.y, viewport.scale * static_cast<float>(viewport.screenWidth) + 1.0f,
                   viewport.scale * static_cast<float>(viewport.screenHeight) + 1.0f};
    SDL_RenderFillRectF(renderer_, &area);
    worldView_->Draw(viewport, background);
    canvases_->Draw(viewport);
}

void GameWindow::Present() { SDL_RenderPresent(renderer_); }

bool GameWindow::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    width = height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0) return false;
    rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) == 0;
}

void GameWindow::SaveScreenshot(const std::string& path) {
    // What was presented is gone from the back buffer: draw the same state again and read it.
    Draw();
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    if (!ReadPixels(rgba, width, height)) throw std::runtime_error(std::string("cannot read the window: ") + SDL_GetError());
    WritePng(path, rgba, width, height);
}

void GameWindow::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        if (onClose)
            onClose();
        else
            Application::Quit(0);
        return;
    }
    // Some renderers lose what was drawn into textures (the view's picture of the ground).
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
        worldView_->Invalidate();
        return;
    }
    if (event.type != SDL_WINDOWEVENT || event.window.windowID != SDL_GetWindowID(window_)) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            if (onClose)
                onClose();
            else
                Application::Quit(0);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            Resized(event.window.data1, event.window.data2);
            break;
        default:
            break;
    }
}

void GameWindow::PumpEvents() {
    SDL_Event event;
    for (int i = 0; i < 1024 && SDL_PollEvent(&event); ++i) HandleEvent(event);
}

void GameWindow::Resized(int width, int height) {
    if (width <= 0 || height <= 0) return;
    if (width < height) {
        // Portrait shapes are not offered: back to the last landscape size.
        SDL_SetWindowSize(window_, lastWidth_, lastHeight_);
        return;
    }
    lastWidth_ = width;
    lastHeight_ = height;
    int screenHeight = Screen::height();
    if (screenHeight <= 0) return;
    double aspect = static_cast<double>(width) / static_cast<double>(height);
    int screenWidth = static_cast<int>(std::lround(screenHeight * aspect));
    Screen::SetSize(std::clamp(screenWidth, 1, MaxSide), screenHeight);
}

Platform::Math::Vector2 GameWindow::WindowToScreen(float x, float y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return ScreenViewport::Fit(Screen::width(), Screen::height(), w, h).WindowToScreen(x, y);
}

Platform::Math::Vector2 GameWindow::WindowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

std::string GameWindow::rendererName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name) return {};
    return info.name;
}

}  // namespace Platform::Render
