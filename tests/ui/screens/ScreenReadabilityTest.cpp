#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <limits>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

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
#include "src/home/bars/FooterView.h"
#include "src/matchmaking/battletop/BattleTopPresenter.h"
#include "src/matchmaking/battletop/BattleTopView.h"
#include "src/matchmaking/screen/BattleMatchMakingPresenter.h"
#include "src/matchmaking/screen/BattleMatchMakingView.h"
#include "src/title/TitleMenuDialog.h"
#include "src/title/TitleView.h"
#include "src/ui/DialogParts.h"
#include "src/ui/Theme.h"
#include "src/ui/UIRoot.h"
#include "tests/testing/ShippedClientFixture.h"
#include "tests/testing/XvfbDisplay.h"

namespace Orvik::Testing {
namespace {

using Platform::Core::Screen;
using Platform::Math::Color;
using Platform::Math::Rect;
using Platform::Render::GameWindow;

// The window sizes every screen is read at: the smallest and largest the client is played in,
// the default one and a 16:9 one.
struct WindowSize {
    int width, height;
};
constexpr WindowSize kWindowSizes[] = {{960, 432}, {1200, 540}, {1920, 1080}, {2400, 1080}};

XvfbDisplay& ScreensDisplay() {
    static XvfbDisplay display(2560, 1440);
    return display;
}

// How much of a graphic shows: its canvas groups' alphas multiplied up to the root.
float GroupAlpha(const Platform::Core::GameObject* go) {
    float alpha = 1.0f;
    for (auto* t = go->transform(); t; t = t->parent()) {
        for (auto* group : t->gameObject()->GetComponents<Platform::UI::CanvasGroup>()) {
            alpha *= group->alpha();
            if (group->ignoreParentGroups) return alpha;
        }
    }
    return alpha;
}

bool TakesTaps(const Platform::Core::GameObject* go) {
    for (auto* t = go->transform(); t; t = t->parent())
        for (auto* group : t->gameObject()->GetComponents<Platform::UI::CanvasGroup>()) {
            if (!group->blocksRaycasts || !group->interactable) return false;
            if (group->ignoreParentGroups) return true;
        }
    return true;
}

Rect ScreenRect(const Platform::Core::Component* c) {
    auto corners = c->gameObject()->GetComponent<Platform::UI::RectTransform>()->GetWorldCorners();
    float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (const auto& p : corners) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The picture read from the window, and where the Screen lies in it.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    Platform::Render::ScreenViewport viewport;

    Color At(int x, int y) const {
        const auto* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f};
    }
    // A rectangle of Screen pixels in window pixels (x0, y0 top-left; x1, y1 bottom-right).
    Rect ToWindow(const Rect& r) const {
        const float x0 = viewport.x + r.x * viewport.scale;
        const float y0 = viewport.y + (static_cast<float>(viewport.screenHeight) - (r.y + r.height)) * viewport.scale;
        return {x0, y0, r.width * viewport.scale, r.height * viewport.scale};
    }
    bool Inside(const Rect& w) const {
        return w.x >= -1.0f && w.y >= -1.0f && w.x + w.width <= width + 1.0f && w.y + w.height <= height + 1.0f;
    }
    // The contrast of a text's rectangle as drawn: its most common colour (what the text sits on)
    // against the colour that differs from it most (the glyphs' cores).
    float Contrast(const Rect& w) const {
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
        const Color ground(((mode >> 10) & 31) / 31.0f, ((mode >> 5) & 31) / 31.0f, (mode & 31) / 31.0f, 1.0f);
        float best = 1.0f;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) best = std::max(best, UI::Theme::ContrastRatio(At(x, y), ground));
        return best;
    }
};

