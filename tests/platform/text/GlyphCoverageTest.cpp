#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/render/text/RichText.h"
#include "platform/render/text/TextLayout.h"
#include "tests/platform/text/TextFontFixture.h"

namespace {

struct GlyphCoverageBitmap {
    int width = 0;
    int height = 0;
    std::vector<Uint8> alpha;
    bool operator==(const GlyphCoverageBitmap&) const = default;
};

GlyphCoverageBitmap GlyphCoverageRender(TTF_Font* font, char32_t code) {
    GlyphCoverageBitmap bitmap;
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(code), SDL_Color{255, 255, 255, 255});
    if (!surface) return bitmap;
    bitmap.width = surface->w;
    bitmap.height = surface->h;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) bitmap.alpha.push_back(static_cast<Uint8>(row[x] >> 24));
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return bitmap;
}

// The string literals of the title's text table, as the source holds them.
std::vector<std::string> GlyphCoverageTitleTexts() {
    std::ifstream in(std::string(ORVIK_SOURCE_DIR) + "/src/title/TitleTexts.h");
    std::stringstream source;
    source << in.rdbuf();
    const std::string text = source.str();
    std::vector<std::string> out;
    const std::regex literal("constexpr const char\\* \\w+ = \"([^\"\\\\]*)\"");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1].str());
    return out;
}

class GlyphCoverageTest : public Orvik::Testing::TextFontFixture {};

TEST_F(GlyphCoverageTest, EveryTitleTextHasARealGlyphForEachCharacter) {
    const auto texts = GlyphCoverageTitleTexts();
    ASSERT_GT(texts.size(), 40u) << "the title's text table was not read";
    auto font = fonts->Font(32);
    ASSERT_NE(font, nullptr);
    // A code point the font lacks draws the font's glyph 0, the missing-glyph box.
    char32_t missing = 0;
    for (char32_t candidate : {U'\U0010FFFD', U'\U000FFFFD', U'\uE000', U'\uFFFF'})
        if (!TTF_GlyphIsProvided32(font.get(), static_cast<Uint32>(candidate))) {
            missing = candidate;
            break;
        }
    ASSERT_NE(missing, 0u) << "the font has a glyph for every candidate of a missing one";
    const auto notdef = GlyphCoverageRender(font.get(), missing);
    ASSERT_FALSE(notdef.alpha.empty());

    int checked = 0;
    for (const auto& text : texts) {
        for (const auto& c : Platform::Render::RichText::Parse(text, true)) {
            if (c.code == U' ' || c.code == U'\u3000') continue;
            EXPECT_TRUE(TTF_GlyphIsProvided32(font.get(), static_cast<Uint32>(c.code)))
                << "U+" << std::hex << static_cast<unsigned>(c.code) << " of \"" << text << "\"";
            EXPECT_NE(GlyphCoverageRender(font.get(), c.code), notdef)
                << "U+" << std::hex << static_cast<unsigned>(c.code) << " of \"" << text << "\" draws the missing-glyph box";
            ++checked;
        }
    }
    EXPECT_GT(checked, 300);
}

}  // namespace
