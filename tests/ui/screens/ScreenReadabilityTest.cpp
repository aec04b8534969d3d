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
#include "tests/ui/screens/ScreenReader.h"

namespace Orvik::Testing {
namespace {

using Platform::Core::Screen;

class ScreenReadabilityTest : public ShippedClientFixture {
protected:
    void SetUp() override {
        ShippedClientFixture::SetUp();
        if (HasFatalFailure()) return;
        reader = std::make_unique<ScreenReader>([this](int frames) { RunFrames(frames); });
        if (!reader->skipReason().empty()) GTEST_SKIP() << reader->skipReason();
    }
    void TearDown() override {
        reader.reset();
        ShippedClientFixture::TearDown();
    }

    void ExpectReadable(const std::string& screen) { reader->ExpectReadable(screen); }
    static float GroupAlpha(const Platform::Core::GameObject* go) { return ScreenReader::GroupAlpha(go); }

    template <class T>
    static T* One() {
        for (auto* component : Live<T>())
            if (component->gameObject()->activeInHierarchy()) return component;
        return nullptr;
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
