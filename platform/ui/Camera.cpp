#include "platform/ui/Camera.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace Platform::UI {
namespace {

std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    static bool listening = [] {
        Platform::Core::Engine::AddGlobalShutdownListener([] { cameras.clear(); });
        return true;
    }();
    (void)listening;
    return cameras;
}

}  // namespace

std::vector<Camera*> Camera::allCameras() {
    auto out = Enabled();
    std::sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    return out;
}

void Camera::OnEnable() { Enabled().push_back(this); }

void Camera::OnDisable() {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace Platform::UI
