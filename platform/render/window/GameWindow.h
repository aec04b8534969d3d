#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/window/ScreenViewport.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace Platform::Core {
class Engine;
}

namespace Platform::Render {

class CanvasRenderer;
class WorldView;

struct GameWindowOptions {
    std::string title = "Orvik";
    // The window's first size; landscape only.
    int width = 1200;
    int height = 540;
    // The software renderer even where an accelerated one exists (SDL_RENDER_DRIVER=software does
    // the same).
    bool software = false;
};

// The desktop window the engine's Screen is shown in: landscape only (a portrait resize is
// undone), scaled to fit with bars where the aspects differ. A resize keeps the Screen's height and
// gives it the window's aspect. Attached to an engine it draws and presents once at the end of
// every frame, never waiting for the display, so the frame clock alone paces frames.
class GameWindow {
public:
    // Smallest window accepted, and the largest side (a bound on what a resize can ask for).
    static constexpr int MinWidth = 320;
    static constexpr int MinHeight = 144;
    static constexpr int MaxSide = 16384;

    // Throws std::runtime_error saying why when no window can be opened (no display).
    explicit GameWindow(GameWindowOptions options = {});
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Draws and presents at the end of each of the engine's frames until Detach or its shutdown.
    void Attach(Platform::Core::Engine& engine);
    void Detach();

    // Clears, then draws the top-down view and the canvases, without presenting.
    void Draw();
    void Present();
    // Writes the picture drawn now (the current state drawn again) as an RGBA PNG of the window's
    // drawing size. Throws std::runtime_error when it cannot.
    void SaveScreenshot(const std::string& path);
    // The drawn picture, RGBA rows from the top; false when SDL cannot read it.
    bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height);

    // Resizes and closing; every other event is ignored.
    void HandleEvent(const SDL_Event& event);
    // Takes SDL's pending events for HandleEvent (when no input backend drains them).
    void PumpEvents();
    // Called when the window is asked to close; the default stops the application (Quit(0)).
    std::function<void()> onClose;

    // Window coordinates (SDL's, origin top-left) to Screen pixels, and the window's size.
    Platform::Math::Vector2 WindowToScreen(float x, float y) const;
    Platform::Math::Vector2 WindowSize() const;
    // Where the Screen lies in the drawing area now.
    ScreenViewport Viewport() const;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // The renderer SDL gave ("software", "opengl", ...).
    std::string rendererName() const;
    CanvasRenderer& canvases() { return *canvases_; }
    WorldView& worldView() { return *worldView_; }

    // Behind the Screen's content; the bars outside it are black.
    Platform::Math::Color background{0.08f, 0.09f, 0.11f, 1.0f};

private:
    void Resized(int width, int height);
    void Release();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<CanvasRenderer> canvases_;
    std::unique_ptr<WorldView> worldView_;
    int lastWidth_ = 0;
    int lastHeight_ = 0;
    bool ownsSdl_ = false;
    bool controllers_ = false;
    struct Attachment;
    std::shared_ptr<Attachment> attachment_;
};

}  // namespace Platform::Render
