#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/TextLayoutCache.h"
#include "tests/platform/text/TextFontFixture.h"

using Platform::Render::TextLayout;
using Platform::Render::TextLayoutCache;

namespace {

TextLayout::Request TextLayoutCacheRequest(const std::string& text, float width = 100) {
    TextLayout::Request request;
    request.text = text;
    request.width = width;
    request.height = 40;
    request.wrap = true;
    return request;
}

TEST(TextLayoutCacheTest, TheLeastRecentlyUsedLayoutGoesPastTheCapacity) {
    Platform::Render::FontLibrary none("/nonexistent/font.ttf");
    TextLayoutCache cache(2);
    cache.Get(none, TextLayoutCacheRequest("a"));
    cache.Get(none, TextLayoutCacheRequest("b"));
    cache.Get(none, TextLayoutCacheRequest("a"));
    EXPECT_EQ(cache.builds(), 2u);
    cache.Get(none, TextLayoutCacheRequest("c"));  // "b" goes
    cache.Get(none, TextLayoutCacheRequest("a"));
    EXPECT_EQ(cache.builds(), 3u);
    cache.Get(none, TextLayoutCacheRequest("b"));
    EXPECT_EQ(cache.builds(), 4u);
    EXPECT_EQ(cache.size(), 2u);
    // Anything that changes the layout is a different entry.
    cache.Get(none, TextLayoutCacheRequest("b", 50));
    EXPECT_EQ(cache.builds(), 5u);
}

TEST(TextLayoutCacheTest, RequestsThatNeverEqualThemselvesAreNotKept) {
    Platform::Render::FontLibrary none("/nonexistent/font.ttf");
    TextLayoutCache cache(4);
    for (int k = 0; k < 20; ++k) cache.Get(none, TextLayoutCacheRequest("a", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(cache.size(), 0u);
}

class TextLayoutCacheFontTest : public Orvik::Testing::TextFontFixture {};

TEST_F(TextLayoutCacheFontTest, ANonFiniteRectangleLaysOutUnwrappedAtTheOrigin) {
    auto request = TextLayoutCacheRequest("ab cd", std::numeric_limits<float>::infinity());
    request.height = std::numeric_limits<float>::quiet_NaN();
    request.alignment = Platform::UI::TextAnchor::LowerRight;
    const auto layout = TextLayout::Build(*fonts, request);
    EXPECT_EQ(layout.lineCount(), 1);
    for (const auto& glyph : layout.glyphs()) {
        EXPECT_TRUE(std::isfinite(glyph.x));
        EXPECT_TRUE(std::isfinite(glyph.y));
    }
}

}  // namespace
