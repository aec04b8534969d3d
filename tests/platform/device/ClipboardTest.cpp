#include <gtest/gtest.h>

#include <SDL.h>
#include <stdlib.h>

#include <string>

#include "platform/core/Debug.h"
#include "platform/device/Clipboard.h"
#include "tests/testing/EngineFixture.h"

namespace {

using Platform::Core::LogCapture;
using Platform::Device::Clipboard;

class ClipboardTest : public Orvik::Testing::EngineFixture {};

TEST_F(ClipboardTest, HeadlessTextIsHeldInProcessUntilShutdown) {
    ASSERT_FALSE(Clipboard::UsesWindow());
    EXPECT_EQ(Clipboard::GetText(), "");
    ASSERT_TRUE(Clipboard::SetText("PLAYER-0001"));
    EXPECT_EQ(Clipboard::GetText(), "PLAYER-0001");
    ASSERT_TRUE(Clipboard::SetText("\xF0\xA0\xAE\xB7" "a"));
    EXPECT_EQ(Clipboard::GetText(), "\xF0\xA0\xAE\xB7" "a");
    ASSERT_TRUE(Clipboard::SetText(""));
    EXPECT_EQ(Clipboard::GetText(), "");

    ASSERT_TRUE(Clipboard::SetText("left over"));
    engine->Shutdown();
    EXPECT_EQ(Clipboard::GetText(), "");
}

TEST_F(ClipboardTest, TextsOverTheBoundOrHoldingNulAreRefusedAndKeepTheOldText) {
    LogCapture log;
    const std::string full(Clipboard::MaxBytes, 'x');
    ASSERT_TRUE(Clipboard::SetText(full));
    EXPECT_EQ(Clipboard::GetText().size(), Clipboard::MaxBytes);

    ASSERT_TRUE(Clipboard::SetText("kept"));
    EXPECT_FALSE(Clipboard::SetText(std::string(Clipboard::MaxBytes + 1, 'x')));
    EXPECT_FALSE(Clipboard::SetText(std::string("ab\0cd", 5)));
    EXPECT_EQ(Clipboard::GetText(), "kept");
    EXPECT_EQ(log.Count("[Clipboard] Refused"), 2);
}

// With SDL's video up the desktop's clipboard is used; SDL's dummy driver keeps it in SDL.
TEST_F(ClipboardTest, WithVideoUpTheTextGoesThroughSdl) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
    EXPECT_TRUE(Clipboard::UsesWindow());
    ASSERT_TRUE(Clipboard::SetText("through SDL"));
    char* raw = SDL_GetClipboardText();
    EXPECT_STREQ(raw, "through SDL");
    SDL_free(raw);
    SDL_SetClipboardText("from the desktop");
    EXPECT_EQ(Clipboard::GetText(), "from the desktop");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
    unsetenv("SDL_VIDEODRIVER");
    EXPECT_FALSE(Clipboard::UsesWindow());
    EXPECT_EQ(Clipboard::GetText(), "through SDL");
}

}  // namespace
