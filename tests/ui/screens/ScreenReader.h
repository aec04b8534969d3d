#pragma once
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Application.h"
#include "platform/math/Rect.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/window/GameWindow.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/ui/Theme.h"
#include "src/ui/UIRoot.h"
#include "src/utils/GameScreen.h"
#include "tests/testing/XvfbDisplay.h"

namespace Orvik::Testing {

// A screen of the client drawn in a window on a virtual display and read back: at every window
// size the client is played in and at every quality setting (the Screen's resolution), every shown
// text must lie inside the window and contrast with what is drawn under it, every shown button lie
// inside the window, and no two buttons that take taps lie on one another.
class ScreenReader {
public:
    struct WindowSize {
        int width, height;
    };
    // The smallest and largest window, the default one and a 16:9 one.
    static constexpr WindowSize Sizes[] = {{960, 432}, {1200, 540}, {1920, 1080}, {2400, 1080}};
    // The Screen heights of the quality settings, lowest to highest.
    static constexpr float QualityHeights[] = {360.0f, 480.0f, 640.0f, 720.0f, 1080.0f};

    // `runFrames` steps the client that many frames.
    explicit ScreenReader(std::function<void(int)> runFrames) : runFrames_(std::move(runFrames)) {
        auto& display = Display();
        if (!display.started()) {
            skipReason_ = "no virtual display: " + display.error();
            return;
        }
        ::setenv("DISPLAY", display.display().c_str(), 1);
        Platform::Render::FontLibrary::InstallTextMeasurer();
        Platform::Render::GameWindowOptions options;
        options.software = true;
        window_ = std::make_unique<Platform::Render::GameWindow>(options);
        window_->background = UI::Theme::Instance().color(UI::ThemeColor::ScreenBackground);
    }
    ~ScreenReader() {
        if (window_) window_->Detach();
        window_.reset();
        Utils::GameScreen::Instance().SetScaleByHeight(QualityHeights[std::size(QualityHeights) - 1]);
    }
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // Empty when the window is up; else why it is not (the test is skipped).
    const std::string& skipReason() const { return skipReason_; }
    Platform::Render::GameWindow& window() { return *window_; }

    // How much of a graphic shows: its canvas groups' alphas multiplied up to the root.
    static float GroupAlpha(const Platform::Core::GameObject* go) {
        float alpha = 1.0f;
        for (auto* t = go->transform(); t; t = t->parent()) {
            for (auto* group : t->gameObject()->GetComponents<Platform::UI::CanvasGroup>()) {
                alpha *= group->alpha();
                if (group->ignoreParentGroups) return alpha;
            }
        }
        return alpha;
    }

    // The UI roots fully shown now and not under a dimming cover (a modal's mask or backdrop):
    // what lies under one is not meant to be read. Without any UI root (the battle's HUD), the
    // shown root canvases.
    static std::vector<Platform::Core::GameObject*> ShownRoots() {
        int coverOrder = std::numeric_limits<int>::min();
        const Platform::UI::Canvas* cover = nullptr;
        std::vector<Platform::UI::Canvas*> canvases;
        for (auto* go : Platform::Core::Engine::Require().AllGameObjects())
            if (!go->IsDestroyRequested())
                for (auto* canvas : go->GetComponents<Platform::UI::Canvas>())
                    if (canvas->enabled() && go->activeInHierarchy() && canvas->isRootCanvas()) canvases.push_back(canvas);
        for (auto* canvas : canvases) {
            auto* image = canvas->gameObject()->GetComponent<Platform::UI::Image>();
            if (!image || !image->enabled() || image->color.a * GroupAlpha(canvas->gameObject()) < 0.3f) continue;
            const Platform::Math::Rect r = ScreenRect(canvas);
            if (r.width * r.height < 0.9f * Platform::Core::Screen::width() * Platform::Core::Screen::height()) continue;
            if (canvas->sortingOrder() > coverOrder) coverOrder = canvas->sortingOrder(), cover = canvas;
        }
        std::vector<Platform::Core::GameObject*> out;
        for (auto* go : Platform::Core::Engine::Require().AllGameObjects()) {
            if (go->IsDestroyRequested()) continue;
            for (auto* root : go->GetComponents<UI::UIRoot>()) {
                if (!go->activeInHierarchy() || GroupAlpha(go) <= 0.9f) continue;
                auto* canvas = root->GetCanvas();
                if (cover && canvas && canvas != cover && canvas->sortingOrder() < coverOrder) continue;
                out.push_back(go);
            }
        }
        if (out.empty())
            for (auto* canvas : canvases)
                if (GroupAlpha(canvas->gameObject()) > 0.9f) out.push_back(canvas->gameObject());
        return out;
    }

