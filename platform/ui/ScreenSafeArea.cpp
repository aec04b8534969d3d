/*
 * Keeps an optional safe-area rectangle for each engine and falls back to the full screen while
 * none is stored.
 */
#include "platform/ui/ScreenSafeArea.h"

#include <optional>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineLocal.h"

namespace Platform::UI {
namespace {

std::optional<Platform::Math::Rect>& Stored() {
    static Platform::Core::EngineLocal<std::optional<Platform::Math::Rect>> areaPerEngine;
    auto& area = areaPerEngine.Get();
    // Initialised once, so the shutdown listener is added a single time however often the area is
    // read.
    static bool listening = [] {
        Platform::Core::Engine::AddGlobalShutdownListener([] { areaPerEngine.Get().reset(); });
        return true;
    }();
    (void)listening;
    return area;
}

}  // namespace

Platform::Math::Rect ScreenSafeArea::Get() {
    if (auto& area = Stored()) return *area;
    // The screen size is read on each call, so the fallback follows a resize.
    return {0.0f, 0.0f, static_cast<float>(Platform::Core::Screen::width()),
            static_cast<float>(Platform::Core::Screen::height())};
}

void ScreenSafeArea::Set(const Platform::Math::Rect& area) { Stored() = area; }

void ScreenSafeArea::Reset() { Stored().reset(); }

}  // namespace Platform::UI
