/*
 * Keeps application and screen settings behind static getters and setters, with one AppState per
 * engine. The autorotate flags are the exception: they are plain statics, shared by every engine
 * in the process. A quit is only recorded here as a flag and an exit code, while pause and focus
 * changes go straight to the current engine and are not stored.
 */
#include "platform/core/Application.h"

#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/core/EngineLocal.h"

namespace Platform::Core {
namespace {

struct AppState {
    int targetFrameRate = 60;
    std::string dataPath;
    bool quit = false;
    int exitCode = 0;
    int screenWidth = 2400;
    int screenHeight = 1080;
    bool fullScreen = true;
    int sleepTimeout = -2;  // system setting
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
};

// Each engine (each client of a process) has its own; a new engine starts from what was set while
// none ran (the data folder of a test, for one).
AppState& State() {
    // The lambda can name the variable it helps to initialize without a capture because that
    // variable is static.
    static Platform::Core::EngineLocal<AppState> state{[](AppState& value) { value = state.ProcessValue(); }};
    return state.Get();
}

}  // namespace

bool Screen::autorotateToPortrait = true;
bool Screen::autorotateToPortraitUpsideDown = true;
bool Screen::autorotateToLandscapeLeft = true;
bool Screen::autorotateToLandscapeRight = true;

int Application::targetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }

std::string Application::persistentDataPath() {
    auto& s = State();
    if (!s.dataPath.empty()) return s.dataPath;
    // A variable set to an empty string counts as unset; otherwise the folder would land at the
    // root of the file system.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/orvik";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/orvik";
    // Relative to the working directory, so the folder depends on where the process was started.
    return "./orvik-data";
}

// Setting an empty path removes the override, and the lookup goes back to the environment.
void Application::SetPersistentDataPath(std::string path) { State().dataPath = std::move(path); }

RuntimePlatform Application::platform() { return RuntimePlatform::LinuxPlayer; }
bool Application::isMobilePlatform() { return false; }
std::string Application::version() { return "1.0.0"; }

// Stops nothing by itself. When it is called twice, the later exit code replaces the earlier one.
void Application::Quit(int exitCode) {
    State().quit = true;
    State().exitCode = exitCode;
}
bool Application::QuitRequested() { return State().quit; }
int Application::ExitCode() { return State().exitCode; }

void Application::SetPaused(bool paused) {
    // Without a current engine the change is dropped, and an engine started later does not learn
    // of it.
    if (auto* e = Engine::Current()) e->ApplicationPause(paused);
}
void Application::SetFocused(bool focused) {
    if (auto* e = Engine::Current()) e->ApplicationFocus(focused);
}

// Data path, sleep timeout and orientation are left as they are, so a folder chosen beforehand
// survives the reset. The quit flag has to be cleared, or an earlier request would still show in
// QuitRequested().
void Application::ResetForEngine(int screenWidth, int screenHeight) {
    auto& s = State();
    s.quit = false;
    s.exitCode = 0;
    s.targetFrameRate = 60;
    s.screenWidth = screenWidth;
    s.screenHeight = screenHeight;
    s.fullScreen = true;
}

int Screen::width() { return State().screenWidth; }
int Screen::height() { return State().screenHeight; }
void Screen::SetResolution(int width, int height, bool fullScreen) {
    State().screenWidth = width;
    State().screenHeight = height;
    State().fullScreen = fullScreen;
}
bool Screen::fullScreen() { return State().fullScreen; }
// Unlike SetResolution(), this keeps the full-screen flag.
void Screen::SetSize(int width, int height) {
    State().screenWidth = width;
    State().screenHeight = height;
}
int Screen::sleepTimeout() { return State().sleepTimeout; }
void Screen::SetSleepTimeout(int value) { State().sleepTimeout = value; }
ScreenOrientation Screen::orientation() { return State().orientation; }
void Screen::SetOrientation(ScreenOrientation o) { State().orientation = o; }

}  // namespace Platform::Core