    // Reads `screen` (the roots `roots` answers at each look, ShownRoots by default) at every
    // window size and quality setting, and records what a frame costs to draw.
    // `qualities` narrows the quality settings read (a screen the same at each, read briefly).
    void ExpectReadable(const std::string& screen, std::function<std::vector<Platform::Core::GameObject*>()> roots = ShownRoots,
                        std::vector<float> qualities = {std::begin(QualityHeights), std::end(QualityHeights)}) {
        std::ostringstream faults;
        int texts = 0, buttons = 0;
        auto& gameScreen = Utils::GameScreen::Instance();

        for (float quality : qualities) {
            gameScreen.SetScaleByHeight(quality);
            for (auto size : Sizes) {
                if (!ResizeTo(size)) GTEST_SKIP() << "the virtual display did not resize the window";
                runFrames_(3);
                const std::string at = screen + " at " + std::to_string(size.width) + "x" + std::to_string(size.height) +
                                       ", quality " + std::to_string(static_cast<int>(quality)) + ": ";
                Look(at, roots(), faults, texts, buttons);
                // Kept for a person to look at when asked for.
                if (const char* dir = std::getenv("ORVIK_SCREENS_DIR"); dir && quality == QualityHeights[std::size(QualityHeights) - 1]) {
                    std::string name = screen;
                    std::replace(name.begin(), name.end(), ' ', '-');
                    window_->SaveScreenshot(std::string(dir) + "/" + name + "-" + std::to_string(size.width) + "x" +
                                            std::to_string(size.height) + ".png");
                }
            }
        }
        // What a frame of this screen costs to draw at the default size, for the record.
        if (ResizeTo({1200, 540})) {
            std::vector<double> ms;
            for (int i = 0; i < 9; ++i) {
                const auto start = std::chrono::steady_clock::now();
                window_->Draw();
                ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            }
            std::sort(ms.begin(), ms.end());
            ::testing::Test::RecordProperty("draw_ms", std::to_string(ms[ms.size() / 2]));
            std::cout << "[ drawn    ] " << screen << ": " << ms[ms.size() / 2] << " ms a frame at 1200x540\n";
        }
        EXPECT_GT(texts, 0) << screen << " shows no text";
        EXPECT_GT(buttons, 0) << screen << " shows no button";
        EXPECT_EQ(faults.str(), "");
    }

    bool ResizeTo(WindowSize size) {
        SDL_SetWindowSize(window_->window(), size.width, size.height);
        int w = 0, h = 0;
        for (int i = 0; i < 300; ++i) {
            window_->PumpEvents();
            SDL_GetWindowSize(window_->window(), &w, &h);
            if (w == size.width && h == size.height) break;
            SDL_Delay(10);
        }
        if (w != size.width || h != size.height) return false;
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = SDL_GetWindowID(window_->window());
        event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        event.window.data1 = w;
        event.window.data2 = h;
        window_->HandleEvent(event);
        return true;
    }

private:
    // The picture read from the window, and where the Screen lies in it.
    struct Picture {
        int width = 0, height = 0;
        std::vector<std::uint8_t> rgba;
        Platform::Render::ScreenViewport viewport;