class ScreenReadabilityTest : public ShippedClientFixture {
protected:
    void SetUp() override {
        ShippedClientFixture::SetUp();
        if (HasFatalFailure()) return;
        auto& display = ScreensDisplay();
        if (!display.started()) GTEST_SKIP() << "no virtual display: " << display.error();
        ::setenv("DISPLAY", display.display().c_str(), 1);
        Platform::Render::FontLibrary::InstallTextMeasurer();
        Platform::Render::GameWindowOptions options;
        options.software = true;
        window = std::make_unique<GameWindow>(options);
        window->background = UI::Theme::Instance().color(UI::ThemeColor::ScreenBackground);
        window->Attach(*engine);
    }
    void TearDown() override {
        if (window) window->Detach();
        window.reset();
        ShippedClientFixture::TearDown();
    }

    bool ResizeTo(WindowSize size) {
        SDL_SetWindowSize(window->window(), size.width, size.height);
        int w = 0, h = 0;
        for (int i = 0; i < 300; ++i) {
            window->PumpEvents();
            SDL_GetWindowSize(window->window(), &w, &h);
            if (w == size.width && h == size.height) break;
            SDL_Delay(10);
        }
        if (w != size.width || h != size.height) return false;
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = SDL_GetWindowID(window->window());
        event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        event.window.data1 = w;
        event.window.data2 = h;
        window->HandleEvent(event);
        return true;
    }

    // The UI roots fully shown now and not under a dimming cover (a modal's mask or backdrop):
    // what lies under one is not meant to be read.
    static std::vector<UI::UIRoot*> ShownRoots() {
        int coverOrder = std::numeric_limits<int>::min();
        const Platform::UI::Canvas* cover = nullptr;
        for (auto* canvas : Live<Platform::UI::Canvas>()) {
            if (!canvas->enabled() || !canvas->gameObject()->activeInHierarchy() || !canvas->isRootCanvas()) continue;
            auto* image = canvas->gameObject()->GetComponent<Platform::UI::Image>();
            if (!image || !image->enabled() || image->color.a * GroupAlpha(canvas->gameObject()) < 0.3f) continue;
            const Rect r = ScreenRect(canvas);
            if (r.width * r.height < 0.9f * Screen::width() * Screen::height()) continue;
            if (canvas->sortingOrder() > coverOrder) coverOrder = canvas->sortingOrder(), cover = canvas;
        }
        std::vector<UI::UIRoot*> out;
        for (auto* root : Live<UI::UIRoot>()) {
            if (!root->gameObject()->activeInHierarchy() || GroupAlpha(root->gameObject()) <= 0.9f) continue;
            auto* canvas = root->GetCanvas();
            if (cover && canvas && canvas != cover && canvas->sortingOrder() < coverOrder) continue;
            out.push_back(root);
        }
        return out;
    }

