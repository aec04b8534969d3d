#pragma once
#include <functional>

namespace Platform::UI {
class Camera;
}

namespace Orvik::Battle {

// What the camera followers follow: a game camera tagged "MainCamera" as it begins to render.
class MainGameCamera {
public:
    static bool Is(const Platform::UI::Camera& camera);
    // Hands each main game camera that begins to render to `onCamera`; returns the listener id.
    static int Listen(std::function<void(Platform::UI::Camera&)> onCamera);
    static void Stop(int listener);
};

}  // namespace Orvik::Battle