        Platform::Math::Color At(int x, int y) const {
            const auto* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f};
        }
        // A rectangle of Screen pixels in window pixels (x, y its top-left corner).
        Platform::Math::Rect ToWindow(const Platform::Math::Rect& r) const {
            const float x0 = viewport.x + r.x * viewport.scale;
            const float y0 = viewport.y + (static_cast<float>(viewport.screenHeight) - (r.y + r.height)) * viewport.scale;
            return {x0, y0, r.width * viewport.scale, r.height * viewport.scale};
        }
        bool Inside(const Platform::Math::Rect& w) const {
            return w.x >= -1.0f && w.y >= -1.0f && w.x + w.width <= width + 1.0f && w.y + w.height <= height + 1.0f;
        }
        // The contrast of a text's rectangle as drawn: its most common colour (what the text sits
        // on) against the colour that differs from it most (the glyphs' cores).
        float Contrast(const Platform::Math::Rect& w) const {
            const int x0 = std::clamp(static_cast<int>(w.x), 0, width), x1 = std::clamp(static_cast<int>(w.x + w.width), 0, width);
            const int y0 = std::clamp(static_cast<int>(w.y), 0, height), y1 = std::clamp(static_cast<int>(w.y + w.height), 0, height);
            std::map<int, int> counts;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const auto* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
                    ++counts[(p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3)];
                }
            if (counts.empty()) return 0.0f;
            const int mode = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
            const Platform::Math::Color ground(((mode >> 10) & 31) / 31.0f, ((mode >> 5) & 31) / 31.0f, (mode & 31) / 31.0f, 1.0f);
            float best = 1.0f;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) best = std::max(best, UI::Theme::ContrastRatio(At(x, y), ground));
            return best;
        }
    };

    static XvfbDisplay& Display() {
        static XvfbDisplay display(2560, 1440);
        return display;
    }

    static bool TakesTaps(const Platform::Core::GameObject* go) {
        for (auto* t = go->transform(); t; t = t->parent())
            for (auto* group : t->gameObject()->GetComponents<Platform::UI::CanvasGroup>()) {
                if (!group->blocksRaycasts || !group->interactable) return false;
                if (group->ignoreParentGroups) return true;
            }
        return true;
    }

    static Platform::Math::Rect ScreenRect(const Platform::Core::Component* c) {
        auto corners = c->gameObject()->GetComponent<Platform::UI::RectTransform>()->GetWorldCorners();
        float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
        for (const auto& p : corners) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        return {x0, y0, x1 - x0, y1 - y0};
    }

    void Look(const std::string& at, const std::vector<Platform::Core::GameObject*>& roots, std::ostringstream& faults, int& texts, int& buttons) {
        Picture picture;
        window_->Draw();
        ASSERT_TRUE(window_->ReadPixels(picture.rgba, picture.width, picture.height));
        picture.viewport = window_->Viewport();
        for (auto* root : roots) {
            // Buttons of one screen are kept apart; a dialog's may lie over the screen's below.
            std::vector<std::pair<std::string, Platform::Math::Rect>> tappable;
            for (auto* text : root->GetComponentsInChildren<Platform::UI::Text>(false)) {
                if (!text->enabled() || text->text().empty() || text->color.a < 0.9f || GroupAlpha(text->gameObject()) < 0.9f) continue;
                ++texts;
                const auto w = picture.ToWindow(ScreenRect(text));
                if (!picture.Inside(w)) faults << at << "text \"" << text->text() << "\" (" << text->gameObject()->name() << ") leaves the window\n";
                const float contrast = picture.Contrast(w);
                if (contrast < UI::Theme::MinTextContrast)
                    faults << at << "text \"" << text->text() << "\" (" << text->gameObject()->name() << ") has contrast " << contrast << "\n";
            }
            for (auto* button : root->GetComponentsInChildren<Platform::UI::Button>(false)) {
                if (!button->enabled() || GroupAlpha(button->gameObject()) < 0.9f) continue;
                ++buttons;
                const auto w = picture.ToWindow(ScreenRect(button));
                if (!picture.Inside(w)) faults << at << "button " << button->gameObject()->name() << " leaves the window\n";
                // A tap-anywhere surface lies under the screen's other buttons on purpose.
                const bool everywhere = w.width * w.height >= 0.9f * picture.width * picture.height;
                if (!button->IsInteractable() || !TakesTaps(button->gameObject()) || everywhere) continue;
                for (const auto& [name, other] : tappable)
                    if (w.x < other.x + other.width - 1 && other.x < w.x + w.width - 1 && w.y < other.y + other.height - 1 &&
                        other.y < w.y + w.height - 1)
                        faults << at << "button " << button->gameObject()->name() << " overlaps " << name << "\n";
                tappable.emplace_back(button->gameObject()->name(), w);
            }
        }
    }

    std::function<void(int)> runFrames_;
    std::unique_ptr<Platform::Render::GameWindow> window_;
    std::string skipReason_;
};

}  // namespace Orvik::Testing