    // Reads `screen` at every window size: every shown text inside the window and readable on what
    // is drawn under it, every shown button inside the window, no two buttons that take taps on
    // top of each other.
    void ExpectReadable(const std::string& screen) {
        std::ostringstream faults;
        int texts = 0, buttons = 0;
        for (auto size : kWindowSizes) {
            if (!ResizeTo(size)) GTEST_SKIP() << "the virtual display did not resize the window";
            RunFrames(3);
            Picture picture;
            window->Draw();
            ASSERT_TRUE(window->ReadPixels(picture.rgba, picture.width, picture.height));
            picture.viewport = window->Viewport();
            // Kept for a person to look at when asked for.
            if (const char* dir = std::getenv("ORVIK_SCREENS_DIR"))
                window->SaveScreenshot(std::string(dir) + "/" + screen + "-" + std::to_string(size.width) + "x" +
                                       std::to_string(size.height) + ".png");
            const std::string at = screen + " at " + std::to_string(size.width) + "x" + std::to_string(size.height) + ": ";
            for (auto* root : ShownRoots()) {
                // Buttons of one screen are kept apart; a dialog's may lie over the screen's below.
                std::vector<std::pair<std::string, Rect>> tappable;
                for (auto* text : root->gameObject()->GetComponentsInChildren<Platform::UI::Text>(false)) {
                    if (!text->enabled() || text->text().empty() || text->color.a < 0.9f || GroupAlpha(text->gameObject()) < 0.9f) continue;
                    ++texts;
                    const Rect w = picture.ToWindow(ScreenRect(text));
                    if (!picture.Inside(w)) faults << at << "text \"" << text->text() << "\" (" << text->gameObject()->name() << ") leaves the window\n";
                    const float contrast = picture.Contrast(w);
                    if (contrast < UI::Theme::MinTextContrast)
                        faults << at << "text \"" << text->text() << "\" (" << text->gameObject()->name() << ") has contrast " << contrast << "\n";
                }
                for (auto* button : root->gameObject()->GetComponentsInChildren<Platform::UI::Button>(false)) {
                    if (!button->enabled() || GroupAlpha(button->gameObject()) < 0.9f) continue;
                    ++buttons;
                    const Rect w = picture.ToWindow(ScreenRect(button));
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
        // What a frame of this screen costs to draw at the default size, for the record.
        if (ResizeTo({1200, 540})) {
            std::vector<double> ms;
            for (int i = 0; i < 9; ++i) {
                const auto start = std::chrono::steady_clock::now();
                window->Draw();
                ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            }
            std::sort(ms.begin(), ms.end());
            RecordProperty("draw_ms", std::to_string(ms[ms.size() / 2]));
            std::cout << "[ drawn    ] " << screen << ": " << ms[ms.size() / 2] << " ms a frame at 1200x540\n";
        }
        EXPECT_GT(texts, 0) << screen << " shows no text";
        EXPECT_GT(buttons, 0) << screen << " shows no button";
        EXPECT_EQ(faults.str(), "");
    }

    template <class T>
    static T* One() {
        for (auto* component : Live<T>())
            if (component->gameObject()->activeInHierarchy()) return component;
        return nullptr;
    }

    std::unique_ptr<GameWindow> window;
};

TEST_F(ScreenReadabilityTest, TheTitle) {
    ASSERT_TRUE(BootToTitle());
    Settle(60);
    ExpectReadable("title");
}

TEST_F(ScreenReadabilityTest, TheTitlesMenuDialog) {
    ASSERT_TRUE(BootToTitle());
    auto* view = One<Title::TitleView>();
    ASSERT_NE(view, nullptr);
    // The title takes its buttons once its opening notices are done.
    ASSERT_TRUE(RunUntil([&] {
        if (!One<Title::TitleMenuDialog>()) UI::DialogParts::RaiseClick(view->titleMenuButton);
        auto* dialog = One<Title::TitleMenuDialog>();
        return dialog && GroupAlpha(dialog->gameObject()) > 0.9f;
    }, 1200));
    Settle(30);
    ExpectReadable("title menu");
}

TEST_F(ScreenReadabilityTest, HomeWithItsHeaderAndFooter) {
    ASSERT_TRUE(BootToTitle());
    ASSERT_TRUE(StartToHome());
    Settle(60);
    ExpectReadable("home");
}

TEST_F(ScreenReadabilityTest, TheBattleTopAndTheMatchmakingScreen) {
    ASSERT_TRUE(BootToTitle());
    ASSERT_TRUE(StartToHome());
    auto* footer = app().FooterUIRoot() ? app().FooterUIRoot()->GetComponentInChildren<Home::FooterView>(true) : nullptr;
    ASSERT_NE(footer, nullptr);
    ASSERT_TRUE(Click(footer->homeBattleButton.get()) || Click(footer->battleButton.get()));
    ASSERT_TRUE(RunUntil([&] {
        auto* top = One<BattleTopPresenter>();
        return top && top->RoleApplied();
    }, 60 * 30));
    Settle(60);
    ExpectReadable("battle top");

    auto* top = One<BattleTopView>();
    ASSERT_NE(top, nullptr);
    ASSERT_TRUE(RunUntil([&] { return top->normalMatchButton->IsInteractable(); }, 60 * 10));
    top->normalMatchButton->Press();
    ASSERT_TRUE(RunUntil([&] {
        auto* presenter = One<BattleMatchMakingPresenter>();
        return presenter && presenter->Started();
    }, 60 * 30));
    Settle(60);
    ExpectReadable("matchmaking");
}

}  // namespace
}  // namespace Orvik::Testing
