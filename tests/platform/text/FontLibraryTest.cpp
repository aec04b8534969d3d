#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/TextLayout.h"
#include "platform/ui/Text.h"
#include "tests/platform/text/TextFontFixture.h"

using Platform::Render::FontLibrary;

namespace {

TEST(FontLibraryTest, PixelSizesAreClampedToTheSaneRange) {
    const std::vector<std::pair<int, int>> cases{{-5, 1}, {0, 1}, {1, 1}, {14, 14}, {512, 512}, {513, 512}, {1 << 30, 512}};
    for (const auto& [asked, got] : cases) EXPECT_EQ(FontLibrary::ClampPixelSize(asked), got) << asked;
}

TEST(FontLibraryTest, AFileThatIsNoFontLeavesTheLibraryWithoutOne) {
    Orvik::Testing::TempDir dir;
    const std::string notFont = dir.path() + "/not-a-font.ttf";
    std::ofstream(notFont) << "plain text, no font tables";
    const std::string empty = dir.path() + "/empty.ttf";
    std::ofstream{empty};
    for (const auto& path : {notFont, empty, dir.path() + "/missing.ttf", dir.path()}) {
        FontLibrary library(path);
        EXPECT_FALSE(library.available()) << path;
        EXPECT_NE(library.error().find(path), std::string::npos) << library.error();
        EXPECT_EQ(library.Font(14), nullptr);
        EXPECT_EQ(Platform::Render::TextLayout::Build(library, {.text = "abc"}).glyphs().size(), 0u);
    }
}

class FontLibraryInstalledTest : public Orvik::Testing::TextFontFixture {
protected:
    void TearDown() override {
        FontLibrary::UninstallTextMeasurer();
        if (changedEnv && hadEnv) ::setenv("ORVIK_FONT", savedEnv.c_str(), 1);
        else if (changedEnv) ::unsetenv("ORVIK_FONT");
        TextFontFixture::TearDown();
    }
    void SetFontEnv(const std::string& value) {
        if (!changedEnv) {
            const char* old = std::getenv("ORVIK_FONT");
            hadEnv = old != nullptr;
            if (old) savedEnv = old;
            changedEnv = true;
        }
        ::setenv("ORVIK_FONT", value.c_str(), 1);
    }

    bool changedEnv = false;
    bool hadEnv = false;
    std::string savedEnv;
};

TEST_F(FontLibraryInstalledTest, TheConfiguredFontIsUsedAndABadOneFallsBackToTheInstalledFonts) {
    SetFontEnv(fonts->path());
    FontLibrary configured;
    EXPECT_TRUE(configured.available());
    EXPECT_EQ(configured.path(), fonts->path());

    SetFontEnv("/nonexistent/font.ttf");
    FontLibrary fallback;
    EXPECT_TRUE(fallback.available());
    EXPECT_NE(fallback.path(), "/nonexistent/font.ttf");
}

TEST_F(FontLibraryInstalledTest, FontsStayValidWhileHeldAndSizesAreClamped) {
    std::shared_ptr<TTF_Font> held;
    {
        FontLibrary library(fonts->path());
        held = library.Font(20);
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(library.Font(20), held);
        EXPECT_EQ(library.Font(0), library.Font(1));
        EXPECT_EQ(library.Font(100000), library.Font(FontLibrary::MaxPixelSize));
        // More sizes than stay open: the font in use survives.
        for (int size = 1; size < 80; ++size) EXPECT_NE(library.Font(size), nullptr);
    }
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    EXPECT_EQ(TTF_GlyphMetrics32(held.get(), U'A', &minx, &maxx, &miny, &maxy, &advance), 0);
    EXPECT_GT(advance, 0);
}

TEST_F(FontLibraryInstalledTest, TheInstalledMeasurerMeasuresWithTheFontAndIgnoresTags) {
    auto* text = MakeText("Start 日本語", {100, 40}, 20);
    const auto approximate = text->textBounds();
    EXPECT_EQ(approximate, text->approximateBounds());

    ASSERT_TRUE(FontLibrary::InstallTextMeasurer());
    EXPECT_TRUE(Platform::UI::Text::hasMeasurer());
    const auto measured = text->textBounds();
    EXPECT_EQ(measured, Layout("Start 日本語").size());
    text->SetText("<color=#FF0000>Start</color> 日本語");
    EXPECT_EQ(text->textBounds(), measured);
    text->SetText("Start 日本語\nline two");
    EXPECT_GT(text->textBounds().y, measured.y);

    FontLibrary::UninstallTextMeasurer();
    text->SetText("Start 日本語");
    EXPECT_EQ(text->textBounds(), approximate);
}

}  // namespace
