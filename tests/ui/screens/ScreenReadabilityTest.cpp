/*
 * Boots the client, drives it through its menus to one screen after another and has a ScreenReader
 * judge whether each can be read. Every test starts from BootToTitle, reaches its screen by
 * pressing the client's own buttons, waits for a condition with a frame limit, and then calls
 * ExpectReadable. The fixture lends the reader its frame stepping, so the reader can let the
 * client lay itself out again after each change of window size. Waiting until a view has faded in
 * matters, because the reader passes over roots and texts that are still faint.
 */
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
#include "src/home/bars/HeaderView.h"
#include "src/home/menu/BackWindowUIView.h"
#include "src/home/menu/MenuUIView.h"
#include "src/matchmaking/battletop/BattleTopPresenter.h"
#include "src/matchmaking/battletop/BattleTopView.h"
#include "src/matchmaking/screen/BattleMatchMakingPresenter.h"
#include "src/matchmaking/screen/BattleMatchMakingView.h"
#include "src/shop/itemhistory/ItemHistoryView.h"
#include "src/shop/loginbonus/LoginBonusView.h"
#include "src/title/TitleMenuDialog.h"
#include "src/title/TitleView.h"
#include "src/ui/DailyWebView.h"
#include "src/ui/DialogParts.h"
#include "src/ui/Theme.h"
#include "src/ui/UIRoot.h"
#include "tests/testing/ShippedClientFixture.h"
#include "tests/testing/XvfbDisplay.h"
#include "tests/ui/screens/ScreenReader.h"

namespace Orvik::Testing {
namespace {

using Platform::Core::Screen;

class ScreenReadabilityTest : public ShippedClientFixture {
protected:
    void SetUp() override {
        ShippedClientFixture::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so without this
        // check the reader would be built on a client that failed to start.
        if (HasFatalFailure()) return;
        reader = std::make_unique<ScreenReader>([this](int frames) { RunFrames(frames); });
        if (!reader->skipReason().empty()) GTEST_SKIP() << reader->skipReason();
    }
    void TearDown() override {
        // The reader goes first: its callback steps this fixture, and its destructor detaches the
        // window and puts the GameScreen scale back to the 1080 height.
        reader.reset();
        ShippedClientFixture::TearDown();
    }

    // Reads whichever roots ShownRoots finds, at five qualities times four window sizes, so 20
    // looks and 60 stepped frames. Faults are non-fatal, and the client is left at quality 1080
    // for the steps that follow.
    void ExpectReadable(const std::string& screen) { reader->ExpectReadable(screen); }
    static float GroupAlpha(const Platform::Core::GameObject* go) { return ScreenReader::GroupAlpha(go); }

    // Returns the first live component whose object is active in the hierarchy, or null. It
    // ignores alpha, so a view still fading in already counts.
    template <class T>
    static T* One() {
        for (auto* component : Live<T>())
            if (component->gameObject()->activeInHierarchy()) return component;
        return nullptr;
    }

    // The first shown one of that view, once it has faded in.
    template <class T>
    T* Opened(int maxFrames = 60 * 30) {
        // The predicate looks the view up afresh at each check, so the pointer returned is the one
        // that passed the last check. Nested groups multiply: 0.95 under 0.9 gives 0.855, which is
        // not open yet.
        T* view = nullptr;
        if (!RunUntil([&] {
                view = One<T>();
                return view && GroupAlpha(view->gameObject()) > 0.9f;
            }, maxFrames))
            return nullptr;
        Settle(30);
        return view;
    }

    std::unique_ptr<ScreenReader> reader;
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
        // Clicks again at each check until a dialog is active, then stops, so a dialog that is
        // still fading in gets no second click.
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
    // The second button is tried only if the click on the first reports false.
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

TEST_F(ScreenReadabilityTest, TheLoginBonusTheMenuItsHistoryAndTheWayBackToTheTitle) {
    ASSERT_TRUE(BootToTitle());
    Settle(60);
    auto* title = One<Title::TitleView>();
    ASSERT_NE(title, nullptr);
    // Start is pressed directly and PassLobby is left until after the reading, so the bonus is
    // still up when it is read.
    UI::DialogParts::RaiseClick(title->startButton);
    ASSERT_TRUE(OnScene("Home", 60 * 60));
    // A new player's first visit shows the day's notices, then the day's bonus.
    int wait = 0;
    ASSERT_TRUE(RunUntil([&] {
        auto* bonus = One<Shop::LoginBonusView>();
        if (bonus && GroupAlpha(bonus->gameObject()) > 0.9f) return true;
        // Only checks without a visible bonus are counted, and the pages are closed at the 30th,
        // 60th and so on.
        if (++wait % 30 == 0)
            for (auto* page : Live<UI::Webview::DailyWebView>()) Click(page->closeButton.get());
        return false;
    }, 60 * 60));
    Settle(30);
    ExpectReadable("login bonus");
    ASSERT_TRUE(PassLobby());

    auto* header = app().HeaderUIRoot() ? app().HeaderUIRoot()->GetComponentInChildren<Home::HeaderView>(true) : nullptr;
    ASSERT_NE(header, nullptr);
    ASSERT_TRUE(Click(header->menuButton.get()));
    auto* menu = Opened<Home::MenuUIView>();
    ASSERT_NE(menu, nullptr);
    ExpectReadable("menu");

    ASSERT_TRUE(Click(menu->historyButton.get()));
    auto* history = Opened<Shop::ItemHistoryView>();
    ASSERT_NE(history, nullptr);
    ExpectReadable("item history");
    ASSERT_TRUE(Click(history->closeButton.get()));
    // The history counts as gone once no active view is found, even if an inactive one is still
    // alive.
    ASSERT_TRUE(RunUntil([&] { return One<Shop::ItemHistoryView>() == nullptr; }, 60 * 10));

    // Looked up again because the earlier pointer may no longer be the shown menu; the header
    // button is pressed only when none is active.
    menu = One<Home::MenuUIView>();
    if (!menu) {
        ASSERT_TRUE(Click(header->menuButton.get()));
        menu = Opened<Home::MenuUIView>();
        ASSERT_NE(menu, nullptr);
    }
    ASSERT_TRUE(Click(menu->titleBackButton.get()));
    // Only its presence is checked, since the reader finds the shown roots by itself.
    ASSERT_NE(Opened<Home::BackWindowUIView>(), nullptr);
    ExpectReadable("back to the title question");
}

}  // namespace
}  // namespace Orvik::Testing
