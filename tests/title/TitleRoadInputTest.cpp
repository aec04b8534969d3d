/*
 * Drives the start button and the back key through the input system, once with scripted input and
 * once with SDL events, and expects the same result from both. Each driver brings its own install,
 * click and back steps; the test finds the button's centre, clicks it, backs out of the agreement
 * dialog and waits for the reboot that follows. That reboot gives the next driver a new title,
 * while the event system is kept across it.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/input/sdl/SdlInputBackend.h"
#include "platform/math/Vector2.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "src/title/TitleTexts.h"
#include "src/title/TitleView.h"
#include "src/title/UserAgreementDialog.h"
#include "tests/title/TitleSceneFixture.h"

using namespace Orvik;
using namespace Orvik::Title;
using Platform::Math::Vector2;

namespace {

// The window the SDL road runs in: 1200 x 540 pixels showing the whole screen.
constexpr float kTitleRoadWindowWidth = 1200.0f;
constexpr float kTitleRoadWindowHeight = 540.0f;

// Window y grows downwards from the top edge and screen y upwards from the bottom, so y is flipped
// before it is scaled. On a 2400 x 1080 screen both factors are 2, and window (100, 40) becomes
// screen (200, 1000).
Vector2 TitleRoadWindowToScreen(float x, float y) {
    const float sx = static_cast<float>(Platform::Core::Screen::width()) / kTitleRoadWindowWidth;
    const float sy = static_cast<float>(Platform::Core::Screen::height()) / kTitleRoadWindowHeight;
    return {x * sx, (kTitleRoadWindowHeight - y) * sy};
}

// The inverse, with y scaled back first and then flipped: on a 2400 x 1080 screen, (200, 1000)
// gives 540 - 1000 / 2 = 40, so window (100, 40). The two functions must change together, or SDL
// clicks land beside the button.
Vector2 TitleRoadScreenToWindow(Vector2 screen) {
    const float sx = static_cast<float>(Platform::Core::Screen::width()) / kTitleRoadWindowWidth;
    const float sy = static_cast<float>(Platform::Core::Screen::height()) / kTitleRoadWindowHeight;
    return {screen.x / sx, kTitleRoadWindowHeight - screen.y / sy};
}

// How a road is driven: a click at a screen point and the back key.
struct TitleRoadDriver {
    const char* name;
    std::function<void()> install;
    std::function<void(Vector2 screenPoint)> click;
    std::function<void()> back;
};

// The title scene with an event system, so that input reaches the UI as it does in a window.
class TitleRoadInputTest : public Orvik::Title::Testing::TitleSceneFixture {
protected:
    void SetUp() override {
        TitleSceneFixture::SetUp();
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        auto* go = Platform::Core::GameObject::Create("EventSystem");
        go->AddComponent<Platform::UI::EventSystem>();
        // A driver's pass ends in a reboot, and the event system has to survive it for the second
        // driver to raycast and click.
        Platform::Core::Object::DontDestroyOnLoad(go);
    }
    void TearDown() override {
        TitleSceneFixture::TearDown();
        SDL_Quit();
    }

    // The centre of the start button's rectangle in screen pixels.
    static Vector2 StartButtonCenter() {
        auto* rect = Live<TitleView>().front()->startButton->GetComponent<Platform::UI::RectTransform>();
        const auto corners = rect->GetWorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 200) and
        // (300, 260) give (200, 230).
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }

    static void PushSdl(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static SDL_Event SdlEvent(Uint32 type) {
        SDL_Event e;
        // SDL_Event is a union; zeroing all of it keeps stray stack bytes out of the fields the
        // callers don't set.
        std::memset(&e, 0, sizeof e);
        e.type = type;
        return e;
    }
};

TEST_F(TitleRoadInputTest, AClickOnStartAndTheBackKeyLeadThroughTheAgreementOnEveryBackend) {
    std::shared_ptr<Platform::Input::ScriptedInputBackend> scripted;
    // The scripted pointer is captured by reference because it is still null here; install fills
    // it before click or back uses it.
    const TitleRoadDriver drivers[] = {
        {"scripted", [&] { scripted = Platform::Input::ScriptedInputBackend::Install(); },
         [&](Vector2 p) { scripted->MouseClick(Platform::Input::MouseButton::Left, p); },
         [&] { scripted->KeyPress(Platform::Input::Key::Escape); }},
        {"sdl window",
         [] {
             Platform::Input::SdlInputBackend::Mapping mapping;
             mapping.windowToScreen = TitleRoadWindowToScreen;
             mapping.windowSize = [] { return Vector2(kTitleRoadWindowWidth, kTitleRoadWindowHeight); };
             auto backend = std::make_shared<Platform::Input::SdlInputBackend>(std::move(mapping));
             Platform::Input::InputSystem::SetBackend(std::move(backend));
         },
         [](Vector2 p) {
             const Vector2 window = TitleRoadScreenToWindow(p);
             for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
                 SDL_Event e = SdlEvent(type);
                 e.button.button = SDL_BUTTON_LEFT;
                 e.button.x = static_cast<Sint32>(window.x);
                 e.button.y = static_cast<Sint32>(window.y);
                 PushSdl(e);
             }
         },
         [] {
             for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
                 SDL_Event e = SdlEvent(type);
                 e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
                 e.key.keysym.sym = SDLK_ESCAPE;
                 PushSdl(e);
             }
         }},
    };

    ASSERT_TRUE(Start());
    for (const auto& driver : drivers) {
        SCOPED_TRACE(driver.name);
        driver.install();
        const int reboots = Reboots();
        const Vector2 center = StartButtonCenter();
        auto hits = Platform::UI::EventSystem::current()->RaycastAll(center);
        ASSERT_FALSE(hits.empty());
        // The button must be the front hit, since something drawn over it would take the click
        // instead.
        ASSERT_EQ(hits.front().gameObject, Live<TitleView>().front()->startButton->gameObject());

        driver.click(center);
        ASSERT_NE(Shown<UserAgreementDialog>(), nullptr);
        driver.back();
        const std::pair<std::string, std::string> declined{TitleTexts::CancelledTitle, TitleTexts::TermsCancelledMessage};
        EXPECT_EQ(TakeNotice(), declined);
        ASSERT_TRUE(WaitForTitle(reboots + 1));
    }
}

}  // namespace
