/*
 * Derives the render resolution from the screen size read at construction and two factors, a base
 * scale set by height and a current scale on top of it. The setters change a factor and then call
 * Apply, which caps and rounds in one place.
 */
#include "src/utils/GameScreen.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/Application.h"
#include "platform/core/EngineLocal.h"

namespace Orvik::Utils {

using Platform::Core::Screen;

namespace {
// Holds one slot per engine; returning a reference lets callers fill or clear it in place.
std::unique_ptr<GameScreen>& Slot() {
    static Platform::Core::EngineLocal<std::unique_ptr<GameScreen>> instancePerEngine;
    auto& instance = instancePerEngine.Get();
    return instance;
}
}  // namespace

GameScreen& GameScreen::Instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new GameScreen());
    return *slot;
}

void GameScreen::ResetInstance() { Slot().reset(); }

GameScreen::GameScreen()
    : originalWidth(Screen::width()), originalHeight(Screen::height()), baseHeight(static_cast<float>(Screen::height())) {}

void GameScreen::SetHeight(float height) {
    // With an original height of 1080, 720 gives a base scale of about 0.667.
    baseScale = height / static_cast<float>(originalHeight);
    baseHeight = height;
    currentScale = std::max(currentScale, 0.1f);
    Apply();
}

void GameScreen::SetScale(float scale) {
    currentScale = std::max(scale, 0.1f);
    Apply();
}

void GameScreen::SetScaleByHeight(float height) {
    // Measured against the base height: after SetHeight(720), 360 gives 0.5.
    currentScale = std::max(height / baseHeight, 0.1f);
    Apply();
}

void GameScreen::Apply() {
    // Only the product is capped, so a base of 0.5 and a current scale of 1.5 give 0.75.
    actualScale = std::min(baseScale * currentScale, 1.0f);
    // nearbyint rounds halves to the even neighbour.
    int w = static_cast<int>(std::nearbyint(static_cast<float>(originalWidth) * actualScale));
    int h = static_cast<int>(std::nearbyint(static_cast<float>(originalHeight) * actualScale));
    Screen::SetResolution(w, h, true);
}

int GameScreen::Width() const { return Screen::width(); }
int GameScreen::Height() const { return Screen::height(); }

}  // namespace Orvik::Utils
