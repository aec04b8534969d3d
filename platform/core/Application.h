#pragma once
#include <functional>
#include <string>

namespace Platform::Core {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, WindowsEditor };
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// Process-wide application state.
class Application {
public:
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    // The user's data folder: --data-dir / a setting, else $XDG_DATA_HOME/orvik, else ~/.local/share/orvik.
    static std::string persistentDataPath();
    static void SetPersistentDataPath(std::string path);

    static RuntimePlatform platform();
    static bool isMobilePlatform();
    static std::string version();

    static void Quit(int exitCode = 0);
    static bool QuitRequested();
    static int ExitCode();

    // Tells every live behaviour (engine events from the platform's window or tests).
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);

    static void ResetForEngine(int screenWidth, int screenHeight);
};

// The device screen (headless here): size in pixels, safe area and the platform settings the
// application changes.
class Screen {
public:
    static int width();
    static int height();
    static void SetResolution(int width, int height, bool fullScreen);
    static bool fullScreen();
    static void SetSize(int width, int height);  // the device's own size (tests, window)

    static int sleepTimeout();
    static void SetSleepTimeout(int value);
    static constexpr int NeverSleep = -1;

    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation o);
    static bool autorotateToPortrait, autorotateToPortraitUpsideDown, autorotateToLandscapeLeft,
        autorotateToLandscapeRight;
};

}  // namespace Platform::Core
